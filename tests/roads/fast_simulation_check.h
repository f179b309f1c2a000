#pragma once

// The check at the end of a road on the fast simulation algorithm:
//   fast-simulation  a probabilistic job whose simulation offers "Fast
//                    Simulation Algorithm" (a history or a block spectrum),
//                    simulated with the box ticked and with it cleared on the
//                    same draws (the random start cleared, the checks' small
//                    sample): the damage calculation says the same (the
//                    crack, the question of a local overload, a refusal),
//                    the same runs crack at once (the summary's 1-cycle
//                    lives), and where the constant-amplitude equivalent is
//                    exact (a spectrum of one level) the simulations end
//                    alike with the same lives. The options are put back as
//                    the road left them.

#include <functional>

#include "roads/road_failure.h"

namespace roads {

class RoadRun;
class RoadUser;

// `settle` leads the program to its input view, idle (false where it
// cannot).
MaybeFailure FastSimulationAgrees(RoadRun& run, RoadUser& user, const std::function<bool()>& settle);

}  // namespace roads
