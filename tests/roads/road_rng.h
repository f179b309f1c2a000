#pragma once

// The roads' random numbers: the same draws from the same seed on every
// build and library, so that a seed names one road everywhere (the
// standard distributions may map the engine's numbers differently from one
// library to the next; these mappings are our own).

#include <cstdint>
#include <random>
#include <vector>

namespace roads {

class RoadRng {
 public:
  explicit RoadRng(uint64_t seed) : engine_(seed) {}
  // 0 .. n - 1 (n > 0).
  uint64_t Below(uint64_t n) { return static_cast<uint64_t>((static_cast<unsigned __int128>(engine_()) * n) >> 64); }
  // lo .. hi.
  int Between(int lo, int hi) { return lo + static_cast<int>(Below(static_cast<uint64_t>(hi - lo + 1))); }
  // [0, 1).
  double Unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  bool Chance(double p) { return Unit() < p; }
  // An index drawn by the weights (not all zero).
  size_t Pick(const std::vector<double>& weights) {
    double total = 0;
    for (double w : weights) total += w;
    double at = Unit() * total;
    for (size_t i = 0; i < weights.size(); ++i) {
      if (at < weights[i]) return i;
      at -= weights[i];
    }
    return weights.size() - 1;
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace roads
