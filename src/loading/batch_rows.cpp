#include "loading/batch_rows.h"

void ClearBatchRow(LoadingDatabase& db, int i) {
  static const LoadingDatabase kFresh;
  CopyBatchRow(kFresh, i, db, i);
}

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
