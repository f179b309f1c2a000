// The variates drawn against the variable the random-variable dialog defines:
// their mean and coefficient of variation, and their distribution against the
// law of the dialog's density, truncated to the variable's bounds. The
// reference laws are written here from their definitions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "montecarlo/random_math.h"
#include "montecarlo/random_variable_edit.h"
#include "montecarlo/random_variate.h"

namespace {

constexpr double kSeedSe = 3413432.0;  // the endurance limit's first seed
constexpr int16_t kSlot = 1;

const char* const kTypeNames[] = {"", "normal", "log-normal", "Weibull", "exponential", "uniform"};

// Slot 1 as the dialog commits it after the COV is accepted: the law's
// parameters and, unless other bounds are given, the plot range as bounds.
RandomVariableTable VariableOf(int16_t type, float cov, float xmin = 0.0f, float xmax = 0.0f) {
  RandomVariablePanel panel;
  panel.PanelDistType = type;
  AcceptCov(panel, cov);
  RandomVariableTable t;
  const bool ownBounds = xmin < xmax;
  CommitRandomVariable(t, kSlot, type, ownBounds ? xmin : panel.PanelXmin, ownBounds ? xmax : panel.PanelXmax,
                       panel);
  return t;
}

std::vector<double> Draw(RandomVariableTable t, int16_t type, int n) {
  double seed = kSeedSe;
  std::vector<double> values(static_cast<std::size_t>(n));
  for (double& v : values) v = GenerateRandomVariate(t, type, kSlot, seed);
  return values;
}

double StandardNormalCdf(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// The distribution function of the law whose density the dialog draws:
// normal of mean a and deviation b; log-normal whose logarithm has location
// a and scale b; Weibull of scale a and shape b; exponential from the shift a
// with rate b; uniform on a -+ 1.732 b.
double LawCdf(int16_t type, double a, double b, double x) {
  switch (type) {
    case 1: return StandardNormalCdf((x - a) / b);
    case 2: return x > 0.0 ? StandardNormalCdf((std::log(x) - a) / b) : 0.0;
    case 3: return x > 0.0 ? 1.0 - std::exp(-std::pow(x / a, b)) : 0.0;
    case 4: return x > a ? 1.0 - std::exp(-b * (x - a)) : 0.0;
    default: {
      const double lo = a - 1.732 * b, hi = a + 1.732 * b;
      return std::clamp((x - lo) / (hi - lo), 0.0, 1.0);
    }
  }
}

// The largest distance between the values' empirical distribution and the
// law truncated to the slot's bounds (the Kolmogorov-Smirnov statistic).
double KolmogorovDistance(std::vector<double> values, int16_t type, const RandomVariableTable& t) {
  const double a = t.RvParA[kSlot], b = t.RvParB[kSlot];
  const double lo = LawCdf(type, a, b, t.RvXmin[kSlot]), hi = LawCdf(type, a, b, t.RvXmax[kSlot]);
  std::sort(values.begin(), values.end());
  const double n = static_cast<double>(values.size());
  double d = 0.0;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double f = (LawCdf(type, a, b, values[i]) - lo) / (hi - lo);
    d = std::max({d, (static_cast<double>(i) + 1.0) / n - f, f - static_cast<double>(i) / n});
  }
  return d;
}

// The reference distribution functions are those of the densities the
// dialog draws.
TEST(VariateDistribution, TheReferenceLawsAreThoseOfTheDialogsDensities) {
  for (int16_t type = 1; type <= 5; ++type) {
    for (float cov : {0.1f, 0.3f}) {
      const RandomVariableTable t = VariableOf(type, cov);
      const float a = t.RvParA[kSlot], b = t.RvParB[kSlot];
      for (double x : {0.75, 0.95, 1.05, 1.2}) {
        const double h = 1e-5;
        const double slope = (LawCdf(type, a, b, x + h) - LawCdf(type, a, b, x - h)) / (2.0 * h);
        const double density = CalcProbabilityDensity(type, a, b, static_cast<float>(x));
        EXPECT_NEAR(slope, density, 1e-4 * (1.0 + density)) << kTypeNames[type] << " " << cov << " x " << x;
      }
    }
  }
}

// The mean of f over the values and its standard error. Successive values
// come in antithetic pairs (u, 1 - u): the pairs are independent, so the
// error is that of the pairs' means.
struct Estimate {
  double value, error;
};
template <typename F>
Estimate PairEstimate(const std::vector<double>& x, F f) {
  const double pairs = static_cast<double>(x.size() / 2);
  double sum = 0.0;
  for (double v : x) sum += f(v);
  const double mean = sum / static_cast<double>(x.size());
  double squares = 0.0;
  for (std::size_t k = 0; k + 1 < x.size(); k += 2) {
    const double d = (f(x[k]) + f(x[k + 1])) / 2.0 - mean;
    squares += d * d;
  }
  return {mean, std::sqrt(squares / pairs / pairs)};
}

// Many variates of every law, drawn within bounds that cut nothing off, have
// the mean 1 and the COV typed: the uniform's as well, whose bounds then lie
// far beyond the ends of its density.
TEST(VariateDistribution, MeanOneAndTheCovTypedWithinTheSamplingError) {
  constexpr int kPairs = 100000;
  for (int16_t type = 1; type <= 5; ++type) {
    for (float cov : {0.1f, 0.3f}) {
      const RandomVariableTable t = VariableOf(type, cov, -1000.0f, 1000.0f);
      const std::vector<double> x = Draw(t, type, 2 * kPairs);
      const Estimate mean = PairEstimate(x, [](double v) { return v; });
      const Estimate variance =
          PairEstimate(x, [m = mean.value](double v) { return (v - m) * (v - m); });
      const double drawnCov = std::sqrt(variance.value) / mean.value;
      const double covError =
          variance.error / (2.0 * std::sqrt(variance.value) * mean.value) + drawnCov * mean.error;
      const auto what = ::testing::Message() << kTypeNames[type] << " COV " << cov << ": mean " << mean.value
                                             << " COV " << drawnCov;
      // The Weibull's scale follows the accuracy of the program's Gamma (5E-5).
      EXPECT_NEAR(mean.value, 1.0, 4.0 * mean.error + 1e-4) << what;
      // The Weibull shape is found within 0.001 of the COV; the uniform's
      // half width is 1.732 B, not sqrt(3) B.
      EXPECT_NEAR(drawnCov, cov, 4.0 * covError + (type == 3 ? 0.001 : type == 5 ? 2e-5 : 0.0)) << what;
    }
  }
}

// The mean and the second moment of the law truncated to xmin .. xmax, from
// its distribution function: E[X^k] = xmin^k + the integral of k x^(k-1)
// (1 - F(x)) from xmin to xmax, with F the truncated law's.
struct Moments {
  double mean, second;
};
Moments TruncatedMoments(int16_t type, const RandomVariableTable& t) {
  const double a = t.RvParA[kSlot], b = t.RvParB[kSlot];
  const double xmin = t.RvXmin[kSlot], xmax = t.RvXmax[kSlot];
  const double lo = LawCdf(type, a, b, xmin), hi = LawCdf(type, a, b, xmax);
  const auto above = [&](double x) { return 1.0 - (LawCdf(type, a, b, x) - lo) / (hi - lo); };
  constexpr int kSteps = 20000;  // Simpson's rule
  const double h = (xmax - xmin) / kSteps;
  double first = 0.0, second = 0.0;
  for (int i = 0; i <= kSteps; ++i) {
    const double x = xmin + i * h, w = (i == 0 || i == kSteps) ? 1.0 : (i % 2 ? 4.0 : 2.0);
    first += w * above(x);
    second += w * 2.0 * x * above(x);
  }
  return {xmin + first * h / 3.0, xmin * xmin + second * h / 3.0};
}

// The variates follow the dialog's density truncated to the bounds: those the
// dialog sets with the COV (its plot range), bounds that cut both tails, and
// bounds the dialog accepts that reach beyond the uniform's ends (0.5 .. 3.0
// at a COV of 0.1 on both sides, at 0.3 above only). Their distribution
// (Kolmogorov-Smirnov) and their mean and second moment are those of the
// truncated law.
TEST(VariateDistribution, TheVariatesFollowTheTruncatedDensity) {
  constexpr int kDraws = 100000;
  // The 0.1 % level of independent draws; the antithetic pairs only narrow
  // the statistic's spread.
  const double critical = 1.95 / std::sqrt(static_cast<double>(kDraws));
  struct Case {
    float cov, xmin, xmax;  // xmin = xmax: the dialog's bounds
  };
  const Case cases[] = {
      {0.1f, 0.0f, 0.0f}, {0.3f, 0.0f, 0.0f}, {0.3f, 0.8f, 1.5f}, {0.1f, 0.5f, 3.0f}, {0.3f, 0.5f, 3.0f},
  };
  for (int16_t type = 1; type <= 5; ++type) {
    for (const Case& c : cases) {
      const RandomVariableTable t = VariableOf(type, c.cov, c.xmin, c.xmax);
      const std::vector<double> x = Draw(t, type, kDraws);
      const auto what = ::testing::Message() << kTypeNames[type] << " COV " << c.cov << " within "
                                             << t.RvXmin[kSlot] << " .. " << t.RvXmax[kSlot];
      const auto [least, most] = std::minmax_element(x.begin(), x.end());
      EXPECT_GE(*least, t.RvXmin[kSlot]) << what;
      EXPECT_LE(*most, t.RvXmax[kSlot]) << what;
      EXPECT_LT(KolmogorovDistance(x, type, t), critical) << what;
      const Moments law = TruncatedMoments(type, t);
      const Estimate mean = PairEstimate(x, [](double v) { return v; });
      const Estimate second = PairEstimate(x, [](double v) { return v * v; });
      EXPECT_NEAR(mean.value, law.mean, 4.0 * mean.error + 1e-4) << what;
      EXPECT_NEAR(second.value, law.second, 4.0 * second.error + 2e-4) << what;
    }
  }
}

}  // namespace
