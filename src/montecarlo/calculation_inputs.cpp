/*
 * Builds the inputs a deterministic calculation reads from the program state and compares them, or
 * the simulation's inputs, with the copies kept beside the results on show, so callers can tell
 * when those results belong to another job.
 */
#include "montecarlo/calculation_inputs.h"

#include "program_state.h"

CalculationInputs CalculationInputsOf(const ProgramState& s) {
  CalculationInputs in{SimulationInputsOf(s), s.componentData.SpecimenNotchFactor, s.analysisOptions.RelOption,
                       s.analysisOptions.RelValue};
  // A deterministic calculation draws nothing and runs once.
  in.job.drawn = {};
  in.job.options = {};
  return in;
}

void KeepCalculatedInputs(ProgramState& s) { s.keptCalculation.Inputs = CalculationInputsOf(s); }

bool CalculatedResultsOutdated(const ProgramState& s) {
  const std::optional<CalculationInputs>& kept = s.keptCalculation.Inputs;
  // False while nothing is kept, so no result on show never counts as outdated.
  return kept && !(*kept == CalculationInputsOf(s));
}

void ForgetCalculatedInputs(ProgramState& s) { s.keptCalculation.Inputs.reset(); }

bool SimulatedResultsOutdated(const ProgramState& s) {
  const std::optional<SimulationInputs>& simulated = s.keptCalculation.Simulated;
  // Only a probabilistic job with a kept simulation record can be outdated.
  return s.analysisOptions.AnalysisKind == analysis_kind::kProbabilistic && simulated &&
         !(*simulated == SimulationInputsOf(s));
}
