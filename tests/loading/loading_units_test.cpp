#include "loading/loading_units.h"

#include <gtest/gtest.h>

#include <cmath>

#include "loading/distribution_entries.h"
#include "loading/distribution_shape.h"
#include "platform/runtime/sng.h"
#include "program_state.h"

namespace {

constexpr const char* kMicroStrain = "\xC2\xB5str";
constexpr const char* kMicroStrainBracket = "[\xC2\xB5str]";

// The display units of the stress: the start's SI, or US.
UnitSettings Units(bool us) {
  UnitSettings u;
  if (us) {
    u.StressUnitBracket = "[ksi]";
    u.StressUnit = "ksi";
    u.StressUnitFactor = 1.0f / 6.895f;
    u.LengthUnitFactor = 1.0f / 25.4f;
  }
  return u;
}

TEST(FollowLoadingUnits, StressLoadingTakesTheStressUnit) {
  for (bool us : {false, true}) {
    ProgramState s;
    s.unitSettings = Units(us);
    s.loadingUnits.LoadToStressFactor = 0.5f;  // a stress is taken as it stands
    FollowLoadingUnits(s);
    ProgramState expected;
    expected.unitSettings = s.unitSettings;
    expected.loadingUnits.LoadToStressFactor = 1.0f;
    expected.loadingUnits.LoadUnitFactor = s.unitSettings.StressUnitFactor;
    expected.loadingUnits.LoadUnitBracket = s.unitSettings.StressUnitBracket;
    expected.loadingUnits.LoadUnit = s.unitSettings.StressUnit;
    EXPECT_EQ(s, expected) << us;
  }
}

TEST(FollowLoadingUnits, StrainLoadingFollowsTheSelectedBatchInEitherUnitSystem) {
  struct Case {
    bool us;
    int16_t batch;
    int32_t points;
    float unitFactor, toStress;
  };
  const Case cases[] = {
      {false, 3, 0, 1e6f / 210000.0f, 1.0f},  // no history: held in MPa
      {true, 3, 0, 1e6f / 210000.0f, 1.0f},
      {false, 3, 500, 1.0f, 0.21f},           // a strain history: held in micro-strain
      {true, 3, 500, 1.0f, 0.21f},
      {false, 25, 500, 1.0f, 0.21f},          // a number past the rows reads the last row
  };
  for (const Case& c : cases) {
    ProgramState s;
    s.unitSettings = Units(c.us);
    s.loadingUnits.LoadQuantity = "Strain ";
    s.loadingDbState.SelectedLoadingBatch = c.batch;
    s.loadingDatabase.BatchPointCount[c.batch > kLoadingBatchMax ? kLoadingBatchMax : c.batch] = c.points;
    FollowLoadingUnits(s);
    const LoadingUnits& u = s.loadingUnits;
    EXPECT_EQ(u.LoadUnitFactor, c.unitFactor) << c.batch << " " << c.points;
    EXPECT_EQ(u.LoadToStressFactor, c.toStress) << c.batch << " " << c.points;
    EXPECT_EQ(u.LoadUnit, kMicroStrain);
    EXPECT_EQ(u.LoadUnitBracket, kMicroStrainBracket);
  }
}

// A loading database read after a strain history was taken gives up the
// selection (batch 0), not the loading: the factors stay the history's, as
// the job opened again has them.
TEST(FollowLoadingUnits, AHistoryTakenBeforeADatabaseReadStillCounts) {
  ProgramState s;
  s.loadingUnits.LoadQuantity = "Strain ";
  s.materialData.YoungModulus = 210000.0f;
  s.loadingDbState.LoadingSource = 1;
  s.loadingDbState.SelectedLoadingBatch = 0;
  s.loadingData.SelectedHistoryLength = 7;
  FollowLoadingUnits(s);
  EXPECT_EQ(s.loadingUnits.LoadUnitFactor, 1.0f);
  EXPECT_EQ(s.loadingUnits.LoadToStressFactor, 0.21f);
  s.loadingDbState.LoadingSource = 2;  // kept as typed in: no history
  FollowLoadingUnits(s);
  EXPECT_EQ(s.loadingUnits.LoadUnitFactor, 1e6f / 210000.0f);
  EXPECT_EQ(s.loadingUnits.LoadToStressFactor, 1.0f);
}

TEST(FollowLoadingUnits, FactorsAreTheSingleQuotients) {
  // Young's moduli whose quotients by 1e6 are not exact in Single.
  for (float e : {206843.0f, 71000.3f, 195000.0f}) {
    ProgramState s;
    s.loadingUnits.LoadQuantity = "Strain ";
    s.materialData.YoungModulus = e;
    FollowLoadingUnits(s);
    EXPECT_EQ(s.loadingUnits.LoadUnitFactor, static_cast<float>(1000000.0 / e)) << e;
    s.loadingDatabase.BatchPointCount[0] = 1;
    FollowLoadingUnits(s);
    EXPECT_EQ(s.loadingUnits.LoadToStressFactor, static_cast<float>(e / 1000000.0)) << e;
  }
}

TEST(RescaleStrainLoading, StressesScaleWithYoungsModulus) {
  struct Case {
    int16_t mode;
    float rangeFrom, rangeTo, minOrMean;
    float smax, smin;
  };
  // E doubles: every stress doubles; the maximum and minimum follow the mode.
  const Case cases[] = {
      {2, 100, 200, 10, 400.0f / 2 + 20, 400.0f / 2 * -1 + 20},  // amplitude and mean
      {1, 100, 200, 10, 400.0f + 20, 20},                         // range and minimum
      {1, -50, -100, 10, 20, -200.0f + 20},                       // a negative range: kept in order
  };
  for (const Case& c : cases) {
    ProgramState s;
    s.loadingUnits.LoadQuantity = "Strain ";
    s.materialData.YoungModulus = 420000.0f;
    LoadingData& ld = s.loadingData;
    ld.StressInputMode = c.mode;
    ld.StressRangeFrom = c.rangeFrom;
    ld.StressRangeTo = c.rangeTo;
    ld.StressMinOrMean = c.minOrMean;
    RescaleStrainLoading(s, 210000.0f);
    EXPECT_EQ(ld.StressRangeFrom, 2 * c.rangeFrom);
    EXPECT_EQ(ld.StressRangeTo, 2 * c.rangeTo);
    EXPECT_EQ(ld.StressRange, 2 * c.rangeTo);
    EXPECT_EQ(ld.StressMinOrMean, 2 * c.minOrMean);
    EXPECT_EQ(ld.StressMinOrMeanInput, 2 * c.minOrMean);
    EXPECT_EQ(ld.SpectrumSmax, c.smax) << c.mode << " " << c.rangeTo;
    EXPECT_EQ(ld.SpectrumSmin, c.smin) << c.mode << " " << c.rangeTo;
    EXPECT_EQ(ld.LoadSmax, c.smax);
    EXPECT_EQ(ld.LoadSmin, c.smin);
    EXPECT_EQ(s.loadingUnits.LoadUnitFactor, 1e6f / 420000.0f);
    EXPECT_EQ(s.loadingUnits.LoadToStressFactor, 1.0f);
  }
}

// A Weibull's or log-normal's Q typed in is held in stress: it scales with
// the stresses, so that the Q shown in micro-strain stays, and the
// distribution lies over the largest range the law gives, just as its
// diagram (and a job opened) places it. A batch's Q (told over its largest
// range) and a Beta's have no unit.
TEST(RescaleStrainLoading, ATypedLawsQKeepsTheStrainItShows) {
  struct Case {
    const char* what;
    int16_t law, source;
    float q, scaled;
  };
  const Case cases[] = {
      {"a Weibull typed in", 2, 2, 50.0f, 150.0f},
      {"a log-normal typed in", 3, 2, 3.0f, Sng(3.0 + std::log(3.0f))},
      {"a Beta typed in", 1, 2, 3.0f, 3.0f},
      {"a Weibull of a batch", 2, 1, 0.4f, 0.4f},
  };
  for (const Case& c : cases) {
    ProgramState s;
    s.loadingUnits.LoadQuantity = "Strain ";
    s.materialData.YoungModulus = 70000.0f;
    FollowLoadingUnits(s);
    s.loadingDbState.LoadingSource = c.source;
    s.analysisOptions.LoadingType = loading_type::kDistribution;
    LoadingData& ld = s.loadingData;
    ld.DistributionType = c.law;
    ld.DistQ = ld.DistQInput = c.q;
    ld.DistR = ld.DistRInput = 2.5f;
    if (c.source == 2) NormaliseTypedDistribution(ld);
    const float shownQ = DistributionParameterInBox(s, 0), range = ld.StressRangeTo;
    s.materialData.YoungModulus = 210000.0f;
    RescaleStrainLoading(s, 70000.0f);
    EXPECT_EQ(ld.DistQInput, c.scaled) << c.what;
    if (c.law == 1 || c.source == 1) continue;
    EXPECT_NEAR(DistributionParameterInBox(s, 0), shownQ, 1e-5 * std::fabs(shownQ)) << c.what;
    EXPECT_NEAR(ld.StressRangeTo, 3 * range, 1e-5 * range) << c.what << ": the range the law lies over";
    EXPECT_EQ(ld.StressRange, ld.StressRangeTo) << c.what;
    LoadingData placed = ld;
    placed.DistQ = placed.DistQInput;
    NormaliseTypedDistribution(placed);
    EXPECT_TRUE(placed == ld) << c.what << ": placed as the diagram places it";
  }
}

}  // namespace
