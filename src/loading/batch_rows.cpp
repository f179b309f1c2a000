/*
 * Copies, clears and compares whole rows of the loading database's parallel batch arrays.
 * ClearBatchRow is a CopyBatchRow from a default-constructed database, and HoldsTheSameBatch
 * compares every array that CopyBatchRow copies except BatchBlockTime.
 */
#include "loading/batch_rows.h"

#include <tuple>

void ClearBatchRow(LoadingDatabase& db, int i) {
  // Built once, on the first call, and shared by every later clear.
  static const LoadingDatabase kFresh;
  CopyBatchRow(kFresh, i, db, i);
}

// Each batch array needs its own line here; an array added to the row must also be added to the
// tie in HoldsTheSameBatch.
void CopyBatchRow(const LoadingDatabase& db, int from, LoadingDatabase& into, int to) {
  into.BatchQuantity[to] = db.BatchQuantity[from];
  into.BatchName[to] = db.BatchName[from];
  into.BatchBlockTime[to] = db.BatchBlockTime[from];
  into.BatchLevelCount[to] = db.BatchLevelCount[from];
  into.BatchPointCount[to] = db.BatchPointCount[from];
  into.BatchHistoryMax[to] = db.BatchHistoryMax[from];
  into.BatchHistoryMin[to] = db.BatchHistoryMin[from];
  into.BatchLevelStress[to] = db.BatchLevelStress[from];
  into.BatchLevelCycles[to] = db.BatchLevelCycles[from];
  into.BatchUpper[to] = db.BatchUpper[from];
  into.BatchLower[to] = db.BatchLower[from];
  into.BatchBlockCycles[to] = db.BatchBlockCycles[from];
  into.BatchQ[to] = db.BatchQ[from];
  into.BatchR[to] = db.BatchR[from];
  into.BatchDistType[to] = db.BatchDistType[from];
  into.BatchSu[to] = db.BatchSu[from];
  into.BatchSy[to] = db.BatchSy[from];
  into.BatchKf[to] = db.BatchKf[from];
}

bool HoldsTheSameBatch(const LoadingDatabase& file, int i, const LoadingDatabase& taken, int j) {
  // Every value of a row but its record time.
  const auto values = [](const LoadingDatabase& d, int k) {
    return std::tie(d.BatchQuantity[k], d.BatchName[k], d.BatchLevelCount[k], d.BatchPointCount[k],
                    d.BatchHistoryMax[k], d.BatchHistoryMin[k], d.BatchLevelStress[k], d.BatchLevelCycles[k],
                    d.BatchUpper[k], d.BatchLower[k], d.BatchBlockCycles[k], d.BatchQ[k], d.BatchR[k],
                    d.BatchDistType[k], d.BatchSu[k], d.BatchSy[k], d.BatchKf[k]);
  };
  // Judged by the taken row's point count, not the file's: only then is the record time left out
  // of the comparison.
  const bool history = taken.BatchPointCount[j] > 0;
  return values(file, i) == values(taken, j) && (history || file.BatchBlockTime[i] == taken.BatchBlockTime[j]);
}
