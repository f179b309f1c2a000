#include "material/sn_extension.h"

#include <cfloat>
#include <cmath>

#include "platform/runtime/format.h"
#include "platform/runtime/sng.h"
#include "platform/runtime/typed_number.h"

namespace {

// The life the program holds for "infinite".
constexpr float kInfiniteLife = 1e30f;

// The ratio No' is computed from: 0.01 stands for a ratio of 0.
float RatioForCycles(const MaterialData& md) {
  return md.SNExtensionRatio == 0 ? 0.01f : md.SNExtensionRatio;
}

// The value the text of `value` on show in the No' box stands for.
float ShownCycles(double value) { return BoxSingle(Format(value, kExtensionCyclesMask)); }

}  // namespace

float ExtensionCyclesOf(const MaterialData& md, double mPrime) {
  const float inverse = 1.0f / RatioForCycles(md);
  const double cycles = std::floor(static_cast<double>(md.EnduranceCycles) *
                                   std::pow(static_cast<double>(inverse), mPrime));
  // A steep extension or a small ratio goes beyond the Single range: that is
  // an infinite life.
  return std::isfinite(cycles) && cycles <= FLT_MAX ? Sng(cycles) : kInfiniteLife;
}

float ExtensionRatioOf(const MaterialData& md, double cycles, double mPrime) {
  return Sng(std::pow(md.EnduranceCycles / cycles, 1.0 / mPrime));
}

void ApplyExtensionRatio(MaterialData& md, float ratio) {
  md.SNExtensionRatio = ratio;
  md.SNExtensionCycles = ExtensionCyclesOf(md, md.SNExtensionExponent);
}

void ApplyExtensionCycles(MaterialData& md, float cycles) {
  // The job holds the ratio: the typed life becomes that of the ratio, as
  // the job opened again shows it.
  ApplyExtensionRatio(md, ExtensionRatioOf(md, cycles, md.SNExtensionExponent));
}

float EnteredExtensionExponent(const MaterialData& md, float mPrime) {
  const bool shownAsM = Format(mPrime, "#0.0#") == Format(md.SNExponent, "#0.0#");
  return mPrime < md.SNExponent && shownAsM ? md.SNExponent : mPrime;
}

void ApplyExtensionExponent(MaterialData& md, float mPrime) {
  // m' as it was leaves the ratio: worked out again from No', it could come
  // out a rounding off.
  const bool changed = mPrime != md.SNExtensionExponent;
  md.SNExtensionExponent = mPrime;
  md.TypedExtensionExponent = 0.0f;
  if (changed && md.SNExtensionDisplay != 0 && md.SNExtensionCycles > 0)
    md.SNExtensionRatio = ExtensionRatioOf(md, md.SNExtensionCycles, mPrime);
  md.SNExtensionCycles = ExtensionCyclesOf(md, mPrime);
}

void ApplySnExponent(MaterialData& md, float m) {
  const float typed = md.TypedExtensionExponent > 0.0f                 ? md.TypedExtensionExponent
                      : md.SNExtensionExponent != md.SNExponent ? md.SNExtensionExponent
                                                                      : 0.0f;
  md.SNExponent = m;
  const bool typedStands = typed > 0.0f && typed >= m;
  // An m typed up to the typed m' stands in its place too: m coming down
  // again gives the typed m' back.
  md.TypedExtensionExponent = typed > 0.0f && (!typedStands || typed == m) ? typed : 0.0f;
  const float mPrime = typedStands ? typed : m;
  if (md.SNExtensionExponent == mPrime) return;
  md.SNExtensionExponent = mPrime;
  ExtensionCyclesFollowTheRatio(md);
}

void FillExtensionCycles(MaterialData& md) {
  if (md.SNExtensionDisplay == 0) return;
  if (md.SNExtensionRatio == 0.0f) {
    if (!(md.Se > 0.0f)) return;  // no endurance limit yet: nothing to divide by
    md.SNExtensionRatio = 1.0f / md.Se;
    // A No' worked out for the ratio of 0 belongs to another ratio: it
    // follows the one now in use.
    md.SNExtensionCycles = 0.0f;
  }
  if (md.SNExtensionCycles != 0.0f) return;
  md.SNExtensionCycles = ExtensionCyclesOf(md, md.SNExtensionExponent);
}

void ExtensionCyclesFollowTheRatio(MaterialData& md) {
  // Worked out again where it is shown; with the ratio shown it is worked
  // out when it is needed (ApplyExtensionExponent, the No' display).
  md.SNExtensionCycles = 0.0f;
  FillExtensionCycles(md);
}

ExtensionCyclesEntry CheckExtensionCycles(const MaterialData& md, float typed) {
  ExtensionCyclesEntry e;
  e.cycles = typed;
  if (md.SNExtensionCycles > 0 && typed == ShownCycles(md.SNExtensionCycles)) {
    e.keep = true;
    e.cycles = md.SNExtensionCycles;
    return e;
  }
  const float nmax = Sng(md.EnduranceCycles * std::pow(static_cast<double>(md.Se), md.SNExtensionExponent));
  if (typed < md.EnduranceCycles && typed == ShownCycles(md.EnduranceCycles)) e.cycles = md.EnduranceCycles;
  if (typed > nmax && std::isfinite(nmax) && typed == ShownCycles(nmax)) e.cycles = nmax;
  if (!(e.cycles >= md.EnduranceCycles))
    e.reason = "(No' < No)";
  else if (!(e.cycles <= nmax) || !std::isfinite(e.cycles))
    e.reason = "(No' > Nmax)";
  return e;
}

std::string ExtensionRatioRefusal(double ratio) {
  if (std::isnan(ratio)) return "(Se'/Se too small)";
  if (!(ratio >= 0)) return "(Se'/Se < 0)";
  if (!(ratio <= 1)) return "(Se'/Se > 1)";
  return "";
}

std::string ExtensionExponentRefusal(double mPrime, double m) {
  if (!(mPrime >= m)) return "(m' < m)";
  return std::isinf(mPrime) ? "(m' too big)" : "";
}
