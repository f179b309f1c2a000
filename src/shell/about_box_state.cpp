/*
 * The UI state is kept around the About box. Opening records the previous UiState and the covered
 * frame's code, then sets UiState to that code. Closing restores the earlier state only while
 * UiState still equals that code. A command that takes the window sets AboutCoveredFrame to
 * kAboutLetGo, and from then on no later command is counted as taking it.
 */
#include "shell/about_box_state.h"

#include "shell/long_work.h"

void AboutBoxOpened(ShellState& shell, int16_t covered) {
  shell.UiStateBeforeAbout = shell.UiState;
  shell.AboutCoveredFrame = covered;
  shell.UiState = covered;
}

void AboutBoxClosed(ShellState& shell) {
  // Example: a run ends while About is up and sets UiState to kIdle. kIdle no longer equals
  // AboutCoveredFrame, so closing leaves the state idle.
  if (shell.UiState != shell.AboutCoveredFrame) return;
  if (shell.AboutCoveredFrame != ui_state::kAboutOverSettings) shell.UiState = shell.UiStateBeforeAbout;
}

bool CommandTakesTheWindowFromAbout(const ShellState& shell, const UserCommand& command) {
  // Commands that only look, or that leave the window to the program's end.
  constexpr std::string_view kAboutsOwn[] = {"", "mnu_about", "cmd_about", kMainWindowClosed, kWindowClosed};
  if (shell.UiState != ui_state::kIdle || LongWorkRuns(shell) || shell.AboutCoveredFrame == kAboutLetGo) return false;
  if (command.menuTitle || command.scrollBar) return false;
  for (std::string_view own : kAboutsOwn)
    if (command.name == own) return false;
  return true;
}

void AboutLetsGo(ShellState& shell) { shell.AboutCoveredFrame = kAboutLetGo; }

bool HelpOpens(const ShellState& shell) { return shell.UiState == ui_state::kIdle || LongWorkRuns(shell); }
