#pragma once

#include "loading/loading_records.h"

// Rows of the loading database's batch arrays as a whole.
//
// Row 0 is no batch of the file: it holds the batch that the job's loading
// was taken from, copied when it was taken (all start values for a loading
// typed in). Reading another database gives up the selected batch
// (SelectedLoadingBatch 0) but keeps row 0, so that the loading in use, which
// every rule reads through SelectedBatchOf, stays the batch the job holds:
// its history's points and extremes, its levels and its distribution, as the
// job opened anew takes them from the batch's own database.
inline constexpr int kTakenBatchRow = 0;

// Row i with its start values (quantity, name, counts, levels, kind 0,
// strengths and notch factor 0).
void ClearBatchRow(LoadingDatabase& db, int i);

// Row `to` of `into` := row `from` of `db`, every array.
void CopyBatchRow(const LoadingDatabase& db, int from, LoadingDatabase& into, int to);

// Whether row i of `file` (a database as its file holds it) holds the batch
// that row j of `taken` holds: every value alike, but for a history the
// record time, which the history's own file gives once it is read.
bool HoldsTheSameBatch(const LoadingDatabase& file, int i, const LoadingDatabase& taken, int j);
