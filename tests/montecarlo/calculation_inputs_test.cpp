// The record of what a deterministic calculation reads, and the rule that
// judges results on show by it.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

#include "loading/allocation_watch.h"
#include "loading/history_file.h"
#include "montecarlo/calculation_inputs.h"
#include "program_state.h"
#include "report/summary_report_offer.h"

namespace {

struct Edit {
  const char* what;
  std::function<void(ProgramState&)> make;
};

// A history job, so that the history's points are read too.
ProgramState HistoryJob() {
  ProgramState s;
  s.analysisOptions.LoadingType = loading_type::kHistory;
  s.loadingDatabase.BatchPointCount[0] = 4;
  TakeHistory(s.loadingData, {0.0f, 200.0f, -50.0f, 150.0f, 0.0f, 0.0f}, 4);
  return s;
}

TEST(CalculationInputs, WhatTheCalculationReadsOutdatesTheResults) {
  const Edit edits[] = {
      {"Kt", [](ProgramState& s) { s.componentData.Kt = 1.0f; }},
      {"the notch factor of the mean-stress effect",
       [](ProgramState& s) {
         s.componentData.MseNotchFactor = 1.0f;
         s.materialData.KtInput = 1.0f;
       }},
      {"the notch factor applied to the S-N data", [](ProgramState& s) { s.componentData.SpecimenNotchFactor = 2.0f; }},
      {"d", [](ProgramState& s) { s.analysisOptions.DamageToFailure = 0.5f; }},
      {"the mean-stress option", [](ProgramState& s) { s.analysisOptions.MeanStressOption = 1; }},
      {"the analysis kind", [](ProgramState& s) { s.analysisOptions.AnalysisKind = 2; }},
      {"another history taken",
       [](ProgramState& s) { TakeHistory(s.loadingData, {0.0f, 200.0f, -60.0f, 150.0f, 0.0f, 0.0f}, 4); }},
      {"the history's points replaced",
       [](ProgramState& s) { PutHistoryPoints(s.loadingData, {0.0f, 200.0f, -60.0f, 150.0f, 0.0f, 0.0f}); }},
      {"the history read again (its file may have changed since)",
       [](ProgramState& s) {
         std::vector<float> same = s.loadingData.HistoryPoints;
         TakeHistory(s.loadingData, std::move(same), 4);
       }},
      {"the count of the batch's points", [](ProgramState& s) { s.loadingDatabase.BatchPointCount[0] = 3; }},
      {"the S-N exponent", [](ProgramState& s) { s.materialData.SNExponent += 1.0f; }},
      {"the strain factor", [](ProgramState& s) { s.loadingUnits.LoadToStressFactor = 2.0f; }},
      {"the reliability option", [](ProgramState& s) { s.analysisOptions.RelOption = 1; }},
  };
  for (const Edit& e : edits) {
    ProgramState s = HistoryJob();
    KeepCalculatedInputs(s);
    EXPECT_FALSE(CalculatedResultsOutdated(s)) << e.what;
    e.make(s);
    EXPECT_TRUE(CalculatedResultsOutdated(s)) << e.what;
    // Undone, the record would match again; forgotten, nothing is judged.
    ForgetCalculatedInputs(s);
    EXPECT_FALSE(CalculatedResultsOutdated(s)) << e.what;
  }
}

TEST(CalculationInputs, WhatOnlyShowsOrOnlyASimulationReadsLeavesTheResults) {
  const Edit edits[] = {
      {"the life unit", [](ProgramState& s) { s.analysisOptions.LifeUnit = 3; }},
      {"the wordings of the notch factors",
       [](ProgramState& s) { s.componentData.KtRowWording = s.componentData.MseNotchWording = notch_wording::kKf; }},
      {"the S-N extension's display", [](ProgramState& s) { s.materialData.SNExtensionDisplay = 1; }},
      {"the units", [](ProgramState& s) { s.unitSettings.StressUnitFactor = 0.145f; }},
      {"the job's subject", [](ProgramState& s) { s.jobTexts.JobSubject = "Rig"; }},
      {"the damage display", [](ProgramState& s) { s.resultsDisplay.DamageDisplayMode = 1; }},
      {"a law of Se", [](ProgramState& s) { s.randomVariableTable.RvType[1] = 3; }},
      {"the number of runs", [](ProgramState& s) { s.mcsSettings.SimulationCount = 500; }},
      {"the working stresses of a calculation",
       [](ProgramState& s) {
         s.loadingData.StressRange = 123.0f;
         s.loadingData.RainflowRanges = {1.0f, 2.0f};
       }},
  };
  for (const Edit& e : edits) {
    ProgramState s = HistoryJob();
    KeepCalculatedInputs(s);
    e.make(s);
    EXPECT_FALSE(CalculatedResultsOutdated(s)) << e.what;
  }
}

TEST(CalculationInputs, NoRecordKeptJudgesNothing) {
  ProgramState s = HistoryJob();
  s.componentData.Kt = 1.0f;
  EXPECT_FALSE(CalculatedResultsOutdated(s));
}

// A simulation's results are judged by what its runs read, for a
// probabilistic job only, and only where the simulation kept that record.
TEST(CalculationInputs, ASimulationsResultsGoWithTheJobItsRunsRead) {
  struct Case {
    const char* what;
    bool simulated;
    int16_t kind;
    std::function<void(ProgramState&)> make;
    bool outdated;
  };
  const auto none = [](ProgramState&) {};
  const Case cases[] = {
      {"as simulated", true, analysis_kind::kProbabilistic, none, false},
      {"Se typed", true, analysis_kind::kProbabilistic, [](ProgramState& s) { s.materialData.SeFrom = 145.0f; }, true},
      {"d typed", true, analysis_kind::kProbabilistic,
       [](ProgramState& s) { s.analysisOptions.DamageToFailure = 0.5f; }, true},
      {"a law of Se", true, analysis_kind::kProbabilistic, [](ProgramState& s) { s.randomVariableTable.RvType[1] = 3; },
       true},
      {"the units", true, analysis_kind::kProbabilistic,
       [](ProgramState& s) { s.unitSettings.StressUnitFactor = 0.145f; }, false},
      {"no simulation run (no record)", false, analysis_kind::kProbabilistic,
       [](ProgramState& s) { s.materialData.SeFrom = 145.0f; }, false},
      {"a deterministic job", true, analysis_kind::kProbabilistic,
       [](ProgramState& s) { s.analysisOptions.AnalysisKind = analysis_kind::kDeterministic; }, false},
  };
  for (const Case& c : cases) {
    ProgramState s = HistoryJob();
    s.analysisOptions.AnalysisKind = c.kind;
    if (c.simulated) s.keptCalculation.Simulated = SimulationInputsOf(s);
    c.make(s);
    EXPECT_EQ(SimulatedResultsOutdated(s), c.outdated) << c.what;
  }
}

// A job on a history of n points as its calculation leaves it: the three
// rainflow work arrays of n + 2 values each.
ProgramState CalculatedHistoryJob(int32_t n) {
  ProgramState s;
  s.analysisOptions.LoadingType = loading_type::kHistory;
  s.loadingDatabase.BatchPointCount[0] = n;
  LoadingData& l = s.loadingData;
  l.SelectedHistoryLength = l.LoadedHistoryLength = n;
  for (std::vector<float>* a : {&l.HistoryPoints, &l.RainflowWork, &l.RainflowMeans, &l.RainflowRanges})
    a->assign(static_cast<std::size_t>(n) + 2, 75.0f);
  return s;
}

// The rules that run after every command while results are on show, and
// the one that keeps their record, ask for no memory that grows with the
// history: the largest block any of them takes is the same for a history
// of a hundred points as for one of a million (a copy of the history or of
// a work array would be 4 MB).
TEST(CalculationInputs, TheRecordAndItsCheckHoldNoCopyOfTheHistory) {
  const struct {
    const char* rule;
    std::function<void(ProgramState&)> run;
  } rules[] = {
      {"KeepCalculatedInputs", [](ProgramState& s) { KeepCalculatedInputs(s); }},
      {"CalculatedResultsOutdated", [](ProgramState& s) { EXPECT_FALSE(CalculatedResultsOutdated(s)); }},
      {"SimulatedResultsOutdated", [](ProgramState& s) { EXPECT_FALSE(SimulatedResultsOutdated(s)); }},
      {"SummaryReportOffered", [](ProgramState& s) { EXPECT_TRUE(SummaryReportOffered(s)); }},
  };
  const auto largestBlock = [&](int32_t n, const auto& rule) {
    ProgramState s = CalculatedHistoryJob(n);
    s.analysisOptions.AnalysisKind = analysis_kind::kProbabilistic;
    KeepCalculatedInputs(s);
    s.keptCalculation.Simulated = s.mcsResults.SimulatedInputs = SimulationInputsOf(s);
    const AllocationWatch watch;
    rule.run(s);
    return watch.Largest();
  };
  for (const auto& rule : rules)
    EXPECT_EQ(largestBlock(1'000'000, rule), largestBlock(100, rule)) << rule.rule;
}

}  // namespace
