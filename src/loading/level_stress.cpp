/*
 * Orders a block spectrum's levels by relative stress and picks the highest one, whose stress
 * becomes the factor that turns the loading's range into its largest range. UpperLevelOf feeds
 * LargestLevelFactorOf, and ShownRangeFactorOf falls back to 1 unless that factor is positive and
 * finite. The ProgramState overloads pass in the job's loading type, level row and
 * LoadingLevelCount.
 */
#include "loading/level_stress.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "loading/selected_batch.h"
#include "platform/runtime/whole_numbers.h"
#include "program_state.h"

namespace {

// A level's stress as the order compares it: a value that is no number
// (which no reader lets in) stands below every level, so that the order
// stays an order.
float Rank(float stress) { return std::isnan(stress) ? -std::numeric_limits<float>::infinity() : stress; }

}  // namespace

std::vector<int> LevelsFromTheTop(const LoadingDatabase::LevelRow& stress, int n) {
  std::vector<int> levels(static_cast<std::size_t>(std::clamp(n, 0, kLevelMax)));
  std::iota(levels.begin(), levels.end(), 1);
  // The stable sort keeps equal stresses in list order, and Rank sinks NaN so the comparison stays
  // a strict weak order.
  std::stable_sort(levels.begin(), levels.end(), [&](int a, int b) { return Rank(stress[a]) > Rank(stress[b]); });
  return levels;
}

int BatchLevelsTaken(float count) {
  // The negated test also turns a NaN count into 0 levels.
  if (!(count > 0.0f)) return 0;
  // fmin caps the count at kLevelMax before rounding: 7.5 gives 8 and 600 gives 500.
  return std::min<int>(CInt(std::fmin(count, kLevelMax)), kLevelMax);
}

int UpperLevelOf(const LoadingDatabase::LevelRow& stress, int n) {
  int upper = 1;
  for (int i = 2; i <= std::min(n, kLevelMax); ++i) {
    // Strict > keeps the first of several equal highest stresses.
    if (Rank(stress[i]) > Rank(stress[upper])) upper = i;
  }
  return upper;
}

float LargestLevelFactorOf(int16_t loadingType, const LoadingDatabase::LevelRow& stress, int n) {
  if (loadingType != loading_type::kSpectrum) return 1.0f;
  return n < 1 ? 1.0f : stress[UpperLevelOf(stress, n)];
}

float LargestLevelFactor(const ProgramState& s) {
  return LargestLevelFactorOf(s.analysisOptions.LoadingType, s.loadingData.LevelStress, LoadingLevelCount(s));
}

float ShownRangeFactorOf(int16_t loadingType, const LoadingDatabase::LevelRow& stress, int n) {
  const float factor = LargestLevelFactorOf(loadingType, stress, n);
  return factor > 0.0f && std::isfinite(factor) ? factor : 1.0f;
}

float ShownRangeFactor(const ProgramState& s) {
  return ShownRangeFactorOf(s.analysisOptions.LoadingType, s.loadingData.LevelStress, LoadingLevelCount(s));
}

float BatchLargestStressOf(const LoadingDatabase& db, int b, int n) {
  const float largest = BatchLevelStressOf(db, b, UpperLevelOf(db.BatchLevelStress[b], n));
  // If no level is above 0, or n is below 1, the batch's upper stress is used instead.
  return n >= 1 && largest > 0.0f ? largest : db.BatchUpper[b];
}
