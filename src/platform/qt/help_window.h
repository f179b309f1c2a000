#pragma once

// The program's help (platform/help/help_text.h) in a window of its own:
// a text browser that scrolls, with a Close button, sized to the screen it
// opens on. It is no modal window: the program's windows go on taking input
// beside it, and it takes input during long work too (it is no form, so no
// input gate holds it). One window serves both of the program's windows; a
// second Help > Contents brings it to the front at the topic asked for.

#include <string>

class QWidget;

// The window's title.
inline constexpr const char* kHelpWindowTitle = "DUVAK Help";

// Shows the help at `topic`, the text of one of its headings ("" the top),
// over `parent` (which owns the window; may be null).
void ShowProgramHelp(QWidget* parent, const std::string& topic);

// The help window while one is made (on show or not), else null.
QWidget* ProgramHelpWindow();

// Closes the help window, if one is on show (the program's end).
void CloseProgramHelp();
