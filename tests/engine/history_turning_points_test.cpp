// A stress history counts as its turning points: a history sampled between
// its peaks and valleys, with values held or ramps, gives the life of the
// same history given as its turning points; and its damage agrees with a
// plain rainflow count of the turning points as ASTM E1049 counts them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/counted_cycles.h"
#include "engine/damage.h"
#include "engine/engine_jobs.h"
#include "support/fake_host.h"
#include "support/turning_points_of.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A sine of `amplitude` about `mean`, sampled `samples` times a period over
// `periods` periods, starting and ending at its maximum.
std::vector<float> SampledSine(int periods, int samples, double amplitude, double mean) {
  std::vector<float> h;
  for (int i = 0; i <= periods * samples; ++i)
    h.push_back(static_cast<float>(mean + amplitude * std::cos(2 * kPi * i / samples)));
  return h;
}

std::vector<float> TwoSines(int n) {
  std::vector<float> h;
  for (int i = 0; i < n; ++i)
    h.push_back(static_cast<float>(20 + 90 * std::sin(2 * kPi * i / 50) + 45 * std::sin(2 * kPi * i / 7.3)));
  return h;
}

// Each value of a sampled sine held for 1 to 3 samples.
std::vector<float> HeldSine(std::mt19937& rng) {
  std::vector<float> h;
  for (float v : SampledSine(25, 24, 100, 50))
    h.insert(h.end(), static_cast<size_t>(std::uniform_int_distribution<int>(1, 3)(rng)), v);
  return h;
}

// Straight legs between random levels, 1 to 12 steps each, now and then a
// level held.
std::vector<float> Ramps(std::mt19937& rng, int legs) {
  std::vector<float> h{0.0f};
  for (int leg = 0; leg < legs; ++leg) {
    const float from = h.back();
    const float to = std::uniform_real_distribution<float>(-150.0f, 150.0f)(rng);
    const int steps = std::uniform_int_distribution<int>(1, 12)(rng);
    for (int k = 1; k <= steps; ++k)
      h.push_back(from + (to - from) * static_cast<float>(k) / static_cast<float>(steps));
    if (leg % 4 == 0) h.insert(h.end(), 3, to);
  }
  return h;
}

std::vector<float> RandomWalk(std::mt19937& rng, int n) {
  std::vector<float> h;
  float x = 0.0f;
  for (int i = 0; i < n; ++i) {
    x += std::normal_distribution<float>(0.0f, 8.0f)(rng);
    x = std::clamp(x, -180.0f, 180.0f);
    h.push_back(x);
  }
  return h;
}

std::vector<float> Noise(std::mt19937& rng, int n) {
  std::vector<float> h;
  for (int i = 0; i < n; ++i) h.push_back(std::uniform_real_distribution<float>(-150.0f, 150.0f)(rng));
  return h;
}

std::vector<float> PeaksAndValleys(std::mt19937& rng, int n) {
  std::vector<float> h;
  for (int i = 0; i < n; ++i) {
    const float swing = std::uniform_real_distribution<float>(1.0f, 150.0f)(rng);
    h.push_back(i % 2 ? 20.0f + swing : 20.0f - swing);
  }
  return h;
}

struct History {
  std::string what;
  std::vector<float> points;
};

std::vector<History> Histories() {
  std::mt19937 rng(52);
  return {
      {"a sine sampled 24 times a period", SampledSine(50, 24, 100, 0)},
      {"two sines", TwoSines(10000)},
      {"a sine about a mean, values held", HeldSine(rng)},
      {"ramps", Ramps(rng, 400)},
      {"a random walk", RandomWalk(rng, 20000)},
      {"noise", Noise(rng, 5000)},
      {"turning points only", PeaksAndValleys(rng, 3001)},
  };
}

struct Job {
  std::string what;
  std::function<void(ProgramState&)> set;
};

std::vector<Job> Jobs() {
  return {
      {"single case", [](ProgramState&) {}},
      {"mean stress accounted",
       [](ProgramState& s) { s.analysisOptions.MeanStressOption = mean_stress_option::kAccount; }},
      {"master curve over the load level",
       [](ProgramState& s) {
         s.analysisOptions.AnalysisMode = 2;
         s.analysisOptions.MasterCurveParameter = master_curve_parameter::kLoadLevel;
         s.loadingData.ScalingFactorMin = 0.5f;
         s.loadingData.ScalingFactorMax = 2.0f;
       }},
      {"master curve over the endurance limit",
       [](ProgramState& s) {
         s.analysisOptions.AnalysisMode = 2;
         s.analysisOptions.MasterCurveParameter = master_curve_parameter::kEnduranceLimit;
         s.materialData.SeFrom = 40.0f;
         s.materialData.SeTo = 160.0f;
       }},
  };
}

ProgramState Calculated(const std::vector<float>& history, const Job& job) {
  ProgramState s = HistoryJob(history);
  job.set(s);
  FakeHost host;
  CalcProgress none;
  CalcDamageHistory(s, host, none);
  EXPECT_EQ(s.results.CalcAborted, 0) << host.Transcript();
  return s;
}

TEST(HistoryTurningPoints, TheLifeOfAHistoryIsTheLifeOfItsTurningPoints) {
  for (const History& h : Histories()) {
    const std::vector<float> turning = TurningPointsOf(h.points);
    if (h.what != "turning points only") {
      ASSERT_LT(turning.size() * 3, h.points.size() * 2) << h.what;
    }
    for (const Job& job : Jobs()) {
      SCOPED_TRACE(h.what + ", " + job.what);
      const ProgramState sampled = Calculated(h.points, job);
      const ProgramState reduced = Calculated(turning, job);
      // The life, the damage of every cycle, the counted ranges' extremes, the master curve.
      EXPECT_EQ(sampled.results, reduced.results);
      EXPECT_EQ(sampled.lifeResults, reduced.lifeResults);
      EXPECT_LT(sampled.results.LifeBlocks, 1e29f);
      // The history itself stays as read.
      EXPECT_EQ(sampled.loadingData.HistoryPoints, HistoryJob(h.points).loadingData.HistoryPoints);
      EXPECT_EQ(sampled.loadingDatabase.BatchPointCount[1], static_cast<int32_t>(h.points.size()));
    }
  }
}

// The simulation's history runs sum their damage over cycles counted once.
TEST(HistoryTurningPoints, TheCyclesKeptForTheSimulationAreThoseOfTheTurningPoints) {
  for (const History& h : Histories()) {
    SCOPED_TRACE(h.what);
    FakeHost host;
    CountedCycles sampled, reduced;
    sampled.Count(HistoryJob(h.points), host);
    reduced.Count(HistoryJob(TurningPointsOf(h.points)), host);
    ASSERT_EQ(sampled.Cycles(), reduced.Cycles());
    EXPECT_TRUE(std::equal(sampled.Ranges() + 1, sampled.Ranges() + 1 + sampled.Cycles(), reduced.Ranges() + 1));
    EXPECT_TRUE(std::equal(sampled.Means() + 1, sampled.Means() + 1 + sampled.Cycles(), reduced.Means() + 1));
    EXPECT_EQ(sampled.RangeMax(), reduced.RangeMax());
    EXPECT_EQ(sampled.RangeMin(), reduced.RangeMin());
  }
}

// ---- against a rainflow count as ASTM E1049-85 (5.4.4) states it

struct HalfCycles {
  std::vector<double> ranges;
  std::vector<double> weights;  // 1 a cycle, 0.5 a half cycle
};

// Rainflow counting of the turning points p: X the latest range, Y the one
// before it; when X is not below Y, Y is one cycle (its two points leave),
// or, where Y holds the starting point, a half cycle (its first point
// leaves); every range left at the end is a half cycle.
HalfCycles AstmRainflow(const std::vector<float>& p) {
  HalfCycles out;
  std::vector<double> stack;
  for (float point : p) {
    stack.push_back(point);
    while (stack.size() >= 3) {
      const size_t k = stack.size();
      const double x = std::fabs(stack[k - 1] - stack[k - 2]);
      const double y = std::fabs(stack[k - 2] - stack[k - 3]);
      if (x < y) break;
      out.ranges.push_back(y);
      if (k == 3) {
        out.weights.push_back(0.5);
        stack.erase(stack.begin());
      } else {
        out.weights.push_back(1.0);
        stack.erase(stack.end() - 3, stack.end() - 1);
      }
    }
  }
  for (size_t j = 1; j < stack.size(); ++j) {
    out.ranges.push_back(std::fabs(stack[j] - stack[j - 1]));
    out.weights.push_back(0.5);
  }
  return out;
}

TEST(HistoryTurningPoints, AstmRainflowCountsTheStandardsExample) {
  // The history of ASTM E1049-85, Fig. 6: -2, 1, -3, 5, -1, 3, -4, 4, -2.
  const HalfCycles c = AstmRainflow({-2, 1, -3, 5, -1, 3, -4, 4, -2});
  std::vector<std::pair<double, double>> counted;
  for (size_t j = 0; j < c.ranges.size(); ++j) counted.emplace_back(c.ranges[j], c.weights[j]);
  std::sort(counted.begin(), counted.end());
  const std::vector<std::pair<double, double>> expected = {{3, 0.5}, {4, 0.5}, {4, 1.0}, {6, 0.5},
                                                           {8, 0.5}, {8, 0.5}, {9, 0.5}};
  EXPECT_EQ(counted, expected);
}

// Stationary histories, sampled between their peaks, turned to start and end
// at their maximum (or minimum): a history's last value is its first again.
std::vector<float> StartingAndEndingAt(std::vector<float> h, bool atMaximum) {
  const auto at = atMaximum ? std::max_element(h.begin(), h.end()) : std::min_element(h.begin(), h.end());
  std::rotate(h.begin(), at, h.end());
  h.push_back(h.front());
  return h;
}

std::vector<float> NarrowBand(std::mt19937& rng, int n) {
  std::vector<float> h;
  double amplitude = 80;
  for (int i = 0; i < n; ++i) {
    amplitude = std::clamp(amplitude + std::normal_distribution<double>(0, 3)(rng), 10.0, 150.0);
    const double noise = std::normal_distribution<double>(0, 4)(rng);
    h.push_back(static_cast<float>(30 + amplitude * std::sin(2 * kPi * i / 16) + noise));
  }
  return h;
}

std::vector<float> AutoRegressive(std::mt19937& rng, int n) {
  std::vector<float> h;
  double x = 0;
  for (int i = 0; i < n; ++i) {
    x = 0.9 * x + std::normal_distribution<double>(0, 20)(rng);
    h.push_back(static_cast<float>(x));
  }
  return h;
}

// Random peaks and valleys with 1 to 6 points between them, values held now and then.
std::vector<float> SampledPeaks(std::mt19937& rng, int legs) {
  std::vector<float> h;
  float from = 0.0f;
  for (int leg = 0; leg < legs; ++leg) {
    const float swing = std::uniform_real_distribution<float>(5.0f, 160.0f)(rng);
    const float to = leg % 2 ? -10.0f - swing : -10.0f + swing;
    const int between = std::uniform_int_distribution<int>(1, 6)(rng);
    for (int k = 0; k <= between; ++k) {
      const float v = from + (to - from) * static_cast<float>(k) / static_cast<float>(between + 1);
      h.insert(h.end(), k % 3 == 2 ? 2 : 1, v);
    }
    from = to;
  }
  return h;
}

TEST(HistoryTurningPoints, TheDamageOfAStationaryHistoryIsThatOfAnAstmCountOfItsTurningPoints) {
  std::mt19937 rng(1049);
  const std::vector<History> histories = {
      {"narrow band", StartingAndEndingAt(NarrowBand(rng, 40000), true)},
      {"auto-regressive", StartingAndEndingAt(AutoRegressive(rng, 40000), true)},
      {"sampled peaks", StartingAndEndingAt(SampledPeaks(rng, 8000), true)},
      {"sampled peaks, from the minimum", StartingAndEndingAt(SampledPeaks(rng, 8000), false)},
  };
  for (const History& h : histories) {
    SCOPED_TRACE(h.what);
    ProgramState s = HistoryJob(h.points);
    NeglectTheFatigueLimit(s, 1);
    s.materialData.SNExtensionRatio = 0.0f;  // every cycle does damage on the one slope
    FakeHost host;
    CalcProgress none;
    CalcDamageHistory(s, host, none);
    ASSERT_EQ(s.results.CalcAborted, 0) << host.Transcript();

    const HalfCycles astm = AstmRainflow(TurningPointsOf(h.points));
    const double se = s.results.NotchedEnduranceRange, m = s.materialData.SNExponent;
    double damage = 0;
    for (size_t j = 0; j < astm.ranges.size(); ++j)
      damage += astm.weights[j] * std::pow(astm.ranges[j] / se, m) / s.materialData.EnduranceCycles;
    EXPECT_NEAR(s.results.TotalDamage / damage, 1.0, 1e-3) << s.results.TotalDamage << " against " << damage;
  }
}

}  // namespace
