// Whether the summary report goes beside the simulation results in memory:
// only with the lives of a simulation of the job in memory, as the report
// tells that job; never with a results file's, nor with a simulation's of a
// job changed since (until it is as it was, or simulated anew).

#include "report/summary_report_offer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/engine_jobs.h"
#include "montecarlo/mcs_results_file.h"
#include "montecarlo/mcs_simulation.h"
#include "montecarlo/mcs_view_rules.h"
#include "program_state.h"
#include "report/summary_report.h"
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
    ASSERT_EQ(RunMonteCarloCore(s, host, progress), McsOutcome::Completed);
    NoteSimulatedJob(s);
    s.shellState.UiState = 0;
  }

  std::string File(const char* name) const { return (folder.path() / name).string(); }

  ScopedTempFolder folder{"summary_report_offer"};
  FakeHost host;
  MessagesOnFailure trace{host};
  McsProgress progress;
};

// The lives in memory: a simulation's, a results file's, a stopped
// simulation's.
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
      {"a simulation braked after a simulation", {kSimulate, kBrake}, false},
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

// The job changed after its simulation: whatever the report tells of it
// takes the report away; what it does not tell of the job (the owner, the
// results' readout, the number of runs asked for next) leaves it; the job
// simulated anew has it again.
TEST_F(SummaryReportOffer, GoesAwayWithAChangeOfTheJobThatTheReportTells) {
  struct Case {
    const char* change;
    std::function<void(ProgramState&)> make;
    bool offered;
  };
  const Case cases[] = {
      {"nothing", [](ProgramState&) {}, true},
      {"the subject", [](ProgramState& s) { s.jobTexts.JobSubject = "Axle"; }, false},
      {"the loading's name", [](ProgramState& s) { s.jobTexts.LoadingName = "Road load"; }, false},
      {"the material's name", [](ProgramState& s) { s.jobTexts.MaterialName = "S355"; }, false},
      {"the stress range", [](ProgramState& s) { s.loadingData.StressRange = 220.0f; }, false},
      {"the mean stress", [](ProgramState& s) { s.loadingData.StressMinOrMean = 20.0f; }, false},
      {"the endurance limit", [](ProgramState& s) { s.materialData.SeFrom = 110.0f; }, false},
      {"the S-N exponent", [](ProgramState& s) { s.materialData.SNExponent = 5.0f; }, false},
      {"the ultimate strength", [](ProgramState& s) { s.materialData.DataSu = 520.0f; }, false},
      {"the endurance limit's scatter", [](ProgramState& s) { SetRandomVariable(s.randomVariableTable, 1, 2, 0.2f); },
       false},
      {"the endurance limit's law", [](ProgramState& s) { SetRandomVariable(s.randomVariableTable, 1, 1, 0.1f); },
       false},
      {"a scatter of the scaling factor given",
       [](ProgramState& s) { SetRandomVariable(s.randomVariableTable, 2, 1, 0.05f); }, false},
      {"the hot spot thickness", [](ProgramState& s) { s.materialData.Thickness = 40.0f; }, false},
      {"Kt, which the report of a feature specimen does not tell",
       [](ProgramState& s) { s.componentData.Kt = 2.0f; }, true},
      {"the fatigue limit's option",
       [](ProgramState& s) { SetSimulationOption(s.mcsSettings, 1, 0); }, false},
      {"the owner", [](ProgramState& s) { s.shellState.OwnerName = "Someone else"; }, true},
      {"Pf typed", [](ProgramState& s) { s.mcsResults.ProbabilityLevel = 0.99; }, true},
      {"Tr typed", [](ProgramState& s) { s.mcsResults.LifeAtReliability *= 2.0f; }, true},
      {"the life unit", [](ProgramState& s) { s.analysisOptions.LifeUnit = 2; }, true},
      {"the number of runs", [](ProgramState& s) { s.mcsSettings.SimulationCount = 500; }, true},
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

// The job as the report tells it is the report's own lines: those of the
// report written to a file stand in it as the report has them, from the
// subject to the options (the subject's blank lines aside), and then the
// simulation's options.
TEST_F(SummaryReportOffer, TheJobNotedIsTheReportsOwnLines) {
  ProgramState s = Job();
  ASSERT_NO_FATAL_FAILURE(Simulate(s));
  const ReportCaptions captions{"Stress Conc. Factor:  Kt = ", "Kt = ", "", "Fit:  No Fit"};
  const std::vector<std::string> report = SummaryReportLines(s, captions, "01-02-2026", ReportVariant::File).lines;
  const auto at = [&](const std::string& text) {
    size_t i = 0;
    while (i < report.size() && report[i].find(text) == std::string::npos) ++i;
    return i;
  };
  const size_t subject = at("SUBJECT:"), material = at("MATERIAL DATA:"), life = at("FATIGUE LIFE:");
  ASSERT_LT(life + 2, report.size());
  std::vector<std::string> told{report[subject]};
  told.insert(told.end(), report.begin() + static_cast<long>(material), report.begin() + static_cast<long>(life));
  told.push_back(report[life + 2]);
  EXPECT_EQ(told, ReportJobLines(s, captions, ReportVariant::File));
  EXPECT_NE(told.back().find("MCS: NoFL/NSA"), std::string::npos) << told.back();
  EXPECT_NE(s.mcsResults.ReportedJob.find("Ultimate Strength"), std::string::npos);
}

}  // namespace
