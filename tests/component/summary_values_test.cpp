/*
 * Checks that UpdateSummaryValues works out the summary's dependent values from a ProgramState:
 * the S-N extension ratio and No', the Kt fields of a plain specimen, the Peterson notch factor Kf
 * and the mean-stress tags. Each case fills a fresh ProgramState, calls UpdateSummaryValues once
 * and compares fields, so no case depends on another. The last test runs CalcEffectiveStrengths
 * first, so both routines must agree on Kf.
 */
#include "component/summary_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/damage.h"
#include "platform/runtime/sng.h"
#include "program_state.h"
#include "support/fake_host.h"

namespace {

// The S-N extension shown as No': the zero values are worked out from the curve.
TEST(SummaryValues, ExtensionCyclesOfTheNoPrimeDisplay) {
  // ratio and cycles are the stored inputs; ratioAfter and cyclesAfter are what
  // UpdateSummaryValues must leave in them.
  struct Case {
    const char* name;
    int16_t display;
    float se, ratio, cycles, mPrime;
    float ratioAfter, cyclesAfter;
  };
  // The expected No' is the endurance cycles times (Se / Se')^m', where Se' is ratio times Se. Se
  // 100, ratio 1/100 and m' 3.5 give 2e6 * 100^3.5 = 2e13. Se 1000 with m' 15 gives 2e51, past the
  // largest float, so 1e30 stands for it. Se 100 with m' 15 gives 2e36, which still fits.
  const Case cases[] = {
      {"ratio and No' filled", 1, 100, 0, 0, 3.5f, 1.0f / 100, 2e13f},
      {"a stored No' is kept", 1, 100, 0.5f, 5e9f, 3.5f, 0.5f, 5e9f},
      // a No' left for a ratio of 0 belongs to no ratio: it follows Se' = 1 MPa
      {"a No' of the ratio 0 follows", 1, 100, 0, 5e9f, 3.5f, 1.0f / 100, 2e13f},
      {"a stored ratio gives No'", 1, 100, 0.5f, 0, 3.5f, 0.5f, Sng(std::floor(2e6 * std::pow(2.0, 3.5)))},
      {"the ratio display fills nothing", 0, 100, 0, 0, 3.5f, 0, 0},
      {"Se 0 leaves both at 0", 1, 0, 0, 0, 3.5f, 0, 0},
      {"beyond the Single range: infinite", 1, 1000, 0, 0, 15, 1.0f / 1000, 1e30f},
      {"large but in range: kept", 1, 100, 0, 0, 15, 1.0f / 100, Sng(std::floor(2e6 * std::pow(100.0, 15)))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramState s;
    MaterialData& md = s.materialData;
    md.SNExtensionDisplay = c.display;
    md.Se = c.se;
    // Every case uses 2e6 cycles, the factor in front of each expected No'.
    md.EnduranceCycles = 2000000;
    md.SNExtensionRatio = c.ratio;
    md.SNExtensionCycles = c.cycles;
    md.SNExtensionExponent = c.mPrime;
    UpdateSummaryValues(s);
    // Exact equality holds because the expected No' values go through Sng and std::floor, as the
    // computed one is rounded.
    EXPECT_EQ(md.SNExtensionRatio, c.ratioAfter);
    EXPECT_EQ(md.SNExtensionCycles, c.cyclesAfter);
  }
}

TEST(SummaryValues, KtOfThePlainSpecimenInTheLocalApproach) {
  struct Case {
    const char* name;
    int16_t specimen, approach, sensitivity;
    bool overKt;  // a master curve over Kt
    // kt is written into Kt, KtTo and MseNotchFactor alike; ktAfter and ktToAfter are what Kt and
    // KtTo must hold afterwards.
    float kt, ktAfter, ktToAfter;
  };
  // Only the plain specimen in the local approach with notch sensitivity neglected sets Kt to 1.
  // Under a master curve over Kt, KtTo, the end of its range, stays at 3.
  const Case cases[] = {
      {"local, NS neglected: Kt 1", 2, 2, 1, false, 3, 1, 1},
      {"local, NS accounted: the radius row counts", 2, 2, 2, false, 3, 3, 3},
      {"nominal", 2, 1, 1, false, 3, 3, 3},
      {"feature specimen", 1, 2, 1, false, 3, 3, 3},
      {"master curve over Kt: the end of its range stays", 2, 2, 1, true, 3, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramState s;
    s.analysisOptions.SNDataSpecimen = c.specimen;
    s.analysisOptions.StressApproach = c.approach;
    s.analysisOptions.NotchSensitivityMode = c.sensitivity;
    if (c.overKt) {
      // AnalysisMode 2 with MasterCurveParameter 3 is the master curve over Kt named in the case.
      s.analysisOptions.AnalysisMode = 2;
      s.analysisOptions.MasterCurveParameter = 3;
    }
    s.componentData.Kt = s.componentData.KtTo = s.componentData.MseNotchFactor = c.kt;
    UpdateSummaryValues(s);
    EXPECT_EQ(s.componentData.Kt, c.ktAfter);
    EXPECT_EQ(s.componentData.KtTo, c.ktToAfter);
    // the report's notch factor follows the Kt row, as the job reopens with it
    EXPECT_EQ(s.componentData.MseNotchFactor, c.ktAfter);
  }
}

TEST(SummaryValues, NotchFactorAndMeanStressTags) {
  // Peterson's a for SuUsed 500 is (269/500)^1.8 ≈ 0.328. With notch radius 1, q = 1/(1 + a/r) ≈
  // 0.753, and Kf = q(Kt - 1) + 1 with SpecimenNotchFactor 3 gives about 2.51.
  const float a = Sng(std::pow(269.0 / 500.0, 1.8));
  const float q = 1.0f / (1.0f + a / 1.0f);
  const float peterson = 2.0f * q + 1.0f;
  struct Case {
    const char* name;
    int16_t loading, meanStress, specimen, sensitivity;
    float kfAfter;
    const char* tag;
    const char* tag2;
  };
  // A feature specimen's tag ends in ": " and a plain one's ends bare; MseTag2 has no colon in any
  // case. Mean-stress option 1 or loading 4 gives the padded MSE(-) tag.
  const Case cases[] = {
      {"Peterson, feature specimen", 3, 2, 1, 2, peterson, "MSE(+): ", "MSE(+)"},
      {"Peterson, plain specimen", 2, 2, 2, 2, peterson, "MSE(+)", "MSE(+)"},
      {"notch sensitivity neglected: Kf kept", 3, 2, 1, 1, 7, "MSE(+): ", "MSE(+)"},
      {"mean stress neglected", 3, 1, 1, 2, 7, "MSE(-)  ", "MSE(-)  "},
      {"distribution: always neglected", 4, 2, 1, 2, 7, "MSE(-)  ", "MSE(-)  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramState s;
    s.analysisOptions.LoadingType = c.loading;
    s.analysisOptions.MeanStressOption = c.meanStress;
    s.analysisOptions.SNDataSpecimen = c.specimen;
    s.analysisOptions.NotchSensitivityMode = c.sensitivity;
    s.materialData.SuUsed = 500;
    s.componentData.NotchRadius = 1;
    s.componentData.SpecimenNotchFactor = 3;
    s.componentData.Kf = 7;
    UpdateSummaryValues(s);
    // FLOAT_EQ because the expected Kf is worked out here in float by other steps than the code's.
    EXPECT_FLOAT_EQ(s.componentData.Kf, c.kfAfter);
    EXPECT_EQ(s.resultsDisplay.MseTag, c.tag);
    EXPECT_EQ(s.resultsDisplay.MseTag2, c.tag2);
  }
}

// The summary and the effective strengths work out the same Kf.
TEST(SummaryValues, KfAsTheEffectiveStrengthsGiveIt) {
  ProgramState s;
  s.analysisOptions.NotchSensitivityMode = 2;
  s.materialData.Su = 640;
  s.componentData.NotchRadius = 0.4f;
  s.componentData.SpecimenNotchFactor = 2.6f;
  FakeHost host;
  CalcEffectiveStrengths(s, host);
  const float kf = s.componentData.Kf;
  // Kf is cleared so that the equality shows UpdateSummaryValues works Kf out again rather than
  // keeping the value CalcEffectiveStrengths left.
  s.componentData.Kf = 0;
  UpdateSummaryValues(s);
  EXPECT_EQ(s.componentData.Kf, kf);
  // With notch sensitivity the Kf lies above 1 and below the Kt of 2.6.
  EXPECT_GT(kf, 1.0f);
  EXPECT_LT(kf, 2.6f);
}

}  // namespace
