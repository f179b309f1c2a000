/*
 * Tells from the simulation settings whether runs are under way and past the first.
 */
#include "engine/simulation_runs.h"

#include "program_state.h"

bool SimulationRunsUnderway(const ProgramState& s) { return s.mcsSettings.RunsUnderway != 0; }

bool LaterSimulationRun(const ProgramState& s) {
  return SimulationRunsUnderway(s) && s.mcsSettings.SimulationsDone > 0;
}
