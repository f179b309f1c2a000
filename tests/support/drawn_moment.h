#pragma once

// The moments of a loading distribution as its diagram draws it: for the
// tests of the lives that Miner's sum over the distribution gives.

#include <cmath>

#include "loading/distribution_shape.h"

// E[s^m], s the range relative to the largest range, integrated in double
// from the density the distribution diagram draws (LoadingDensity), divided
// by the density's own integral (a Beta's is drawn unnormalised). The
// trapezoid rule runs over u: s = e^u for Weibull and log-normal (the whole
// of s > 0), s = 1 / (1 + e^-u) for Beta (0 < s < 1); over u it converges
// fast, the integrand dying out at both ends. Near s = 1, where 1 - s is no
// longer exact in double, the Beta density's last 2^-30 of the range is
// taken as (1 - s)^(R - 1) alone: its integral there is (2^-30)^R / R.
inline double DrawnMoment(int type, float q, float r, double m) {
  const double h = 0.005;
  double moment = 0.0, mass = 0.0;
  const auto add = [&](double s, double ds, double weight) {
    const double f = LoadingDensity(type, s, q, r) * ds * weight;
    moment += std::pow(s, m) * f;
    mass += f;
  };
  if (type == 1) {
    const double cut = std::ldexp(1.0, -30);
    const double last = std::log((1.0 - cut) / cut);
    const int n = static_cast<int>(std::ceil((last + 700.0) / h));
    const double step = (last + 700.0) / n;
    for (int i = 0; i <= n; ++i) {
      const double u = -700.0 + i * step;
      const double t = 1.0 / (1.0 + std::exp(u));  // 1 - s
      const double s = u <= 0.0 ? 1.0 / (1.0 + std::exp(-u)) : 1.0 - t;
      add(s, s * t * step, i == 0 || i == n ? 0.5 : 1.0);
    }
    const double tail = std::pow(cut, static_cast<double>(r)) / r;
    moment += tail;
    mass += tail;
  } else {
    const double top = 700.0 / (m + 1.0);  // s^(m + 1) stays within double
    const int n = static_cast<int>(std::ceil((top + 700.0) / h));
    const double step = (top + 700.0) / n;
    for (int i = 0; i <= n; ++i) {
      const double s = std::exp(-700.0 + i * step);
      add(s, s * step, i == 0 || i == n ? 0.5 : 1.0);
    }
  }
  return moment / mass;
}
