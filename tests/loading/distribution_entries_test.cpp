#include "loading/distribution_entries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "loading/loading_value_checks.h"
#include "loading/stress_entries.h"
#include "program_state.h"
#include "shell/unit_settings.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

ProgramState Law(int16_t type) {
  ProgramState s;
  s.analysisOptions.LoadingType = 4;
  s.loadingData.DistributionType = type;
  return s;
}

TEST(DistributionParameterRefusal, LimitsByLaw) {
  struct Case {
    int16_t type;
    int index;
    float v;
    const char* reason;
  } cases[] = {
      // Each reason names the bound crossed, at the bound inclusive.
      {1, 0, 500, ""},
      {1, 0, 1000, "(Q>= 1000)"},
      {1, 0, 1500, "(Q> 1000)"},
      {1, 0, 0, "(Q<= 0)"},
      {2, 0, -1, "(Q< 0)"},
      {2, 0, 999, ""},
      {2, 0, 1000, "(Q>= 1000)"},
      {1, 1, 0, "(R<= 0)"},
      {1, 1, 99.9f, ""},
      {1, 1, 100, "(R>= 100)"},
      {1, 1, 150, "(R> 100)"},
      {1, 0, kInf, "(Q> 1000)"},
      {3, 0, kInf, "(Q too big)"},  // a log-normal Q has no bound above
      {1, 1, kInf, "(R> 100)"},
      {1, 0, std::numeric_limits<float>::quiet_NaN(), "(Q too small)"},  // a typed number no Single holds
      {3, 1, std::numeric_limits<float>::quiet_NaN(), "(R too small)"},
      // A Weibull or log-normal needs a largest stress range within Single.
      {3, 0, 70, ""},  // with R = 3: Smax = exp(70 + 4.5 + 9.9)
      {3, 0, 5000, "(SS too big)"},
      {3, 0, 90, "(SS too big)"},
      {3, 1, 10, ""},
      {3, 1, 12, "(SS too big)"},
      {2, 1, 0.05f, ""},
      {2, 1, 1e-5f, "(SS too big)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DistributionParameterRefusal(Law(c.type), c.index, c.v), c.reason)
        << "law " << c.type << " index " << c.index << " v " << c.v;
  }
  EXPECT_EQ(DistributionParameterTitle(0), " Distribution Parameter (Q)");
  EXPECT_EQ(DistributionParameterTitle(1), " Distribution Parameter (R)");
}

TEST(StoreDistributionParameter, QInStressAndShownInDisplayUnits) {
  for (int16_t type : {1, 2, 3}) {
    ProgramState s = Law(type);
    s.unitSettings = UnitsOf(UnitSystem::US);
    s.loadingUnits.LoadUnitFactor = s.unitSettings.StressUnitFactor;
    StoreDistributionParameter(s, 0, 10);
    const float expected = type == 1 ? 10.0f : type == 2 ? 68.95f : static_cast<float>(10 + std::log(6.895));
    EXPECT_NEAR(s.loadingData.DistQ, expected, 1e-4) << type;
    EXPECT_EQ(s.loadingData.DistQInput, s.loadingData.DistQ);
    EXPECT_EQ(ShownDistributionParameter(s, 0), "10.0") << type;
    StoreDistributionParameter(s, 1, 2.5f);
    EXPECT_EQ(s.loadingData.DistR, 2.5f);
    EXPECT_EQ(s.loadingData.DistRInput, 2.5f);
    EXPECT_EQ(ShownDistributionParameter(s, 1), "2.5");
  }
}

TEST(DistributionRange, NegativeAndTheOrderOfTheEnds) {
  ProgramState s = Law(1);
  EXPECT_EQ(DistributionRangeRefusal(s, 1, -1), " (SS < 0)");
  EXPECT_EQ(DistributionRangeRefusal(s, 1, -kInf), " (SS < 0)");
  EXPECT_EQ(DistributionRangeRefusal(s, 1, kInf), " (SS too big)");
  EXPECT_EQ(DistributionRangeRefusal(s, 1, std::numeric_limits<float>::quiet_NaN()), " (SS too small)");
  EXPECT_EQ(DistributionRangeRefusal(s, 0, 500), std::nullopt) << "a single case has no order";
  s.analysisOptions.AnalysisMode = 2;
  s.loadingData.StressRangeFrom = 50;
  s.loadingData.StressRangeTo = 200;
  EXPECT_EQ(DistributionRangeRefusal(s, 0, 201), " (SSmax < SSmin)");
  EXPECT_EQ(DistributionRangeRefusal(s, 1, 49), " (SSmax < SSmin)");
  EXPECT_EQ(DistributionRangeRefusal(s, 1, 50), std::nullopt);
  EXPECT_EQ(DistributionRangeTitle(s), "Stress Amplitude");
  s.analysisOptions.MeanStressOption = 1;
  EXPECT_EQ(DistributionRangeTitle(s), "Stress Range");

  // A master curve keeps the range in use; a single case takes it.
  StoreDistributionRange(s, 1, 300);
  EXPECT_EQ(s.loadingData.StressRangeTo, 300.0f);
  EXPECT_EQ(s.loadingData.StressRange, 100.0f);
  EXPECT_EQ(s.loadingData.MaxStressInput, 300.0f);
  s.analysisOptions.AnalysisMode = 1;
  StoreDistributionRange(s, 1, 250);
  EXPECT_EQ(s.loadingData.StressRange, 250.0f);
  StoreDistributionRange(s, 0, 20);
  EXPECT_EQ(s.loadingData.StressRangeFrom, 20.0f);
  EXPECT_EQ(s.loadingData.StressRange, 250.0f);
}

// A Weibull's or log-normal's Q is told in stress over the largest range (the
// diagram's Q, the summary report's): a range of 0 leaves it none, a range
// beyond the Single range in display units leaves none that a Single holds.
// A Beta's Q has no unit and takes a range of 0. The job's values are
// checked by the same rule before a calculation.
TEST(DistributionRange, TheLargestRangeMustCarryTheLawsQ) {
  const float kMax = std::numeric_limits<float>::max();
  struct Case {
    int16_t law;
    int box;
    float v, unit, q;
    std::optional<std::string> reason;
  } cases[] = {
      {1, 1, 0, 1, 2, std::nullopt},
      {2, 1, 0, 1, 0.5f, " (SS = 0)"},
      {3, 1, 0, 1, -1, " (SS = 0)"},
      {3, 1, 1e-45f, 1e-6f, -1, " (SS = 0)"},      // 0 in display units
      {3, 0, 0, 1, -1, std::nullopt},               // the lower end carries no Q
      {3, 1, 1e-3f, 1, -1, std::nullopt},
      {2, 1, kMax / 2, 4.76f, 0.5f, " (SS too big)"},  // beyond Single in microstrain
      {1, 1, kMax / 2, 4.76f, 2, " (SS too big)"},
      {1, 0, kMax / 2, 4.76f, 2, " (SS too big)"},
      {2, 1, kMax / 2, 1, 3, " (SS too big)"},      // the Weibull's scale Q x Smax beyond Single
      {2, 1, kMax / 2, 1, 1, std::nullopt},
      {3, 1, kMax / 2, 1, 3, std::nullopt},         // a log-mean is a logarithm
  };
  for (const Case& c : cases) {
    ProgramState s = Law(c.law);
    s.loadingDbState.LoadingSource = 1;
    s.loadingUnits.LoadUnitFactor = c.unit;
    s.loadingData.DistQ = s.loadingData.DistQInput = c.q;
    s.loadingData.DistR = s.loadingData.DistRInput = 2;
    EXPECT_EQ(DistributionRangeRefusal(s, c.box, c.v), c.reason) << "law " << c.law << " box " << c.box << " v " << c.v;
    if (c.box != 1) continue;
    s.loadingData.StressRangeTo = s.loadingData.StressRange = c.v;
    const std::optional<LoadingValueRefusal> job = RefusedLoadingValue(s);
    ASSERT_EQ(job.has_value(), c.reason.has_value()) << "law " << c.law << " v " << c.v;
    if (!job) continue;
    EXPECT_EQ(job->box, LoadingBox::DTSmaxt);
    EXPECT_EQ(job->index, 1);
    EXPECT_EQ(job->refusal.text, "Sorry, Data Incorrect!" + *c.reason);
    EXPECT_EQ(job->refusal.title, "Stress Amplitude");
  }
  // A law about to be chosen, over the range in use.
  ProgramState s = Law(1);
  EXPECT_EQ(LargestRangeRefusal(s, 1, 0), std::nullopt);
  EXPECT_EQ(LargestRangeRefusal(s, 2, 0), " (SS = 0)");
  EXPECT_EQ(LargestRangeRefusal(s, 3, 0), " (SS = 0)");
  EXPECT_EQ(LargestRangeRefusal(s, 3, 200), std::nullopt);
}

// A spectrum shown as a distribution takes its ends in the range boxes of the
// distribution: they refuse what the spectrum's own SS boxes refuse beside
// the minimum (a negative implied mean), with the same reason, so that the
// job shows again in the SS boxes as it was typed. A distribution's own
// range boxes refuse only a negative range.
TEST(DistributionRange, ASpectrumsEndsStandBesideItsMinimumAsInItsOwnBoxes) {
  struct Case {
    int16_t type, inputMode;
    float minOrMean;
    int box;  // of the distribution display: 1 the upper end, 0 the lower
    float v;
    std::optional<std::string> reason;
  } cases[] = {
      {2, 1, -150, 0, 150, " (Sm < 0)"},  // the batch's minimum beside a lower end of 150
      {2, 1, -150, 1, 299, " (Sm < 0)"},
      {2, 1, -150, 1, 300, std::nullopt},  // an implied mean of 0
      {2, 1, -150, 0, 0, " (Sm < 0)"},  // a range of 0 is none below 0
      {2, 1, -150, 0, -5, " (SS < 0)"},
      {3, 1, -10, 1, 10, " (Sm < 0)"},
      {2, 1, 0, 0, 0, std::nullopt},
      {2, 2, -150, 0, 150, std::nullopt},  // a mean is the mean whatever the range
      {4, 1, -150, 0, 150, std::nullopt},  // a distribution's own ends
  };
  for (const Case& c : cases) {
    ProgramState s = Law(1);
    s.analysisOptions.LoadingType = c.type;
    s.analysisOptions.AnalysisMode = 2;
    s.loadingData.StressInputMode = c.inputMode;
    s.loadingData.StressMinOrMean = c.minOrMean;
    s.loadingData.StressRangeFrom = 0;
    s.loadingData.StressRangeTo = s.loadingData.StressRange = 300;
    const std::string what = "type " + std::to_string(c.type) + " mode " + std::to_string(c.inputMode) +
                             " box " + std::to_string(c.box) + " v " + std::to_string(c.v);
    EXPECT_EQ(DistributionRangeRefusal(s, c.box, c.v), c.reason) << what;
    if (c.type == 4) continue;
    // The spectrum's own box of the same end (0 the upper, 1 the lower).
    const auto own = SpectrumRangeRefusal(s, 1 - c.box, c.v);
    ASSERT_EQ(own.has_value(), c.reason.has_value()) << what;
    if (own) {
      EXPECT_EQ(DataIncorrectText(*own), kDataIncorrect + *c.reason) << what;
    }
  }
}

TEST(DistributionMeanRefusal, ANegativeMeanAndOneBeyondTheSingleRange) {
  const char* negative = "Sorry, No mean stress effect for Sm < 0.";
  const char* tooBig = "Sorry, Data Incorrect! (Sm too big)";
  const char* tooSmall = "Sorry, Data Incorrect! (Sm too small)";
  struct Case {
    int16_t inputMode;
    float v;
    const char* text;  // nullptr: taken
  } cases[] = {{1, -40, nullptr}, {1, -50, nullptr},  {1, -60, negative},   {2, -0.001f, negative},
               {2, 10, nullptr},  {1, kInf, tooBig},  {2, -kInf, negative}, {1, std::nanf(""), tooSmall}};
  for (const Case& c : cases) {
    ProgramState s = Law(1);
    s.loadingData.StressInputMode = c.inputMode;
    s.loadingData.StressRangeTo = 100;
    s.loadingData.StressRange = 5;
    BeginDistributionMean(s);
    EXPECT_EQ(s.loadingData.StressRange, 100.0f);
    const std::optional<InputRefusal> r = DistributionMeanRefusal(s, c.v);
    ASSERT_EQ(r.has_value(), c.text != nullptr) << c.inputMode << " " << c.v;
    if (!r) continue;
    EXPECT_EQ(r->text, c.text);
    EXPECT_EQ(r->icon, c.text == negative ? MsgIcon::Information : MsgIcon::Critical);
    EXPECT_EQ(r->title, " Mean Stress Effect");
  }
}

TEST(TypedBlockVolume, WholeCyclesAboveOneThatALongHolds) {
  const std::string low = " (NS < 1)", one = " (NS <= 1)", high = " (NS > 2147483647)";
  struct Case {
    std::string typed;
    std::string reason;
    int32_t n;
  } cases[] = {{"1", one, 0},     {"1.4", one, 0},      {"1.6", "", 2},         {"2.5", "", 2},
               {"3.5", "", 4},    {"", " (\"\" is not a number)", 0}, {"abc", " (\"abc\" is not a number)", 0},        {"1e10", high, 0},
               {"-5", low, 0},    {"1000", "", 1000},   {"2147483647", "", 2147483647},
               {"1e39", high, 0}, {std::string(400, '9'), high, 0}, {"-1e39", low, 0}, {"1e-400", low, 0}};
  for (const Case& c : cases) {
    int32_t n = 0;
    EXPECT_EQ(TypedBlockVolume(c.typed, n), c.reason) << c.typed.substr(0, 12);
    EXPECT_EQ(n, c.n) << c.typed.substr(0, 12);
  }
  ProgramState s;
  s.loadingDbState.LoadingSource = 2;
  EXPECT_TRUE(StoreBlockVolume(s, 2));
  EXPECT_EQ(s.loadingData.CyclesPerBlock, 2);
  EXPECT_EQ(s.loadingData.BlockVolumeEntry, 2);
  // A database batch keeps its own block volume, as Open takes it again.
  ProgramState b;
  b.loadingDbState.LoadingSource = 1;
  b.loadingData.CyclesPerBlock = b.loadingData.BlockVolumeEntry = 100000;
  EXPECT_FALSE(StoreBlockVolume(b, 5000));
  EXPECT_EQ(b.loadingData.CyclesPerBlock, 100000);
  EXPECT_EQ(b.loadingData.BlockVolumeEntry, 100000);
}

}  // namespace
