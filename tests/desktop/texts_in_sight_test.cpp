// The texts on show under a window manager, by real input, measured as the
// geometry test measures them: none is cut or covered by its own frame, by
// another control or by a frame of the window lying in front of it, and no
// text drawn on a picture runs past it or into another, and every item of a
// list shows whole in its row. The window manager takes the room of its title
// bar and border from the window, so the inner area is that of the window
// framed on the desktop. The states: the loading database's browser with the
// previews of each kind of the examples' batches (Next pressed beside them),
// the master-curve screen of each loading type, the results view of a
// simulation, and the examples' material database with the test data editor
// of a new set and of the examples' test data.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "desktop/desktop.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "geometry/window_covers.h"
#include "loading/ui/loading_db_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "real_input/loading_batch_road.h"
#include "real_input/probabilistic_job.h"
#include "real_input/real_user.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"
#include "testdata/ui/test_data_editor_panel.h"

namespace real_input {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Faults(const Form& form) {
  std::vector<std::string> out;
  for (const ShownFault& f : TextsNotWholeInSight(form))
    out.push_back(f.control + (f.text.empty() ? "" : " \"" + f.text + "\"") + " " + f.fault);
  return out;
}

// The examples' loading database in the program's folder: a block spectrum
// (batch 1), a Weibull distribution (2) and a stress history (3).
void PutTheExamples(const fs::path& folder) {
  const fs::path examples = fs::path(FLA_TESTS_DIR) / ".." / "examples";
  for (const char* file : {"duvdt.dat", "duvhs.3"}) fs::copy_file(examples / file, folder / file);
}

TEST(TextsInSight, TheBrowsersPreviewsOfEachKindOfTheExamples) {
  SKIP_WITHOUT_DESKTOP();
  RealProgram p("previews_in_sight", PutTheExamples);
  ASSERT_NO_FATAL_FAILURE(BrowseTheLoadingDatabase(p, p.main.problemDefinition().chk_history));
  EXPECT_EQ(Faults(p.main), std::vector<std::string>{}) << "the browser";
  LoadingDbPanel& b = p.main.loadingDb();
  for (const char* kind : {"a block spectrum", "a distribution", "a history"}) {
    SCOPED_TRACE(kind);
    p.watchdog.Step(std::string("the previews of ") + kind);
    p.user.Click(b.Cmd_Load_Db_Show);
    ASSERT_EQ(b.Cmd_Load_Db_Show.Caption(), "&Hide");
    p.user.Wait(100);
    EXPECT_EQ(Faults(p.main), std::vector<std::string>{});
    p.user.Click(b.Cmd_Load_Db_Next);
  }
  EXPECT_EQ(p.state.loadingDbState.BrowsedLoadingBatch, 1);
}

// A master curve over Se (80 down to 40 MPa) on each loading type: the
// examples' batches and a constant amplitude typed in.
struct MasterCurveCase {
  const char* loading;
  OptionButton& (*type)(ProblemDefinitionPanel&);
  int batch;  // of the examples; 0 for the loading typed in
};
const MasterCurveCase kMasterCurves[] = {
    {"history", [](ProblemDefinitionPanel& d) -> OptionButton& { return d.chk_history; }, 3},
    {"spectrum", [](ProblemDefinitionPanel& d) -> OptionButton& { return d.chk_spectrum; }, 1},
    {"constant amplitude", [](ProblemDefinitionPanel& d) -> OptionButton& { return d.chk_constant; }, 0},
    {"distribution", [](ProblemDefinitionPanel& d) -> OptionButton& { return d.chk_beta_distrib; }, 2},
};

TEST(TextsInSight, TheMasterCurveScreenOfEachLoadingType) {
  SKIP_WITHOUT_DESKTOP();
  for (const MasterCurveCase& c : kMasterCurves) {
    SCOPED_TRACE(c.loading);
    RealProgram p("master_curve_in_sight", PutTheExamples);
    User& user = p.user;
    ProblemDefinitionPanel& pd = p.main.problemDefinition();
    p.watchdog.Step(std::string("a master curve of a ") + c.loading);
    for (OptionButton* o : {&pd.chk_master, &pd.chk_end_limit, &c.type(pd)}) user.Click(*o);
    user.Click(pd.Cmd_analysis_next);
    if (c.batch > 0) {
      if (!p.main.dataService().frm_data_serv.IsShowing()) user.Choose(p.main.menus().mnu_loading);
      ASSERT_NO_FATAL_FAILURE(ReadAndBrowseTheLoadingDatabase(p));
      ASSERT_NO_FATAL_FAILURE(TakeTheBrowsedBatch(p, c.batch));
    }
    SnFramePanel& sn = p.main.snInputs();
    user.Retype(sn.SNset(1), "80");
    user.Click(sn.Pic_SN);
    user.Retype(sn.SNset(0), "40");
    user.Click(sn.Pic_SN);
    user.Choose(p.main.menus().mnu_calculate);
    ASSERT_TRUE(user.Messages().empty()) << user.Messages()[0].text;
    ASSERT_TRUE(p.main.results().frm_master.IsShowing());
    user.Wait(100);
    EXPECT_EQ(Faults(p.main), std::vector<std::string>{});
  }
}

TEST(TextsInSight, TheResultsViewOfASimulation) {
  SKIP_WITHOUT_DESKTOP();
  RealProgram p("results_view_in_sight");
  ASSERT_NO_FATAL_FAILURE(DefineProbabilisticJob(p));
  ASSERT_NO_FATAL_FAILURE(OpenSimulationOptions(p, "200"));
  EXPECT_EQ(Faults(p.main), std::vector<std::string>{}) << "the simulation options";
  ASSERT_NO_FATAL_FAILURE(RunTheSimulation(p));
  p.user.Wait(100);
  EXPECT_EQ(Faults(p.main.formShow()), std::vector<std::string>{});
}

// The examples' material database (set names of up to 20 characters) in
// the folder "materials" edited, the examples' test data opened in the
// editor for a new set, fitted and taken into the database under the name of
// their file.
TEST(TextsInSight, TheTestDataEditor) {
  SKIP_WITHOUT_DESKTOP();
  RealProgram p("test_data_in_sight", [](const fs::path& folder) {
    fs::create_directory(folder / "materials");
    const fs::path examples = fs::path(FLA_TESTS_DIR) / ".." / "examples";
    for (const char* file : {"duvak.dat", "AlMgSi1_tests.sft"})
      fs::copy_file(examples / file, folder / "materials" / file);
  });
  User& user = p.user;
  FormMain& main = p.main;
  user.Click(main.problemDefinition().Cmd_analysis_next);
  DataServicePanel& ds = main.dataService();
  p.watchdog.Step("the material database");
  user.Choose(main.menus().mnu_fatigue);
  user.OpenFolder(ds.Dir1, "materials");
  user.Click(ds.cmd_data_do);
  user.Click(ds.chk_Edit_Dbase);
  user.Click(ds.cmd_data_do);
  FatigueDbPanel& db = main.fatigueDb();
  ASSERT_TRUE(db.frm_Fatigue_Dbase.IsShowing());
  EXPECT_EQ(Faults(main), std::vector<std::string>{}) << "the material database";
  p.watchdog.Step("the test data editor");
  user.Click(db.Text2(3));  // the set after the last: a new one
  user.Click(db.cmd_fatigue_Db_Test);
  FormShow& show = main.formShow();
  ASSERT_TRUE(show.Visible());
  user.Wait(100);
  EXPECT_EQ(Faults(show), std::vector<std::string>{}) << "a new set";
  p.watchdog.Step("the examples' test data");
  TestDataEditorPanel& editor = show.testData();
  user.AnswerFileDialog((p.folder.path() / "materials" / "AlMgSi1_tests.sft").string());
  user.Click(editor.cmd_CLO_open);
  ASSERT_TRUE(user.AllAnswered());
  ASSERT_EQ(p.state.testDataSet.TestPointCount, 10);
  user.Wait(100);
  EXPECT_EQ(Faults(show), std::vector<std::string>{}) << "the examples' test data";
  user.Click(editor.cmd_CLO_OK);  // Fit
  ASSERT_EQ(editor.cmd_CLO_OK.Caption(), "&OK");
  user.Click(editor.cmd_CLO_OK);
  ASSERT_TRUE(main.Visible());
  ASSERT_EQ(db.Text2(3).Text(), "AlMgSi1_tests");
  user.Wait(100);
  EXPECT_EQ(Faults(main), std::vector<std::string>{}) << "a set named after its test data";
  EXPECT_TRUE(user.Messages().empty());
}

}  // namespace
}  // namespace real_input
