// The one entry into the damage calculation: settles the notch factor in use,
// checks the loading's extremes against the ultimate strength, runs the
// routine of the loading type and, in a fast simulation, replaces the later
// runs by a scaled constant-amplitude equivalent.

#include <algorithm>
#include <cmath>

#include "component/notch_inputs.h"
#include "component/notch_sensitivity.h"
#include "engine/calc_numbers.h"
#include "engine/damage.h"
#include "engine/master_curve.h"
#include "engine/simulation_runs.h"
#include "loading/level_count.h"
#include "loading/level_mean_stress.h"
#include "loading/level_stress.h"
#include "loading/scaling_factor.h"
#include "loading/selected_batch.h"
#include "platform/host.h"
#include "program_state.h"

namespace {

void PrepareDisplay(ProgramState& s, Host& host, CalcProgress& progress) {
  const AnalysisOptions& ao = s.analysisOptions;
  const bool batchWithData = s.loadingDatabase.BatchPointCount[SelectedBatchOf(s)] > 0;
  s.results.MasterMseLabel =
      batchWithData && (ao.LoadingType == loading_type::kSpectrum || ao.LoadingType == loading_type::kDistribution)
          ? s.loadingData.BatchMseText2
          : "1";
  progress.ReadyProgressDisplay(9.0f * s.layoutScales.FontScale);
  host.DoEvents();
}

}  // namespace

float SettleNotchFactor(ProgramState& s) {
  const AnalysisOptions& ao = s.analysisOptions;
  ComponentData& cd = s.componentData;
  Results& res = s.results;
  const float kt = cd.SpecimenNotchFactor;
  if (ao.NotchSensitivityMode == 1) {
    if (ao.StressApproach == 1) {
      res.KfUsed = kt;
      // The mean-stress effect works with the notch factor on show: the
      // mean-stress row's of a feature specimen, the Kt row's of a plain one,
      // whichever box was typed last.
      cd.Kf = ShownNotchFactorOf(s);
    } else {
      res.KfUsed = 1.0f;
      cd.Kf = 1.0f;
    }
    return 1.0f;
  }
  const float kfNotch = NotchFactorFromKt(kt, NotchSensitivity(s.materialData.SuUsed, cd.NotchRadius));
  if (ao.StressApproach == 2) {
    cd.Kf = kfNotch;
    res.KfUsed = kfNotch / kt;
    return res.KfUsed;
  }
  if (ao.SNDataSpecimen == sn_data_specimen::kFeature) {
    res.KfUsed = 1.0f;
    cd.Kf = kt;
  } else {
    res.KfUsed = kfNotch;
    cd.Kf = kfNotch;
  }
  return 1.0f;
}

namespace {

// The crack's damage 1, on the level `upper` (the upper level of a block
// spectrum, wherever the batch lists it; else the first). The job's own
// calculation does no damage on the other levels: none of an earlier
// calculation stays on show. A later run of a simulation keeps the first
// run's level damages.
void StoreImmediateCrack(Results& res, bool ownCalculation, int upper) {
  res.LifeBlocks = 0.0f;
  res.MaxLevelDamage = 1.0f;
  res.TotalDamage = 1.0f;
  if (ownCalculation) {
    std::fill(res.LevelDamage.begin(), res.LevelDamage.end(), 0.0f);
    if (res.LevelDamage.size() < static_cast<size_t>(upper) + 1) res.LevelDamage.resize(upper + 1, 0.0f);
    res.LevelDamage[upper] = 1.0f;
  }
  res.InfiniteLifeFlag = 0;  // a crack is a finite (zero) life
  res.ImmediateCrackFlag = 1;
}

void ShowCrackMessage(ProgramState& s, Host& host) {
  Results& res = s.results;
  if (s.analysisOptions.AnalysisKind == analysis_kind::kDeterministic || res.CrackMessageShown == 0) {
    host.MsgBox("Immidiate crack! (Nominal stress, Smax > Su)", MsgButtons::OKOnly, MsgIcon::Information, 1,
                "Loading Data");
    res.CrackMessageShown = 1;
  }
}

// Asks whether a local overload is to be neglected; true for No (crack).
bool LocalOverloadCracks(ProgramState& s, Host& host) {
  Results& res = s.results;
  if (s.analysisOptions.AnalysisKind == analysis_kind::kDeterministic || res.CrackMessageShown == 0) {
    res.LocalOverloadAnswer = static_cast<int16_t>(host.MsgBox(
        "Attention! Local stress, Smax > Su. - Neglect?", MsgButtons::YesNo, MsgIcon::Question, 2, "Loading Data"));
    res.CrackMessageShown = 1;
  }
  return res.LocalOverloadAnswer == kAnswerNo;
}

// Whether a history's highest calculated stress times the load-to-stress
// factor exceeds Su.
bool HistoryBeyondSu(const ProgramState& s) {
  return HighestCalculatedHistoryStress(s) * s.loadingUnits.LoadToStressFactor > s.materialData.SuUsed;
}

// Whether the loading of the calculation reaches beyond Su: a history by its
// highest calculated stress (HistoryBeyondSu); any other loading by its
// extremes, each scaled by `c` and the applied k from the range and the
// minimum or mean as typed (the mean the calculation scales by this run's k,
// not one an earlier run left scaled), by magnitude, times the
// load-to-stress factor.
bool LoadingBeyondSu(const ProgramState& s, float c) {
  const AnalysisOptions& ao = s.analysisOptions;
  if (ao.LoadingType == loading_type::kHistory) return HistoryBeyondSu(s);
  if (ao.LoadingType < loading_type::kHistory) return false;
  const LoadingData& ld = s.loadingData;
  const float L = s.loadingUnits.LoadToStressFactor, su = s.materialData.SuUsed;
  const float scale = c * ld.ScalingFactorApplied;
  // The extremes of the largest level, whatever its relative stress: those
  // of the loading, each level taking its mean.
  const float range = ld.StressRangeTo * LargestLevelFactor(s);
  const LevelStresses largest = LevelStressesOf(range, range, ld.StressMinOrMeanInput, ld.StressInputMode);
  const float smax = scale * largest.max;
  const float smin = scale * largest.min;
  return std::fabs(smax * L) > su || std::fabs(smin * L) > su;
}

// The overload check of a loading beyond Su (`beyondSu`, LoadingBeyondSu);
// true when the immediate-crack result was stored. With the mean stress
// accounted, a loading beyond Su cracks under nominal
// stress; under local stress (a history's is not checked) it cracks when
// the question is answered No.
bool ImmediateCrack(ProgramState& s, Host& host, bool beyondSu) {
  const AnalysisOptions& ao = s.analysisOptions;
  if (ao.MeanStressOption == mean_stress_option::kNeglect || !beyondSu) return false;
  const bool nominal = ao.StressApproach == 1;
  if (ao.LoadingType == loading_type::kHistory && !nominal) return false;
  if (nominal) {
    ShowCrackMessage(s, host);
  } else if (!LocalOverloadCracks(s, host)) {
    return false;
  }
  const LoadingData& ld = s.loadingData;
  const int upper = ao.LoadingType == loading_type::kSpectrum ? UpperLevelOf(ld.LevelStress, ld.LevelCount) : 1;
  StoreImmediateCrack(s.results, !LaterSimulationRun(s), upper);
  StoreCrackedMasterCurve(s);
  return true;
}

void Dispatch(ProgramState& s, Host& host, CalcProgress& progress) {
  switch (s.analysisOptions.LoadingType) {
    case loading_type::kDistribution:
      CalcDamageDistribution(s, host);
      break;
    case loading_type::kHistory:
      CalcDamageHistory(s, host, progress);
      break;
    default:
      CalcDamageSpectrum(s, host);
      break;
  }
}

// Whether the routine of the loading type would refuse the loading as an
// overload; a distribution's never does.
bool RoutineRefusesOverload(const ProgramState& s) {
  switch (s.analysisOptions.LoadingType) {
    case loading_type::kDistribution:
      return false;
    case loading_type::kHistory:
      return HistoryRefusedAsOverload(s);
    default:
      return SpectrumRefusedAsOverload(s);
  }
}

// What the constant-amplitude equivalent of a fast simulation changes beside
// the life it is run for: the job's stress inputs (a history's give way to
// its range and mean), the damage of the job's own calculation and the life
// unit. Kept before it and put back after it, so that the screens, a saved
// job, a later Calculate and the report see the job's inputs and its own
// result; on the first run, the job's own calculation, its life stands too.
class BesideTheEquivalent {
 public:
  explicit BesideTheEquivalent(const ProgramState& s)
      : rangeTo_(s.loadingData.StressRangeTo),
        minOrMeanInput_(s.loadingData.StressMinOrMeanInput),
        minOrMean_(s.loadingData.StressMinOrMean),
        range_(s.loadingData.StressRange),
        totalDamage_(s.results.TotalDamage),
        maxLevelDamage_(s.results.MaxLevelDamage),
        lifeBlocks_(s.results.LifeBlocks),
        lifeCycles_(s.results.LifeCycles),
        inputMode_(s.loadingData.StressInputMode),
        levelCount_(s.loadingData.LevelCount),
        infinite_(s.results.InfiniteLifeFlag),
        loadingType_(s.analysisOptions.LoadingType),
        lifeUnit_(s.analysisOptions.LifeUnit) {}

  // Puts back all but the life, which the later runs take from the equivalent.
  void PutBack(ProgramState& s) const {
    LoadingData& ld = s.loadingData;
    ld.StressRangeTo = rangeTo_;
    ld.StressMinOrMeanInput = minOrMeanInput_;
    ld.StressMinOrMean = minOrMean_;
    ld.StressRange = range_;
    ld.StressInputMode = inputMode_;
    ld.LevelCount = levelCount_;
    s.results.TotalDamage = totalDamage_;
    s.results.MaxLevelDamage = maxLevelDamage_;
    s.analysisOptions.LoadingType = loadingType_;
    s.analysisOptions.LifeUnit = lifeUnit_;
  }
  void PutBackLife(Results& res) const {
    res.LifeBlocks = lifeBlocks_;
    res.LifeCycles = lifeCycles_;
    res.InfiniteLifeFlag = infinite_;
  }

 private:
  float rangeTo_, minOrMeanInput_, minOrMean_, range_, totalDamage_, maxLevelDamage_, lifeBlocks_, lifeCycles_;
  int16_t inputMode_, levelCount_, infinite_, loadingType_, lifeUnit_;
};

// One constant-amplitude calculation standing for the loading (a history's
// range and mean, a block spectrum's largest level whatever its relative
// stress); its life is left in LifeBlocks, everything else beside it as it
// was.
void RunTheEquivalent(ProgramState& s, Host& host, const BesideTheEquivalent& kept) {
  LoadingData& ld = s.loadingData;
  if (s.analysisOptions.LoadingType == loading_type::kHistory) {
    ld.StressRangeTo = ld.LoadSmax - ld.LoadSmin;
    ld.StressMinOrMeanInput = (ld.LoadSmax + ld.LoadSmin) / 2.0f;
    ld.StressInputMode = 2;
    ld.StressMinOrMean = ld.StressMinOrMeanInput;
  } else {
    ld.StressRangeTo *= LargestLevelFactor(s);
  }
  s.analysisOptions.LoadingType = loading_type::kConstantAmplitude;
  CalcDamageSpectrum(s, host);
  kept.PutBack(s);
}

// The first run of a fast simulation: the equivalent's life at the nominal
// inputs, the reference by which the later runs scale theirs. A first run
// that cracked at once, was refused or took the loading beyond Su keeps no
// reference (0): its life is no ratio to scale by, and the later runs are
// calculated in full.
void KeepFastReference(ProgramState& s, Host& host, bool reference) {
  Results& res = s.results;
  s.mcsResults.ReferenceLife = s.mcsResults.DeterministicLife;
  res.FastSimReferenceLife = 0.0f;
  if (!reference) return;
  const BesideTheEquivalent kept(s);
  RunTheEquivalent(s, host, kept);
  res.FastSimReferenceLife = res.LifeBlocks;
  kept.PutBackLife(res);
}

// A later run of a fast simulation: the equivalent's life at the run's
// inputs times the first run's life over the equivalent's there.
void ScaleTheEquivalent(ProgramState& s, Host& host) {
  Results& res = s.results;
  const BesideTheEquivalent kept(s);
  RunTheEquivalent(s, host, kept);
  if (res.LifeBlocks < calc::kInfiniteLife) {
    // Single products and quotients; one beyond Single is the infinite life.
    const double product = calc::NarrowOrWide(static_cast<double>(res.LifeBlocks) * s.mcsResults.DeterministicLife);
    res.LifeBlocks = calc::StoreLife(product / res.FastSimReferenceLife);
  }
}

// A finite life of some length: the first run's, or its equivalent's, that
// the fast algorithm's ratio is made of.
bool RatioLife(float life) { return life > 0.0f && life < calc::kInfiniteFrom; }

}  // namespace

bool FastEquivalentScales(const ProgramState& s) {
  return s.analysisOptions.AnalysisKind == analysis_kind::kProbabilistic && s.mcsSettings.FastSimulation == 1 &&
         RatioLife(s.results.FastSimReferenceLife) && RatioLife(s.mcsResults.DeterministicLife);
}

bool HistoryCracksAtOnce(const ProgramState& s) {
  const AnalysisOptions& ao = s.analysisOptions;
  return ao.LoadingType == loading_type::kHistory && ao.StressApproach == 1 &&
         ao.MeanStressOption != mean_stress_option::kNeglect && HistoryBeyondSu(s);
}

bool CalculationStopsForTheEnd(ProgramState& s) {
  if (s.shellState.EndAfterWork == 0) return false;
  s.results.CalcAborted = 1;
  return true;
}

void CalcDamage(ProgramState& s, Host& host) {
  CalcProgress none;
  CalcDamage(s, host, none);
}

void CalcDamage(ProgramState& s, Host& host, CalcProgress& progress) {
  Results& res = s.results;
  LoadingData& ld = s.loadingData;
  const McsSettings& mcs = s.mcsSettings;
  host.SetMousePointer(kPointerHourglass);
  res.SavedLevelCycles1 = ld.LevelCycles[1];
  res.SavedLevelStress1 = ld.LevelStress[1];
  const bool laterRun = LaterSimulationRun(s);
  if (!laterRun) {
    PrepareDisplay(s, host, progress);
    if (CalculationStopsForTheEnd(s)) return;
  }
  res.LifeCycles = 0.0f;
  res.ImmediateCrackFlag = 0;
  const float c = SettleNotchFactor(s);
  // The loading's levels, whether its routine runs or an overload cracks it
  // at once: the summary reports the levels of the job's own loading.
  SettleLevelCount(s);
  const bool fast = s.analysisOptions.AnalysisKind == analysis_kind::kProbabilistic && mcs.FastSimulation == 1;
  const bool beyondSu = LoadingBeyondSu(s, c);
  const bool cracked = ImmediateCrack(s, host, beyondSu);
  // A later run of a fast simulation takes the scaled equivalent where it
  // stands for the loading: within Su, and with a reference from the first
  // run. Beyond Su, or where the loading's routine would refuse it, the
  // loading's own rules decide, as in the plain runs: the crack above, the
  // question, the refusal, or the life calculated in full.
  const bool scaled =
      fast && laterRun && !cracked && !beyondSu && FastEquivalentScales(s) && !RoutineRefusesOverload(s);
  if (!cracked && !scaled) Dispatch(s, host, progress);
  if (!laterRun) s.mcsResults.DeterministicLife = res.LifeBlocks;
  if (fast && !laterRun) KeepFastReference(s, host, !cracked && !beyondSu && res.CalcAborted == 0);
  if (scaled) ScaleTheEquivalent(s, host);
  if (fast) s.mcsResults.FastReferenceLife = res.FastSimReferenceLife;
  if (s.analysisOptions.LoadingType == loading_type::kConstantAmplitude) {
    if (res.LevelDamage.size() < 2) res.LevelDamage.resize(2, 0.0f);
    res.LevelDamage[1] = res.MaxLevelDamage;
  }
  ld.LevelCycles[1] = res.SavedLevelCycles1;
  ld.LevelStress[1] = res.SavedLevelStress1;
}
