#include "component/notch_inputs.h"
#include "engine/problem_definition.h"
#include "engine/simulation_runs.h"
#include "loading/batch_rows.h"
#include "loading/distribution_shape.h"
#include "loading/loading_units.h"
#include "loading/scaling_factor.h"
#include "loading/selected_batch.h"
#include "loading/stress_pair.h"
#include "material/sn_input_rules.h"
#include "montecarlo/log_normal_parameters.h"
#include "program_state.h"
#include "shell/job_file.h"

namespace {

void CommitOptions(const JobFile& j, AnalysisOptions& a) {
  a.AnalysisMode = j.AnalysisMode;
  a.MasterCurveParameter = j.MasterCurveParameter;
  a.LoadingType = j.LoadingType;
  a.RelOption = j.RelOption;
  a.MeanStressOption = j.MeanStressOption;
  a.SNDataSpecimen = j.SNDataSpecimen;
  a.JobStressApproach = j.JobStressApproach;
  a.JobNotchSensitivity = j.JobNotchSensitivity;
  a.DamageToFailure = j.DamageToFailure;
  a.LifeUnit = j.LifeUnit;
  CommitJobProblemDefinition(a);
}

void CommitMaterial(const JobFile& j, MaterialData& m) {
  m.MaterialSource = j.MaterialSource;
  m.SNExponent = j.SNExponent;
  m.SNExtensionExponent = j.SNExtensionExponent;
  // The file keeps m' only: an m' other than m is one the user typed.
  m.TypedExtensionExponent = MaterialData{}.TypedExtensionExponent;
  m.SNStressRatio = j.SNStressRatio;
  m.SNExtensionRatio = j.SNExtensionRatio;
  m.SNExtensionDisplay = j.SNExtensionDisplay;
  // The file holds no No': it is worked out from the job's ratio where it is
  // shown, as in a program started anew, never left from the job before.
  m.SNExtensionCycles = MaterialData{}.SNExtensionCycles;
  m.Thickness = j.Thickness;
  m.ThicknessExponent = j.ThicknessExponent;
  // The factor the calculation works with is that of the thickness and
  // exponent on show, as their boxes make it, whatever factor the file holds.
  m.ThicknessFactor = ThicknessFactorOf(m.Thickness, m.ThicknessExponent);
  m.YoungModulus = j.YoungModulus;
  // The strengths in use are the strengths shown (the boxes set both),
  // whatever other copy the file holds.
  m.DataSu = j.DataSu;
  m.DataSy = j.DataSy;
  m.Su = m.DataSu;
  m.Sy = m.DataSy;
  m.EnduranceCycles = j.EnduranceCycles;
  m.MaterialSpareValue = j.MaterialSpareValue;
  // A file written before Pn was kept opens with the Pn of a program started
  // anew, whatever was in use before.
  m.SurvivalProbability = j.SurvivalProbability.value_or(MaterialData{}.SurvivalProbability);
  m.SuUsed = m.Su;
  m.SyUsed = m.Sy;
  // The endurance limit that the job calculated with (SeFrom) and the end of
  // its master curve, whatever Se was typed last (record 11). Se is that one
  // endurance limit before anything reads it: the summary box and the S-N
  // extension's No' are worked out before the input view settles it, and a
  // file of an earlier version (or edited by hand) may hold another Se.
  const JobRange ends = EnduranceLimitEndsOf(j);
  m.SeFrom = ends.from;
  m.SeTo = ends.to;
  m.Se = m.SeFrom;
}

// Records 16 and 18: the stresses and the scaling factors, which the job
// works at as its options have it (a file of an earlier version may hold a
// single case at the lower end of a master curve before).
void CommitStressesAndFactors(const JobFile& j, const AnalysisOptions& a, LoadingData& l) {
  l.MaxStressInput = j.MaxStressInput;
  l.StressRange = j.StressRange;
  l.StressMinOrMean = j.StressMinOrMean;
  l.StressRangeFrom = j.StressRangeFrom;
  l.StressRangeTo = j.StressRangeTo;
  l.StressInputMode = j.StressInputMode;
  l.ScalingFactor = j.ScalingFactor;
  l.ScalingFactorMin = j.ScalingFactorMin;
  l.ScalingFactorMax = j.ScalingFactorMax;
  SettleScalingFactor(l, a);
  l.StressMinOrMeanInput = l.StressMinOrMean;
}

void CommitStresses(const JobFile& j, const AnalysisOptions& a, LoadingData& l) {
  CommitStressesAndFactors(j, a, l);
  l.DistQInput = j.DistQInput;
  l.DistRInput = j.DistRInput;
  l.BatchMseText = j.BatchMseText;
  // The strengths behind the text come back only with the job's batch, when
  // it is taken again; none are left of the loading in memory.
  l.TakenBatchSu = l.TakenBatchSy = l.TakenBatchKf = 0.0f;
  l.LoadSmax = l.StressRangeTo / 2;
  l.LoadSmin = -l.LoadSmax;
}

// Record 36: the distribution's law and block volume (a file without it
// opens with those of a program started anew, not those in use); a
// distribution has the block volume as its cycles per block, as the problem
// definition gives it.
void CommitDistribution(const JobFile& j, LoadingData& l) {
  const LoadingData anew;
  l.DistributionType = j.Distribution ? j.Distribution->DistributionType : anew.DistributionType;
  l.DistributionName = DistributionNameOf(l.DistributionType);
  l.BlockVolumeEntry = j.Distribution ? j.Distribution->BlockVolumeEntry : anew.BlockVolumeEntry;
  if (j.Distribution && j.LoadingType == loading_type::kDistribution) l.CyclesPerBlock = l.BlockVolumeEntry;
}

// The simulation results in memory (the lives, their sample size and
// statistics, the deterministic and reference lives) belong to the job
// before: the job opens with none, as in a program started anew, and the
// choices of the results view that the file keeps follow. Runs under way
// keep their count.
void ForgetEarlierSimulation(ProgramState& s) {
  if (SimulationRunsUnderway(s)) return;
  s.mcsResults = McsResults{};
  s.mcsSettings.SimulationsDone = 0;
  s.mcsSettings.SimulationsTarget = 0;
}

void CommitSimulation(const JobFile& j, ProgramState& s) {
  ForgetEarlierSimulation(s);
  McsSettings& mcs = s.mcsSettings;
  mcs.FastSimulationTag = j.FastSimulationTag;
  mcs.FatigueLimitTag = j.FatigueLimitTag;
  mcs.SimulationCount = j.SimulationCount;
  mcs.McsSpareValue = j.McsSpareValue;
  mcs.RandomStart = j.RandomStart;
  mcs.NeglectFatigueLimit = j.NeglectFatigueLimit;
  mcs.McsNeglectFLCopy = j.NeglectFatigueLimitCopy;
  mcs.OptionN = j.SimulationOptionN;
  mcs.FastSimulation = j.FastSimulation;
  RandomVariableTable& t = s.randomVariableTable;
  for (int i = 1; i <= kRandomVarMax; ++i) {
    const JobRandomVariable& rv = j.RandomVariables[i];
    t.RvType[i] = rv.RvType;
    t.RvCov[i] = rv.RvCov;
    t.RvXmin[i] = rv.RvXmin;
    t.RvXmax[i] = rv.RvXmax;
    t.RvParA[i] = rv.RvParA;
    t.RvParB[i] = rv.RvParB;
    SettleLogNormalParameters(t.RvType[i], t.RvCov[i], t.RvParA[i], t.RvParB[i]);
  }
  s.analysisOptions.AnalysisKind = j.AnalysisKind;
  s.mcsDisplay.McsPlotKind = j.McsPlotKind;
  s.mcsResults.LifeFitKind = j.LifeFitKind;
  s.mcsResults.ProbabilityLevel = j.ProbabilityLevel;
  s.mcsResults.LowerTailLife = j.LowerTailLife;
  s.loadingData.ScalingFactorMean = j.ScalingFactorMean;
  s.loadingData.ScalingFactorApplied = NominalLoadingFactor(s);
}

}  // namespace

void CommitJobMaterial(const JobFile& j, ProgramState& s) {
  s.jobTexts.JobSubject = j.JobSubject;
  CommitOptions(j, s.analysisOptions);
  // exactly 1 is SI, any other value US (the units follow after the restores)
  s.unitSettings.LengthUnitFactor = UnitsOf(UnitSystemOf(j.LengthUnitFactor)).LengthUnitFactor;
  s.resultsDisplay.DamageDisplayMode = j.DamageDisplayMode;
  LoadingUnits& u = s.loadingUnits;
  u.LoadUnitBracket = j.LoadUnitBracket;
  u.LoadUnit = j.LoadUnit;
  u.LoadQuantity = j.LoadQuantity;
  u.LoadToStressFactor = j.LoadToStressFactor;
  u.LoadUnitFactor = j.LoadUnitFactor;
  s.fatigueDbState.DataDirectory[1] = j.LoadingDbFolder;
  s.fatigueDbState.TakenFatigueFolder = s.fatigueDbState.DataDirectory[2] = j.FatigueDbFolder;
  s.jobTexts.MaterialName = j.MaterialName;
  s.fatigueDbState.UsedFatigueBatch = j.UsedFatigueBatch;
  s.fatigueDbState.UsedFatigueSet = j.UsedFatigueSet;
  CommitMaterial(j, s.materialData);
}

void CommitJobLoading(const JobFile& j, ProgramState& s) {
  s.jobTexts.LoadingName = j.LoadingName;
  LoadingDbState& db = s.loadingDbState;
  db.LoadingSource = j.LoadingSource;
  // A typed-in loading uses no batch: its number is only the one browsed.
  db.SelectedLoadingBatch = j.LoadingSource == 1 ? j.LoadingBatch : int16_t{0};
  db.BrowsedLoadingBatch = j.LoadingBatch;
  CommitStresses(j, s.analysisOptions, s.loadingData);
  CommitDistribution(j, s.loadingData);
  s.analysisOptions.MeanStressOption = j.MeanStressOptionCopy;
  s.componentData.Kt = j.Kt;
  s.componentData.KtFrom = j.KtFrom;
  s.componentData.KtTo = j.KtTo;
  s.materialData.KtInput = j.KtInput;
  s.componentData.Kf = j.KtInput;
  s.componentData.SpecimenNotchFactor = j.Kt;
  // the summary, the reports and the results file show the job's own notch
  // factor, not the one typed before the job was opened
  FollowShownNotchFactor(s);
  // A file written before the radius was kept opens with the radius of a
  // program started anew, whatever radius was in use before.
  s.componentData.NotchRadius = j.NotchRadius.value_or(ComponentData{}.NotchRadius);
  // The summary words the notch factors as the job did (a file without the
  // wordings as a program started anew does).
  const JobNotchWordings wordings = j.NotchWordings.value_or(JobNotchWordings{});
  s.componentData.KtRowWording = wordings.KtRow;
  s.componentData.MseNotchWording = wordings.MseNotch;
  s.loadingDatabase.BatchLevelCount[SelectedBatchOf(s)] = 0;
  // The job opened holds no batch, nor its levels, until its own is taken
  // again from its folder.
  ClearBatchRow(s.loadingDatabase, kTakenBatchRow);
  s.loadingData.SpectrumLevelCount = 0;
  // A typed-in loading keeps the job's loading type: a spectrum or history
  // saved before its batch was taken opens as that, waiting for its batch. A
  // typed-in distribution of a file that does not keep its law and block
  // volume is constant amplitude, as such files have always opened.
  if (TypedInDistribution(j) && !j.Distribution) s.analysisOptions.LoadingType = loading_type::kConstantAmplitude;
}

void CommitJobLoadingOverBatch(const JobFile& j, ProgramState& s) {
  s.jobTexts.LoadingName = j.LoadingName;
  s.resultsDisplay.DamageDisplayMode = j.DamageDisplayMode;
  LoadingData& l = s.loadingData;
  CommitStressesAndFactors(j, s.analysisOptions, l);
  DeriveStressPair(l);
  if (s.analysisOptions.LoadingType == loading_type::kHistory) ScaleHistoryExtremes(s);
  // A law chosen over the batch's own (fitted to the batch's distribution)
  // comes back with its Q and R, also where the problem definition went on
  // to use the batch as another loading type (which keeps the law in use);
  // a file without the law has the batch's law with the batch's Q and R.
  if (j.Distribution && s.loadingDatabase.BatchR[SelectedBatchOf(s)] > 0.0f) {
    l.DistributionType = j.Distribution->DistributionType;
    l.DistributionName = DistributionNameOf(l.DistributionType);
    l.DistQ = l.DistQInput = j.DistQInput;
    l.DistR = l.DistRInput = j.DistRInput;
  }
}

void CommitJobRandomDataAndUnits(const JobFile& j, ProgramState& s) {
  CommitSimulation(j, s);
  s.unitSettings = UnitsOf(UnitSystemOf(s.unitSettings.LengthUnitFactor));
  FollowLoadingUnits(s);
}
