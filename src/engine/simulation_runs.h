#pragma once

#include "montecarlo/mcs_records.h"

struct ProgramState;

// Whether a damage calculation is a later run of a simulation: a run after
// the first of a simulation whose runs are under way. The first run is the
// job's own calculation. A later run keeps the first run's level damages,
// total damage and deterministic life for the screens; every other
// calculation (Calculate of a deterministic job, after whatever simulation
// or results file) keeps its own. SimulationsDone alone does not tell: after
// the runs it holds the sample size of the results in memory.
bool LaterSimulationRun(const ProgramState& state);

// Whether the runs of a simulation are under way (from its first run until
// its last has ended).
bool SimulationRunsUnderway(const ProgramState& state);

// Marks the runs of a simulation under way for its lifetime, however they end.
class SimulationRunsMark {
 public:
  explicit SimulationRunsMark(McsSettings& settings) : settings_(settings) { settings_.RunsUnderway = 1; }
  ~SimulationRunsMark() { settings_.RunsUnderway = 0; }
  SimulationRunsMark(const SimulationRunsMark&) = delete;
  SimulationRunsMark& operator=(const SimulationRunsMark&) = delete;

 private:
  McsSettings& settings_;
};
