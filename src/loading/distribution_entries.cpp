/*
 * Checks, stores and shows the inputs of a loading distribution: Q, R, both stress range ends, the
 * mean and the block volume. Each input has a refusal function, which returns "" or nullopt when
 * it accepts, and a Store function that writes LoadingData without any check of its own. For a
 * Weibull or log-normal law, QInStress and DistributionParameterInBox are inverse conversions
 * between display units and MPa. The Shown functions format the box value with the mask and parse
 * it back, so a refusal judges the text the user actually sees.
 */
#include "loading/distribution_entries.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "loading/distribution_shape.h"
#include "loading/stress_entries.h"
#include "loading/stress_pair.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/sng.h"
#include "platform/runtime/typed_number.h"
#include "platform/runtime/whole_numbers.h"
#include "program_state.h"

namespace {

constexpr int kBeta = 1;
constexpr int kWeibull = 2;

constexpr const char* kRangeTooBig = " (SS too big)";
constexpr const char* kNoLargestRange = " (SS = 0)";

// Index 0 names Q. Any other index, not only 1, names R.
const char* NameOf(int index) { return index == 0 ? "Q" : "R"; }

// A stress range (MPa) as the diagram's box and the summary report tell it.
float InDisplayUnits(const ProgramState& s, float v) { return Sng(double{v} * s.loadingUnits.LoadUnitFactor); }

// Q typed in display units, in MPa (a Beta's Q has no unit).
float QInStress(const ProgramState& s, float v) {
  // A Weibull scale divides by the unit factor. A log-normal Q is a log-mean, so the factor
  // becomes a shift: ln(S·f) = ln S + ln f. With a factor of 1000, Q loses ln 1000 ≈ 6.908.
  const float unit = s.loadingUnits.LoadUnitFactor;
  switch (s.loadingData.DistributionType) {
    case kBeta: return v;
    case kWeibull: return v / unit;
    default: return Sng(v - std::log(unit));
  }
}

}  // namespace

std::string DistributionParameterRefusal(const ProgramState& s, int index, float v) {
  const LoadingData& l = s.loadingData;
  const std::string name = NameOf(index);
  if (std::isnan(v)) return "(" + name + " too small)";
  // !(v > 0) catches both 0 and negative values. BoundCrossed chooses the wording for each.
  if (!(v > 0)) return BoundCrossed(v, 0, "(" + name + "< 0)");
  // Q of a Beta or Weibull law lies below 1000, R below 100.
  const bool qBounded = l.DistributionType == kBeta || l.DistributionType == kWeibull;
  const double upper = index == 0 ? 1000 : 100;
  // R always has the bound 100. Q has the bound 1000 only for Beta or Weibull, so a log-normal Q
  // is stopped only by the infinity test below.
  if ((index == 1 || qBounded) && !(v < upper))
    return BoundCrossed(v, upper, "(" + name + "> " + NumberText(static_cast<int32_t>(upper)) + ")");
  if (!std::isfinite(v)) return "(" + name + " too big)";
  // A typed Weibull or log-normal must have a largest stress range to draw
  // on: one a Single holds.
  const float q = index == 0 ? QInStress(s, v) : l.DistQInput;
  const float r = index == 1 ? v : l.DistRInput;
  // Fails when converting Q overflows, or when the pair gives no positive, finite largest range as
  // a Single.
  if (!std::isfinite(q) || !TypedDistributionPlaceable(l.DistributionType, q, r)) return "(SS too big)";
  return "";
}

void StoreDistributionParameter(ProgramState& s, int index, float v) {
  LoadingData& l = s.loadingData;
  if (index == 0) {
    // DistQ and DistQInput both get the MPa form. NormaliseTypedDistribution may later rewrite
    // DistQ, but DistQInput keeps the form in stress.
    l.DistQ = QInStress(s, v);
    l.DistQInput = l.DistQ;
  } else {
    l.DistR = v;
    l.DistRInput = v;
  }
}

float DistributionParameterInBox(const ProgramState& s, int index) {
  const LoadingData& l = s.loadingData;
  if (index == 1) return l.DistRInput;
  const float unit = s.loadingUnits.LoadUnitFactor;
  switch (l.DistributionType) {
    case kBeta: return l.DistQInput;
    case kWeibull: return l.DistQInput * unit;
    default: return Sng(l.DistQInput + std::log(unit));
  }
}

std::string ShownDistributionParameter(const ProgramState& s, int index) {
  return Format(DistributionParameterInBox(s, index), kDistributionParameterMask);
}

std::string ShownDistributionParameterRefusal(const ProgramState& s, int index) {
  return DistributionParameterRefusal(s, index, BoxSingle(ShownDistributionParameter(s, index)));
}

std::string ConvertedDistributionParameterRefusal(const ProgramState& s, int index) {
  const std::string reason = ShownDistributionParameterRefusal(s, index);
  if (reason.empty()) return "";
  // Puts the raw converted value beside its shown text, so the user can see how rounding by the
  // mask produced the refusal.
  return std::string("The converted ") + NameOf(index) + " = " + NumberText(DistributionParameterInBox(s, index)) +
         ", shown as " + ShownDistributionParameter(s, index) + ", is refused by its box " + reason;
}

std::string DistributionParameterTitle(int index) {
  return std::string(" Distribution Parameter (") + NameOf(index) + ")";
}

std::string DistributionRangeTitle(const ProgramState& s) {
  const bool neglected = s.analysisOptions.MeanStressOption == mean_stress_option::kNeglect;
  // LoadQuantity is joined to the word without a separator.
  return s.loadingUnits.LoadQuantity + (neglected ? "Range" : "Amplitude");
}

std::optional<std::string> DistributionRangeRefusal(const ProgramState& s, int box, float v) {
  if (std::isnan(v)) return std::string(" (SS too small)");
  if (v < 0) return std::string(" (SS < 0)");
  const AnalysisOptions& a = s.analysisOptions;
  const LoadingData& l = s.loadingData;
  // A spectrum shown as a distribution: its ends are the spectrum's, and
  // stand beside its minimum as they do in the spectrum's own boxes.
  if (a.LoadingType != loading_type::kDistribution) {
    // The spectrum's own reason gets a leading blank, so it reads like the other reasons here.
    if (const auto reason = RangeBesideMinimumRefusal(s, v)) return " " + *reason;
  }
  // A range that is finite in MPa can still overflow after scaling. For example, 1e36 times a
  // factor of 1000 exceeds the largest Single.
  if (!std::isfinite(InDisplayUnits(s, v))) return std::string(kRangeTooBig);
  if (a.AnalysisMode != analysis_mode::kSingleCase &&
      a.MasterCurveParameter != master_curve_parameter::kEnduranceLimit) {
    // Box 0 is the lower end and is refused above StressRangeTo. Box 1 is refused below
    // StressRangeFrom. Equal ends pass.
    const bool outOfOrder = box == 0 ? v > l.StressRangeTo : v < l.StressRangeFrom;
    if (outOfOrder) return std::string(" (SSmax < SSmin)");
  }
  // Only box 1 sets the largest range, so box 0 needs no law check.
  if (box != 1) return std::nullopt;
  if (auto reason = LargestRangeRefusal(s, l.DistributionType, v)) return reason;
  // For a Weibull, Q in stress is DistQ times Smax in display units, and that product must fit a
  // Single too.
  if (l.DistributionType == kWeibull && !std::isfinite(Sng(double{l.DistQ} * InDisplayUnits(s, v))))
    return std::string(kRangeTooBig);
  return std::nullopt;
}

std::optional<std::string> LargestRangeRefusal(const ProgramState& s, int law, float v) {
  const float top = InDisplayUnits(s, v);
  // A NaN top also fails here, so the Beta test below never sees one.
  if (!std::isfinite(top)) return std::string(kRangeTooBig);
  // A Beta accepts a largest range of 0. Weibull and log-normal refuse it.
  if (law != kBeta && !(top > 0)) return std::string(kNoLargestRange);
  return std::nullopt;
}

void StoreDistributionRange(ProgramState& s, int box, float v) {
  LoadingData& l = s.loadingData;
  // MaxStressInput takes the value from either box.
  l.MaxStressInput = v;
  if (box == 0) {
    l.StressRangeFrom = v;
  } else {
    // StressRange follows box 1 only in a single case.
    if (s.analysisOptions.AnalysisMode == analysis_mode::kSingleCase) l.StressRange = v;
    l.StressRangeTo = v;
  }
  // The pair is derived after all the range fields are set, so it sees the new end.
  DeriveStressPair(l);
}

void BeginDistributionMean(ProgramState& s) {
  LoadingData& l = s.loadingData;
  l.StressRange = l.StressRangeTo;
  l.StressMinOrMean = l.StressMinOrMeanInput;
}

std::optional<InputRefusal> DistributionMeanRefusal(const ProgramState& s, float v) {
  // The spectrum shown as a distribution is the spectrum: its minimum gives
  // the mean of its largest level, as in the spectrum's own box.
  return SpectrumMeanRefusal(s, v);
}

std::string BlockVolumeRefusal(double volume) {
  // The default rounding mode makes 2.5 give 2. 1.5 gives 2 and is accepted, while 1.4 gives 1 and
  // is refused.
  const double n = std::nearbyint(volume);  // halves to even
  // !(n > 1) also refuses exactly 1 and NaN.
  if (!(n > 1)) return BoundCrossed(n, 1, kBlockVolumeReason);
  // This upper bound keeps the later CLng within int32 range.
  if (n > std::numeric_limits<int32_t>::max()) return kBlockVolumeTooBig;
  return "";
}

std::string TypedBlockVolume(const std::string& text, int32_t& n) {
  if (const std::string reason = NotANumberReason(text); !reason.empty()) return " " + reason;
  const double typed = BoxDouble(text);
  std::string reason = BlockVolumeRefusal(typed);
  // n is written only when the volume is accepted.
  if (reason.empty()) n = CLng(typed);
  return reason;
}

bool StoreBlockVolume(ProgramState& s, int32_t n) {
  // A database batch brings its own block volume, which Open takes again.
  if (s.loadingDbState.LoadingSource == 1) return false;
  s.loadingData.BlockVolumeEntry = n;
  s.loadingData.CyclesPerBlock = n;
  return true;
}
