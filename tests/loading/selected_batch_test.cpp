#include "loading/selected_batch.h"

#include <gtest/gtest.h>

#include <vector>

#include "loading/batch_selection.h"
#include "loading/level_count.h"
#include "loading/level_stress.h"
#include "loading/loading_db_file.h"
#include "loading/loading_db_fixtures.h"
#include "program_state.h"
#include "support/fake_host.h"
#include "support/scoped_folder.h"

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

// What the job's loading holds as it comes to be, step by step: a block
// spectrum taken from a batch keeps its levels while another folder's
// loading database is read (which gives up the selection, not the loading)
// and loses them once it is left for the keyboard or another batch without
// levels is taken. The calculation's level count and the largest level it
// judges the loading by, and the spectrum's views, follow one count.
TEST(LoadingLevelCount, TheLevelsOfTheBatchTheLoadingIsTakenFrom) {
  using namespace loading_type;
  ScopedTempFolder own{"loading_levels_own"}, other{"loading_levels_other"};
  // Batch 1 a history, 2 a spectrum whose largest level stands at 1.25.
  own.Write("duvdt.dat",
            ldb_fixture::DatabaseText(-2, {ldb_fixture::HistoryBatch("Crane history", 9, "120", "-80"),
                                           ldb_fixture::SpectrumBatch("High", {{"0.5", "500"}, {"1.25", "5"}},
                                                                      "160", "20", "505")}));
  own.Write("duvhs.1", ldb_fixture::ThreeBatchesHistoryText());
  ldb_fixture::PutThreeBatches(other.path());
  enum Step { kTakeSpectrum, kTakeHistory, kReadOther, kReadOwn, kLeaveForKeyboard, kUseAsConstantAmplitude };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    int levels;
    bool spectrumOfBatch;
    int16_t levelCount;  // as the calculation settles it
    float largest;       // the factor to the largest level
  };
  const Case cases[] = {
      {"nothing taken", {}, 0, false, 0, 1.0f},
      {"a spectrum batch taken", {kTakeSpectrum}, 2, true, 2, 1.25f},
      {"then another folder's database read", {kTakeSpectrum, kReadOther}, 2, true, 2, 1.25f},
      {"then its own folder's read again", {kTakeSpectrum, kReadOwn}, 2, true, 2, 1.25f},
      {"another folder's, then left for the keyboard", {kTakeSpectrum, kReadOther, kLeaveForKeyboard}, 0, false, 0, 1.0f},
      {"then a history batch taken, the job a spectrum again", {kTakeSpectrum, kTakeHistory}, 0, false, 0, 1.0f},
      {"used as a constant amplitude", {kTakeSpectrum, kUseAsConstantAmplitude}, 2, false, 1, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramState s;
    FakeHost host;
    s.analysisOptions.LoadingType = kSpectrum;
    const auto read = [&](const ScopedTempFolder& folder) {
      s.fatigueDbState.DatabaseDir = folder.path().string();
      ASSERT_TRUE(ReadLoadingDatabase(s, host)) << host.Transcript();
    };
    const auto take = [&](int16_t batch) {
      s.loadingDbState.BrowsedLoadingBatch = batch;
      ASSERT_EQ(TakeBrowsedBatch(s, host), BatchTaking::Taken) << host.Transcript();
    };
    read(own);
    for (const Step step : c.steps) {
      switch (step) {
        case kTakeSpectrum: take(2); break;
        case kTakeHistory:  // as a history, then defined a spectrum again
          s.analysisOptions.LoadingType = kHistory;
          take(1);
          s.analysisOptions.LoadingType = kSpectrum;
          break;
        case kReadOther: read(other); break;
        case kReadOwn: read(own); break;
        case kLeaveForKeyboard: LeaveBatchForKeyboard(s); break;
        case kUseAsConstantAmplitude: s.analysisOptions.LoadingType = kConstantAmplitude; break;
      }
    }
    EXPECT_EQ(LoadingLevelCount(s), c.levels);
    EXPECT_EQ(SpectrumOfLoadingBatch(s), c.spectrumOfBatch);
    EXPECT_EQ(LargestLevelFactor(s), c.largest);
    SettleLevelCount(s);
    EXPECT_EQ(s.loadingData.LevelCount, c.levelCount);
  }
}

}  // namespace
