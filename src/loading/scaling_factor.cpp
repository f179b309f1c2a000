/*
 * Checks, stores and applies a stress history's scaling factor. CheckScalingFactor parses a box's
 * text and gets any refusal reason from ScalingFactorRefusal. StoreScalingFactor takes an accepted
 * value, sets one or both ends, and rescales LoadSmax and LoadSmin. When the master curve runs
 * over the load level, boxes 1 and 2 hold separate minimum and maximum factors; otherwise a single
 * factor fills both. The remaining functions derive history scales, nominal factors and Smax/Smin
 * captions from these fields and from the selected batch's history extremes.
 */
#include "loading/scaling_factor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "loading/selected_batch.h"
#include "platform/runtime/format.h"
#include "platform/runtime/sng.h"
#include "platform/runtime/typed_number.h"
#include "program_state.h"
#include "shell/user_messages.h"

namespace {

// A scaled history value of this magnitude or more is refused.
constexpr float kScaledLimit = 10000.0f;

// The master curve over the load level as the problem definition sets it:
// its two ends are typed in the two boxes.
bool TwoEnds(const AnalysisOptions& a) {
  return a.AnalysisMode == analysis_mode::kMasterCurve && a.MasterCurveParameter == master_curve_parameter::kLoadLevel;
}

// The product is taken in double and passed through Sng; the negated < also refuses a product that
// is infinite or NaN.
bool TooBig(float v, float extreme) { return !(std::fabs(Sng(static_cast<double>(v) * extreme)) < kScaledLimit); }

}  // namespace

std::string ScalingFactorRefusal(const ProgramState& s, int box, float v) {
  const LoadingDatabase& db = s.loadingDatabase;
  const int b = SelectedBatchOf(s);
  if (std::isnan(v)) return "(RSF too small)";  // a number other than 0 that no Single holds
  // Infinite beyond the Single range either way: too big by magnitude.
  if (TooBig(v, db.BatchHistoryMax[b]) || TooBig(v, db.BatchHistoryMin[b]) || !std::isfinite(v))
    return "(|RSF| to big)";
  // Zero passes the magnitude tests, so it is refused here.
  if (v == 0) return "(RSF = 0)";
  if (TwoEnds(s.analysisOptions)) {
    const LoadingData& l = s.loadingData;
    // Box 1 is the minimum, so its magnitude may not exceed the maximum's; box 2's may not fall
    // below the minimum's. For example, with a maximum of 2, typing -3 in box 1 is refused.
    const bool inOrder = box == 1 ? std::fabs(v) <= std::fabs(l.ScalingFactorMax)
                                  : std::fabs(v) >= std::fabs(l.ScalingFactorMin);
    if (!inOrder) return "(RSFmax < RSFmin)";
  }
  return "";
}

ScalingFactorEntry CheckScalingFactor(const ProgramState& s, int box, const std::string& text) {
  const LoadingData& l = s.loadingData;
  const float kept = box == 1 ? l.ScalingFactorMin : l.ScalingFactorMax;
  // Text that is no number is refused before it is parsed, and the box's current value is returned
  // with the reason.
  if (std::string reason = NotANumberReason(text); !reason.empty()) return {false, kept, std::move(reason)};
  const float v = BoxSingleKeeping(text, Format(kept, kScalingFactorMask), kept);
  std::string reason = ScalingFactorRefusal(s, box, v);
  const bool accepted = reason.empty();
  return {accepted, v, std::move(reason)};
}

void StoreScalingFactor(ProgramState& s, int box, float value) {
  LoadingData& l = s.loadingData;
  l.ScalingFactor = value;
  // Outside the two-ends mode, one factor stands for both ends and box is ignored.
  if (!TwoEnds(s.analysisOptions)) {
    l.ScalingFactorMax = value;
    l.ScalingFactorMin = value;
  } else if (box == 1) {
    l.ScalingFactorMin = value;
  } else {
    l.ScalingFactorMax = value;
  }
  // LoadSmax and LoadSmin follow the new ScalingFactor straight away.
  ScaleHistoryExtremes(s);
}

void SettleScalingFactor(LoadingData& l, const AnalysisOptions& a) {
  // In the two-ends mode each end keeps its own value; otherwise the maximum wins and the other
  // copies are set to it.
  if (TwoEnds(a)) return;
  l.ScalingFactor = l.ScalingFactorMax;
  l.ScalingFactorMin = l.ScalingFactorMax;
}

// For example, ScalingFactorMax 2 with an applied factor of 1.5 gives a history scale of 3.
float HistoryScaleFor(const LoadingData& l, float applied) { return l.ScalingFactorMax * applied; }

float SingleCaseHistoryScale(const LoadingData& l) { return HistoryScaleFor(l, l.ScalingFactorApplied); }

float NominalLoadingFactor(const ProgramState& s) {
  return s.analysisOptions.AnalysisKind == analysis_kind::kProbabilistic ? s.loadingData.ScalingFactorMean : 1.0f;
}

float NominalScalingFactor(const ProgramState& s) {
  const float k = NominalLoadingFactor(s);
  // For a history, the nominal factor also carries ScalingFactorMax.
  if (s.analysisOptions.LoadingType == loading_type::kHistory) return HistoryScaleFor(s.loadingData, k);
  return k;
}

bool OneHistoryScalingFactor(const AnalysisOptions& a) { return !TwoEnds(a); }

std::string NominalScalingFactorCaption(const ProgramState& s) {
  return kNominalScalingFactorLabel + Format(NominalScalingFactor(s), kScalingFactorMask);
}

HistoryExtremes ScaledHistoryExtremes(const ProgramState& s, int batch, float factor) {
  const LoadingDatabase& db = s.loadingDatabase;
  HistoryExtremes e{factor * db.BatchHistoryMax[batch], factor * db.BatchHistoryMin[batch]};
  // A negative factor flips the extremes: max 100 and min -50 scaled by -2 give -200 and 100,
  // which are swapped to max 100 and min -200.
  if (e.max < e.min) std::swap(e.max, e.min);
  return e;
}

void ScaleHistoryExtremes(ProgramState& s) {
  LoadingData& l = s.loadingData;
  const HistoryExtremes e = ScaledHistoryExtremes(s, SelectedBatchOf(s), l.ScalingFactor);
  l.LoadSmax = e.max;
  l.LoadSmin = e.min;
}

float HighestCalculatedHistoryStress(const ProgramState& s) {
  const LoadingData& l = s.loadingData;
  if (s.analysisOptions.AnalysisMode == analysis_mode::kSingleCase) {
    const float k = l.ScalingFactorApplied;
    // Both products are compared because a negative applied factor makes LoadSmin the higher one.
    return std::max(l.LoadSmax * k, l.LoadSmin * k);
  }
  if (!TwoEnds(s.analysisOptions)) return l.LoadSmax;
  const int b = SelectedBatchOf(s);
  // The highest maximum from either end factor counts.
  return std::max(ScaledHistoryExtremes(s, b, l.ScalingFactorMin).max,
                  ScaledHistoryExtremes(s, b, l.ScalingFactorMax).max);
}

namespace {
std::string ExtremesCaption(const ProgramState& s, float smax, float smin) {
  const LoadingUnits& u = s.loadingUnits;
  // Values are multiplied by LoadUnitFactor so they show in LoadUnit.
  return "Smax = " + Format(smax * u.LoadUnitFactor, "###0.0# ") + u.LoadUnit + ",  Smin = " +
         Format(smin * u.LoadUnitFactor, "###0.0# ") + u.LoadUnit;
}
}  // namespace

std::string HistoryCaption(const ProgramState& s) {
  // With two ends there is no single factor, so the unscaled extremes are shown.
  if (TwoEnds(s.analysisOptions)) return UnscaledHistoryCaption(s);
  // The history times the one k its label shows, the factor the calculation
  // scales it by: the history's factor (ScalingFactor, which the diagram
  // draws by) times a probabilistic job's nominal k, from which its runs
  // start.
  const float k = s.loadingData.ScalingFactor * NominalLoadingFactor(s);
  const HistoryExtremes e = ScaledHistoryExtremes(s, SelectedBatchOf(s), k);
  return ExtremesCaption(s, e.max, e.min);
}

std::string UnscaledHistoryCaption(const ProgramState& s) {
  const HistoryExtremes e = ScaledHistoryExtremes(s, SelectedBatchOf(s), 1.0f);
  return ExtremesCaption(s, e.max, e.min);
}
