// The record of what a deterministic calculation reads, and the rule that
// judges results on show by it.

#include <gtest/gtest.h>

#include <functional>

#include "montecarlo/calculation_inputs.h"
#include "program_state.h"

namespace {

struct Edit {
  const char* what;
  std::function<void(ProgramState&)> make;
};

// A history job, so that the history's points are read too.
ProgramState HistoryJob() {
  ProgramState s;
  s.analysisOptions.LoadingType = loading_type::kHistory;
  s.loadingData.HistoryPoints = {200.0f, -50.0f, 150.0f, 0.0f, 200.0f};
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
      {"a point of the history", [](ProgramState& s) { s.loadingData.HistoryPoints[1] = -60.0f; }},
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

}  // namespace
