#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "support/turning_points_of.h"

// The tests' own rainflow count of a stress history repeated block after
// block, as ASTM E1049-85 counts a repeating history, written plainly and
// apart from the program's count:
//   1. rearrange the history to begin at its peak or valley of greatest
//      magnitude and to end there (the point after the last is the first of
//      the next block);
//   2. reduce it to its peaks and valleys (TurningPointsOf);
//   3. read the points one by one; while three are kept, X is the range of
//      the last two and Y the range before it: where X < Y read on, else
//      count Y as one cycle and discard its peak and valley.
// Ranges and means in Single, as the program keeps them.
struct RepeatedCycle {
  float range;
  float mean;
};

inline std::vector<RepeatedCycle> RepeatedHistoryRainflow(const std::vector<float>& history) {
  if (history.empty()) return {};
  size_t at = 0;
  for (size_t i = 1; i < history.size(); ++i)
    if (std::fabs(history[i]) > std::fabs(history[at])) at = i;
  std::vector<float> block(history.begin() + static_cast<std::ptrdiff_t>(at), history.end());
  block.insert(block.end(), history.begin(), history.begin() + static_cast<std::ptrdiff_t>(at));
  block.push_back(history[at]);

  std::vector<RepeatedCycle> cycles;
  std::vector<float> kept;
  for (float point : TurningPointsOf(block)) {
    kept.push_back(point);
    while (kept.size() >= 3) {
      const size_t k = kept.size();
      const float x = std::fabs(kept[k - 1] - kept[k - 2]);
      const float y = std::fabs(kept[k - 2] - kept[k - 3]);
      if (x < y) break;
      cycles.push_back({y, (kept[k - 3] + kept[k - 2]) / 2.0f});
      kept.erase(kept.end() - 3, kept.end() - 1);
    }
  }
  return cycles;
}

// Miner's damage of the cycles on the S-N curve N = no (se / range)^m.
inline double RepeatedHistoryDamage(const std::vector<RepeatedCycle>& cycles, double se, double m, double no) {
  double damage = 0;
  for (const RepeatedCycle& c : cycles) damage += std::pow(c.range / se, m) / no;
  return damage;
}
