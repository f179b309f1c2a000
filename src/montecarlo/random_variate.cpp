#include "montecarlo/random_variate.h"

#include <cmath>

#include "montecarlo/random_math.h"
#include "platform/runtime/sng.h"

namespace {

constexpr double kModulus = 2147483647.0;  // 2^31 - 1
constexpr double kMultiplier = 16807.0;
constexpr double kDivisor = 2147483648.0;  // 2^31

// The standard normal deviate for u (0 < u < 1) by the rational approximation
// of Abramowitz and Stegun 26.2.22 (absolute error below 0.003).
double NormalDeviate(double u) {
  const double t = std::sqrt(-2.0 * std::log(u <= 0.5 ? u : 1.0 - u));
  const double r = (2.30753 + 0.27061 * t) / (1.0 + 0.99229 * t + 0.04481 * t * t);
  return u <= 0.5 ? -t + r : t - r;
}

// The value of one pass for the uniform number u: the law of the type with
// the table's parameters A (m) and B (s), as its density describes it (normal
// with mean A and deviation B, log-normal whose logarithm has location A and
// scale B, Weibull of scale A and shape B, exponential from the shift A with
// rate B, uniform over its density's ends A -+ 1.732 B). The bounds cut
// every law alike, by drawing again.
double Transform(const RandomVariableTable& t, int16_t type, int i, double u) {
  const float m = t.RvParA[i], s = t.RvParB[i];
  switch (type) {
    case 1:
      return Sng(m + s * NormalDeviate(u));
    case 2:
      return std::exp(Sng(m + s * NormalDeviate(u)));
    case 3:
      return std::exp((1.0 / s) * std::log(-std::pow(m, static_cast<double>(s)) * std::log(u)));
    case 4:
      return m - std::log(1.0 - u) / s;
    default: {  // 5
      const UniformEnds ends = UniformEndsOf(m, s);
      return ends.lo + (static_cast<double>(ends.hi) - ends.lo) * u;
    }
  }
}

}  // namespace

double CalcModM31(double x) { return x - std::floor(x / kModulus) * kModulus; }

double NextUniform(double& seed) {
  seed = CalcModM31(kMultiplier * seed);
  return seed / kDivisor;
}

double GenerateRandomVariate(RandomVariableTable& t, int16_t type, int16_t varIndex, double& seed) {
  if (type < 1 || type > 5) return 1.0;
  const int i = varIndex;
  float& last = t.RvLastUniform[i];
  double u = 0.0;
  for (int pass = 0; pass < kMaxVariatePasses; ++pass) {
    if (Sng(u) == last || last <= 0.0f) u = NextUniform(seed);
    if (last <= 0.0f) {
      last = Sng(u);
    } else {
      u = 1.0 - last;
      last = 0.0f;
    }
    const double value = Transform(t, type, i, u);
    // Bounds included; a value that could not be evaluated is drawn again too.
    if (value >= t.RvXmin[i] && value <= t.RvXmax[i]) return value;
  }
  return 1.0;
}
