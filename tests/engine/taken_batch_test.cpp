// The loading taken from a database batch after another loading database
// was read: the read gives up the selected batch, not the loading, so the
// loading in use is still the batch taken (as the job opened anew takes it
// from the batch's own folder) until it is kept as typed in.

#include <gtest/gtest.h>

#include <string>

#include "engine/history_point.h"
#include "engine/job_checks.h"
#include "loading/batch_rows.h"
#include "loading/batch_selection.h"
#include "loading/loading_db_file.h"
#include "loading/loading_db_fixtures.h"
#include "loading/scaling_factor.h"
#include "loading/selected_batch.h"
#include "program_state.h"
#include "support/fake_host.h"
#include "support/message_trace.h"
#include "support/scoped_folder.h"

namespace {

using ldb_fixture::Batch;
using ldb_fixture::DatabaseText;

// Row `batch` of `db` alone, in a database of start values, to compare rows.
LoadingDatabase RowOf(const LoadingDatabase& db, int batch) {
  LoadingDatabase row;
  CopyBatchRow(db, batch, row, kTakenBatchRow);
  return row;
}

void ReadDatabaseOf(ProgramState& s, Host& host, const ScopedTempFolder& folder) {
  s.fatigueDbState.DatabaseDir = folder.path().string();
  ASSERT_TRUE(ReadLoadingDatabase(s, host));
}

TEST(TakenBatch, TheLoadingStaysTheBatchTakenAfterAnotherDatabaseIsRead) {
  // The first folder's batches: 1 a history, 2 a spectrum, 3 a distribution.
  // The second folder holds three batches without loading at the same rows.
  ScopedTempFolder first{"taken_batch_first"}, second{"taken_batch_second"};
  ldb_fixture::PutThreeBatches(first.path());
  Batch empty;
  second.Write("duvdt.dat", DatabaseText(-2, {empty, empty, empty}));
  struct Case {
    const char* what;
    int batch;
    int16_t type;
    bool keptAsTypedIn;  // then the loading is given up as typed in
    bool ready;
  };
  const Case cases[] = {
      {"history", 1, 1, false, true},
      {"spectrum", 2, 2, false, true},
      {"distribution", 3, 4, false, true},
      {"history kept as typed in", 1, 1, true, false},
      {"spectrum kept as typed in", 2, 2, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramState s;
    FakeHost host;
    MessagesOnFailure trace{host};
    ReadDatabaseOf(s, host, first);
    s.analysisOptions.LoadingType = c.type;
    s.loadingDbState.BrowsedLoadingBatch = static_cast<int16_t>(c.batch);
    ASSERT_EQ(TakeBrowsedBatch(s, host), BatchTaking::Taken);
    // as taken: a history's record time is that of its file
    const LoadingDatabase taken = RowOf(s.loadingDatabase, c.batch);

    ReadDatabaseOf(s, host, second);
    if (c.keptAsTypedIn) KeepLoadingAsTypedIn(s);
    EXPECT_EQ(s.loadingDbState.SelectedLoadingBatch, 0);
    EXPECT_EQ(LoadingReadyFor(c.type, s), c.ready);
    const LoadingDatabase inUse = RowOf(s.loadingDatabase, SelectedBatchOf(s));
    EXPECT_TRUE(inUse == (c.keptAsTypedIn ? LoadingDatabase{} : taken));
  }
}

TEST(TakenBatch, AHistoryTakenKeepsItsPointsAndExtremesAfterAnotherDatabaseIsRead) {
  ScopedTempFolder first{"taken_history_first"}, second{"taken_history_second"};
  ldb_fixture::PutThreeBatches(first.path());
  second.Write("duvdt.dat", DatabaseText(-2, {ldb_fixture::HistoryBatch("Other", 4, "300", "-300")}));
  ProgramState s;
  FakeHost host;
  MessagesOnFailure trace{host};
  ReadDatabaseOf(s, host, first);
  s.analysisOptions.LoadingType = 1;
  s.loadingDbState.BrowsedLoadingBatch = 1;
  ASSERT_EQ(TakeBrowsedBatch(s, host), BatchTaking::Taken);
  ReadDatabaseOf(s, host, second);
  // The crane history of 9 points from -80 to 120, not the other folder's batch 1.
  EXPECT_EQ(HistoryPointsInUse(s), 9);
  const HistoryExtremes e = ScaledHistoryExtremes(s, SelectedBatchOf(s), 2.0f);
  EXPECT_EQ(e.max, 240.0f);
  EXPECT_EQ(e.min, -160.0f);
  EXPECT_EQ(s.loadingDatabase.BatchName[1], "Other");
}

// Reading the database the batch was taken from again, where its file still
// holds the batch at its number as taken, keeps the batch selected: its row
// is the one taken (a history's record time its file's, not the
// database's) and the loading is ready. Any other read gives the selection
// up, and the loading stays the batch taken, ready, with its levels.
TEST(TakenBatch, ReadingItsOwnDatabaseAgainKeepsTheBatchSelected) {
  ScopedTempFolder own{"taken_batch_own"}, copy{"taken_batch_copy"};
  ldb_fixture::PutThreeBatches(copy.path());
  const std::string ownFolder = own.path().string();
  struct Case {
    const char* what;
    int batch;
    int16_t type;
    std::string readFrom;     // the folder read again
    std::string fileThen;     // its database then ("" the one the batch was taken from)
    bool kept;
  };
  Batch empty;
  const Batch gust =
      ldb_fixture::SpectrumBatch("Gust spectrum", {{"1", "10"}, {"0.6", "990"}, {"0.3", "99000"}}, "240", "72", "100000");
  const Case cases[] = {
      {"spectrum, its own folder", 2, 2, ownFolder, "", true},
      {"history, its own folder", 1, 1, ownFolder, "", true},
      {"distribution, its own folder", 3, 4, ownFolder, "", true},
      {"its own folder written with a separator at its end", 2, 2, ownFolder + "/", "", true},
      {"a copy of its database in another folder", 2, 2, copy.path().string(), "", false},
      {"its batch's cycles changed", 2, 2, ownFolder, ldb_fixture::ThreeBatchesText("50000"), false},
      {"its batch moved to another number", 2, 2, ownFolder, DatabaseText(-2, {empty, empty, gust}), false},
      {"its batch at its number, the batches around it changed", 2, 2, ownFolder, DatabaseText(-2, {empty, gust}), true},
      {"a file that cannot be read", 2, 2, ownFolder, "x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ldb_fixture::PutThreeBatches(own.path());
    ProgramState s;
    FakeHost host;
    ReadDatabaseOf(s, host, own);
    s.analysisOptions.LoadingType = c.type;
    s.loadingDbState.BrowsedLoadingBatch = static_cast<int16_t>(c.batch);
    ASSERT_EQ(TakeBrowsedBatch(s, host), BatchTaking::Taken) << host.Transcript();
    const LoadingDatabase taken = RowOf(s.loadingDatabase, c.batch);
    if (!c.fileThen.empty()) own.Write("duvdt.dat", c.fileThen);

    s.fatigueDbState.DatabaseDir = c.readFrom;
    const int levels = LoadingLevelCount(s);
    ReadLoadingDatabase(s, host);
    EXPECT_EQ(s.loadingDbState.SelectedLoadingBatch, c.kept ? c.batch : 0);
    EXPECT_EQ(LoadingLevelCount(s), levels);
    EXPECT_TRUE(s.wizardFlags.LoadingDataReady);
    EXPECT_TRUE(LoadingReadyFor(c.type, s));
    EXPECT_TRUE(RowOf(s.loadingDatabase, SelectedBatchOf(s)) == taken) << "the loading is the batch taken";
  }
}

}  // namespace
