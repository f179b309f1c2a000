#pragma once

class Control;
class Form;
class MenuItem;

// A user's input as the form's input gate sees it before any handler runs:
// aimed at a control, a menu item chosen, or a window closed by the user.
struct UserInput {
  const Control* control = nullptr;
  const MenuItem* menu = nullptr;
  const Form* closedWindow = nullptr;
  // The input would start something (a press, a key, a choice, a close): a
  // refusal of it is told to the user; a release or a move is refused silently.
  bool starts = false;
};
