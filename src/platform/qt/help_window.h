#pragma once

// The program's help (platform/help/help_text.h) in a window of its own:
// a text browser that scrolls, with a Close button, sized to the screen it
// opens on. It is no modal window: the program's windows go on taking input
// beside it, and it takes input during long work too (it is no form, so no
// input gate holds it). One window serves both of the program's windows; a
// second Help > Contents brings it to the front at the topic asked for.

#include <QRect>
#include <QSize>
#include <string>

class QWidget;

// The window's title.
inline constexpr const char* kHelpWindowTitle = "DUVAK Help";

// Shows the help at `topic`, the text of one of its headings ("" the top),
// over `parent` (which owns the window; may be null).
void ShowProgramHelp(QWidget* parent, const std::string& topic);

// The help window while one is on show (a window closed is deleted), else null.
QWidget* ProgramHelpWindow();

// Where the window goes in `room`, the screen's room for windows, with a
// frame of `frame` around it (title bar and edges): the top left corner of
// its frame and its inner size, a good half of the room's width and most of
// its height (no less than 640 x 480 where the room has them), at the room's
// right edge and top, the frame within the room.
QRect HelpWindowPlace(const QRect& room, const QSize& frame);

// Closes (and so deletes) the help window, if one is on show (the program's end).
void CloseProgramHelp();
