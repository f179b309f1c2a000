#pragma once

// The items of the lists on show (the data services' folder and drive
// lists), measured with the lists' real fonts: each item's text shows whole
// in its row, without scrolling the list sideways.

#include <vector>

#include "geometry/shown_texts.h"

class Form;

// Every item of a visible list (a list view or a drop-down list) whose text
// does not show whole: in a list view, an item that the view cuts short or
// that reaches past the view's visible width with the list scrolled to its
// left edge, or a row lower than its text; in a drop-down list, an item that
// would not fit the box's text field when chosen.
std::vector<ShownFault> CutListItems(const Form& form);
