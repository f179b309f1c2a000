#pragma once

// Shortening a failing road: delta debugging over its steps finds a road of
// fewer steps that still fails with a failure of the same kind (KindOf) (a step that a shorter road
// cannot do is skipped there), down to one from which no single step can
// be left out; then the steps done during a step's work that the failure
// does not need are left out too.

#include "roads/road.h"
#include "roads/road_failure.h"

namespace roads {

struct Shortened {
  Road road;
  Failure failure;  // the failure of the shortened road
  int replays = 0;
};

// `failure` is how `road` failed; at most `replays` roads are run.
Shortened Shorten(const Road& road, const Failure& failure, int replays = 400);

}  // namespace roads
