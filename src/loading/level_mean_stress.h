#pragma once

#include <cstdint>

// The mean and the extremes of each level of a constant amplitude or a
// block spectrum, from its stresses as typed: the range of its largest
// level beside a minimum or a mean, by the input mode (1 range and
// minimum, 2 amplitude and mean). Every level takes the mean of the
// largest level: a mean typed is every level's; a minimum typed is the
// largest level's, whose mean is half its range above it. A level's
// maximum is that mean plus half the level's own range, its minimum that
// mean less half of it. So a loading typed either way, with the same
// largest level, is the same loading: the calculation (the mean-stress
// correction, the notch's yield, the overload checks) and the boxes (a
// minimum refused for the mean it gives) all take a level's stresses from
// here.

struct LevelStresses {
  float mean = 0.0f;
  float max = 0.0f;
  float min = 0.0f;
};

// The mean every level takes: `largestRange` / 2 + `minOrMean` in mode 1,
// `minOrMean` in mode 2.
float LevelMeanOf(float largestRange, float minOrMean, int16_t mode);

// The stresses of a level of range `levelRange` (its magnitude: a range
// typed below 0 beside a minimum that keeps the mean at or above 0 is the
// same cycle) in the loading of largest range `largestRange`.
LevelStresses LevelStressesOf(float levelRange, float largestRange, float minOrMean, int16_t mode);

// Whether the mean the levels take is refused as below 0: a mean typed
// below 0; the mean a minimum gives below 0 by more than 0.0015 MPa (a
// minimum may fall short of the largest level's half range by a hair: one
// converted from the mean, or from other units, rounds). False for a NaN,
// which the boxes refuse by their own reasons.
bool LevelMeanBelowZero(float largestRange, float minOrMean, int16_t mode);
