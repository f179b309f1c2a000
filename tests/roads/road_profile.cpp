/*
 * Turns the program's state at a road's end into a list of short words. A word is appended only
 * when its condition holds, and always in the same fixed order, so two equal states give equal
 * lists.
 */
#include "roads/road_profile.h"

#include "program_state.h"

namespace roads {

std::vector<std::string> ProfileOf(const ProgramState& s) {
  const AnalysisOptions& a = s.analysisOptions;
  std::vector<std::string> p;
  auto mark = [&p](bool on, const char* word) {
    if (on) p.push_back(word);
  };
  mark(s.unitSettings.StressUnit == "ksi", "US");
  mark(a.AnalysisMode == analysis_mode::kMasterCurve, "master-curve");
  // Requires the master-curve mode as well, so "over-Se" never appears without "master-curve"
  // before it.
  mark(a.AnalysisMode == analysis_mode::kMasterCurve && a.MasterCurveParameter == master_curve_parameter::kEnduranceLimit,
       "over-Se");
  mark(a.AnalysisKind == analysis_kind::kProbabilistic, "probabilistic");
  static const char* const kTypes[] = {"", "history", "spectrum", "constant", "distribution"};
  // Index 0 is an empty placeholder, so a loading type maps straight to its word: 2 gives
  // "spectrum". A type outside 1..4 adds no word.
  if (a.LoadingType >= 1 && a.LoadingType <= 4) p.push_back(kTypes[a.LoadingType]);
  mark(s.loadingDbState.LoadingSource == 1, "loading-db");
  // Another folder's loading database read since the batch was taken.
  mark(s.loadingDbState.LoadingSource == 1 && s.loadingDbState.SelectedLoadingBatch == 0, "batch-kept");
  mark(s.materialData.MaterialSource == 1, "material-db");
  mark(a.MeanStressOption == mean_stress_option::kAccount, "mean-stress");
  mark(a.SNDataSpecimen == sn_data_specimen::kPlain, "plain");
  mark(a.StressApproach == stress_approach::kLocal, "local");
  mark(a.NotchSensitivityMode == notch_sensitivity::kAccount, "notch-sensitivity");
  return p;
}

}  // namespace roads
