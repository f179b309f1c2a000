#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/counted_cycles.h"
#include "engine/damage.h"
#include "engine/engine_jobs.h"
#include "support/fake_host.h"
#include "support/repeated_rainflow.h"

namespace {

constexpr float kInf = 1.0e30f;

// Records what the calculation draws on the progress picture.
struct RecordingProgress : CalcProgress {
  std::vector<float> boxRight;
  float ProgressScaleWidth() override { return 1000.0f; }
  float ProgressScaleHeight() override { return 100.0f; }
  void DrawProgressBox(float x1, float y1, float x2, float y2, int32_t colour) override {
    EXPECT_FLOAT_EQ(x1, 300.0f);
    EXPECT_FLOAT_EQ(y1, 85.0f);
    EXPECT_FLOAT_EQ(y2, 95.0f);
    EXPECT_EQ(colour, 0xFF0000);
    boxRight.push_back(x2);
  }
};

// Life in blocks of two cycles of range 200 on the plain curve: a cycle's N
// is held in double, its damage 1 / N in Single.
float TwoCyclesOf200() {
  const float d = static_cast<float>(1.0 / (2e6 * std::pow(100.0 / 200.0, 3.5)));
  return 1.0f / (d + d);
}

class HistoryTest : public ::testing::Test {
 protected:
  FakeHost host;
  CalcProgress none;
  void Run(ProgramState& s) { CalcDamageHistory(s, host, none); }
};

TEST_F(HistoryTest, SumsTheDamageOfTheCountedCycles) {
  ProgramState s = HistoryJob({0, 200, 0, 200, 0});  // two cycles of range 200
  s.analysisOptions.LifeUnit = 3;
  s.loadingData.ScalingFactor = 5.0f;
  s.mcsResults.SampleMax = 7.0f;  // a simulation result's tail
  s.mcsResults.SampleMin = 3.0f;
  Run(s);
  const float d = 1.0f / CyclesAt(100, 200, 3.5);
  EXPECT_FLOAT_EQ(s.results.LevelDamage[1], d);
  EXPECT_FLOAT_EQ(s.results.LevelDamage[2], d);
  EXPECT_FLOAT_EQ(s.results.TotalDamage, d + d);
  EXPECT_FLOAT_EQ(s.results.LifeBlocks, 1.0f / (d + d));
  EXPECT_FLOAT_EQ(s.results.LifeCycles, s.results.LifeBlocks * 2.0f);
  EXPECT_EQ(s.results.InfiniteLifeFlag, 0);
  EXPECT_EQ(s.results.CountedRangeMax, 200.0f);
  EXPECT_EQ(s.results.CountedRangeMin, 200.0f);
  EXPECT_EQ(s.mcsResults.SampleMax, 7.0f);  // the counting leaves the result's tail alone
  EXPECT_EQ(s.mcsResults.SampleMin, 3.0f);
  EXPECT_EQ(s.analysisOptions.LifeUnit, 2);         // the batch has no block time
  EXPECT_EQ(s.loadingData.ScalingFactor, 1.0f);     // back to its lower end
  EXPECT_EQ(s.loadingData.HistoryScaleUsed, 1.0f);
}

TEST_F(HistoryTest, CyclesBelowTheExtensionCutOffAreDropped) {
  ProgramState s = HistoryJob({0, 40, 0, 200, 0});  // ranges 40 and 200
  s.materialData.SNExtensionRatio = 0.5f;             // Se' = 50
  Run(s);
  EXPECT_EQ(s.loadingData.RainflowRanges[1], 0.0f);
  EXPECT_EQ(s.loadingData.RainflowRanges[2], 200.0f);
  EXPECT_EQ(s.results.LevelDamage[1], 0.0f);
  EXPECT_FLOAT_EQ(s.results.TotalDamage, 1.0f / CyclesAt(100, 200, 3.5));
  EXPECT_EQ(s.results.CountedRangeMin, 40.0f);
}

TEST_F(HistoryTest, HistoriesWithoutDamagingCyclesHaveInfiniteLife) {
  struct Case {
    std::vector<float> history;
    int16_t neglectLimit;
  };
  const Case cases[] = {
      {{5}, 0}, {{5}, 1},                     // nothing counted
      {{-30, 40, -10, 0}, 1},                 // only residue
      {{7, 7, 7, 7, 7, 7}, 1},                // ranges of 0
      {{0, 50, 0, 50, 0}, 1},                 // below Se' (ratio 1)
  };
  for (const Case& c : cases) {
    ProgramState s = HistoryJob(c.history);
    NeglectTheFatigueLimit(s, c.neglectLimit);
    s.materialData.SNExtensionRatio = 1.0f;
    Run(s);
    EXPECT_EQ(s.results.LifeCycles, kInf) << c.history.size() << " points";
    EXPECT_GE(s.results.LifeBlocks, 1e29f);
    EXPECT_EQ(s.results.InfiniteLifeFlag, 1);
  }
  ProgramState s = HistoryJob({5});
  Run(s);
  EXPECT_EQ(s.results.CountedRangeMax, 0.0f);
  EXPECT_EQ(s.results.CountedRangeMin, 10000.0f);
}

TEST_F(HistoryTest, ScalingValueOfZeroDoesNoDamage) {
  ProgramState s = HistoryJob({0, 200, 0, 200, 0});
  NeglectTheFatigueLimit(s, 1);
  s.loadingData.ScalingFactorMax = 0.0f;
  Run(s);
  EXPECT_EQ(s.results.LifeBlocks, kInf);
  EXPECT_EQ(s.results.TotalDamage, 0.0f);
}

TEST_F(HistoryTest, CycleAboveSuIsRefusedUnderEitherApproach) {
  for (int16_t approach : {1, 2}) {
    ProgramState s = HistoryJob({0, 600});  // one cycle: range 600, mean 300, Smax 600
    s.analysisOptions.MeanStressOption = 2;
    s.analysisOptions.StressApproach = approach;
    s.analysisOptions.LifeUnit = 3;
    s.loadingData.ScalingFactor = 4.0f;
    s.results.LifeBlocks = 77.0f;
    FakeHost h;
    CalcDamageHistory(s, h, none);
    ASSERT_EQ(h.messages.size(), 1u);
    EXPECT_EQ(h.messages[0].text, "Nominal stress exceeds Su! Can't continue...");
    EXPECT_EQ(h.messages[0].title, "  Damage Calculation");
    EXPECT_EQ(h.beeps, 1);
    EXPECT_EQ(s.results.CalcAborted, 1);
    EXPECT_EQ(s.results.LifeBlocks, 77.0f);
    EXPECT_EQ(s.analysisOptions.LifeUnit, 3);
    EXPECT_EQ(s.loadingData.ScalingFactor, 4.0f);
  }
}

TEST_F(HistoryTest, MeanStressCorrectsEachCycle) {
  ProgramState s = HistoryJob({0, 100, 0, 100, 0});  // range 100, mean 50
  s.analysisOptions.MeanStressOption = 2;
  NeglectTheFatigueLimit(s, 1);
  s.loadingData.ScalingFactorMax = 2.0f;  // range 200, mean 100
  Run(s);
  const float fM = 500.0f / 400.0f;
  EXPECT_FLOAT_EQ(s.results.LevelDamage[1], 1.0f / CyclesAt(100, fM * 200.0f, 3.5));
}

TEST_F(HistoryTest, MasterCurveOverTheLoadLevelCountsCutOffCyclesAtHigherPoints) {
  ProgramState s = HistoryJob({0, 40, 0, 200, 0});
  s.materialData.SNExtensionRatio = 0.5f;  // the range-40 cycle is cut off at scale 1
  s.analysisOptions.AnalysisMode = 2;
  s.loadingData.ScalingFactorMin = 1.0f;
  s.loadingData.ScalingFactorMax = 3.0f;
  RecordingProgress progress;
  CalcDamageHistory(s, host, progress);
  const auto& lr = s.lifeResults;
  EXPECT_FLOAT_EQ(lr.MasterParam[1], 1.0f);
  EXPECT_NEAR(lr.MasterParam[21], 3.0f, 1e-5);
  EXPECT_FLOAT_EQ(lr.MasterLife[1], CyclesAt(100, 200, 3.5));
  ASSERT_EQ(progress.boxRight.size(), 20u);
  EXPECT_FLOAT_EQ(progress.boxRight.back(), 700.0f);
  EXPECT_FLOAT_EQ(s.results.HistoryProgress, 400.0f);

  // The last point equals a single case at that scale, both cycles counted.
  ProgramState single = HistoryJob({0, 40, 0, 200, 0});
  single.materialData.SNExtensionRatio = 0.5f;
  single.loadingData.ScalingFactorMax = lr.MasterParam[21];
  Run(single);
  EXPECT_GT(single.results.LevelDamage[1], 0.0f);
  EXPECT_FLOAT_EQ(lr.MasterLife[21], single.results.LifeBlocks);
}

TEST_F(HistoryTest, MasterCurveOverTheEnduranceLimit) {
  ProgramState s = HistoryJob({0, 200, 0, 200, 0});
  s.analysisOptions.AnalysisMode = 2;
  s.analysisOptions.MasterCurveParameter = 2;
  s.materialData.SeFrom = 100.0f;
  s.materialData.SeTo = 150.0f;
  Run(s);
  EXPECT_FLOAT_EQ(s.lifeResults.MasterParam[1], 100.0f);
  EXPECT_FLOAT_EQ(s.lifeResults.MasterParam[21], 150.0f);
  EXPECT_FLOAT_EQ(s.lifeResults.MasterLife[21], CyclesAt(150, 200, 3.5) / 2.0f);
}

// Figures worked out by hand from the counting and the Single rules, pinned
// to the last bit: cycles (100.5, 70.25) and (150, 75) (those of the history
// repeated, begun at its smallest value and ending mid-range); Se_n = 120 / 1.25,
// fR from r = 0.1, Se' = 0.4 Se_n, m' = 6.
TEST_F(HistoryTest, WorkedFiguresToTheLastBit) {
  struct Case {
    const char* what;
    int16_t meanStress;
    float scaling, loadToStress;
    float lifeBlocks, lifeCycles, damage1, damage2;
  };
  const Case cases[] = {
      // mean stress accounted, scaling 1.5: the first cycle on the extension
      {"mean stress, scaling 1.5", 2, 1.5f, 1.0f, 42543.171875f, 85086.34375f, 4.348949460108997e-06f,
       1.915658504003659e-05f},
      // strain-like factor 0.21 and scaling -1.5: the first cycle falls below Se'
      {"neglected, scaling -1.5", 1, -1.5f, 0.21f, 140684640.0f, 281369280.0f, 0.0f, 7.1080967778414106e-09f},
  };
  for (const Case& c : cases) {
    const std::vector<float> history = {0, 150, 20, 120.5f};
    const std::vector<RepeatedCycle> standard = RepeatedHistoryRainflow(history);
    ASSERT_EQ(standard.size(), 2u);
    EXPECT_EQ(standard[0].range, 100.5f);
    EXPECT_EQ(standard[0].mean, 70.25f);
    EXPECT_EQ(standard[1].range, 150.0f);
    EXPECT_EQ(standard[1].mean, 75.0f);
    ProgramState s = HistoryJob(history);
    s.analysisOptions.MeanStressOption = c.meanStress;
    s.materialData.SeFrom = 120.0f;
    s.results.KfUsed = 1.25f;
    NeglectTheFatigueLimit(s, 1);
    s.componentData.Kf = 1.2f;
    s.materialData.SNStressRatio = 0.1f;
    s.materialData.SNExtensionRatio = 0.4f;
    s.materialData.SNExtensionExponent = 6.0f;
    s.loadingData.ScalingFactorMax = c.scaling;
    s.loadingUnits.LoadToStressFactor = c.loadToStress;
    Run(s);
    EXPECT_EQ(s.loadingData.RainflowMeans[1], 70.25f) << c.what;
    EXPECT_EQ(s.loadingData.RainflowRanges[2], 150.0f) << c.what;
    EXPECT_EQ(s.loadingData.RainflowRanges[1], c.damage1 > 0.0f ? 100.5f : 0.0f) << c.what;
    EXPECT_EQ(s.results.LifeBlocks, c.lifeBlocks) << c.what;
    EXPECT_EQ(s.results.LifeCycles, c.lifeCycles) << c.what;
    EXPECT_EQ(s.results.LevelDamage[1], c.damage1) << c.what;
    EXPECT_EQ(s.results.LevelDamage[2], c.damage2) << c.what;
    EXPECT_EQ(s.results.TotalDamage, c.damage1 + c.damage2) << c.what;
    EXPECT_EQ(s.results.MaxLevelDamage, c.damage2) << c.what;
    EXPECT_EQ(s.results.CountedRangeMin, 100.5f) << c.what;
    EXPECT_EQ(s.results.CountedRangeMax, 150.0f) << c.what;
  }
}

// A random walk of n points with normal steps inside -100 .. 200 MPa, begun
// at its smallest value.
std::vector<float> WalkBegunAtItsValley(int n, unsigned seed) {
  std::mt19937 rng(seed);
  std::normal_distribution<float> step(0.0f, 10.0f);
  std::vector<float> walk(static_cast<size_t>(n));
  float x = 50.0f;
  for (float& v : walk) {
    x += step(rng);
    if (x > 200.0f || x < -100.0f) x = 50.0f;
    v = x;
  }
  std::rotate(walk.begin(), std::min_element(walk.begin(), walk.end()), walk.end());
  return walk;
}

// The Miner sum of a long history is that of its cycles' damages summed in
// double over the tests' own count: a Single running sum over a million
// points gives 0.9996 of it for m = 3 and 0.9999 for m = 5 (the small
// cycles' damage lost against the large total); the Double sum leaves only
// the Single rounding of each cycle's damage, which averages out. The
// simulation's runs, summing over the cycles counted once, sum alike.
TEST_F(HistoryTest, TheDamageOfALongHistoryIsTheExactSumOfItsCycles) {
  const std::vector<float> walk = WalkBegunAtItsValley(1000000, 41);
  const std::vector<RepeatedCycle> standard = RepeatedHistoryRainflow(walk);
  for (const float m : {3.0f, 5.0f}) {
    ProgramState s = HistoryJob(walk);
    NeglectTheFatigueLimit(s, 1);  // every cycle does damage on the one slope
    s.materialData.SNExponent = s.materialData.SNExtensionExponent = m;
    Run(s);
    ASSERT_EQ(s.results.CalcAborted, 0) << host.Transcript();
    const double exact = RepeatedHistoryDamage(standard, s.results.NotchedEnduranceRange, m, 2e6);
    EXPECT_NEAR(s.results.TotalDamage / exact, 1.0, 1e-6) << "m " << m;
    EXPECT_NEAR(s.results.LifeBlocks * exact, 1.0, 1e-6) << "m " << m;
    CountedCycles cycles;
    cycles.Count(s, host);
    HistoryPoint hp;
    ASSERT_TRUE(SetUpHistoryPoint(s, cycles.Ranges(), cycles.Means(), cycles.Cycles(), cycles.RangeMax(), true, hp));
    CountedCycles::Scratch scratch;
    LoopTotals run;
    ASSERT_TRUE(cycles.SumDamage(hp, 2e6, scratch, run));
    EXPECT_EQ(run.damage, s.results.TotalDamage) << "m " << m;
  }
}

TEST_F(HistoryTest, BelowTheLimitTheWholeHistoryTakesTheShortcut) {
  ProgramState s = HistoryJob({0, 90, 0, 60, 0});  // largest range 90 < Se
  s.analysisOptions.DamageToFailure = 2.0f;
  Run(s);
  EXPECT_EQ(s.results.TotalDamage, 1e-30f);
  EXPECT_EQ(s.results.MaxLevelDamage, 0.0f);
  EXPECT_EQ(s.results.LifeBlocks, kInf) << "whatever d";
  EXPECT_EQ(s.results.InfiniteLifeFlag, 1);
  EXPECT_EQ(s.results.LevelDamage[1], 0.0f);
}

TEST_F(HistoryTest, LifeInBlocksBeyondSingleIsTheInfiniteLife) {
  // Cycles of 0.02 MPa on an extension of exponent 10 each do about 5e-44:
  // d / D is far beyond Single.
  ProgramState s = HistoryJob({0, 0.02f, 0, 0.02f, 0});
  NeglectTheFatigueLimit(s, 1);
  s.materialData.SNExtensionExponent = 10.0f;
  Run(s);
  EXPECT_GT(s.results.TotalDamage, 0.0f);
  EXPECT_EQ(s.results.LifeBlocks, kInf);
  EXPECT_EQ(s.results.LifeCycles, 2.0f * kInf);  // blocks times the two cycles, as after the shortcut
  EXPECT_EQ(s.results.InfiniteLifeFlag, 1);
}

TEST_F(HistoryTest, ProgressBarGrowsInDoubleAndIsStoredAsSingle) {
  struct Wide : CalcProgress {
    std::vector<float> right;
    float ProgressScaleWidth() override { return 1001.0f; }
    void DrawProgressBox(float, float, float x2, float, int32_t) override { right.push_back(x2); }
  } progress;
  ProgramState s = HistoryJob({0, 200, 0, 200, 0});
  s.analysisOptions.AnalysisMode = 2;
  s.loadingData.ScalingFactorMax = 2.0f;
  CalcDamageHistory(s, host, progress);
  float expected = 0.0f;
  for (int k = 0; k < 20; ++k) expected = static_cast<float>(expected + 0.4 * 1001.0 / 20.0);
  EXPECT_EQ(s.results.HistoryProgress, expected);  // 400.399933, not 400.399963 of Single steps
  ASSERT_EQ(progress.right.size(), 20u);
  EXPECT_EQ(progress.right.back(), static_cast<float>(0.3 * 1001.0 + expected));
}

TEST_F(HistoryTest, AMeanStressFactorThatIsNotPositiveIsAnOverload) {
  // One cycle, range 20 and mean 145, at twice the stress (L = 2): Smax 310
  // stays below Su, but the plastic k makes k L Sm = 560 > Su.
  ProgramState s = HistoryJob({135, 155});
  s.analysisOptions.MeanStressOption = 2;
  s.loadingUnits.LoadToStressFactor = 2.0f;
  NeglectTheFatigueLimit(s, 1);
  s.results.LifeBlocks = 77.0f;
  Run(s);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Nominal stress exceeds Su! Can't continue...");
  EXPECT_EQ(s.results.CalcAborted, 1);
  EXPECT_EQ(s.results.LifeBlocks, 77.0f);
}

TEST_F(HistoryTest, DataStressRatioNearOneKeepsFactorOne) {
  ProgramState s = HistoryJob({-100, 100, -100, 100, -100});  // two cycles of 200 about 0
  s.analysisOptions.MeanStressOption = 2;
  s.materialData.SNStressRatio = 0.9f;  // Sm_r = 950 > Su: fR would be negative
  Run(s);
  EXPECT_EQ(s.results.LifeBlocks, TwoCyclesOf200());
}

// The histories of the scaling tables: the example's measured history
// (begun at its largest value), one of cycles at high means and the same
// upside down (high means at a negative factor), and one cycle
// whose whole-history mean-stress factor decides whether the history lies
// below the fatigue limit (Se 600 over Kf).
struct ScaledHistory {
  const char* what;
  std::vector<float> points;
  float seFrom;
};
const ScaledHistory kScaledHistories[] = {
    {"measured", {200, -150, 120, -60, 150, -110, 60, -20, 170, -130, 90, -40, 130, -90, 40, 10, 110, -70}, 100.0f},
    {"high means", {-20, 160, 40, 120, -20, 180, 60, 100, 20}, 100.0f},
    {"low means", {20, -160, -40, -120, 20, -180, -60, -100, -20}, 100.0f},
    {"one cycle at the limit", {10, 110}, 600.0f},
};

std::vector<float> MultipliedBy(const std::vector<float>& points, float k) {
  std::vector<float> out;
  for (float p : points) out.push_back(k * p);
  return out;
}

// A history job on a plain specimen (the notch factor in use, Kf, in the
// mean-stress correction and dividing Se), Sy 300 and Su 500, the fatigue
// limit respected.
ProgramState ScaledHistoryJob(const ScaledHistory& h, const std::vector<float>& points, float kf, int16_t mean) {
  ProgramState s = HistoryJob(points);
  s.analysisOptions.MeanStressOption = mean;
  s.componentData.Kf = kf;
  s.results.KfUsed = kf;
  s.materialData.SeFrom = h.seFrom;
  return s;
}

// Lives agree when both are infinite or within the Single rounding of the
// multiplied points (a few parts in 1e7, raised to the power m).
void ExpectSameLife(const Results& scaled, const Results& multiplied, const std::string& what) {
  ASSERT_EQ(scaled.CalcAborted, 0) << what;
  ASSERT_EQ(multiplied.CalcAborted, 0) << what;
  EXPECT_EQ(scaled.InfiniteLifeFlag, multiplied.InfiniteLifeFlag) << what;
  EXPECT_NEAR(scaled.LifeBlocks / multiplied.LifeBlocks, 1.0, 1e-5) << what << ": " << scaled.LifeBlocks
                                                                     << " blocks against " << multiplied.LifeBlocks;
}

// A history at scaling factor k is the history multiplied by k: every
// cycle's range |k| times, its mean k times, the mean-stress correction and
// its yield tests (2 Sy against Kf x range, the yielding notch's k) at those
// ranges, and so the whole-history factor that decides the fatigue limit.
TEST_F(HistoryTest, AHistoryAtScalingFactorKIsTheHistoryMultipliedByK) {
  for (const ScaledHistory& h : kScaledHistories) {
    for (const float k : {0.5f, 1.6f, 2.0f, -1.5f}) {
      for (const float kf : {1.0f, 1.5f, 2.0f}) {
        for (const int16_t mean : {int16_t{1}, int16_t{2}}) {
          const std::string what = std::string(h.what) + ", k " + std::to_string(k) + ", Kf " + std::to_string(kf) +
                                   (mean == 2 ? ", mean stress accounted" : ", mean stress neglected");
          ProgramState scaled = ScaledHistoryJob(h, h.points, kf, mean);
          scaled.loadingData.ScalingFactorMax = k;
          Run(scaled);
          ProgramState multiplied = ScaledHistoryJob(h, MultipliedBy(h.points, k), kf, mean);
          Run(multiplied);
          ExpectSameLife(scaled.results, multiplied.results, what);
        }
      }
    }
  }
}

// Each point of a master curve over the load level is the single case at
// its factor, and so the history multiplied by it.
TEST_F(HistoryTest, AMasterCurveOverTheLoadLevelIsTheHistoryMultipliedAtEachPoint) {
  const ScaledHistory& h = kScaledHistories[0];
  ProgramState curve = ScaledHistoryJob(h, h.points, 1.5f, 2);
  curve.analysisOptions.AnalysisMode = 2;
  curve.analysisOptions.MasterCurveParameter = 1;
  curve.loadingData.ScalingFactorMin = 0.5f;
  curve.loadingData.ScalingFactorMax = 2.0f;
  Run(curve);
  ASSERT_EQ(curve.results.CalcAborted, 0) << host.Transcript();
  for (int p = 1; p <= 21; ++p) {
    const float k = curve.lifeResults.MasterParam[p];
    ProgramState single = ScaledHistoryJob(h, h.points, 1.5f, 2);
    single.loadingData.ScalingFactorMax = k;
    Run(single);
    EXPECT_EQ(curve.lifeResults.MasterLife[p], single.results.LifeBlocks) << "point " << p << ", k " << k;
    ProgramState multiplied = ScaledHistoryJob(h, MultipliedBy(h.points, k), 1.5f, 2);
    Run(multiplied);
    ExpectSameLife(single.results, multiplied.results, "point " + std::to_string(p) + ", k " + std::to_string(k));
  }
}

TEST_F(HistoryTest, MasterCurveOverKtComputesEveryPointInPlace) {
  ProgramState s = HistoryJob({0, 200, 0, 200, 0});
  s.analysisOptions.AnalysisMode = 2;
  s.analysisOptions.MasterCurveParameter = 3;
  s.loadingData.ScalingFactor = 1.0f;  // HistoryScaleUsed in place
  s.results.NotchedEnduranceRange = 100.0f;
  s.lifeResults.MasterLife.fill(-1.0f);
  Run(s);
  for (int p = 1; p <= 21; ++p) EXPECT_EQ(s.lifeResults.MasterLife[p], s.results.LifeBlocks) << p;
  EXPECT_EQ(s.lifeResults.MasterLife[22], -1.0f);
  EXPECT_EQ(s.results.LifeBlocks, TwoCyclesOf200());
}

}  // namespace
