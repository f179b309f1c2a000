/*
 * Answers, from the job's analysis options and component data alone, whether each row of the
 * summary box is on show; the panel's visibility table calls these on every refresh, and nothing
 * is written back.
 */
#include "component/summary_rows.h"

#include "program_state.h"

namespace {
// Any SNDataSpecimen code other than these two counts as neither, so KtRowShown returns true and
// ThicknessRowsShown returns false for it.
constexpr int16_t kFeatureSpecimen = 1;
constexpr int16_t kPlainSpecimen = 2;
}  // namespace

bool KtRowShown(const ProgramState& s) {
  const AnalysisOptions& o = s.analysisOptions;
  if (o.SNDataSpecimen == kFeatureSpecimen) return false;
  // Hidden only for a plain specimen with StressApproach 2 and NotchSensitivityMode 1; a plain
  // specimen with StressApproach 1 keeps the row whatever its notch-sensitivity mode.
  return !(o.SNDataSpecimen == kPlainSpecimen && o.StressApproach == 2 && o.NotchSensitivityMode == 1);
}

bool KtTagShown(const ProgramState& s) {
  const AnalysisOptions& o = s.analysisOptions;
  return KtRowShown(s) && o.AnalysisKind == 2 && o.SNDataSpecimen == kPlainSpecimen && o.StressApproach == 1;
}

bool NotchRadiusShown(const ProgramState& s) {
  return s.componentData.Kt > 1.0f && s.analysisOptions.NotchSensitivityMode == 2;
}

bool NotchRadiusRowShown(const ProgramState& s) {
  return s.analysisOptions.SNDataSpecimen != kFeatureSpecimen && NotchRadiusShown(s);
}

bool ThicknessRowsShown(const ProgramState& s) { return s.analysisOptions.SNDataSpecimen == kFeatureSpecimen; }

bool MeanStressNotchFactorShown(const ProgramState& s) {
  return s.analysisOptions.MeanStressOption == 2 && s.analysisOptions.SNDataSpecimen == kFeatureSpecimen;
}

bool ExtensionBoxesShown(const ProgramState& s) {
  const int16_t type = s.analysisOptions.LoadingType;
  return type == loading_type::kHistory || type == loading_type::kSpectrum ||
         type == loading_type::kConstantAmplitude;
}
