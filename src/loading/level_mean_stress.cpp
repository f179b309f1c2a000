/*
 * Works out each level's mean, maximum and minimum from the typed largest range and
 * minimum-or-mean, and tests that mean against zero.
 */
#include "loading/level_mean_stress.h"

#include <cmath>

namespace {

// How far the mean that a minimum gives may fall below 0 (MPa).
constexpr float kMeanShortfall = 0.0015f;

}  // namespace

float LevelMeanOf(float largestRange, float minOrMean, int16_t mode) {
  // Mode 1: a range of 200 with a minimum of -20 gives a mean of 80.
  return mode == 1 ? largestRange / 2.0f + minOrMean : minOrMean;
}

LevelStresses LevelStressesOf(float levelRange, float largestRange, float minOrMean, int16_t mode) {
  const float mean = LevelMeanOf(largestRange, minOrMean, mode);
  const float half = std::fabs(levelRange) / 2.0f;
  return {mean, mean + half, mean - half};
}

bool LevelMeanBelowZero(float largestRange, float minOrMean, int16_t mode) {
  const float mean = LevelMeanOf(largestRange, minOrMean, mode);
  // Mode 1 allows a small shortfall below zero that comes from rounding.
  return mode == 1 ? mean < -kMeanShortfall : mean < 0.0f;
}
