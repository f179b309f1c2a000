#include "material/sn_extension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/runtime/sng.h"

namespace {

// m' typed below m is refused by its box, but for an m' that shows as m
// does: m' = m retyped with its own text, where m holds more digits.
TEST(SnExtension, AnExtensionExponentShownAsMIsM) {
  struct Case {
    float m, typed, entered;
  };
  const Case cases[] = {
      {4.123456f, 4.12f, 4.123456f},  // m' = m shown as "4.12"
      {4.123456f, 4.11f, 4.11f},      // below m as shown: refused by the box
      {4.123456f, 4.13f, 4.13f},      // above m
      {4.0f, 3.999f, 4.0f},           // "4.0" both
      {3.5f, 3.5f, 3.5f},
      {3.5f, 6.0f, 6.0f},
  };
  for (const Case& c : cases) {
    MaterialData md;
    md.SNExponent = c.m;
    EXPECT_EQ(EnteredExtensionExponent(md, c.typed), c.entered) << c.m << " " << c.typed;
  }
}

// The extension's boxes name the bound crossed; both ends of the ratio and
// m' = m are taken.
TEST(SnExtension, TheBoxesNameTheBoundCrossed) {
  const double nan = std::nan("");
  const double inf = INFINITY;
  const struct {
    double ratio;
    const char* reason;
  } ratios[] = {{-0.1, "(Se'/Se < 0)"}, {0, ""},         {1, ""},  {1.5, "(Se'/Se > 1)"},
                {nan, "(Se'/Se too small)"}, {inf, "(Se'/Se > 1)"}, {-inf, "(Se'/Se < 0)"}};
  for (const auto& c : ratios) EXPECT_EQ(ExtensionRatioRefusal(c.ratio), c.reason) << c.ratio;
  const struct {
    double mPrime;
    const char* reason;
  } exponents[] = {{3, "(m' < m)"}, {3.5, ""}, {8, ""}, {nan, "(m' < m)"}, {inf, "(m' too big)"}};
  for (const auto& c : exponents) EXPECT_EQ(ExtensionExponentRefusal(c.mPrime, 3.5), c.reason) << c.mPrime;
}

// m typed, m' with it: an m' never typed (equal to m) follows m both ways;
// a typed one (other than m) stays, m above it standing in its place until
// m comes down; the ratio stays and No' follows it.
TEST(SnExtension, MPrimeFollowsMUnlessTyped) {
  struct Case {
    const char* name;
    float m, mPrime, typed;  // before: m, m' in use, the typed m' a larger m stands for
    float newM;
    float mPrimeAfter, typedAfter;
  };
  const Case cases[] = {
      {"never typed, up", 6, 6, 0, 60, 60, 0},
      {"never typed, down", 60, 60, 0, 6, 6, 0},
      {"typed above m, m below it", 3.5f, 5, 0, 4, 5, 0},
      {"typed above m, m over it", 3.5f, 5, 0, 8, 8, 5},
      {"m over a typed m', m down again", 8, 8, 5, 4, 5, 0},
      {"m over a typed m', m still over it", 8, 8, 5, 6, 6, 5},
      {"m up to a typed m'", 3.5f, 5, 0, 5, 5, 5},
      {"m at a typed m', m down again", 5, 5, 5, 3.5f, 5, 0},
      {"m' below m (a file by hand), m typed", 6, 5, 0, 6, 6, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MaterialData md;
    md.SNExponent = c.m;
    md.SNExtensionExponent = c.mPrime;
    md.TypedExtensionExponent = c.typed;
    md.SNExtensionRatio = 0.4f;
    ApplySnExponent(md, c.newM);
    EXPECT_EQ(md.SNExponent, c.newM);
    EXPECT_EQ(md.SNExtensionExponent, c.mPrimeAfter);
    EXPECT_EQ(md.TypedExtensionExponent, c.typedAfter);
    EXPECT_EQ(md.SNExtensionRatio, 0.4f);
  }
  // There and back: the extension as it was, shown as No' too.
  for (int16_t display : {0, 1}) {
    MaterialData md;
    md.SNExponent = md.SNExtensionExponent = 6;
    md.SNExtensionDisplay = display;
    ApplyExtensionRatio(md, 0.37f);
    FillExtensionCycles(md);
    const MaterialData before = md;
    ApplySnExponent(md, 60);
    ApplySnExponent(md, 6);
    EXPECT_EQ(md.SNExtensionRatio, before.SNExtensionRatio) << display;
    EXPECT_EQ(md.SNExtensionExponent, 6.0f) << display;
    EXPECT_EQ(md.TypedExtensionExponent, 0.0f) << display;
    // No' on show is the one shown before (with the ratio shown it is
    // worked out when it is needed).
    if (display == 1) {
      EXPECT_EQ(md.SNExtensionCycles, before.SNExtensionCycles);
    }
  }
}

// m' typed as it was, with No' shown, leaves the ratio as it is: worked
// out again from No' it would come out a rounding off.
TEST(SnExtension, MPrimeTypedAsItWasLeavesTheRatio) {
  int roundingsOff = 0;
  for (float ratio : {0.37f, 0.123f, 0.777f, 0.456f, 0.9f, 0.05f, 0.61f, 0.2345f}) {
    for (float mPrime : {3.5f, 6.0f, 8.3f, 12.0f}) {
      MaterialData md;
      md.SNExponent = 3.5f;
      md.SNExtensionExponent = mPrime;
      md.SNExtensionDisplay = 1;
      ApplyExtensionRatio(md, ratio);
      FillExtensionCycles(md);
      roundingsOff += ExtensionRatioOf(md, md.SNExtensionCycles, mPrime) != ratio;
      const MaterialData before = md;
      ApplyExtensionExponent(md, mPrime);
      EXPECT_EQ(md.SNExtensionRatio, before.SNExtensionRatio) << ratio << " " << mPrime;
      EXPECT_EQ(md.SNExtensionCycles, before.SNExtensionCycles) << ratio << " " << mPrime;
    }
  }
  EXPECT_GT(roundingsOff, 0) << "no case where the ratio worked out again from No' comes out a rounding off";
}

// No and m' changed by another input than the extension boxes: the ratio
// stays and No' is worked out from it where it is shown.
TEST(SnExtension, ExtensionCyclesFollowTheRatio) {
  struct Case {
    const char* name;
    int16_t display;
    float ratio, cyclesBefore;
    float ratioAfter, cyclesAfter;
  };
  const float half = Sng(std::floor(1e6 * std::pow(2.0, 4)));
  const Case cases[] = {
      {"No' shown: from the ratio", 1, 0.5f, 1.28e8f, 0.5f, half},
      {"No' shown, ratio 0: Se' of 1 MPa", 1, 0, 1.28e8f, 1.0f / 200, Sng(std::floor(1e6 * std::pow(200.0, 4)))},
      {"ratio shown: No' worked out when needed", 0, 0.5f, 1.28e8f, 0.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MaterialData md;
    md.Se = 200;
    md.EnduranceCycles = 1000000;
    md.SNExtensionExponent = 4;
    md.SNExtensionDisplay = c.display;
    md.SNExtensionRatio = c.ratio;
    md.SNExtensionCycles = c.cyclesBefore;
    ExtensionCyclesFollowTheRatio(md);
    EXPECT_EQ(md.SNExtensionRatio, c.ratioAfter);
    EXPECT_EQ(md.SNExtensionCycles, c.cyclesAfter);
    // m' typed next derives No' from the ratio in the ratio display
    ApplyExtensionExponent(md, 4);
    EXPECT_EQ(md.SNExtensionCycles, c.display == 0 ? half : c.cyclesAfter);
  }
}

// The extension shown as No' for the first time with a ratio of 0 (No'
// worked out for the ratio display, where 0 counts as 0.01): the ratio
// becomes that of Se' = 1 MPa and No' follows it, so that No' on show does
// not change when No is retyped with its own value.
TEST(SnExtension, NoPrimeShownFirstFollowsTheRatioItGets) {
  MaterialData md;
  md.Se = 200;
  md.EnduranceCycles = 1000000;
  ApplyExtensionExponent(md, 4);  // ratio display: No' for a ratio of 0.01
  ASSERT_EQ(md.SNExtensionCycles, Sng(std::floor(1e6 * std::pow(100.0, 4))));
  md.SNExtensionDisplay = 1;
  FillExtensionCycles(md);
  EXPECT_EQ(md.SNExtensionRatio, 1.0f / 200);
  const float cycles = Sng(std::floor(1e6 * std::pow(200.0, 4)));
  EXPECT_EQ(md.SNExtensionCycles, cycles);
  ExtensionCyclesFollowTheRatio(md);  // No retyped
  EXPECT_EQ(md.SNExtensionCycles, cycles);
  FillExtensionCycles(md);  // shown again: nothing changes
  EXPECT_EQ(md.SNExtensionCycles, cycles);
}

// The job file keeps the ratio, m' and No, not No': after every input, in
// any order, the No' held (and shown once the extension is shown as No') is
// the one the job shows when opened in a program started anew.
TEST(SnExtension, NoPrimeHeldIsTheOneTheJobOpensWith) {
  enum Input { kRatio, kCycles, kNo, kMPrime };
  struct Step {
    Input input;
    double value;
  };
  struct Case {
    const char* name;
    int16_t display;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"No' typed, No retyped, m' raised with m", 1, {{kCycles, 5e7}, {kNo, 1e6}, {kMPrime, 5}, {kNo, 1e6}}},
      {"m' raised, then No' typed on a rounding edge", 1, {{kMPrime, 5}, {kCycles, 2.5e7}, {kNo, 1e6}}},
      {"No' typed, then m' typed", 1, {{kCycles, 3e9}, {kMPrime, 4.7}, {kMPrime, 6}}},
      {"ratio typed, then shown as No'", 0, {{kRatio, 0.013}, {kMPrime, 3.5}, {kNo, 3e6}}},
      {"ratio 0 typed, then shown as No'", 0, {{kRatio, 0}, {kMPrime, 4.7}}},
  };
  const auto openedAnew = [](MaterialData md) {
    md.SNExtensionDisplay = 1;
    md.SNExtensionCycles = 0;
    FillExtensionCycles(md);
    return md;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MaterialData md;
    md.Se = 100;
    md.SNExtensionDisplay = c.display;
    for (const Step& step : c.steps) {
      SCOPED_TRACE(step.value);
      switch (step.input) {
        case kRatio: ApplyExtensionRatio(md, static_cast<float>(step.value)); break;
        case kCycles: ApplyExtensionCycles(md, static_cast<float>(step.value)); break;
        case kNo:
          md.EnduranceCycles = static_cast<int32_t>(step.value);
          ExtensionCyclesFollowTheRatio(md);
          break;
        case kMPrime: ApplyExtensionExponent(md, static_cast<float>(step.value)); break;
      }
      MaterialData shown = md;
      shown.SNExtensionDisplay = 1;
      FillExtensionCycles(shown);
      const MaterialData opened = openedAnew(shown);
      EXPECT_EQ(shown.SNExtensionRatio, opened.SNExtensionRatio);
      EXPECT_EQ(shown.SNExtensionCycles, opened.SNExtensionCycles);
    }
  }
}

// A typed No' becomes that of the ratio it gives, within the ratio's
// Single precision; No itself gives the ratio 1 and No' No.
TEST(SnExtension, TypedNoPrimeIsHeldAsTheLifeOfItsRatio) {
  const struct {
    float typed;
    float mPrime;
  } cases[] = {{2000000, 3.5f}, {5e7f, 3.5f}, {2.5e7f, 5}, {1.5e13f, 3.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    MaterialData md;
    md.SNExtensionDisplay = 1;
    md.SNExtensionExponent = c.mPrime;
    ApplyExtensionCycles(md, c.typed);
    EXPECT_EQ(md.SNExtensionRatio, ExtensionRatioOf(md, c.typed, c.mPrime));
    EXPECT_EQ(md.SNExtensionCycles, ExtensionCyclesOf(md, c.mPrime));
    EXPECT_NEAR(md.SNExtensionCycles / c.typed, 1.0, 1e-6);
  }
  MaterialData md;
  ApplyExtensionCycles(md, 2000000);
  EXPECT_EQ(md.SNExtensionRatio, 1.0f);
  EXPECT_EQ(md.SNExtensionCycles, 2000000.0f);
}

}  // namespace
