#include "component/summary_values.h"

#include "component/mean_stress_tags.h"
#include "component/notch_inputs.h"
#include "component/notch_sensitivity.h"
#include "component/summary_rows.h"
#include "material/sn_extension.h"
#include "program_state.h"

namespace {

void SetNotchFactorAndTags(ProgramState& s) {
  const AnalysisOptions& o = s.analysisOptions;
  ResultsDisplay& rd = s.resultsDisplay;
  if (o.LoadingType == 4 || o.MeanStressOption == 1) {
    rd.MseTag = rd.MseTag2 = kMseNeglectedTag;
    return;
  }
  if (o.MeanStressOption != 2) return;
  ComponentData& cd = s.componentData;
  if (o.NotchSensitivityMode == 2)
    cd.Kf = NotchFactorFromKt(cd.SpecimenNotchFactor, NotchSensitivity(s.materialData.SuUsed, cd.NotchRadius));
  SetAccountedMeanStressTags(s);
}

}  // namespace

void ResetKtForLocalApproach(ProgramState& s) {
  const AnalysisOptions& o = s.analysisOptions;
  if (o.SNDataSpecimen != 1 && !NotchRadiusShown(s) && o.StressApproach == 2) {
    // Kt as typed 1 would leave it: the job's Kt range says the same as the
    // Kt row (an end of a Kt range stays), and the report's notch factor
    // follows the plain specimen's Kt, in a master curve over Kt too, as
    // the job reopens with it.
    ComponentData& cd = s.componentData;
    cd.Kt = 1.0f;
    if (!KtRangeEntry(s)) cd.KtTo = 1.0f;
    FollowShownNotchFactor(s);
  }
}

void UpdateSummaryValues(ProgramState& s) {
  FillExtensionCycles(s.materialData);
  ResetKtForLocalApproach(s);
  SetNotchFactorAndTags(s);
}
