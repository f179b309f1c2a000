/*
 * Computes the shape of a loading distribution over s = S/Smax: densities, the exceedance past
 * Smax, sampled curves and their drawable peak. It also moves a typed Weibull or log-normal law
 * onto s and back. TypedSmax finds a typed law's largest range for the placement check,
 * NormaliseTypedDistribution and TypedFormOfNormalisedQ alike, so the check and the placement
 * agree. Types are plain ints: 1 Beta, 2 Weibull, anything else log-normal.
 */
#include "loading/distribution_shape.h"

#include <cmath>

#include "loading/loading_records.h"
#include "platform/runtime/sng.h"

namespace {

constexpr double kPi = 3.141592654;
// A typed Weibull's largest range is the one exceeded with this probability.
constexpr double kWeibullExceedance = 0.0002;
// A typed log-normal's largest range lies this many R above the log of the mean.
constexpr double kLogNormalSpread = 3.3;

constexpr int kBeta = 1;
constexpr int kWeibull = 2;

// The largest stress range of a typed Weibull or log-normal distribution.
double TypedSmax(int type, double q, double r) {
  // -ln 0.0002 ≈ 8.517. With q = 100 and r = 2, Smax = 100·√8.517 ≈ 291.8.
  if (type == kWeibull) return q * std::pow(-std::log(kWeibullExceedance), 1.0 / r);
  const double mean = std::exp(q + r * r / 2.0);
  // This equals exp(q + r²/2 + 3.3r). For q = 0 and r = 1 that is exp(3.8) ≈ 44.7.
  return std::exp(std::log(mean) + kLogNormalSpread * r);
}

}  // namespace

double LoadingDensity(int distributionType, double s, double q, double r) {
  if (distributionType == kBeta) return std::pow(s, q - 1.0) * std::pow(1.0 - s, r - 1.0);
  if (distributionType == kWeibull) {
    const double qr = std::pow(q, r);
    return (r * std::pow(s, r - 1.0) / qr) * std::exp(-std::pow(s, r) / qr);
  }
  const double d = std::log(s) - q;
  return std::exp(-(d * d / 2.0) / (r * r)) / s / r / std::sqrt(2.0 * kPi);
}

bool TypedDistributionPlaceable(int distributionType, float q, float r) {
  if (distributionType == kBeta) return true;
  // An R of 0 is refused before TypedSmax, where the Weibull exponent 1/r would divide by zero.
  if (r == 0) return false;
  // Smax is judged as a Single, so a double beyond the Single range fails the isfinite test.
  const float smax = Sng(TypedSmax(distributionType, q, r));
  return std::isfinite(smax) && smax > 0;
}

bool TypedDistributionPlaceable(const LoadingData& loading) {
  return TypedDistributionPlaceable(loading.DistributionType, loading.DistQ, loading.DistR);
}

void NormaliseTypedDistribution(LoadingData& loading) {
  if (loading.DistributionType == kBeta || !TypedDistributionPlaceable(loading)) return;
  // Q is copied first, because StressRangeTo is written before DistQ is overwritten. For q = 100
  // and r = 2: StressRangeTo ≈ 291.8 and DistQ ≈ 0.343.
  const float q = loading.DistQ;
  loading.StressRangeTo = Sng(TypedSmax(loading.DistributionType, q, loading.DistR));
  if (loading.DistributionType == kWeibull) {
    loading.DistQ = Sng(q / loading.StressRangeTo);
  } else {
    loading.DistQ = Sng(q - std::log(loading.StressRangeTo));
  }
}

void TypedFormOfNormalisedQ(LoadingData& loading) {
  const float top = loading.StressRangeTo;
  // !(top > 0) also stops a NaN top.
  if (loading.DistributionType == kBeta || !(top > 0)) return;
  const float q = loading.DistQInput;
  const float typed = loading.DistributionType == kWeibull ? Sng(q * top) : Sng(q + std::log(top));
  if (!std::isfinite(typed)) return;
  // The typed form goes into both fields. Normalising then recomputes StressRangeTo and makes
  // DistQ relative again, while DistQInput stays in stress.
  loading.DistQ = loading.DistQInput = typed;
  NormaliseTypedDistribution(loading);
}

double DistributionExceedance(int distributionType, float q, float r) {
  if (distributionType == kBeta) return 0.0;
  // This is the Weibull survival function at s = 1.
  if (distributionType == kWeibull) return std::exp(-1.0 / std::pow(static_cast<double>(q), r));
  const float h = 0.0001f;
  double sum = 0.0;
  double before = 0.0;
  for (float s = h; s <= 1.0f; s += h) {
    const double f = LoadingDensity(distributionType, s, q, r);
    // The first trapezoid takes the density at s = 0 as 0.
    sum += (f + before) * h / 2.0;
    before = f;
  }
  return 1.0 - sum;
}

std::vector<DensitySample> DensitySamples(int distributionType, float q, float r, float first, float step, float last) {
  std::vector<DensitySample> samples;
  // A step of zero, below zero or NaN would never advance s, so no samples are returned.
  if (!(step > 0)) return samples;
  for (float s = first; s <= last; s += step) samples.push_back({s, LoadingDensity(distributionType, s, q, r)});
  return samples;
}

double LargestDensity(const std::vector<DensitySample>& samples) {
  double largest = 0.0;
  for (const DensitySample& d : samples) {
    // Strict > keeps the first of equal peaks, and a NaN never replaces the current one.
    if (d.f > largest) largest = d.f;
  }
  return largest;
}

double DrawablePeak(const std::vector<DensitySample>& samples) {
  for (const DensitySample& d : samples) {
    // One non-finite sample makes the whole curve undrawable, even when every other sample is
    // finite.
    if (!std::isfinite(d.f)) return 0.0;
  }
  return LargestDensity(samples);
}

std::string DistributionNameOf(int distributionType) {
  if (distributionType == kBeta) return "Beta ";
  if (distributionType == kWeibull) return "Weibull ";
  return "Log-norm ";
}

int DistributionTypeOfBatch(int batchDistType) {
  if (batchDistType == 0) return kBeta;
  if (batchDistType == -1) return kWeibull;
  // Every other kind code maps to 3.
  return 3;
}
