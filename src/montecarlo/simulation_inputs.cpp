#include "montecarlo/simulation_inputs.h"

#include "loading/scaling_factor.h"
#include "loading/selected_batch.h"
#include "montecarlo/mcs_run_inputs.h"
#include "program_state.h"

namespace {

// The records are taken whole, so that a value added to them counts as an
// input; what follows takes out what the runs do not read: the display
// choices and captions, and the working values that each calculation sets
// again from the inputs (a simulation leaves them as its first run did).

MaterialData MaterialInputs(MaterialData m) {
  m.Se = 0.0f;  // a master curve's working endurance limit; a single case reads SeFrom
  m.SNExtensionCycles = 0.0f;  // the extension's ratio shown as cycles
  m.SNExtensionDisplay = 0;
  m.MaterialSpareValue = 0.0f;
  m.MaterialSource = 0;
  m.TypedExtensionExponent = 0.0f;  // what m' comes back to when m comes down
  return m;
}

ComponentData ComponentInputs(ComponentData c) {
  c.SpecimenNotchFactor = 0.0f;  // each run's Kt
  c.Kf = 0.0f;                   // settled from the notch in each calculation
  c.KtRowWording = c.MseNotchWording = 0;
  return c;
}

AnalysisOptions AnalysisInputs(AnalysisOptions a) {
  a.LifeUnit = 0;  // the unit a life is shown in; the runs count blocks or cycles
  a.RelOption = 0;
  a.RelValue = 0.0f;
  a.JobStressApproach = a.JobNotchSensitivity = 0;  // the runs read the approach and notch mode in use
  a.SpecimenTag = a.SpecimenText = a.StressApproachTag = a.StressApproachText = "";
  a.NotchSensitivityTag = a.NotchSensitivityText = "";
  return a;
}

// The loading's values only: its history is judged by its revision, never
// copied (millions of points, after every command), and the rainflow work
// arrays are a calculation's own.
LoadingValues LoadingInputs(LoadingValues l, int16_t type) {
  // The stresses in use: each calculation scales them from StressRangeTo and
  // StressMinOrMeanInput by the scaling factor applied.
  l.StressRange = l.StressMinOrMean = 0.0f;
  // The range typed last, in whichever box: what the boxes hold is read.
  l.MaxStressInput = 0.0f;
  l.SpectrumSmax = l.SpectrumSmin = l.LoadSmax = l.LoadSmin = 0.0f;
  l.CyclesPerBlock = 0;
  l.LevelCount = 0;
  l.ScalingFactorApplied = l.HistoryScaleUsed = 0.0f;
  l.HistoryStartFlag = 0;
  l.SpectrumDescending = false;
  l.DistributionName = l.BatchMseText = l.BatchMseText2 = l.HistMaxCaption = "";
  l.TakenBatchSu = l.TakenBatchSy = l.TakenBatchKf = 0.0f;  // the sources of the mean-stress texts
  // A distribution's law and a history are read only for their loading
  // type; DistQ and DistR copy the law's typed values where it is drawn.
  if (type != loading_type::kDistribution) {
    l.DistributionType = 0;
    l.DistQInput = l.DistRInput = l.DistQ = l.DistR = 0.0f;
  }
  if (type != loading_type::kHistory) {
    l.HistoryRevision = 0;
    l.SelectedHistoryLength = l.LoadedHistoryLength = 0;
    l.HistoryScale = 0.0f;
    l.HistoryLoaded = 0;
  }
  return l;
}

BatchRowInputs BatchRowOf(const ProgramState& s) {
  const LoadingDatabase& db = s.loadingDatabase;
  const int b = SelectedBatchOf(s);
  return {db.BatchBlockTime[b], db.BatchLevelCount[b], db.BatchPointCount[b], db.BatchHistoryMax[b],
          db.BatchHistoryMin[b], db.BatchLevelStress[b], db.BatchLevelCycles[b], db.BatchUpper[b],
          db.BatchLower[b], db.BatchBlockCycles[b], db.BatchQ[b], db.BatchR[b],
          db.BatchDistType[b], db.BatchSu[b], db.BatchSy[b], db.BatchKf[b]};
}

DrawnVariable DrawnVariableOf(const RandomVariableTable& t, int slot) {
  return {t.RvType[slot], t.RvCov[slot], t.RvParA[slot], t.RvParB[slot], t.RvXmin[slot], t.RvXmax[slot]};
}

}  // namespace

SimulationInputs SimulationInputsOf(const ProgramState& s) {
  const McsSettings& m = s.mcsSettings;
  const RandomVariableTable& t = s.randomVariableTable;
  SimulationInputs in{MaterialInputs(s.materialData),
                      ComponentInputs(s.componentData),
                      AnalysisInputs(s.analysisOptions),
                      LoadingInputs(s.loadingData, s.analysisOptions.LoadingType),
                      s.loadingUnits.LoadToStressFactor,
                      BatchRowOf(s),
                      {},
                      {m.SimulationCount, m.RandomStart, m.NeglectFatigueLimit, m.OptionN, m.FastSimulation}};
  // A master curve between two factors runs from its lower one: the factor
  // typed last, in whichever box, is one of its ends.
  if (!OneHistoryScalingFactor(s.analysisOptions)) in.loading.ScalingFactor = 0.0f;
  // The runs draw Se and k where they have a law, Kt only for S-N data of a
  // plain specimen.
  for (const int slot : {1, 2})
    if (t.RvType[slot] != 0) in.drawn[slot] = DrawnVariableOf(t, slot);
  if (DrawsKt(s)) in.drawn[3] = DrawnVariableOf(t, 3);
  return in;
}
