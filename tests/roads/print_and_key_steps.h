#pragma once

// The print commands and the keys as steps of a road. The print commands
// of both windows (print screen to the printer or to a bitmap, the summary
// report on the printer, copy screen), print setup and the help contents
// are offered where no printer is installed: the printer then writes PDF
// files whose names the road gives, into its own folder. The keys are the
// ones the input boxes' KeyDown handlers react to (Up and Down walk through
// the inputs, Enter leaves a results box), offered on the boxes in reach.

#include <string>
#include <vector>

#include "roads/offered_steps.h"

class Control;
class Form;
class FormMain;

namespace roads {

// The print commands, print setup and the help of the window's menus in reach.
void PrintOffers(FormMain& main, Window window, std::vector<Offer>& offers);
// The keys that `c`'s KeyDown handler reacts to (c is in reach).
void KeyOffers(const Control& c, Window window, std::vector<Offer>& offers);

// The file that the `n`th print step of a road writes: a bitmap or a PDF.
std::string PrintFileName(const Step& step, int n);
// The names given to the save dialogs that a print step brings up, in
// order: the step's file first, then "<stem>_2.<ext>", ...
std::vector<std::string> PrintFileNames(const Step& step, int count);

// The key code of a key's name ("Up", "Down", "Enter"); 0 for none.
int KeyCodeOf(const std::string& name);

}  // namespace roads
