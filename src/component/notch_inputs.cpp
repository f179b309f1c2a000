/*
 * Checks, words and stores the component's notch inputs: the Kt box or Kt range boxes, the notch
 * radius and the mean-stress notch factor. Each refusal function returns an empty string for an
 * accepted value and a bracketed reason otherwise, so a caller tests emptiness before storing. The
 * Kt and Kf wordings only change labels: a toggle flips between notch_wording::kKt and kKf and
 * touches no value. StoreKtEntry either sets one end of a range or copies one value into every
 * notch factor the job holds.
 */
#include "component/notch_inputs.h"

#include <cmath>

#include "platform/runtime/format.h"
#include "platform/runtime/sng.h"
#include "platform/runtime/typed_number.h"
#include "program_state.h"

namespace {

constexpr float kLowest = 1.0f;
constexpr float kHighest = 20.0f;

}  // namespace

// The range is inclusive. For example, 0.5 with the Kt wording gives " (Kt < 1)", 25 with the Kf
// wording gives " (Kf > 20)", and 1 or 20 give "".
std::string NotchFactorRangeRefusal(float v, bool ktWording) {
  if (v >= kLowest && v <= kHighest) return "";
  return " (" + NotchWord(ktWording) + (!(v >= kLowest) ? " < 1)" : " > 20)");  // NaN: as no number
}

std::string NotchToggleTip(bool ktWording) {
  return ktWording ? "Click to change for Notch Factor, Kf" : "Click to change for SCF, Kt";
}

std::string NotchWord(bool ktWording) { return ktWording ? "Kt" : "Kf"; }

namespace {
int16_t Other(int16_t wording) {
  return wording == notch_wording::kKt ? notch_wording::kKf : notch_wording::kKt;
}
}  // namespace

bool KtRowKtWording(const ProgramState& s) { return s.componentData.KtRowWording == notch_wording::kKt; }

bool MseNotchKtWording(const ProgramState& s) { return s.componentData.MseNotchWording == notch_wording::kKt; }

std::string KtRowCaption(const ProgramState& s) { return KtRowKtWording(s) ? kKtRowCaption : kKfRowCaption; }

std::string MseNotchCaption(const ProgramState& s) { return MseNotchKtWording(s) ? "Kt = " : "Kf = "; }

void ToggleKtRowWording(ProgramState& s) {
  // While notch sensitivity is accounted, a click on the Kt row label leaves its wording as it is.
  if (s.analysisOptions.NotchSensitivityMode == notch_sensitivity::kAccount) return;
  s.componentData.KtRowWording = Other(s.componentData.KtRowWording);
}

void ToggleMseNotchWording(ProgramState& s) {
  s.componentData.MseNotchWording = Other(s.componentData.MseNotchWording);
}

std::string NotchFactorTitle(bool ktWording) {
  return ktWording ? " Stress Conc. Factor (Kt)" : " Notch Factor (Kf)";
}

// KtBoxValue, KtEntryRefusal and StoreKtEntry use this to choose between the range boxes, KtFrom
// (index 1) and KtTo, and the single Kt box.
bool KtRangeEntry(const ProgramState& s) {
  return s.analysisOptions.AnalysisMode == 2 && s.analysisOptions.MasterCurveParameter == 3;
}

float KtBoxValue(const ProgramState& s, int index) {
  const ComponentData& cd = s.componentData;
  if (index == 1) return cd.KtFrom;
  return KtRangeEntry(s) ? cd.KtTo : cd.Kt;
}

std::string KtEntryRefusal(const ProgramState& s, int index, float v, bool ktWording) {
  if (std::string range = NotchFactorRangeRefusal(v, ktWording); !range.empty()) return range;
  if (!KtRangeEntry(s)) return "";
  const ComponentData& cd = s.componentData;
  // Box 1 is the lower end and may not exceed KtTo, while the other may not fall below KtFrom.
  // Equal ends pass.
  const bool inOrder = index == 1 ? v <= cd.KtTo : v >= cd.KtFrom;
  return inOrder ? "" : "(Ktmax < Ktmin)";
}

void StoreKtEntry(ProgramState& s, int index, float v) {
  ComponentData& cd = s.componentData;
  // The S-N data of a feature specimen hold its notch already (as OK and
  // Open make it).
  if (s.analysisOptions.SNDataSpecimen != sn_data_specimen::kFeature) cd.SpecimenNotchFactor = v;
  if (KtRangeEntry(s)) {
    (index == 1 ? cd.KtFrom : cd.KtTo) = v;
    return;
  }
  // Outside a range, one typed factor sets KtTo, Kt, MseNotchFactor and Kf, so all four stay
  // equal.
  cd.KtTo = cd.Kt = cd.MseNotchFactor = cd.Kf = v;
}

// The checks run in order: NaN, then anything not above 0 (zero, negatives, -inf), then +inf. An
// empty result accepts the radius.
std::string NotchRadiusRefusal(float radius) {
  if (std::isnan(radius)) return "(r too small)";  // a number other than 0 that no Single holds
  if (!(radius > 0.0f)) return "(r must be > 0)";
  if (std::isinf(radius)) return "(r too big)";  // beyond the Single range
  return "";
}

// Any length factor other than 1 allows up to four decimals instead of two.
const char* NotchRadiusMask(float lengthFactor) { return lengthFactor == 1.0f ? "##0.0#" : "##0.0###"; }

std::string NotchRadiusText(float radius, float lengthFactor) {
  return Format(Sng(radius * lengthFactor), NotchRadiusMask(lengthFactor));
}

float EnteredNotchRadius(const std::string& text, float kept, float lengthFactor) {
  return BoxSingleKeeping(text, NotchRadiusText(kept, lengthFactor), kept, lengthFactor);
}

std::string MeanStressNotchFactorRefusal(float v, bool ktWording) { return NotchFactorRangeRefusal(v, ktWording); }

// Kf, KtInput and MseNotchFactor are set to the same value, so they stay equal after this entry.
void StoreMeanStressNotchFactor(ProgramState& s, float v) {
  s.componentData.Kf = v;
  s.materialData.KtInput = v;
  s.componentData.MseNotchFactor = v;
}

// A plain specimen shows the component's Kt. Any other specimen shows KtInput, which is held in
// MaterialData.
float ShownNotchFactorOf(const ProgramState& s) {
  return s.analysisOptions.SNDataSpecimen == sn_data_specimen::kPlain ? s.componentData.Kt : s.materialData.KtInput;
}

// Keeps MseNotchFactor equal to the factor ShownNotchFactorOf picks for the current specimen.
void FollowShownNotchFactor(ProgramState& s) { s.componentData.MseNotchFactor = ShownNotchFactorOf(s); }
