// What a simulation that gives no new results leaves on show: a braked one
// leaves the last results whole (Show Last brings them back, and every box of
// the view judges over their lives), and one refused at its start leaves
// both windows as they were.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "loading/ui/loading_frames_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "montecarlo/mcs_results_file.h"
#include "montecarlo/ui/simulated_job_road.h"
#include "montecarlo/mcs_view_rules.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "program_state.h"
#include "shell/ui/form_show.h"
#include "support/scoped_folder.h"
#include "testdata/ui/test_data_editor_panel.h"

namespace fs = std::filesystem;

namespace {

// What the results view shows in its boxes and labels.
std::vector<std::string> Figures(FormShow& show) {
  return {show.Res_probT(0).Text(), show.Res_probT(1).Text(), show.Res_probT(2).Text(), show.Res_prob(0).Caption(),
          show.Res_prob(1).Caption()};
}

// Every control of a window: whether it is shown, and its caption or text.
std::vector<std::string> OnShow(const Form& form) {
  std::vector<std::string> shown;
  for (const Control* c : form.Controls()) {
    std::string text;
    if (const auto* label = dynamic_cast<const Label*>(c)) text = label->Caption();
    if (const auto* box = dynamic_cast<const TextBox*>(c)) text = box->Text();
    if (const auto* frame = dynamic_cast<const Frame*>(c)) text = frame->Caption();
    shown.push_back(c->Name() + "(" + std::to_string(c->Index()) + ") " + (c->Visible() ? "shown " : "hidden ") + text);
  }
  return shown;
}

// The endurance limit's scatter: a normal law of COV 0.1, or none.
void GiveSeNormalScatter(Program& p) {
  RandomVariableDialog& dlg = p.main.formShow().randomVariables();
  p.host.onModal = [&] {
    Press(dlg.chk_distr(2));
    Enter(dlg.txt_distr(0), "0.1");
    Press(dlg.cmd_ok);
  };
  Press(p.main.snInputs().dN_distr(0));
  p.host.onModal = nullptr;
}
void TakeAwaySeScatter(Program& p) {
  RandomVariableDialog& dlg = p.main.formShow().randomVariables();
  p.host.onModal = [&] {
    Press(dlg.chk_distr(1));
    Press(dlg.cmd_ok);
  };
  Press(p.main.snInputs().dN_distr(0));
  p.host.onModal = nullptr;
  ASSERT_EQ(p.state.randomVariableTable.RvType[1], 0);
}

// "&Calculate" with `runs` runs without a random start, O&K pressed;
// `atTick` (from 1, 0 for none) presses "&Brake" at that tick of the runs.
void RunSimulation(Program& p, const std::string& runs, int atTick = 0) {
  McsOptionsPanel& options = p.main.mcsOptions();
  Choose(p.main.menus().mnu_calculate);
  ASSERT_TRUE(options.Frm_MCS_opt.IsShowing()) << p.host.Transcript();
  if (options.chk_StartNo(0).Value() == 1) Press(options.chk_StartNo(0));
  Enter(options.No_simult, runs);
  int ticks = 0;
  p.host.onDoEvents = [&] {
    if (p.state.mcsSettings.SimulationsDone > 0 && ++ticks == atTick) Press(options.cmd_MCS_opt(1));
  };
  Press(options.cmd_MCS_opt(0));
  p.host.onDoEvents = nullptr;
}

// A constant amplitude with a normal scatter of Se simulated with 200 runs,
// a log-normal law fitted in the view and a Pf typed.
void SimulateAndFit(Program& p) {
  Press(p.main.problemDefinition().chk_end_limit);
  Press(p.main.problemDefinition().Cmd_analysis_next);
  GiveSeNormalScatter(p);
  RunSimulation(p, "200");
  FormShow& show = p.main.formShow();
  ASSERT_TRUE(show.Visible()) << p.host.Transcript();
  RightClick(p.host, show.Res_prob(1), "Fit:  Log-norm");
  EnterByReturn(show.Res_probT(0), "0.05");
  p.host.messages.clear();
}

// Braked at its third tick, a simulation of 5000 runs leaves the 200 runs
// before it in memory as they were: Show Last shows them with the same
// figures, a Pf of 0.01 is judged over their 200 runs (not over the braked
// run's), the lower tail is read from the lives in memory, and the copy
// saved holds them all.
TEST(ResultsKept, ABrakedSimulationLeavesTheLastResultsWhole) {
  ScopedCurrentFolder folder("braked_simulation");
  Program p;
  FormShow& show = p.main.formShow();
  ASSERT_NO_FATAL_FAILURE(SimulateAndFit(p));
  const std::vector<std::string> figures = Figures(show);
  const McsResults results = p.state.mcsResults;
  const McsSettings settings = p.state.mcsSettings;
  Choose(show.mnu_back);

  ASSERT_NO_FATAL_FAILURE(RunSimulation(p, "5000", 3));
  EXPECT_EQ(p.state.mcsSettings.SimulationsTarget, settings.SimulationsTarget);
  EXPECT_FALSE(show.Visible()) << "no results of the braked runs";
  EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
  EXPECT_TRUE(p.state.mcsResults == results);
  EXPECT_EQ(p.state.mcsSettings.SimulationsDone, 200);

  Choose(p.main.menus().mnu_MCSres_L);
  ASSERT_TRUE(show.Visible());
  EXPECT_EQ(Figures(show), figures);
  EnterByReturn(show.Res_probT(0), "0.01");
  EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
  EXPECT_EQ(show.Res_probT(0).Text(), "1.00E-2");
  EnterByReturn(show.Res_probT(2), show.Res_probT(2).Text());
  EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
  const std::string copy = (folder.path() / "kept.psn").string();
  p.host.saveAnswers.push_back(copy);
  Choose(show.mnu_an_list);
  EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
  EXPECT_TRUE(OpenMcsResults(p.state, p.host, copy));
  EXPECT_EQ(p.state.mcsSettings.SimulationsDone, 200);
  EXPECT_EQ(p.state.mcsResults.SimulatedLives, results.SimulatedLives);
}

// A start refused for want of random variables changes nothing of the
// second window: not the fit label of the results simulated last, nor the
// test data editor's frame, which tells the editor's next opening that it
// was open before.
TEST(ResultsKept, ARefusedStartChangesNothingOnShow) {
  ScopedCurrentFolder folder("refused_simulation");
  fs::copy(fs::path(FLA_TESTS_DIR) / ".." / "examples", folder.path() / "examples");
  struct Case {
    const char* what;
    void (*before)(Program&);
  };
  const Case cases[] = {
      {"after a simulation whose results have a fit",
       [](Program& p) {
         SimulateAndFit(p);
         Choose(p.main.formShow().mnu_back);
         TakeAwaySeScatter(p);
       }},
      {"after the test data editor",
       [](Program& p) {
         Choose(p.main.menus().mnu_fatigue);
         DataServicePanel& ds = p.main.dataService();
         ds.Dir1.SetPath((fs::current_path() / "examples").string());
         Press(ds.cmd_data_do);
         Press(ds.chk_Edit_Dbase);
         Press(ds.cmd_data_do);
         FatigueDbPanel& db = p.main.fatigueDb();
         Press(db.Text2(3));
         Press(db.cmd_fatigue_Db_Test);
         ASSERT_TRUE(p.main.formShow().testData().frm_diag2.IsShowing()) << p.host.Transcript();
         Press(p.main.formShow().testData().cmd_CLO_canc);
         Press(db.cmd_Fatigue_Db_Cancel);
         // A probabilistic job that gives nothing a scatter.
         Choose(p.main.menus().mnu_target);
         Press(p.main.problemDefinition().chk_end_limit);
         Press(p.main.problemDefinition().Cmd_analysis_next);
         Enter(p.main.loadingFrames().SSmaxt(0), "200");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Program p;
    ASSERT_NO_FATAL_FAILURE(c.before(p));
    p.host.messages.clear();
    const std::vector<std::string> second = OnShow(p.main.formShow());
    const McsResults results = p.state.mcsResults;
    ASSERT_NO_FATAL_FAILURE(RunSimulation(p, "200"));
    ASSERT_EQ(p.host.messages.size(), 1u) << p.host.Transcript();
    EXPECT_EQ(p.host.messages[0].text, "Sorry, Insufficient number of random variables.");
    const std::vector<std::string> after = OnShow(p.main.formShow());
    ASSERT_EQ(after.size(), second.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], second[i]);
    EXPECT_TRUE(p.state.mcsResults == results);
  }
}

}  // namespace
