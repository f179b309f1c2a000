/*
 * Checks the stress entries of a constant amplitude, spectrum or distribution loading: the reason
 * a typed range or mean is refused, the box titles and tags, reading typed text in display units,
 * keeping a box's own rounded text at its held value, the two input-mode switches and the zeroing
 * of a neglected mean stress. Each test builds a fresh ProgramState from a Job through StateOf,
 * calls one entry function and compares the loading fields it leaves. The switch and zeroing tests
 * also call RefusedLoadingValue, which must then find nothing to refuse.
 */
#include "loading/stress_entries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "loading/loading_value_checks.h"
#include "program_state.h"
#include "shell/unit_settings.h"

namespace {

// A refusal function returns nullopt when it takes the value, so cases compare against this rather
// than an empty reason.
const std::optional<std::string> kAccepted = std::nullopt;

// Defaults: a single case (mode 1), master curve parameter 1, mean stress accounted for
// (meanOption 2; 1 neglects it), amplitude and mean input (inputMode 2; 1 is range and minimum),
// both ends 100 and a mean or minimum of 0. Cases override fields by designated initializers.
struct Job {
  int16_t mode = 1, parameter = 1, meanOption = 2, inputMode = 2;
  float from = 100, to = 100, minOrMean = 0;
};

// StressRange is set to the upper end as well, the same pairing StoreSpectrumRange leaves, so the
// checks see a consistent stored loading.
ProgramState StateOf(const Job& j) {
  ProgramState s;
  s.analysisOptions.AnalysisMode = j.mode;
  s.analysisOptions.MasterCurveParameter = j.parameter;
  s.analysisOptions.MeanStressOption = j.meanOption;
  s.loadingData.StressInputMode = j.inputMode;
  s.loadingData.StressRangeFrom = j.from;
  s.loadingData.StressRangeTo = j.to;
  s.loadingData.StressRange = j.to;
  s.loadingData.StressMinOrMean = j.minOrMean;
  return s;
}

// Examples of the implied mean in range mode: a range of 100 over a minimum of -60 gives a mean of
// -60 + 50 = -10, refused as (Sm < 0), while a range of -40 over a minimum of 30 gives 30 - 20 =
// 10 and is taken. NaN stands for typed text too small for a Single and infinity for text too
// large. In a master curve, box 0 is the upper end and box 1 the lower end.
TEST(SpectrumRangeRefusal, SignsImpliedMeanAndTheOrderOfTheEnds) {
  struct Case {
    const char* what;
    Job job;
    int box;
    float v;
    std::optional<std::string> reason;
  } cases[] = {
      {"amplitude 0", {}, 0, 0, kAccepted},
      {"amplitude below 0", {}, 0, -1, "(SS < 0)"},
      {"range 0 over a minimum of 0", {.inputMode = 1}, 0, 0, kAccepted},
      {"range 0 over a negative minimum", {.inputMode = 1, .minOrMean = -10}, 0, 0, "(Sm < 0)"},
      {"range below 0 over a negative minimum", {.inputMode = 1, .minOrMean = -10}, 0, -1, "(SS < 0)"},
      {"range too small for its minimum", {.inputMode = 1, .minOrMean = -60}, 0, 100, "(Sm < 0)"},
      {"negative range with its minimum", {.inputMode = 1, .minOrMean = 30}, 0, -40, kAccepted},
      {"mean stress neglected: the same reason", {.meanOption = 1}, 0, -1, "(SS < 0)"},
      {"infinite", {}, 0, std::numeric_limits<float>::infinity(), "(SS too big)"},
      {"a typed number no Single holds", {}, 0, std::numeric_limits<float>::quiet_NaN(), "(SS too small)"},
      {"the same in range mode", {.inputMode = 1}, 0, std::numeric_limits<float>::quiet_NaN(), "(SS too small)"},
      {"master curve, equal ends", {.mode = 2}, 1, 100, kAccepted},
      {"master curve, upper below lower", {.mode = 2, .from = 150, .to = 300}, 0, 120, "(SSmax < SSmin)"},
      {"master curve, lower above upper", {.mode = 2, .from = 150, .to = 300}, 1, 320, "(SSmax < SSmin)"},
      {"master curve, -lower with +upper", {.mode = 2, .inputMode = 1, .from = 150, .to = 300, .minOrMean = 100}, 1, -50,
       "(SSmax < SSmin)"},
      {"master curve, lower in order", {.mode = 2, .from = 150, .to = 300}, 1, 50, kAccepted},
      {"master curve, upper 0 below a lower above 0", {.mode = 2, .meanOption = 1, .from = 50, .to = 150}, 0, 0,
       "(SSmax < SSmin)"},
      {"master curve, upper 0 over a lower of 0", {.mode = 2, .from = 0, .to = 150}, 0, 0, kAccepted},
      {"master curve, lower above an upper of 0", {.mode = 2, .from = 0, .to = 0}, 1, 50, "(SSmax < SSmin)"},
      {"over the endurance limit: no order", {.mode = 2, .parameter = 2, .from = 150, .to = 300}, 0, 120, kAccepted},
  };
  // Every case gets its own state, so no case's result leaks into the next.
  for (const Case& c : cases) {
    EXPECT_EQ(SpectrumRangeRefusal(StateOf(c.job), c.box, c.v), c.reason) << c.what;
  }
}

// The title names an amplitude when the mean is accounted for and a range when it is neglected
// (option 1); the leading word comes from LoadQuantity.
TEST(SpectrumRangeTitle, ByTheMeanStressOption) {
  ProgramState s;
  EXPECT_EQ(SpectrumRangeTitle(s), "Stress Amplitude (SS)");
  s.analysisOptions.MeanStressOption = 1;
  s.loadingUnits.LoadQuantity = "Strain ";
  EXPECT_EQ(SpectrumRangeTitle(s), "Strain Range (SS)");
}

// The tag follows the box and the mode: range input or a neglected mean gives "(range)", amplitude
// input "(amplit.)", and a master curve's two boxes "(Max)" and "(Min)", except a curve over
// parameter 2 with range input, which keeps "(range)".
TEST(StoreSpectrumRange, TheEndAndTheTagOfTheBox) {
  struct Case {
    Job job;
    int box;
    const char* tag;
  } cases[] = {
      {{.inputMode = 1}, 0, "(range)"},
      {{.meanOption = 1}, 0, "(range)"},
      {{}, 0, "(amplit.)"},
      {{.mode = 2}, 0, "(Max)"},
      {{.mode = 2, .inputMode = 1}, 0, "(Max)"},
      {{.mode = 2, .parameter = 2, .inputMode = 1}, 0, "(range)"},
      {{.mode = 2, .parameter = 2}, 0, "(Max)"},
      {{.mode = 2}, 1, "(Min)"},
  };
  // Storing 60 must fill the box's own end, MaxStressInput and StressRange, leave the other end at
  // the Job's 100, and copy LoadSmax into SpectrumSmax.
  for (const Case& c : cases) {
    ProgramState s = StateOf(c.job);
    EXPECT_EQ(StoreSpectrumRange(s, c.box, 60), c.tag) << c.job.mode << c.job.parameter << c.job.inputMode;
    const LoadingData& l = s.loadingData;
    EXPECT_EQ(l.MaxStressInput, 60.0f);
    EXPECT_EQ(l.StressRange, 60.0f);
    EXPECT_EQ(c.box == 1 ? l.StressRangeFrom : l.StressRangeTo, 60.0f);
    EXPECT_EQ(c.box == 1 ? l.StressRangeTo : l.StressRangeFrom, 100.0f);
    EXPECT_EQ(l.LoadSmax, l.SpectrumSmax);
  }
  // Range 100 with a minimum of -40: 60 down to -40.
  ProgramState s = StateOf({.inputMode = 1, .minOrMean = -40});
  // Range 100 over a minimum of -40: LoadSmax = -40 + 100 = 60 and LoadSmin stays -40.
  StoreSpectrumRange(s, 0, 100);
  EXPECT_EQ(s.loadingData.LoadSmax, 60.0f);
  EXPECT_EQ(s.loadingData.LoadSmin, -40.0f);
}

// The tolerance covers only a mean derived from a minimum: with the default range 100, a minimum
// of -50.001 implies a mean of -0.001, within 0.0015 and taken, while -50.002 implies -0.002 and
// is refused. A mean of -0.001 typed directly in mean mode is refused outright.
TEST(SpectrumMeanRefusal, TheImpliedMeanMayFallBelowZeroByAHair) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const char* negative = "Sorry, No mean stress effect for Sm < 0.";
  struct Case {
    int16_t inputMode;
    float v;
    const char* text;  // nullptr: taken
  } cases[] = {
      {2, -0.001f, negative},  // a negative mean
      {2, 0, nullptr},
      {1, -50.001f, nullptr},  // range 100: within 0.0015 MPa of a mean of 0
      {1, -50.002f, negative},
      {1, 40, nullptr},
      {2, kInf, "Sorry, Data Incorrect! (Sm too big)"},  // beyond the Single range
      {1, -kInf, negative},
  };
  // inputMode decides whether v is read as a mean (2) or a minimum (1).
  for (const Case& c : cases) {
    const auto r = SpectrumMeanRefusal(StateOf({.inputMode = c.inputMode}), c.v);
    ASSERT_EQ(r.has_value(), c.text != nullptr) << c.inputMode << " " << c.v;
    if (r) {
      EXPECT_EQ(r->text, c.text);
    }
  }
}

// With a stress factor of 1/6.895, 10 ksi reads as 68.95 MPa; in amplitude mode the range is twice
// that, 137.9 MPa. Text that is no number gives 0, overflow gives infinity and underflow to a
// nonzero tiny value gives NaN, the same markers the refusal test uses.
TEST(TypedStress, DisplayUnitsAndTheInputMode) {
  ProgramState s;
  s.unitSettings = UnitsOf(UnitSystem::US);
  s.loadingUnits.LoadUnitFactor = s.unitSettings.StressUnitFactor;
  EXPECT_FLOAT_EQ(TypedStressRange(s, "10"), 137.9f) << "an amplitude in ksi, a range in MPa";
  EXPECT_FLOAT_EQ(TypedStress(s, "10"), 68.95f);
  s.loadingData.StressInputMode = 1;
  EXPECT_FLOAT_EQ(TypedStressRange(s, "10 ksi"), 68.95f);
  EXPECT_EQ(TypedStressRange(s, "abc"), 0.0f);
  EXPECT_EQ(TypedStressRange(s, "1e39"), std::numeric_limits<float>::infinity()) << "no Single holds it";
  EXPECT_TRUE(std::isnan(TypedStress(s, "-1e-50")));
}

// A box's own text stands for the value it shows, held exactly; any other
// text is read as typed.
TEST(EnteredStress, TheBoxsOwnTextKeepsTheValueHeld) {
  // Worked case: a range of 100 MPa shows as an amplitude of 50 / 6.895 = 7.2516 ksi, printed
  // "7.25"; reading "7.25" back gives 7.25 x 6.895 x 2 = 99.98, not 100, so the Entered functions
  // must return the held value when the text is the box's own.
  ProgramState s = StateOf({.minOrMean = -50});
  s.unitSettings = UnitsOf(UnitSystem::US);
  s.loadingUnits.LoadUnitFactor = s.unitSettings.StressUnitFactor;
  const float range = 100, mean = -50;
  const std::string rangeText = StressValueText(ShownStressRange(s, range));
  const std::string meanText = StressValueText(mean * s.loadingUnits.LoadUnitFactor);
  EXPECT_EQ(rangeText, "7.25") << "an amplitude in ksi";
  EXPECT_NE(TypedStressRange(s, rangeText), range) << "the rounded text alone reads as another value";
  EXPECT_EQ(EnteredStressRange(s, rangeText, range), range);
  EXPECT_EQ(EnteredStress(s, meanText, mean), mean);
  // Text that differs from what the box shows is parsed exactly as typed.
  EXPECT_EQ(EnteredStressRange(s, "7.3", range), TypedStressRange(s, "7.3"));
  EXPECT_EQ(EnteredStress(s, "-7", mean), TypedStress(s, "-7"));
}

// The switch keeps the stored 20 and only reinterprets it, so a range of 100 then spans 20 to 120.
// With the mean neglected the switch is refused, returns false and leaves the mode alone.
TEST(StressInputSwitches, RangeAndAmplitudeKeepTheStoredValues) {
  ProgramState s = StateOf({.minOrMean = 20});
  ASSERT_TRUE(SwitchRangeAndAmplitude(s));
  EXPECT_EQ(s.loadingData.StressInputMode, 1);
  EXPECT_EQ(s.loadingData.StressMinOrMean, 20.0f) << "20 now counts as the minimum";
  StoreSpectrumRange(s, 0, 100);
  EXPECT_EQ(s.loadingData.LoadSmax, 120.0f);
  EXPECT_EQ(s.loadingData.LoadSmin, 20.0f);
  ASSERT_TRUE(SwitchRangeAndAmplitude(s));
  EXPECT_EQ(s.loadingData.StressInputMode, 2);

  ProgramState neglected = StateOf({.meanOption = 1});
  EXPECT_FALSE(SwitchRangeAndAmplitude(neglected));
  EXPECT_EQ(neglected.loadingData.StressInputMode, 2);
}

// Switching to minimum takes LoadSmin (-30) from the loading; switching back gives the mean (70 +
// -30) / 2 = 20. With the mean neglected the minimum becomes 0 in both stored fields.
TEST(StressInputSwitches, MeanAndMinimumKeepTheLoading) {
  ProgramState s = StateOf({.minOrMean = 20});
  s.loadingData.LoadSmax = 70;
  s.loadingData.LoadSmin = -30;
  SwitchMeanAndMinimum(s);
  EXPECT_EQ(s.loadingData.StressInputMode, 1);
  EXPECT_EQ(s.loadingData.StressMinOrMean, -30.0f);
  EXPECT_EQ(s.loadingData.StressMinOrMeanInput, -30.0f);
  SwitchMeanAndMinimum(s);
  EXPECT_EQ(s.loadingData.StressInputMode, 2);
  EXPECT_EQ(s.loadingData.StressMinOrMean, 20.0f);

  ProgramState neglected = StateOf({.meanOption = 1, .minOrMean = 20});
  neglected.loadingData.LoadSmin = -30;
  SwitchMeanAndMinimum(neglected);
  EXPECT_EQ(neglected.loadingData.StressInputMode, 1);
  EXPECT_EQ(neglected.loadingData.StressMinOrMean, 0.0f);
  EXPECT_EQ(neglected.loadingData.StressMinOrMeanInput, 0.0f);
}

// Whatever the switches read under the new mode, every box takes the value
// it then shows, and the pair is that of the loading on show. The state
// starts with the pair Open leaves (50 and -50, whatever the mean).
TEST(StressInputSwitches, LeaveOnlyValuesTheirBoxesTake) {
  enum Switch { kRange, kMean };
  // Each case gives the expected mode, mean or minimum, upper end and extremes once the click has
  // been handled.
  struct Case {
    const char* what;
    Job job;
    int16_t loadingType;
    Switch click;
    int16_t mode;
    float minOrMean, to, smax, smin;
  } cases[] = {
      {"a minimum of -50 read as a mean is 0", {.inputMode = 1, .minOrMean = -50}, 3, kRange, 2, 0, 100, 50, -50},
      {"a minimum of 20 reads as a mean of 20", {.inputMode = 1, .minOrMean = 20}, 3, kRange, 2, 20, 100, 70, -30},
      {"a mean of 20 reads as a minimum of 20", {.minOrMean = 20}, 3, kRange, 1, 20, 100, 120, 20},
      {"a range below 0 reads as its magnitude", {.inputMode = 1, .to = -40, .minOrMean = 40}, 3, kRange, 2, 40, 40,
       60, 20},
      {"the minimum of the loading on show, not of the pair Open left", {.minOrMean = 20}, 3, kMean, 1, -30, 100, 70,
       -30},
      {"an implied mean a hair below 0 becomes 0", {.inputMode = 1, .minOrMean = -50.001f}, 3, kMean, 2, 0, 100, 50,
       -50},
      {"a range below 0 keeps its loading", {.inputMode = 1, .to = -40, .minOrMean = 40}, 3, kMean, 2, 20, 40, 40, 0},
      {"master curve: the lower end's implied mean stays at 0", {.mode = 2, .from = 120, .to = 200}, 3, kMean, 1, -60,
       200, 140, -60},
      {"distribution: its range boxes leave the minimum alone", {.mode = 2, .from = 30, .to = 100}, 4, kMean, 1, -50,
       100, 50, -50},
      {"distribution: a minimum of -50 read as a mean is 0", {.inputMode = 1, .minOrMean = -50}, 4, kRange, 2, 0, 100,
       50, -50},
  };
  // StressMinOrMeanInput is seeded with the Job's value because the switches read the typed field
  // as well as the stored one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramState s = StateOf(c.job);
    s.analysisOptions.LoadingType = c.loadingType;
    s.loadingData.StressMinOrMeanInput = c.job.minOrMean;
    if (c.click == kRange)
      ASSERT_TRUE(SwitchRangeAndAmplitude(s));
    else
      SwitchMeanAndMinimum(s);
    const LoadingData& l = s.loadingData;
    EXPECT_EQ(l.StressInputMode, c.mode);
    EXPECT_EQ(l.StressMinOrMean, c.minOrMean);
    EXPECT_EQ(l.StressMinOrMeanInput, c.minOrMean);
    EXPECT_EQ(l.StressRangeTo, c.to);
    EXPECT_FLOAT_EQ(l.LoadSmax, c.smax);
    EXPECT_FLOAT_EQ(l.LoadSmin, c.smin);
    // A switch must never leave a value that its own box would refuse.
    EXPECT_FALSE(RefusedLoadingValue(s).has_value());
  }
}

// A neglected mean stress is 0, and a range below 0 that a minimum had let
// stand becomes its magnitude: every box takes the value it then shows.
TEST(ZeroNeglectedMeanStress, LeavesOnlyRangesTheBoxesTakeBesideAMeanOf0) {
  // Expected ends and mean or minimum after zeroing: a range of -40 beside a minimum of 40 becomes
  // 40 over a mean of 0, and a master curve's -40 and -60 become 40 and 60, lower still below
  // upper.
  struct Case {
    const char* what;
    Job job;
    int16_t loadingType;
    float from, to, minOrMean;
  } cases[] = {
      {"a range below 0 beside a minimum is its magnitude", {.meanOption = 1, .inputMode = 1, .to = -40, .minOrMean = 40},
       3, 100, 40, 0},
      {"the same on a spectrum", {.meanOption = 1, .inputMode = 1, .to = -40, .minOrMean = 40}, 2, 100, 40, 0},
      {"master curve: both ends, still in order",
       {.mode = 2, .meanOption = 1, .inputMode = 1, .from = -40, .to = -60, .minOrMean = 30}, 3, 40, 60, 0},
      {"a range above 0 stays", {.meanOption = 1, .inputMode = 1, .to = 100, .minOrMean = 20}, 3, 100, 100, 0},
      {"accounted: nothing changes", {.inputMode = 1, .to = -40, .minOrMean = 40}, 3, 100, -40, 40},
  };
  // MaxStressInput and the typed mean are seeded so the zeroing can be checked to rewrite the
  // inputs as well as the stored values.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramState s = StateOf(c.job);
    s.analysisOptions.LoadingType = c.loadingType;
    LoadingData& l = s.loadingData;
    l.MaxStressInput = c.job.to;
    l.StressMinOrMeanInput = c.job.minOrMean;
    ZeroNeglectedMeanStress(s);
    EXPECT_EQ(l.StressRangeFrom, c.from);
    EXPECT_EQ(l.StressRangeTo, c.to);
    EXPECT_EQ(l.StressRange, c.to);
    EXPECT_EQ(l.MaxStressInput, c.to);
    EXPECT_EQ(l.StressMinOrMean, c.minOrMean);
    EXPECT_EQ(l.StressMinOrMeanInput, c.minOrMean);
    EXPECT_FALSE(RefusedLoadingValue(s).has_value());
  }
}

}  // namespace
