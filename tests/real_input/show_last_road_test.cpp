// Results > Show Last by real input through a loading type changed in the
// problem definition and back: it stays on offer and brings back the last
// results each time, their summary report beside them only once the job is
// as it was simulated again.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/problem_definition_panel.h"
#include "real_input/probabilistic_job.h"
#include "real_input/real_user.h"
#include "real_input/users_folders.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"

namespace real_input {
namespace {

bool Offered(const MenuItem& item) { return item.Visible() && item.IsEnabledInMenu(); }

TEST(ShowLastRoad, StaysOnThroughALoadingTypeChangedAndBack) {
  UsersFolders folders;
  RealProgram p("show_last_road", RealProgram::Setup{}, 240, folders.root.path());
  ASSERT_NO_FATAL_FAILURE(DefineProbabilisticJob(p));
  ASSERT_NO_FATAL_FAILURE(OpenSimulationOptions(p, "200"));
  ASSERT_NO_FATAL_FAILURE(RunTheSimulation(p));
  FormShow& show = p.main.formShow();
  ASSERT_TRUE(Offered(show.mnu_prt_res));
  const auto boxes = [&] { return show.Res_probT(0).Text() + show.Res_probT(1).Text() + show.Res_probT(2).Text(); };
  const std::string shown = boxes();

  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  MenuItem& showLast = p.main.menus().mnu_MCSres_L;
  const struct {
    const char* type;
    OptionButton& option;
    bool reportOffered;
  } steps[] = {{"a history", pd.chk_history, false}, {"the constant amplitude again", pd.chk_constant, true}};
  for (const auto& step : steps) {
    p.watchdog.Step(step.type);
    p.user.Choose(show.mnu_back);
    p.user.Choose(p.main.menus().mnu_target);
    p.user.Click(step.option);
    p.user.Click(pd.cmd_analysis_done);
    ASSERT_TRUE(p.user.AllAnswered()) << step.type;
    ASSERT_TRUE(Offered(showLast)) << step.type << ": Show Last on offer";
    p.user.Choose(showLast);
    ASSERT_TRUE(show.Visible()) << step.type;
    EXPECT_EQ(boxes(), shown) << step.type;
    EXPECT_EQ(Offered(show.mnu_prt_res), step.reportOffered) << step.type;
  }
}

}  // namespace
}  // namespace real_input
