#include "engine/rainflow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/damage.h"
#include "engine/engine_jobs.h"
#include "support/fake_host.h"
#include "support/repeated_rainflow.h"
#include "support/turning_points_of.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Cycle {
  float range;
  float mean;
  bool operator==(const Cycle&) const = default;
  bool operator<(const Cycle& o) const { return range != o.range ? range < o.range : mean < o.mean; }
};

std::ostream& operator<<(std::ostream& os, const Cycle& c) { return os << "(" << c.range << ", " << c.mean << ")"; }

std::vector<float> Points(const std::vector<float>& history) {
  std::vector<float> h(history.size() + 2, 0.0f);
  std::copy(history.begin(), history.end(), h.begin() + 1);
  return h;
}

std::vector<Cycle> Count(const std::vector<float>& history) {
  std::vector<float> stack, ranges, means;
  const int32_t c = CountRainflow(Points(history), static_cast<int32_t>(history.size()), stack, ranges, means);
  std::vector<Cycle> out;
  for (int32_t j = 1; j <= c; ++j) out.push_back({ranges[j], means[j]});
  return out;
}

// The cycles as a multiset: sorted.
std::vector<Cycle> Sorted(std::vector<Cycle> c) {
  std::sort(c.begin(), c.end());
  return c;
}

std::vector<Cycle> Reference(const std::vector<float>& history) {
  std::vector<Cycle> out;
  for (const RepeatedCycle& c : RepeatedHistoryRainflow(history)) out.push_back({c.range, c.mean});
  return out;
}

int32_t CyclesPerBlock(const std::vector<float>& history) {
  return RepeatedHistoryCycles(Points(history), static_cast<int32_t>(history.size()));
}

struct Example {
  std::vector<float> history;
  std::vector<Cycle> cycles;  // as a multiset, sorted
};

// Small histories counted by hand as the history repeated: every range of the
// block closes once a block, the largest one too, whatever the last point.
TEST(Rainflow, CountsTheRepeatedHistory) {
  const std::vector<Example> examples = {
      {{100, 0, -100}, {{200, 0}}},  // the largest range ends the block
      {{-100, 100, 0}, {{200, 0}}},
      {{50, 100, 60}, {{50, 75}}},  // 60 is on the way back to 50: no turning point
      {{0, 150, 300}, {{300, 150}}},
      {{0, 10, 5, 20}, {{5, 7.5f}, {20, 10}}},
      {{0, 100, 10, 90, 20, 80, 30, 70}, {{40, 50}, {60, 50}, {80, 50}, {100, 50}}},
      {{1, 2}, {{1, 1.5f}}},
      {{0, 10, 0.04f}, {{10, 5}}},                  // 0.04 on the way back to 0
      {{0, 10, 5, 10.02f, 0}, {{5, 7.5f}, {10.02f, 5.01f}}},  // 5 .. 10 is closed only by a range at least as large
      {{0, 10, 0, 10, 0}, {{10, 5}, {10, 5}}},     // equal ranges close
      {{100, 0, 99.8f, -50, 100}, {{99.8f, 49.9f}, {150, 25}}},  // 100 .. 0, 0.2 % above 0 .. 99.8, stays
      {{100, 0, 99.95f, -50, 80}, {{99.95f, 49.975f}, {150, 25}}},
      {{5}, {}},
      {{}, {}},
      {{3, 3, 3}, {}},                              // a value held is one point
      {{0, 50, 100, 50, 0}, {{100, 50}}},           // the points between a peak and a valley close no cycle
      {{0, 10, 10, 5, 5, 5, 20}, {{5, 7.5f}, {20, 10}}},
      {{0, 5, 10, 7, 5, 12, 20}, {{5, 7.5f}, {20, 10}}},
      {{1, 1.5f, 2, 2}, {{1, 1.5f}}},
      {{99.95f, 0, 100, -50, 80}, {{99.95f, 49.975f}, {150, 25}}},  // begun within a hair of the top
      {{-20, -20, 10, 10, 10, -30}, {{40, -10}}},                   // begun at neither extreme
      {{0, 10, -10, 20, -20}, {{20, 0}, {40, 0}}},
  };
  for (const Example& e : examples) {
    SCOPED_TRACE(testing::PrintToString(e.history));
    EXPECT_EQ(Sorted(Count(e.history)), e.cycles);
    EXPECT_EQ(Sorted(Reference(e.history)), e.cycles) << "reference";
    EXPECT_EQ(CyclesPerBlock(e.history), static_cast<int32_t>(e.cycles.size()));
  }
}

// ---- histories of every shape, against the standard's count

// The history turned round to begin at its largest (or smallest) value.
std::vector<float> BegunAt(std::vector<float> h, bool atMaximum) {
  const auto at = atMaximum ? std::max_element(h.begin(), h.end()) : std::min_element(h.begin(), h.end());
  std::rotate(h.begin(), at, h.end());
  return h;
}

// ... and closed there: the last point is the first again.
std::vector<float> Closed(std::vector<float> h) {
  h.push_back(h.front());
  return h;
}

std::vector<float> RandomWalk(std::mt19937& rng, int n, float step) {
  std::vector<float> h;
  float x = 0.0f;
  for (int i = 0; i < n; ++i) {
    x += std::normal_distribution<float>(0.0f, step)(rng);
    h.push_back(x);
  }
  return h;
}

// A cosine of period `samples` from its top over `periods` periods (a
// fraction ends it mid-cycle).
std::vector<float> SampledSine(double periods, int samples, double amplitude, double mean) {
  std::vector<float> h;
  for (int i = 0; i <= static_cast<int>(periods * samples); ++i)
    h.push_back(static_cast<float>(mean + amplitude * std::cos(2 * kPi * i / samples)));
  return h;
}

// Three sines of nearby frequencies: beats of a narrow band.
std::vector<float> NarrowBand(std::mt19937& rng, int n) {
  std::uniform_real_distribution<double> phase(0, 2 * kPi);
  const double p1 = phase(rng), p2 = phase(rng), p3 = phase(rng);
  std::vector<float> h;
  for (int i = 0; i < n; ++i)
    h.push_back(static_cast<float>(25 + 60 * std::sin(2 * kPi * i / 16 + p1) + 40 * std::sin(2 * kPi * i / 17.3 + p2) +
                                   20 * std::sin(2 * kPi * i / 15.1 + p3)));
  return h;
}

// A structure ringing after a shock: a cosine from its top peak dying away
// with the damping ratio `zeta`, each half cycle within 0.5 % of the one
// before, sampled 17.3 times a period (the sampled peaks and valleys wander
// about the decay by more than it).
std::vector<float> RingDown(double zeta, double periods) {
  std::vector<float> h;
  const double samples = 17.3;
  for (int i = 0; i <= static_cast<int>(periods * samples); ++i) {
    const double t = 2 * kPi * i / samples;
    h.push_back(static_cast<float>(180 * std::exp(-zeta * t) * std::cos(t)));
  }
  return h;
}

// Blocks of constant-amplitude cycles at several levels and means.
std::vector<float> BlockSequence(std::mt19937& rng, int blocks) {
  std::vector<float> h;
  for (int b = 0; b < blocks; ++b) {
    const float amplitude = std::uniform_real_distribution<float>(10.0f, 150.0f)(rng);
    const float mean = std::uniform_real_distribution<float>(-40.0f, 40.0f)(rng);
    const int cycles = std::uniform_int_distribution<int>(1, 30)(rng);
    for (int c = 0; c < cycles; ++c) {
      h.push_back(mean + amplitude);
      h.push_back(mean - amplitude);
    }
  }
  return h;
}

// Each value held for 1 to 3 samples.
std::vector<float> Held(std::mt19937& rng, const std::vector<float>& from) {
  std::vector<float> h;
  for (float v : from) h.insert(h.end(), static_cast<size_t>(std::uniform_int_distribution<int>(1, 3)(rng)), v);
  return h;
}

// A start within a hair of the extreme (as a start within 0.1 % of the
// batch's extreme passes): the largest value first, lowered by 0.05 %.
std::vector<float> BegunNearTheTop(std::vector<float> h) {
  h = BegunAt(h, true);
  h.front() = h.front() > 0 ? h.front() * 0.9995f : h.front() * 1.0005f;
  return h;
}

struct Shaped {
  std::string what;
  std::vector<float> points;
};

std::vector<Shaped> Shapes() {
  std::mt19937 rng(1049);
  std::vector<Shaped> shapes;
  for (int k = 0; k < 3; ++k) {
    const std::vector<float> walk = RandomWalk(rng, 5000 + 1000 * k, 6.0f);
    shapes.push_back({"open random walk from its top " + std::to_string(k), BegunAt(walk, true)});
    shapes.push_back({"open random walk from its bottom " + std::to_string(k), BegunAt(walk, false)});
    shapes.push_back({"closed random walk " + std::to_string(k), Closed(BegunAt(walk, k % 2 == 0))});
    shapes.push_back({"narrow band " + std::to_string(k), BegunAt(NarrowBand(rng, 4000 + 700 * k), k != 1)});
    shapes.push_back({"block sequence " + std::to_string(k), BegunAt(BlockSequence(rng, 20 + 5 * k), k != 2)});
  }
  shapes.push_back({"sine ending mid-cycle", SampledSine(40.37, 24, 100, 20)});
  shapes.push_back({"sine ending a quarter on", SampledSine(12.25, 19, 80, -30)});
  shapes.push_back({"sine ending at its top", SampledSine(30, 24, 100, 20)});
  for (double zeta : {0.0005, 0.001, 0.0015}) {
    shapes.push_back({"ring-down closed at its peak, zeta " + std::to_string(zeta), Closed(RingDown(zeta, 300))});
    shapes.push_back({"ring-down ending mid-cycle, zeta " + std::to_string(zeta), RingDown(zeta, 300.4)});
  }
  shapes.push_back({"held values", BegunAt(Held(rng, SampledSine(25.6, 24, 100, 50)), false)});
  shapes.push_back({"held random walk", BegunAt(Held(rng, RandomWalk(rng, 3000, 3.0f)), true)});
  shapes.push_back({"random walk begun near its top", BegunNearTheTop(RandomWalk(rng, 4000, 6.0f))});
  return shapes;
}

TEST(Rainflow, CountsEveryRangeOfTheRepeatedHistoryAsTheStandardDoes) {
  for (const Shaped& h : Shapes()) {
    SCOPED_TRACE(h.what);
    const std::vector<Cycle> counted = Count(h.points);
    EXPECT_EQ(Sorted(counted), Sorted(Reference(h.points)));
    EXPECT_EQ(CyclesPerBlock(h.points), static_cast<int32_t>(counted.size()));
    EXPECT_EQ(Count(TurningPointsOf(h.points)), counted) << "the history as its turning points";
  }
}

TEST(Rainflow, TheDamageOfAHistoryIsThatOfTheStandardsCountOfItRepeated) {
  for (const Shaped& h : Shapes()) {
    for (const float m : {3.0f, 5.0f}) {
      SCOPED_TRACE(h.what + ", m " + std::to_string(m));
      ProgramState s = HistoryJob(h.points);
      NeglectTheFatigueLimit(s, 1);
      s.materialData.SNExtensionRatio = 0.0f;  // every cycle does damage on the one slope
      s.materialData.SNExponent = s.materialData.SNExtensionExponent = m;
      FakeHost host;
      CalcProgress none;
      CalcDamageHistory(s, host, none);
      ASSERT_EQ(s.results.CalcAborted, 0) << host.Transcript();
      const std::vector<RepeatedCycle> reference = RepeatedHistoryRainflow(h.points);
      const double damage = RepeatedHistoryDamage(reference, s.results.NotchedEnduranceRange, m,
                                                  s.materialData.EnduranceCycles);
      // Single rounding: of each cycle's damage, and of the running sum.
      const double rounding = 1e-6 + static_cast<double>(reference.size()) * 0x1p-24;
      EXPECT_NEAR(s.results.TotalDamage / damage, 1.0, rounding) << s.results.TotalDamage << " against " << damage;
      EXPECT_NEAR(s.results.LifeBlocks * damage, 1.0, 1e-5 + rounding);
    }
  }
}

// A random history of n points of one of four kinds.
std::vector<float> RandomHistory(std::mt19937& rng, int n, int kind) {
  std::vector<float> h(n);
  float level = 0.0f;
  for (float& v : h) {
    if (kind == 0) {  // few distinct values: repeats and equal ranges
      v = static_cast<float>(std::uniform_int_distribution<int>(-3, 3)(rng)) * 10.0f;
    } else if (kind == 1) {  // a random walk of whole steps, often standing still
      level += static_cast<float>(std::uniform_int_distribution<int>(-2, 2)(rng));
      v = level;
    } else if (kind == 2) {  // continuous values
      v = std::uniform_real_distribution<float>(-100.0f, 100.0f)(rng);
    } else {  // a random walk of continuous steps
      level += std::normal_distribution<float>(0.0f, 1.0f)(rng);
      v = level;
    }
  }
  return h;
}

// Begun at its top, its bottom, or anywhere.
TEST(Rainflow, MatchesTheStandardsCountOnRandomHistories) {
  std::mt19937 rng(12345);
  for (int trial = 0; trial < 4000; ++trial) {
    const int n = std::uniform_int_distribution<int>(0, 300)(rng);
    std::vector<float> h = RandomHistory(rng, n, trial % 4);
    if (n > 0 && trial % 3 < 2) h = BegunAt(h, trial % 3 == 0);
    const std::vector<Cycle> counted = Count(h);
    ASSERT_EQ(Sorted(counted), Sorted(Reference(h))) << "trial " << trial << ", " << n << " points";
    ASSERT_EQ(Count(TurningPointsOf(h)), counted) << "trial " << trial;
    ASSERT_EQ(CyclesPerBlock(h), static_cast<int32_t>(counted.size())) << "trial " << trial;
  }
}

// Pieces that end within a leg or a held value count on where they ended,
// also where the count starts again from the largest value.
TEST(Rainflow, CountingInPiecesGivesTheSameCycles) {
  std::mt19937 rng(7);
  std::vector<float> walk(4999, 0.0f);
  for (size_t j = 1; j < walk.size(); ++j)
    walk[j] = j % 5 == 0 ? walk[j - 1] : walk[j - 1] + std::normal_distribution<float>(0.0f, 1.0f)(rng);
  for (const std::vector<float>& history : {BegunAt(walk, false), walk}) {
    const std::vector<float> h = Points(history);
    const auto n = static_cast<int32_t>(history.size());
    std::vector<float> s1, r1, m1, s2, r2, m2;
    const int32_t whole = CountRainflow(h, n, s1, r1, m1);
    SizeRainflowArrays(n, s2, r2, m2);
    RainflowCounter counter(h.data(), n, s2.data(), r2.data(), m2.data());
    while (!counter.CountOn(7)) {
    }
    ASSERT_EQ(counter.Cycles(), whole);
    for (int32_t j = 1; j <= whole; ++j) {
      EXPECT_EQ(r2[j], r1[j]);
      EXPECT_EQ(m2[j], m1[j]);
    }
    EXPECT_LE(whole, RainflowCounter::MaxCycles(n));
  }
}

}  // namespace
