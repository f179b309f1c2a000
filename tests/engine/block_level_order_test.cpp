// One block spectrum listed in several orders in a loading database file,
// each order taken by Select as the job's loading: Miner's sum over a block
// does not depend on the order of its levels. Every life is held to the sum
// worked out here in double from the levels' stresses (each level's range is
// its stress relative to the batch's upper stress times the upper range) by
// the S-N curve and the mean-stress factor the help gives, and every level's
// damage to its own n / N, matched by the level whatever its place.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "engine/damage.h"
#include "engine/engine_jobs.h"
#include "loading/batch_selection.h"
#include "loading/loading_db_file.h"
#include "loading/loading_db_fixtures.h"
#include "support/fake_host.h"
#include "support/mcs_replay.h"
#include "support/message_trace.h"
#include "support/scoped_folder.h"

namespace {

struct Level {
  double rel, cycles;
};
// Four levels of an upper stress of 240 MPa; 54,132 cycles a block.
constexpr Level kLevels[] = {{1, 2}, {0.7, 130}, {0.45, 4000}, {0.25, 50000}};
constexpr double kUpper = 240, kBlock = 54132;
// The orders the levels stand in, one batch each: from the top, from the
// bottom up, and mixed.
const std::vector<std::vector<int>> kOrders = {{0, 1, 2, 3}, {3, 2, 1, 0}, {2, 0, 3, 1}};

// The S-N curve: Se 150 MPa (range) at 1E+7 cycles, m = 6 above the knee,
// m' = 9 below it, Su 510 MPa and Sy 355 MPa.
constexpr double kSe = 150, kNo = 1e7, kM = 6, kMExt = 9, kSu = 510, kSy = 355;

// What a job does with the loading, and the damage worked out in double.
struct Job {
  const char* what;
  double k = 1;            // the scaling factor
  double cutOff = 0;       // Se'/Se
  bool neglectLimit = false;
  int16_t meanOption = 1;  // 1 neglected, 2 accounted
  int16_t inputMode = 2;   // 1 range and minimum, 2 amplitude and mean
  double minOrMean = 0;

  // The damage of a level of relative stress `rel` (n / N); `upper` says
  // whether it is the spectrum's upper level, which the extension's cut-off
  // leaves on the extension.
  double LevelDamage(double rel, double cycles, bool upper, double range) const {
    const double dS = rel * range;
    double fM = 1;
    if (meanOption == 2) {
      // Amplitude and mean: the level's own mean; range and minimum: every
      // level takes the upper level's mean, each its own maximum.
      const double sm = inputMode == 2 ? minOrMean : range / 2 + minOrMean;
      const double smax = inputMode == 2 ? dS / 2 + minOrMean : dS + minOrMean;
      const double kf = 1;
      const double kk = kf * smax <= kSy ? kf : (kSy - kf * dS / 2) / sm;
      if (sm != 0) fM = kSu / (kSu - kk * sm);
    }
    const double s = fM * dS;
    if (!upper && s < cutOff * kSe) return 0;
    return cycles / (kNo * std::pow(kSe / s, s >= kSe ? kM : kMExt));
  }
  double LevelDamage(const Level& l, double range) const { return LevelDamage(l.rel, l.cycles, l.rel == 1, range); }
  double BlockDamage(double range) const {
    double d = 0;
    for (const Level& l : kLevels) d += LevelDamage(l, range);
    return d;
  }
};

class SpectrumLevelOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<ldb_fixture::Batch> batches;
    for (const std::vector<int>& order : kOrders) {
      std::vector<std::pair<std::string, std::string>> levels;
      for (int i : order) levels.emplace_back(Text(kLevels[i].rel), Text(kLevels[i].cycles));
      batches.push_back(ldb_fixture::SpectrumBatch("Spectrum", levels, "240", "60", Text(kBlock)));
    }
    folder.Write("duvdt.dat", ldb_fixture::DatabaseText(-2, batches));
  }

  static std::string Text(double v) {
    std::string t = std::to_string(v);
    t.erase(t.find_last_not_of('0') + 1);
    if (t.back() == '.') t.pop_back();
    return t;
  }

  // The job on the S-N curve above, its loading batch `b` (1 .. 3) taken.
  ProgramState JobOn(int b, const Job& job) {
    ProgramState s = PlainJob();
    MaterialData& md = s.materialData;
    md.SeFrom = md.SeTo = static_cast<float>(kSe);
    md.EnduranceCycles = static_cast<int32_t>(kNo);
    md.SNExponent = static_cast<float>(kM);
    md.SNExtensionExponent = static_cast<float>(kMExt);
    md.SNExtensionRatio = static_cast<float>(job.cutOff);
    md.SNStressRatio = -1.0f;
    md.SuUsed = static_cast<float>(kSu);
    md.SyUsed = static_cast<float>(kSy);
    s.analysisOptions.MeanStressOption = job.meanOption;
    s.loadingData.StressInputMode = job.inputMode;
    s.fatigueDbState.DatabaseDir = folder.path().string();
    EXPECT_TRUE(ReadLoadingDatabase(s, host));
    s.analysisOptions.LoadingType = loading_type::kSpectrum;
    s.loadingDbState.BrowsedLoadingBatch = static_cast<int16_t>(b);
    host.QueueAnswer(kAnswerYes);  // a batch without strengths for a job that accounts the mean stress
    EXPECT_EQ(TakeBrowsedBatch(s, host), BatchTaking::Taken);
    host.answers.clear();
    s.loadingData.StressMinOrMeanInput = static_cast<float>(job.minOrMean);
    s.loadingData.ScalingFactorApplied = static_cast<float>(job.k);
    NeglectTheFatigueLimit(s, job.neglectLimit ? 1 : 0);
    return s;
  }

  ScopedTempFolder folder{"block_level_order"};
  FakeHost host;
  MessagesOnFailure trace{host};
};

TEST_F(SpectrumLevelOrder, EveryOrderGivesMinersSumAndEachLevelItsOwnDamage) {
  const Job jobs[] = {
      {"the mean stress neglected"},
      {"a cut-off at half the endurance range: the lowest level does no damage", 1, 0.5},
      {"amplitude 120 MPa about a mean of 30 MPa", 1, 0, false, 2, 2, 30},
      {"range and minimum 20 MPa: every level at the upper level's mean", 1, 0, false, 2, 1, 20},
      {"scaled by 0.8", 0.8},
      {"the fatigue limit neglected and every level below the cut-off: the upper level counts on the extension",
       0.3, 0.5, true},
  };
  for (const Job& job : jobs) {
    const double range = job.k * kUpper;
    const double blocks = 1 / job.BlockDamage(range);
    for (size_t b = 1; b <= kOrders.size(); ++b) {
      SCOPED_TRACE(std::string(job.what) + ", order " + std::to_string(b));
      ProgramState s = JobOn(static_cast<int>(b), job);
      CalcDamage(s, host);
      const Results& r = s.results;
      if (r.CalcAborted != 0) {
        ADD_FAILURE() << "the calculation was refused";
        continue;
      }
      EXPECT_NEAR(r.LifeBlocks / blocks, 1, 1e-5) << r.LifeBlocks << " blocks, Miner's sum " << blocks;
      EXPECT_NEAR(r.LifeCycles / (blocks * kBlock), 1, 1e-5);
      double largest = 0;
      for (size_t j = 1; j <= std::size(kLevels); ++j) {
        const Level& level = kLevels[kOrders[b - 1][j - 1]];
        const double d = job.LevelDamage(level, range);
        largest = std::max(largest, d);
        if (d == 0)
          EXPECT_LE(r.LevelDamage[j], 1e-29) << "level " << j << " at " << level.rel;
        else
          EXPECT_NEAR(r.LevelDamage[j] / d, 1, 1e-5) << "level " << j << " at " << level.rel;
      }
      EXPECT_NEAR(r.MaxLevelDamage / largest, 1, 1e-5);
      EXPECT_NEAR(r.TotalDamage * blocks, 1, 1e-5);
    }
  }
}

// A master curve over the load level: each of its points is Miner's sum at
// the range of that point, in every order.
TEST_F(SpectrumLevelOrder, EveryMasterCurvePointIsMinersSumAtItsRange) {
  const Job job{"master curve"};
  for (size_t b = 1; b <= kOrders.size(); ++b) {
    SCOPED_TRACE("order " + std::to_string(b));
    ProgramState s = JobOn(static_cast<int>(b), job);
    s.analysisOptions.AnalysisMode = analysis_mode::kMasterCurve;
    s.analysisOptions.MasterCurveParameter = master_curve_parameter::kLoadLevel;
    s.loadingData.StressRangeFrom = 160.0f;
    s.loadingData.StressRangeTo = 320.0f;
    CalcDamage(s, host);
    const LifeResults& lr = s.lifeResults;
    EXPECT_FLOAT_EQ(lr.MasterParam[1], 160.0f);
    EXPECT_FLOAT_EQ(lr.MasterParam[21], 320.0f);
    for (int p = 1; p <= 21; ++p)
      EXPECT_NEAR(lr.MasterLife[p] * job.BlockDamage(lr.MasterParam[p]), 1, 1e-5) << "point " << p;
  }
}

// A simulation whose scaling factor is drawn as 0.8 in every run (and Se as
// itself): the first run is the job's life at k = 1, every later run Miner's
// sum at 0.8 x the upper range, in every order.
TEST_F(SpectrumLevelOrder, EverySimulationRunIsMinersSumAtItsDrawnFactor) {
  const Job job{"simulation", 1, 0, true};
  for (size_t b = 1; b <= kOrders.size(); ++b) {
    SCOPED_TRACE("order " + std::to_string(b));
    ProgramState s = JobOn(static_cast<int>(b), job);
    s.analysisOptions.AnalysisKind = analysis_kind::kProbabilistic;
    s.mcsSettings.RandomStart = 0;
    s.mcsSettings.FastSimulation = 0;
    s.mcsSettings.WorkDir = folder.path().string() + "/";
    SetOneValueVariable(s.randomVariableTable, 1, 1.0f);
    SetOneValueVariable(s.randomVariableTable, 2, 0.8f);
    const std::vector<float> lives = OneCalculationPerRun(s, host, 4);
    ASSERT_EQ(lives.size(), 4u);
    EXPECT_NEAR(lives[0] * job.BlockDamage(kUpper), 1, 1e-5);
    for (size_t i = 1; i < lives.size(); ++i)
      EXPECT_NEAR(lives[i] * job.BlockDamage(0.8 * kUpper), 1, 1e-5) << "run " << i + 1;
  }
}

// An upper stress above Su cracks the loading at once: the crack's damage 1
// stands on the upper level, wherever it is listed, and no other level has any.
TEST_F(SpectrumLevelOrder, AnImmediateCrackStandsOnTheUpperLevel) {
  const Job job{"crack", 1, 0, false, 2, 2, 0};
  for (size_t b = 1; b <= kOrders.size(); ++b) {
    SCOPED_TRACE("order " + std::to_string(b));
    ProgramState s = JobOn(static_cast<int>(b), job);
    s.materialData.SuUsed = 100.0f;  // the upper level's maximum is 120 MPa
    CalcDamage(s, host);
    ASSERT_EQ(s.results.ImmediateCrackFlag, 1);
    for (size_t j = 1; j <= std::size(kLevels); ++j)
      EXPECT_EQ(s.results.LevelDamage[j], kLevels[kOrders[b - 1][j - 1]].rel == 1 ? 1.0f : 0.0f) << "level " << j;
  }
}

}  // namespace
