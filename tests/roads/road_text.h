#pragma once

// A road read back from the text it is printed as (road.h's Describe): the
// roads that the runner prints shortened can be done again as they stand
// (`roads --replay <file>`), and the roads that once failed are kept as text
// in a test of their own.

#include <string>

#include "roads/road.h"

namespace roads {

// The road of `text`: an optional line "road of seed N, ..." and one line a
// step, "N. <step>" as Describe prints it. Throws std::invalid_argument,
// naming the line and what was expected there, where the text is not a road.
Road ReadRoad(const std::string& text);

}  // namespace roads
