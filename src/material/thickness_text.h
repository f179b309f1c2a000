#pragma once

#include <string>

// How the thickness t is shown and read in the units on show
// (`lengthFactor`: inches or millimetres per mm).

// The mask of a thickness as shown (`shown`, t x `lengthFactor`): to one
// decimal; a thickness that one decimal would show as 0 (below 0.05 mm or
// 0.05 in, which the box would refuse as t = 0) with the decimals of its
// first two significant digits.
std::string ThicknessMask(float shown);
// The text of the thickness box for the thickness `t` (mm).
std::string ThicknessBoxText(float t, float lengthFactor);
// The thickness (mm) the box's text gives: its own text of the thickness in
// use (`kept`) gives that thickness itself; any other text the number typed
// in the units on show.
float EnteredThickness(const std::string& text, float kept, float lengthFactor);
