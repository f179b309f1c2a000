#pragma once

#include <cmath>
#include <limits>

// Cycles to failure of a stress range on the S-N curve, N = No x base^e:
// base is the curve's effective endurance range over the effective range
// (TF fR Se_n / S), e the exponent of the branch the range lies on (m above
// the endurance limit, m' below it). Every damage routine forms N by this
// rule: the levels of a constant amplitude or spectrum as a Single, the
// cycles of a history as the damage 1 / N, a distribution's closed form by
// its logarithm where its terms leave double.

// N in double (the power in double).
inline double CyclesToFailure(double no, double base, double e) { return no * std::pow(base, e); }

// N held as a Single. A steep curve under an overload gives fewer cycles
// than the least Single above 0 (No (Se / S)^m with m near 50 and S twelve
// times Se): such N is that least Single, never 0, so that the range does
// damage beyond every Single and the life is the shortest the program
// shows, as a slightly flatter curve gives it; a 0 would do no damage.
inline float SingleCyclesToFailure(double no, double base, double e) {
  const float n = static_cast<float>(CyclesToFailure(no, base, e));
  return n == 0.0f ? std::numeric_limits<float>::denorm_min() : n;
}

// ln N, for exponents at which N or its power leaves double.
inline double LogCyclesToFailure(double no, double base, double e) { return std::log(no) + e * std::log(base); }
