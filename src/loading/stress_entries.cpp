#include "loading/stress_entries.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "loading/level_mean_stress.h"
#include "loading/level_stress.h"
#include "loading/stress_pair.h"
#include "platform/runtime/format.h"
#include "platform/runtime/typed_number.h"
#include "program_state.h"

namespace {

bool MeanNeglected(const ProgramState& s) {
  return s.analysisOptions.MeanStressOption == mean_stress_option::kNeglect;
}

// A master curve over the load level: a lower and an upper end are typed.
bool EndsTyped(const AnalysisOptions& a) {
  return a.AnalysisMode != analysis_mode::kSingleCase &&
         a.MasterCurveParameter != master_curve_parameter::kEnduranceLimit;
}

float Sign(float v) { return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f); }

// The ends of a master curve over the load level are in order when each
// passes its box's check against the other: the lower end by magnitude not
// above the upper (U x sgn(L) >= |L|), the upper not below the lower
// (L x sgn(U) <= |U|). Both are asked of either box, so that a box takes no
// end that leaves the other out of order: an upper end of 0 (sgn 0) passes
// its own check against any lower end, but leaves a positive lower end
// above it.
bool EndsInOrder(float lower, float upper) {
  return !(upper * Sign(lower) < std::fabs(lower)) && !(lower * Sign(upper) > std::fabs(upper));
}

// The range of the largest level of a loading of range `range`.
float LargestLevelRange(const ProgramState& s, float range) { return range * LargestLevelFactor(s); }

// The lowest minimum that the boxes on show take in range-and-minimum mode:
// the mean box's minimum is not below -range / 2 of the largest level at the
// range in use, and on the spectrum each SS end on show implies a mean (the
// largest level's range at that end / 2 + minimum) not below 0.
float LowestMinimum(const ProgramState& s) {
  const LoadingData& l = s.loadingData;
  float lowest = -LargestLevelRange(s, l.StressRange) / 2;
  if (s.analysisOptions.LoadingType == loading_type::kDistribution) return lowest;
  lowest = std::max(lowest, -LargestLevelRange(s, l.StressRangeTo) / 2);
  if (EndsTyped(s.analysisOptions)) lowest = std::max(lowest, -LargestLevelRange(s, l.StressRangeFrom) / 2);
  return lowest;
}

// A range below 0 (typed beside a minimum that keeps its implied mean at or
// above 0) becomes its magnitude: the same loading range, which the range
// boxes take wherever a minimum no longer stands beside it.
void TakeRangesAsMagnitudes(LoadingData& l) {
  for (float* range : {&l.MaxStressInput, &l.StressRange, &l.StressRangeFrom, &l.StressRangeTo})
    *range = std::fabs(*range);
}

// After the input mode changed, the stored stresses read under the new mode
// as values that their boxes take: in amplitude-and-mean mode a range is its
// magnitude (a range typed below 0 beside its minimum) and a mean below 0
// is 0; in range-and-minimum mode a minimum is raised to the lowest one that
// leaves no implied mean below 0 (a mean converted at one end of a master
// curve can leave the other end's below 0).
void KeepStressInputsTaken(ProgramState& s) {
  LoadingData& l = s.loadingData;
  float lowest = 0.0f;
  if (l.StressInputMode == 2) {
    TakeRangesAsMagnitudes(l);
  } else {
    lowest = LowestMinimum(s);
  }
  if (l.StressMinOrMean < lowest) l.StressMinOrMean = l.StressMinOrMeanInput = lowest;
}

// Whether a stress box on show refuses the value it holds: the range (and
// a master curve's lower end over the load level) and the mean or minimum.
bool StressBoxRefuses(const ProgramState& s) {
  const LoadingData& l = s.loadingData;
  if (SpectrumRangeRefusal(s, 0, l.StressRangeTo)) return true;
  if (EndsTyped(s.analysisOptions) && SpectrumRangeRefusal(s, 1, l.StressRangeFrom)) return true;
  return SpectrumMeanRefusal(s, l.StressMinOrMean).has_value();
}

// The quantity of the loading as a word of a sentence: "stress" or "strain".
std::string QuantityWord(const ProgramState& s) {
  std::string word = s.loadingUnits.LoadQuantity.substr(0, 6);
  for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return word;
}

// A stress in the load unit on show, and a stored range as its box shows it.
std::string ShownStress(const ProgramState& s, float v) {
  return StressValueText(v * s.loadingUnits.LoadUnitFactor) + " " + s.loadingUnits.LoadUnit;
}
std::string ShownRange(const ProgramState& s, float v) {
  return StressValueText(ShownStressRange(s, v)) + " " + s.loadingUnits.LoadUnit;
}

// The line that tells a changed range or lower end `name`.
std::string RangeTaken(const ProgramState& s, const std::string& name, float before, float after) {
  return "The " + name + " " + ShownRange(s, before) + " lies below 0 (SS < 0): its magnitude " +
         ShownRange(s, after) + " is taken.";
}

}  // namespace

bool KeepStressesTaken(ProgramState& s) {
  const int16_t type = s.analysisOptions.LoadingType;
  if (type != loading_type::kSpectrum && type != loading_type::kConstantAmplitude &&
      type != loading_type::kDistribution)
    return false;
  const LoadingValues before = s.loadingData;  // the values of a fixed size, not the history
  if (MeanNeglected(s)) {
    ZeroNeglectedMeanStress(s);
  } else if (StressBoxRefuses(s)) {
    KeepStressInputsTaken(s);
  }
  if (static_cast<const LoadingValues&>(s.loadingData) == before) return false;
  DeriveStressPair(s.loadingData);
  return true;
}

std::string TakeOpenedStresses(ProgramState& s) {
  const LoadingValues before = s.loadingData;
  if (!KeepStressesTaken(s)) return "";
  const LoadingData& l = s.loadingData;
  std::string said;
  const std::string quantity = QuantityWord(s);
  const bool rangeMode = l.StressInputMode == 1 || MeanNeglected(s);
  const std::string range = quantity + (rangeMode ? " range" : " amplitude");
  if (l.StressRangeTo != before.StressRangeTo)
    said += "\r" + RangeTaken(s, range, before.StressRangeTo, l.StressRangeTo);
  if (EndsTyped(s.analysisOptions) && l.StressRangeFrom != before.StressRangeFrom)
    said += "\r" + RangeTaken(s, "lower end of the " + range, before.StressRangeFrom, l.StressRangeFrom);
  // A neglected mean stress is on show nowhere.
  if (!MeanNeglected(s) && l.StressMinOrMean != before.StressMinOrMean) {
    const std::string was = ShownStress(s, before.StressMinOrMean);
    const std::string why = l.StressInputMode == 1 ? "minimum " + quantity + " " + was + " gives the loading a mean " +
                                                         quantity + " below 0"
                                                   : "mean " + quantity + " " + was + " lies below 0";
    said += "\rThe " + why + " (Sm < 0): it is raised to " + ShownStress(s, l.StressMinOrMean) + ".";
  }
  return said.empty() ? "" : kStressesTakenText + said;
}

float TypedStressRange(const ProgramState& s, const std::string& text) {
  return BoxSingle(text) / s.loadingUnits.LoadUnitFactor * s.loadingData.StressInputMode / ShownRangeFactor(s);
}

float ShownStressRange(const ProgramState& s, float range) {
  return range * ShownRangeFactor(s) * s.loadingUnits.LoadUnitFactor / s.loadingData.StressInputMode;
}

float TypedStress(const ProgramState& s, const std::string& text) {
  return BoxSingle(text) / s.loadingUnits.LoadUnitFactor;
}

std::string StressValueText(float shown) { return Format(shown, "####0.0#"); }

float EnteredStressRange(const ProgramState& s, const std::string& text, float kept) {
  return text == StressValueText(ShownStressRange(s, kept)) ? kept : TypedStressRange(s, text);
}

float EnteredStress(const ProgramState& s, const std::string& text, float kept) {
  return text == StressValueText(kept * s.loadingUnits.LoadUnitFactor) ? kept : TypedStress(s, text);
}

bool SwitchRangeAndAmplitude(ProgramState& s) {
  if (MeanNeglected(s)) return false;
  int16_t& mode = s.loadingData.StressInputMode;
  mode = mode == 1 ? 2 : 1;
  KeepStressInputsTaken(s);
  DeriveStressPair(s.loadingData);
  return true;
}

void SwitchMeanAndMinimum(ProgramState& s) {
  LoadingData& l = s.loadingData;
  // The loading on show, whatever pair an earlier switch or Open left: the
  // pair of its largest level, whose mean a block spectrum's every level
  // takes where a minimum is typed.
  const StressPair pair = StressPairOf(LargestLevelRange(s, l.StressRange), l.StressMinOrMean, l.StressInputMode);
  if (l.StressInputMode == 2) {
    l.StressMinOrMean = pair.min;
    l.StressInputMode = 1;
  } else {
    l.StressMinOrMean = (pair.max + pair.min) / 2;
    l.StressInputMode = 2;
  }
  l.StressMinOrMeanInput = l.StressMinOrMean;
  KeepStressInputsTaken(s);
  ZeroNeglectedMeanStress(s);
  DeriveStressPair(l);
}

void ZeroNeglectedMeanStress(ProgramState& s) {
  if (!MeanNeglected(s)) return;
  s.loadingData.StressMinOrMean = 0;
  s.loadingData.StressMinOrMeanInput = 0;
  // Beside a minimum of 0 a range below 0 would leave a negative mean.
  TakeRangesAsMagnitudes(s.loadingData);
}

void StoreStressMinOrMean(ProgramState& s, float v) {
  LoadingData& l = s.loadingData;
  l.StressMinOrMean = v;
  l.StressMinOrMeanInput = v;
  DeriveStressPair(l);
}

std::string SpectrumRangeTitle(const ProgramState& s) {
  return s.loadingUnits.LoadQuantity + (MeanNeglected(s) ? "Range (SS)" : "Amplitude (SS)");
}

std::optional<std::string> RangeBesideMinimumRefusal(const ProgramState& s, float v) {
  const LoadingData& l = s.loadingData;
  if (std::isnan(v)) return "(SS too small)";
  // An amplitude below 0 is no amplitude; a range, below 0 or not, is
  // refused for the negative mean it gives beside the minimum.
  const bool refused = l.StressInputMode == 1 ? LevelMeanBelowZero(LargestLevelRange(s, v), l.StressMinOrMean, 1)
                                              : v < 0;
  if (!refused) return std::nullopt;
  return v < 0 ? "(SS < 0)" : "(Sm < 0)";
}

std::optional<std::string> SpectrumRangeRefusal(const ProgramState& s, int box, float v) {
  const LoadingData& l = s.loadingData;
  std::string reason;
  if (const auto negative = RangeBesideMinimumRefusal(s, v)) {
    reason = *negative;
  } else if (!std::isfinite(v)) {
    reason = "(SS too big)";
  } else if (EndsTyped(s.analysisOptions)) {
    const bool inOrder = box == 1 ? EndsInOrder(v, l.StressRangeTo) : EndsInOrder(l.StressRangeFrom, v);
    if (inOrder) return std::nullopt;
    reason = "(SSmax < SSmin)";
  } else {
    return std::nullopt;
  }
  return reason;
}

std::string StoreSpectrumRange(ProgramState& s, int box, float v) {
  const AnalysisOptions& a = s.analysisOptions;
  LoadingData& l = s.loadingData;
  l.MaxStressInput = v;
  l.StressRange = v;
  std::string tag;
  if (box == 1) {
    tag = "(Min)";
    l.StressRangeFrom = v;
  } else {
    const bool single = a.AnalysisMode == analysis_mode::kSingleCase;
    if (MeanNeglected(s) || l.StressInputMode == 1)
      tag = single || a.MasterCurveParameter == master_curve_parameter::kEnduranceLimit ? "(range)" : "(Max)";
    else
      tag = single ? "(amplit.)" : "(Max)";
    l.StressRangeTo = v;
  }
  DeriveStressPair(l);
  return tag;
}

std::optional<InputRefusal> NoNumberMeanRefusal(const std::string& text) {
  const std::string reason = NotANumberReason(text);
  if (reason.empty()) return std::nullopt;
  return InputRefusal{DataIncorrectText(reason), MsgIcon::Critical, kMeanStressTitle};
}

std::optional<InputRefusal> MeanStressRefusal(bool negativeMean, float v) {
  if (std::isinf(v) && v > 0) return InputRefusal{DataIncorrectText("(Sm too big)"), MsgIcon::Critical, kMeanStressTitle};
  // A number too small to hold is no negative mean.
  if (std::isnan(v)) return InputRefusal{DataIncorrectText("(Sm too small)"), MsgIcon::Critical, kMeanStressTitle};
  if (negativeMean) return InputRefusal{kNoMeanStressEffect, MsgIcon::Information, kMeanStressTitle};
  return std::nullopt;
}

std::optional<InputRefusal> SpectrumMeanRefusal(const ProgramState& s, float v) {
  const LoadingData& l = s.loadingData;
  return MeanStressRefusal(LevelMeanBelowZero(LargestLevelRange(s, l.StressRange), v, l.StressInputMode), v);
}
