#pragma once

// A program started in the road's folders whose warranty the user declines
// ("Don't accept") ends at once, and leaves every file of the folders as it
// was: the settings file, the databases, the jobs and reports.

#include "roads/road_failure.h"

namespace roads {

class RoadUser;

// The failure (check "warranty"), none where the program ended untouched
// or the user cannot start a program beside the one it works in.
MaybeFailure DeclinedStartFault(RoadUser& user);

}  // namespace roads
