/*
 * Sets the strengths and notch factor a calculation uses from the entered data; unless the mean
 * stress is neglected, it may derive Kf from notch sensitivity and sets and shows the mean-stress
 * tags.
 */
#include "component/mean_stress_tags.h"
#include "component/notch_sensitivity.h"
#include "engine/damage.h"
#include "program_state.h"

void CalcEffectiveStrengths(ProgramState& s, Host& host) {
  CalcProgress none;
  CalcEffectiveStrengths(s, host, none);
}

void CalcEffectiveStrengths(ProgramState& s, Host& /*host*/, CalcProgress& progress) {
  MaterialData& md = s.materialData;
  ComponentData& cd = s.componentData;
  const AnalysisOptions& ao = s.analysisOptions;
  md.SuUsed = md.Su;
  md.SyUsed = md.Sy;
  cd.Kf = md.KtInput;
  // With the mean stress neglected, Kf stays the entered Kt and no tag is set.
  if (ao.MeanStressOption == mean_stress_option::kNeglect) return;
  if (ao.NotchSensitivityMode == 2) {
    cd.Kf = NotchFactorFromKt(cd.SpecimenNotchFactor, NotchSensitivity(md.SuUsed, cd.NotchRadius));
  }
  SetAccountedMeanStressTags(s);
  progress.ShowMeanStressCaption(s.resultsDisplay.MseTag);
}
