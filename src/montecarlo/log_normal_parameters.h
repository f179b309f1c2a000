#pragma once

// The parameters of a log-normal random variable of mean 1. Header-only, so
// that the readers of every file that holds a random variable (the job file,
// the random data file, the fatigue database below the simulation) take them
// by the same rule as the random-variable dialog.

#include <cmath>
#include <cstdint>

#include "platform/runtime/sng.h"

inline constexpr int16_t kLogNormalVariable = 2;

struct LogNormalParameters {
  float location;  // A, of ln X
  float scale;     // B, of ln X
};

// The log-normal of mean 1 and coefficient of variation `cov`, as Singles:
// the scale B = sqrt(ln(1 + cov^2)) and the location A = -B^2 / 2, which
// gives the mean exp(A + B^2 / 2) = 1.
inline LogNormalParameters LogNormalOfCov(float cov) {
  const double c = cov;
  const float b = Sng(std::sqrt(std::log(c * c + 1.0)));
  return {Sng(-0.5 * static_cast<double>(b) * b), b};
}

// A variable read from a file, as it is drawn, shown and saved: a log-normal
// takes A and B from its COV as the dialog computes them (files written by
// earlier programs hold the location -COV^2 / 2, whose mean lies below 1:
// 0.89 at a COV of 1.0); every other type keeps the A and B it holds.
inline void SettleLogNormalParameters(int16_t type, float cov, float& a, float& b) {
  if (type != kLogNormalVariable) return;
  const LogNormalParameters p = LogNormalOfCov(cov);
  a = p.location;
  b = p.scale;
}
