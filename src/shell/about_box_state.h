#pragma once

#include <cstdint>

#include "shell/long_work.h"
#include "shell/shell_state.h"

// The UiState while the About box is up and after it closes. Opening it
// gates the commands and records which working frame it covers; closing it
// gives back the state that holds then. A run or a Calculate may end while
// About is up and set the main view idle: that newer state is not undone,
// and the commands act again with About up. The first that does takes the
// window as it finds it: About lets go of the frame it covers.

// AboutCoveredFrame once About has let go of what it covered: closing About
// gives back no frame and leaves UiState as the commands have set it.
inline constexpr int16_t kAboutLetGo = -1;

// About opens over the frame with the ui_state code `covered`
// (kAboutOverProblemDefinition .. kAboutOverFatigueDatabase; kBusy for none).
void AboutBoxOpened(ShellState& shell, int16_t covered);

// About has closed and its covered frame is back on show. While UiState is
// still what About set, the state About found comes back (a run that is
// still going stays busy), except that the settings frame holds 3 until its
// "&OK" or "&Cancel". Once something else has set UiState while About was up
// (the end of a run or a Calculate, the second window's unload), that state
// holds.
void AboutBoxClosed(ShellState& shell);

// Whether `command`, let through while About is up (and not aimed at About
// itself), takes the window from it: while the main view is idle again and
// no work runs, every command but About's own, a menu's title, a scroll bar
// or a window's close box. It then acts on the window as the user sees it,
// and may bring up another frame, which the one About covered must not
// come back over.
bool CommandTakesTheWindowFromAbout(const ShellState& shell, const UserCommand& command);

// About lets go of the frame it covered (kAboutLetGo).
void AboutLetsGo(ShellState& shell);

// Whether "&Contents" of the Help menus opens the help: while the main view
// is idle, and while long work runs, which holds the view busy meanwhile but
// lets the help through (it only looks). A working frame up, or About, keeps
// it closed.
bool HelpOpens(const ShellState& shell);
