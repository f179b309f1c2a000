// The inputs on the distribution diagram, typed into and left as the user
// does: Q and R, the stress range and its ends, the mean or minimum, the
// block volume, the batch question and the ring of Up and Down moves.

#include <cmath>
#include <string>
#include <vector>

#include "loading/stress_entries.h"
#include "loading/ui/loading_inputs_fixture.h"
#include "platform/runtime/format.h"
#include "platform/runtime/typed_number.h"
#include "shell/ui/numeric_box.h"
#include "support/no_number_refusal.h"

namespace {

class DistributionInputs : public LoadingInputs {
 protected:
  void SetUp() override { Show(4); }
  // A database batch (row 2) of a Beta distribution in use.
  void UseBatch() {
    state.loadingDbState.SelectedLoadingBatch = 2;
    state.loadingDbState.LoadingSource = 1;
    state.loadingDatabase.BatchQ[2] = 2;
    state.loadingDatabase.BatchR[2] = 5;
    state.jobTexts.LoadingName = "Crane runway";
    main.dataBox().frm_DBox.SetVisible(true);
    Show(4);
  }
  // A block spectrum shown as a distribution: the diagram with the mean row.
  void ShowSpectrumAsDistribution() {
    state.loadingDbState.SelectedLoadingBatch = 3;
    state.loadingDbState.LoadingSource = 1;
    // Two levels, at the upper stress and half of it, which taking the
    // batch copies into the loading.
    state.loadingDatabase.BatchLevelCount[3] = 2;
    state.loadingDatabase.BatchLevelStress[3][1] = state.loadingData.LevelStress[1] = 1.0f;
    state.loadingDatabase.BatchLevelStress[3][2] = state.loadingData.LevelStress[2] = 0.5f;
    state.loadingData.SpectrumLevelCount = 2;
    state.loadingDatabase.BatchQ[3] = 2;
    state.loadingDatabase.BatchR[3] = 4;
    Show(2);
    ASSERT_TRUE(lf.DTmeant.IsShowing());
  }
  // The law items of the popup menu the diagram opened last.
  std::vector<std::string> LawsShown() const {
    std::vector<std::string> captions;
    for (const PopupMenuItem& item : host.popups.back()) captions.push_back(item.caption);
    return captions;
  }
};

TEST_F(DistributionInputs, TheParametersByLaw) {
  struct Case {
    int16_t law;
    int index;
    const char* typed;
    const char* refusal;
    const char* restored;
  } cases[] = {
      {1, 0, "500", "", ""},
      {1, 0, "1000", "Sorry, Data Incorrect! (Q>= 1000)", "3.0"},
      {1, 0, "-2", "Sorry, Data Incorrect! (Q< 0)", "3.0"},
      {1, 1, "0", "Sorry, Data Incorrect! (R<= 0)", "3.0"},
      {1, 1, "99.9", "", ""},
      // beyond the Single range: the bound passed on the number's side
      {1, 1, "1e400", "Sorry, Data Incorrect! (R> 100)", "3.0"},
      {1, 0, "1e39", "Sorry, Data Incorrect! (Q> 1000)", "3.0"},
      {1, 1, "1e39", "Sorry, Data Incorrect! (R> 100)", "3.0"},
      {2, 0, "1e39", "Sorry, Data Incorrect! (Q> 1000)", "3.0"},
      {1, 0, "-1e39", "Sorry, Data Incorrect! (Q< 0)", "3.0"},
      {1, 1, "1e-50", "Sorry, Data Incorrect! (R too small)", "3.0"},  // too small for a Single
      {3, 0, "5000", "Sorry, Data Incorrect! (SS too big)", "3.0"},  // no largest stress range within Single
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ProgramState fresh;
    state.loadingData = fresh.loadingData;
    state.loadingData.DistributionType = c.law;
    Show(4);
    Forget();
    host.popups.clear();
    ShowResults();
    const std::string name = c.index == 0 ? "Q" : "R";
    Enter(lf.DTt(c.index), c.typed);
    if (*c.refusal) {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(Last().text, c.refusal);
      EXPECT_EQ(Last().title, " Distribution Parameter (" + name + ")");
      EXPECT_EQ(Last().icon, MsgIcon::Critical);
      EXPECT_EQ(host.events.front(), "Beep");
      EXPECT_EQ(lf.DTt(c.index).Text(), c.restored);
      ASSERT_EQ(host.popups.size(), 1u) << "the law menu opens";
      EXPECT_EQ(LawsShown(),
                (std::vector<std::string>{"&Beta Distribution", "&Weibull Distribution", "&Log-Norm Distribution"}));
      EXPECT_FALSE(lf.DTt(c.index).HasFocus()) << "the focus is not put back";
      // the value in use is on show, not one being typed, which Calculate would refuse
      EXPECT_FALSE(IsBeingEdited(lf.DTt(c.index)));
      EXPECT_EQ(lf.DTt(c.index).BackColor(), state.colourSettings.ColourLoading);
      EXPECT_EQ(state.loadingData.DistQInput, 3.0f);
      EXPECT_EQ(state.loadingData.DistRInput, 3.0f);
      EXPECT_TRUE(LifeShown());
      continue;
    }
    EXPECT_TRUE(host.messages.empty());
    const float v = std::stof(c.typed);
    EXPECT_EQ(c.index == 0 ? state.loadingData.DistQInput : state.loadingData.DistRInput, v);
    EXPECT_EQ(c.index == 0 ? state.loadingData.DistQ : state.loadingData.DistR, v);
    EXPECT_EQ(lf.DT(c.index).Caption(), name + " = " + lf.DTt(c.index).Text()) << "redrawn";
    EXPECT_EQ(lf.DTt(c.index).ForeColor(), 0);
    EXPECT_EQ(lf.DTt(c.index).BackColor(), state.colourSettings.ColourLoading);
    EXPECT_FALSE(LifeShown());
    EXPECT_FALSE(ReliabilityShown());
    EXPECT_FALSE(PrintMenusOn());
    EXPECT_TRUE(menus.mnu_Run.Enabled());
  }
}

// A refused Q or R shows again the text that the diagram gives the value in
// use, to its last digit, as a program that opens the job shows it.
TEST_F(DistributionInputs, ARefusedParameterShowsTheDiagramsTextAgain) {
  for (int index : {0, 1}) {
    SCOPED_TRACE(index);
    ProgramState fresh;
    state.loadingData = fresh.loadingData;
    state.loadingData.DistQ = state.loadingData.DistQInput = 2.994f;
    state.loadingData.DistR = state.loadingData.DistRInput = 2.994f;
    Show(4);
    const std::string drawn = lf.DTt(index).Text();
    ASSERT_EQ(drawn, "2.994");
    Enter(lf.DTt(index), "0");
    EXPECT_EQ(lf.DTt(index).Text(), drawn);
  }
}

TEST_F(DistributionInputs, AWeibullScaleIsTypedInTheDisplayUnit) {
  state.loadingData.DistributionType = 2;
  state.loadingUnits.LoadUnitFactor = 1 / 6.895f;
  state.loadingUnits.LoadUnit = "ksi";
  Show(4);
  Enter(lf.DTt(0), "10");
  EXPECT_NEAR(state.loadingData.DistQInput, 68.95f, 0.001f) << "stored in MPa";
  EXPECT_EQ(lf.DTt(0).Text(), "10.0") << "shown in ksi";
  // A refused value shows the stored Q in ksi again.
  Enter(lf.DTt(0), "1000");
  EXPECT_EQ(lf.DTt(0).Text(), "10.0");
  EXPECT_NEAR(state.loadingData.DistQInput, 68.95f, 0.001f);
}

TEST_F(DistributionInputs, ADatabaseBatchIsLeftOnlyOnYes) {
  UseBatch();
  lf.DT(0).click();
  EXPECT_FALSE(lf.DTt(0).HasFocus()) << "the label opens nothing with a batch";
  lf.DTvolume.click();
  EXPECT_FALSE(lf.DTvolumet.HasFocus());
  EXPECT_TRUE(host.messages.empty());

  host.QueueAnswer(kAnswerNo);
  lf.DTt(0).SetFocus();  // as a Tab into the box
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(Last().text, "Would you like to abandon the data batch\rand input arbitrary parameters through the keyboard?");
  EXPECT_EQ(Last().title, " Loading Data");
  EXPECT_EQ(Last().buttons, MsgButtons::YesNo);
  EXPECT_EQ(Last().icon, MsgIcon::Question);
  EXPECT_EQ(Last().defaultButton, 1);
  EXPECT_EQ(host.events.front(), "Beep");
  EXPECT_EQ(main.ActiveControl(), &main.dataBox().pic_DBox);
  EXPECT_FALSE(IsBeingEdited(lf.DTt(0)));
  EXPECT_EQ(state.loadingDbState.SelectedLoadingBatch, 2);
  EXPECT_EQ(state.loadingDbState.LoadingSource, 1);

  host.QueueAnswer(kAnswerYes);
  lf.DTt(1).SetFocus();
  EXPECT_EQ(state.loadingDbState.SelectedLoadingBatch, 0);
  EXPECT_EQ(state.loadingDbState.LoadingSource, 2);
  EXPECT_EQ(state.jobTexts.LoadingName, "???");
  EXPECT_EQ(main.dataBox().Loadt.Text(), "???");
  EXPECT_TRUE(IsBeingEdited(lf.DTt(1)));
  lf.DT(0).click();
  EXPECT_TRUE(lf.DTt(0).HasFocus()) << "keyboard input now";
  EXPECT_EQ(host.messages.size(), 2u);
}

// A Weibull or log-normal batch of a master curve over the load level is left
// for the keyboard only as a single case: its typed largest range would
// follow from Q and R, below the curve's lower end. The law menu's question
// comes after the batch question; No keeps the batch and the curve's ends.
TEST_F(DistributionInputs, ABatchLawLeftForTheKeyboardGivesUpAMasterCurveOverTheLoad) {
  for (const int16_t law : {2, 3}) {
    SCOPED_TRACE(law);
    main.dataBox().pic_DBox.SetFocus();  // out of the box the last law left open
    UseBatch();
    LoadingData& l = state.loadingData;
    state.loadingDatabase.BatchQ[2] = l.DistQ = l.DistQInput = law == 2 ? 0.5f : -1.0f;
    state.loadingDatabase.BatchR[2] = l.DistR = l.DistRInput = 2;
    state.loadingDatabase.BatchDistType[2] = static_cast<int16_t>(1 - law);
    l.DistributionType = law;
    l.StressRangeFrom = 200;
    l.StressRangeTo = l.StressRange = 300;
    state.analysisOptions.AnalysisMode = 2;
    state.analysisOptions.MasterCurveParameter = 1;
    Show(4);
    ASSERT_TRUE(lf.DTSmaxt(0).IsShowing());
    const std::string shown = lf.DTt(0).Text();
    const LoadingData before = l;
    Forget();

    host.QueueAnswer(kAnswerYes);
    host.QueueAnswer(kAnswerNo);
    lf.DTt(0).SetFocus();  // as the first key typed into the box
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0].text,
              "Would you like to abandon the data batch\rand input arbitrary parameters through the keyboard?");
    EXPECT_EQ(Last().text,
              "Master Curve cannot be determined for Load parameter if Weibull or Log-normal distribution is "
              "selected.\rWould you lie to continue?");
    EXPECT_EQ(Last().title, " Loading Data");
    EXPECT_EQ(state.loadingDbState.LoadingSource, 1);
    EXPECT_EQ(state.loadingDbState.SelectedLoadingBatch, 2);
    EXPECT_EQ(state.jobTexts.LoadingName, "Crane runway");
    EXPECT_EQ(state.analysisOptions.AnalysisMode, 2);
    EXPECT_EQ(l, before) << "the batch's law and the curve's ends as they were";
    EXPECT_EQ(main.ActiveControl(), &main.dataBox().pic_DBox);
    EXPECT_FALSE(IsBeingEdited(lf.DTt(0)));
    EXPECT_EQ(lf.DTt(0).Text(), shown);

    // Yes to both: a single case on the typed law.
    host.QueueAnswer(kAnswerYes);
    host.QueueAnswer(kAnswerYes);
    lf.DTt(0).SetFocus();
    EXPECT_EQ(host.messages.size(), 4u);
    EXPECT_EQ(state.analysisOptions.AnalysisMode, 1);
    EXPECT_EQ(state.loadingDbState.LoadingSource, 2);
    EXPECT_EQ(state.jobTexts.LoadingName, "???");
    EXPECT_FALSE(lf.DTSmaxt(0).IsShowing()) << "one range in a single case";
    EXPECT_TRUE(IsBeingEdited(lf.DTt(0)));
  }
}

// A batch's Weibull or log-normal left for the keyboard keeps the Q on show as
// typed: retyping the box's own text changes nothing, and the job holds the Q
// that Open reads as typed.
TEST_F(DistributionInputs, ABatchLawLeftForTheKeyboardKeepsTheQOnShow) {
  // A Weibull's Q shows whole; a log-normal's would show rounded to its box.
  struct Law {
    int16_t type, batchKind;
    float q;
  };
  for (const Law law : {Law{2, -1, 0.5f}}) {
    UseBatch();
    state.loadingDatabase.BatchQ[2] = law.q;
    state.loadingDatabase.BatchR[2] = 2.0f;
    state.loadingDatabase.BatchDistType[2] = law.batchKind;
    state.loadingData.DistributionType = law.type;
    state.loadingData.DistQInput = state.loadingData.DistQ = law.q;
    state.loadingData.DistRInput = state.loadingData.DistR = 2.0f;
    state.loadingData.StressRangeTo = state.loadingData.StressRange = 200.0f;
    Show(4);
    const std::string shown = lf.DTt(0).Text();
    host.QueueAnswer(kAnswerYes);
    lf.DTt(1).SetFocus();
    ASSERT_EQ(state.loadingDbState.LoadingSource, 2);
    EXPECT_EQ(lf.DTt(0).Text(), shown);
    const LoadingData before = state.loadingData;
    const std::string range = lf.DTSmax(1).Caption();
    Enter(lf.DTt(0), shown);
    EXPECT_EQ(state.loadingData.DistQInput, before.DistQInput);
    EXPECT_EQ(state.loadingData.DistQ, before.DistQ);
    EXPECT_EQ(state.loadingData.StressRangeTo, before.StressRangeTo);
    EXPECT_EQ(lf.DTSmax(1).Caption(), range) << "the largest range on show is the one in use";
  }
}

// A log-normal chosen over a Beta batch is the batch's distribution fitted
// anew, over the batch's range: its Q on show is the one in use, it follows
// a range typed on the batch, and left for the keyboard it stays on show as
// typed, placed on its own largest range, so that retyping it changes nothing
// beyond the box's rounding.
TEST_F(DistributionInputs, ALawChosenOverABatchKeepsItsQOnShowAsTyped) {
  UseBatch();
  LoadingData& l = state.loadingData;
  l.DistQInput = 2;
  l.DistRInput = 5;
  l.StressRangeTo = l.StressRange = 200;
  Show(4);
  host.QueueMenuChoice("&Log-Norm Distribution");
  lf.Pic_Distr.mouseDown(kRightButton, 0, 100, 100);
  ASSERT_TRUE(host.messages.empty()) << "the boxes showed the batch's Q and R";
  ASSERT_EQ(state.loadingDbState.LoadingSource, 1);
  ASSERT_EQ(l.DistributionType, 3);
  EXPECT_LT(l.DistQ, 0.0f) << "the log-mean over the largest range, below it";
  EXPECT_EQ(lf.DTt(0).Text(), Format(static_cast<float>(l.DistQ + std::log(200.0)), "##0.0##"));

  Enter(lf.DTSmaxt(1), "80");
  ASSERT_NE(l.StressRangeTo, 200.0f);
  const std::string shown = lf.DTt(0).Text();
  EXPECT_EQ(shown, Format(static_cast<float>(l.DistQ + std::log(l.StressRangeTo)), "##0.0##"))
      << "the Q follows the range";
  host.QueueAnswer(kAnswerYes);
  lf.DTt(1).SetFocus();
  ASSERT_EQ(state.loadingDbState.LoadingSource, 2);
  EXPECT_EQ(lf.DTt(0).Text(), shown);
  EXPECT_NEAR(l.DistQInput, BoxSingle(shown), 0.0005f) << "the Q held as typed";
  EXPECT_EQ(lf.DTSmaxt(1).Text(), StressValueText(ShownStressRange(state, l.StressRangeTo)));
  lf.DTt(1).leave();  // R as it shows
  const LoadingData before = l;
  Enter(lf.DTt(0), shown);
  EXPECT_NEAR(l.DistQInput, before.DistQInput, 0.0005f);
  EXPECT_NEAR(l.StressRangeTo, before.StressRangeTo, before.StressRangeTo * 0.001f);
}

TEST_F(DistributionInputs, TheStressBoxesHandOverForATypedWeibull) {
  state.loadingData.DistributionType = 2;
  Show(4);
  lf.DTSmaxt(1).SetFocus();
  EXPECT_EQ(main.ActiveControl(), &lf.Pic_Distr) << "the range follows from Q and R";
  EXPECT_FALSE(IsBeingEdited(lf.DTSmaxt(1)));
  // A batch's block volume hands over too; its stress box opens.
  UseBatch();
  lf.DTvolumet.SetFocus();
  EXPECT_EQ(main.ActiveControl(), &lf.Pic_Distr);
  lf.DTSmaxt(1).SetFocus();
  EXPECT_TRUE(IsBeingEdited(lf.DTSmaxt(1)));
}

// A block spectrum shown as a distribution is a batch's: its block volume is
// the batch's and takes no typing, so its box hands the focus over (no
// caret), while its range box opens as the spectrum's own does.
TEST_F(DistributionInputs, ASpectrumShownAsADistributionHandsItsBlockVolumeOver) {
  ShowSpectrumAsDistribution();
  const int32_t n = state.loadingData.CyclesPerBlock;
  const std::string shown = lf.DTvolumet.Text();
  lf.DTvolumet.SetFocus();
  EXPECT_EQ(main.ActiveControl(), &lf.Pic_Distr);
  lf.DTvolumet.typeText("5");
  EXPECT_FALSE(lf.DTvolumet.HasFocus());
  EXPECT_EQ(lf.DTvolumet.Text(), shown);
  EXPECT_EQ(state.loadingData.CyclesPerBlock, n);
  lf.DTSmaxt(1).SetFocus();
  EXPECT_TRUE(IsBeingEdited(lf.DTSmaxt(1)));
  EXPECT_TRUE(host.messages.empty()) << host.Transcript();
}

// A batch's Weibull tells Q in stress of the largest range: typing the range
// shows Q for it at once, as a redrawn diagram does.
TEST_F(DistributionInputs, AWeibullsQOnShowFollowsTheRange) {
  UseBatch();
  state.loadingData.DistributionType = 2;
  state.loadingData.DistQInput = state.loadingData.DistQ = 0.5f;
  state.loadingData.DistRInput = state.loadingData.DistR = 2.0f;
  Show(4);
  Enter(lf.DTSmaxt(1), "100");
  ASSERT_TRUE(host.messages.empty()) << host.Transcript();
  EXPECT_EQ(lf.DT(0).Caption(), "Q = 100.0") << "0.5 of the largest range, 200 MPa";
  EXPECT_EQ(lf.DTt(0).Text(), "100.0");
  Show(4);  // the diagram drawn again
  EXPECT_EQ(lf.DT(0).Caption(), "Q = 100.0");
}

TEST_F(DistributionInputs, TheStressRange) {
  ShowResults();
  Enter(lf.DTSmaxt(1), "100");
  EXPECT_EQ(state.loadingData.StressRangeTo, 200.0f) << "an amplitude, held as a range";
  EXPECT_EQ(state.loadingData.StressRange, 200.0f);
  EXPECT_EQ(state.loadingData.LoadSmax, 100.0f);
  EXPECT_EQ(lf.DTSmax(1).Caption(), "100.0  MPa");
  EXPECT_EQ(lf.DTSmaxt(1).Text(), "100.0");
  EXPECT_EQ(lf.DTSmaxt(1).Width(), 500 * state.layoutScales.FontScale);
  EXPECT_FALSE(LifeShown());
  EXPECT_FALSE(ReliabilityShown());
  EXPECT_FALSE(PrintMenusOn());

  const struct {
    const char* typed;
    const char* text;
  } refused[] = {{"-1", "Sorry, Data Incorrect! (SS < 0)"},
                 {"-1e39", "Sorry, Data Incorrect! (SS < 0)"},
                 {"1e-50", "Sorry, Data Incorrect! (SS too small)"},
                 {"1e400", "Sorry, Data Incorrect! (SS too big)"}};
  for (const auto& [typed, text] : refused) {
    Forget();
    Enter(lf.DTSmaxt(1), typed);
    ASSERT_EQ(host.messages.size(), 1u) << typed;
    EXPECT_EQ(Last().text, text);
    EXPECT_EQ(Last().title, "Stress Amplitude");
    EXPECT_EQ(lf.DTSmaxt(1).Text(), "100.0");
    EXPECT_TRUE(lf.DTSmaxt(1).HasFocus());
    main.MoveFocus(nullptr);
  }
  EXPECT_EQ(state.loadingData.StressRangeTo, 200.0f);

  // Hidden: dropped without a word.
  Forget();
  lf.DTSmaxt(1).SetFocus();
  lf.DTSmaxt(1).typeText("-1");
  lf.Pic_Distr.SetVisible(false);
  main.MoveFocus(nullptr);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(lf.DTSmaxt(1).Text(), "-1");
  EXPECT_EQ(state.loadingData.StressRangeTo, 200.0f);
}

// A Weibull's or log-normal's Q is told in stress over the largest range: a
// range of 0 leaves it none. Such a batch's range box refuses 0; a Beta's
// takes it, and a Weibull or log-normal chosen over it is refused where it
// is chosen, with the range box opened for another range.
TEST_F(DistributionInputs, AWeibullOrLogNormalNeedsALargestRangeAbove0) {
  for (const int16_t law : {2, 3}) {
    SCOPED_TRACE(law);
    UseBatch();
    state.loadingData.DistributionType = law;
    state.loadingData.StressRangeTo = state.loadingData.StressRange = 200;
    Show(4);
    Forget();
    Enter(lf.DTSmaxt(1), "0");
    ASSERT_EQ(host.messages.size(), 1u) << host.Transcript();
    EXPECT_EQ(Last().text, "Sorry, Data Incorrect! (SS = 0)");
    EXPECT_EQ(Last().title, "Stress Amplitude");
    EXPECT_EQ(Last().icon, MsgIcon::Critical);
    EXPECT_EQ(lf.DTSmaxt(1).Text(), "100.0");
    EXPECT_TRUE(lf.DTSmaxt(1).HasFocus());
    EXPECT_EQ(state.loadingData.StressRangeTo, 200.0f);
    main.MoveFocus(nullptr);
  }

  for (const int16_t source : {1, 2}) {
    SCOPED_TRACE(source == 1 ? "a database batch" : "typed in");
    UseBatch();
    state.loadingData.DistributionType = 1;
    state.loadingData.DistQInput = 2;  // the batch's, as on show
    state.loadingData.DistRInput = 5;
    state.loadingDbState.LoadingSource = source;
    Show(4);
    Enter(lf.DTSmaxt(1), "0");
    main.MoveFocus(nullptr);
    ASSERT_EQ(state.loadingData.StressRangeTo, 0.0f) << "a Beta's Q has no unit";
    for (const char* choice : {"&Weibull Distribution", "&Log-Norm Distribution"}) {
      Forget();
      const LoadingData before = state.loadingData;
      const std::string caption = lf.frm_Distr.Caption();
      host.QueueMenuChoice(choice);
      lf.Pic_Distr.mouseDown(kRightButton, 0, 100, 100);
      ASSERT_EQ(host.messages.size(), 1u) << host.Transcript();
      EXPECT_EQ(Last().text, "Sorry, Data Incorrect! (SS = 0)");
      EXPECT_EQ(Last().title, "Stress Amplitude");
      EXPECT_EQ(state.loadingData, before) << choice;
      EXPECT_EQ(state.loadingDbState.LoadingSource, source);
      EXPECT_EQ(lf.frm_Distr.Caption(), caption);
      EXPECT_TRUE(IsBeingEdited(lf.DTSmaxt(1))) << "the range box opens";
      main.MoveFocus(nullptr);
    }
    Forget();
    Enter(lf.DTSmaxt(1), "100");
    main.MoveFocus(nullptr);
    host.QueueMenuChoice("&Log-Norm Distribution");
    lf.Pic_Distr.mouseDown(kRightButton, 0, 100, 100);
    EXPECT_TRUE(host.messages.empty()) << host.Transcript();
    EXPECT_EQ(state.loadingData.DistributionType, 3);
    EXPECT_GT(state.loadingData.StressRangeTo, 0.0f);
  }
}

TEST_F(DistributionInputs, TheEndsOfAMasterCurve) {
  state.analysisOptions.AnalysisMode = 2;
  state.analysisOptions.MeanStressOption = 1;
  state.loadingData.StressInputMode = 1;
  Show(4);
  ASSERT_TRUE(lf.DTSmaxt(0).IsShowing());
  Enter(lf.DTSmaxt(0), "101");  // above the upper end of 100
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(Last().text, "Sorry, Data Incorrect! (SSmax < SSmin)");
  EXPECT_EQ(Last().title, "Stress Range");
  main.MoveFocus(nullptr);
  Enter(lf.DTSmaxt(0), "40");
  Enter(lf.DTSmaxt(1), "300");
  EXPECT_EQ(state.loadingData.StressRangeFrom, 40.0f);
  EXPECT_EQ(state.loadingData.StressRangeTo, 300.0f);
  EXPECT_EQ(state.loadingData.StressRange, 100.0f) << "a master curve keeps the range in use";
}

TEST_F(DistributionInputs, TheMeanOrMinimum) {
  state.loadingData.StressInputMode = 1;
  state.loadingData.StressRangeTo = 100;
  ShowSpectrumAsDistribution();
  ShowResults();
  Enter(lf.DTmeant, "-40");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(host.beeps, 1) << "a negative minimum is taken after a beep";
  EXPECT_EQ(state.loadingData.LoadSmax, 60.0f);
  EXPECT_EQ(state.loadingData.LoadSmin, -40.0f);
  EXPECT_EQ(state.loadingData.StressRange, 100.0f);
  EXPECT_EQ(lf.DTmean.Caption(), "Min. Stress =  -40.0  MPa");
  EXPECT_EQ(lf.DTmeant.Text(), "-40.0");
  EXPECT_FALSE(LifeShown());
  EXPECT_FALSE(ReliabilityShown()) << "a new mean takes the results away whole";
  EXPECT_FALSE(PrintMenusOn());

  Forget();
  Enter(lf.DTmeant, "-60");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(Last().text, "Sorry, No mean stress effect for Sm < 0.");
  EXPECT_EQ(Last().title, " Mean Stress Effect");
  EXPECT_EQ(Last().icon, MsgIcon::Information);
  EXPECT_EQ(host.beeps, 1) << "one beep";
  EXPECT_EQ(lf.DTmeant.Text(), "-40.0");
  EXPECT_TRUE(lf.DTmeant.HasFocus());
  EXPECT_EQ(state.loadingData.LoadSmin, -40.0f);
  main.MoveFocus(nullptr);

  // The refusal shows while the diagram is hidden too.
  Forget();
  lf.DTmeant.SetFocus();
  lf.DTmeant.typeText("-60");
  lf.Pic_Distr.SetVisible(false);
  main.MoveFocus(nullptr);
  EXPECT_EQ(host.messages.size(), 1u);
}

// A spectrum shown as a distribution: its mean or minimum and its range
// refuse a text that is no number, and keep the loading in use.
TEST_F(DistributionInputs, TextsThatAreNoNumberAreRefusedBesideASpectrum) {
  state.loadingData.StressInputMode = 2;
  state.loadingData.StressRangeTo = state.loadingData.StressRange = 100;
  state.loadingData.StressMinOrMean = state.loadingData.StressMinOrMeanInput = 20;
  ShowSpectrumAsDistribution();
  for (const char* text : {"25O", "2,5", "abc", ""}) {
    ExpectNoNumberRefused(host, state, lf.DTmeant, text, " Mean Stress Effect");
    ExpectNoNumberRefused(host, state, lf.DTSmaxt(1), text, "Stress Amplitude");
  }
  EXPECT_EQ(state.loadingData.LoadSmax, 70.0f);
  EXPECT_EQ(state.loadingData.LoadSmin, -30.0f);
}

TEST_F(DistributionInputs, TheBlockVolume) {
  const char* tooFew = "Sorry, Data Incorrect! (NS < 1)";
  const char* one = "Sorry, Data Incorrect! (NS <= 1)";  // the whole number of cycles taken
  const char* tooMany = "Sorry, Data Incorrect! (NS > 2147483647)";
  struct Case {
    const char* typed;
    const char* refusal;  // nullptr: accepted
    const char* caption;
  } cases[] = {{"1", one, ""},     {"1.4", one, ""},   {"-1e39", tooFew, ""},       {"1e10", tooMany, ""},
               {"1e39", tooMany, ""}, {"1.6", nullptr, "n = 2 cyc"}, {"2500", nullptr, "n = 2500 cyc"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Forget();
    ShowResults();
    const int32_t before = state.loadingData.CyclesPerBlock;
    Enter(lf.DTvolumet, c.typed);
    if (c.refusal) {
      ASSERT_EQ(host.messages.size(), 1u);
      EXPECT_EQ(Last().text, c.refusal);
      EXPECT_EQ(Last().title, "Block volume");
      EXPECT_EQ(Last().icon, MsgIcon::Critical);
      EXPECT_EQ(lf.DTvolumet.Text(), std::to_string(before));
      EXPECT_EQ(state.loadingData.CyclesPerBlock, before);
      EXPECT_TRUE(lf.DTvolumet.HasFocus());
      main.MoveFocus(nullptr);
      continue;
    }
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(lf.DTvolume.Caption(), c.caption);
    EXPECT_EQ(lf.DTvolumet.Text(), c.typed) << "the box keeps the text as typed";
    EXPECT_EQ(state.loadingData.CyclesPerBlock, state.loadingData.BlockVolumeEntry);
    EXPECT_FALSE(LifeShown());
    EXPECT_FALSE(ReliabilityShown());
  }
  EXPECT_EQ(state.loadingData.CyclesPerBlock, 2500);
}

TEST_F(DistributionInputs, TheSwitches) {
  ShowSpectrumAsDistribution();
  lf.DTmean.click();
  EXPECT_EQ(state.loadingData.StressInputMode, 1);
  EXPECT_EQ(state.loadingData.StressMinOrMean, -50.0f) << "the minimum of the loading";
  EXPECT_TRUE(lf.DTmeant.HasFocus());
  EXPECT_GE(host.doEventsCalls, 1);
  lf.DTrng(1).click();
  EXPECT_EQ(state.loadingData.StressInputMode, 2);
  EXPECT_EQ(state.loadingData.StressMinOrMean, 0.0f) << "the minimum of -50 read as a mean: 0, the least its box takes";
  state.analysisOptions.MeanStressOption = 1;
  lf.DTrng(1).click();
  EXPECT_EQ(state.loadingData.StressInputMode, 2) << "nothing while the mean stress is neglected";
}

TEST_F(DistributionInputs, UpAndDownRunTheRing) {
  // Down goes Q -> R -> upper range (-> lower range) -> Q, Up the reverse way.
  struct Ring {
    int16_t mode;
    std::vector<TextBox*> boxes;
  };
  const Ring rings[] = {
      {1, {&lf.DTt(0), &lf.DTt(1), &lf.DTSmaxt(1)}},
      {2, {&lf.DTt(0), &lf.DTt(1), &lf.DTSmaxt(1), &lf.DTSmaxt(0)}},
  };
  for (const Ring& ring : rings) {
    state.analysisOptions.AnalysisMode = ring.mode;
    Show(4);
    const size_t n = ring.boxes.size();
    for (size_t i = 0; i < n; ++i) {
      SCOPED_TRACE(ring.boxes[i]->Name() + std::to_string(ring.boxes[i]->Index()) + " mode " +
                   std::to_string(ring.mode));
      ring.boxes[i]->SetFocus();
      ring.boxes[i]->keyDown(kKeyDown);
      EXPECT_EQ(main.ActiveControl(), ring.boxes[(i + 1) % n]);
      ring.boxes[i]->SetFocus();
      ring.boxes[i]->keyDown(kKeyUp);
      EXPECT_EQ(main.ActiveControl(), ring.boxes[(i + n - 1) % n]);
    }
    main.MoveFocus(nullptr);
  }
  EXPECT_TRUE(host.messages.empty());

  // In a single case the lower end opens nothing: its label, or Up from the mean.
  state.analysisOptions.AnalysisMode = 1;
  Show(4);
  lf.DTSmax(0).click();
  EXPECT_EQ(main.ActiveControl(), nullptr);
  ShowSpectrumAsDistribution();
  lf.DTmeant.SetFocus();
  lf.DTmeant.keyDown(kKeyUp);
  EXPECT_EQ(main.ActiveControl(), &lf.DTmeant);
  lf.DTmeant.keyDown(kKeyDown);
  EXPECT_EQ(main.ActiveControl(), &lf.DTmeant) << "Down goes to the lower end, which a single case lacks";
}

TEST_F(DistributionInputs, ALawThatCannotBeFittedIsKept) {
  // A Weibull whose weight all lies in the top block (as its parameters stand
  // in use, relative to Smax): no Beta can be fitted to it.
  state.loadingData.DistributionType = 2;
  Show(4);
  state.loadingData.DistQ = 0.01f;
  state.loadingData.DistR = 2;
  const LoadingData before = state.loadingData;
  const std::string caption = lf.frm_Distr.Caption();
  const int drawings = host.doEventsCalls;
  host.QueueMenuChoice("&Beta Distribution");
  lf.Pic_Distr.mouseDown(kRightButton, 0, 100, 100);
  EXPECT_EQ(state.loadingData, before) << "the law in use and its parameters stay";
  EXPECT_EQ(lf.frm_Distr.Caption(), caption);
  EXPECT_EQ(host.doEventsCalls, drawings) << "nothing is drawn";
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(DistributionInputs, TheLawInUseChosenAgainConvertsNothing) {
  // Each law with Q and R as typed: a fit of the law to its own ten blocks
  // would move them (a Beta's R 3.0 to 2.994), with nothing else chosen.
  struct Case {
    int16_t law;
    float q, r;
    const char* item;
  };
  for (const Case& c : {Case{1, 3, 3, "&Beta Distribution"}, Case{2, 150, 1.2f, "&Weibull Distribution"},
                        Case{3, 4.5f, 0.4f, "&Log-Norm Distribution"}}) {
    SCOPED_TRACE(c.item);
    state.loadingData.DistributionType = c.law;
    state.loadingData.DistQ = state.loadingData.DistQInput = c.q;
    state.loadingData.DistR = state.loadingData.DistRInput = c.r;
    Show(4);
    const LoadingData before = state.loadingData;
    const std::string caption = lf.frm_Distr.Caption();
    host.QueueMenuChoice(c.item);
    lf.Pic_Distr.mouseDown(kRightButton, 0, 100, 100);
    EXPECT_EQ(state.loadingData, before) << "the law and its Q and R stay";
    EXPECT_EQ(lf.frm_Distr.Caption(), caption);
    EXPECT_TRUE(main.menus().mnu_Run.Enabled()) << "the diagram drawn again offers Run, as a conversion does";
    EXPECT_TRUE(host.messages.empty());
  }
}

}  // namespace
