// Whether the summary report goes beside the simulation results in memory:
// only with the lives of a simulation whose runs read what the runs of the
// job in memory would read; never with a results file's, nor with a
// simulation's of a job changed since (until it is as it was, or simulated
// anew).

#include "report/summary_report_offer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine_jobs.h"
#include "loading/loading_units.h"
#include "montecarlo/mcs_results_file.h"
#include "montecarlo/mcs_simulation.h"
#include "montecarlo/mcs_view_rules.h"
#include "montecarlo/simulation_inputs.h"
#include "program_state.h"
#include "shell/unit_settings.h"
#include "support/fake_host.h"
#include "support/mcs_replay.h"
#include "support/message_trace.h"
#include "support/scoped_folder.h"

namespace {

// Presses "&Brake" at the first tick of the runs.
struct BrakeAtOnce : McsProgress {
  explicit BrakeAtOnce(ProgramState& s) : state(s) {}
  void ShowRunsToGo(int32_t) override { state.mcsSettings.BrakeRequested = -1; }
  ProgramState& state;
};

class SummaryReportOffer : public ::testing::Test {
 protected:
  // A constant-amplitude single case with a random endurance limit, 100 runs.
  ProgramState Job() const {
    ProgramState s = PlainJob();
    s.analysisOptions.AnalysisKind = 2;
    s.analysisOptions.SNDataSpecimen = 1;
    s.analysisOptions.LoadingType = 3;
    s.jobTexts = {"Shaft", "St 52", "Rig load"};
    s.loadingData.StressRange = 200.0f;
    s.materialData.SeFrom = 100.0f;
    s.materialData.DataSu = 500.0f;
    s.materialData.DataSy = 300.0f;
    s.mcsSettings.SimulationCount = 100;
    s.mcsSettings.RandomStart = 0;
    s.mcsSettings.FastSimulation = 0;
    s.mcsSettings.NeglectFatigueLimit = 1;
    s.mcsSettings.WorkDir = folder.path().string() + "/";
    s.shellState.UiState = 0;  // the options frame is up
    SetRandomVariable(s.randomVariableTable, 1, 2, 0.1f);
    return s;
  }

  // "O&K" of the simulation options: the runs, and the job noted where
  // their lives were read back.
  void Simulate(ProgramState& s) {
    ASSERT_EQ(RunMonteCarloCore(s, host, progress), McsOutcome::Completed) << host.Transcript();
    s.shellState.UiState = 0;
  }

  std::string File(const char* name) const { return (folder.path() / name).string(); }

  ScopedTempFolder folder{"summary_report_offer"};
  FakeHost host;
  MessagesOnFailure trace{host};
  McsProgress progress;
};

// The lives in memory: a simulation's or a results file's, which a stopped
// simulation leaves as they were.
TEST_F(SummaryReportOffer, GoesOnlyWithTheLivesOfASimulationOfTheJob) {
  enum Act { kSimulate, kBrake, kOpenFile, kOpenShortFile };
  struct Case {
    const char* road;
    std::vector<Act> acts;
    bool offered;
  };
  const Case cases[] = {
      {"started anew: nothing simulated", {}, false},
      {"simulated", {kSimulate}, true},
      {"a results file opened", {kSimulate, kOpenFile}, false},
      {"a results file opened where nothing was simulated", {kOpenFile}, false},
      {"a file refused after a simulation", {kSimulate, kOpenShortFile}, true},
      {"a file refused after a file", {kOpenFile, kOpenShortFile}, false},
      {"a simulation braked after a file", {kOpenFile, kBrake}, false},
      // Braked, the runs read nothing back: the last lives stay, the job's.
      {"a simulation braked after a simulation", {kSimulate, kBrake}, true},
      {"simulated after a file", {kOpenFile, kSimulate}, true},
  };
  // The results file opened, made once by a simulation of the job.
  folder.Write("short.psn", "-3 Shaft\r\n");
  {
    ProgramState saving = Job();
    ASSERT_NO_FATAL_FAILURE(Simulate(saving));
    saving.mcsResults.SaveAsPath = File("saved.psn");
    ASSERT_TRUE(SaveMCSResultsAs(saving, host));
  }
  for (const Case& c : cases) {
    ProgramState s = Job();
    for (const Act act : c.acts) {
      BrakeAtOnce brake(s);
      switch (act) {
        case kSimulate: ASSERT_NO_FATAL_FAILURE(Simulate(s)) << c.road; break;
        case kBrake: ASSERT_EQ(RunMonteCarloCore(s, host, brake), McsOutcome::Braked) << c.road; break;
        case kOpenFile: ASSERT_TRUE(OpenMcsResults(s, host, File("saved.psn"))) << c.road; break;
        case kOpenShortFile: ASSERT_FALSE(OpenMcsResults(s, host, File("short.psn"))) << c.road; break;
      }
      s.shellState.UiState = 0;
    }
    EXPECT_EQ(SummaryReportOffered(s), c.offered) << c.road;
    host.messages.clear();
  }
}

// The job changed after its simulation: any change of what its runs read
// takes the report away (d among them, though a constant amplitude's report
// does not print it); what they do not read leaves it: the texts of the job,
// the owner, the results' readout, the units on show, a change undone. The
// job simulated anew has it again.
TEST_F(SummaryReportOffer, GoesAwayWithAChangeOfWhatTheRunsRead) {
  struct Case {
    const char* change;
    std::function<void(ProgramState&)> make;
    bool offered;
  };
  const auto units = [](ProgramState& s, UnitSystem system) {
    s.unitSettings = UnitsOf(system);
    FollowLoadingUnits(s);
  };
  const Case cases[] = {
      {"nothing", [](ProgramState&) {}, true},
      {"d from 1 to 0.5", [](ProgramState& s) { s.analysisOptions.DamageToFailure = 0.5f; }, false},
      {"the stress range",
       [](ProgramState& s) { s.loadingData.StressRangeTo = s.loadingData.StressRange = 220.0f; }, false},
      {"the mean stress",
       [](ProgramState& s) { s.loadingData.StressMinOrMeanInput = s.loadingData.StressMinOrMean = 20.0f; }, false},
      {"the endurance limit", [](ProgramState& s) { s.materialData.SeFrom = 110.0f; }, false},
      {"the S-N exponent", [](ProgramState& s) { s.materialData.SNExponent = 5.0f; }, false},
      {"the ultimate strength", [](ProgramState& s) { s.materialData.DataSu = 520.0f; }, false},
      {"the hot spot thickness", [](ProgramState& s) { s.materialData.Thickness = 40.0f; }, false},
      {"the mean stress choice",
       [](ProgramState& s) { s.analysisOptions.MeanStressOption = mean_stress_option::kAccount; }, false},
      {"the endurance limit's scatter", [](ProgramState& s) { SetRandomVariable(s.randomVariableTable, 1, 2, 0.2f); },
       false},
      {"the endurance limit's law", [](ProgramState& s) { SetRandomVariable(s.randomVariableTable, 1, 1, 0.1f); },
       false},
      {"the endurance limit's upper bound", [](ProgramState& s) { s.randomVariableTable.RvXmax[1] = 1.5f; }, false},
      {"a scatter of the scaling factor given",
       [](ProgramState& s) { SetRandomVariable(s.randomVariableTable, 2, 1, 0.05f); }, false},
      {"the fatigue limit's option", [](ProgramState& s) { SetSimulationOption(s.mcsSettings, 1, 0); }, false},
      {"the number of runs", [](ProgramState& s) { s.mcsSettings.SimulationCount = 500; }, false},
      {"a Kt scatter, not drawn for S-N data of a feature specimen",
       [](ProgramState& s) { SetRandomVariable(s.randomVariableTable, 3, 2, 0.1f); }, true},
      {"the subject", [](ProgramState& s) { s.jobTexts.JobSubject = "Axle"; }, true},
      {"the loading's name", [](ProgramState& s) { s.jobTexts.LoadingName = "Road load"; }, true},
      {"the owner", [](ProgramState& s) { s.shellState.OwnerName = "Someone else"; }, true},
      {"Pf typed", [](ProgramState& s) { s.mcsResults.ProbabilityLevel = 0.99; }, true},
      {"Tr typed", [](ProgramState& s) { s.mcsResults.LifeAtReliability *= 2.0f; }, true},
      {"the life unit", [](ProgramState& s) { s.analysisOptions.LifeUnit = 2; }, true},
      {"US units", [&](ProgramState& s) { units(s, UnitSystem::US); }, true},
      {"the endurance limit changed and changed back",
       [](ProgramState& s) {
         s.materialData.SeFrom = 110.0f;
         s.materialData.SeFrom = 100.0f;
       },
       true},
      {"d changed, US units, d changed back",
       [&](ProgramState& s) {
         s.analysisOptions.DamageToFailure = 0.5f;
         units(s, UnitSystem::US);
         s.analysisOptions.DamageToFailure = 1.0f;
       },
       true},
  };
  for (const Case& c : cases) {
    ProgramState s = Job();
    ASSERT_NO_FATAL_FAILURE(Simulate(s)) << c.change;
    c.make(s);
    EXPECT_EQ(SummaryReportOffered(s), c.offered) << c.change;
    if (c.offered) continue;
    // Simulated anew: the changed job's report.
    ASSERT_NO_FATAL_FAILURE(Simulate(s)) << c.change;
    EXPECT_TRUE(SummaryReportOffered(s)) << c.change << ", simulated anew";
    host.messages.clear();
  }
}

// A stress history of batch 1, from 0 to 300 MPa.
void History(ProgramState& s) {
  s.analysisOptions.LoadingType = loading_type::kHistory;
  s.loadingDbState.SelectedLoadingBatch = 1;
  s.loadingDbState.LoadingSource = 1;
  std::vector<float> points;
  for (int i = 0; i < 40; ++i) points.push_back(i % 2 == 0 ? 10.0f * static_cast<float>(i % 7) : 300.0f - 5.0f * i);
  PutHistory(s, points);
  s.loadingDatabase.BatchHistoryMax[1] = 300.0f;
  s.loadingDatabase.BatchHistoryMin[1] = 0.0f;
}

// The runs leave what they read as they found it, whatever the loading and
// the variables drawn: the job just simulated has its report, and loses it
// with d.
TEST_F(SummaryReportOffer, EveryKindOfJobHasItsReportRightAfterItsSimulation) {
  struct Case {
    const char* job;
    std::function<void(ProgramState&)> make;
  };
  const Case cases[] = {
      {"a constant amplitude", [](ProgramState&) {}},
      {"the mean stress accounted, k and Kt of a plain specimen drawn",
       [](ProgramState& s) {
         s.analysisOptions.MeanStressOption = mean_stress_option::kAccount;
         s.analysisOptions.SNDataSpecimen = sn_data_specimen::kPlain;
         s.componentData.Kt = 1.5f;
         SetRandomVariable(s.randomVariableTable, 2, 1, 0.1f);
         SetRandomVariable(s.randomVariableTable, 3, 3, 0.1f, 0.9f, 2.0f);
       }},
      {"a block spectrum",
       [](ProgramState& s) {
         s.analysisOptions.LoadingType = loading_type::kSpectrum;
         s.loadingData.SpectrumLevelCount = 3;
         s.loadingData.LevelStress = {0.0f, 1.0f, 0.75f, 0.5f};  // of the upper stress
         s.loadingData.LevelCycles = {0.0f, 10.0f, 100.0f, 1000.0f};
       }},
      {"a distribution",
       [](ProgramState& s) {
         s.analysisOptions.LoadingType = loading_type::kDistribution;
         s.loadingData.StressRangeTo = s.loadingData.StressRange = 400.0f;
         s.loadingData.DistQ = s.loadingData.DistQInput;  // as the distribution's diagram takes them
         s.loadingData.DistR = s.loadingData.DistRInput;
         s.loadingData.BlockVolumeEntry = 100000;
       }},
      {"a stress history, fast",
       [](ProgramState& s) {
         History(s);
         s.mcsSettings.FastSimulation = 1;
       }},
      {"a stress history, every run counted", [](ProgramState& s) { History(s); }},
  };
  for (const Case& c : cases) {
    ProgramState s = Job();
    c.make(s);
    const SimulationInputs before = SimulationInputsOf(s);
    ASSERT_NO_FATAL_FAILURE(Simulate(s)) << c.job;
    EXPECT_TRUE(SummaryReportOffered(s)) << c.job;
    EXPECT_TRUE(before == SimulationInputsOf(s)) << c.job;
    s.analysisOptions.DamageToFailure = 0.5f;
    EXPECT_FALSE(SummaryReportOffered(s)) << c.job << ", d changed";
    host.messages.clear();
  }
}

}  // namespace
