#include "shell/about_box_state.h"

#include <gtest/gtest.h>

#include <optional>

#include "shell/long_work.h"
#include "shell/shell_state.h"

namespace {

using namespace ui_state;

// The state About finds, the frame it covers, what else sets UiState while
// it is up (nothing, the end of a run or a Calculate, the settings frame
// opened after that), and the state once it is closed.
TEST(AboutBoxState, ClosingGivesBackTheStateThatHoldsThen) {
  struct Case {
    const char* what;
    int16_t found, covered;
    std::optional<int16_t> setWhileUp;
    int16_t afterClose;
  };
  const Case cases[] = {
      {"idle, no working frame", kIdle, kBusy, {}, kIdle},
      {"idle, over the problem definition", kIdle, kAboutOverProblemDefinition, {}, kIdle},
      {"idle, over the fatigue database", kIdle, kAboutOverFatigueDatabase, {}, kIdle},
      {"the settings frame holds its code", kBusy, kAboutOverSettings, {}, kAboutOverSettings},
      {"a run still going", kBusy, kBusy, {}, kBusy},
      {"a run still going, over the loading database", kBusy, kAboutOverLoadingDatabase, {}, kBusy},
      {"a run that ended", kBusy, kBusy, kIdle, kIdle},
      {"a run that ended, over the loading database", kBusy, kAboutOverLoadingDatabase, kIdle, kIdle},
      {"the settings frame opened after the run", kBusy, kAboutOverDataServices, kBusy, kBusy},
  };
  for (const Case& c : cases) {
    ShellState shell;
    shell.UiState = c.found;
    AboutBoxOpened(shell, c.covered);
    EXPECT_EQ(shell.UiState, c.covered) << c.what;
    EXPECT_EQ(shell.AboutCoveredFrame, c.covered) << c.what;
    if (c.setWhileUp) shell.UiState = *c.setWhileUp;
    AboutBoxClosed(shell);
    EXPECT_EQ(shell.UiState, c.afterClose) << c.what;
  }
}

// Which command, let through while About is up, takes the window from it:
// only once the main view is idle again and no work runs, and not About's
// own, a menu's title, a scroll bar or a close box. About, once it has let
// go, gives back no frame and leaves UiState as the commands set it.
TEST(AboutBoxState, ACommandAfterTheWorkTakesTheWindowFromAbout) {
  struct Case {
    const char* what;
    int16_t uiState, work;
    UserCommand command;
    bool takes;
  };
  const Case cases[] = {
      {"a menu command after the run", kIdle, long_work::kNone, {"mnu_fatigue"}, true},
      {"a button after the run", kIdle, long_work::kNone, {"Cmd_Load_Db_Next"}, true},
      {"a box typed into after the run", kIdle, long_work::kNone, {"SNmt"}, true},
      {"while the run goes", kIdle, long_work::kCalculation, {"mnu_fatigue"}, false},
      {"About holds the view", kAboutOverLoadingDatabase, long_work::kNone, {"mnu_start", 1}, false},
      {"About over no frame", kBusy, long_work::kNone, {"mnu_start", 1}, false},
      {"About's OK", kIdle, long_work::kNone, {"cmd_about"}, false},
      {"About again", kIdle, long_work::kNone, {"mnu_about"}, false},
      {"a menu's title", kIdle, long_work::kNone, {"mnu_analysis", -1, true}, false},
      {"a scroll bar", kIdle, long_work::kNone, {"VScroll1", -1, false, true}, false},
      {"the close box", kIdle, long_work::kNone, {kMainWindowClosed}, false},
      {"the bare window", kIdle, long_work::kNone, {""}, false},
  };
  for (const Case& c : cases) {
    ShellState shell;
    shell.UiState = kBusy;
    AboutBoxOpened(shell, kAboutOverLoadingDatabase);
    shell.UiState = c.uiState;
    shell.LongWork = c.work;
    EXPECT_EQ(CommandTakesTheWindowFromAbout(shell, c.command), c.takes) << c.what;
  }
  for (const int16_t setByTheCommand : {kIdle, kBusy}) {
    ShellState shell;
    shell.UiState = kBusy;
    AboutBoxOpened(shell, kAboutOverLoadingDatabase);
    shell.UiState = kIdle;  // the run has ended
    AboutLetsGo(shell);
    EXPECT_FALSE(CommandTakesTheWindowFromAbout(shell, {"mnu_loading"})) << "About has let go already";
    shell.UiState = setByTheCommand;
    AboutBoxClosed(shell);
    EXPECT_EQ(shell.UiState, setByTheCommand);
    EXPECT_EQ(shell.AboutCoveredFrame, kAboutLetGo) << "no frame comes back";
  }
}

}  // namespace

TEST(HelpOpens, WhileTheViewIsIdleOrLongWorkRuns) {
  struct Case {
    int16_t uiState;
    int16_t work;
    bool opens;
  };
  const Case cases[] = {
      {kIdle, long_work::kNone, true},
      {kBusy, long_work::kNone, false},  // a working frame up
      {kAboutOverSettings, long_work::kNone, false},
      {kBusy, long_work::kSimulation, true},   // the simulation's options frame holds the view
      {kBusy, long_work::kHistoryRead, true},  // the browser reads a history
      {kIdle, long_work::kCalculation, true},
  };
  for (const Case& c : cases) {
    ShellState shell;
    shell.UiState = c.uiState;
    shell.LongWork = c.work;
    EXPECT_EQ(HelpOpens(shell), c.opens) << c.uiState << " " << c.work;
  }
}
