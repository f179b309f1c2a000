#pragma once

#include <vector>

#include "loading/loading_records.h"

// A block spectrum keeps each level's stress relative to its batch's upper
// stress, the largest range of the spectrum, whatever order the levels stand
// in: the calculation takes level i at its relative stress times the upper
// range in use, and every diagram of a spectrum and of its damage draws the
// levels from the highest down.

// The stress of level k of batch b, as every diagram of a spectrum and of
// its damage draws it: its relative stress times the batch's upper stress.
inline float BatchLevelStressOf(const LoadingDatabase& db, int b, int k) {
  return db.BatchLevelStress[b][k] * db.BatchUpper[b];
}

// Levels 1 .. n (n within 0 .. kLevelMax) from the highest relative stress
// down, levels of equal stress in the order they stand: the order in which
// the diagrams draw a spectrum's levels and its damage bars.
std::vector<int> LevelsFromTheTop(const LoadingDatabase::LevelRow& stress, int n);

// The upper level among levels 1 .. n: the first of the highest relative
// stress (1 where n is below 1).
int UpperLevelOf(const LoadingDatabase::LevelRow& stress, int n);
