#include "engine/simulation_runs.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/damage.h"
#include "engine/engine_jobs.h"
#include "support/fake_host.h"

namespace {

// A later run is a run after the first of a simulation whose runs go; the
// sample size that a simulation or a results file leaves makes none.
TEST(LaterSimulationRun, OnlyARunAfterTheFirstOfASimulationUnderWay) {
  const struct {
    const char* what;
    int16_t underway;
    int32_t done;
    bool later;
  } cases[] = {
      {"a program started anew", 0, 0, false},
      {"after a simulation of 2000 runs", 0, 2000, false},
      {"after a braked simulation", 0, 37, false},
      {"the first run", 1, 0, false},
      {"the second run", 1, 1, true},
      {"the last of 50 runs", 1, 49, true},
  };
  for (const auto& c : cases) {
    ProgramState s;
    s.mcsSettings.RunsUnderway = c.underway;
    s.mcsSettings.SimulationsDone = c.done;
    EXPECT_EQ(LaterSimulationRun(s), c.later) << c.what;
    EXPECT_EQ(SimulationRunsUnderway(s), c.underway == 1) << c.what;
  }
}

TEST(SimulationRunsMark, MarksTheRunsForItsLifetimeAndLeavesTheCountAlone) {
  ProgramState s;
  {
    const SimulationRunsMark underway(s.mcsSettings);
    EXPECT_TRUE(SimulationRunsUnderway(s));
    s.mcsSettings.SimulationsDone = 50;
    EXPECT_TRUE(LaterSimulationRun(s));
  }
  EXPECT_FALSE(SimulationRunsUnderway(s));
  EXPECT_FALSE(LaterSimulationRun(s));
  EXPECT_EQ(s.mcsSettings.SimulationsDone, 50) << "the sample size of the results in memory";
}

// Three levels at 1, 0.8 and 0.6 of 200 MPa, 10, 100 and 1000 cycles a
// block: each does damage.
ProgramState SpectrumJob() {
  ProgramState s = PlainJob();
  s.analysisOptions.LoadingType = 2;
  const float stress[] = {1.0f, 0.8f, 0.6f}, cycles[] = {10, 100, 1000};
  for (int i = 1; i <= 3; ++i) {
    s.loadingData.LevelStress[i] = stress[i - 1];
    s.loadingData.LevelCycles[i] = cycles[i - 1];
  }
  s.loadingData.SpectrumLevelCount = 3;
  s.loadingData.CyclesPerBlock = 1110;
  return s;
}

// What an earlier job's simulation of 2000 runs leaves: its sample size,
// and its damages, deterministic life and reference life.
void LeaveAnEarlierSimulation(ProgramState& s) {
  s.mcsSettings.SimulationsDone = 2000;
  s.mcsSettings.SimulationsTarget = 2000;
  s.results.LevelDamage = {0.0f, 3.708e-3f, 0.0f, 0.0f};
  s.results.MaxLevelDamage = 3.708e-3f;
  s.results.TotalDamage = 7.939e-3f;
  s.mcsResults.DeterministicLife = 126.0f;
}

// A deterministic calculation after another job's simulation keeps its own
// level damages, total damage and deterministic life, as in a program
// started anew.
TEST(LaterSimulationRun, ACalculationAfterASimulationKeepsItsOwnDamages) {
  const struct {
    const char* what;
    ProgramState (*job)();
  } cases[] = {
      {"spectrum", SpectrumJob},
      {"constant amplitude", PlainJob},
      {"history", [] { return HistoryJob({0, 200, 0, 150, 0, 180, 0}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakeHost host;
    ProgramState anew = c.job();
    CalcDamage(anew, host);
    ProgramState after = c.job();
    LeaveAnEarlierSimulation(after);
    CalcDamage(after, host);
    ASSERT_GT(anew.results.TotalDamage, 0.0f);
    EXPECT_EQ(after.results.TotalDamage, anew.results.TotalDamage);
    EXPECT_EQ(after.results.MaxLevelDamage, anew.results.MaxLevelDamage);
    EXPECT_EQ(after.results.LifeBlocks, anew.results.LifeBlocks);
    EXPECT_EQ(after.mcsResults.DeterministicLife, anew.mcsResults.DeterministicLife);
    const size_t levels = anew.results.LevelDamage.size();
    ASSERT_LE(levels, after.results.LevelDamage.size());
    EXPECT_EQ(std::vector<float>(after.results.LevelDamage.begin(), after.results.LevelDamage.begin() + levels),
              anew.results.LevelDamage);
  }
}

}  // namespace
