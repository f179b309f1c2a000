#include "loading/selected_batch.h"

#include <gtest/gtest.h>

#include "loading/loading_db_file.h"
#include "program_state.h"
#include "support/fake_host.h"

namespace {

TEST(SelectedBatchOf, KeepsTheBatchWithinTheDatabaseRows) {
  struct Case {
    int16_t selected;
    int batch;
    bool inDatabase;
  };
  const Case cases[] = {{0, 0, true}, {7, 7, true}, {20, 20, true}, {21, 20, false}, {-1, 0, false}, {300, 20, false}};
  for (const Case& c : cases) {
    ProgramState s;
    s.loadingDbState.SelectedLoadingBatch = c.selected;
    EXPECT_EQ(SelectedBatchOf(s), c.batch) << c.selected;
    EXPECT_EQ(BatchInRecords(s.loadingDbState.SelectedLoadingBatch), c.inDatabase) << c.selected;
  }
}

// The spectrum diagram, and the spectrum shown as a distribution, are drawn
// from the selected batch's row: only a spectrum job on a selected batch
// with levels has one, and a loading database read gives it up.
TEST(SpectrumOfSelectedBatch, NeedsASpectrumJobOnASelectedBatchWithLevels) {
  struct Case {
    const char* what;
    int16_t type, selected;
    float levels;
    bool databaseReadSince, spectrumOfBatch;
  };
  using namespace loading_type;
  const Case cases[] = {
      {"spectrum on batch 3", kSpectrum, 3, 4, false, true},
      {"on the last row", kSpectrum, kLoadingBatchMax, 4, false, true},
      {"a batch without levels", kSpectrum, 3, 0, false, false},
      {"typed in", kSpectrum, 0, 4, false, false},
      {"beyond the rows", kSpectrum, kLoadingBatchMax + 1, 4, false, false},
      {"constant amplitude", kConstantAmplitude, 3, 4, false, false},
      {"history", kHistory, 3, 4, false, false},
      {"distribution", kDistribution, 3, 4, false, false},
      {"the database read again", kSpectrum, 3, 4, true, false},
  };
  for (const Case& c : cases) {
    ProgramState s;
    FakeHost host;
    s.analysisOptions.LoadingType = c.type;
    s.loadingDbState.LoadingSource = 1;
    s.loadingDbState.SelectedLoadingBatch = c.selected;
    s.loadingDatabase.BatchLevelCount[3] = s.loadingDatabase.BatchLevelCount[kLoadingBatchMax] = c.levels;
    s.loadingDatabase.BatchR[3] = 2.0f;
    // A folder without a database: the read fails and keeps the rows, but
    // gives up the selection all the same.
    s.fatigueDbState.DatabaseDir = "/nonexistent folder of the loading database";
    if (c.databaseReadSince) ReadLoadingDatabase(s, host);
    EXPECT_EQ(SpectrumOfSelectedBatch(s), c.spectrumOfBatch) << c.what;
  }
}

}  // namespace
