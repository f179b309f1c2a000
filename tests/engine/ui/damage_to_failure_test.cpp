/*
 * Tests the damage-to-failure box (DTFft) in the job summary: clicking its label DTFf opens the
 * box, typing and leaving it commits or refuses the value, and an accepted d rescales the life on
 * show. The fixture shows a spectrum life of 1000 blocks of 10 cycles through ShowFatigueLife,
 * with DamageToFailure at its start value of 1. The tests cover the accepted range, refusals,
 * silence while the summary picture is hidden, infinite lives, master-curve results, and the Down
 * key. A second test loads each loading type from the examples and checks that the summary printed
 * after a new d matches the one printed after a fresh Calculate.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/ui/engine_commands.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_db_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "montecarlo/calculation_inputs.h"
#include "program_state.h"
#include "shell/ui/form_main.h"
#include "shell/ui/numeric_box.h"
#include "support/fake_host.h"
#include "support/message_trace.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"

namespace {

// A single-case spectrum life of 1000 blocks of 10 cycles (D = 0.001) on show
// in the job summary.
class DamageToFailureTest : public ::testing::Test {
 protected:
  // state and host come before main, as FormMain is built from them in declaration order.
  ProgramState state;
  FakeHost host;
  MessagesOnFailure trace{host};
  FormMain main{state, host};
  DataBoxPanel& box = main.dataBox();

  void SetUp() override {
    state.analysisOptions.LoadingType = 2;
    state.loadingData.CyclesPerBlock = 10;
    state.results.TotalDamage = 0.001f;
    state.results.LifeBlocks = 1000.0f;
    state.results.InfiniteLifeFlag = 0;
    ShowFatigueLife(main, 2);
    box.frm_DBox.SetVisible(true);
    box.Result.SetVisible(true);
  }
  // The full road for a new value: open the box from its label, type, then leave, which is where
  // the value is checked and committed.
  void Type(const std::string& text) {
    box.DTFf.click();
    box.DTFft.typeText(text);
    box.DTFft.leave();
  }
};

TEST_F(DamageToFailureTest, NewValueRescalesTheLifeOnShow) {
  box.DTFf.click();
  EXPECT_TRUE(box.DTFft.HasFocus());
  EXPECT_TRUE(IsBeingEdited(box.DTFft));
  // The Run menu is disabled while the box is being edited.
  EXPECT_FALSE(main.menus().mnu_Run.Enabled());
  box.DTFft.typeText("2");
  box.DTFft.leave();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(state.analysisOptions.DamageToFailure, 2.0f);
  EXPECT_EQ(box.DTFft.Text(), "2.0");
  EXPECT_EQ(box.DTFft.Width(), 360.0f);
  EXPECT_FALSE(IsBeingEdited(box.DTFft));
  EXPECT_EQ(box.DTFft.BackColor(), state.colourSettings.ColourDataBox);
  // With d going from 1 to 2 the blocks double, 1000 to 2000, and the cycles follow at 10 per
  // block: 20000.
  EXPECT_FLOAT_EQ(state.results.LifeBlocks, 2000.0f);
  EXPECT_FLOAT_EQ(state.results.LifeCycles, 20000.0f);
  EXPECT_EQ(box.Result.Caption(), "Fatigue life:   2.000E+3 [blk] 2.000E+4 [cyc] ");
  EXPECT_TRUE(main.menus().mnu_form.Enabled()) << "the life on show is the job's";
  EXPECT_TRUE(main.menus().mnu_report.Enabled());
  EXPECT_TRUE(main.menus().mnu_calculate.Enabled());
}

TEST_F(DamageToFailureTest, RangeIsAboveZeroAndBelowTen) {
  struct Case {
    const char* typed;
    const char* reason;  // nullptr: accepted
    const char* shown;
  };
  // A refused value puts "1.0" back in the box; an accepted one is shown with at least one
  // decimal, so "0.5e1" reads "5.0" and "9.999" stays.
  const Case cases[] = {
      {"0", "(DTF <= 0)", "1.0"}, {"-3", "(DTF < 0)", "1.0"}, {"abc", "(\"abc\" is not a number)", "1.0"},
      {"10", "(DTF >=10)", "1.0"}, {"10.5", "(DTF >10)", "1.0"}, {"9.999", nullptr, "9.999"}, {"0.5e1", nullptr, "5.0"},
  };
  for (const Case& c : cases) {
    // Reset each case, so that every refusal can be checked against a d of 1.
    state.analysisOptions.DamageToFailure = 1.0f;
    host.messages.clear();
    Type(c.typed);
    EXPECT_EQ(box.DTFft.Text(), c.shown) << c.typed;
    if (!c.reason) {
      EXPECT_TRUE(host.messages.empty()) << c.typed;
      continue;
    }
    ASSERT_EQ(host.messages.size(), 1u) << c.typed;
    EXPECT_EQ(host.messages[0].text, std::string("Sorry, Data Incorrect! ") + c.reason);
    EXPECT_EQ(host.messages[0].title, " Damage to Failure (DTF)");
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(state.analysisOptions.DamageToFailure, 1.0f);
    // After a refusal the box keeps focus and stays in editing.
    EXPECT_TRUE(box.DTFft.HasFocus());
    EXPECT_TRUE(IsBeingEdited(box.DTFft));
  }
}

// With the summary picture hidden, leaving with 12 shows no message, keeps the typed text and
// keeps d at 1.
TEST_F(DamageToFailureTest, RefusalIsSilentWhileTheSummaryIsHidden) {
  box.DTFft.typeText("12");
  box.pic_DBox.SetVisible(false);
  box.DTFft.leave();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(box.DTFft.Text(), "12");
  EXPECT_EQ(state.analysisOptions.DamageToFailure, 1.0f);
}

// No damage and the infinite-life flag: a new d leaves the caption infinite and LifeBlocks at
// 1e30.
TEST_F(DamageToFailureTest, InfiniteLifeWithoutDamageStaysInfinite) {
  state.analysisOptions.LoadingType = 3;
  state.results.TotalDamage = 0.0f;
  state.results.LifeBlocks = 1.0e30f;
  state.results.InfiniteLifeFlag = 1;
  ShowFatigueLife(main, 1);
  Type("2");
  EXPECT_EQ(box.Result.Caption(), "Fatigue Life  =   Infinite...");
  EXPECT_EQ(state.results.LifeBlocks, 1.0e30f);
  EXPECT_TRUE(box.Result.Visible());
}

// A master curve's results are another d's: the check after the command
// takes them away (shell/ui/results_on_show.h).
TEST_F(DamageToFailureTest, MasterCurveHidesTheLifeInsteadOfRescaling) {
  state.analysisOptions.AnalysisMode = 2;
  main.results().Pic_Dam.SetVisible(true);
  // Records the inputs as calculated; with a master curve a new d then hides the life and the
  // damage picture instead of rescaling, and LifeBlocks stays at 1000.
  KeepCalculatedInputs(state);
  Type("3");
  EXPECT_FALSE(box.Result.Visible());
  EXPECT_FALSE(main.results().Pic_Dam.Visible());
  EXPECT_EQ(state.results.LifeBlocks, 1000.0f);
}

TEST_F(DamageToFailureTest, DownGoesToTheSubjectWithoutTheReliabilityLine) {
  int subjectClicks = 0;
  // Counts clicks on the subject label: Down in the d box must click it once.
  box.Subj.onClick = [&] { ++subjectClicks; };
  box.DTFft.SetFocus();
  box.DTFft.keyDown(kKeyDown);
  EXPECT_EQ(subjectClicks, 1);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// The job's life after a new d: Print Screen and Print Summary stay offered,
// and the summary they print is the one Calculate gives the job as it
// stands, for every loading type (the examples' spectrum, Weibull and
// history, and a typed constant amplitude) and for d up and down.
TEST(DamageToFailureRescaled, ThePrintsOfferedPrintTheLifeCalculateGives) {
  // Works in a folder of its own, with a copy of the examples beside it, so that the printed files
  // are written there.
  const ScopedCurrentFolder folder{"damage_to_failure_prints"};
  fs::copy(fs::path(FLA_TESTS_DIR) / ".." / "examples", folder.path() / "examples");
  struct Case {
    const char* what;
    int batch;  // of the examples; 0: typed in
  };
  for (const Case& c : {Case{"constant amplitude", 0}, Case{"spectrum", 1}, Case{"Weibull", 2},
                        Case{"history", 3}}) {
    SCOPED_TRACE(c.what);
    Program p;
    ProblemDefinitionPanel& pd = p.main.problemDefinition();
    // Indexed by batch: 0 is a typed constant amplitude, and 1 to 3 are the example batches read
    // below.
    OptionButton* types[] = {&pd.chk_constant, &pd.chk_spectrum, &pd.chk_beta_distrib, &pd.chk_history};
    Press(*types[c.batch]);
    Press(pd.Cmd_analysis_next);
    if (c.batch > 0) {
      DataServicePanel& ds = p.main.dataService();
      if (!ds.frm_data_serv.IsShowing()) Choose(p.main.menus().mnu_loading);
      ds.Dir1.SetPath((folder.path() / "examples").string());
      // The same button reads the folder on the first press and browses it on the second; the
      // batch number typed then picks the example.
      Press(ds.cmd_data_do);  // read
      Press(ds.cmd_data_do);  // browse
      LoadingDbPanel& b = p.main.loadingDb();
      Enter(b.txt_Load_Db, std::to_string(c.batch));
      Press(b.Cmd_Load_Db_OK);
      if (ds.frm_data_serv.IsShowing()) Press(ds.cmd_data_next);
    }
    ASSERT_TRUE(p.main.snInputs().frm_SN.IsShowing()) << p.host.Transcript();
    MainMenus& m = p.main.menus();
    DataBoxPanel& box = p.main.dataBox();
    // Queues the file name that the save dialog will answer, prints the summary to it and returns
    // the file's text.
    const auto summary = [&](const std::string& name) {
      p.host.saveAnswers.push_back((folder.path() / name).string());
      Choose(m.mnu_pfile);
      return folder.Read(name);
    };
    Choose(m.mnu_calculate);
    ASSERT_TRUE(box.Result.IsShowing()) << p.host.Transcript();
    // d goes up, down and back to 1; each time the caption and the printed summary must equal
    // those that a fresh Calculate gives.
    for (const char* d : {"2", "0.37", "7.3", "1"}) {
      SCOPED_TRACE(d);
      Enter(box.DTFft, d);
      ASSERT_TRUE(box.Result.IsShowing());
      EXPECT_TRUE(m.mnu_form.IsEnabledInMenu());
      ASSERT_TRUE(m.mnu_report.IsEnabledInMenu());
      const std::string life = box.Result.Caption();
      const std::string rescaled = summary("rescaled.txt");
      Choose(m.mnu_calculate);
      EXPECT_EQ(box.Result.Caption(), life);
      EXPECT_EQ(summary("calculated.txt"), rescaled);
    }
    EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
  }
}

}  // namespace
