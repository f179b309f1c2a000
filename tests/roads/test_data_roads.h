#pragma once

// The fatigue test data editor on the roads: the second window's editor of
// a set's test points, opened by "&Test Data" of the material database
// browser. Its controls are offered while it is up; its "&New" and "O&pen"
// bring up, after the question whether the set on show is to be saved, one
// file dialog (Save or Open), which the step's file answers.

#include "roads/road.h"

class Control;
class FormMain;

namespace roads {

// The editor is on show in the second window.
bool TestDataEditorUp(FormMain& main);
// The control belongs to the editor: its panel, or the diagram's pane.
bool InTestDataEditor(FormMain& main, const Control& c);

// Whether the click is on a button that may save or open a test data file
// ("&New" or "O&pen"), by the caption it showed.
bool ClickOfTestDataFile(const Step& step);
// How many file dialogs such a click, done with the step's answers, brought
// up: "&New" the Save dialog where the set was saved ("Yes"); "O&pen" the
// Save dialog after "Yes", else the Open dialog unless the question was
// cancelled.
int FileDialogsOfClick(const Step& step);

}  // namespace roads
