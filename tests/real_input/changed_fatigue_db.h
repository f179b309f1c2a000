#pragma once

#include "real_input/real_user.h"

namespace real_input {

// The fatigue database changed and not saved, as a user leaves it: from the
// view on show, Material Data... > Edit the Data-Base (New) > OK in the
// program's (empty) folder, a whole set typed, the editor's Exit, the data
// services' Cancel. The program is back at the view it was on.
void ChangeTheFatigueDatabase(RealProgram& p);

// The question that Exit and the main window's close box ask then.
inline constexpr const char* kChangesLostAtExit = "Changes in the Fatigue Database will be lost!  ";

}  // namespace real_input
