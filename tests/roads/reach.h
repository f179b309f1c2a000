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

// Where the user clicks beside a box to leave it: on the control the box
// stands on (a frame, which takes no focus and so leaves the box in hand,
// or a picture, which takes it); beside a box of the test data editor, whose
// frame takes no focus, on the grid's header picture. nullptr: nowhere.
Control* ClickedBeside(FormMain& main, Control& box);

// The control that a press on `pressed` gives the focus to before the press
// arrives, as Qt gives it whatever the button: the control itself where it
// takes the focus, else the nearest one holding it that does (a picture that
// holds a label); nullptr where none does (a frame, a label on a frame), and
// the focus stays where it is.
Control* TakerOfThePressFocus(Control& pressed);

}  // namespace roads
