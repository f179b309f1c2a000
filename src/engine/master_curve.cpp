/*
 * Lays out the points of a master curve, on which either the load level or the endurance limit
 * steps over a range. SetUpMasterCurve gives the starting values and the step that the caller adds
 * before each later point; StoreMasterPoint records each point's life and parameter;
 * StoreCrackedMasterCurve fills the same parameter column with zero lives. Outside a master curve
 * there is one point and no step.
 */
#include "engine/master_curve.h"

#include <algorithm>

#include "engine/analysis_records.h"
#include "loading/level_stress.h"
#include "platform/host.h"
#include "program_state.h"
#include "shell/user_messages.h"

int MasterPointCount(const AnalysisOptions& options) {
  if (options.AnalysisMode != analysis_mode::kMasterCurve) return 1;
  // Steps plus one points, held between 1 and kMasterPointsMax: 10 steps give 11 points, and a
  // negative count gives 1.
  return std::clamp(options.MasterCurveSteps + 1, 1, kMasterPointsMax);
}

float MasterStep(float from, float to, int16_t steps) {
  // No steps gives a step of 0 instead of dividing by zero; 0 to 100 in 4 steps gives 25.
  if (steps <= 0) return 0.0f;
  return (to - from) / static_cast<float>(steps);
}

float SetUpMasterCurve(ProgramState& s, Host& host, float& used, float singleValue, float loadFrom, float loadTo,
                       float enduranceValue) {
  const AnalysisOptions& ao = s.analysisOptions;
  const MaterialData& md = s.materialData;
  Results& res = s.results;
  if (ao.AnalysisMode != analysis_mode::kMasterCurve) {
    used = singleValue;
    // Only a deterministic analysis resets the notched endurance range here; a probabilistic one
    // keeps the value in place.
    if (ao.AnalysisKind == analysis_kind::kDeterministic) res.NotchedEnduranceRange = md.SeFrom / res.KfUsed;
    return 0.0f;
  }
  const int16_t param = ao.MasterCurveParameter;
  // An empty range of the stepped parameter beeps and returns step 0, leaving `used` and the
  // notched range unchanged.
  if ((param == 1 && loadTo == loadFrom) || (param == 2 && md.SeFrom == md.SeTo)) {
    BeepIfEnabled(s.shellState, host);
    return 0.0f;
  }
  if (param == 2) {
    res.NotchedEnduranceRange = md.SeFrom / res.KfUsed;
    used = enduranceValue;
    // The step is divided by KfUsed like the start, so stepped values stay notched ranges.
    return MasterStep(md.SeFrom, md.SeTo, ao.MasterCurveSteps) / res.KfUsed;
  }
  if (param == 1) {
    used = loadFrom;
    res.NotchedEnduranceRange = md.SeFrom / res.KfUsed;
    return MasterStep(loadFrom, loadTo, ao.MasterCurveSteps);
  }
  return 0.0f;  // a parameter the routines do not step: the values in place
}

void StoreMasterPoint(ProgramState& s, int p, float used) {
  const AnalysisOptions& ao = s.analysisOptions;
  if (ao.AnalysisMode != analysis_mode::kMasterCurve) return;
  s.lifeResults.MasterLife[p] = s.results.LifeBlocks;
  s.lifeResults.MasterParam[p] =
      ao.MasterCurveParameter == master_curve_parameter::kLoadLevel ? used : s.results.NotchedEnduranceRange;
}

void StoreCrackedMasterCurve(ProgramState& s) {
  const AnalysisOptions& ao = s.analysisOptions;
  if (ao.AnalysisMode != analysis_mode::kMasterCurve) return;
  const LoadingData& ld = s.loadingData;
  const MaterialData& md = s.materialData;
  const Results& res = s.results;
  float value = res.NotchedEnduranceRange;  // a parameter the routines do not step
  float step = 0.0f;
  float factor = 1.0f;  // a block spectrum's load level is shown as its largest range
  if (ao.MasterCurveParameter == master_curve_parameter::kEnduranceLimit) {
    value = md.SeFrom / res.KfUsed;
    step = MasterStep(md.SeFrom, md.SeTo, ao.MasterCurveSteps) / res.KfUsed;
  } else if (ao.MasterCurveParameter == master_curve_parameter::kLoadLevel) {
    const bool history = ao.LoadingType == loading_type::kHistory;
    // A history steps its scaling factor, shown unchanged; other loadings step the stress range,
    // shown through ShownRangeFactor.
    value = history ? ld.ScalingFactorMin : ld.StressRangeFrom;
    step = MasterStep(value, history ? ld.ScalingFactorMax : ld.StressRangeTo, ao.MasterCurveSteps);
    if (!history) factor = ShownRangeFactor(s);
  }
  LifeResults& lr = s.lifeResults;
  for (int p = 1; p <= MasterPointCount(ao); ++p) {
    if (p > 1) value += step;
    // Every life is 0, while the parameters take the same values that stepping the calculation
    // would reach.
    lr.MasterLife[p] = 0.0f;
    lr.MasterParam[p] = value * factor;
  }
}
