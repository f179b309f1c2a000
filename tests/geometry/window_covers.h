#pragma once

// The window's own controls (its frames, pictures and labels) lying over one
// another: what of the texts on show a control in front of them covers.

#include <string>
#include <vector>

#include "geometry/shown_texts.h"

class Form;

// Every text on show, a control's or one drawn on a picture, of which a
// control of the window itself lying in front of the one that holds it
// covers a part. The `floating` frames (those that open over the main view,
// as the working frames and the loading previews) stand over the view's
// frames as a panel over a window: they may hide what of those lies beneath
// them, never the window's own labels (the title block) nor another floating
// frame's texts; but a floating frame that opens in place of the one on show
// (About, `inPlace`) may hide whole texts of the floating frame beneath it,
// never cut one. A control of the window wholly hidden by those in front of
// it (up to a sliver narrower than a few pixels) is not on show.
std::vector<ShownFault> TextsUnderTheWindowsControls(const Form& form, const std::vector<std::string>& floating,
                                                     const std::vector<std::string>& inPlace = {});

// The main window's frames that open over its view: the working frames and
// the loading database's previews; and, among them, the one that opens in
// place of the working frame on show (About).
const std::vector<std::string>& MainWindowFramesOverTheView();
const std::vector<std::string>& MainWindowFramesInPlace();

// Every text on show in `form` that is not whole in sight: cut or covered
// in its frame (CutTexts), drawn past its picture or into another text
// (CutDrawnTexts), a list's item not whole in its row (CutListItems), or
// lying under a control of the window in front of it
// (TextsUnderTheWindowsControls, with the main window's frames over its
// view), and the window's own labels under its frames (TextsUnderFrames).
std::vector<ShownFault> TextsNotWholeInSight(const Form& form);
