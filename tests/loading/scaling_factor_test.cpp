#include "loading/scaling_factor.h"

#include <gtest/gtest.h>

#include <string>

#include "program_state.h"

namespace {

// A history batch (row 4) whose extremes are 100 and -50, in use.
ProgramState HistoryJob(int16_t mode = 1, int16_t parameter = 1) {
  ProgramState s;
  s.analysisOptions.LoadingType = 1;
  s.analysisOptions.AnalysisMode = mode;
  s.analysisOptions.MasterCurveParameter = parameter;
  s.loadingDbState.SelectedLoadingBatch = 4;
  s.loadingDbState.LoadingSource = 1;
  s.loadingDatabase.BatchPointCount[4] = 6;
  s.loadingDatabase.BatchHistoryMax[4] = 100;
  s.loadingDatabase.BatchHistoryMin[4] = -50;
  return s;
}

TEST(CheckScalingFactor, TheScaledHistoryStaysBelow10000) {
  struct Case {
    const char* typed;
    const char* reason;
    float value;
  } cases[] = {
      {"99.99", "", 99.99f},
      {"100", "(|RSF| to big)", 100},
      {"-100", "(|RSF| to big)", -100},
      {"-99.99", "", -99.99f},
      {"1e400", "(|RSF| to big)", 0},  // no Single holds these
      {"1e39", "(|RSF| to big)", 0},
      {"1e-50", "(RSF too small)", 0},
      {"0", "(RSF = 0)", 0},
      {"abc", "(\"abc\" is not a number)", 0},
      {"", "(\"\" is not a number)", 0},
      {"2x", "(\"2x\" is not a number)", 0},
      {"-2", "", -2},
  };
  const ProgramState s = HistoryJob();
  for (const Case& c : cases) {
    const ScalingFactorEntry e = CheckScalingFactor(s, 0, c.typed);
    EXPECT_EQ(e.accepted, std::string(c.reason).empty()) << c.typed;
    EXPECT_EQ(e.reason, c.reason) << c.typed;
    if (e.accepted) {
      EXPECT_EQ(e.value, c.value) << c.typed;
    }
  }
}

TEST(CheckScalingFactor, TheEndsOfAMasterCurveByMagnitude) {
  struct Case {
    int box;
    float upper, lower;
    const char* typed;
    const char* reason;
  } cases[] = {
      {1, 3, 1, "-2", ""},                    // signs are not compared
      {1, 3, 1, "4", "(RSFmax < RSFmin)"},    // the lower end above the upper
      {1, 3, 1, "3", ""},                     // equal ends pass
      {1, 3, 1, "-3", ""},
      {0, 3, 2, "1.5", "(RSFmax < RSFmin)"},  // the upper end below the lower
      {0, 3, 2, "-2", ""},
  };
  for (const Case& c : cases) {
    ProgramState s = HistoryJob(2, 1);
    s.loadingData.ScalingFactorMax = c.upper;
    s.loadingData.ScalingFactorMin = c.lower;
    EXPECT_EQ(CheckScalingFactor(s, c.box, c.typed).reason, c.reason) << c.box << " " << c.typed;
  }
  // Over the endurance limit (or in a single case) there is one factor.
  ProgramState one = HistoryJob(2, 2);
  one.loadingData.ScalingFactorMax = 3;
  EXPECT_TRUE(CheckScalingFactor(one, 0, "0.5").accepted);
}

TEST(CheckScalingFactor, TheBoxsOwnTextOfItsFactorIsThatFactor) {
  struct Case {
    int box;
    const char* typed;
    float value;
  } cases[] = {
      {0, "1.235", 1.23456f},  // the upper end as its box shows it
      {0, " 1.235 ", 1.23456f},
      {0, "1.2350", 1.235f},   // typed otherwise: the number it reads as
      {1, "0.5", 0.5f},        // the lower end
      {1, "1.235", 1.235f},
  };
  for (const Case& c : cases) {
    ProgramState s = HistoryJob(2, 1);
    s.loadingData.ScalingFactorMax = 1.23456f;
    s.loadingData.ScalingFactorMin = 0.5f;
    EXPECT_EQ(CheckScalingFactor(s, c.box, c.typed).value, c.value) << c.box << " '" << c.typed << "'";
  }
}

TEST(StoreScalingFactor, TheFactorAndTheScaledExtremes) {
  ProgramState s = HistoryJob();
  ProgramState expected = s;
  StoreScalingFactor(s, 0, -2);
  LoadingData& e = expected.loadingData;
  e.ScalingFactor = e.ScalingFactorMax = e.ScalingFactorMin = -2;
  e.LoadSmax = 100;  // -2 x -50, the larger first
  e.LoadSmin = -200;
  EXPECT_EQ(s.loadingData, e);

  // A master curve over the load level: the end of the box, and the factor
  // accepted last.
  ProgramState m = HistoryJob(2, 1);
  StoreScalingFactor(m, 1, 0.5f);
  EXPECT_EQ(m.loadingData.ScalingFactor, 0.5f);
  EXPECT_EQ(m.loadingData.ScalingFactorMin, 0.5f);
  EXPECT_EQ(m.loadingData.ScalingFactorMax, 1.0f);
  EXPECT_EQ(m.loadingData.LoadSmax, 50.0f);
  EXPECT_EQ(m.loadingData.LoadSmin, -25.0f);
  StoreScalingFactor(m, 0, 3);
  EXPECT_EQ(m.loadingData.ScalingFactorMax, 3.0f);
  EXPECT_EQ(m.loadingData.ScalingFactorMin, 0.5f);
  EXPECT_EQ(m.loadingData.LoadSmax, 300.0f);
}

// The overload check's stress: the scaled history of a single factor (or of
// a master curve over Se) as stored; over the load level the higher of the
// two ends' maxima, whichever end the factor in use came from.
TEST(HighestCalculatedHistoryStress, TheUpperEndOfAMasterCurveOverTheFactor) {
  struct Case {
    const char* what;
    int16_t mode, parameter;
    float factor, lower, upper, expected;
  } cases[] = {
      {"single case", 1, 1, 2, 1, 3, 200},
      {"over Se", 2, 2, 2, 1, 3, 200},
      {"over the factor, the lower end typed last", 2, 1, 1, 1, 3, 300},
      {"over the factor, the upper end typed last", 2, 1, 3, 1, 3, 300},
      {"mirrored: the batch minimum on top", 2, 1, -1, -1, -3, 150},
      {"ends out of order, as read from a file", 2, 1, 3, 3, 1, 300},
  };
  for (const Case& c : cases) {
    ProgramState s = HistoryJob(c.mode, c.parameter);
    s.loadingData.ScalingFactorMin = c.lower;
    s.loadingData.ScalingFactorMax = c.upper;
    s.loadingData.ScalingFactor = c.factor;
    ScaleHistoryExtremes(s);
    EXPECT_EQ(HighestCalculatedHistoryStress(s), c.expected) << c.what;
  }
}

}  // namespace

// The caption over the history shows the history scaled by the factor in
// use, the one k its label shows (a probabilistic job's with its nominal k,
// which a deterministic job does not use); over a master curve over the load
// level, the history its ends scale, unscaled, whichever end was typed last;
// in the loading's display unit.
TEST(HistoryCaption, TheScaledHistoryOrTheOneAMasterCurvesEndsScale) {
  struct Case {
    const char* what;
    int16_t mode, parameter;
    bool us;
    const char* caption;
    int16_t kind = 1;
    float nominal = 1.0f;
  };
  const Case cases[] = {
      {"single case", 1, 1, false, "Smax = 200.0 MPa,  Smin = -100.0 MPa"},
      {"master curve over Se", 2, 2, false, "Smax = 200.0 MPa,  Smin = -100.0 MPa"},
      {"master curve over the load level", 2, 1, false, "Smax = 100.0 MPa,  Smin = -50.0 MPa"},
      {"the same in ksi", 2, 1, true, "Smax = 14.5 ksi,  Smin = -7.25 ksi"},
      {"single case in ksi", 1, 1, true, "Smax = 29.01 ksi,  Smin = -14.5 ksi"},
      {"probabilistic, nominal k 1.5", 1, 1, false, "Smax = 300.0 MPa,  Smin = -150.0 MPa", 2, 1.5f},
      {"probabilistic, nominal k -0.5", 1, 1, false, "Smax = 50.0 MPa,  Smin = -100.0 MPa", 2, -0.5f},
      {"deterministic, a file's nominal k 1.5", 1, 1, false, "Smax = 200.0 MPa,  Smin = -100.0 MPa", 1, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramState s = HistoryJob(c.mode, c.parameter);
    s.analysisOptions.AnalysisKind = c.kind;
    s.loadingData.ScalingFactorMean = c.nominal;
    if (c.us) {
      s.loadingUnits.LoadUnitFactor = 1 / 6.895f;
      s.loadingUnits.LoadUnit = "ksi";
    }
    StoreScalingFactor(s, 1, 1.0f);  // the lower end, or the factor
    StoreScalingFactor(s, 0, 2.0f);  // the upper end typed last, or the factor
    EXPECT_EQ(HistoryCaption(s), c.caption);
    const char* unscaled = c.us ? "Smax = 14.5 ksi,  Smin = -7.25 ksi" : "Smax = 100.0 MPa,  Smin = -50.0 MPa";
    EXPECT_EQ(UnscaledHistoryCaption(s), unscaled);
  }
}

// The loading scaling factor k of a probabilistic single case as shown and
// reported is the factor its runs scale the loading by: a history's factor
// times the nominal k (as a single case scales the history), any other
// loading the nominal k alone, whatever factor a history left behind.
TEST(NominalScalingFactor, TheFactorTheRunsScaleTheLoadingBy) {
  struct Case {
    int16_t loadingType;
    float factor, nominal;
    const char* caption;
  };
  const Case cases[] = {
      {1, 2.0f, 1.0f, "Scaling Factor  k = 2.0"},  {1, -0.5f, 1.0f, "Scaling Factor  k = -0.5"},
      {1, 2.0f, 1.5f, "Scaling Factor  k = 3.0"},  {1, 1.0f, 1.0f, "Scaling Factor  k = 1.0"},
      {2, 2.0f, 1.0f, "Scaling Factor  k = 1.0"},  {3, 2.0f, 1.25f, "Scaling Factor  k = 1.25"},
      {4, 0.5f, 1.0f, "Scaling Factor  k = 1.0"},
  };
  for (const Case& c : cases) {
    ProgramState s = HistoryJob();
    s.analysisOptions.AnalysisKind = 2;
    s.analysisOptions.LoadingType = c.loadingType;
    StoreScalingFactor(s, 0, c.factor);
    s.loadingData.ScalingFactorMean = s.loadingData.ScalingFactorApplied = c.nominal;
    EXPECT_EQ(NominalScalingFactorCaption(s), c.caption) << c.loadingType << " " << c.factor << " " << c.nominal;
    if (c.loadingType == 1) {
      EXPECT_EQ(NominalScalingFactor(s), SingleCaseHistoryScale(s.loadingData)) << c.factor;
    }
  }
}

// A master curve over the load level keeps its two ends and the end typed
// last; every other job works at the upper end, the factor a single case
// scales the history by, and its caption shows that factor's extremes.
TEST(SettleScalingFactor, EveryJobButAMasterCurveOverTheLoadLevelWorksAtTheUpperEnd) {
  struct Case {
    const char* what;
    int16_t mode, parameter;
    float factor, lower;
    const char* caption;
  };
  const Case cases[] = {
      {"over the load level", 2, 1, 0.5f, 0.5f, "Smax = 100.0 MPa,  Smin = -50.0 MPa"},
      {"single case after it", 1, 0, 2.0f, 2.0f, "Smax = 200.0 MPa,  Smin = -100.0 MPa"},
      {"over Se after it", 2, 2, 2.0f, 2.0f, "Smax = 200.0 MPa,  Smin = -100.0 MPa"},
      {"over Kt after it", 2, 3, 2.0f, 2.0f, "Smax = 200.0 MPa,  Smin = -100.0 MPa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramState s = HistoryJob(2, 1);
    StoreScalingFactor(s, 0, 2.0f);
    StoreScalingFactor(s, 1, 0.5f);  // the lower end typed last
    s.analysisOptions.AnalysisMode = c.mode;
    s.analysisOptions.MasterCurveParameter = c.parameter;
    SettleScalingFactor(s.loadingData, s.analysisOptions);
    ScaleHistoryExtremes(s);
    const LoadingData& l = s.loadingData;
    EXPECT_EQ(l.ScalingFactor, c.factor);
    EXPECT_EQ(l.ScalingFactorMin, c.lower);
    EXPECT_EQ(l.ScalingFactorMax, 2.0f);
    EXPECT_EQ(HistoryCaption(s), c.caption);
    if (c.mode == 1) {
      EXPECT_EQ(SingleCaseHistoryScale(l), l.ScalingFactor);
    }
  }
}
