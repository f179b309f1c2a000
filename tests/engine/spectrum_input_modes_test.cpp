// A spectrum's stresses typed as range and minimum or as amplitude and mean
// are one loading: every level takes the mean of the largest level, and its
// maximum is that mean plus half its own range. Held to a hand calculation
// of the help's rule (its example 2 with the mean stress accounted) and to
// the same spectra typed the other way, with the notch yielding or not and
// means above, at and below 0.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/damage.h"
#include "engine/engine_jobs.h"
#include "loading/stress_entries.h"
#include "support/fake_host.h"

namespace {

// The levels of a block: relative stress and cycles.
using Levels = std::vector<std::pair<float, float>>;

// The help's example 2: eight levels over 240 MPa.
const Levels kExample2 = {{1.0f, 2.0f},     {0.85f, 18.0f},    {0.7f, 130.0f},    {0.55f, 850.0f},
                          {0.45f, 4000.0f}, {0.35f, 15000.0f}, {0.25f, 50000.0f}, {0.15f, 130000.0f}};

// The material of example 2 (AlMgSi1 T6: ΔSe 150 MPa at 1E+7 cycles, m =
// m' = 6, no cut-off, data at r = -1, Su 310, Sy 260) under nominal stress,
// a feature specimen with the notch factor `kf` in the mean-stress
// correction, the mean stress accounted.
ProgramState Example2Material(float kf) {
  ProgramState s = MeanStressJob();
  MaterialData& md = s.materialData;
  md.SeFrom = md.SeTo = md.Se = 150.0f;
  md.EnduranceCycles = 10000000;
  md.SNExponent = md.SNExtensionExponent = 6.0f;
  md.SNExtensionRatio = 0.0f;
  md.SNStressRatio = -1.0f;
  md.Su = md.SuUsed = 310.0f;
  md.Sy = md.SyUsed = 260.0f;
  md.KtInput = kf;
  s.analysisOptions.SNDataSpecimen = sn_data_specimen::kFeature;
  return s;
}

// The spectrum of `levels` over `upper` MPa, its stresses typed in mode
// `mode` (1 range and minimum, 2 amplitude and mean) as `minOrMean`.
void TypeSpectrum(ProgramState& s, const Levels& levels, float upper, int16_t mode, float minOrMean) {
  LoadingData& l = s.loadingData;
  s.analysisOptions.LoadingType = loading_type::kSpectrum;
  int i = 0;
  for (auto [rel, cycles] : levels) {
    ++i;
    l.LevelStress[i] = rel;
    l.LevelCycles[i] = cycles;
  }
  l.SpectrumLevelCount = static_cast<int16_t>(i);
  l.StressRangeTo = l.StressRange = l.MaxStressInput = upper;
  l.StressInputMode = mode;
  l.StressMinOrMean = l.StressMinOrMeanInput = minOrMean;
}

float LargestOf(const Levels& levels) {
  float largest = 0.0f;
  for (auto [rel, cycles] : levels) largest = std::max(largest, rel);
  return largest;
}

std::string Describe(const Levels& levels) {
  std::string text;
  for (auto [rel, cycles] : levels) text += (text.empty() ? "" : ", ") + std::to_string(rel);
  return text;
}

// Miner's sum by the help's rule, in doubles: level i of range rel_i x
// upper at the mean `mean`, fM = Su / (Su - k Sm) with k = Kf while Kf x
// Smax <= Sy, else (Sy - Kf ΔS / 2) / Sm, and fM = 1 where Kf ΔS > 2 Sy;
// N = No (ΔSe / (fM ΔS))^m. The life in blocks.
double LifeByHand(const Levels& levels, double upper, double mean, double kf) {
  const double su = 310, sy = 260;
  double damage = 0;
  for (auto [rel, cycles] : levels) {
    const double range = rel * upper, smax = mean + range / 2;
    double k = kf;
    if (kf * range > 2 * sy)
      k = 0;
    else if (kf * smax > sy)
      k = (sy - kf * range / 2) / mean;
    const double fM = su / (su - k * mean);
    damage += cycles / (1e7 * std::pow(150 / (fM * range), 6));
  }
  return 1 / damage;
}

float LifeOf(ProgramState s) {
  FakeHost host;
  CalcDamage(s, host);
  EXPECT_EQ(s.results.CalcAborted, 0);
  EXPECT_TRUE(host.messages.empty()) << host.messages.front().text;
  return s.results.LifeBlocks;
}

// Spectra with a level at 1 and without, in any order, the notch yielding
// at some levels (Kf 3: the smaller levels of example 2 yield where the
// larger ones cut the notch factor to 0) or at none (Kf 1), means above, at
// and below 0: typed as amplitude and mean, as range and minimum (the
// minimum of the largest level, mean - its range / 2), and as the Mean
// Stress label turns the first into the second (a mean of 0 or above),
// each gives the life of the help's rule by hand.
TEST(SpectrumInputModes, RangeAndMinimumAsAmplitudeAndMean) {
  const Levels withoutOne = {{0.5f, 10.0f}, {0.3f, 100.0f}, {0.15f, 1000.0f}};
  const Levels reordered = {{0.15f, 1000.0f}, {0.5f, 10.0f}, {0.3f, 100.0f}};
  const struct {
    Levels levels;
    float upper, mean, kf;
  } cases[] = {
      {kExample2, 240.0f, 60.0f, 3.0f},   {kExample2, 240.0f, 60.0f, 1.0f},  {kExample2, 240.0f, 0.0f, 3.0f},
      {kExample2, 240.0f, -40.0f, 1.5f},  {withoutOne, 400.0f, 50.0f, 3.0f}, {reordered, 400.0f, 20.0f, 2.0f},
      {withoutOne, 400.0f, -30.0f, 1.0f},
  };
  // The hand calculation of the first: 200.31 blocks.
  ASSERT_NEAR(LifeByHand(kExample2, 240, 60, 3), 200.31, 0.005);
  for (const auto& c : cases) {
    SCOPED_TRACE("levels " + Describe(c.levels) + " over " + std::to_string(c.upper) + " MPa, mean " +
                 std::to_string(c.mean) + ", Kf " + std::to_string(c.kf));
    const double byHand = LifeByHand(c.levels, c.upper, c.mean, c.kf);
    ProgramState amplitude = Example2Material(c.kf);
    TypeSpectrum(amplitude, c.levels, c.upper, 2, c.mean);
    ProgramState range = Example2Material(c.kf);
    TypeSpectrum(range, c.levels, c.upper, 1, c.mean - LargestOf(c.levels) * c.upper / 2);
    EXPECT_NEAR(LifeOf(amplitude), byHand, 1e-5 * byHand) << "amplitude and mean";
    EXPECT_NEAR(LifeOf(range), byHand, 1e-5 * byHand) << "range and minimum";
    // The label converts only means that its boxes take (a negative one
    // it raises to 0).
    if (c.mean < 0) continue;
    ProgramState switched = amplitude;
    SwitchMeanAndMinimum(switched);
    ASSERT_EQ(switched.loadingData.StressInputMode, 1);
    EXPECT_NEAR(LifeOf(switched), byHand, 1e-5 * byHand) << "switched by the Mean Stress label";
  }
}

}  // namespace
