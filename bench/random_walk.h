#pragma once

#include <cstdint>
#include <random>
#include <vector>

// The benchmarks' stress history: a random walk of n points (elements 1 .. n)
// with normal steps, centred near 50 MPa, inside -100 .. 200 MPa so that no
// cycle exceeds Su.
inline std::vector<float> RandomWalk(int32_t n) {
  std::mt19937 rng(2024);
  std::normal_distribution<float> step(0.0f, 10.0f);
  std::vector<float> h(static_cast<size_t>(n) + 2, 0.0f);
  float x = 50.0f;
  for (int32_t j = 1; j <= n; ++j) {
    x += step(rng);
    if (x > 200.0f || x < -100.0f) x = 50.0f;
    h[j] = x;
  }
  return h;
}

// The peaks and valleys of a random walk like RandomWalk's: n points
// (elements 1 .. n), each higher than both neighbours or lower than both.
inline std::vector<float> TurningPointWalk(int32_t n) {
  std::mt19937 rng(2025);
  std::normal_distribution<float> step(0.0f, 10.0f);
  std::vector<float> h(static_cast<size_t>(n) + 2, 0.0f);
  float x = 50.0f, candidate = 50.0f;
  int direction = 0;  // of the leg that ends at the candidate
  int32_t j = 0;
  while (j < n) {
    x += step(rng);
    if (x > 200.0f || x < -100.0f) x = 50.0f;
    if (x == candidate) continue;
    const int d = x > candidate ? 1 : -1;
    if (d != direction && direction != 0) h[static_cast<size_t>(++j)] = candidate;
    direction = d;
    candidate = x;
  }
  return h;
}

// A sampled history of n points (elements 1 .. n): the legs between the
// peaks and valleys of TurningPointWalk, each sampled at 1 to 8 points on
// its way, now and then a value held for 2 to 4 samples. About a fifth of
// its points turn.
inline std::vector<float> SampledWalk(int32_t n) {
  const std::vector<float> peaks = TurningPointWalk(n / 2 + 2);
  std::mt19937 rng(2026);
  std::uniform_int_distribution<int> between(1, 8), held(2, 4), chance(0, 9);
  std::vector<float> h(static_cast<size_t>(n) + 2, 0.0f);
  int32_t j = 0;
  auto put = [&](float v) {
    const int times = chance(rng) == 0 ? held(rng) : 1;
    for (int t = 0; t < times && j < n; ++t) h[static_cast<size_t>(++j)] = v;
  };
  for (size_t k = 1; j < n; ++k) {
    const float a = peaks[k], b = peaks[k + 1];
    put(a);
    const int m = between(rng);
    for (int i = 1; i <= m; ++i) put(a + (b - a) * static_cast<float>(i) / static_cast<float>(m + 1));
  }
  return h;
}
