// The fast simulation algorithm against the plain one on the same draws,
// over generated jobs (histories and block spectra, the mean stress
// neglected or accounted, nominal or local stresses, loadings within Su and
// beyond it in some runs or in the first, and spectra that the damage
// calculation refuses within Su): every run that the plain algorithm cracks
// at once or refuses the fast one cracks or refuses too, with the same
// messages,
// a simulation that the plain algorithm finishes the fast one finishes, and
// where the constant-amplitude equivalent is exact (a spectrum of one level)
// the lives are equal.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine_jobs.h"
#include "montecarlo/mcs_results_messages.h"
#include "montecarlo/mcs_simulation.h"
#include "program_state.h"
#include "support/fake_host.h"
#include "support/mcs_replay.h"
#include "support/scoped_folder.h"

namespace {

constexpr int32_t kRuns = 200;
constexpr int kJobs = 48;

// Draws of the job generator from a mt19937_64, whose sequence the standard
// fixes, through mappings of our own.
class JobDraws {
 public:
  explicit JobDraws(uint64_t seed) : rng_(seed) {}
  int Pick(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }
  bool Coin() { return Pick(2) == 1; }
  float Between(double lo, double hi) { return static_cast<float>(lo + (hi - lo) * ((rng_() >> 11) * 0x1p-53)); }

 private:
  std::mt19937_64 rng_;
};

struct GeneratedJob {
  ProgramState state;
  bool exact = false;  // a loading of one level: the equivalent is exact
  int16_t localAnswer = kAnswerNo;
  std::string what;
};

// A block spectrum with its upper level first, or a history of 41 points
// between `low` and `high`, alternating between them or anywhere within.
void PutSpectrum(ProgramState& s, JobDraws& d, int levels) {
  s.analysisOptions.LoadingType = 2;
  LoadingData& ld = s.loadingData;
  ld.SpectrumLevelCount = ld.LevelCount = static_cast<int16_t>(levels);
  float cycles = 0.0f;
  for (int i = 1; i <= levels; ++i) {
    ld.LevelStress[i] = i == 1 ? 1.0f : d.Between(0.3, 0.95);
    ld.LevelCycles[i] = static_cast<float>(1 + d.Pick(1000));
    cycles += ld.LevelCycles[i];
  }
  ld.CyclesPerBlock = static_cast<int32_t>(cycles);
  s.loadingDatabase.BatchBlockCycles[0] = cycles;
}

std::vector<float> HistoryPoints(JobDraws& d, float low, float high, bool alternating) {
  std::vector<float> points(41);
  for (size_t i = 0; i < points.size(); ++i)
    points[i] = alternating ? (i % 2 == 0 ? low : high) : d.Between(low, high);
  points[0] = low;
  points[1] = high;
  return points;
}

// A job drawn from `seed`. `meanRefusals` draws only spectra of several
// levels whose ranges are typed, the mean stress accounted under nominal
// stress with Kt 3, Sy 480 and loads turned into stresses by a factor of 2:
// a level whose notch yields takes the factor Su / (Su - 2 (Sy - 3 x 2 x
// range / 2)), which is not positive for its smaller ranges, and the
// damage calculation refuses some runs within Su for it.
GeneratedJob Generate(uint64_t seed, const std::string& workDir, bool meanRefusals = false) {
  JobDraws d(seed);
  GeneratedJob job;
  const bool history = d.Coin() && !meanRefusals;
  const bool account = d.Coin() || meanRefusals;
  const bool nominal = d.Coin() || meanRefusals;
  // The largest stress of the nominal loading, as a share of Su: within Su,
  // near it (drawn factors take some runs beyond it), or beyond it at once.
  const float share = std::array<float, 4>{0.4f, 0.75f, 0.9f, 1.1f}[d.Pick(4)];
  const float su = 500.0f, loadToStress = meanRefusals ? 2.0f : 1.0f, top = share * su / loadToStress;
  ProgramState s = PlainJob();
  std::ostringstream what;
  if (history) {
    const bool alternating = d.Coin();
    const float low = account ? d.Between(-0.3 * top, top - 150.0) : d.Between(-top, top - 150.0);
    s = HistoryJob(HistoryPoints(d, low, top, alternating));
    s.loadingDatabase.BatchHistoryMax[1] = top;
    s.loadingDatabase.BatchHistoryMin[1] = low;
    what << "history " << (alternating ? "alternating " : "") << low << " .. " << top;
  } else {
    const int levels = d.Coin() && !meanRefusals ? 1 : 2 + d.Pick(3);
    PutSpectrum(s, d, levels);
    job.exact = levels == 1;
    LoadingData& ld = s.loadingData;
    ld.StressInputMode = static_cast<int16_t>(1 + d.Pick(2));
    if (meanRefusals) ld.StressInputMode = 1;
    // Range and minimum (or mean) whose largest stress is `top`; a
    // neglected mean stress is 0, as the input view leaves it.
    const float range = account ? d.Between(150.0, std::min(450.0, 1.6 * top)) : top * ld.StressInputMode;
    const float minOrMean = account ? top - range / ld.StressInputMode : 0.0f;
    ld.StressRangeTo = ld.StressRange = range;
    ld.StressMinOrMeanInput = ld.StressMinOrMean = minOrMean;
    what << levels << "-level spectrum, mode " << ld.StressInputMode << ", range " << range << " and " << minOrMean;
  }
  s.analysisOptions.MeanStressOption = account ? 2 : 1;
  s.analysisOptions.StressApproach = nominal ? 1 : 2;
  s.analysisOptions.AnalysisKind = 2;
  s.analysisOptions.SNDataSpecimen = 1;
  s.analysisOptions.DamageToFailure = d.Coin() ? 1.0f : 0.5f;
  s.loadingUnits.LoadToStressFactor = loadToStress;
  s.materialData.SuUsed = su;
  s.materialData.SyUsed = meanRefusals ? 480.0f : 400.0f;
  if (meanRefusals) s.materialData.KtInput = s.componentData.SpecimenNotchFactor = 3.0f;
  s.materialData.SNExponent = d.Between(3.0, 6.0);
  s.materialData.SNExtensionRatio = d.Coin() ? 0.0f : 0.5f;
  s.materialData.SNExtensionExponent = d.Between(5.0, 9.0);
  s.mcsSettings.NeglectFatigueLimit = static_cast<int16_t>(d.Pick(2));
  s.mcsSettings.RandomStart = 0;
  s.mcsSettings.SimulationCount = kRuns;
  s.mcsSettings.WorkDir = workDir;
  s.shellState.UiState = 0;
  SetRandomVariable(s.randomVariableTable, 1, static_cast<int16_t>(1 + d.Pick(2)), d.Between(0.05, 0.2));
  SetRandomVariable(s.randomVariableTable, 2, static_cast<int16_t>(1 + d.Pick(2)), d.Between(0.1, 0.35), 0.3f,
                    3.0f);
  job.localAnswer = d.Coin() ? kAnswerNo : kAnswerYes;
  what << (account ? ", mean accounted" : ", mean neglected") << (nominal ? ", nominal" : ", local")
       << (nominal ? "" : job.localAnswer == kAnswerNo ? " (No)" : " (Yes)") << ", largest stress " << share
       << " Su, m " << s.materialData.SNExponent << ", fatigue limit "
       << (s.mcsSettings.NeglectFatigueLimit ? "neglected" : "kept") << (meanRefusals ? ", Kt 3, Sy 480" : "");
  job.what = what.str();
  job.state = s;
  return job;
}

ProgramState WithFastAlgorithm(ProgramState s, int16_t fast) {
  s.mcsSettings.FastSimulation = fast;
  s.mcsSettings.FastSimulationTag = fast == 1 ? "/FSA" : "/NSA";
  return s;
}

// The messages of a host, each as its title and text; the summary of the
// lives read back left out where `withSummary` is false.
std::vector<std::string> Messages(const FakeHost& host, bool withSummary) {
  std::vector<std::string> texts;
  for (const FakeHost::Message& m : host.messages)
    if (withSummary || m.title == "Loading Data" || m.title == "  Damage Calculation")
      texts.push_back(m.title + ": " + m.text);
  return texts;
}

// Equal lives: the same Single, or within the rounding of the equivalent's
// products and quotients (each a Single).
bool SameLife(float plain, float fast) {
  return plain == fast || std::fabs(static_cast<double>(fast) / plain - 1.0) < 1e-6;
}

// What the generated jobs went through, so that the test is seen to reach
// the roads it is about.
struct Reached {
  int crackedLater = 0, crackedFirst = 0, refused = 0, exact = 0;
};

void CompareRuns(const GeneratedJob& job, Reached& reached) {
  const ProgramState plain = WithFastAlgorithm(job.state, 0), fast = WithFastAlgorithm(job.state, 1);
  FakeHost plainHost, fastHost;
  for (FakeHost* h : {&plainHost, &fastHost}) h->QueueAnswer(job.localAnswer);
  const std::vector<float> plainLives = OneCalculationPerRun(plain, plainHost, kRuns);
  const std::vector<float> fastLives = OneCalculationPerRun(fast, fastHost, kRuns);
  ASSERT_EQ(fastLives.size(), plainLives.size()) << "the runs stop at another run";
  for (size_t i = 0; i < plainLives.size(); ++i) {
    EXPECT_EQ(fastLives[i] == 0.0f, plainLives[i] == 0.0f) << "run " << i << ": plain " << plainLives[i]
                                                           << ", fast " << fastLives[i];
    if (job.exact) {
      EXPECT_PRED2(SameLife, plainLives[i], fastLives[i]) << "run " << i;
    }
  }
  EXPECT_EQ(Messages(fastHost, true), Messages(plainHost, true));
  if (!plainLives.empty() && plainLives[0] == 0.0f) ++reached.crackedFirst;
  for (size_t i = 1; i < plainLives.size(); ++i)
    if (plainLives[i] == 0.0f && plainLives[0] != 0.0f) {
      ++reached.crackedLater;
      break;
    }
  if (plainLives.size() < static_cast<size_t>(kRuns)) ++reached.refused;
}

void CompareSimulations(const GeneratedJob& job) {
  ProgramState plain = WithFastAlgorithm(job.state, 0), fast = WithFastAlgorithm(job.state, 1);
  FakeHost plainHost, fastHost;
  for (FakeHost* h : {&plainHost, &fastHost}) h->QueueAnswer(job.localAnswer);
  McsProgress progress;
  const McsOutcome plainOutcome = RunMonteCarloCore(plain, plainHost, progress);
  const McsOutcome fastOutcome = RunMonteCarloCore(fast, fastHost, progress);
  if (plainOutcome == McsOutcome::Aborted || job.exact) {
    EXPECT_EQ(fastOutcome, plainOutcome);
  } else {
    EXPECT_NE(fastOutcome, McsOutcome::Aborted) << fastHost.Transcript();
  }
  EXPECT_EQ(Messages(fastHost, job.exact), Messages(plainHost, job.exact));
  if (plainOutcome == McsOutcome::Aborted || fastOutcome == McsOutcome::Aborted) return;
  EXPECT_EQ(fast.mcsResults.OneCycleLifeCount, plain.mcsResults.OneCycleLifeCount) << "the runs that crack";
  if (!job.exact) return;
  const std::vector<float>& p = plain.mcsResults.SimulatedLives;
  const std::vector<float>& f = fast.mcsResults.SimulatedLives;
  ASSERT_EQ(f.size(), p.size());
  for (size_t i = 1; i < p.size(); ++i) EXPECT_PRED2(SameLife, p[i], f[i]) << "life " << i << " in order";
}

TEST(FastSimulation, CracksAndMessagesOfThePlainRunsAndTheirLivesWhereTheEquivalentIsExact) {
  ScopedTempFolder folder("fast_simulation");
  const std::string workDir = folder.path().string() + "/";
  Reached reached;
  for (uint64_t seed = 1; seed <= kJobs; ++seed) {
    const GeneratedJob job = Generate(seed, workDir);
    SCOPED_TRACE("job " + std::to_string(seed) + ": " + job.what);
    CompareRuns(job, reached);
    CompareSimulations(job);
    reached.exact += job.exact;
  }
  // The jobs reach later runs that crack, first runs that crack, runs that
  // the damage calculation refuses, and exact equivalents.
  EXPECT_GE(reached.crackedLater, 5);
  EXPECT_GE(reached.crackedFirst, 2);
  EXPECT_GE(reached.refused, 4);
  EXPECT_GE(reached.exact, 8);
}

TEST(FastSimulation, RefusesTheRunsThatThePlainOneRefusesWithinSu) {
  ScopedTempFolder folder("fast_simulation");
  const std::string workDir = folder.path().string() + "/";
  Reached reached;
  for (uint64_t seed = 1; seed <= kJobs / 2; ++seed) {
    const GeneratedJob job = Generate(seed, workDir, true);
    SCOPED_TRACE("job " + std::to_string(seed) + ": " + job.what);
    CompareRuns(job, reached);
    CompareSimulations(job);
  }
  EXPECT_GE(reached.refused, 4);
}

}  // namespace
