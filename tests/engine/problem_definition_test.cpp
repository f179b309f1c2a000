#include "engine/problem_definition.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/endurance_limit_range.h"
#include "engine/job_checks.h"
#include "program_state.h"
#include "support/fake_host.h"

namespace {

// The working copies of the problem-definition frame.
struct Working {
  int16_t mode, parameter, type, meanStress, specimen, approach, notchSensitivity;
};

ProgramState WithWorkingCopies(const Working& w) {
  ProgramState s;
  AnalysisDialogState& d = s.analysisDialogState;
  d.DlgAnalysisMode = w.mode;
  d.DlgParameter = w.parameter;
  d.DlgLoadingType = w.type;
  d.DlgMeanStressOption = w.meanStress;
  d.DlgSNDataSpecimen = w.specimen;
  d.DlgStressApproach = w.approach;
  d.DlgNotchSensitivity = w.notchSensitivity;
  s.componentData.Kt = 2.2f;
  s.componentData.Kf = 1.7f;
  s.loadingData.ScalingFactorMean = 1.25f;
  s.loadingData.StressMinOrMean = 40.0f;
  s.loadingData.StressMinOrMeanInput = 40.0f;
  s.loadingData.BlockVolumeEntry = 5000;
  return s;
}

// A master curve over the load level whose lower end was typed last, made a
// single case (or a master curve over Se): the range typed last and the
// range in use follow the one range box, its upper end, as the report and
// the job file tell them; a load-level master curve keeps them, and so
// does a history.
TEST(CommitProblemDefinition, ASingleRangeFollowsTheUpperEndOfTheLoadLevelCurveItLeaves) {
  const struct {
    Working w;
    float expected;
  } cases[] = {
      {{1, 1, 3, 1, 1, 1, 1}, 827.4f},  // single case, constant amplitude
      {{1, 1, 2, 1, 1, 1, 1}, 827.4f},  // single case, spectrum
      {{2, 2, 3, 1, 1, 1, 1}, 827.4f},  // master curve over Se
      {{2, 1, 3, 1, 1, 1, 1}, 100.0f},  // master curve over the load level
      {{1, 1, 1, 1, 1, 1, 1}, 100.0f},  // history
  };
  for (const auto& c : cases) {
    ProgramState s = WithWorkingCopies(c.w);
    LoadingData& ld = s.loadingData;
    ld.StressRangeTo = 827.4f;
    ld.StressRangeFrom = ld.MaxStressInput = ld.StressRange = 100.0f;
    CommitProblemDefinition(s);
    EXPECT_EQ(ld.MaxStressInput, c.expected) << c.w.mode << " " << c.w.parameter << " " << c.w.type;
    EXPECT_EQ(ld.StressRange, c.expected) << c.w.mode << " " << c.w.parameter << " " << c.w.type;
  }
}

TEST(CommitProblemDefinition, CommitsTheWorkingCopiesWithTheirTagsAndFactors) {
  struct Case {
    Working w;
    int16_t masterParameter, kind;
    const char* tags;  // stress approach, specimen, notch sensitivity
    const char* texts;
    float specimenFactor, kf;
  };
  const Case cases[] = {
      // A single case takes its kind from the parameter group and has no master-curve parameter.
      {{1, 1, 3, 2, 1, 1, 1}, 0, 1, "NomS/FS/NS(-)/", "Nominal Strs/Strn|Feature Specimen|Notch Sensitivity (-)",
       1.0f, 1.7f},
      {{1, 2, 2, 2, 2, 2, 2}, 0, 2, "LocS/PS/NS(+)/", "Local Strs/Strn|Plain Specimen|Notch Sensitivity (+)",
       2.2f, 2.2f},
      // A master curve takes the parameter and is deterministic.
      {{2, 2, 1, 2, 1, 2, 1}, 2, 1, "LocS/FS/NS(-)/", "Local Strs/Strn|Feature Specimen|Notch Sensitivity (-)",
       1.0f, 1.7f},
  };
  for (const Case& c : cases) {
    ProgramState s = WithWorkingCopies(c.w);
    CommitProblemDefinition(s);
    const AnalysisOptions& ao = s.analysisOptions;
    EXPECT_EQ(ao.AnalysisMode, c.w.mode);
    EXPECT_EQ(ao.MasterCurveParameter, c.masterParameter);
    EXPECT_EQ(ao.AnalysisKind, c.kind);
    EXPECT_EQ(ao.LoadingType, c.w.type);
    EXPECT_EQ(ao.MeanStressOption, c.w.meanStress);
    EXPECT_EQ(ao.SNDataSpecimen, c.w.specimen);
    EXPECT_EQ(ao.StressApproach, c.w.approach);
    EXPECT_EQ(ao.JobStressApproach, c.w.approach);
    EXPECT_EQ(ao.NotchSensitivityMode, c.w.notchSensitivity);
    EXPECT_EQ(ao.JobNotchSensitivity, c.w.notchSensitivity);
    EXPECT_EQ(ao.StressApproachTag + ao.SpecimenTag + ao.NotchSensitivityTag, c.tags);
    EXPECT_EQ(ao.StressApproachText + "|" + ao.SpecimenText + "|" + ao.NotchSensitivityText, c.texts);
    EXPECT_EQ(s.componentData.SpecimenNotchFactor, c.specimenFactor) << c.tags;
    EXPECT_EQ(s.componentData.Kf, c.kf) << c.tags;
    // The nominal k a simulation shows; a deterministic job shows none: 1.
    EXPECT_EQ(s.loadingData.ScalingFactorApplied, c.kind == 2 ? 1.25f : 1.0f) << c.tags;
    EXPECT_EQ(s.loadingData.StressMinOrMean, 40.0f);
  }
}

TEST(CommitProblemDefinition, ChangesNothingElse) {
  ProgramState s = WithWorkingCopies({1, 1, 3, 2, 1, 1, 1});
  ProgramState expected = s;
  CommitProblemDefinition(s);
  expected.analysisOptions = s.analysisOptions;
  expected.componentData.SpecimenNotchFactor = 1.0f;
  expected.loadingData.ScalingFactorApplied = 1.0f;  // a deterministic job's k
  EXPECT_EQ(s, expected);
}

TEST(CommitProblemDefinition, DistributionAndNeglectedMeanStress) {
  ProgramState s = WithWorkingCopies({1, 1, 4, 1, 1, 1, 1});
  s.loadingData.StressInputMode = 2;
  CommitProblemDefinition(s);
  EXPECT_EQ(s.loadingData.StressInputMode, 1);  // a distribution: range and minimum
  EXPECT_EQ(s.loadingData.CyclesPerBlock, 5000);
  EXPECT_EQ(s.loadingData.StressMinOrMean, 0.0f);
  EXPECT_EQ(s.loadingData.StressMinOrMeanInput, 0.0f);
}

// A local stress approach on a plain specimen works with Kt 1 where the
// notch radius is not in play (notch sensitivity neglected, or Kt 1 or
// less), as soon as OK commits it; the specimen's notch factor and Kf are
// taken before (the Kt on the specimen's row). Any other job keeps its Kt.
TEST(CommitProblemDefinition, ALocalApproachOnAPlainSpecimenWithoutTheRadiusTakesKt1) {
  struct Case {
    Working w;
    float kt;
  };
  const Case cases[] = {
      {{1, 1, 2, 2, 2, 2, 1}, 1.0f},  // local, plain, notch sensitivity neglected
      {{1, 1, 3, 2, 2, 2, 2}, 2.2f},  // the radius in play
      {{1, 1, 3, 2, 2, 1, 1}, 2.2f},  // nominal
      {{1, 1, 3, 2, 1, 2, 1}, 2.2f},  // feature specimen
  };
  for (const Case& c : cases) {
    ProgramState s = WithWorkingCopies(c.w);
    CommitProblemDefinition(s);
    EXPECT_EQ(s.componentData.Kt, c.kt);
    EXPECT_EQ(s.componentData.Kf, c.w.specimen == 2 ? 2.2f : 1.7f);
  }
}

// The notch factor that the summary and the reports show follows the row of
// the committed specimen: a plain specimen's Kt (after Kt 1 for a local
// approach without the radius), a feature specimen's mean-stress notch
// factor, never the one last typed into the other specimen's row.
TEST(CommitProblemDefinition, TheNotchFactorShownIsTheCommittedSpecimensOwn) {
  struct Case {
    const char* name;
    Working w;
    float shown;
  };
  const Case cases[] = {
      {"plain, nominal: Kt", {1, 1, 3, 2, 2, 1, 1}, 2.2f},
      {"plain, local, notch sensitivity accounted: Kt", {1, 1, 3, 2, 2, 2, 2}, 2.2f},
      {"plain, local, notch sensitivity neglected: Kt 1", {1, 1, 3, 2, 2, 2, 1}, 1.0f},
      {"master curve over Kt, local, neglected: Kt 1", {2, 3, 3, 2, 2, 2, 1}, 1.0f},
      {"feature: its mean-stress notch factor", {1, 1, 3, 2, 1, 1, 1}, 1.4f},
      {"feature, distribution: the same", {1, 1, 4, 1, 1, 2, 1}, 1.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramState s = WithWorkingCopies(c.w);
    s.materialData.KtInput = 1.4f;
    s.componentData.MseNotchFactor = 1.9f;  // typed into the other specimen's row
    CommitProblemDefinition(s);
    EXPECT_EQ(s.componentData.MseNotchFactor, c.shown);
  }
}

TEST(CommitProblemDefinition, LoadingUnitsFollow) {
  ProgramState s = WithWorkingCopies({1, 1, 3, 2, 1, 1, 1});
  s.loadingUnits.LoadQuantity = "Strain ";
  CommitProblemDefinition(s);
  EXPECT_EQ(s.loadingUnits.LoadUnit, "\xC2\xB5str");
  EXPECT_EQ(s.loadingUnits.LoadUnitFactor, 1e6f / 210000.0f);
}

// The strengths of the loading's batch name its notch factor for a feature
// specimen only, whatever the specimen was when the batch was taken; a
// loading given up for typed-in values keeps its texts.
TEST(CommitProblemDefinition, TheBatchsMeanStressTextsFollowTheSpecimen) {
  struct Case {
    int16_t batch, specimen;
    const char* text;
    const char* text2;
  };
  const Case cases[] = {
      {3, 1, "DMSE(+): Su=600, Sy=400, Kf=1.5 ", "DMSE(+): 600/400/1.5 "},
      {3, 2, "DMSE(+): Su=600, Sy=400", "DMSE(+): 600/400"},
      {0, 2, "as typed", "as typed too"},
  };
  for (const Case& c : cases) {
    ProgramState s = WithWorkingCopies({1, 1, 2, 2, c.specimen, 1, 1});
    s.loadingDbState.SelectedLoadingBatch = c.batch;
    s.loadingDbState.LoadingSource = c.batch > 0 ? 1 : 2;
    s.loadingData.TakenBatchSu = 600;
    s.loadingData.TakenBatchSy = 400;
    s.loadingData.TakenBatchKf = 1.5f;
    s.loadingData.BatchMseText = "as typed";
    s.loadingData.BatchMseText2 = "as typed too";
    CommitProblemDefinition(s);
    EXPECT_EQ(s.loadingData.BatchMseText, c.text) << c.specimen;
    EXPECT_EQ(s.loadingData.BatchMseText2, c.text2) << c.specimen;
  }
}

TEST(ConfirmLoadingOnCommit, ReadyOrNotAndTheOfferOfTypedInParameters) {
  struct Case {
    int16_t type;
    float levels, r;
    int answer;  // 0: no question expected
    bool ready;
    int16_t source, batch;
  };
  const Case cases[] = {
      {3, 0, 0, 0, true, 1, 3},               // constant amplitude fits any batch
      {2, 4, 0, 0, true, 1, 3},               // a spectrum with levels
      {2, 0, 0, 0, false, 1, 3},              // a spectrum without levels: not ready, no question
      {4, 0, 2.5f, 0, true, 1, 3},            // a distribution batch with its R
      {4, 0, 0, kAnswerYes, true, 2, 0},      // without R: Yes types in the parameters
      {4, 0, 0, kAnswerNo, false, 1, 3},      // No keeps the batch, not ready
  };
  for (const Case& c : cases) {
    ProgramState s;
    FakeHost host;
    s.analysisOptions.LoadingType = c.type;
    s.loadingDbState.LoadingSource = 1;
    s.loadingDbState.SelectedLoadingBatch = 3;
    s.loadingDatabase.BatchLevelCount[3] = c.levels;
    s.loadingData.SpectrumLevelCount = static_cast<int16_t>(c.levels);  // as taking the batch copies them
    s.loadingDatabase.BatchR[3] = c.r;
    s.loadingData.DistQInput = 7.0f;
    s.wizardFlags.LoadingDataReady = true;
    if (c.answer) host.QueueAnswer(c.answer);
    EXPECT_EQ(ConfirmLoadingOnCommit(s, host), c.ready) << c.type << " " << c.answer;
    EXPECT_EQ(s.wizardFlags.LoadingDataReady, c.ready) << c.type << " " << c.answer;
    EXPECT_EQ(s.loadingDbState.LoadingSource, c.source);
    EXPECT_EQ(s.loadingDbState.SelectedLoadingBatch, c.batch);
    ASSERT_EQ(host.messages.size(), c.answer ? 1u : 0u) << c.type;
    if (!c.answer) continue;
    const FakeHost::Message& m = host.messages[0];
    EXPECT_EQ(m.text,
              "Sorry, There is no Distribution in the Data Batch!\rWould you like to abandon the data batch\r"
              "and input arbitrary parameters through the keyboard?");
    EXPECT_EQ(m.title, " Loading Data");
    EXPECT_EQ(m.buttons, MsgButtons::YesNo);
    EXPECT_EQ(m.icon, MsgIcon::Question);
    EXPECT_EQ(m.defaultButton, 1);
    EXPECT_EQ(host.beeps, 1);
    const bool typedIn = c.answer == kAnswerYes;
    EXPECT_EQ(s.loadingData.DistQInput, typedIn ? 3.0f : 7.0f);
    EXPECT_EQ(s.jobTexts.LoadingName, typedIn ? "???" : JobTexts{}.LoadingName);
  }
}

TEST(ConfirmMeanStressOnCommit, TheAnswerDecidesWhetherOkGoesOn) {
  struct Case {
    float su;     // the batch's ultimate strength: none with an accounted mean stress asks "Without"
    int answer;   // 0: no question
    bool goesOn, accepted;
    int16_t option, answered;
  };
  const Case cases[] = {
      {400.0f, 0, true, false, 2, 0},  // nothing to ask: ApplyAccepted stays as it was
      {0.0f, kAnswerNo, false, false, 1, 0},
      {0.0f, kAnswerYes, true, true, 2, 1},
  };
  for (const Case& c : cases) {
    ProgramState s;
    FakeHost host;
    s.analysisOptions.LoadingType = 2;
    s.analysisOptions.MeanStressOption = 2;
    s.loadingDbState.SelectedLoadingBatch = 2;
    s.loadingDatabase.BatchPointCount[2] = 5;
    s.loadingDatabase.BatchSu[2] = c.su;
    s.wizardFlags.ApplyAccepted = false;
    bool acceptedWhileAsking = true;
    host.onMessage = [&](const FakeHost::Message&) { acceptedWhileAsking = s.wizardFlags.ApplyAccepted; };
    if (c.answer) host.QueueAnswer(c.answer);
    EXPECT_EQ(ConfirmMeanStressOnCommit(s, host), c.goesOn) << c.answer;
    EXPECT_EQ(s.wizardFlags.ApplyAccepted, c.accepted) << c.answer;
    EXPECT_EQ(s.analysisOptions.MeanStressOption, c.option) << c.answer;
    EXPECT_EQ(s.results.MseQuestionAnswered, c.answered) << c.answer;
    ASSERT_EQ(host.messages.size(), c.answer ? 1u : 0u);
    if (!c.answer) continue;
    EXPECT_FALSE(acceptedWhileAsking);
    EXPECT_EQ(host.messages[0].text, "Data Without Mean Stress Effect!\r          Continue?");
    EXPECT_EQ(host.messages[0].title, "Current Data Batch");
    EXPECT_EQ(host.messages[0].defaultButton, 2);
    EXPECT_EQ(host.beeps, 1);
  }
}

TEST(CommitJobProblemDefinition, TheJobsCodesWinAndZeroIsTheStartDefinition) {
  struct Case {
    int16_t jobApproach, jobSensitivity, specimen;
    int16_t approach, sensitivity;
    const char* tags;
  };
  const Case cases[] = {
      {1, 1, 1, 1, 1, "NomS/FS/NS(-)/"},
      {2, 2, 2, 2, 2, "LocS/PS/NS(+)/"},
      // saved before any OK: the start-up definition, whatever was committed before
      {0, 0, 2, 1, 1, "NomS/PS/NS(-)/"},
      {0, 2, 1, 1, 2, "NomS/FS/NS(+)/"},
  };
  for (const Case& c : cases) {
    AnalysisOptions ao;
    ao.StressApproach = 2;
    ao.NotchSensitivityMode = 1;
    ao.StressApproachTag = "oldS/";
    ao.NotchSensitivityTag = "oldNS/";
    ao.JobStressApproach = c.jobApproach;
    ao.JobNotchSensitivity = c.jobSensitivity;
    ao.SNDataSpecimen = c.specimen;
    CommitJobProblemDefinition(ao);
    EXPECT_EQ(ao.StressApproach, c.approach);
    EXPECT_EQ(ao.NotchSensitivityMode, c.sensitivity);
    EXPECT_EQ(ao.StressApproachTag + ao.SpecimenTag + ao.NotchSensitivityTag, c.tags);
  }
}

// OK over the main view: a history batch used as another loading type takes
// its range from the scaled extremes (120 and -80) and, as typed, their
// mean or minimum; a typed-in loading keeps its range and takes the typed
// minimum or mean. A neglected mean stress stays 0, whatever the history.
TEST(TakeStressesOfCommittedLoading, HistoryExtremesGiveTheStressesAndANeglectedMeanStaysZero) {
  struct Case {
    int16_t type, meanStress, inputMode;
    int32_t historyPoints;
    float range, minOrMean;
  };
  const Case cases[] = {
      {3, 2, 2, 9, 200.0f, 20.0f},  {3, 2, 1, 9, 200.0f, -80.0f}, {2, 2, 2, 9, 200.0f, 20.0f},
      {4, 2, 1, 9, 200.0f, -80.0f}, {3, 1, 2, 9, 200.0f, 0.0f},   {3, 1, 1, 9, 200.0f, 0.0f},
      {1, 2, 2, 9, 150.0f, 30.0f},  {3, 2, 2, 0, 150.0f, 30.0f},  {3, 1, 2, 0, 150.0f, 0.0f},
  };
  for (const Case& c : cases) {
    ProgramState s;
    s.analysisOptions.LoadingType = c.type;
    s.analysisOptions.MeanStressOption = c.meanStress;
    s.loadingDbState.SelectedLoadingBatch = 2;
    s.loadingDatabase.BatchPointCount[2] = c.historyPoints;
    LoadingData& ld = s.loadingData;
    ld.StressInputMode = c.inputMode;
    ld.LoadSmax = 120.0f;
    ld.LoadSmin = -80.0f;
    ld.StressRange = ld.StressRangeTo = 150.0f;
    ld.StressMinOrMeanInput = 30.0f;
    ld.StressMinOrMean = 10.0f;
    TakeStressesOfCommittedLoading(s);
    const std::string at = std::to_string(c.type) + " " + std::to_string(c.meanStress) + " " +
                           std::to_string(c.inputMode) + " " + std::to_string(c.historyPoints);
    EXPECT_EQ(ld.StressRange, c.range) << at;
    EXPECT_EQ(ld.StressRangeTo, c.range) << at;
    EXPECT_EQ(ld.StressMinOrMean, c.minOrMean) << at;
    EXPECT_EQ(ld.StressMinOrMeanInput, c.minOrMean) << at;
  }
}

TEST(PresetDialogFromOptions, WorkingCopiesFollowTheOpenedJob) {
  for (int16_t committed : {1, 2}) {
    ProgramState s;
    AnalysisOptions& a = s.analysisOptions;
    a.AnalysisMode = 2;
    a.MasterCurveParameter = 2;
    a.LoadingType = 1;
    a.MeanStressOption = 1;
    a.SNDataSpecimen = 2;
    a.StressApproach = committed;
    a.NotchSensitivityMode = committed;
    PresetDialogFromOptions(s);
    AnalysisDialogState expected;
    expected.DlgAnalysisMode = 2;
    expected.DlgParameter = 2;
    expected.DlgLoadingType = 1;
    expected.DlgMeanStressOption = 1;
    expected.DlgSNDataSpecimen = 2;
    expected.DlgStressApproach = expected.DlgNotchSensitivity = committed;
    EXPECT_EQ(s.analysisDialogState, expected) << committed;
  }
}

TEST(ReapplyProblemDefinition, NotchFactorMeanStressAndReadiness) {
  for (int16_t option : {1, 2}) {
    ProgramState s;
    s.analysisOptions.SNDataSpecimen = 2;
    s.analysisOptions.MeanStressOption = option;
    s.componentData.Kt = 2.5f;
    s.loadingData.StressMinOrMean = 30.0f;
    s.loadingData.StressMinOrMeanInput = 30.0f;
    ReapplyProblemDefinition(s);
    EXPECT_EQ(s.componentData.SpecimenNotchFactor, 2.5f);
    EXPECT_EQ(s.componentData.Kf, 2.5f);
    EXPECT_EQ(s.loadingData.StressMinOrMean, option == 1 ? 0.0f : 30.0f);
    EXPECT_EQ(s.loadingData.StressMinOrMeanInput, 30.0f);  // only the value in use
    EXPECT_TRUE(s.wizardFlags.LoadingDataReady);
  }
}

// A job opened with a spectrum or history whose batch was never taken
// waits for its batch, as it did before it was saved; with its batch in
// place, or of a type that needs none, it is ready.
TEST(ReapplyProblemDefinition, ALoadingWithoutItsBatchIsNotReady) {
  struct Case {
    int16_t type;
    int16_t batch;
    bool ready;
  };
  const Case cases[] = {{1, 0, false}, {2, 0, false}, {3, 0, true}, {4, 0, true}, {1, 1, true}, {2, 2, true}};
  for (const Case& c : cases) {
    ProgramState s;
    s.analysisOptions.LoadingType = c.type;
    s.loadingDbState.SelectedLoadingBatch = c.batch;
    s.loadingDatabase.BatchPointCount[1] = 9;
    s.loadingDatabase.BatchLevelCount[2] = 3;
    if (c.batch == 2) s.loadingData.SpectrumLevelCount = 3;  // batch 2's levels, taken with it
    s.wizardFlags.LoadingDataReady = !c.ready;
    ReapplyProblemDefinition(s);
    EXPECT_EQ(s.wizardFlags.LoadingDataReady, c.ready) << c.type << " " << c.batch;
  }
}

}  // namespace

// The endurance limit a job calculates with: a master curve over Se keeps
// its range (not running backwards), every other job its lower end; Se is
// the one calculated with.
TEST(SettleEnduranceLimit, KeepsTheRangeOfAMasterCurveOverSeOnly) {
  const struct {
    int16_t mode, parameter;
    float se, from, to;
    float settledTo;
    bool empty;
  } cases[] = {
      {2, 2, 240, 160, 240, 240, false},  // the upper end typed last
      {2, 2, 160, 160, 120, 160, true},   // an upper end below the lower
      {2, 2, 160, 160, 160, 160, true},
      {2, 1, 240, 160, 240, 160, false},  // over the load level
      {1, 0, 140, 80, 140, 80, false},    // a single case after a range
      {1, 0, 80, 80, 80, 80, false},
  };
  for (const auto& c : cases) {
    MaterialData m;
    m.Se = c.se;
    m.SeFrom = c.from;
    m.SeTo = c.to;
    AnalysisOptions a;
    a.AnalysisMode = c.mode;
    a.MasterCurveParameter = c.parameter;
    EXPECT_EQ(SettleEnduranceLimit(m, a), c.empty) << c.mode << " " << c.parameter << " " << c.to;
    EXPECT_EQ(m.SeFrom, c.from);
    EXPECT_EQ(m.SeTo, c.settledTo) << c.mode << " " << c.parameter << " " << c.to;
    EXPECT_EQ(m.Se, c.from);
  }
}

// The problem definition's commit of a single case after a master curve
// over Se: the job works at the lower end at once, not only once the input
// view is built again.
TEST(CommitProblemDefinition, ASingleCaseWorksAtTheLowerEndOfTheRange) {
  ProgramState s = WithWorkingCopies({1, 1, 3, 1, 1, 1, 1});
  s.materialData.Se = 140;
  s.materialData.SeFrom = 80;
  s.materialData.SeTo = 140;
  CommitProblemDefinition(s);
  EXPECT_EQ(s.materialData.Se, 80);
  EXPECT_EQ(s.materialData.SeTo, 80);
}

// The same after a master curve over a history's scaling factor whose lower
// end was typed last: the single case works at the upper end, as it scales
// the history, and so does the factor on show.
TEST(CommitProblemDefinition, ASingleCaseWorksAtTheUpperEndOfTheScalingFactor) {
  ProgramState s = WithWorkingCopies({1, 1, 1, 1, 1, 1, 1});
  s.loadingData.ScalingFactorMax = 1.0f;
  s.loadingData.ScalingFactor = s.loadingData.ScalingFactorMin = 0.5f;
  CommitProblemDefinition(s);
  EXPECT_EQ(s.loadingData.ScalingFactor, 1.0f);
  EXPECT_EQ(s.loadingData.ScalingFactorMin, 1.0f);
  EXPECT_EQ(s.loadingData.ScalingFactorMax, 1.0f);
}
