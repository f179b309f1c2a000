#pragma once

// How a road ends the program. After the checks at the end, some roads
// (drawn from the seed) end the program that made the job, as a user ends
// it: by "E&xit" of the file menu or by the main window's close box,
// answering what it asks so that it ends. The program must then end (its
// windows unloaded, the program's end reported) and leave every file of the
// road's folder as it was: nothing written at the end, nothing left behind.

#include <cstdint>

#include "roads/road_failure.h"

namespace roads {

class RoadUser;

enum class ProgramEnd { kLeftRunning, kExit, kCloseBox };

// How the road of `seed` ends its program.
ProgramEnd ProgramEndOf(uint64_t seed);
// "left running", "by Exit", "by the close box".
const char* Describe(ProgramEnd end);

// Ends the program of `user` as `how` says (nothing for kLeftRunning, or
// where the user cannot end its program); the failure "end" where the
// program did not end or a file of the road's folder changed.
MaybeFailure CheckTheProgramEnds(RoadUser& user, ProgramEnd how);

}  // namespace roads
