#pragma once

#include <vector>

#include "loading/loading_records.h"

struct ProgramState;

// A block spectrum keeps each level's stress relative to its batch's upper
// stress, whatever order the levels stand in: the calculation takes level i
// at its relative stress times the upper range in use, and every diagram of
// a spectrum and of its damage draws the levels from the highest down. A
// batch written by hand need not hold a level at 1: the spectrum is the
// loading its levels stand for, and its largest range is that of its largest
// level, by which the calculation judges the loading (the infinite life,
// the overloads, the notch's yield) and to which the diagrams scale it.

// The stress of level k of batch b, as every diagram of a spectrum and of
// its damage draws it: its relative stress times the batch's upper stress.
inline float BatchLevelStressOf(const LoadingDatabase& db, int b, int k) {
  return db.BatchLevelStress[b][k] * db.BatchUpper[b];
}

// Levels 1 .. n (n within 0 .. kLevelMax) from the highest relative stress
// down, levels of equal stress in the order they stand: the order in which
// the diagrams draw a spectrum's levels and its damage bars.
std::vector<int> LevelsFromTheTop(const LoadingDatabase::LevelRow& stress, int n);

// The levels that taking a batch of `count` levels (its BatchLevelCount)
// gives the loading: the whole number nearest to it (halves to even), within
// 0 .. kLevelMax; none for a count that is not above 0.
int BatchLevelsTaken(float count);

// The upper level among levels 1 .. n: the first of the highest relative
// stress (1 where n is below 1).
int UpperLevelOf(const LoadingDatabase::LevelRow& stress, int n);

// The factor by which the loading's stress range (StressRange, StressRangeTo:
// the upper stress a block spectrum's levels are relative to) becomes the
// largest range the loading holds: a block spectrum's largest relative level,
// 1 or not; 1 for any other loading type, whose range is its largest, and
// for a spectrum without levels (one waiting for its batch), which is judged
// by its range as typed.
float LargestLevelFactor(const ProgramState& s);
// The same factor of a loading of type `loadingType` whose levels 1 .. n
// stand at the relative stresses `stress`: the job's (LargestLevelFactor),
// or a database batch's as the job's loading type would take it.
float LargestLevelFactorOf(int16_t loadingType, const LoadingDatabase::LevelRow& stress, int n);

// The factor by which the loading's stress range is shown and typed (the SS
// boxes of the spectrum and of the spectrum shown as a distribution, the
// summary report's SSmax, the master curve's SS and its load levels, a
// simulation's SS): LargestLevelFactor, so that a block spectrum shows its
// largest range whatever its batch's upper level; 1 where that is no factor
// above 0 (a spectrum whose every level stands at 0 or below shows its
// range as typed).
float ShownRangeFactor(const ProgramState& s);
float ShownRangeFactorOf(int16_t loadingType, const LoadingDatabase::LevelRow& stress, int n);

// The stress a diagram scales batch b's block spectrum of levels 1 .. n to:
// the stress of its largest level, or the batch's upper stress where no
// level stands above 0.
float BatchLargestStressOf(const LoadingDatabase& db, int b, int n);
