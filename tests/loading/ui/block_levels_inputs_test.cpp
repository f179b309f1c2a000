// The stress inputs on the spectrum diagram, typed into and left as the
// user does: SS, the ends of a master curve, the mean or minimum, the
// switches, the moves of Up and Down and the stress or strain popup.

#include <string>

#include "loading/ui/loading_inputs_fixture.h"
#include "shell/ui/numeric_box.h"

namespace {

// Every test starts with loading frame 3 on show, the frame whose SS boxes and popup these tests
// use; frame 2, shown in the popup test, has no unit popup.
class SpectrumInputs : public LoadingInputs {
 protected:
  void SetUp() override { Show(3); }
  // A constant amplitude as typed: range and minimum (1) or amplitude and mean (2).
  void Stresses(int16_t inputMode, float range, float minOrMean) {
    LoadingData& l = state.loadingData;
    l.StressInputMode = inputMode;
    // Both range fields get the same value, so the stored range and the one a refusal restores
    // agree: 100 in most tests, shown as the amplitude 50.0 in mode 2 and as the range 100.0 in
    // mode 1.
    l.StressRange = l.StressRangeTo = range;
    l.StressMinOrMean = l.StressMinOrMeanInput = minOrMean;
    // Showing the frame again makes the boxes take the values just written.
    Show(3);
  }
};

// An emptied box is no stress: it is refused and the range kept; a stress
// of 0 is typed as 0.
TEST_F(SpectrumInputs, AnEmptyStressIsRefusedAndZeroIsTypedAsZero) {
  // Mode 2 with a mean of 0, and mode 1 with minimums of 0 and 20: each must refuse an emptied box
  // and take a typed 0.
  struct Case {
    int16_t inputMode;
    float minimum;
  } cases[] = {{2, 0}, {1, 0}, {1, 20}};
  for (const Case& c : cases) {
    Stresses(c.inputMode, 100, c.minimum);
    Forget();
    Enter(lf.SSmaxt(0), "");
    ASSERT_EQ(host.messages.size(), 1u) << c.inputMode << " " << c.minimum;
    EXPECT_EQ(Last().text, "Sorry, Data Incorrect! (\"\" is not a number)");
    // The refusal leaves the range that Stresses wrote.
    EXPECT_EQ(state.loadingData.StressRangeTo, 100.0f);
    // A refused box keeps the focus (see RefusedStresses), so the focus is moved away before the
    // next entry in the same box.
    main.MoveFocus(nullptr);
    Forget();
    Enter(lf.SSmaxt(0), "0");
    EXPECT_TRUE(host.messages.empty()) << c.inputMode << " " << c.minimum;
    // A typed 0 sets both the upper end and the working range, since 0 is a number and not an
    // empty box.
    EXPECT_EQ(state.loadingData.StressRangeTo, 0.0f);
    EXPECT_EQ(state.loadingData.StressRange, 0.0f);
  }
}

TEST_F(SpectrumInputs, AnAcceptedStressIsStoredShownAndRedrawn) {
  ShowResults();
  menus.mnu_Run.SetEnabled(true);
  TextBox& box = lf.SSmaxt(0);
  // Focusing a box disables Run until the box is left, and Run is enabled again after the entry is
  // taken.
  box.SetFocus();
  EXPECT_FALSE(menus.mnu_Run.Enabled()) << "no run while a box is edited";
  EXPECT_TRUE(IsBeingEdited(box));
  box.typeText("150");
  box.leave();
  const LoadingData& l = state.loadingData;
  // In the amplitude mode, 150 typed is stored as the range 2 × 150 = 300, and with the mean of 0
  // it gives Smax 0 + 150 and Smin 0 − 150.
  EXPECT_EQ(l.StressRangeTo, 300.0f) << "an amplitude, held as a range";
  EXPECT_EQ(l.StressRange, 300.0f);
  EXPECT_EQ(l.MaxStressInput, 300.0f);
  EXPECT_EQ(l.LoadSmax, 150.0f);
  EXPECT_EQ(l.LoadSmin, -150.0f);
  // The caption has one decimal and two spaces before the unit; the box text has the number alone.
  EXPECT_EQ(lf.SSmax(0).Caption(), "150.0  MPa");
  EXPECT_EQ(box.Text(), "150.0");
  EXPECT_EQ(box.Width(), 500 * state.layoutScales.FontScale);
  EXPECT_FALSE(IsBeingEdited(box));
  // The empty tag of a redrawn single case differs from the "(Max)" and "(Min)" tags of a master
  // curve's two ends.
  EXPECT_EQ(lf.SSrng(0).Caption(), "") << "a single case is redrawn: its tag is empty";
  // Any accepted change takes the results away: life, reliability and the print menus.
  EXPECT_FALSE(LifeShown());
  EXPECT_FALSE(ReliabilityShown());
  EXPECT_FALSE(PrintMenusOn());
  EXPECT_TRUE(menus.mnu_Run.Enabled());
  EXPECT_TRUE(host.messages.empty());

  // In US units the amplitude is typed in ksi.
  state.loadingUnits.LoadUnitFactor = 1 / 6.895f;
  // The factor turns MPa into ksi, so 10 ksi typed is 10 × 6.895 = 68.95 MPa amplitude, stored as
  // the range 137.9.
  state.loadingUnits.LoadUnit = "ksi";
  Enter(box, "10");
  EXPECT_NEAR(l.StressRangeTo, 137.9f, 0.001f);
  EXPECT_EQ(lf.SSmax(0).Caption(), "10.0  ksi");
}

// Each refused entry must leave the whole of loadingData equal to the copy taken just before it,
// restore the box text, keep the focus and beep.
TEST_F(SpectrumInputs, RefusedStressesKeepTheStoredRange) {
  struct Case {
    const char* what;
    int16_t inputMode, meanOption;
    float minimum;
    const char* typed;
    const char* text;
    const char* title;
    const char* restored;
  } cases[] = {
      {"negative amplitude", 2, 2, 0, "-5", "Sorry, Data Incorrect! (SS < 0)", "Stress Amplitude (SS)", "50.0"},
      {"beyond Single", 2, 2, 0, "1e39", "Sorry, Data Incorrect! (SS too big)", "Stress Amplitude (SS)", "50.0"},
      {"beyond Single, negative", 2, 2, 0, "-1e39", "Sorry, Data Incorrect! (SS < 0)", "Stress Amplitude (SS)", "50.0"},
      {"below Single", 1, 2, 0, "1e-50", "Sorry, Data Incorrect! (SS too small)", "Stress Amplitude (SS)", "100.0"},
      {"negative implied mean", 1, 2, -60, "100", "Sorry, Data Incorrect! (Sm < 0)", "Stress Amplitude (SS)", "100.0"},
      {"mean stress neglected", 2, 1, 0, "-5", "Sorry, Data Incorrect! (SS < 0)", "Stress Range (SS)", "50.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The message title follows the mean stress option and not the input mode: option 2 names SS
    // an amplitude, option 1 a range. The restored text follows the input mode: 50.0 as an
    // amplitude in mode 2, 100.0 as a range in mode 1. In the implied-mean case, the minimum −60
    // plus half the range 100 gives a mean of −10.
    state.analysisOptions.MeanStressOption = c.meanOption;
    Stresses(c.inputMode, 100, c.minimum);
    const LoadingData before = state.loadingData;
    Forget();
    Enter(lf.SSmaxt(0), c.typed);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(Last().text, c.text);
    EXPECT_EQ(Last().title, c.title);
    EXPECT_EQ(Last().icon, MsgIcon::Critical);
    // The first recorded host event of a refusal is a beep.
    EXPECT_EQ(host.events.front(), "Beep");
    EXPECT_EQ(lf.SSmaxt(0).Text(), c.restored);
    EXPECT_TRUE(lf.SSmaxt(0).HasFocus());
    EXPECT_EQ(state.loadingData, before);
    main.MoveFocus(nullptr);
  }
}

// With the diagram hidden, leaving a box with −5 raises no message and no beep, and stores
// nothing: the box keeps the −5 as typed and the range stays at 100.
TEST_F(SpectrumInputs, ARefusalWhileTheDiagramIsHiddenIsDropped) {
  TextBox& box = lf.SSmaxt(0);
  box.SetFocus();
  box.typeText("-5");
  lf.Pic_Spectr.SetVisible(false);
  main.MoveFocus(nullptr);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(host.beeps, 0);
  EXPECT_EQ(box.Text(), "-5");
  EXPECT_EQ(state.loadingData.StressRangeTo, 100.0f);
}

// With the range 100 (amplitude 50), a mean of 20 gives Smax 20 + 50 = 70 and Smin 20 − 50 = −30.
// A minimum of −50.001 gives Smax −50.001 + 100 = 49.999, while −50.002 is refused. Both 1e400 and
// 1e39 are refused as too big, and −1e39 as negative.
TEST_F(SpectrumInputs, TheMeanOrMinimum) {
  const char* negative = "Sorry, No mean stress effect for Sm < 0.";
  const char* tooBig = "Sorry, Data Incorrect! (Sm too big)";
  struct Case {
    int16_t inputMode;
    const char* typed;
    const char* refusal;  // nullptr: accepted
    float smax, smin;
    const char* caption;
  } cases[] = {
      {2, "-0.001", negative, 0, 0, ""},
      {2, "20", nullptr, 70, -30, "Mean Stress =  20.0  MPa"},
      {1, "-50.001", nullptr, 49.999f, -50.001f, "Min. Stress =  -50.0  MPa"},
      {1, "-50.002", negative, 0, 0, ""},
      {1, "1e400", tooBig, 0, 0, ""},
      {2, "1e39", tooBig, 0, 0, ""},
      {2, "-1e39", negative, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Stresses(c.inputMode, 100, 0);
    Forget();
    ShowResults();
    Enter(lf.SSmeant, c.typed);
    if (c.refusal) {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(Last().text, c.refusal);
      EXPECT_EQ(Last().title, " Mean Stress Effect");
      // A negative mean is refused with an information icon, a mean too big with a critical one.
      EXPECT_EQ(Last().icon, c.refusal == negative ? MsgIcon::Information : MsgIcon::Critical);
      EXPECT_EQ(host.events.front(), "Beep");
      // The box is restored to the mean or minimum of 0 that Stresses wrote.
      EXPECT_EQ(lf.SSmeant.Text(), "0.0");
      EXPECT_TRUE(lf.SSmeant.HasFocus());
      EXPECT_EQ(state.loadingData.StressMinOrMean, 0.0f);
      // A refusal keeps the results that ShowResults put on show; an accepted value removes them.
      EXPECT_TRUE(LifeShown());
      main.MoveFocus(nullptr);
      continue;
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FLOAT_EQ(state.loadingData.LoadSmax, c.smax);
    EXPECT_FLOAT_EQ(state.loadingData.LoadSmin, c.smin);
    // An accepted value is stored both as typed and as the working mean or minimum.
    EXPECT_EQ(state.loadingData.StressMinOrMeanInput, state.loadingData.StressMinOrMean);
    EXPECT_FALSE(LifeShown());
    EXPECT_FALSE(ReliabilityShown());
    EXPECT_FALSE(PrintMenusOn()) << "a new mean takes the results away whole";
    EXPECT_EQ(lf.SSmean.Caption(), c.caption);
  }
}

TEST_F(SpectrumInputs, AMasterCurveKeepsItsEndsInOrder) {
  state.analysisOptions.AnalysisMode = 2;
  state.analysisOptions.MasterCurveParameter = 1;
  Show(3);
  ASSERT_TRUE(lf.SSmaxt(1).IsShowing());
  // With no stresses written, the upper end shows the amplitude 50 of the range 100, so typing 50
  // into the lower end gives equal ends, which are accepted.
  Enter(lf.SSmaxt(1), "50");  // equal ends
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(lf.SSrng(1).Caption(), "(Min)");
  // The upper end typed as 40 lies below the lower end of 50, so it is refused and shows 50.0
  // again.
  Enter(lf.SSmaxt(0), "40");  // the upper end below the lower
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(Last().text, "Sorry, Data Incorrect! (SSmax < SSmin)");
  EXPECT_EQ(lf.SSmaxt(0).Text(), "50.0");
  main.MoveFocus(nullptr);
  Enter(lf.SSmaxt(0), "200");
  // An upper end of 200 typed as an amplitude is stored as the range 400.
  EXPECT_EQ(state.loadingData.StressRangeTo, 400.0f);
  EXPECT_EQ(lf.SSrng(0).Caption(), "(Max)") << "a master curve is not redrawn here";
  Forget();
  Enter(lf.SSmaxt(1), "-10");  // a negative lower end with a positive upper
  ASSERT_EQ(host.messages.size(), 1u);
  // The refused lower end keeps the range 100 that came from the earlier entry of 50.
  EXPECT_EQ(state.loadingData.StressRangeFrom, 100.0f);
}

TEST_F(SpectrumInputs, TheSwitchesOfTheRangeAndTheMean) {
  Stresses(2, 100, 20);
  // Clicking the range switch turns input mode 2 into mode 1 and keeps the number 20, now read as
  // a minimum: re-entering the range gives Smax 20 + 100 = 120 and Smin 20.
  lf.SSrng(0).click();
  EXPECT_EQ(state.loadingData.StressInputMode, 1);
  EXPECT_EQ(lf.SSmaxt(0).Text(), "100.0") << "redrawn: the range shows as a range";
  Enter(lf.SSmaxt(0), lf.SSmaxt(0).Text());  // the next entry derives the pair
  EXPECT_EQ(state.loadingData.LoadSmax, 120.0f);
  EXPECT_EQ(state.loadingData.LoadSmin, 20.0f);

  // The minimum 20 plus half the range 100 gives the mean 70.
  lf.SSmean.click();  // minimum 20 to the mean of the same loading
  EXPECT_EQ(state.loadingData.StressInputMode, 2);
  EXPECT_EQ(state.loadingData.StressMinOrMean, 70.0f);
  EXPECT_EQ(lf.SSmean.Caption(), "Mean Stress =  70.0  MPa");
  EXPECT_FALSE(lf.SSmeant.HasFocus()) << "the focus stays where it was";

  // With the mean stress neglected, the range switch does nothing, and the mean switch goes to
  // mode 1 and clears the mean or minimum to 0.
  state.analysisOptions.MeanStressOption = 1;
  lf.SSrng(0).click();
  EXPECT_EQ(state.loadingData.StressInputMode, 2) << "nothing while the mean stress is neglected";
  lf.SSmean.click();
  EXPECT_EQ(state.loadingData.StressInputMode, 1);
  EXPECT_EQ(state.loadingData.StressMinOrMean, 0.0f);
}

// After either switch every box on show takes its own text back.
TEST_F(SpectrumInputs, TheSwitchesLeaveValuesTheBoxesTake) {
  Stresses(1, 100, -50);
  lf.SSrng(0).click();  // a minimum of -50 read as a mean
  // The minimum −50 plus half the range 100 gives the mean 0.0 that the box shows.
  EXPECT_EQ(lf.SSmeant.Text(), "0.0");
  Enter(lf.SSmeant, lf.SSmeant.Text());
  EXPECT_TRUE(host.messages.empty());

  state.analysisOptions.AnalysisMode = 2;
  state.loadingData.StressRangeFrom = 120;
  Stresses(2, 200, 0);
  lf.SSmean.click();  // the mean of 0 to a minimum that both ends take
  // The mean 0 less half the lower end's range 120 gives −60; with the upper range 200 the same
  // minimum gives a mean of 40, so neither end's mean falls below 0.
  EXPECT_EQ(lf.SSmeant.Text(), "-60.0");
  // Re-entering each box's own text, lower end first, must raise no message.
  for (TextBox* box : {&lf.SSmaxt(1), &lf.SSmaxt(0), &lf.SSmeant}) Enter(*box, box->Text());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SpectrumInputs, UpAndDownMoveBetweenTheBoxes) {
  struct Case {
    int16_t mode, meanOption;
    TextBox* from;
    int key;
    TextBox* to;  // nullptr: the focus stays
  };
  TextBox* ss0 = &lf.SSmaxt(0);
  TextBox* ss1 = &lf.SSmaxt(1);
  TextBox* mean = &lf.SSmeant;
  // A single case (mode 1) has two boxes, so Up and Down both swap SS and the mean. In mode 2,
  // Down runs from SS0 to SS1 to the mean, and Up runs back. With mean option 1 there is no mean
  // box to reach, and a Left key never moves the focus.
  const Case cases[] = {
      {1, 2, ss0, kKeyDown, mean}, {1, 2, ss0, kKeyUp, mean},    {1, 2, mean, kKeyUp, ss0},
      {1, 2, mean, kKeyDown, ss0}, {1, 1, ss0, kKeyDown, nullptr}, {2, 2, ss0, kKeyDown, ss1},
      {2, 2, ss1, kKeyUp, ss0},    {2, 2, ss1, kKeyDown, mean},  {2, 2, mean, kKeyUp, ss1},
      {2, 1, ss1, kKeyDown, nullptr}, {1, 2, ss0, kKeyLeft, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from->Name() + std::to_string(c.from->Index()) + " key " + std::to_string(c.key));
    state.analysisOptions.AnalysisMode = c.mode;
    state.analysisOptions.MeanStressOption = c.meanOption;
    // Showing the frame again after changing the mode and the option puts on show the boxes that
    // the keys move between.
    Show(3);
    c.from->SetFocus();
    c.from->keyDown(c.key);
    EXPECT_EQ(main.ActiveControl(), c.to ? c.to : c.from);
    main.MoveFocus(nullptr);
  }
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SpectrumInputs, TheStressOrStrainPopupOfAConstantAmplitude) {
  lf.SSmax(0).mouseDown(kLeftButton, 0, 0, 0);
  EXPECT_TRUE(host.popups.empty()) << "only the right button";
  // The queued choice is the strain item, taken when the popup below opens; the left click before
  // it opens nothing.
  host.QueueMenuChoice("Loading in [\xC2\xB5str]");
  lf.SSmax(0).mouseDown(kRightButton, 0, 0, 0);
  ASSERT_EQ(host.popups.size(), 1u);
  const auto& items = host.popups.back();
  // The popup's first item is hidden, and the unit in use, MPa, is checked.
  EXPECT_FALSE(items[0].visible);
  EXPECT_EQ(items[1].caption, "Loading in [MPa]");
  EXPECT_TRUE(items[1].checked);
  EXPECT_EQ(items[2].caption, "Loading in [\xC2\xB5str]");
  EXPECT_FALSE(items[2].checked);
  EXPECT_EQ(state.resultsDisplay.PopupContext, 3);
  // Choosing the strain item sets the popup context to 3 and the load quantity to strain.
  EXPECT_EQ(state.loadingUnits.LoadQuantity, "Strain ");

  lf.SSmax(0).mouseDown(kRightButton, 0, 0, 0);
  EXPECT_TRUE(host.popups.back()[2].checked) << "the unit in use is checked";
  EXPECT_FALSE(host.popups.back()[1].checked);

  Show(2);
  lf.SSmax(0).mouseDown(kRightButton, 0, 0, 0);
  // On frame 2 a right click opens nothing, so the popup count stays at two.
  EXPECT_EQ(host.popups.size(), 2u) << "a block spectrum has no unit popup";
}

}  // namespace
