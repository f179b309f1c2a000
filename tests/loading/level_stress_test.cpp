#include "loading/level_stress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The order the diagrams draw a spectrum's levels in, and its upper level:
// the highest stress first, equal stresses in the order they stand, a value
// that is no number last, only the levels the count names.
TEST(LevelsFromTheTop, HighestFirstEqualOnesInTheirOrder) {
  struct Case {
    std::vector<float> stresses;  // levels 1 .. n
    int n;
    std::vector<int> order;
    int upper;
  };
  const float nan = std::nanf("");
  const Case cases[] = {
      {{1, 0.7f, 0.45f, 0.25f}, 4, {1, 2, 3, 4}, 1},
      {{0.25f, 0.45f, 0.7f, 1}, 4, {4, 3, 2, 1}, 4},
      {{0.45f, 1, 0.25f, 0.7f}, 4, {2, 4, 1, 3}, 2},
      {{0.5f, 1, 0.5f, 1}, 4, {2, 4, 1, 3}, 2},
      {{nan, 0.5f, 1}, 3, {3, 2, 1}, 3},
      {{0.2f, 0.9f, 1}, 2, {2, 1}, 2},
      {{}, 0, {}, 1},
  };
  for (const Case& c : cases) {
    LoadingDatabase::LevelRow row{};
    for (size_t i = 0; i < c.stresses.size(); ++i) row[i + 1] = c.stresses[i];
    EXPECT_EQ(LevelsFromTheTop(row, c.n), c.order) << ::testing::PrintToString(c.stresses);
    EXPECT_EQ(UpperLevelOf(row, c.n), c.upper) << ::testing::PrintToString(c.stresses);
  }
  LoadingDatabase::LevelRow full{};
  EXPECT_EQ(LevelsFromTheTop(full, kLevelMax + 5).size(), static_cast<size_t>(kLevelMax));
}

}  // namespace
