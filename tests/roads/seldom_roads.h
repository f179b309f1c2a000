#pragma once

// Roads made by hand to handlers that the generated roads reach only now
// and then: the colours chosen in the settings frame, the mean box of a
// spectrum shown as a distribution, the life label of the master curve,
// Young's modulus of a loading given as strain, the scatter of a set of the
// material database being edited, a set deleted from it, an arrow key in
// the test data editor, a fast simulation whose runs go beyond Su. Each must
// keep every promise, done headless (roads/found_roads_test.cpp) and by real
// input (real_input/found_roads_test.cpp), as the roads once found failing.

#include <vector>

#include "roads/found_roads.h"

namespace roads {

const std::vector<FoundRoad>& SeldomRoads();

}  // namespace roads
