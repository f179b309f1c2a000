// The About box and the help during a simulation, by real input: About
// closed after the run has ended, the commands work again; closed while the
// run is still going, they stay gated until the run ends; while it is up the
// run's Brake stays within reach. Help > Contents opens the help while the
// run goes.

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include <QTimer>
#include <QWidget>

#include "engine/ui/problem_definition_panel.h"
#include "montecarlo/ui/mcs_options_panel.h"
#include "platform/qt/help_window.h"
#include "real_input/probabilistic_job.h"
#include "real_input/real_user.h"
#include "shell/ui/about_frame_panel.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"

namespace real_input {
namespace {

// The probabilistic job simulated with 1000 runs. `duringTheRun` is the user's
// input while the runs go; the run ends with the summary and the results
// view, and the user goes back to the main window.
void SimulateWithInputDuringTheRun(RealProgram& p, const std::function<void()>& duringTheRun) {
  User& user = p.user;
  FormMain& main = p.main;
  FormShow& show = main.formShow();
  ASSERT_NO_FATAL_FAILURE(DefineProbabilisticJob(p));
  ASSERT_NO_FATAL_FAILURE(OpenSimulationOptions(p, "1000"));
  McsOptionsPanel& options = main.mcsOptions();
  // Events come through between every two pieces of the run, so that the
  // input below surely arrives while it goes.
  p.host.yieldAtEveryPiece = true;
  int inputs = 0;
  std::function<void()> once = [&] {
    const McsSettings& mcs = p.state.mcsSettings;
    if (mcs.SimulationsDone == 0) {
      QTimer::singleShot(0, &user, once);
      return;
    }
    ++inputs;
    EXPECT_LT(mcs.SimulationsDone, mcs.SimulationsTarget) << "the run ended before the input";
    duringTheRun();
  };
  QTimer::singleShot(0, &user, once);
  user.AnswerMessage("OK");  // the summary
  user.Click(options.cmd_MCS_opt(0));
  p.host.yieldAtEveryPiece = false;
  ASSERT_EQ(inputs, 1);
  ASSERT_TRUE(user.AllAnswered());
  ASSERT_TRUE(show.Visible());

  p.watchdog.Step("back to the main window");
  user.Choose(show.mnu_back);
  ASSERT_TRUE(main.Visible());
}

// Define Problem, a gated command: whether it opens the problem definition.
bool DefineProblemOpens(RealProgram& p) {
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  p.user.Choose(p.main.menus().mnu_target);
  const bool opened = pd.frm_analysis.IsShowing();
  if (opened) p.user.Click(pd.cmd_analysis_cancel);
  return opened;
}

TEST(AboutBoxRoad, ClosedAfterTheRunEndedTheCommandsWork) {
  RealProgram p("about_after_run");
  AboutFramePanel& about = p.main.about();
  ASSERT_NO_FATAL_FAILURE(SimulateWithInputDuringTheRun(p, [&] {
    p.user.Choose(p.main.menus().mnu_about);
    EXPECT_TRUE(about.frm_about.IsShowing());
  }));
  ASSERT_TRUE(about.frm_about.IsShowing());
  p.watchdog.Step("About closed after the run");
  p.user.Click(about.cmd_about);
  EXPECT_FALSE(about.frm_about.IsShowing());
  EXPECT_TRUE(DefineProblemOpens(p)) << "Define Problem does nothing";
  p.user.Choose(p.main.menus().mnu_US);
  EXPECT_EQ(p.state.unitSettings.StressUnit, "ksi") << "Settings > Units does nothing";
}

TEST(AboutBoxRoad, ClosedWhileTheRunGoesTheCommandsStayGatedUntilItEnds) {
  RealProgram p("about_during_run");
  AboutFramePanel& about = p.main.about();
  ASSERT_NO_FATAL_FAILURE(SimulateWithInputDuringTheRun(p, [&] {
    p.user.Choose(p.main.menus().mnu_about);
    p.user.Click(about.cmd_about);
    EXPECT_FALSE(about.frm_about.IsShowing());
    EXPECT_FALSE(DefineProblemOpens(p)) << "Define Problem opened during the run";
  }));
  p.watchdog.Step("after the run");
  EXPECT_TRUE(DefineProblemOpens(p)) << "Define Problem does nothing";
}

// The simulation of 1000 runs of the job on show started, with
// `duringTheRun` as the user's input once the first life is in; the answers
// the run needs are queued by the caller.
void StartTheRunWith(RealProgram& p, const std::function<void()>& duringTheRun) {
  ASSERT_NO_FATAL_FAILURE(OpenSimulationOptions(p, "1000"));
  p.host.yieldAtEveryPiece = true;
  int inputs = 0;
  std::function<void()> once = [&] {
    if (p.state.mcsSettings.SimulationsDone == 0) {
      QTimer::singleShot(0, &p.user, once);
      return;
    }
    ++inputs;
    duringTheRun();
  };
  QTimer::singleShot(0, &p.user, once);
  p.user.Click(p.main.mcsOptions().cmd_MCS_opt(0));
  p.host.yieldAtEveryPiece = false;
  ASSERT_EQ(inputs, 1);
}

TEST(AboutBoxRoad, OpenedWhileTheRunGoesItLeavesTheBrakeWithinReach) {
  RealProgram p("about_then_brake");
  AboutFramePanel& about = p.main.about();
  McsOptionsPanel& options = p.main.mcsOptions();
  const float placedTop = about.frm_about.Top();
  std::string brakeCovered;
  ASSERT_NO_FATAL_FAILURE(DefineProbabilisticJob(p));
  ASSERT_NO_FATAL_FAILURE(StartTheRunWith(p, [&] {
    p.user.Choose(p.main.menus().mnu_about);
    ASSERT_TRUE(about.frm_about.IsShowing());
    try {
      p.user.Click(options.cmd_MCS_opt(1));  // "&Brake"
    } catch (const std::exception& e) {
      brakeCovered = e.what();
    }
  }));
  EXPECT_EQ(brakeCovered, "") << "Brake is out of reach while About is up";
  EXPECT_FALSE(p.main.formShow().Visible()) << "the run was not braked: its results are on show";
  ASSERT_TRUE(about.frm_about.IsShowing());
  p.watchdog.Step("About closed after the braked run");
  p.user.Click(about.cmd_about);
  EXPECT_FALSE(about.frm_about.IsShowing());
  EXPECT_EQ(about.frm_about.Top(), placedTop) << "About opens elsewhere afterwards";
}

TEST(AboutBoxRoad, HelpContentsWhileTheRunGoesOpensTheHelp) {
  RealProgram p("help_during_run");
  ASSERT_NO_FATAL_FAILURE(DefineProbabilisticJob(p));
  p.user.AnswerMessage("OK");  // the summary of the runs
  bool shownDuringTheRun = false;
  ASSERT_NO_FATAL_FAILURE(StartTheRunWith(p, [&] {
    p.user.Choose(p.main.menus().mnu_hlp_ind);
    shownDuringTheRun = ProgramHelpWindow() && ProgramHelpWindow()->isVisible();
  }));
  EXPECT_TRUE(shownDuringTheRun) << "the help did not open while the run went";
  EXPECT_TRUE(p.user.AllAnswered());
  ASSERT_EQ(p.user.Messages().size(), 1u) << "only the summary of the runs";
  EXPECT_EQ(p.state.mcsSettings.SimulationsDone, 1000);
}

}  // namespace
}  // namespace real_input
