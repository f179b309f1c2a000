/*
 * Fills both mean-stress tags of ResultsDisplay. A distribution loading gets kMseNeglectedTag in
 * each, and otherwise MseTag depends on the S-N specimen.
 */
#include "component/mean_stress_tags.h"

#include "program_state.h"

void SetAccountedMeanStressTags(ProgramState& s) {
  const AnalysisOptions& o = s.analysisOptions;
  ResultsDisplay& rd = s.resultsDisplay;
  if (o.LoadingType == loading_type::kDistribution) {
    rd.MseTag = rd.MseTag2 = kMseNeglectedTag;
    return;
  }
  rd.MseTag = o.SNDataSpecimen == sn_data_specimen::kFeature ? "MSE(+): " : "MSE(+)";
  rd.MseTag2 = "MSE(+)";
}
