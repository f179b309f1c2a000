/*
 * Checks the S-N curve and material inputs. Each check returns a refusal reason, or an empty
 * string when the value is accepted. It also computes the thickness factor and detaches the job
 * from a database set. Most checks test a negated comparison such as !(m > 1), which NaN also
 * satisfies, so NaN gets that bound's reason unless an isnan test comes first. Infinities pass the
 * lower bounds and are caught by an isinf test or by an upper bound.
 */
#include "material/sn_input_rules.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/runtime/format.h"
#include "platform/runtime/sng.h"
#include "shell/user_messages.h"
#include "program_state.h"

std::string SnExponentRefusal(double m) {
  if (!(m > 1)) return BoundCrossed(m, 1, "(m < 1)");
  return std::isinf(m) ? "(m too big)" : "";
}

std::string EnduranceCyclesRefusal(double no) {
  // Both bounds go through float, so a value equal to float(1e20) is not refused as above the
  // upper bound; 1e5 is exact either way.
  const double low = static_cast<float>(1e5);
  const double high = static_cast<float>(1e20);
  if (!(no >= low)) return "(No < 1e5)";
  if (no > high) return "(No > 1e20)";
  // A count of cycles is held in 32 bits: larger lives cannot be stored.
  if (std::nearbyint(no) > std::numeric_limits<int32_t>::max()) return "(No > 2147483647)";
  return "";
}

std::string SurvivalProbabilityRefusal(double pn) {
  if (std::isnan(pn)) return "(Pn too small)";
  if (!(pn > 0)) return "(Pn <= 0)";
  if (!(pn < 100)) return "(Pn >=100)";
  return "";
}

std::string StressRatioRefusal(double r) {
  if (r >= -1 && r < 1) return "";
  if (std::isnan(r)) return "(r too small)";
  // NaN fails the range test and is caught just above. Of what remains, exactly 1 gets its own
  // reason, and anything else, such as 1.5 or -2, gets the absolute-value reason.
  return r == 1 ? "(r >= 1)" : "(| r | > 1) ";  // -1 is taken, 1 is not
}

std::string EnduranceLimitRefusal(double se, bool twoBoxes, int index, double seFrom, double seTo) {
  if (std::isnan(se)) return " (Se too small)";
  if (!(se > 0)) return BoundCrossed(se, 0, " (Se < 0)");
  // Example: with seFrom 200 and seTo 300, typing 350 into box 0 is refused, and so is typing 150
  // into box 1.
  if (twoBoxes && ((index == 0 && !(se <= seTo)) || (index == 1 && !(se >= seFrom)))) return " (Semax < Semin)";
  return std::isinf(se) ? " (Se too big)" : "";
}

std::string EnduranceLimitText(float se, float unitFactor) { return Format(se * unitFactor / 2.0, "####.0#"); }

float EnduranceLimitEnd(float se, bool twoBoxes, int index, float seFrom, float seTo, float unitFactor) {
  if (!twoBoxes) return se;
  const float other = index == 1 ? seFrom : seTo;
  return EnduranceLimitText(se, unitFactor) == EnduranceLimitText(other, unitFactor) ? other : se;
}

std::string ThicknessRefusal(double t) {
  if (std::isnan(t)) return "(t too small)";
  if (!(t > 0)) return BoundCrossed(t, 0, "(t < 0)");
  return std::isinf(t) ? "(t too big)" : "";
}

std::string ThicknessExponentRefusal(double k) {
  if (std::isnan(k)) return "(k too small)";
  if (!(k > 0)) return BoundCrossed(k, 0, "(k < 0)");
  if (!(k < 1)) return BoundCrossed(k, 1, "(k > 1)");
  return "";
}

std::string YieldStrengthRefusal(double sy, double su) {
  if (std::isnan(sy)) return "(Sy too small)";
  if (!(sy > 0)) return BoundCrossed(sy, 0, "(Sy < 0)");
  if (!(sy < su)) return BoundCrossed(sy, su, "(Sy > Su)");
  return "";
}

std::string UltimateStrengthRefusal(double su, double sy) {
  if (std::isnan(su)) return "(Su too small)";
  if (!(su > 0)) return BoundCrossed(su, 0, "(Su < 0)");
  if (!(su > sy)) return BoundCrossed(su, sy, "(Sy > Su)");
  return std::isinf(su) ? "(Su too big)" : "";
}

std::string YoungModulusRefusal(double e) {
  if (!(e >= 10000)) return "(E <10000)";
  return std::isinf(e) ? "(E too big)" : "";
}

float ThicknessFactorOf(float t, float k) {
  if (t > 25.0f) return Sng(std::pow(25.0 / static_cast<double>(t), static_cast<double>(k)));
  return 1.0f;
}

void GiveUpMaterialSet(ProgramState& s) {
  s.fatigueDbState.CurrentFatigueBatch = 0;
  s.materialData.MaterialSource = 2;
  s.jobTexts.MaterialName = "???";
}
