/*
 * Evaluates Gamma by a Stirling series shifted to x + 2. It is computed directly in double from a
 * float argument, and by its logarithm for arguments where the direct product overflows.
 */
#include "loading/gamma.h"

#include <cmath>
#include <limits>

namespace {
constexpr double kPi = 3.141592654;
constexpr double kE = 2.7182818285;
}  // namespace

double CalcGamma(float x) {
  // !(x > 0) also sends a NaN argument to NaN.
  if (!(x > 0.0f)) return std::numeric_limits<double>::quiet_NaN();
  const double xd = x;
  const double z = xd + 2.0;
  const double a = std::sqrt(2.0 * kPi / kE) / kE / kE * z / xd * z / (xd + 1.0);
  const double b = std::pow(z / kE, xd - 0.5);
  return a * b * (1.0 + (1.0 / 12.0 + (1.0 / 463.0) / z) / z);
}

double LogCalcGamma(double x) {
  if (!(x > 0.0)) return std::numeric_limits<double>::quiet_NaN();
  const double z = x + 2.0;
  const double lnE = std::log(kE);
  // lnA is the logarithm of CalcGamma's prefactor a, taken term by term, so no intermediate
  // product can overflow.
  const double lnA = 0.5 * std::log(2.0 * kPi / kE) - 2.0 * lnE + 2.0 * std::log(z) - std::log(x) - std::log(x + 1.0);
  const double lnB = (x - 0.5) * (std::log(z) - lnE);
  return lnA + lnB + std::log1p((1.0 / 12.0 + (1.0 / 463.0) / z) / z);
}
