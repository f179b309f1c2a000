#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "component/component_data.h"
#include "engine/analysis_records.h"
#include "loading/loading_records.h"
#include "material/material_data.h"

struct ProgramState;

// One random variable as the runs draw it: its law and bounds; all zero but
// the type where the runs draw nothing from it.
struct DrawnVariable {
  int16_t type = 0;
  float cov = 0.0f;
  float parA = 0.0f;
  float parB = 0.0f;
  float xmin = 0.0f;
  float xmax = 0.0f;

  bool operator==(const DrawnVariable&) const = default;
};

// The row of the loading database that the runs read (the selected batch,
// or row 0: the batch the loading was taken from), its names left out.
struct BatchRowInputs {
  float blockTime = 0.0f;
  float levelCount = 0.0f;
  int32_t pointCount = 0;
  float historyMax = 0.0f;
  float historyMin = 0.0f;
  LoadingDatabase::LevelRow levelStress{};
  LoadingDatabase::LevelRow levelCycles{};
  float upper = 0.0f;
  float lower = 0.0f;
  float blockCycles = 0.0f;
  float q = 0.0f;
  float r = 0.0f;
  int16_t distType = 0;
  float su = 0.0f;
  float sy = 0.0f;
  float kf = 0.0f;

  bool operator==(const BatchRowInputs&) const = default;
};

// The options of the simulation that change its lives: the number of runs,
// the start of the random streams, the fatigue limit's neglect and the fast
// algorithm.
struct SimulationOptionInputs {
  int32_t simulationCount = 0;
  int16_t randomStart = 0;
  int16_t neglectFatigueLimit = 0;
  int16_t optionN = 0;
  int16_t fastSimulation = 0;

  bool operator==(const SimulationOptionInputs&) const = default;
};

// Everything the runs of a simulation read: the deterministic calculation's
// inputs (the S-N data and strengths, the notch, the analysis options with
// d, the loading with its batch row and the stress factor of a strain
// history) and the simulation's (the drawn variables Se, k and Kt, and the
// options). Values in MPa and mm, as the records hold them: the units on
// show, the captions and the texts of the job are no part of it, nor the
// working values that every calculation sets anew from these inputs. Two
// equal records give the same simulation; a record that differs, another.
// The record is of a fixed size: the stress history is in it as the
// revision of the rule that put it in memory (LoadingValues).
struct SimulationInputs {
  MaterialData material;
  ComponentData component;
  AnalysisOptions analysis;
  LoadingValues loading;
  float loadToStressFactor = 1.0f;
  BatchRowInputs batchRow;
  std::array<DrawnVariable, 4> drawn{};  // slot 1 Se, 2 k, 3 Kt (0 unused)
  SimulationOptionInputs options;

  bool operator==(const SimulationInputs&) const = default;
};

// The inputs of the job in memory as a simulation of it reads them. The
// simulation gathers its own record through this rule before its first run
// and keeps it with its results (McsResults::SimulatedInputs).
SimulationInputs SimulationInputsOf(const ProgramState& s);
