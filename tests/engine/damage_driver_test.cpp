#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/damage.h"
#include "engine/engine_jobs.h"
#include "support/fake_host.h"

namespace {

constexpr float kInf = 1.0e30f;
const std::string kCrack = "Immidiate crack! (Nominal stress, Smax > Su)";
const std::string kLocal = "Attention! Local stress, Smax > Su. - Neglect?";

struct RecordingProgress : CalcProgress {
  std::vector<float> readied;
  std::vector<std::string> captions;
  void ReadyProgressDisplay(float fontSize) override { readied.push_back(fontSize); }
  void ShowMeanStressCaption(const std::string& caption) override { captions.push_back(caption); }
};

// A constant-amplitude job whose maximum stress (510 MPa) is above Su.
ProgramState OverloadJob() {
  ProgramState s = MeanStressJob();
  s.loadingData.StressRangeTo = 100.0f;
  s.loadingData.StressMinOrMean = 460.0f;
  s.loadingData.StressMinOrMeanInput = 460.0f;
  return s;
}

TEST(NotchFactorInUse, FollowsNotchSensitivityApproachAndSpecimen) {
  struct Case {
    int16_t sensitivity, approach, specimen;
    float kfUsed, kf;
  };
  // Kt 3, Su 269 MPa, notch radius 1 mm: q = 0.5, notch factor 2. With the
  // notch sensitivity neglected, the mean-stress effect takes the notch
  // factor on show: the mean-stress row's (5) of a feature specimen, the Kt
  // row's (4) of a plain one, whatever Kf was left by the box typed last.
  const Case cases[] = {
      {1, 1, 1, 3.0f, 5.0f},  {1, 1, 2, 3.0f, 4.0f},      {1, 2, 1, 1.0f, 1.0f},
      {2, 2, 1, 2.0f / 3.0f, 2.0f}, {2, 1, 1, 1.0f, 3.0f}, {2, 1, 2, 2.0f, 2.0f},
  };
  for (const Case& c : cases) {
    ProgramState s = PlainJob();
    s.analysisOptions.NotchSensitivityMode = c.sensitivity;
    s.analysisOptions.StressApproach = c.approach;
    s.analysisOptions.SNDataSpecimen = c.specimen;
    s.componentData.SpecimenNotchFactor = 3.0f;
    s.componentData.Kf = 7.0f;
    s.componentData.Kt = 4.0f;
    s.materialData.KtInput = 5.0f;
    s.materialData.SuUsed = 269.0f;
    FakeHost host;
    CalcDamage(s, host);
    EXPECT_FLOAT_EQ(s.results.KfUsed, c.kfUsed) << c.sensitivity << c.approach << c.specimen;
    EXPECT_FLOAT_EQ(s.componentData.Kf, c.kf) << c.sensitivity << c.approach << c.specimen;
  }
}

TEST(CalcDamage, PreparesTheCalculationAndRestoresTheFirstLevel) {
  ProgramState s = PlainJob();
  s.loadingData.LevelStress[1] = 0.25f;
  s.loadingData.LevelCycles[1] = 9.0f;
  s.layoutScales.FontScale = 1.25f;
  s.results.LifeCycles = 5.0f;
  FakeHost host;
  RecordingProgress progress;
  CalcDamage(s, host, progress);
  EXPECT_EQ(host.pointerHistory, std::vector<int>{kPointerHourglass});
  EXPECT_EQ(progress.readied, std::vector<float>{11.25f});
  EXPECT_EQ(host.doEventsCalls, 1);
  EXPECT_EQ(s.results.MasterMseLabel, "1");
  EXPECT_EQ(s.loadingData.LevelStress[1], 0.25f);
  EXPECT_EQ(s.loadingData.LevelCycles[1], 9.0f);
  EXPECT_FLOAT_EQ(s.results.LevelDamage[1], s.results.MaxLevelDamage);
  EXPECT_FLOAT_EQ(s.results.LifeBlocks, CyclesAt(100, 200, 3.5));
  EXPECT_FLOAT_EQ(s.mcsResults.DeterministicLife, s.results.LifeBlocks);
}

TEST(CalcDamage, MasterCurveLabelIsTheBatchTextForSpectraAndDistributions) {
  for (int16_t type : {2, 4}) {
    ProgramState s = PlainJob();
    s.analysisOptions.LoadingType = type;
    s.loadingDbState.SelectedLoadingBatch = 3;
    s.loadingDatabase.BatchPointCount[3] = 10;
    s.loadingData.BatchMseText2 = "DMSE(+): 500/300";
    FakeHost host;
    CalcDamage(s, host);
    EXPECT_EQ(s.results.MasterMseLabel, "DMSE(+): 500/300");
  }
}

TEST(CalcDamage, NominalOverloadIsAnImmediateCrack) {
  ProgramState s = OverloadJob();
  s.results.InfiniteLifeFlag = 1;  // left by an earlier infinite life
  s.results.LifeCycles = 1e30f;
  FakeHost host;
  CalcDamage(s, host);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, kCrack);
  EXPECT_EQ(host.messages[0].icon, MsgIcon::Information);
  EXPECT_EQ(host.messages[0].buttons, MsgButtons::OKOnly);
  EXPECT_EQ(host.messages[0].title, "Loading Data");
  const Results& r = s.results;
  EXPECT_EQ(r.LifeBlocks, 0.0f);
  EXPECT_EQ(r.LifeCycles, 0.0f);
  EXPECT_EQ(r.TotalDamage, 1.0f);
  EXPECT_EQ(r.MaxLevelDamage, 1.0f);
  EXPECT_EQ(r.LevelDamage[1], 1.0f);
  EXPECT_EQ(r.InfiniteLifeFlag, 0);
  EXPECT_EQ(r.CalcAborted, 0);
  EXPECT_EQ(r.CrackMessageShown, 1);
  EXPECT_EQ(r.ImmediateCrackFlag, 1);
  // The next calculation without an overload clears the flag.
  s.loadingData.StressMinOrMean = s.loadingData.StressMinOrMeanInput = 0.0f;
  CalcDamage(s, host);
  EXPECT_EQ(s.results.ImmediateCrackFlag, 0);
}

// An overload cracks the loading at once, before its routine runs: the
// loading still has its own levels, and no level keeps the damage of an
// earlier calculation, as in a program started anew, nor after a
// simulation that left its sample size. A later run of a simulation leaves
// the first run's level damages as they were.
TEST(CalcDamage, ALoadingCrackedAtOnceHoldsItsOwnLevels) {
  struct Case {
    int16_t type;
    int32_t simulationsDone;
    bool runsUnderway;
    int16_t levels;
    std::vector<float> damages;
  };
  const Case cases[] = {{2, 0, false, 3, {0.0f, 1.0f, 0.0f, 0.0f}},
                        {3, 0, false, 1, {0.0f, 1.0f, 0.0f, 0.0f}},
                        {2, 50, false, 3, {0.0f, 1.0f, 0.0f, 0.0f}},
                        {2, 0, true, 3, {0.0f, 1.0f, 0.0f, 0.0f}},
                        {2, 1, true, 3, {0.0f, 0.5f, 0.2f, 0.1f}}};
  for (const Case& c : cases) {
    ProgramState s = OverloadJob();
    s.analysisOptions.LoadingType = c.type;
    s.loadingData.SpectrumLevelCount = 3;
    s.loadingData.LevelStress[1] = 1.0f;  // the spectrum's levels, the largest at its range
    s.loadingData.LevelStress[2] = 0.6f;
    s.loadingData.LevelStress[3] = 0.3f;
    s.loadingData.LevelCount = 5;                     // left by an earlier loading
    s.results.LevelDamage = {0.0f, 0.5f, 0.2f, 0.1f};  // and its damages
    s.mcsSettings.SimulationsDone = c.simulationsDone;
    s.mcsSettings.RunsUnderway = c.runsUnderway ? 1 : 0;
    FakeHost host;
    CalcDamage(s, host);
    SCOPED_TRACE(testing::Message() << c.type << " " << c.simulationsDone << " " << c.runsUnderway);
    EXPECT_EQ(s.results.ImmediateCrackFlag, 1);
    EXPECT_EQ(s.loadingData.LevelCount, c.levels);
    EXPECT_EQ(s.results.LevelDamage, c.damages);
  }
}

TEST(CalcDamage, NoOverloadCheckWhileTheMeanStressIsNeglected) {
  ProgramState s = OverloadJob();
  s.analysisOptions.MeanStressOption = 1;
  s.analysisOptions.StressApproach = 2;  // the spectrum routine checks nominal stress only
  s.loadingData.StressRangeTo = 2000.0f;
  FakeHost host;
  CalcDamage(s, host);
  EXPECT_TRUE(host.messages.empty()) << host.Transcript();
  EXPECT_GT(s.results.LifeBlocks, 0.0f);
}

TEST(CalcDamage, NegativeScalingIsCheckedByAbsoluteValue) {
  ProgramState s = OverloadJob();
  s.loadingData.ScalingFactorApplied = -1.0f;
  FakeHost host;
  CalcDamage(s, host);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, kCrack);
}

TEST(CalcDamage, LocalOverloadAsksWhetherToNeglect) {
  for (int answer : {kAnswerNo, kAnswerYes}) {
    ProgramState s = OverloadJob();
    s.analysisOptions.StressApproach = 2;
    FakeHost host;
    host.QueueAnswer(answer);
    CalcDamage(s, host);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, kLocal);
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(host.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(host.messages[0].defaultButton, 2);
    EXPECT_EQ(host.messages[0].title, "Loading Data");
    EXPECT_EQ(s.results.LocalOverloadAnswer, answer);
    if (answer == kAnswerNo) {
      EXPECT_EQ(s.results.LifeBlocks, 0.0f);
    } else {
      EXPECT_GT(s.results.LifeBlocks, 0.0f);
    }
  }
}

TEST(CalcDamage, SimulationShowsTheOverloadOnceAndKeepsTheAnswer) {
  ProgramState s = OverloadJob();
  s.analysisOptions.StressApproach = 2;
  s.analysisOptions.AnalysisKind = 2;
  s.mcsSettings.FastSimulation = 0;
  s.results.NotchedEnduranceRange = 100.0f;
  FakeHost host;
  host.QueueAnswer(kAnswerNo);
  for (int32_t run = 0; run < 3; ++run) {
    AsSimulationRun(s, run);
    s.results.LifeBlocks = 9.0f;
    CalcDamage(s, host);
    EXPECT_EQ(s.results.LifeBlocks, 0.0f) << "run " << run;
  }
  EXPECT_EQ(host.messages.size(), 1u);
}

TEST(CalcDamage, HistoryAboveSuCracksUnderNominalStressOnly) {
  ProgramState s = HistoryJob({0, 200, 0, 200, 0});
  s.analysisOptions.MeanStressOption = 2;
  s.loadingData.LoadSmax = 520.0f;
  FakeHost host;
  CalcDamage(s, host);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, kCrack);
  EXPECT_EQ(s.results.LifeBlocks, 0.0f);

  s.analysisOptions.StressApproach = 2;
  FakeHost local;
  CalcDamage(s, local);
  EXPECT_TRUE(local.messages.empty()) << local.Transcript();
  EXPECT_GT(s.results.LifeBlocks, 0.0f);
}

// A master curve over the history's scaling factor whose upper end takes
// the history above Su cracks at once, whichever end was typed last (the
// factor in use and its scaled extremes are those of that end).
TEST(CalcDamage, AHistoryMasterCurveIsCheckedAtItsUpperEnd) {
  for (const float typedLast : {0.5f, 2.6f}) {
    ProgramState s = HistoryJob({0, 200, 0, 200, 0});
    s.analysisOptions.MeanStressOption = 2;
    s.analysisOptions.AnalysisMode = 2;
    s.analysisOptions.MasterCurveParameter = 1;
    s.loadingDatabase.BatchHistoryMax[1] = 200.0f;
    s.loadingData.ScalingFactorMin = 0.5f;
    s.loadingData.ScalingFactorMax = 2.6f;  // 520 MPa at the upper end, Su 500
    s.loadingData.ScalingFactor = typedLast;
    s.loadingData.LoadSmax = typedLast * 200.0f;
    FakeHost host;
    CalcDamage(s, host);
    ASSERT_EQ(host.messages.size(), 1u) << typedLast;
    EXPECT_EQ(host.messages[0].text, kCrack) << typedLast;
    EXPECT_EQ(s.results.CalcAborted, 0) << typedLast;
    EXPECT_EQ(s.lifeResults.MasterLife[1], 0.0f) << typedLast;
  }
}

// The first run of a fast simulation is the job's own calculation: the
// constant-amplitude equivalent beside it (a history's range and mean) gives
// only the reference for the later runs and leaves the job's stress inputs,
// damage, life and life unit as a deterministic calculation leaves them.
TEST(CalcDamage, FastSimulationScalesTheConstantAmplitudeEquivalent) {
  ProgramState job = HistoryJob({0, 200, 0, 200, 0});
  NeglectTheFatigueLimit(job, 1);
  job.results.NotchedEnduranceRange = 100.0f;
  job.loadingData.LoadSmax = 150.0f;
  job.loadingData.LoadSmin = -50.0f;
  job.loadingData.StressInputMode = 1;  // typed before as a range and minimum
  job.loadingData.StressRangeTo = 90.0f;
  job.loadingData.StressMinOrMeanInput = 10.0f;
  job.analysisOptions.LifeUnit = 3;
  FakeHost host;
  ProgramState deterministic = job;
  CalcDamage(deterministic, host);
  ProgramState s = job;
  s.analysisOptions.AnalysisKind = 2;
  s.mcsSettings.FastSimulation = 1;
  CalcDamage(s, host);  // first run: the history, then its equivalent
  const float history = s.mcsResults.DeterministicLife;
  EXPECT_FLOAT_EQ(history, 1.0f / (2.0f / CyclesAt(100, 200, 3.5)));
  EXPECT_FLOAT_EQ(s.results.FastSimReferenceLife, CyclesAt(100, 200, 3.5));
  EXPECT_EQ(s.mcsResults.ReferenceLife, history);
  EXPECT_TRUE(s.loadingData == deterministic.loadingData);
  EXPECT_EQ(s.loadingData.StressRangeTo, 90.0f);
  EXPECT_EQ(s.loadingData.StressInputMode, 1);
  EXPECT_EQ(s.results.TotalDamage, deterministic.results.TotalDamage);
  EXPECT_EQ(s.results.MaxLevelDamage, deterministic.results.MaxLevelDamage);
  EXPECT_EQ(s.results.LevelDamage, deterministic.results.LevelDamage);
  EXPECT_EQ(s.results.LifeBlocks, deterministic.results.LifeBlocks);
  EXPECT_EQ(s.results.InfiniteLifeFlag, deterministic.results.InfiniteLifeFlag);
  EXPECT_EQ(s.analysisOptions.LoadingType, 1);
  EXPECT_EQ(s.analysisOptions.LifeUnit, deterministic.analysisOptions.LifeUnit);

  AsSimulationRun(s, 1);  // a later run with a stronger material
  s.results.NotchedEnduranceRange = 150.0f;
  CalcDamage(s, host);
  EXPECT_FLOAT_EQ(s.results.LifeBlocks, CyclesAt(150, 200, 3.5) * history / CyclesAt(100, 200, 3.5));
  EXPECT_TRUE(s.loadingData == deterministic.loadingData);
}

// Jobs whose loading does no damage, each with the damage to failure d.
ProgramState BelowTheLimit(float d) {  // constant amplitude, range 80 < Se
  ProgramState s = PlainJob();
  s.loadingData.StressRangeTo = 80.0f;
  s.analysisOptions.DamageToFailure = d;
  return s;
}
ProgramState SpectrumBelowTheLimit(float d) {
  ProgramState s = BelowTheLimit(d);
  s.analysisOptions.LoadingType = 2;
  s.loadingData.SpectrumLevelCount = 3;
  for (int i = 1; i <= 3; ++i) {
    s.loadingData.LevelStress[i] = 1.0f / static_cast<float>(i);
    s.loadingData.LevelCycles[i] = 10.0f * static_cast<float>(i);
  }
  s.loadingData.CyclesPerBlock = 60;
  return s;
}
// The fatigue limit neglected as in a simulation, a scaling factor of 0: the
// first level does nothing, the two others lie below the extension's cut-off
// and are marked with the damage 1E-30 each (D = 2E-30).
ProgramState LevelsBelowTheCutOff(float d) {
  ProgramState s = SpectrumBelowTheLimit(d);
  NeglectTheFatigueLimit(s, 1);
  s.materialData.SNExtensionRatio = 0.5f;
  s.loadingData.ScalingFactorApplied = 0.0f;
  return s;
}
ProgramState HistoryBelowTheLimit(float d) {
  ProgramState s = HistoryJob({0, 90, 0, 60, 0});
  s.analysisOptions.DamageToFailure = d;
  return s;
}
ProgramState DistributionBelowTheLimit(float d) {
  ProgramState s = BelowTheLimit(d);
  s.analysisOptions.LoadingType = 4;
  s.loadingData.DistQ = s.loadingData.DistR = 3.0f;
  return s;
}
// A later run of a fast simulation over a spectrum below the limit: its
// constant-amplitude equivalent scaled by the first run's.
ProgramState FastRunBelowTheLimit(float d) {
  ProgramState s = SpectrumBelowTheLimit(d);
  s.analysisOptions.AnalysisKind = 2;
  s.mcsSettings.FastSimulation = 1;
  s.results.NotchedEnduranceRange = 100.0f;
  FakeHost host;
  AsSimulationRun(s, 0);
  CalcDamage(s, host);  // the first run
  AsSimulationRun(s, 1);
  s.results.NotchedEnduranceRange = 95.0f;
  return s;
}

// A loading that does no damage has the infinite life 1E+30, whatever d and
// however many levels are marked with 1E-30: d / D would fall below the
// bound at which the results view counts a life as infinite (9E+29) or even
// below the engine's own (1E+29).
TEST(CalcDamage, ALoadingThatDoesNoDamageHasTheInfiniteLifeWhateverD) {
  const struct {
    const char* what;
    ProgramState (*job)(float d);
  } cases[] = {
      {"constant amplitude", BelowTheLimit},
      {"spectrum", SpectrumBelowTheLimit},
      {"spectrum with two levels below the cut-off", LevelsBelowTheCutOff},
      {"history", HistoryBelowTheLimit},
      {"distribution", DistributionBelowTheLimit},
      {"later run of a fast simulation", FastRunBelowTheLimit},
  };
  for (const auto& c : cases) {
    for (float d : {0.05f, 0.5f, 1.0f, 10.0f}) {
      SCOPED_TRACE(std::string(c.what) + ", d = " + std::to_string(d));
      ProgramState s = c.job(d);
      FakeHost host;
      CalcDamage(s, host);
      EXPECT_EQ(s.results.LifeBlocks, kInf);
      EXPECT_GE(s.results.LifeCycles, kInf);
      EXPECT_EQ(s.results.InfiniteLifeFlag, 1);
      EXPECT_TRUE(host.messages.empty());
    }
  }
}

// Along a master curve the points below the limit are infinite whatever d;
// the others keep d / D.
TEST(CalcDamage, MasterCurvePointsBelowTheLimitAreInfiniteWhateverD) {
  for (const auto job : {BelowTheLimit, SpectrumBelowTheLimit, HistoryBelowTheLimit}) {
    ProgramState s = job(0.5f);
    s.analysisOptions.AnalysisMode = 2;
    s.analysisOptions.MasterCurveParameter = 1;  // over the load level
    s.loadingData.StressRangeFrom = 40.0f;
    s.loadingData.StressRangeTo = 400.0f;
    s.loadingData.ScalingFactorMin = 0.5f;
    s.loadingData.ScalingFactorMax = 5.0f;
    FakeHost host;
    CalcDamage(s, host);
    const LifeResults& lr = s.lifeResults;
    EXPECT_EQ(lr.MasterLife[1], kInf) << s.analysisOptions.LoadingType;
    EXPECT_LT(lr.MasterLife[21], 1e29f) << s.analysisOptions.LoadingType;
  }
}

// A master curve whose loading cracks at once holds the life 0 at each of
// its points, over the values its parameter takes where the calculation goes
// on (here with the mean stress neglected, so without the overload check),
// not the points of an earlier calculation.
TEST(CalcDamage, AMasterCurveThatCracksAtOnceHoldsLifeZeroAtEachPoint) {
  const auto overLoad = [] {
    ProgramState s = OverloadJob();
    s.analysisOptions.MasterCurveParameter = 1;
    s.loadingData.StressRangeFrom = 40.0f;
    return s;
  };
  const auto overSe = [] {
    ProgramState s = OverloadJob();
    s.analysisOptions.MasterCurveParameter = 2;
    s.materialData.SeFrom = 80.0f;
    s.materialData.SeTo = 130.0f;
    return s;
  };
  const auto historyOverLoad = [] {
    ProgramState s = HistoryJob({0, 200, 0, 200, 0});
    s.analysisOptions.MeanStressOption = 2;
    s.analysisOptions.MasterCurveParameter = 1;
    s.loadingDatabase.BatchHistoryMax[1] = 200.0f;
    s.loadingData.ScalingFactorMin = 0.5f;
    s.loadingData.ScalingFactorMax = 2.6f;  // 520 MPa at the upper end
    return s;
  };
  const struct {
    const char* what;
    std::function<ProgramState()> job;
    int16_t approach;
  } cases[] = {
      {"local, over the load level", overLoad, 2},
      {"local, over Se", overSe, 2},
      {"nominal, a history over its scaling factor", historyOverLoad, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto calculated = [&](int16_t meanStressOption) {
      ProgramState s = c.job();
      s.analysisOptions.AnalysisMode = 2;
      s.analysisOptions.StressApproach = c.approach;
      s.analysisOptions.MeanStressOption = meanStressOption;
      s.lifeResults.MasterLife.fill(123.0f);  // an earlier calculation's
      s.lifeResults.MasterParam.fill(7.0f);
      FakeHost host;
      host.QueueAnswer(kAnswerNo);
      CalcDamage(s, host);
      EXPECT_EQ(host.messages.size(), meanStressOption == 2 ? 1u : 0u) << host.Transcript();
      return s.lifeResults;
    };
    const LifeResults cracked = calculated(2), goingOn = calculated(1);
    for (int p = 1; p <= 21; ++p) {
      EXPECT_EQ(cracked.MasterLife[p], 0.0f) << p;
      EXPECT_NE(goingOn.MasterParam[p], 7.0f) << p;
      EXPECT_EQ(cracked.MasterParam[p], goingOn.MasterParam[p]) << p;
    }
    EXPECT_EQ(cracked.MasterParam[22], 7.0f) << "beyond the curve's points";
  }
}

TEST(EffectiveStrengths, TakeTheStrengthsAndTheNotchFactor) {
  ProgramState s;
  s.materialData.Su = 269.0f;
  s.materialData.Sy = 200.0f;
  s.materialData.KtInput = 2.5f;
  s.analysisOptions.NotchSensitivityMode = 2;
  s.componentData.SpecimenNotchFactor = 3.0f;
  FakeHost host;
  RecordingProgress progress;
  CalcEffectiveStrengths(s, host, progress);
  EXPECT_EQ(s.materialData.SuUsed, 269.0f);
  EXPECT_EQ(s.materialData.SyUsed, 200.0f);
  EXPECT_FLOAT_EQ(s.componentData.Kf, 2.0f);
  EXPECT_EQ(s.resultsDisplay.MseTag, "MSE(+): ");
  EXPECT_EQ(s.resultsDisplay.MseTag2, "MSE(+)");
  EXPECT_EQ(progress.captions, std::vector<std::string>{"MSE(+): "});

  s.analysisOptions.SNDataSpecimen = 2;
  CalcEffectiveStrengths(s, host);
  EXPECT_EQ(s.resultsDisplay.MseTag, "MSE(+)");

  s.analysisOptions.MeanStressOption = 1;  // neglected: Kf is the typed value, tags untouched
  s.resultsDisplay.MseTag = "x";
  CalcEffectiveStrengths(s, host);
  EXPECT_EQ(s.componentData.Kf, 2.5f);
  EXPECT_EQ(s.resultsDisplay.MseTag, "x");
}

// A constant-amplitude job in a fast simulation: runs after the first take
// the scaled constant-amplitude life.
ProgramState FastSimulationJob() {
  ProgramState s = PlainJob();
  s.analysisOptions.AnalysisKind = 2;
  s.mcsSettings.FastSimulation = 1;
  s.mcsSettings.NeglectFatigueLimit = 1;
  s.results.NotchedEnduranceRange = 100.0f;
  return s;
}

TEST(CalcDamage, FastSimulationKeepsItsReferenceInBothRecords) {
  ProgramState s = FastSimulationJob();
  FakeHost host;
  CalcDamage(s, host);
  EXPECT_EQ(s.results.FastSimReferenceLife, CyclesAt(100, 200, 3.5));
  EXPECT_EQ(s.mcsResults.FastReferenceLife, s.results.FastSimReferenceLife);
}

TEST(CalcDamage, FastSimulationScalingBeyondSingleIsCarriedInDouble) {
  ProgramState s = FastSimulationJob();
  AsSimulationRun(s, 4);
  s.results.NotchedEnduranceRange = 2300.0f;  // a constant-amplitude life of ~1.1e10 cycles
  s.mcsResults.DeterministicLife = 5e28f;     // a long, still finite first run
  s.results.FastSimReferenceLife = 1e10f;
  FakeHost host;
  CalcDamage(s, host);  // ~1.1e10 x 5e28 is beyond Single, the quotient by 1e10 is not
  const double expected = static_cast<double>(CyclesAt(2300, 200, 3.5)) * 5e28f / 1e10f;
  EXPECT_EQ(s.results.LifeBlocks, static_cast<float>(expected));

  s.results.FastSimReferenceLife = 1e-10f;  // beyond Single even in double's hands: infinite
  CalcDamage(s, host);
  EXPECT_EQ(s.results.LifeBlocks, kInf);
}

// A history {0, 200, 0, 200, 0} and a spectrum of one level of range 200
// about 100, the mean stress accounted, Su 500: a run at k = 2.6 takes them
// beyond Su (520 MPa).
ProgramState TwoHundredHistory() {
  ProgramState s = HistoryJob({0, 200, 0, 200, 0});
  s.analysisOptions.MeanStressOption = 2;
  s.loadingDatabase.BatchHistoryMax[1] = 200.0f;
  s.loadingData.LoadSmax = 200.0f;
  s.loadingData.LoadSmin = 0.0f;
  return s;
}
// A block spectrum job, the mean stress accounted: its levels {relative
// stress, cycles}, its upper range and its minimum (`inputMode` 1) or mean (2).
ProgramState SpectrumJob(const std::vector<std::pair<float, float>>& levels, int16_t inputMode, float range,
                         float minOrMean) {
  ProgramState s = MeanStressJob();
  LoadingData& ld = s.loadingData;
  s.analysisOptions.LoadingType = 2;
  ld.SpectrumLevelCount = static_cast<int16_t>(levels.size());
  ld.CyclesPerBlock = 0;
  for (size_t i = 0; i < levels.size(); ++i) {
    ld.LevelStress[i + 1] = levels[i].first;
    ld.LevelCycles[i + 1] = levels[i].second;
    ld.CyclesPerBlock += static_cast<int32_t>(levels[i].second);
  }
  ld.StressInputMode = inputMode;
  ld.StressRangeTo = ld.StressRange = range;
  ld.StressMinOrMeanInput = ld.StressMinOrMean = minOrMean;
  return s;
}
ProgramState OneLevelAboutAHundred() { return SpectrumJob({{1.0f, 1000.0f}}, 2, 200.0f, 100.0f); }

// On the same runs the fast algorithm cracks where the plain one cracks,
// with the same messages, and goes on; beyond Su no equivalent is taken (it
// would refuse the overload under nominal stress, or give a life under
// local stress answered No). A first run that cracks leaves the fast
// algorithm no reference: its later runs are calculated in full.
TEST(CalcDamage, AFastRunBeyondSuCracksAsThePlainRunDoes) {
  const struct {
    const char* what;
    std::function<ProgramState()> job;
    int16_t approach;
    std::vector<float> k;  // of the runs, from the first
    std::vector<bool> cracks;
  } cases[] = {
      {"history, nominal", TwoHundredHistory, 1, {1.0f, 2.6f, 1.2f}, {false, true, false}},
      {"spectrum, nominal", OneLevelAboutAHundred, 1, {1.0f, 2.6f, 1.2f}, {false, true, false}},
      {"spectrum, local, No", OneLevelAboutAHundred, 2, {1.0f, 2.6f, 1.2f}, {false, true, false}},
      {"spectrum, local, No, from the first run", OneLevelAboutAHundred, 2, {2.6f, 2.7f, 1.2f}, {true, true, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    struct Simulated {
      std::vector<float> lives;
      std::vector<std::string> messages;
      float reference = 0.0f;
    };
    const auto simulate = [&](int16_t fast) {
      ProgramState s = c.job();
      s.analysisOptions.StressApproach = c.approach;
      s.analysisOptions.AnalysisKind = 2;
      s.mcsSettings.FastSimulation = fast;
      s.mcsSettings.NeglectFatigueLimit = 1;
      FakeHost host;
      host.QueueAnswer(kAnswerNo);
      Simulated out;
      for (int32_t run = 0; run < static_cast<int32_t>(c.k.size()); ++run) {
        AsSimulationRun(s, run);
        s.results.NotchedEnduranceRange = 100.0f;
        s.loadingData.ScalingFactorApplied = c.k[run];
        CalcDamage(s, host);
        EXPECT_EQ(s.results.CalcAborted, 0) << "run " << run << host.Transcript();
        out.lives.push_back(run == 0 ? s.mcsResults.DeterministicLife : s.results.LifeBlocks);
        if (run == 0) out.reference = s.results.FastSimReferenceLife;
      }
      for (const FakeHost::Message& m : host.messages) out.messages.push_back(m.text);
      return out;
    };
    const Simulated plain = simulate(0), fast = simulate(1);
    for (size_t run = 0; run < c.cracks.size(); ++run) {
      EXPECT_EQ(plain.lives[run] == 0.0f, c.cracks[run]) << "run " << run << ": " << plain.lives[run];
      EXPECT_EQ(fast.lives[run] == 0.0f, c.cracks[run]) << "run " << run << ": " << fast.lives[run];
      // One level: the equivalent is exact.
      EXPECT_FLOAT_EQ(fast.lives[run], plain.lives[run]) << "run " << run;
    }
    EXPECT_EQ(fast.messages, plain.messages);
    EXPECT_EQ(plain.messages.size(), 1u);
    EXPECT_EQ(fast.reference == 0.0f, c.cracks[0]) << fast.reference;
  }
}

// Loadings within Su that the routine refuses at some k for a mean-stress
// factor that is not positive (Su 500, Sy 300):
// - a spectrum of ranges 75 and 18.75 from a minimum of 62.5 (ranges typed,
//   a mean of 100 for both levels), notch factor 3, load-to-stress factor
//   2: the small level yields (its maximum 2 (100 + 9.375) k x 3 > Sy) and
//   its factor 500 / (500 - 2 (300 - 3 x 2 x 18.75 k / 2)) is not positive
//   once k falls to 0.85; the large one's, 500 / (500 - 2 (300 - 225 k)),
//   stays positive;
// - a history of loads whose cycle 125-145 (load-to-stress factor 2)
//   yields at k = 1.05 and has the factor 500 / (500 - 2 (300 - 21)) < 0;
//   once as the whole history, once as a cycle before a harmless last one.
ProgramState SmallLevelAboutTheLargeOnesMean() {
  ProgramState s = SpectrumJob({{1.0f, 2.0f}, {0.25f, 2000.0f}}, 1, 75.0f, 62.5f);
  s.loadingUnits.LoadToStressFactor = 2.0f;
  s.materialData.KtInput = 3.0f;
  s.componentData.SpecimenNotchFactor = 3.0f;
  return s;
}
ProgramState YieldingLoads(const std::vector<float>& points) {
  ProgramState s = HistoryJob(points);
  s.analysisOptions.MeanStressOption = 2;
  s.loadingUnits.LoadToStressFactor = 2.0f;
  s.loadingDatabase.BatchHistoryMax[1] = 145.0f;
  s.loadingData.LoadSmax = 145.0f;
  s.loadingData.LoadSmin = points.front();
  return s;
}

// On the same runs a fast run stops with the plain run's refusal where the
// loading's routine refuses it, though within Su, instead of taking the
// equivalent; the runs before it go on in both.
TEST(CalcDamage, AFastRunThatTheRoutineRefusesIsRefusedAsThePlainRun) {
  const struct {
    const char* what;
    std::function<ProgramState()> job;
    std::vector<float> k;  // of the runs, from the first; the last is refused
  } cases[] = {
      {"spectrum, a level's factor", SmallLevelAboutTheLargeOnesMean, {1.0f, 0.95f, 0.85f}},
      {"history, the whole history's factor", [] { return YieldingLoads({125, 145, 125, 145, 125}); },
       {1.0f, 1.02f, 1.05f}},
      {"history, a cycle's factor", [] { return YieldingLoads({0, 145, 125, 145, 0}); }, {1.0f, 1.02f, 1.05f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto simulate = [&](int16_t fast) {
      ProgramState s = c.job();
      s.materialData.SuUsed = 500.0f;
      s.materialData.SyUsed = 300.0f;
      s.analysisOptions.AnalysisKind = 2;
      s.mcsSettings.FastSimulation = fast;
      FakeHost host;
      for (int32_t run = 0; run < static_cast<int32_t>(c.k.size()); ++run) {
        AsSimulationRun(s, run);
        s.results.NotchedEnduranceRange = 100.0f;
        s.loadingData.ScalingFactorApplied = s.loadingData.ScalingFactor = c.k[run];
        CalcDamage(s, host);
        EXPECT_EQ(s.results.CalcAborted != 0, run + 1 == static_cast<int32_t>(c.k.size()))
            << "run " << run << ", fast " << fast << host.Transcript();
        if (run == 0) {
          EXPECT_GT(s.results.LifeBlocks, 0.0f);
        }
      }
      if (fast == 1) {
        EXPECT_GT(s.results.FastSimReferenceLife, 0.0f);  // the later runs could scale
      }
      return host.Transcript();
    };
    const std::string plain = simulate(0), fast = simulate(1);
    EXPECT_EQ(fast, plain);
    EXPECT_NE(plain.find("Nominal stress exceeds Su! Can't continue..."), std::string::npos);
  }
}

// Each run of a simulation is checked against Su by its own loading: the
// mean as typed scaled by the run's k, not the mean an earlier run left
// scaled by its own k. Range 200 about 150: 250 k, within Su 500 for k up
// to 2.
TEST(CalcDamage, EachRunIsCheckedAgainstSuByItsOwnLoading) {
  for (const int16_t fast : {0, 1}) {
    ProgramState s = OneLevelAboutAHundred();
    s.loadingData.StressMinOrMeanInput = s.loadingData.StressMinOrMean = 150.0f;
    s.analysisOptions.AnalysisKind = 2;
    s.mcsSettings.FastSimulation = fast;
    FakeHost host;
    const float k[] = {1.0f, 1.9f, 1.6f, 2.1f};
    for (int32_t run = 0; run < 4; ++run) {
      AsSimulationRun(s, run);
      s.results.NotchedEnduranceRange = 100.0f;
      s.loadingData.ScalingFactorApplied = k[run];
      CalcDamage(s, host);
      EXPECT_EQ(s.results.LifeBlocks == 0.0f, run == 3) << "k " << k[run] << ", fast " << fast;
    }
    EXPECT_EQ(host.messages.size(), 1u) << host.Transcript();
  }
}

TEST(CalcDamage, LocalNotchFactorScalesTheOverloadCheck) {
  // Kt 3, Su 269, radius 1 mm: Kf = 2, KfUsed = c = 2/3 under local stress.
  struct Case {
    float mean;
    size_t questions;  // Smax = 50 + mean; checked as 2/3 of it against 269
  };
  for (const Case& c : {Case{300.0f, 0u}, Case{380.0f, 1u}}) {
    ProgramState s = MeanStressJob();
    s.analysisOptions.StressApproach = 2;
    s.analysisOptions.NotchSensitivityMode = 2;
    s.componentData.SpecimenNotchFactor = 3.0f;
    s.materialData.SuUsed = 269.0f;
    s.loadingData.StressRangeTo = 100.0f;
    s.loadingData.StressMinOrMean = s.loadingData.StressMinOrMeanInput = c.mean;
    FakeHost host;
    host.QueueAnswer(kAnswerYes);
    CalcDamage(s, host);
    EXPECT_EQ(s.results.KfUsed, 2.0f / 3.0f);
    EXPECT_EQ(s.componentData.Kf, 2.0f);
    ASSERT_EQ(host.messages.size(), c.questions) << host.Transcript();
    if (c.questions > 0) {
      EXPECT_EQ(host.messages[0].text, kLocal);
    }
  }
}

}  // namespace
