#include "shell/job_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

#include "loading/batch_selection.h"
#include "loading/loading_db_file.h"
#include "loading/loading_db_fixtures.h"
#include "material/steel_sets.h"
#include "shell/job_file_records.h"
#include "shell/job_fixtures.h"
#include "support/drawn_law.h"
#include "support/fake_host.h"
#include "support/file_size_limit.h"
#include "support/scoped_folder.h"

namespace {

namespace fs = std::filesystem;

class JobFileTest : public ::testing::Test {
 protected:
  void Put(const std::string& bytes) const { file.Put(bytes); }
  std::string Get() const { return file.Get(); }

  // Open as the command does it without database restores: a complete, valid
  // read is committed, anything else leaves the state alone.
  bool Open(ProgramState& state) {
    auto job = LoadJobFile(path, host, state.shellState.BeepEnabled == 1);
    if (!job) return false;
    CommitJobFile(*job, state);
    sources = JobSourcesOf(*job);
    return true;
  }

  ScopedTempFile file{"job_file_test", "job.sns"};
  const fs::path& dir = file.folder();
  const std::string& path = file.path();
  FakeHost host;
  JobSources sources;
};

TEST_F(JobFileTest, TypedInJobSavedAndReopenedIsTheSameJob) {
  const auto saved = TypedInConstantAmplitudeJob();
  ASSERT_TRUE(SaveJobFile(path, *saved, host));
  auto opened = std::make_unique<ProgramState>();
  ASSERT_TRUE(Open(*opened)) << host.Transcript();

  EXPECT_TRUE(JobFileOf(*opened) == JobFileOf(*saved));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(opened->unitSettings == UnitsOf(UnitSystem::SI));
  // values derived while opening
  const MaterialData& m = opened->materialData;
  EXPECT_EQ(m.SeFrom, 100.0f);
  EXPECT_EQ(m.SeTo, 100.0f);
  EXPECT_EQ(m.SuUsed, 500.0f);
  EXPECT_EQ(m.SyUsed, 300.0f);
  EXPECT_EQ(opened->loadingData.StressMinOrMeanInput, 10.0f);
  EXPECT_EQ(opened->loadingData.LoadSmax, 60.0f);
  EXPECT_EQ(opened->loadingData.LoadSmin, -60.0f);
  EXPECT_EQ(opened->componentData.Kf, 3.0f);
  EXPECT_EQ(opened->componentData.SpecimenNotchFactor, 3.0f);
  EXPECT_EQ(opened->loadingData.ScalingFactorApplied, 1.0f);
  // the job's approach and notch sensitivity are in effect at once
  const AnalysisOptions& a = opened->analysisOptions;
  EXPECT_EQ(a.StressApproach, 1);
  EXPECT_EQ(a.NotchSensitivityMode, 1);
  EXPECT_EQ(a.StressApproachTag + a.SpecimenTag + a.NotchSensitivityTag, "NomS/FS/NS(-)/");
  EXPECT_FALSE(sources.materialFromDatabase);
  EXPECT_FALSE(sources.loadingFromDatabase);
}

// The summary's wordings of the notch factors go with the job; a file
// written before they were kept opens with the wordings of a program started
// anew, whatever was on show before.
TEST_F(JobFileTest, TheNotchFactorsWordingsComeWithTheJob) {
  using namespace notch_wording;
  const struct {
    int16_t ktRow, mseNotch;
    bool withoutWordings;
    int16_t openedKtRow, openedMseNotch;
  } cases[] = {
      {kKf, kKf, false, kKf, kKf},
      {kKt, kKf, false, kKt, kKf},
      {kKf, kKf, true, kKt, kKt},
  };
  for (const auto& c : cases) {
    const auto saved = TypedInConstantAmplitudeJob();
    saved->componentData.KtRowWording = c.ktRow;
    saved->componentData.MseNotchWording = c.mseNotch;
    ASSERT_TRUE(SaveJobFile(path, *saved, host));
    if (c.withoutWordings) Put(Get().substr(0, Get().find("Notch factor wordings\r\n")));
    auto opened = std::make_unique<ProgramState>();
    opened->componentData.KtRowWording = opened->componentData.MseNotchWording = kKf;  // the job before's
    ASSERT_TRUE(Open(*opened)) << host.Transcript();
    EXPECT_EQ(opened->componentData.KtRowWording, c.openedKtRow) << c.ktRow << c.withoutWordings;
    EXPECT_EQ(opened->componentData.MseNotchWording, c.openedMseNotch) << c.mseNotch << c.withoutWordings;
  }
}

// The notch radius goes with the job; the notch factor on show is the job's
// own, that of the row its specimen shows (the mean-stress notch factor of
// a feature specimen, the Kt of a plain one). A file of 32 records (written
// before the radius was kept) opens with the radius of a program started
// anew, not the one in use before.
TEST_F(JobFileTest, TheNotchRadiusAndTheShownNotchFactorComeWithTheJob) {
  const struct {
    const char* name;
    int16_t specimen;
    bool of32Records;
    float radius, shownFactor;
  } cases[] = {
      {"feature specimen", 1, false, 0.2f, 2.5f},
      {"plain specimen", 2, false, 0.2f, 1.8f},
      {"of 32 records", 1, true, 1.0f, 2.5f},
  };
  for (const auto& c : cases) {
    const auto saved = TypedInConstantAmplitudeJob();
    saved->analysisOptions.SNDataSpecimen = c.specimen;
    saved->componentData.NotchRadius = 0.2f;
    saved->componentData.Kt = 1.8f;
    saved->materialData.KtInput = 2.5f;
    ASSERT_TRUE(SaveJobFile(path, *saved, host));
    std::string written = Get();
    const std::string after32 =
        " .2 \r\n 100  100 \r\nDistribution data\r\n 1  1000 \r\nSurvival probability\r\n 50 \r\n"
        "Notch factor wordings\r\n 1  1 \r\n";
    ASSERT_EQ(written.substr(written.size() - after32.size()), after32);
    if (c.of32Records) Put(written.substr(0, written.size() - after32.size()));
    auto opened = std::make_unique<ProgramState>();
    opened->componentData.NotchRadius = 0.7f;  // left by the job before
    opened->componentData.MseNotchFactor = 4.0f;
    ASSERT_TRUE(Open(*opened)) << c.name << host.Transcript();
    EXPECT_EQ(opened->componentData.NotchRadius, c.radius) << c.name;
    EXPECT_EQ(opened->componentData.MseNotchFactor, c.shownFactor) << c.name;
    EXPECT_EQ(opened->componentData.Kf, 2.5f) << c.name;
  }
}

// Every job opens with the ends of its endurance limit as it was saved: the
// lower end is the Se a calculation uses, whatever Se was typed last (a
// single case made after a master curve over the endurance limit typed its
// upper end last). A file without them takes its one Se at both ends.
TEST_F(JobFileTest, EveryJobKeepsTheEndsOfItsEnduranceLimit) {
  const struct {
    const char* name;
    int16_t mode, parameter;
    bool of32Records;
    float from, to;
  } cases[] = {
      {"master curve over Se", 2, 2, false, 80, 160},
      {"master curve over the load level", 2, 1, false, 80, 160},
      {"single case", 1, 0, false, 80, 160},
      {"single case of 32 records", 1, 0, true, 140, 140},
  };
  for (const auto& c : cases) {
    const auto saved = TypedInConstantAmplitudeJob();
    saved->analysisOptions.AnalysisMode = c.mode;
    saved->analysisOptions.MasterCurveParameter = c.parameter;
    MaterialData& m = saved->materialData;
    m.Se = 140;
    m.SeFrom = 80;
    m.SeTo = 160;
    ASSERT_TRUE(SaveJobFile(path, *saved, host));
    if (c.of32Records) Put(Get().substr(0, Get().find(" 1 \r\n 80  160 \r\n")));
    auto opened = std::make_unique<ProgramState>();
    ASSERT_TRUE(Open(*opened)) << c.name << host.Transcript();
    EXPECT_EQ(opened->materialData.Se, c.from) << c.name << ": the one endurance limit, before anything reads it";
    EXPECT_EQ(opened->materialData.SeFrom, c.from) << c.name;
    EXPECT_EQ(opened->materialData.SeTo, c.to) << c.name;
  }
}

// A file of an earlier version (or edited by hand) whose Se of record 11
// differs from the lower end of its endurance limit in record 34 opens with
// that one endurance limit, as the file whose records agree opens, before
// the input view settles it (the summary box and No' read Se first); saved
// again it writes the same bytes as that file.
TEST_F(JobFileTest, AnSeOfRecord11BesideOtherEndsOpensWithOneEnduranceLimit) {
  const struct {
    const char* name;
    int16_t mode, parameter;
  } cases[] = {{"single case", 1, 0}, {"master curve over the load level", 2, 1}, {"master curve over Se", 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto saved = TypedInConstantAmplitudeJob();
    saved->analysisOptions.AnalysisMode = c.mode;
    saved->analysisOptions.MasterCurveParameter = c.parameter;
    MaterialData& m = saved->materialData;
    m.Se = m.SeFrom = 80;
    m.SeTo = 160;
    ASSERT_TRUE(SaveJobFile(path, *saved, host));
    const std::string agreeing = Get();
    std::vector<std::string> records = JobFileRecords(agreeing);
    ASSERT_EQ(records[10].rfind(" 80 ", 0), 0u) << records[10];
    std::string differing = agreeing;
    const std::string record11 = "\r\n" + records[10] + "\r\n";
    differing.replace(differing.find(record11), record11.size(), "\r\n 140 " + records[10].substr(4) + "\r\n");
    ASSERT_NE(differing, agreeing);

    ProgramState fromAgreeing, fromDiffering;
    ASSERT_TRUE(Open(fromAgreeing)) << host.Transcript();
    Put(differing);
    ASSERT_TRUE(Open(fromDiffering)) << host.Transcript();
    EXPECT_EQ(fromDiffering.materialData.Se, 80.0f);
    EXPECT_TRUE(fromDiffering.materialData == fromAgreeing.materialData);
    ASSERT_TRUE(SaveJobFile(path, fromDiffering, host));
    EXPECT_EQ(Get(), agreeing);
  }
}

// A typed-in loading keeps the number of the batch browsed last (a job whose
// batch could not be taken back keeps its batch so); opened again it selects
// no batch, so no row of the database in memory becomes its data.
TEST_F(JobFileTest, TypedInLoadingKeepsItsBrowsedBatchButSelectsNone) {
  const auto saved = TypedInConstantAmplitudeJob();
  saved->jobTexts.LoadingName = "Gust spectrum";
  saved->loadingDbState.BrowsedLoadingBatch = 5;
  ASSERT_TRUE(SaveJobFile(path, *saved, host));
  EXPECT_NE(Get().find("\r\nGust spectrum\r\n 2  5 \r\n"), std::string::npos);
  auto opened = std::make_unique<ProgramState>();
  opened->loadingDatabase.BatchLevelCount[5] = 12;
  ASSERT_TRUE(Open(*opened)) << host.Transcript();
  EXPECT_TRUE(JobFileOf(*opened) == JobFileOf(*saved));
  EXPECT_EQ(opened->loadingDbState.SelectedLoadingBatch, 0);
  EXPECT_EQ(opened->loadingDbState.BrowsedLoadingBatch, 5);
  EXPECT_EQ(opened->loadingDatabase.BatchLevelCount[5], 12.0f) << "the database's batch 5 is left alone";
}

TEST_F(JobFileTest, DatabaseJobInUsUnitsSavedAndReopenedNamesItsSources) {
  const auto saved = DatabaseJobInUsUnits();
  ASSERT_TRUE(SaveJobFile(path, *saved, host));
  auto opened = std::make_unique<ProgramState>();
  opened->loadingDatabase.BatchLevelCount[4] = 12;
  ASSERT_TRUE(Open(*opened)) << host.Transcript();

  EXPECT_TRUE(JobFileOf(*opened) == JobFileOf(*saved));
  EXPECT_EQ(opened->jobTexts.MaterialName, "St 52-3, welded, as rolled");
  EXPECT_EQ(opened->loadingData.BatchMseText, "DMSE(+): Su=520, Sy=355, Kt=2.5");
  EXPECT_TRUE(opened->unitSettings == UnitsOf(UnitSystem::US));
  EXPECT_EQ(opened->loadingUnits.LoadUnitFactor, opened->unitSettings.StressUnitFactor);
  EXPECT_EQ(opened->loadingDbState.SelectedLoadingBatch, 4);
  EXPECT_EQ(opened->loadingDbState.BrowsedLoadingBatch, 4);
  EXPECT_EQ(opened->loadingDatabase.BatchLevelCount[4], 0.0f);
  EXPECT_EQ(opened->analysisOptions.LoadingType, 2);
  const AnalysisOptions& a = opened->analysisOptions;
  EXPECT_EQ(a.StressApproachTag + a.SpecimenTag + a.NotchSensitivityTag, "LocS/PS/NS(+)/");
  EXPECT_EQ(a.StressApproachText, "Local Strs/Strn");

  EXPECT_TRUE(sources.materialFromDatabase);
  EXPECT_EQ(sources.fatigueBatch, 2);
  EXPECT_EQ(sources.fatigueSet, 2);
  EXPECT_EQ(sources.fatigueDbFolder, "/home/eng/db");
  EXPECT_TRUE(sources.loadingFromDatabase);
  EXPECT_EQ(sources.loadingBatch, 4);
  EXPECT_EQ(sources.loadingDbFolder, "/data/loads");
}

// A typed-in loading opens with the loading type it was saved with: a
// history or spectrum saved before its batch was taken waits for its batch
// again, and the job saved again is the same job.
TEST_F(JobFileTest, ATypedInLoadingOpensWithItsLoadingType) {
  for (const int16_t type : {1, 2, 3}) {
    auto saved = TypedInConstantAmplitudeJob();
    saved->analysisOptions.LoadingType = type;
    ASSERT_TRUE(SaveJobFile(path, *saved, host));
    auto opened = std::make_unique<ProgramState>();
    ASSERT_TRUE(Open(*opened));
    EXPECT_EQ(opened->analysisOptions.LoadingType, type);
    EXPECT_EQ(opened->loadingDbState.SelectedLoadingBatch, 0) << type;
    EXPECT_TRUE(JobFileOf(*opened) == JobFileOf(*saved)) << type;
  }
}

// The survival probability of the S-N curve goes with the job; a file
// written before it was kept opens with the Pn of a program started anew,
// not with the one in use.
TEST_F(JobFileTest, TheSurvivalProbabilityComesWithTheJob) {
  for (const bool of36Records : {false, true}) {
    auto saved = TypedInConstantAmplitudeJob();
    saved->materialData.SurvivalProbability = 97.5f;
    ASSERT_TRUE(SaveJobFile(path, *saved, host));
    if (of36Records) Put(Get().substr(0, Get().find("Survival probability\r\n")));
    auto opened = std::make_unique<ProgramState>();
    opened->materialData.SurvivalProbability = 10.0f;  // left by the job before
    ASSERT_TRUE(Open(*opened)) << host.Transcript();
    EXPECT_EQ(opened->materialData.SurvivalProbability, of36Records ? 50.0f : 97.5f);
  }
}

// What a calculation reads of a job comes from what it shows: a file (made
// by hand, or by another program) whose thickness factor is not the one of
// its thickness and exponent, whose stress loading has a load to stress
// factor other than 1, whose strengths in use differ from the strengths
// shown, or whose deterministic job holds a nominal loading factor k other
// than 1 (which only a simulation's label shows), opens with the values of
// what it shows, as the boxes make them: (25 / t)^k above 25 mm, else 1; 1
// for a stress; the strengths shown; k = 1 (a probabilistic job's own k).
TEST_F(JobFileTest, AJobOpensWithTheFactorsOfTheValuesItShows) {
  struct Case {
    float thickness, exponent, heldFactor, loadToStress, factor;
    int16_t kind;
    float k;
  } cases[] = {
      {25.0f, 0.25f, 1.5f, 2.0f, 1.0f, 1, 1.0f},
      {20.0f, 0.3f, 0.5f, 0.001f, 1.0f, 2, 1.5f},
      {50.0f, 0.25f, 1.0f, 1.0f, 0.840896415f, 1, 1.0f},
      {100.0f, 0.2f, 0.9f, 0.21f, 0.757858283f, 2, 1.5f},
  };
  for (const Case& c : cases) {
    auto saved = TypedInConstantAmplitudeJob();
    saved->materialData.Thickness = c.thickness;
    saved->materialData.ThicknessExponent = c.exponent;
    saved->materialData.ThicknessFactor = c.heldFactor;
    saved->loadingUnits.LoadToStressFactor = c.loadToStress;
    saved->materialData.Su = 700.0f;
    saved->materialData.Sy = 200.0f;
    saved->analysisOptions.AnalysisKind = c.kind;
    saved->loadingData.ScalingFactorMean = 1.5f;
    ASSERT_TRUE(SaveJobFile(path, *saved, host));
    auto opened = std::make_unique<ProgramState>();
    ASSERT_TRUE(Open(*opened)) << host.Transcript();
    const MaterialData& m = opened->materialData;
    EXPECT_FLOAT_EQ(m.ThicknessFactor, c.factor) << c.thickness;
    EXPECT_EQ(opened->loadingUnits.LoadToStressFactor, 1.0f) << c.thickness;
    EXPECT_EQ(m.DataSu, 500.0f);
    EXPECT_EQ(m.Su, m.DataSu) << "the strength shown";
    EXPECT_EQ(m.SuUsed, m.DataSu);
    EXPECT_EQ(m.Sy, m.DataSy);
    EXPECT_EQ(m.SyUsed, m.DataSy);
    EXPECT_EQ(opened->loadingData.ScalingFactorMean, 1.5f) << "the file's k is kept";
    EXPECT_EQ(opened->loadingData.ScalingFactorApplied, c.k) << c.kind;
  }
}

// The file keeps the extension as its ratio, not as No': a job opens with
// no No' (the summary works it out from the job's ratio), as in a program
// started anew, never with the No' of the job before.
TEST_F(JobFileTest, TheExtensionOpensWithoutTheNoPrimeOfTheJobBefore) {
  auto saved = TypedInConstantAmplitudeJob();
  saved->materialData.SNExtensionDisplay = 1;
  saved->materialData.SNExtensionRatio = 0.5f;
  saved->materialData.SNExtensionCycles = 22627416.0f;
  ASSERT_TRUE(SaveJobFile(path, *saved, host));
  auto opened = std::make_unique<ProgramState>();
  opened->materialData.SNExtensionDisplay = 1;
  opened->materialData.SNExtensionCycles = 5e9f;  // left by the job before
  ASSERT_TRUE(Open(*opened)) << host.Transcript();
  EXPECT_EQ(opened->materialData.SNExtensionRatio, 0.5f);
  EXPECT_EQ(opened->materialData.SNExtensionCycles, MaterialData{}.SNExtensionCycles);
}

// A job opens over no simulation results of the job before (the lives,
// their sample size, the deterministic and reference lives), as in a
// program started anew, with the choices of the results view that it keeps;
// the runs of a simulation under way keep what they have.
TEST_F(JobFileTest, AJobOpensWithoutTheSimulationResultsOfTheJobBefore) {
  auto saved = TypedInConstantAmplitudeJob();
  saved->mcsResults.LifeFitKind = 2;
  saved->mcsResults.ProbabilityLevel = 0.99;
  saved->mcsResults.LowerTailLife = 5000.0f;
  ASSERT_TRUE(SaveJobFile(path, *saved, host));
  for (const int16_t underway : {0, 1}) {
    SCOPED_TRACE(underway);
    auto opened = std::make_unique<ProgramState>();
    McsResults& r = opened->mcsResults;
    r.SimulatedLives.assign(2001, 150.0f);  // left by the job before's simulation
    r.DeterministicLife = r.ReferenceLife = 126.0f;
    r.SampleMean = 140.0;
    r.ResultsPath = "zp1pl.res";
    opened->mcsSettings.SimulationsDone = opened->mcsSettings.SimulationsTarget = 2000;
    opened->mcsSettings.RunsUnderway = underway;
    const McsResults before = r;
    ASSERT_TRUE(Open(*opened)) << host.Transcript();
    McsResults expected = underway ? before : McsResults{};
    expected.LifeFitKind = 2;
    expected.ProbabilityLevel = 0.99;
    expected.LowerTailLife = 5000.0f;
    EXPECT_TRUE(r == expected);
    EXPECT_EQ(opened->mcsSettings.SimulationsDone, underway ? 2000 : 0);
    EXPECT_EQ(opened->mcsSettings.SimulationsTarget, underway ? 2000 : 0);
    EXPECT_EQ(opened->mcsSettings.RunsUnderway, underway);
  }
}

// Job files written before the log-normal's location gave the mean 1 hold A
// = -COV^2 / 2. Such a variable opens as the dialog shows it, A and B from
// its COV, and draws that law: a scaling factor of COV 1.0 has the mean 1,
// not 0.86. The Weibull keeps the A and B of its file. Saved, the job holds
// what is used; opened and saved again, it gives the same bytes.
TEST_F(JobFileTest, AnOlderLogNormalOpensAsTheDialogShowsItAndIsSavedSo) {
  auto older = TypedInConstantAmplitudeJob();
  older->analysisOptions.AnalysisKind = 2;
  struct Variable {
    int16_t slot, type;
    float cov, a, b;
  };
  const Variable written[] = {{1, 2, 0.1f, -0.005f, 0.09975135f},  // as earlier programs wrote them
                              {2, 2, 1.0f, -0.5f, 0.8325546f},
                              {3, 3, 0.1f, 1.043396f, 12.05612f}};
  for (const Variable& v : written) {
    RandomVariableTable& t = older->randomVariableTable;
    t.RvType[v.slot] = v.type;
    t.RvCov[v.slot] = v.cov;
    t.RvParA[v.slot] = v.a;
    t.RvParB[v.slot] = v.b;
    t.RvXmin[v.slot] = 0.01f;
    t.RvXmax[v.slot] = 3.0f;
  }
  ASSERT_TRUE(SaveJobFile(path, *older, host));
  const std::string olderBytes = Get();
  auto opened = std::make_unique<ProgramState>();
  ASSERT_TRUE(Open(*opened)) << host.Transcript();
  const RandomVariableTable& t = opened->randomVariableTable;
  for (int16_t slot : {1, 2}) {
    const RandomVariablePanel shown = ShownLaw(t, slot);
    EXPECT_EQ(t.RvParA[slot], shown.PanelParA) << slot;
    EXPECT_EQ(t.RvParB[slot], shown.PanelParB) << slot;
  }
  EXPECT_NEAR(DrawnMean(t, 2), 1.0, 0.01);
  EXPECT_EQ(t.RvParA[3], 1.043396f);
  EXPECT_EQ(t.RvParB[3], 12.05612f);

  const std::string first = (dir / "first.sns").string(), second = (dir / "second.sns").string();
  ASSERT_TRUE(SaveJobFile(first, *opened, host));
  std::string expected = olderBytes;
  // A and B to the last bit of the Singles the dialog computes
  for (const auto& [was, is] : {std::pair<std::string, std::string>{" 2  .1  .01  3 -.005  .09975135 \r\n",
                                                                     " 2  .1  .01  3 -.0049751657  .099751346 \r\n"},
                                {" 2  1  .01  3 -.5  .8325546 \r\n", " 2  1  .01  3 -.34657362  .83255464 \r\n"}}) {
    const size_t at = expected.find(was);
    ASSERT_NE(at, std::string::npos) << was;
    expected.replace(at, was.size(), is);
  }
  EXPECT_EQ(FileBytes(first), expected);
  auto again = std::make_unique<ProgramState>();
  auto job = LoadJobFile(first, host, false);
  ASSERT_TRUE(job) << host.Transcript();
  CommitJobFile(*job, *again);
  ASSERT_TRUE(SaveJobFile(second, *again, host));
  EXPECT_EQ(FileBytes(second), expected);
}

// A typed-in distribution opens with its law and block volume, which are
// its cycles per block; a file without them (written before they were
// kept) opens it as constant amplitude, as it did.
TEST_F(JobFileTest, ATypedInDistributionOpensWithItsLawAndBlockVolume) {
  const struct {
    int16_t law;
    bool of34Records;
    int16_t loadingType, openedLaw;
    const char* name;
    int32_t volume, cycles;
  } cases[] = {
      {1, false, 4, 1, "Beta ", 2500, 2500},
      {2, false, 4, 2, "Weibull ", 2500, 2500},
      {3, false, 4, 3, "Log-norm ", 2500, 2500},
      {2, true, 3, 1, "Beta ", 1000, 1},
  };
  for (const auto& c : cases) {
    auto saved = TypedInConstantAmplitudeJob();
    saved->analysisOptions.LoadingType = 4;
    LoadingData& l = saved->loadingData;
    l.DistributionType = c.law;
    l.BlockVolumeEntry = l.CyclesPerBlock = 2500;
    ASSERT_TRUE(SaveJobFile(path, *saved, host));
    if (c.of34Records) Put(Get().substr(0, Get().find("Distribution data\r\n")));
    auto opened = std::make_unique<ProgramState>();
    ASSERT_TRUE(Open(*opened)) << host.Transcript();
    EXPECT_EQ(opened->analysisOptions.LoadingType, c.loadingType) << c.law;
    const LoadingData& o = opened->loadingData;
    EXPECT_EQ(o.DistributionType, c.openedLaw) << c.law;
    EXPECT_EQ(o.DistributionName, c.name) << c.law;
    EXPECT_EQ(o.BlockVolumeEntry, c.volume) << c.law;
    EXPECT_EQ(o.CyclesPerBlock, c.cycles) << c.law;
    if (!c.of34Records) {
      EXPECT_TRUE(JobFileOf(*opened) == JobFileOf(*saved)) << c.law;
    }
  }
}

TEST_F(JobFileTest, AStrainLoadingOpensInMicroStrain) {
  auto saved = DatabaseJobInUsUnits();
  saved->loadingUnits.LoadQuantity = "Strain ";
  saved->materialData.YoungModulus = 200000;
  ASSERT_TRUE(SaveJobFile(path, *saved, host));
  for (int32_t points : {0, 5000}) {
    auto opened = std::make_unique<ProgramState>();
    opened->loadingDatabase.BatchPointCount[4] = points;
    ASSERT_TRUE(Open(*opened));
    const LoadingUnits& u = opened->loadingUnits;
    EXPECT_EQ(u.LoadQuantity, "Strain ");
    EXPECT_EQ(u.LoadUnitBracket, "[\xC2\xB5str]");
    EXPECT_EQ(u.LoadUnit, "\xC2\xB5str");
    EXPECT_EQ(u.LoadUnitFactor, points ? 1.0f : 5.0f) << points;
    EXPECT_EQ(u.LoadToStressFactor, points ? 0.2f : 1.0f) << points;
  }
}

// A file that cannot be read whole, or holds a value out of range, changes
// nothing and says why.
TEST_F(JobFileTest, TruncatedOrHostileFilesAreRefusedAndChangeNothing) {
  const std::string good = JobFileBytes(JobFileOf(*DatabaseJobInUsUnits()));
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return s.replace(at, from.size(), to);
  };
  const struct {
    std::string bytes;
    const char* message;
  } cases[] = {
      {good.substr(0, good.size() / 2), "Input past end of file\r(reading record "},
      {good.substr(0, good.find("Random data")),
       "Input past end of file\r(reading record 20: Random data)"},
      {replaced(" 1  0  2 ", " 1  0  9 "),
       "The job file holds an invalid value:\rloading type = 9 (expected 1 to 4)"},
      {replaced("Crane runway\r\n 1  4 ", "Crane runway\r\n 1  25 "),
       "The job file holds an invalid value:\rloading batch = 25 (expected 0 to 20)"},
      // an S-N value beyond the Single range (no writer of the program writes one)
      {replaced(" 160  5 ", " 1E+40  5 "), "Overflow\r(reading record 11: S-N curve)"},
  };
  for (const auto& c : cases) {
    Put(c.bytes);
    auto state = TypedInConstantAmplitudeJob();
    state->loadingDatabase.BatchLevelCount[4] = 12;
    const JobFile before = JobFileOf(*state);
    host.messages.clear();
    host.beeps = 0;
    EXPECT_FALSE(Open(*state)) << c.message;
    EXPECT_TRUE(JobFileOf(*state) == before) << c.message;
    EXPECT_EQ(state->loadingDatabase.BatchLevelCount[4], 12.0f);
    EXPECT_EQ(state->materialData.SeFrom, 100.0f);
    ASSERT_EQ(host.messages.size(), 1u) << c.message;
    const FakeHost::Message& shown = host.messages[0];
    EXPECT_EQ(shown.text.rfind(c.message, 0), 0u) << shown.text;
    EXPECT_TRUE(shown.text.ends_with("\rThe job was not opened.")) << shown.text;
    EXPECT_EQ(shown.title, " Opening an Existing Job");
    EXPECT_EQ(shown.icon, MsgIcon::Exclamation);
    EXPECT_EQ(shown.buttons, MsgButtons::OKOnly);
    EXPECT_EQ(host.beeps, 1);
  }
}

TEST_F(JobFileTest, AMissingFileSaysSoAndTheBeepFollowsTheSetting) {
  auto state = std::make_unique<ProgramState>();
  state->shellState.BeepEnabled = 0;
  EXPECT_FALSE(Open(*state));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "File not found\rThe job was not opened.");
  EXPECT_EQ(host.beeps, 0);
}

TEST_F(JobFileTest, AFailedSaveSaysWhyAndKeepsTheOldFile) {
  Put("the job saved before\r\n");
  const auto state = TypedInConstantAmplitudeJob();
  {
    FileSizeLimit limit(100);
    EXPECT_FALSE(SaveJobFile(path, *state, host));
  }
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Path/File access error");  // the runtime's text for EFBIG
  EXPECT_EQ(host.messages[0].title, " Saving the Job");
  EXPECT_EQ(host.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(host.beeps, 1);
  EXPECT_EQ(Get(), "the job saved before\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

  const SaveResult nowhere = WriteJobFile((dir / "no" / "job.sns").string(), *state);
  EXPECT_FALSE(nowhere.ok);
  EXPECT_EQ(nowhere.errorText, "Path not found");
}

// A job holding a value that Open would refuse is not saved over the job
// that was there: the message names the value.
TEST_F(JobFileTest, AJobThatOpenWouldRefuseIsNotSaved) {
  Put("the job saved before\r\n");
  const auto state = TypedInConstantAmplitudeJob();
  state->materialData.SurvivalProbability = 0;
  EXPECT_FALSE(SaveJobFile(path, *state, host));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text,
            "The job file holds an invalid value:\rsurvival probability = 0 (expected above 0 and below 100)\r"
            "The job was not saved.");
  EXPECT_EQ(host.messages[0].title, " Saving the Job");
  EXPECT_EQ(Get(), "the job saved before\r\n");
}

// A job is judged as its file will hold it: a probability level read from a
// file that holds it with 16 digits, 0.9999999999999999, would be written
// with 15 as 1, which Open refuses. Save refuses it, naming the level as the
// file would hold it, and keeps the file; a level that 15 digits keep below
// 1 is saved and opens as the file holds it.
TEST_F(JobFileTest, AProbabilityLevelTheFileWouldHoldAsOneIsNotSaved) {
  const auto saved = TypedInConstantAmplitudeJob();
  saved->mcsResults.ProbabilityLevel = 0.99;
  ASSERT_TRUE(SaveJobFile(path, *saved, host));
  std::string bytes = Get();
  const std::size_t at = bytes.find(" .99 ");
  ASSERT_NE(at, std::string::npos);
  ASSERT_EQ(bytes.find(" .99 ", at + 1), std::string::npos);
  bytes.replace(at, 5, " .9999999999999999 ");
  Put(bytes);
  auto opened = std::make_unique<ProgramState>();
  ASSERT_TRUE(Open(*opened)) << host.Transcript();
  EXPECT_EQ(opened->mcsResults.ProbabilityLevel, 0.9999999999999999);

  EXPECT_FALSE(SaveJobFile(path, *opened, host));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text,
            "The job file holds an invalid value:\rprobability level = 1 (expected 0 or more and below 1)\r"
            "The job was not saved.");
  EXPECT_EQ(host.messages[0].title, " Saving the Job");
  EXPECT_EQ(Get(), bytes);

  opened->mcsResults.ProbabilityLevel = 1.0 - 1e-15;
  ASSERT_TRUE(SaveJobFile(path, *opened, host));
  auto again = std::make_unique<ProgramState>();
  ASSERT_TRUE(Open(*again)) << host.Transcript();
  EXPECT_EQ(again->mcsResults.ProbabilityLevel, 0.999999999999999);
}

// A database read while a batch is in use keeps the selection only where
// it reads the batch's own folder, which still holds the batch; the
// loading is still that batch's in every case: the job saved then names the
// batch, in the folder it was taken from, whatever folder was read (the
// same one, another database, a folder without one) and whatever batch was
// browsed after it, and it opens.
TEST(JobFileOf, AfterADatabaseReadTheJobNamesTheBatchItsLoadingWasTakenFrom) {
  ScopedTempFolder folder("job_of_a_read_database");
  const fs::path loads = folder.path() / "loads", other = folder.path() / "other", none = folder.path() / "none";
  ldb_fixture::PutThreeBatches(loads);
  fs::create_directory(other);
  folder.Write("other/duvdt.dat", ldb_fixture::DatabaseText(-2, {ldb_fixture::HistoryBatch("Other", 9, "1", "0")}));
  fs::create_directory(none);
  for (const fs::path& read : {loads, other, none}) {
    SCOPED_TRACE(read.filename().string());
    auto s = std::make_unique<ProgramState>();
    FakeHost host;
    s->fatigueDbState.DatabaseDir = loads.string();
    ASSERT_TRUE(ReadLoadingDatabase(*s, host));
    s->analysisOptions.LoadingType = 2;
    s->loadingDbState.BrowsedLoadingBatch = 2;  // the spectrum
    ASSERT_EQ(TakeBrowsedBatch(*s, host), BatchTaking::Taken) << host.Transcript();
    s->fatigueDbState.DatabaseDir = read.string();
    ReadLoadingDatabase(*s, host);
    s->loadingDbState.BrowsedLoadingBatch = 1;
    ASSERT_EQ(s->loadingDbState.SelectedLoadingBatch, read == loads ? 2 : 0);
    const JobFile job = JobFileOf(*s);
    EXPECT_EQ(job.LoadingSource, 1);
    EXPECT_EQ(job.LoadingBatch, 2);
    EXPECT_EQ(job.LoadingDbFolder, loads.string());
    EXPECT_EQ(job.LoadingName, "Gust spectrum");
    EXPECT_NO_THROW(CheckJobFile(job));
  }
}

// A database that changed since the job was saved may no longer hold its
// batch or set, or may hold another set at its place (a set deleted or
// inserted before it): the restore is then given up rather than a wrong set
// taken.
TEST(JobRestore, TheJobsBatchAndSetMustStillExist) {
  auto db = std::make_unique<FatigueDatabase>();
  FatigueDbState state;
  state.FatigueBatchCount = 2;
  db->FdbSetCount[2] = 3;
  PutFatigueBatch(*db, 2, "Steels",
                  {{"S355", 160, 5, 355, 520, 5000000}, {"S235", 160, 5, 355, 520, 5000000},
                   {"S460, rolled", 160, 5, 355, 520, 5000000}});
  db->FdbSetName[2][4] = "S690";  // beyond the count: no set
  const struct {
    int16_t batch, set;
    const char* name;
    bool restorable;
  } cases[] = {
      {2, 0, "S355", true},
      {2, 2, "S460, rolled", true},
      {2, 1, "S355", false},  // the set before was deleted: S235 took its place
      {2, 0, "S235", false},  // a set inserted before it
      {2, 1, "s235", false},  // names are compared as they stand
      {2, 1, "", false},
      {2, 3, "S690", false},
      {3, 0, "S355", false},
      {0, 0, "S355", false},
      {2, -1, "S355", false},
  };
  for (const auto& c : cases) {
    JobSources sources;
    sources.fatigueBatch = c.batch;
    sources.fatigueSet = c.set;
    sources.materialName = c.name;
    EXPECT_EQ(FatigueSetRestorable(sources, *db, state), c.restorable) << c.batch << " " << c.set << " " << c.name;
  }
  // A name with blanks at its ends is kept by the job file as it stands, in
  // double quotes; a file that held it unquoted (an older one) lost them.
  db->FdbSetName[2][1] = " S355 ";
  const struct {
    const char* name;
    bool quoted, restorable;
  } padded[] = {
      {" S355 ", true, true},  {"S355", false, true},   {"S355 ", false, true},
      {"S355", true, false},   {" S355", true, false},  {"s355", false, false},
  };
  for (const auto& c : padded) {
    JobSources sources;
    sources.fatigueBatch = 2;
    sources.materialName = c.name;
    sources.materialNameQuoted = c.quoted;
    EXPECT_EQ(FatigueSetRestorable(sources, *db, state), c.restorable) << '"' << c.name << "\" " << c.quoted;
  }
  LoadingDbState loading;
  loading.LoadingBatchCount = 5;
  for (int16_t batch : {0, 1, 5, 6}) {
    JobSources sources;
    sources.loadingBatch = batch;
    EXPECT_EQ(LoadingBatchRestorable(sources, loading), batch >= 1 && batch <= 5) << batch;
  }
}

// A set that the browser's Select would refuse is not restored, and the
// message says which value of it is refused.
TEST(JobRestore, ASetThatTheBrowserWouldRefuseIsNotRestored) {
  auto db = std::make_unique<FatigueDatabase>();
  FatigueDbState state;
  state.FatigueBatchCount = 2;
  JobSources sources;
  sources.fatigueBatch = 2;
  sources.materialName = "S355";
  const struct {
    float pn;
    const char* why;
  } cases[] = {
      {50, ""},
      {0, "Set 1 of batch 2 of the Fatigue Database cannot be used: Survival Probability (Pn) (Pn <= 0)"},
      {-3, "Set 1 of batch 2 of the Fatigue Database cannot be used: Survival Probability (Pn) (Pn <= 0)"},
      {100, "Set 1 of batch 2 of the Fatigue Database cannot be used: Survival Probability (Pn) (Pn >=100)"},
      {1e30f, "Set 1 of batch 2 of the Fatigue Database cannot be used: Survival Probability (Pn) (Pn >=100)"},
  };
  for (const auto& c : cases) {
    PutFatigueBatch(*db, 2, "Steels", {{"S355", 160, 5, 355, 520, 5000000, c.pn}});
    EXPECT_EQ(FatigueSetRestorable(sources, *db, state), std::string(c.why).empty()) << c.pn;
    EXPECT_EQ(MissingFatigueSetText(sources, *db, state), c.why) << c.pn;
  }
  PutFatigueBatch(*db, 2, "Steels", {{"S355", 160, 5, 355, 520, 5000000}});
  db->FdbM[2][1] = 1;  // any value that its input refuses
  EXPECT_FALSE(FatigueSetRestorable(sources, *db, state));
}

// The job's set found again: a file that keeps no Pn takes the set's; one
// that keeps it, its own (the job's S-N data as saved).
TEST(JobRestore, AFileWithoutThePnTakesTheSetsPn) {
  for (const bool keepsPn : {true, false}) {
    auto saved = DatabaseJobInUsUnits();
    saved->materialData.SurvivalProbability = 90.0f;
    JobFile job = JobFileOf(*saved);
    if (!keepsPn) job.SurvivalProbability.reset();
    auto opened = std::make_unique<ProgramState>();
    CommitJobFile(job, *opened);
    opened->fatigueDatabase.FdbPn[2][3] = 97.5f;
    TakeRestoredFatigueSet(job, *opened);
    EXPECT_EQ(opened->fatigueDbState.CurrentFatigueBatch, 2);
    auto expected = std::make_unique<ProgramState>();
    CommitJobFile(job, *expected);
    expected->materialData.SurvivalProbability = keepsPn ? 90.0f : 97.5f;
    EXPECT_EQ(opened->materialData, expected->materialData) << "only Pn follows the set, where the file keeps none";
  }
}

// Where the database holds batches but not the job's, the message says why.
TEST(JobRestore, AFailedRestoreSaysWhyAndLeavesTypedInData) {
  auto state = DatabaseJobInUsUnits();
  const std::string materialName = state->jobTexts.MaterialName;
  JobSources sources;
  sources.fatigueBatch = 2;
  sources.fatigueSet = 3;
  sources.loadingBatch = 7;
  sources.materialName = "S235";
  auto db = std::make_unique<FatigueDatabase>();
  FatigueDbState fatigue;
  LoadingDbState loading;
  EXPECT_EQ(MissingFatigueSetText(sources, *db, fatigue), "") << "an empty database needs no why";
  EXPECT_EQ(MissingLoadingBatchText(sources, loading), "");
  fatigue.FatigueBatchCount = 1;
  loading.LoadingBatchCount = 4;
  EXPECT_EQ(MissingFatigueSetText(sources, *db, fatigue), "The Fatigue Database holds no batch 2");
  fatigue.FatigueBatchCount = 2;
  db->FdbSetCount[2] = 3;
  EXPECT_EQ(MissingFatigueSetText(sources, *db, fatigue), "Batch 2 of the Fatigue Database holds no set 4");
  db->FdbSetCount[2] = 4;
  db->FdbSetName[2][4] = "S460";
  EXPECT_EQ(MissingFatigueSetText(sources, *db, fatigue), "Set 4 of batch 2 of the Fatigue Database is S460, not S235");
  JobSources noBatch = sources;  // a database loading saved without its batch
  noBatch.loadingBatch = 0;
  for (int16_t count : {0, 4}) {
    LoadingDbState read;
    read.LoadingBatchCount = count;
    EXPECT_EQ(MissingLoadingBatchText(noBatch, read), "The job names no batch of the Loading Database") << count;
  }

  FakeHost host;
  GiveUpMaterialRestore(*state, host);
  GiveUpLoadingRestore(*state, host, MissingLoadingBatchText(sources, loading));
  GiveUpLoadingRestore(*state, host, BatchNotTakenText(3));
  EXPECT_EQ(state->materialData.MaterialSource, 2);
  EXPECT_EQ(state->materialData.Se, 160.0f);
  EXPECT_EQ(state->jobTexts.MaterialName, materialName) << "the set's own S-N data are kept";
  EXPECT_EQ(state->loadingDbState.LoadingSource, 2);
  EXPECT_EQ(state->loadingDbState.SelectedLoadingBatch, 0);
  EXPECT_EQ(state->analysisOptions.LoadingType, 3);
  EXPECT_EQ(state->jobTexts.LoadingName, "Crane runway") << "the job's name is kept, as the material's";
  EXPECT_EQ(state->loadingDbState.BrowsedLoadingBatch, 4) << "and the job's batch, for the next save";
  ASSERT_EQ(host.messages.size(), 3u);
  EXPECT_EQ(host.messages[0].text, "Can't restore the Fatigue Data");
  EXPECT_EQ(host.messages[1].text,
            "Can't restore the Loading Data\rThe Loading Database holds no batch 7: the stresses are kept as a "
            "typed-in constant amplitude.");
  EXPECT_EQ(host.messages[2].text,
            "Can't restore the Loading Data\rBatch 3 was not taken: the stresses are kept as a typed-in constant "
            "amplitude.");
  for (const auto& m : host.messages) {
    EXPECT_EQ(m.title, " Opening an Existing Job");
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    EXPECT_EQ(m.buttons, MsgButtons::OKOnly);
  }
}

// Over a batch taken again the job's own stresses, scaling factors and name
// come back, with the stress pair that follows from them. The ends of a
// master curve over the history's factor come back as they are, with the
// end typed last; any other job works at the upper end, whatever the file
// holds beside it (as a single case saved after such a master curve did).
TEST(JobRestore, TheJobsOwnValuesGoBackOverTheBatch) {
  auto saved = DatabaseJobInUsUnits();
  LoadingData& l = saved->loadingData;
  l.StressInputMode = 1;
  l.StressRangeFrom = 40;
  l.ScalingFactorMax = 2;
  l.ScalingFactor = l.ScalingFactorMin = 0.5f;
  saved->resultsDisplay.DamageDisplayMode = 1;
  const JobFile job = JobFileOf(*saved);
  const struct {
    int16_t type, mode;
    float factor, lowerEnd, smax, smin;
  } cases[] = {
      {2, 2, 0.5f, 0.5f, 130, 10},    // a spectrum: range 120 over a minimum of 10
      {1, 2, 0.5f, 0.5f, 60, -40},    // over the history's factor
      {1, 1, 2.0f, 2.0f, 240, -160},  // a single case: the history scaled by 2
  };
  for (const auto& c : cases) {
    auto s = std::make_unique<ProgramState>();  // as the batch's Select leaves it
    s->analysisOptions.LoadingType = c.type;
    s->analysisOptions.AnalysisMode = c.mode;
    s->loadingDbState.SelectedLoadingBatch = 4;
    s->loadingDatabase.BatchHistoryMax[4] = 120;
    s->loadingDatabase.BatchHistoryMin[4] = -80;
    s->jobTexts.LoadingName = "Batch name";
    CommitJobLoadingOverBatch(job, *s);
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.mode));
    EXPECT_EQ(s->jobTexts.LoadingName, "Crane runway");
    EXPECT_EQ(s->resultsDisplay.DamageDisplayMode, 1);
    const LoadingData& r = s->loadingData;
    EXPECT_EQ(r.StressRange, 120.0f);
    EXPECT_EQ(r.StressRangeFrom, 40.0f);
    EXPECT_EQ(r.StressMinOrMeanInput, 10.0f);
    EXPECT_EQ(r.ScalingFactor, c.factor);
    EXPECT_EQ(r.ScalingFactorMax, 2.0f);
    EXPECT_EQ(r.ScalingFactorMin, c.lowerEnd);
    EXPECT_EQ(r.SpectrumSmax, 130.0f);
    EXPECT_EQ(r.LoadSmax, c.smax);
    EXPECT_EQ(r.LoadSmin, c.smin);
  }
}

// A distribution's law chosen over the batch's own, with the Q and R fitted
// for it, comes back over the batch's law, also where the problem definition
// went on to use the batch as another loading type; a batch that holds no
// distribution, and a file that keeps no law, leave the batch's law.
TEST(JobRestore, ADistributionsLawChosenOverTheBatchComesBack) {
  auto saved = DatabaseJobInUsUnits();
  saved->analysisOptions.LoadingType = 4;
  LoadingData& l = saved->loadingData;
  l.DistributionType = 2;
  l.DistributionName = "Weibull";
  l.DistQ = l.DistQInput = .40837184f;
  l.DistR = l.DistRInput = 2.3179748f;
  const JobFile withLaw = JobFileOf(*saved);
  JobFile withoutLaw = withLaw;  // a file of a layout before the law was kept
  withoutLaw.Distribution.reset();
  const struct {
    const char* what;
    int16_t type;
    float batchR;
    bool fileKeepsLaw, jobsLaw;
  } cases[] = {
      {"distribution", 4, 3, true, true},
      {"distribution batch kept for a spectrum", 2, 3, true, true},
      {"distribution batch kept for a history", 1, 3, true, true},
      {"spectrum batch with a distribution", 3, 3, true, true},
      {"older file", 4, 3, false, false},
      {"older file, batch kept for a spectrum", 2, 3, false, false},
      {"spectrum batch without a distribution", 2, 0, true, false},
  };
  for (const auto& c : cases) {
    auto s = std::make_unique<ProgramState>();  // as the Select of a Beta batch leaves it
    s->analysisOptions.LoadingType = c.type;
    s->loadingDbState.SelectedLoadingBatch = 3;
    s->loadingDatabase.BatchR[3] = c.batchR;
    LoadingData& r = s->loadingData;
    r.DistributionType = 1;
    r.DistQ = r.DistQInput = 2;
    r.DistR = r.DistRInput = 3;
    CommitJobLoadingOverBatch(c.fileKeepsLaw ? withLaw : withoutLaw, *s);
    EXPECT_EQ(r.DistributionType, c.jobsLaw ? 2 : 1) << c.what;
    EXPECT_EQ(r.DistributionName, c.jobsLaw ? "Weibull " : "Beta ") << c.what;
    EXPECT_EQ(r.DistQInput, c.jobsLaw ? .40837184f : 2.0f) << c.what;
    EXPECT_EQ(r.DistRInput, c.jobsLaw ? 2.3179748f : 3.0f) << c.what;
    EXPECT_EQ(r.DistQ, r.DistQInput) << c.what;
    EXPECT_EQ(r.DistR, r.DistRInput) << c.what;
  }
}

// A batch is taken back under the job's loading type when it holds what that
// type needs, else under the type it was taken for before the problem
// definition used it as another loading.
TEST(JobRestore, TheLoadingTypeABatchIsTakenBackUnder) {
  auto db = std::make_unique<LoadingDatabase>();
  db->BatchPointCount[1] = 9;  // a history
  db->BatchLevelCount[2] = 3;  // a spectrum
  db->BatchR[3] = 2;           // a distribution
  db->BatchPointCount[4] = 9;  // a history with its levels
  db->BatchLevelCount[4] = 3;
  const struct {
    int batch;
    int16_t jobType, taken;
  } cases[] = {{1, 1, 1}, {1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {2, 2, 2}, {2, 3, 3}, {2, 1, 2}, {2, 4, 2},
               {3, 4, 4}, {3, 3, 4}, {4, 3, 3}, {4, 2, 2}, {4, 4, 1}, {5, 3, 3}, {99, 2, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(LoadingTypeToRetake(*db, c.batch, c.jobType), c.taken) << c.batch << " as " << c.jobType;
  }
}

}  // namespace

// Record 4's length factor is the unit flag: exactly 1 opens as SI, any other
// value as US (with the US factors, whatever the file held).
TEST_F(JobFileTest, ALengthFactorOtherThanOneOpensAsUs) {
  const std::string good = JobFileBytes(JobFileOf(*TypedInConstantAmplitudeJob()));
  const std::string record4 = "\r\n 1  1  1 -1 \r\n";
  ASSERT_NE(good.find(record4), std::string::npos);
  const struct {
    const char* factor;
    UnitSystem system;
  } cases[] = {{" 1 ", UnitSystem::SI}, {" .03937008 ", UnitSystem::US}, {" .0393701 ", UnitSystem::US},
               {" 7 ", UnitSystem::US},  {" 0 ", UnitSystem::US},         {"-1 ", UnitSystem::US},
               {" .9999999 ", UnitSystem::US}};
  for (const auto& c : cases) {
    std::string bytes = good;
    bytes.replace(bytes.find(record4), record4.size(), std::string("\r\n 1 ") + c.factor + " 1 -1 \r\n");
    Put(bytes);
    auto state = std::make_unique<ProgramState>();
    ASSERT_TRUE(Open(*state)) << c.factor << host.Transcript();
    EXPECT_TRUE(state->unitSettings == UnitsOf(c.system)) << c.factor;
  }
}

// A value that no file may hold (an infinity computed somewhere) is not
// written: the save is refused and the old file stays as it was.
TEST_F(JobFileTest, ANonFiniteValueIsNeverSaved) {
  Put("old job");
  auto state = TypedInConstantAmplitudeJob();
  state->materialData.ThicknessFactor = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(SaveJobFile(path, *state, host));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Overflow");
  EXPECT_EQ(host.messages[0].title, " Saving the Job");
  EXPECT_EQ(Get(), "old job");
}
