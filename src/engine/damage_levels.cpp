// Damage and life of a constant-amplitude loading or a block spectrum, by the
// S-N curve with its extension, thickness and mean-stress corrections, summed
// by Miner's rule; repeated over the points of a master curve.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/calc_numbers.h"
#include "engine/cycles_to_failure.h"
#include "engine/damage.h"
#include "engine/master_curve.h"
#include "engine/mean_stress.h"
#include "engine/overload_message.h"
#include "engine/simulation_runs.h"
#include "loading/level_count.h"
#include "loading/level_mean_stress.h"
#include "loading/level_stress.h"
#include "loading/selected_batch.h"
#include "platform/host.h"
#include "program_state.h"

namespace {

using calc::BelowLimit;

struct SpectrumPoint {
  float sr = 0.0f;              // the upper range of the loading
  float smm = 0.0f;             // and its minimum or mean
  float fR = 1.0f;
  float fM = 1.0f;
  float extensionLimit = 0.0f;  // Se'
  float upperRel = 1.0f;        // the largest level's relative stress
  float upperRange = 0.0f;      // and its range: StressRange x upperRel
  float damage = 0.0f;          // D
  float largest = 0.0f;
  bool damaged = false;         // a level did damage by the S-N curve (not only the 1E-30 below the limits)
};

bool IsRangeMode(const LoadingData& ld) { return ld.StressInputMode == 1; }

// Level i's range relative to the upper range of the loading in use
// (StressRange): a block spectrum's level as its batch keeps it, relative to
// the batch's upper stress whatever order the levels stand in; the one level
// of a constant amplitude is that range itself.
float RelativeLevelStress(const ProgramState& s, int i) {
  return s.analysisOptions.LoadingType == loading_type::kConstantAmplitude ? 1.0f : s.loadingData.LevelStress[i];
}

// Whether the damages of the levels and of the block are kept for display:
// outside the later runs of a simulation, and for a constant amplitude only
// when the simulation is not a fast one.
bool KeepsLevelDamages(const ProgramState& s) {
  return !LaterSimulationRun(s) &&
         (s.analysisOptions.LoadingType == loading_type::kSpectrum || s.mcsSettings.FastSimulation == 0);
}

// Whole-loading factor from the largest level, of range `sr`, over the
// minimum or mean `smm`. Returns false on a factor that is not positive.
bool WholeLoadingFactor(const ProgramState& s, float sr, float smm, float& fM) {
  const LoadingData& ld = s.loadingData;
  const float kf = s.componentData.Kf, L = s.loadingUnits.LoadToStressFactor;
  const float sy = s.materialData.SyUsed, su = s.materialData.SuUsed;
  float smax, sm;
  if (IsRangeMode(ld)) {
    smax = sr > 0.0f ? smm + sr : smm;
    sm = sr / 2.0f + smm;
  } else {
    smax = sr / 2.0f + smm;
    sm = smm;
  }
  fM = 1.0f;
  if (sm > 0.0f && kf * L * sm < sy && !(2.0f * sy < kf * L * sr)) {
    const float k = (kf * L * smax <= sy) ? kf : (sy - kf * L * sr / 2.0f) / std::fabs(sm);
    fM = MeanStressFactor(su, k * L * sm);
    return fM > 0.0f;
  }
  return true;
}

// Mean-stress factor of one level of range `range`. Returns false on a
// factor that is not positive.
bool LevelFactor(const ProgramState& s, float smaxI, float smI, float range, float& fMi) {
  const float kf = s.componentData.Kf, L = s.loadingUnits.LoadToStressFactor;
  const float sy = s.materialData.SyUsed, su = s.materialData.SuUsed;
  fMi = 1.0f;
  if (smI == 0.0f) return true;  // no mean stress, nothing to correct
  float k;
  if (kf * L * smaxI <= sy) {
    k = kf;
  } else if (2.0f * sy < kf * L * range) {
    k = 0.0f;
  } else {
    k = (sy - kf * L * range / 2.0f) / std::fabs(smI);
  }
  fMi = MeanStressFactor(su, k * L * smI);
  return fMi > 0.0f;
}

// Level i's range and mean-stress factor (1 unless the mean stress is
// accounted); false when the level refuses the loading: its nominal maximum
// beyond Su, or its mean-stress factor not positive.
bool LevelLoading(const ProgramState& s, int i, const SpectrumPoint& pt, float& range, float& fMi) {
  const LoadingData& ld = s.loadingData;
  const float L = s.loadingUnits.LoadToStressFactor;
  const float sr = pt.sr, smm = pt.smm;
  const float rel = RelativeLevelStress(s, i);
  // The level's range: its stress relative to the upper stress times the
  // upper range, whether or not a level stands at 1.
  range = std::fabs(sr) * rel;
  // Every level takes the largest level's mean, its maximum half its own
  // range above it, whichever way the stresses are typed.
  const LevelStresses level = LevelStressesOf(sr * rel, pt.upperRange, smm, ld.StressInputMode);
  if (L * level.max > s.materialData.SuUsed && s.analysisOptions.StressApproach == 1) return false;
  fMi = 1.0f;
  return s.analysisOptions.MeanStressOption != mean_stress_option::kAccount ||
         LevelFactor(s, level.max, level.mean, range, fMi);
}

// Damage of level i; false when the routine must stop (overload refused).
bool LevelDamage(ProgramState& s, Host& host, int i, SpectrumPoint& pt) {
  const LoadingData& ld = s.loadingData;
  const MaterialData& md = s.materialData;
  const float L = s.loadingUnits.LoadToStressFactor;
  const float rel = RelativeLevelStress(s, i);
  float range = 0.0f, fMi = 1.0f;
  if (!LevelLoading(s, i, pt, range, fMi)) {
    RefuseOverload(s, host);
    return false;
  }
  const float seN = s.results.NotchedEnduranceRange, tf = md.ThicknessFactor;
  const float sI = fMi * L * range;
  float dI = 0.0f;
  // The largest level (and any level as high) is never cut off: below the
  // cut-off it goes on with the extension, as a constant amplitude does.
  if (rel < pt.upperRel && BelowLimit(pt.extensionLimit * pt.fR * tf, sI)) {
    dI = calc::kBelowLimitDamage;
  } else if (sI > 0.0f) {
    const double e = BelowLimit(seN * pt.fR * tf, sI) ? md.SNExtensionExponent : s.results.SNSlopeUsed;
    const float nI = SingleCyclesToFailure(md.EnduranceCycles, tf * pt.fR * seN / sI, e);
    dI = ld.LevelCycles[i] / nI;
    if (dI > 0.0f) pt.damaged = true;
  }
  pt.damage += dI;
  if (dI > pt.largest) pt.largest = dI;
  if (KeepsLevelDamages(s)) s.results.LevelDamage[i] = dI;
  return true;
}

// The point's upper range `sr` over the minimum or mean `smm`: its largest
// level, and with the mean stress accounted the factors of the whole loading
// and of the S-N data. False when the whole loading's factor refuses it.
bool SetUpPoint(const ProgramState& s, float sr, float smm, SpectrumPoint& pt) {
  const MaterialData& md = s.materialData;
  pt.sr = sr;
  pt.smm = smm;
  // The loading is judged by its largest level, whatever its relative stress.
  pt.upperRel = LargestLevelFactor(s);
  pt.upperRange = sr * pt.upperRel;
  if (s.analysisOptions.MeanStressOption != mean_stress_option::kAccount) return true;
  if (!WholeLoadingFactor(s, pt.upperRange, smm, pt.fM)) return false;
  pt.fR = DataMeanStressFactor(md.SuUsed, DataMeanStress(md, s.results.NotchedEnduranceRange));
  return true;
}

// Whether the whole loading lies below the fatigue limit, and so harms
// nothing without a level being looked at.
bool PointBelowLimit(const ProgramState& s, const SpectrumPoint& pt) {
  const MaterialData& md = s.materialData;
  return !CountsBelowFatigueLimit(s) &&
         BelowLimit(s.results.NotchedEnduranceRange * pt.fR * md.ThicknessFactor,
                    pt.fM * s.loadingUnits.LoadToStressFactor * std::fabs(pt.upperRange));
}

// One point: damage of a block and the life. False when refused.
bool CalcSpectrumPoint(ProgramState& s, Host& host, float& largest) {
  Results& res = s.results;
  LoadingData& ld = s.loadingData;
  const MaterialData& md = s.materialData;
  res.SNSlopeUsed = md.SNExponent;
  const float seN = res.NotchedEnduranceRange;
  SpectrumPoint pt;
  pt.extensionLimit = seN * md.SNExtensionRatio;
  if (!SetUpPoint(s, ld.StressRange, ld.StressMinOrMean, pt)) {
    RefuseOverload(s, host);
    return false;
  }
  SettleLevelCount(s);
  if (s.analysisOptions.LoadingType == loading_type::kConstantAmplitude) {
    ld.LevelStress[1] = std::fabs(ld.StressRange);
    ld.LevelCycles[1] = 1.0f;
    pt.extensionLimit = seN;
  }
  if (res.LevelDamage.size() < static_cast<size_t>(ld.LevelCount) + 1) res.LevelDamage.resize(ld.LevelCount + 1, 0.0f);
  if (PointBelowLimit(s, pt)) {
    pt.damage = calc::kBelowLimitDamage;
  } else {
    for (int i = 1; i <= ld.LevelCount; ++i) {
      if (!LevelDamage(s, host, i, pt)) return false;
    }
  }
  StoreLevelsLife(s, pt.damage, pt.damaged);
  if (KeepsLevelDamages(s)) {
    res.MaxLevelDamage = pt.largest;
    res.TotalDamage = pt.damage;
  }
  largest = pt.largest;
  return true;
}

}  // namespace

bool SpectrumRefusedAsOverload(const ProgramState& s) {
  const LoadingData& ld = s.loadingData;
  SpectrumPoint pt;
  const float k = ld.ScalingFactorApplied;
  if (!SetUpPoint(s, ld.StressRangeTo * k, ld.StressMinOrMeanInput * k, pt)) return true;
  if (PointBelowLimit(s, pt)) return false;
  float range = 0.0f, fMi = 1.0f;
  for (int i = 1; i <= ld.LevelCount; ++i) {
    if (!LevelLoading(s, i, pt, range, fMi)) return true;
  }
  return false;
}

void CalcDamageSpectrum(ProgramState& s, Host& host) {
  const AnalysisOptions& ao = s.analysisOptions;
  Results& res = s.results;
  LoadingData& ld = s.loadingData;
  res.InfiniteLifeFlag = 1;
  const float step = SetUpMasterCurve(s, host, ld.StressRange, ld.StressRangeTo * ld.ScalingFactorApplied,
                                      ld.StressRangeFrom, ld.StressRangeTo, ld.StressRangeTo);
  if (ao.AnalysisMode != analysis_mode::kMasterCurve)
    ld.StressMinOrMean = ld.StressMinOrMeanInput * ld.ScalingFactorApplied;
  const int points = MasterPointCount(ao);
  float largest = 0.0f;
  for (int p = 1; p <= points; ++p) {
    if (p > 1) {
      if (ao.MasterCurveParameter == master_curve_parameter::kEnduranceLimit) res.NotchedEnduranceRange += step;
      if (ao.MasterCurveParameter == master_curve_parameter::kLoadLevel) ld.StressRange += step;
    }
    if (!CalcSpectrumPoint(s, host, largest)) return;
    // The load level as the boxes show it: a block spectrum's largest range.
    StoreMasterPoint(s, p, ld.StressRange * ShownRangeFactor(s));
  }
  const int batch = SelectedBatchOf(s);
  AnalysisOptions& opts = s.analysisOptions;
  if (s.loadingDatabase.BatchBlockTime[batch] == 0.0f && opts.LoadingType == loading_type::kSpectrum &&
      opts.LifeUnit == life_unit::kHours) {
    opts.LifeUnit = life_unit::kBlocks;
  } else if (opts.LoadingType == loading_type::kConstantAmplitude) {
    res.MaxLevelDamage = largest;
    res.TotalDamage = largest;
    opts.LifeUnit = life_unit::kCycles;
  }
}

void StoreLevelsLife(ProgramState& s, float damage, bool damaged) {
  Results& res = s.results;
  if (damage > 0.0f) {
    // d / D as Single; a quotient beyond Single (tiny damages) is the infinite
    // life. Where no level did damage, D holds only the 1E-30 that stands for
    // the loading, or each level, below the limits: the life is the infinite
    // life whatever d and however many such levels (d / D would fall below
    // the bounds at which a life counts as infinite).
    res.LifeBlocks = damaged ? calc::StoreLife(static_cast<double>(s.analysisOptions.DamageToFailure) / damage)
                             : calc::kInfiniteLife;
    res.LifeCycles = calc::StoreLife(static_cast<double>(res.LifeBlocks) * s.loadingData.CyclesPerBlock);
    if (damaged && res.LifeCycles < calc::kInfiniteFrom) res.InfiniteLifeFlag = 0;
  } else {  // no level does damage: the life is infinite
    res.LifeBlocks = calc::kInfiniteLife;
    res.LifeCycles = calc::kInfiniteLife;
    res.InfiniteLifeFlag = 1;
  }
}
