// A measured history by real input: the batch of a history sampled between
// its peaks, values held, and the batch of the same history given as its
// turning points, each taken from the loading database and calculated, show
// the same life.

#include <gtest/gtest.h>

#include <string>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/loading_db_fixtures.h"
#include "material/ui/data_service_panel.h"
#include "real_input/loading_batch_road.h"
#include "real_input/real_user.h"
#include "shell/ui/main_menus.h"

namespace real_input {
namespace {

TEST(SampledHistoryRoad, ASampledHistoryShowsTheLifeOfItsTurningPoints) {
  RealProgram p("sampled_history", ldb_fixture::PutSampledHistoryAndItsTurningPoints);
  User& user = p.user;
  FormMain& main = p.main;
  ASSERT_NO_FATAL_FAILURE(BrowseTheLoadingDatabase(p, main.problemDefinition().chk_history));
  ASSERT_NO_FATAL_FAILURE(TakeTheBrowsedBatch(p, 1));
  p.watchdog.Step("Calculate on the sampled history");
  user.Choose(main.menus().mnu_calculate);
  const std::string sampled = main.dataBox().Result.Caption();
  const auto byUnit = p.state.lifeResults.LifeByUnit;
  ASSERT_NE(sampled.find("Fatigue life"), std::string::npos) << sampled;

  p.watchdog.Step("Calculate on its turning points");
  user.Choose(main.menus().mnu_loading);
  // The database read is offered for browsing.
  DataServicePanel& ds = main.dataService();
  ASSERT_TRUE(ds.chk_Input_Dbase.IsShowing());
  user.Click(ds.chk_Input_Dbase);
  user.Click(ds.cmd_data_do);
  ASSERT_NO_FATAL_FAILURE(TakeTheBrowsedBatch(p, 2));
  user.Choose(main.menus().mnu_calculate);
  EXPECT_EQ(main.dataBox().Result.Caption(), sampled);
  EXPECT_EQ(p.state.lifeResults.LifeByUnit, byUnit);
  EXPECT_TRUE(user.Messages().empty()) << user.Messages()[0].text;
}

}  // namespace
}  // namespace real_input
