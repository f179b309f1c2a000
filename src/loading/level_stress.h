#pragma once

#include "loading/loading_records.h"

// The stress of level k of batch b, as every diagram of a spectrum and of
// its damage draws it: the database (and its file) keeps a level's stress
// relative to the batch's upper stress, the largest range of the spectrum,
// and the calculation scales it so.
inline float BatchLevelStressOf(const LoadingDatabase& db, int b, int k) {
  return db.BatchLevelStress[b][k] * db.BatchUpper[b];
}
