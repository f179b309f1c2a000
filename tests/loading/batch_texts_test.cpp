/*
 * Checks the texts the batch browser shows for one row of the loading database: BrowseLoadingBatch
 * takes the program state and a batch number and returns a BatchBrowserTexts of ready-formatted
 * strings. The tests either fill database rows directly or read whole databases with
 * ReadLoadingDatabase, from fixture text written to a temporary folder or from the examples
 * folder, and then compare single fields. Stresses follow the unit settings, strains are shown in
 * micro-strain, and counts and times stay as stored. Each test builds its own ProgramState, so
 * nothing carries over between tests.
 */
#include "loading/batch_texts.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "loading/loading_db_file.h"
#include "loading/loading_db_fixtures.h"
#include "program_state.h"
#include "support/fake_host.h"
#include "support/scoped_folder.h"

namespace {

// A stress history of 1000 points with a spectrum of 3 levels.
void HistoryAndSpectrum(ProgramState& s, int k) {
  // Fills row k with both a history (points, extremes, block time) and a spectrum (levels, bounds,
  // cycles per block), but leaves R at 0, so the row holds no distribution and shows no kind.
  LoadingDatabase& db = s.loadingDatabase;
  db.BatchQuantity[k] = "Stress ";
  db.BatchName[k] = "Crane hook";
  db.BatchPointCount[k] = 1000;
  db.BatchHistoryMax[k] = 250.5f;
  db.BatchHistoryMin[k] = -120;
  db.BatchBlockTime[k] = 12.25f;
  db.BatchLevelCount[k] = 3;
  db.BatchUpper[k] = 300;
  db.BatchLower[k] = 30;
  db.BatchBlockCycles[k] = 250000;
}

TEST(BrowseLoadingBatch, AStressBatchShowsItsValuesInTheStressUnit) {
  ProgramState s;
  // The count shown is the database's batch count, not the number of the browsed batch.
  s.loadingDbState.LoadingBatchCount = 4;
  HistoryAndSpectrum(s, 2);
  const BatchBrowserTexts t = BrowseLoadingBatch(s, 2);
  EXPECT_EQ(t.number, "2");
  EXPECT_EQ(t.count, "4");
  EXPECT_EQ(t.name, "Crane hook");
  EXPECT_EQ(t.historyTitle, "Stress History");
  EXPECT_EQ(t.spectrumTitle, "Stress Spectrum");
  EXPECT_EQ(t.distributionTitle, "Stress Distribution");
  EXPECT_EQ(t.historyMaxLabel, "Maximum Stress :");
  EXPECT_EQ(t.rangeMinLabel, "Minimum Stress Range:");
  EXPECT_EQ(t.points, "1000");
  // Whole values gain one decimal ("-120.0"), while 250.5 and 12.25 keep the decimals they have.
  EXPECT_EQ(t.historyMax, "250.5");
  EXPECT_EQ(t.historyMin, "-120.0");
  EXPECT_EQ(t.historyTime, "12.25");
  EXPECT_EQ(t.upper, "300.0");
  EXPECT_EQ(t.lower, "30.0");
  EXPECT_EQ(t.levels, "3");
  EXPECT_EQ(t.volume, "250000");
  EXPECT_EQ(t.spectrumTime, "12.25");
  EXPECT_EQ(t.unit, "MPa");
  EXPECT_EQ(t.kind, "") << "no distribution: R is 0";
  EXPECT_EQ(t.remark, "  DMSE(-)");

  // In US units the stresses follow the unit; counts and times do not.
  s.unitSettings = UnitsOf(UnitSystem::US);
  const BatchBrowserTexts us = BrowseLoadingBatch(s, 2);
  EXPECT_EQ(us.upper, "43.51");
  EXPECT_EQ(us.unit, "ksi");
  EXPECT_EQ(us.historyTime, "12.25");
}

// A distribution: the block's rows show its record time, which its life in hours uses.
TEST(BrowseLoadingBatch, ABatchWithoutHistoryOrLevelsShowsZerosAndItsRecordTime) {
  ProgramState s;
  // The row has no points and no levels, so the stored history maximum of 99 still shows as 0.0,
  // yet the record time appears on the spectrum side because R is above 0.
  s.loadingDatabase.BatchBlockTime[1] = 30;
  s.loadingDatabase.BatchHistoryMax[1] = 99;
  s.loadingDatabase.BatchR[1] = 2.5f;
  s.loadingDatabase.BatchDistType[1] = -1;
  const BatchBrowserTexts t = BrowseLoadingBatch(s, 1);
  EXPECT_EQ(t.historyMax, "0.0");
  EXPECT_EQ(t.historyTime, "0.0");
  EXPECT_EQ(t.spectrumTime, "30.0");
  EXPECT_EQ(t.r, "2.5");
}

TEST(BrowseLoadingBatch, AStrainBatchShowsMicroStrain) {
  ProgramState s;
  // A modulus of 1 counts as none given; browsing replaces it with 210000, as checked below.
  s.materialData.YoungModulus = 1;  // none given yet: 210000
  LoadingDatabase& db = s.loadingDatabase;
  db.BatchQuantity[1] = "Strain";
  db.BatchPointCount[1] = 500;
  db.BatchHistoryMax[1] = 1200;
  db.BatchUpper[1] = 1500;
  db.BatchQuantity[2] = "Strain";
  db.BatchLevelCount[2] = 4;
  // A strain spectrum stores its bounds in MPa: 210 x 1,000,000 / 210000 gives 1000.0
  // micro-strain.
  db.BatchUpper[2] = 210;
  const BatchBrowserTexts history = BrowseLoadingBatch(s, 1);
  EXPECT_EQ(s.materialData.YoungModulus, 210000.0f);
  EXPECT_EQ(history.historyTitle, "Strain History");
  EXPECT_EQ(history.historyMax, "1200.0");  // held in micro-strain
  EXPECT_EQ(history.upper, "1500.0");
  EXPECT_EQ(history.unit, "\xC2\xB5str");
  const BatchBrowserTexts spectrum = BrowseLoadingBatch(s, 2);
  EXPECT_EQ(spectrum.upper, "1000.0");  // MPa x 1,000,000 / E
  EXPECT_EQ(spectrum.unit, "\xC2\xB5str");
}

TEST(BrowseLoadingBatch, TheDistributionsQIsShownAsAStress) {
  struct Case {
    int16_t kind;
    float q, upper;
    const char* shown;
    const char* kind_text;
  };
  // Q is scaled by the upper bound for Weibull (0.5 x 200 = "100.0") and for log-normal, but not
  // for Beta; with an upper bound of 0 it is shown as stored. Kind -5 shows no kind text.
  const Case cases[] = {
      {0, 3.5f, 200, "3.5", "(Beta)"},       {-1, 0.5f, 200, "100.0", "(Weibull)"},
      {-2, -0.5f, 200, "4.798", "(Log-norm)"}, {-1, 0.5f, 0, "0.5", "(Weibull)"},
      {-2, -0.5f, 0, "-0.5", "(Log-norm)"},   {-5, 1.0f, 1, "1.0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ProgramState s;
    LoadingDatabase& db = s.loadingDatabase;
    db.BatchQuantity[1] = "Stress ";
    db.BatchR[1] = 2;
    db.BatchDistType[1] = c.kind;
    db.BatchQ[1] = c.q;
    db.BatchUpper[1] = c.upper;
    const BatchBrowserTexts t = BrowseLoadingBatch(s, 1);
    EXPECT_EQ(t.q, c.shown);
    EXPECT_EQ(t.kind, c.kind_text);
  }
}

// The kind beside "Stress Distribution" is that of the batch's distribution,
// and only a batch that holds one (R above 0) shows it, whatever else it
// holds: the examples' spectrum and history show none, their Weibull shows
// its kind, and so do a Beta, a log-normal and a spectrum that also holds a
// distribution; a batch's kind code without a distribution counts for nothing.
TEST(BrowseLoadingBatch, OnlyABatchThatHoldsADistributionShowsItsKind) {
  using ldb_fixture::Batch;
  // The rows cover a Beta, a log-normal, a spectrum that also holds a Weibull (R 1.5), and a
  // history that has only a kind code and no R.
  Batch beta = ldb_fixture::DistributionBatch("Beta road", "0", "200", "1000", "3", "2");
  Batch logNormal = ldb_fixture::DistributionBatch("Log-normal road", "-2", "200", "1000", "0.5", "0.4");
  Batch spectrumAndWeibull = ldb_fixture::SpectrumBatch("Spectrum and Weibull", {{"1", "10"}, {"0.5", "90"}}, "200", "0", "100");
  spectrumAndWeibull.q = "0.3";
  spectrumAndWeibull.r = "1.5";
  spectrumAndWeibull.kind = "-1";
  Batch historyOfKindWeibull = ldb_fixture::HistoryBatch("History, kind code only", 9, "120", "-80");
  historyOfKindWeibull.kind = "-1";
  ScopedTempFolder extra{"batch_kinds"};
  extra.Write("duvdt.dat", ldb_fixture::DatabaseText(-2, {beta, logNormal, spectrumAndWeibull, historyOfKindWeibull}));
  // The examples' database sits in a folder beside the tests directory.
  const std::string examples = (std::filesystem::path(FLA_TESTS_DIR) / ".." / "examples").string();
  struct Case {
    std::string folder;
    int batch;
    const char* name;
    const char* kind;
  };
  const Case cases[] = {
      {examples, 1, "Block spectrum, 8 levels", ""},
      {examples, 2, "Weibull distribution", "(Weibull)"},
      {examples, 3, "Measured stress history", ""},
      {extra.path().string(), 1, "Beta road", "(Beta)"},
      {extra.path().string(), 2, "Log-normal road", "(Log-norm)"},
      {extra.path().string(), 3, "Spectrum and Weibull", "(Weibull)"},
      {extra.path().string(), 4, "History, kind code only", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramState s;
    FakeHost host;
    s.fatigueDbState.DatabaseDir = c.folder;
    // Reads the database file found in DatabaseDir; for the temporary folder this is the duvdt.dat
    // written above.
    ASSERT_TRUE(ReadLoadingDatabase(s, host));
    const BatchBrowserTexts t = BrowseLoadingBatch(s, c.batch);
    // Stops the case if the rows are read in another order, so the kind is never compared against
    // the wrong batch.
    ASSERT_EQ(t.name, c.name);
    EXPECT_EQ(t.distributionTitle, "Stress Distribution");
    EXPECT_EQ(t.kind, c.kind);
  }
}

TEST(BrowseLoadingBatch, TheRemarkShowsTheBatchsStrengthsAboveSu1Point0011) {
  ProgramState s;
  LoadingDatabase& db = s.loadingDatabase;
  db.BatchSy[1] = 400;
  db.BatchKf[1] = 1.5f;
  // An Su of 1.001 still counts as no strength given, so the remark stays "DMSE(-)"; with 500 it
  // lists all three values, giving Su and Sy in MPa.
  db.BatchSu[1] = 1.001f;
  EXPECT_EQ(BrowseLoadingBatch(s, 1).remark, "  DMSE(-)");
  db.BatchSu[1] = 500;
  EXPECT_EQ(BrowseLoadingBatch(s, 1).remark, "DMSE(+): Su=500 MPa, Sy=400 MPa, Kf=1.5");
}

}  // namespace
