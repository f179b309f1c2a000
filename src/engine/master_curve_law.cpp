/*
 * Decides when a master curve refuses the chosen distribution law and offers a single case
 * instead. The law test alone, the same test when leaving a batch's distribution over the load
 * level, and the Yes/No question build on one another. Yes switches the job mode first, then
 * settles its values.
 */
#include "engine/master_curve_law.h"

#include "engine/endurance_limit_range.h"
#include "loading/scaling_factor.h"
#include "program_state.h"

namespace {

constexpr const char* kNoMasterCurve =
    "Master Curve cannot be determined for Load parameter if Weibull or Log-normal distribution is selected.\r"
    "Would you lie to continue?";
constexpr const char* kLoadingTitle = " Loading Data";
constexpr int kBeta = 1;

}  // namespace

bool MasterCurveRefusesLaw(const AnalysisOptions& options, int law) {
  return options.AnalysisMode == analysis_mode::kMasterCurve && law != kBeta;
}

bool LeavingBatchRefusedByMasterCurve(const ProgramState& s, int law) {
  const AnalysisOptions& a = s.analysisOptions;
  return s.loadingDbState.LoadingSource == 1 && a.LoadingType == loading_type::kDistribution &&
         LoadLevelMasterCurve(a) && MasterCurveRefusesLaw(a, law);
}

bool ConfirmSingleCaseForLaw(ProgramState& s, Host& host) {
  if (host.MsgBox(kNoMasterCurve, MsgButtons::YesNo, MsgIcon::Question, 1, kLoadingTitle) != kAnswerYes) return false;
  s.analysisOptions.AnalysisMode = analysis_mode::kSingleCase;
  // The settling runs after the mode switch, so the endurance limit and scaling factor are taken
  // as a single case takes them.
  SettleEnduranceLimit(s.materialData, s.analysisOptions);
  SettleScalingFactor(s.loadingData, s.analysisOptions);
  return true;
}
