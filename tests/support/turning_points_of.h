#pragma once

#include <vector>

// The tests' own reduction of a stress history to its turning points,
// written plainly and apart from the program's: equal neighbours merged
// into one point, then the first and the last point kept and every other
// point only where the history turns (higher than both neighbours, or lower
// than both).
inline std::vector<float> TurningPointsOf(const std::vector<float>& history) {
  std::vector<float> merged;
  for (float v : history)
    if (merged.empty() || v != merged.back()) merged.push_back(v);
  if (merged.size() <= 2) return merged;
  std::vector<float> kept{merged.front()};
  for (size_t i = 1; i + 1 < merged.size(); ++i) {
    const bool upBefore = merged[i] > merged[i - 1], upAfter = merged[i + 1] > merged[i];
    if (upBefore != upAfter) kept.push_back(merged[i]);
  }
  kept.push_back(merged.back());
  return kept;
}
