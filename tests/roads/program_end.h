#pragma once

// How a road ends the program. After the checks at the end, some roads
// (drawn from the seed) end the program that made the job, as a user ends
// it: by "E&xit" of the file menu or by the main window's close box,
// answering what it asks so that it ends; some of them first answer its
// question with Cancel, after which the program must be on screen and
// working. The program must then end (its windows unloaded, the program's
// end reported, no work pending) and leave every file of the road's folder
// as it was: nothing written at the end, nothing left behind.

#include <cstdint>

#include "roads/road_failure.h"

namespace roads {

class RoadUser;

enum class ProgramEnd { kLeftRunning, kExit, kCloseBox };

// How the road of `seed` ends its program; whether its question is first
// answered with Cancel.
ProgramEnd ProgramEndOf(uint64_t seed);
bool CancelsFirst(uint64_t seed);
// "left running", "by Exit", "by the close box".
const char* Describe(ProgramEnd end);

// Ends the program of `user` as `how` says (nothing for kLeftRunning, or
// where the user cannot end its program), with `cancelFirst` after an end
// called off; the failure "end" where the program called off is not on
// screen and working, where it did not end, or where a file of the road's
// folder changed.
MaybeFailure CheckTheProgramEnds(RoadUser& user, ProgramEnd how, bool cancelFirst = false);

}  // namespace roads
