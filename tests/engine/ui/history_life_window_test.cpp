// A measured history through the window: the batch of a history sampled
// between its peaks, values held, and the batch of the same history given as
// its turning points, each taken from the loading database and calculated,
// show the same life in every unit and the same life in the summary report.

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/loading_db_fixtures.h"
#include "loading/ui/loading_db_panel.h"
#include "material/ui/data_service_panel.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"

namespace {

struct LifeOnShow {
  std::string caption;
  std::array<float, 4> byUnit{};
  std::vector<std::string> reportLines;  // the summary report's lines of the life
  int32_t cyclesPerBlock = 0;
};

class HistoryLifeWindow : public ::testing::Test {
 protected:
  void SetUp() override { ldb_fixture::PutSampledHistoryAndItsTurningPoints(loads); }

  // The loading database of "loads" read and browsed, batch `batch` taken
  // and the input view reached.
  void TakeBatch(int batch) {
    DataServicePanel& ds = p.main.dataService();
    LoadingDbPanel& b = p.main.loadingDb();
    ASSERT_TRUE(ds.frm_data_serv.IsShowing());
    ds.Dir1.SetPath(loads.string());
    Press(ds.cmd_data_do);  // read
    Press(ds.cmd_data_do);  // browse
    ASSERT_TRUE(b.frm_Load_Dbase.IsShowing()) << p.host.Transcript();
    for (int k = 1; k < batch; ++k) Press(b.Cmd_Load_Db_Next);
    Press(b.Cmd_Load_Db_OK);
    ASSERT_EQ(p.state.loadingDbState.SelectedLoadingBatch, batch) << p.host.Transcript();
    if (ds.frm_data_serv.IsShowing()) Press(ds.cmd_data_next);
  }

  LifeOnShow CalculateAndRead(const std::string& report) {
    LifeOnShow seen;
    Choose(p.main.menus().mnu_calculate);
    EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
    seen.caption = p.main.dataBox().Result.Caption();
    seen.byUnit = p.state.lifeResults.LifeByUnit;
    seen.cyclesPerBlock = p.state.loadingData.CyclesPerBlock;
    p.host.saveAnswers.push_back((folder.path() / report).string());
    Choose(p.main.menus().mnu_pfile);
    std::istringstream lines(folder.Read(report));
    for (std::string line; std::getline(lines, line);)
      if (line.find("No. of Cycles:") != std::string::npos || line.find("No. of Blocks:") != std::string::npos ||
          line.find("No. of Hours:") != std::string::npos)
        seen.reportLines.push_back(line);
    return seen;
  }

  ScopedCurrentFolder folder{"history_life_window_test"};
  const std::filesystem::path loads = folder.path() / "loads";
  Program p;
};

TEST_F(HistoryLifeWindow, ASampledHistoryShowsTheLifeOfItsTurningPoints) {
  Press(p.main.problemDefinition().chk_history);
  Press(p.main.problemDefinition().Cmd_analysis_next);
  ASSERT_NO_FATAL_FAILURE(TakeBatch(1));
  ASSERT_EQ(p.state.loadingData.SelectedHistoryLength, static_cast<int32_t>(ldb_fixture::SampledSineValues().size()));
  const LifeOnShow sampled = CalculateAndRead("sampled.txt");
  ASSERT_NE(sampled.caption.find("Fatigue life"), std::string::npos) << sampled.caption;
  ASSERT_EQ(sampled.reportLines.size(), 3u);
  EXPECT_EQ(sampled.cyclesPerBlock, 20);  // 41 turning points: 20 cycles of range 200

  Choose(p.main.menus().mnu_loading);
  ASSERT_NO_FATAL_FAILURE(TakeBatch(2));
  const LifeOnShow turning = CalculateAndRead("turning.txt");
  EXPECT_EQ(turning.caption, sampled.caption);
  EXPECT_EQ(turning.byUnit, sampled.byUnit);
  EXPECT_EQ(turning.reportLines, sampled.reportLines);
  EXPECT_EQ(turning.cyclesPerBlock, sampled.cyclesPerBlock);
}

}  // namespace
