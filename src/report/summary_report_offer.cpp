/*
 * The report is offered only when recorded simulation inputs exist and equal the job's current
 * inputs.
 */
#include "report/summary_report_offer.h"

#include "montecarlo/simulation_inputs.h"
#include "program_state.h"

bool SummaryReportOffered(const ProgramState& s) {
  const std::optional<SimulationInputs>& simulated = s.mcsResults.SimulatedInputs;
  return simulated && *simulated == SimulationInputsOf(s);
}
