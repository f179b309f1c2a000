#pragma once

// What lies within the user's reach: a control on show, enabled and under no
// frame opened over it, in the window the user works in; a menu command on
// show and enabled in the window's menu bar.

#include "roads/road.h"

class Control;
class Form;
class FormMain;
class MenuItem;

namespace roads {

// The window the user works in: the random-variable dialog while it is up
// (the second window, modal over the main window: its frame, the buttons
// below it and the window's menus), the second window while the main window
// is hidden, else the main window.
enum class Working { kMain, kDialog, kSecond };
Working WorkingWindow(FormMain& main);

bool InReach(const Form& form, const Control& c);
bool InReach(const MenuItem& item);

// The control or menu item a step names, nullptr where the window has none.
Control* ControlOf(FormMain& main, const Step& step);
MenuItem* MenuItemOf(FormMain& main, const Step& step);

// Whether the step can be done now: its control or menu item in reach in
// the window the user works in (a job saved or opened through "&File").
bool WithinReach(FormMain& main, const Step& step);

}  // namespace roads
