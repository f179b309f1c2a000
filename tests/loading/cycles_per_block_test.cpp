#include "loading/cycles_per_block.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "program_state.h"

namespace {

// Batch 3 holds a history of 0, 100, 0, 100, 0 (two rainflow cycles a block,
// the history repeated), and also spectrum levels with 200,000 cycles a
// block; batch 4 is a Weibull distribution of 100,000 cycles a block. The
// block volume typed is 5,000.
ProgramState Batches(int16_t type, int16_t batch, int16_t source) {
  ProgramState s;
  s.analysisOptions.LoadingType = type;
  s.loadingDbState.SelectedLoadingBatch = batch;
  s.loadingDbState.LoadingSource = source;
  LoadingDatabase& db = s.loadingDatabase;
  db.BatchPointCount[3] = 5;
  db.BatchLevelCount[3] = 4;
  db.BatchBlockCycles[3] = 200000;
  db.BatchR[4] = 1.2f;
  db.BatchBlockCycles[4] = 100000;
  s.loadingData.HistoryPoints = {0, 0, 100, 0, 100, 0, 0};
  s.loadingData.BlockVolumeEntry = 5000;
  return s;
}

// The cycles of one block follow the loading type in use, whatever else the
// batch holds; a life in blocks times them is the life in cycles.
TEST(CyclesPerBlockInUse, FollowTheLoadingTypeNotTheBatch) {
  struct Case {
    const char* what;
    int16_t type, batch, source;
    int32_t cycles;
    double lifeOf50000Blocks;  // in cycles, by hand
  };
  const Case cases[] = {
      {"a history on a batch that also holds levels", 1, 3, 1, 2, 1e5},
      {"a spectrum on the same batch", 2, 3, 1, 200000, 1e10},
      {"constant amplitude on the same batch", 3, 3, 1, 1, 5e4},
      {"constant amplitude typed", 3, 0, 2, 1, 5e4},
      {"a distribution taken from the database", 4, 4, 1, 100000, 5e9},
      {"a distribution typed, the batch's row still there", 4, 4, 2, 5000, 2.5e8},
      {"a distribution typed on no batch", 4, 0, 2, 5000, 2.5e8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramState s = Batches(c.type, c.batch, c.source);
    int32_t cycles = -1;
    ASSERT_TRUE(CyclesPerBlockInUse(s, cycles));
    EXPECT_EQ(cycles, c.cycles);
    EXPECT_EQ(50000.0 * cycles, c.lifeOf50000Blocks);
  }
}

// A batch's block cycles that are no count of 0 to 2,147,483,647: neither a
// spectrum nor a distribution taken from the batch has cycles per block (the
// cycles are left as they were; the batch is refused where it would be
// taken), and a distribution does not take the block volume typed instead.
TEST(CyclesPerBlockInUse, BlockCyclesBeyondACount) {
  for (const float beyond : {3.0e9f, -5.0f}) {
    ProgramState s = Batches(2, 3, 1);
    s.loadingDatabase.BatchBlockCycles[3] = beyond;
    int32_t cycles = 5;
    EXPECT_FALSE(CyclesPerBlockInUse(s, cycles)) << beyond;
    EXPECT_EQ(cycles, 5);

    s = Batches(4, 4, 1);
    s.loadingDatabase.BatchBlockCycles[4] = beyond;
    EXPECT_FALSE(CyclesPerBlockInUse(s, cycles)) << beyond;
    EXPECT_EQ(cycles, 5);
    s.loadingDbState.LoadingSource = 2;  // typed in: the block volume
    EXPECT_TRUE(CyclesPerBlockInUse(s, cycles));
    EXPECT_EQ(cycles, 5000);
  }

  ProgramState s = Batches(0, 4, 1);  // no loading type
  int32_t cycles = 7;
  EXPECT_FALSE(CyclesPerBlockInUse(s, cycles));
  EXPECT_EQ(cycles, 7);
}

}  // namespace
