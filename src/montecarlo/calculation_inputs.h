#pragma once

#include <optional>

#include "montecarlo/simulation_inputs.h"

struct ProgramState;

// Everything a deterministic calculation reads: what the runs of a
// simulation read (SimulationInputsOf) but the simulation's own drawn
// variables and options, with the notch factor applied to the S-N data and
// the reliability option that the master curve's texts tell. The units on
// show, the captions, the names and the display choices are no part of it.
struct CalculationInputs {
  SimulationInputs job;
  float specimenNotchFactor = 1.0f;
  int16_t relOption = 0;
  float relValue = 0.0f;

  bool operator==(const CalculationInputs&) const = default;
};

CalculationInputs CalculationInputsOf(const ProgramState& s);

// The inputs of the calculation whose results are on show (the life, the
// damage bars, the master curve, the report's menu items); none while no
// deterministic result is on show.
struct KeptCalculation {
  std::optional<CalculationInputs> Inputs;
  // What the runs of the simulation read whose reference life and damage
  // bars the main window shows since its first run (a results file opened
  // or a simulation braked leaves them there).
  std::optional<SimulationInputs> Simulated;

  bool operator==(const KeptCalculation&) const = default;
};

// Keeps what the job as it stands reads, as its results come on show.
void KeepCalculatedInputs(ProgramState& s);

// Whether results kept with their inputs are on show for a job that no
// longer reads those inputs: then they are another job's and must go. The
// record is forgotten with them, so a change undone does not bring them
// back.
bool CalculatedResultsOutdated(const ProgramState& s);
void ForgetCalculatedInputs(ProgramState& s);

// Whether the results of the simulation that ran last on the main window
// (its reference life and damage bars beside a probabilistic job, the report
// offered with them) are another job's: the job is probabilistic and its
// runs would no longer read what that simulation's runs read. The record
// stays, so that Show Last brings the results back, and a change undone
// their report.
bool SimulatedResultsOutdated(const ProgramState& s);
