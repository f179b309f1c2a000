/*
 * Checks, counts and draws the three random variables of a Monte Carlo run (Kt in slot 3, Se in
 * slot 1, k in slot 2) and writes a run's values into the job's records. The simulation first
 * calls RefuseUndrawableVariables, then DrawRunInputs with firstRun true for the nominal run, and
 * with false for each later run, passing each result to ApplyRunInputs. Each draw advances its
 * variable's seed in the simulation settings.
 */
#include "montecarlo/mcs_run_inputs.h"

#include <algorithm>
#include <string>

#include "montecarlo/mcs_results_messages.h"
#include "montecarlo/random_math.h"
#include "montecarlo/random_variate.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/sng.h"
#include "program_state.h"
#include "shell/user_messages.h"

namespace {

// Indices into the random-variable table's per-slot arrays.
constexpr int16_t kSlotSe = 1, kSlotK = 2, kSlotKt = 3;

// The names of the drawn slots in the refusal messages.
const char* SlotName(int slot) {
  switch (slot) {
    case kSlotSe: return "the Endurance Limit (Se)";
    case kSlotK: return "the Loading Scaling Factor (k)";
    default: return "the Stress Concentration Factor (Kt)";
  }
}

// Why a drawn slot cannot be drawn; empty when it can.
std::string UndrawableReason(const RandomVariableTable& t, int slot) {
  const int16_t type = t.RvType[slot];
  const std::string name = SlotName(slot);
  // Codes 1 to 5 are the defined laws; callers skip 0 (not drawn), so any other code, such as -1,
  // is refused here.
  if (type < 1 || type > 5) {
    return "Sorry, the distribution of " + name + " is not defined (type code " + std::to_string(type) +
           ")!\rDefine it before the simulation.";
  }
  const float xmin = t.RvXmin[slot], xmax = t.RvXmax[slot];
  if (!(xmin < xmax)) return "Sorry, the bounds of " + name + " leave no value to draw!\rXmin must be below Xmax.";
  // The uniform law has ends of its own: the bounds must leave a part of it
  // (all of it where it is a single point).
  if (type == 5) {
    const auto [lo, hi] = UniformEndsOf(t.RvParA[slot], t.RvParB[slot]);
    // E.g. ends 2 .. 4 with bounds 3 .. 5: max 3 < min 4, so they meet. A single point 2 .. 2
    // meets only when Xmin <= 2 <= Xmax.
    const bool meets = lo < hi ? std::max(xmin, lo) < std::min(xmax, hi) : xmin <= lo && lo <= xmax;
    if (!meets) {
      return "Sorry, the bounds of " + name + " leave no value to draw!\rXmin .. Xmax must reach into " +
             NumberText(lo) + " .. " + NumberText(hi) + ", where the uniform law lies.";
    }
  }
  return {};
}

// One drawn multiplier of a nominal value, as Single.
float Drawn(ProgramState& s, int16_t slot, double& seed, float nominal) {
  RandomVariableTable& t = s.randomVariableTable;
  // The seed is taken by reference, so each draw moves that variable's stream; the variate scales
  // the nominal value.
  return Sng(GenerateRandomVariate(t, t.RvType[slot], slot, seed) * nominal);
}

}  // namespace

bool DrawsKt(const ProgramState& s) {
  return s.analysisOptions.SNDataSpecimen == sn_data_specimen::kPlain && s.randomVariableTable.RvType[kSlotKt] != 0;
}

int16_t RandomVariablesDrawn(const ProgramState& s) {
  const RandomVariableTable& t = s.randomVariableTable;
  // Each true test adds one, giving 0 .. 3.
  return static_cast<int16_t>(DrawsKt(s) + (t.RvType[kSlotSe] != 0) + (t.RvType[kSlotK] != 0));
}

bool RefuseUndrawableVariables(const ProgramState& s, Host& host) {
  const RandomVariableTable& t = s.randomVariableTable;
  // The first slot that fails stops the check, so only one reason is shown.
  for (const int slot : {kSlotKt, kSlotSe, kSlotK}) {
    if (t.RvType[slot] == 0 || (slot == kSlotKt && !DrawsKt(s))) continue;
    const std::string reason = UndrawableReason(t, slot);
    if (reason.empty()) continue;
    AlertBox(s.shellState, host, reason, MsgButtons::OKOnly, MsgIcon::Exclamation, 1, kMcsTitle);
    return true;
  }
  return false;
}

McsRunInputs DrawRunInputs(ProgramState& s, bool firstRun) {
  RandomVariableTable& t = s.randomVariableTable;
  McsSettings& mcs = s.mcsSettings;
  const float kt = s.componentData.Kt;
  McsRunInputs in;
  if (firstRun) mcs.NumRandomVars = RandomVariablesDrawn(s);
  t.CurrentRandomVar = kSlotKt;
  if (s.analysisOptions.SNDataSpecimen == sn_data_specimen::kPlain) {
    // The first run keeps the nominal value, so that it gives the job's deterministic reference
    // life.
    if (t.RvType[kSlotKt] == 0 || firstRun) {
      in.specimenNotchFactor = kt;
    } else {
      in.specimenNotchFactor = Drawn(s, kSlotKt, mcs.SeedKt, kt);
      if (in.specimenNotchFactor < 1.0f) in.specimenNotchFactor = 1.0f;
    }
  }
  // For S-N data of a specimen that is not plain the factor stays 1.0 and SeNotched equals SeFrom;
  // with SeFrom 200 and a drawn Kt of 2.5 it is 80.
  mcs.SeNotched = s.materialData.SeFrom / in.specimenNotchFactor;
  t.CurrentRandomVar = kSlotSe;
  if (t.RvType[kSlotSe] == 0 || firstRun) {
    in.notchedEnduranceRange = mcs.SeNotched;
  } else {
    // The draw scales the already notch-divided value, so Se's spread applies on top of Kt's.
    in.notchedEnduranceRange = Drawn(s, kSlotSe, mcs.SeedSe, mcs.SeNotched);
  }
  t.CurrentRandomVar = kSlotK;
  const float k = s.loadingData.ScalingFactorMean;
  if (t.RvType[kSlotK] == 0 || firstRun) {
    in.scalingFactorApplied = k;
  } else {
    in.scalingFactorApplied = Drawn(s, kSlotK, mcs.SeedK, k);
  }
  return in;
}

void ApplyRunInputs(ProgramState& s, const McsRunInputs& in) {
  s.componentData.SpecimenNotchFactor = in.specimenNotchFactor;
  s.results.NotchedEnduranceRange = in.notchedEnduranceRange;
  s.loadingData.ScalingFactorApplied = in.scalingFactorApplied;
}
