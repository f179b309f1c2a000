#include "diagrams/display_choices.h"

#include <gtest/gtest.h>

#include <cmath>

#include "loading/distribution_blocks.h"
#include "loading/distribution_entries.h"
#include "loading/distribution_shape.h"
#include "program_state.h"

namespace {

// A job of the given analysis mode, master-curve parameter and loading type
// whose stress range runs from `from` to `to`.
ProgramState RangeJob(int16_t mode, int16_t parameter, int16_t type, float from, float to) {
  ProgramState s;
  s.analysisOptions.AnalysisMode = mode;
  s.analysisOptions.MasterCurveParameter = parameter;
  s.analysisOptions.LoadingType = type;
  s.loadingData.StressRangeFrom = from;
  s.loadingData.StressRangeTo = to;
  return s;
}

TEST(SettleMasterCurveEnds, ByMagnitude) {
  struct Case {
    int16_t mode, parameter, type;
    float from, to, kMin, kMax;
    float fromAfter, kMaxAfter;
  } cases[] = {
      {2, 1, 2, 300, 100, 1, 1, 100, 1},     // the start range is the larger: takes the end's value
      {2, 1, 2, -300, 100, 1, 1, 100, 1},    // by magnitude
      {2, 1, 2, 100, 300, 1, 1, 100, 1},     // in order: kept
      {2, 1, 1, 300, 100, 3, 1, 300, 3},     // a history: the scaling factors
      {2, 1, 1, 300, 100, -3, 2, 300, -3},
      {2, 2, 2, 300, 100, 3, 1, 300, 1},     // over the endurance limit: nothing
      {1, 1, 2, 300, 100, 3, 1, 300, 1},     // a single case: nothing
  };
  for (const Case& c : cases) {
    ProgramState s = RangeJob(c.mode, c.parameter, c.type, c.from, c.to);
    s.loadingData.ScalingFactorMin = c.kMin;
    s.loadingData.ScalingFactorMax = c.kMax;
    SettleMasterCurveEnds(s);
    EXPECT_EQ(s.loadingData.StressRangeFrom, c.fromAfter) << c.from << " " << c.type;
    EXPECT_EQ(s.loadingData.ScalingFactorMax, c.kMaxAfter) << c.kMin << " " << c.type;
  }
}

// The input view raises the upper end of a stress range to the lower end;
// a history's ends are its scaling factors.
TEST(RaiseMasterCurveUpperEnd, ToTheLowerEndOfAStressRange) {
  struct Case {
    int16_t mode, parameter, type;
    float from, to, toAfter;
  } cases[] = {
      {2, 1, 4, 200, 5.8368464f, 200},  // below the lower end: raised
      {2, 1, 2, 200, 100, 200},
      {2, 1, 3, -50, -80, -50},
      {2, 1, 4, 100, 300, 300},  // in order: kept
      {2, 1, 1, 200, 100, 100},  // a history: nothing
      {2, 2, 4, 200, 100, 100},  // over the endurance limit: nothing
      {1, 1, 4, 200, 100, 100},  // a single case: nothing
  };
  for (const Case& c : cases) {
    ProgramState s = RangeJob(c.mode, c.parameter, c.type, c.from, c.to);
    RaiseMasterCurveUpperEnd(s);
    EXPECT_EQ(s.loadingData.StressRangeTo, c.toAfter) << c.mode << " " << c.parameter << " " << c.type;
    EXPECT_EQ(s.loadingData.StressRangeFrom, c.from);
  }
}

TEST(LoadQuantity, StressOrMicroStrain) {
  ProgramState s;
  s.unitSettings = UnitsOf(UnitSystem::US);
  s.loadingDbState.SelectedLoadingBatch = 5;
  SetLoadQuantity(s, true);
  EXPECT_EQ(s.loadingUnits.LoadQuantity, "Strain ");
  EXPECT_EQ(s.loadingUnits.LoadUnitBracket, "[\xC2\xB5str]");
  EXPECT_EQ(s.loadingUnits.LoadUnit, "\xC2\xB5str");
  EXPECT_FLOAT_EQ(s.loadingUnits.LoadUnitFactor, 1e6f / 210000);  // stresses shown as strains
  EXPECT_EQ(s.loadingUnits.LoadToStressFactor, 1.0f);

  s.loadingDatabase.BatchPointCount[5] = 3000;  // a history keeps its strains
  SetLoadQuantity(s, true);
  EXPECT_EQ(s.loadingUnits.LoadUnitFactor, 1.0f);
  EXPECT_FLOAT_EQ(s.loadingUnits.LoadToStressFactor, 0.21f);

  SetLoadQuantity(s, false);
  EXPECT_EQ(s.loadingUnits.LoadQuantity, "Stress ");
  EXPECT_EQ(s.loadingUnits.LoadUnit, "ksi");
  EXPECT_EQ(s.loadingUnits.LoadUnitBracket, "[ksi]");
  EXPECT_EQ(s.loadingUnits.LoadUnitFactor, s.unitSettings.StressUnitFactor);
  EXPECT_EQ(s.loadingUnits.LoadToStressFactor, 1.0f);
}

TEST(LoadQuantity, AbandonedBatchTurnsStrainsIntoStresses) {
  ProgramState s;
  s.loadingDbState.LoadingSource = 1;
  s.loadingDbState.SelectedLoadingBatch = 3;
  s.jobTexts.LoadingName = "Wing root";
  s.loadingUnits.LoadQuantity = "Strain ";
  s.loadingData.StressRangeTo = 1000;
  s.loadingData.StressRangeFrom = 500;
  s.loadingData.StressMinOrMean = -200;
  AbandonBatchForQuantityChange(s);
  EXPECT_EQ(s.loadingDbState.LoadingSource, 2);
  EXPECT_EQ(s.loadingDbState.SelectedLoadingBatch, 0);
  EXPECT_EQ(s.jobTexts.LoadingName, "???");
  EXPECT_FLOAT_EQ(s.loadingData.StressRangeTo, 210);
  EXPECT_FLOAT_EQ(s.loadingData.StressRange, 210);
  EXPECT_FLOAT_EQ(s.loadingData.StressRangeFrom, 105);
  EXPECT_FLOAT_EQ(s.loadingData.StressMinOrMean, -42);
  EXPECT_FLOAT_EQ(s.loadingData.StressMinOrMeanInput, -42);

  ProgramState stress;
  stress.loadingData.StressRangeTo = 1000;
  AbandonBatchForQuantityChange(stress);
  EXPECT_EQ(stress.loadingData.StressRangeTo, 1000.0f) << "stresses stay";
}

// A Beta of relative Q and R over ranges up to `top` MPa, as typed.
ProgramState BetaLoading(float q, float r, float top) {
  ProgramState s;
  LoadingData& ld = s.loadingData;
  ld.DistQ = ld.DistQInput = q;
  ld.DistR = ld.DistRInput = r;
  ld.StressRangeTo = top;
  return s;
}

// A typed-in Weibull's or log-normal's Q goes back into stress, as it is
// typed; a database batch's stays over the batch's largest range, as the
// diagram, the calculation and Open read the Q of a batch.
TEST(DistributionLaw, ChangeConvertsThroughTheBlocksWithQInStressWhenTyped) {
  struct Case {
    int16_t source, type;
  } cases[] = {{2, 2}, {2, 3}, {1, 2}, {1, 3}};
  for (const auto [source, type] : cases) {
    SCOPED_TRACE(source == 1 ? "a database batch" : "typed in");
    ProgramState s = BetaLoading(2, 5, 200);
    s.loadingDbState.LoadingSource = source;
    // The same cut and fit by themselves give the relative parameters.
    ProgramState fit = s;
    fit.loadingDistributionBlocks.DistKindCode = 1;
    fit.loadingDistributionBlocks.DistBlockCount = 10;
    fit.loadingDistributionBlocks.DistLowestLevel = 0.1;
    fit.loadingData.DistributionType = type;
    DiscretizeLoadingDistribution(fit);
    ASSERT_TRUE(FitLoadingDistribution(fit));

    ASSERT_TRUE(ChangeDistributionLaw(s, type)) << type;
    const LoadingData& ld = s.loadingData;
    EXPECT_EQ(ld.DistributionType, type);
    EXPECT_EQ(ld.DistributionName, type == 2 ? "Weibull " : "Log-norm ");
    EXPECT_EQ(s.loadingDistributionBlocks.DistKindCode, 1.0f);
    const float q = fit.loadingData.DistQ;
    if (source == 1)
      EXPECT_EQ(ld.DistQ, q);
    else
      EXPECT_FLOAT_EQ(ld.DistQ, type == 2 ? q * 200 : q + std::log(200.0f));
    EXPECT_EQ(ld.StressRangeTo, 200.0f);
    EXPECT_EQ(ld.DistR, fit.loadingData.DistR);
    EXPECT_EQ(ld.DistQInput, ld.DistQ);
    EXPECT_EQ(ld.DistRInput, ld.DistR);
  }
}

// A typed Weibull of Q = 2 MPa and R = 2 is placed over 5.84 MPa, below the
// lower end (200 MPa) of a master curve over the load level. A law that keeps
// the range it is given (Beta, or any law of a database batch) lies over the
// upper end, raised to the lower one as the job opened anew has it; a typed
// Weibull or log-normal takes its range from Q and R when it is drawn.
TEST(DistributionLaw, ALawWithItsRangeAsGivenLiesOverTheMasterCurvesUpperEnd) {
  struct Case {
    int16_t mode, source, type;
    float toAfter;
  } cases[] = {
      {2, 2, 1, 200},         // typed, Beta: raised
      {2, 1, 1, 200},         // a database batch's Beta: raised
      {2, 1, 3, 200},         // a database batch's log-normal: raised
      {2, 2, 3, 5.8368464f},  // typed log-normal: placed by its Q and R
      {1, 2, 1, 5.8368464f},  // a single case: the one range stays
  };
  for (const Case& c : cases) {
    ProgramState s = BetaLoading(0.3426508f, 2, 5.8368464f);  // the Weibull placed on s
    s.loadingData.DistributionType = 2;
    s.loadingData.DistributionName = "Weibull ";
    s.loadingData.StressRangeFrom = 200;
    s.analysisOptions.AnalysisMode = c.mode;
    s.analysisOptions.MasterCurveParameter = 1;
    s.analysisOptions.LoadingType = 4;
    s.loadingDbState.LoadingSource = c.source;
    ProgramState elsewhere = s;  // the same law without a master curve
    elsewhere.analysisOptions.AnalysisMode = 1;
    ASSERT_TRUE(ChangeDistributionLaw(s, c.type)) << c.mode << " " << c.source << " " << c.type;
    ASSERT_TRUE(ChangeDistributionLaw(elsewhere, c.type));
    EXPECT_EQ(s.loadingData.StressRangeTo, c.toAfter) << c.mode << " " << c.source << " " << c.type;
    EXPECT_EQ(s.loadingData.StressRangeFrom, 200.0f);
    if (c.type == 1 || c.source == 1) {  // the parameters do not depend on the range
      EXPECT_EQ(s.loadingData.DistQ, elsewhere.loadingData.DistQ);
      EXPECT_EQ(s.loadingData.DistR, elsewhere.loadingData.DistR);
    }
  }
}

TEST(DistributionLaw, AConversionThatCannotBeMadeKeepsTheLaw) {
  // All of a steep Weibull's weight in the top block: no blocks to fit.
  ProgramState s = BetaLoading(0.01f, 2, 200);
  s.loadingData.DistributionType = 2;
  s.loadingData.DistributionName = "Weibull ";
  const LoadingData kept = s.loadingData;
  EXPECT_FALSE(ChangeDistributionLaw(s, 1));
  EXPECT_EQ(s.loadingData, kept);
  // No stress range to tell a Weibull's scale or a log-normal's log-mean in
  // stress over, typed in or from a database batch, with or without
  // parameters to convert.
  for (const int16_t source : {2, 1}) {
    for (const float q : {2.0f, 0.0f}) {
      for (const int type : {2, 3}) {
        ProgramState flat = BetaLoading(q, 5, 0);
        flat.loadingDbState.LoadingSource = source;
        const ProgramState flatKept = flat;
        EXPECT_FALSE(ChangeDistributionLaw(flat, type)) << source << " " << q << " " << type;
        EXPECT_EQ(flat.loadingData, flatKept.loadingData);
        EXPECT_EQ(flat.loadingDistributionBlocks, flatKept.loadingDistributionBlocks);
      }
      ProgramState flat = BetaLoading(q, 5, 0);
      flat.loadingDbState.LoadingSource = source;
      EXPECT_TRUE(ChangeDistributionLaw(flat, 1)) << "a Beta stays relative";
    }
  }
}

// A converted parameter goes on show in its box; one that the box would
// refuse when its shown text is typed back keeps the law in use, and the
// change names the parameter and what was refused: the value converted, the
// text its box would show and the box's own reason for that text (not a
// bare "(R< 0)" beside an R of 0.00003 that nobody typed). A database batch's Q,
// held over the batch's own range, is not read back.
TEST(DistributionLaw, AConvertedParameterItsBoxWouldRefuseAsShownKeepsTheLaw) {
  // A steep Beta (Q 60, R 1.5) turned log-normal, as drawn over its largest
  // range for a typed Q of 0.5: nearly all its weight in the top block.
  ProgramState steep = BetaLoading(60, 1.5f, 100);
  ASSERT_TRUE(ChangeDistributionLaw(steep, 3));
  LoadingData narrow = steep.loadingData;
  narrow.DistQ = narrow.DistQInput = 0.5f;
  NormaliseTypedDistribution(narrow);
  const float r = narrow.DistR, narrowQ = narrow.DistQ, narrowTop = narrow.StressRangeTo;
  struct Case {
    const char* what;
    int16_t law, source;
    float q, r, top;
    int to;
    int parameter;  // -1: changed
    std::string reason;
  } cases[] = {
      {"a narrow log-normal again: R of 0.00003 shows 0.0", 3, 2, narrowQ, r, narrowTop, 3, 1,
       "The converted R = 2.569902E-05, shown as 0.0, is refused by its box (R<= 0)"},
      {"the same of a database batch", 3, 1, narrowQ, r, narrowTop, 3, 1,
       "The converted R = 2.569902E-05, shown as 0.0, is refused by its box (R<= 0)"},
      {"a typed log-normal over 0.5 MPa: Q shows -2.1", 1, 2, 2, 5, 0.5f, 3, 0,
       ", shown as -2.1, is refused by its box (Q< 0)"},
      {"the same of a database batch: its Q is relative", 1, 1, 2, 5, 0.5f, 3, -1, ""},
      {"a typed log-normal over 200 MPa", 1, 2, 2, 5, 200, 3, -1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramState s = BetaLoading(c.q, c.r, c.top);
    s.loadingData.DistributionType = c.law;
    s.loadingData.DistributionName = DistributionNameOf(c.law);
    s.loadingDbState.LoadingSource = c.source;
    const LoadingData kept = s.loadingData;
    const DistributionLawChange change = ChangeDistributionLaw(s, c.to);
    EXPECT_EQ(change.changed, c.parameter < 0);
    EXPECT_EQ(change.parameter, c.parameter);
    if (c.parameter == 0) {
      EXPECT_EQ(change.reason.rfind("The converted Q = -", 0), 0u) << change.reason;
      EXPECT_TRUE(change.reason.ends_with(c.reason)) << change.reason;
    } else {
      EXPECT_EQ(change.reason, c.reason);
    }
    if (c.parameter >= 0) {
      EXPECT_EQ(s.loadingData, kept);
    } else {
      EXPECT_EQ(ShownDistributionParameterRefusal(s, 1), "");
      if (c.source == 2) {
        EXPECT_EQ(ShownDistributionParameterRefusal(s, 0), "");
      }
    }
  }
}

TEST(DistributionLaw, ChangeWithoutParametersNamesTheLaw) {
  ProgramState s = BetaLoading(2, 3, 100);
  const DistributionLaw before = DistributionLawOf(s);
  s.loadingData.DistQ = 0;  // nothing to convert
  EXPECT_TRUE(ChangeDistributionLaw(s, 3));
  EXPECT_EQ(s.loadingData.DistributionName, "Log-norm ");
  EXPECT_EQ(s.loadingDistributionBlocks.DistBlockCount, 0);
  RestoreDistributionLaw(s, before);
  EXPECT_EQ(s.loadingData.DistributionType, 1);
  EXPECT_EQ(s.loadingData.DistributionName, "Beta ");
  EXPECT_EQ(s.loadingData.DistQ, 2.0f);
  EXPECT_EQ(s.loadingData.DistQInput, 2.0f);
}

TEST(DistributionLaw, QFaultByLaw) {
  struct Case {
    int16_t type;
    float q;
    const char* fault;
  } cases[] = {{1, 2, ""}, {1, 0, "(Q <= 0)"}, {2, -1, "(Q < 0)"}, {3, -1, ""}, {3, 0, "(Q = 0)"}, {3, 5, ""}};
  for (const Case& c : cases) {
    ProgramState s;
    s.loadingData.DistributionType = c.type;
    s.loadingData.DistQ = c.q;
    EXPECT_EQ(DistributionQFault(s), c.fault) << c.type << " " << c.q;
  }
}

}  // namespace
