/*
 * Drives the S-N input boxes of the material frame by focusing, typing, leaving and arrow keys,
 * and checks what reaches the material data, the boxes' texts, the menus and the host's messages.
 * The fixture shows the frame, the E box and the data box and fills every box with start texts. A
 * value is judged only when its box is left. A refused value raises one critical message, rewrites
 * the box from the stored data and keeps the focus there, so tests release the focus with
 * MoveFocus(nullptr) before the next box. Se is typed as an amplitude and stored as a range in
 * MPa.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "component/ui/data_box_panel.h"
#include "material/ui/material_commands.h"
#include "material/ui/sn_frame_panel.h"
#include "material_ui_fixture.h"
#include "support/no_number_refusal.h"
#include "shell/ui/numeric_box.h"
#include "shell/unit_settings.h"

namespace {

class SnInputs : public ::testing::Test, public MaterialUi {
 protected:
  // The frame must be visible, since a hidden frame refuses a bad text without any message
  // (RefusalIsSilentWhileTheFrameIsHidden).
  SnInputs() {
    sn.frm_SN.SetVisible(true);
    sn.SNE.SetVisible(true);
    sn.SNEt.SetVisible(true);
    main.dataBox().frm_DBox.SetVisible(true);
    // The texts the S-N diagram and the summary box write for the start values.
    sn.SNmt.SetText("3.5");
    sn.SNNot.SetText("2E+6");
    sn.SNPnt.SetText("50");
    sn.SNrt.SetText("-1.0");
    sn.SNset(0).SetText("50.0");
    sn.SNEt.SetText("210000");
    // SNtht(0) to SNtht(3) hold t, k, Sy and Su, in the order the refusal cases below name them.
    const char* thickness[] = {"25.0", "0.25", "300.0", "500.0"};
    for (int i = 0; i < 4; ++i) sn.SNtht(i).SetText(thickness[i]);
  }
  // Types `text` into the box and leaves it for the m box (or the E box).
  void Enter(TextBox& box, const std::string& text) {
    box.SetFocus();
    box.typeText(text);
    box.leave();
  }
  // Every test reaches the S-N boxes through this reference into the fixture's main window.
  SnFramePanel& sn = main.snInputs();
};

// Young's modulus, shown for a strain loading, refuses a text that is no
// number and keeps E (the other S-N boxes: number_boxes_test).
TEST_F(SnInputs, YoungsModulusRefusesATextThatIsNoNumber) {
  // The empty text is refused too, so clearing the box never clears E.
  for (const char* text : {"25O", "2,5", "abc", ""}) {
    ExpectNoNumberRefused(host, state, sn.SNEt, text, " Young's Modulus (E)");
    // The refused box keeps the focus; it is released so that the next text starts from a fresh
    // focus.
    main.MoveFocus(nullptr);
  }
}

TEST_F(SnInputs, RefusedValuesKeepTheDataAndReturnToTheBox) {
  // Each case names its box for the trace, picks the box, and gives the typed text, the expected
  // message text and title, and the text the box must show again.
  struct Case {
    const char* box;
    std::function<TextBox&(SnFramePanel&)> pick;
    std::string typed, text, title, restored;
  };
  const Case cases[] = {
      {"m", [](SnFramePanel& p) -> TextBox& { return p.SNmt; }, "1", "Sorry, Data Incorrect! (m <= 1)",
       " S-N Exponent (m)", "3.5"},
      {"No", [](SnFramePanel& p) -> TextBox& { return p.SNNot; }, "99999", "Sorry, Data Incorrect! (No < 1e5)",
       " Endurance Limit Life (No)", "2E+6"},
      {"No 32-bit", [](SnFramePanel& p) -> TextBox& { return p.SNNot; }, "3e9",
       "Sorry, Data Incorrect! (No > 2147483647)", " Endurance Limit Life (No)", "2E+6"},
      {"No 1e21", [](SnFramePanel& p) -> TextBox& { return p.SNNot; }, "1e21", "Sorry, Data Incorrect! (No > 1e20)",
       " Endurance Limit Life (No)", "2E+6"},
      {"Pn 100", [](SnFramePanel& p) -> TextBox& { return p.SNPnt; }, "100", "Sorry, Data Incorrect! (Pn >=100)",
       " Survival Probability (Pn)", "50."},
      {"Pn 0", [](SnFramePanel& p) -> TextBox& { return p.SNPnt; }, "0", "Sorry, Data Incorrect! (Pn <= 0)",
       " Survival Probability (Pn)", "50."},
      {"r 1", [](SnFramePanel& p) -> TextBox& { return p.SNrt; }, "1", "Sorry, Data Incorrect! (r >= 1)",
       " Stress Ratio (r)", "-1.0"},
      {"r -1.01", [](SnFramePanel& p) -> TextBox& { return p.SNrt; }, "-1.01", "Sorry, Data Incorrect! (| r | > 1) ",
       " Stress Ratio (r)", "-1.0"},
      {"Se 0", [](SnFramePanel& p) -> TextBox& { return p.SNset(0); }, "0", "Sorry, Data Incorrect!  (Se <= 0)",
       " Endurance Limit (Se)", "50.0"},
      {"E", [](SnFramePanel& p) -> TextBox& { return p.SNEt; }, "9999", "Sorry, Data Incorrect! (E <10000)",
       " Young's Modulus (E)", "210000"},
      {"t", [](SnFramePanel& p) -> TextBox& { return p.SNtht(0); }, "0", "Sorry, Data Incorrect! (t <= 0)",
       " Thickness Effect (t)", "25.0"},
      {"k", [](SnFramePanel& p) -> TextBox& { return p.SNtht(1); }, "1", "Sorry, Data Incorrect! (k >= 1)",
       " Thickness Effect (k)", "0.25"},
      {"Sy = Su", [](SnFramePanel& p) -> TextBox& { return p.SNtht(2); }, "500", "Sorry, Data Incorrect! (Sy >= Su)",
       " Thickness Effect (Sy)", "300.0"},
      {"Su = Sy", [](SnFramePanel& p) -> TextBox& { return p.SNtht(3); }, "300", "Sorry, Data Incorrect! (Sy >= Su)",
       " Thickness Effect (Su)", "500.0"},
  };
  // The whole material record is compared after every case, so a refusal that stores anything,
  // even a field other than the box's own, fails.
  const MaterialData before = state.materialData;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    // Cleared per case, so the single message counted below belongs to this case alone.
    host.messages.clear();
    TextBox& box = c.pick(sn);
    Enter(box, c.typed);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(LastMessage().text, c.text);
    EXPECT_EQ(LastMessage().title, c.title);
    EXPECT_EQ(LastMessage().icon, MsgIcon::Critical);
    // The restored text comes from the stored value through the box's mask, not from the text
    // typed before: the Pn box, set to "50", comes back as "50.".
    EXPECT_EQ(box.Text(), c.restored);
    EXPECT_TRUE(box.HasFocus());
    EXPECT_TRUE(state.materialData == before);
    main.MoveFocus(nullptr);
  }
}

TEST_F(SnInputs, AcceptedValuesAreStoredAndShownWithTheirMasks) {
  // With the loading ready, the Run menu is expected on only while no box is being edited.
  state.wizardFlags.LoadingDataReady = true;
  sn.SNmt.SetFocus();
  EXPECT_FALSE(main.menus().mnu_Run.Enabled());
  EXPECT_TRUE(IsBeingEdited(sn.SNmt));
  // 1.01 lies just above the refused bound m <= 1.
  sn.SNmt.typeText("1.01");
  sn.SNmt.leave();
  EXPECT_FLOAT_EQ(state.materialData.SNExponent, 1.01f);
  EXPECT_EQ(sn.SNmt.Text(), "1.01");
  EXPECT_EQ(sn.SNm.Caption(), "m = 1.01");
  EXPECT_FALSE(IsBeingEdited(sn.SNmt));
  EXPECT_TRUE(main.menus().mnu_Run.Enabled());

  // The cycle count is stored as a whole number (2000000.4 becomes 2000000) and shown as "2E+6";
  // 100000 is the smallest count accepted, since No < 1e5 is refused.
  Enter(sn.SNNot, "2000000.4");
  EXPECT_EQ(state.materialData.EnduranceCycles, 2000000);
  EXPECT_EQ(sn.SNNot.Text(), "2E+6");
  Enter(sn.SNNot, "100000");
  EXPECT_EQ(state.materialData.EnduranceCycles, 100000);
  Enter(sn.SNrt, "-1");
  EXPECT_FLOAT_EQ(state.materialData.SNStressRatio, -1.0f);
  // The typed amplitude 50 is stored as the range 100 and shown again as the amplitude "50.0".
  Enter(sn.SNset(0), "50");
  EXPECT_FLOAT_EQ(state.materialData.Se, 100.0f);
  EXPECT_EQ(sn.SNset(0).Text(), "50.0");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(SnInputs, SeTypedInUsUnitsIsStoredAsARangeInMPa) {
  state.unitSettings = UnitsOf(UnitSystem::US);
  // 60 ksi typed gives a range of 120 ksi, about 120 x 6.895 = 827.4 MPa; a single Se box sets
  // SeFrom to the same value.
  Enter(sn.SNset(0), "60");
  EXPECT_NEAR(state.materialData.Se, 827.4, 0.01);
  EXPECT_FLOAT_EQ(state.materialData.SeFrom, state.materialData.Se);
}

TEST_F(SnInputs, ThicknessFactorFollowsThicknessAndExponent) {
  // These factors fit (25 / t)^k with k 0.25 from SNtht(1): t 30 gives 0.9554 and t 100 gives
  // 0.7071.
  Enter(sn.SNtht(0), "30");
  EXPECT_FLOAT_EQ(state.materialData.Thickness, 30.0f);
  EXPECT_NEAR(state.materialData.ThicknessFactor, 0.9554, 5e-5);
  Enter(sn.SNtht(0), "20");
  // A thickness below 25 gives a factor of exactly 1, not above it.
  EXPECT_EQ(state.materialData.ThicknessFactor, 1.0f);
  Enter(sn.SNtht(0), "100");
  EXPECT_NEAR(state.materialData.ThicknessFactor, 0.7071, 5e-5);
}

TEST_F(SnInputs, TwoSeBoxesKeepMinNotAboveMax) {
  // This mode and master-curve parameter, with the second box shown, make the two Se boxes a
  // minimum and a maximum.
  state.analysisOptions.AnalysisMode = 2;
  state.analysisOptions.MasterCurveParameter = 2;
  sn.SNset(1).SetVisible(true);
  Enter(sn.SNset(0), "60");  // range 120 above the stored Max of 100
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(LastMessage().text, "Sorry, Data Incorrect!  (Semax < Semin)");
  EXPECT_EQ(sn.SNset(0).Text(), "50.0");
  main.MoveFocus(nullptr);
  Enter(sn.SNset(0), "50");  // equal ends are accepted
  // Still the one message from the refusal above: the equal range 100 raised none.
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_FLOAT_EQ(state.materialData.SeFrom, 100.0f);
  EXPECT_EQ(sn.SNSe(0).Caption(), "Se =  Min.  50.0  MPa");
}

// Equal ends shown in ksi ("7.25" for 100 MPa, which reads back as 99.98)
// take back their own texts in either box: the range stays as it was.
TEST_F(SnInputs, TwoEqualSeBoxesInUsUnitsTakeBackTheirOwnTexts) {
  state.analysisOptions.AnalysisMode = 2;
  state.analysisOptions.MasterCurveParameter = 2;
  state.unitSettings = UnitsOf(UnitSystem::US);
  sn.SNset(1).SetVisible(true);
  // Both boxes start from the same ksi text, so each is entered with the text it already shows.
  for (int i : {1, 0}) sn.SNset(i).SetText("7.25");
  for (int i : {1, 0}) {
    Enter(sn.SNset(i), sn.SNset(i).Text());
    EXPECT_TRUE(host.messages.empty()) << host.Transcript();
    EXPECT_EQ(sn.SNset(i).Text(), "7.25");
    EXPECT_EQ(state.materialData.SeFrom, 100.0f);
    EXPECT_EQ(state.materialData.SeTo, 100.0f);
  }
}

TEST_F(SnInputs, RefusalIsSilentWhileTheFrameIsHidden) {
  sn.SNmt.SetFocus();
  sn.SNmt.typeText("abc");
  // The frame is hidden between typing and leaving, so the check on leaving finds it hidden.
  sn.frm_SN.SetVisible(false);
  sn.SNmt.leave();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(sn.SNmt.Text(), "abc");
  EXPECT_FLOAT_EQ(state.materialData.SNExponent, 3.5f);
}

TEST_F(SnInputs, DatabaseSetAsksBeforeTypedValues) {
  // A source of 1 marks the data as a database set, which the typed boxes ask to abandon before
  // they take the focus.
  state.materialData.MaterialSource = 1;
  state.jobTexts.MaterialName = "S355";
  sn.SNm_Click();  // the label does not open the box of a database set
  EXPECT_FALSE(sn.SNmt.HasFocus());
  EXPECT_TRUE(host.messages.empty());

  // Answering No keeps the set and moves the focus away to the diagram picture.
  host.QueueAnswer(kAnswerNo);
  sn.SNmt.SetFocus();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(LastMessage().text,
            "Would you like to abandon the data batch\rand input arbitrary parameters through the keyboard?");
  EXPECT_EQ(LastMessage().title, " Fatigue Data");
  EXPECT_EQ(LastMessage().buttons, MsgButtons::YesNo);
  EXPECT_EQ(state.materialData.MaterialSource, 1);
  EXPECT_TRUE(sn.Pic_SN.HasFocus());

  host.QueueAnswer(kAnswerYes);
  sn.SNNot.SetFocus();
  EXPECT_EQ(state.materialData.MaterialSource, 2);
  EXPECT_EQ(state.jobTexts.MaterialName, "???");
  EXPECT_EQ(main.dataBox().Materialt.Text(), "???");
  EXPECT_TRUE(sn.SNNot.HasFocus());
  sn.SNtht(2).SetFocus();  // strengths never ask
  // Two messages: one question per answer, and none for the strength box.
  EXPECT_EQ(host.messages.size(), 2u) << host.Transcript();
}

TEST_F(SnInputs, ArrowKeysFollowTheLabels) {
  state.loadingUnits.LoadQuantity = "Strain ";  // the S-N diagram shows E for a strain loading only
  sn.SNmt.SetFocus();
  // Key code 40 is the down arrow and 38 the up arrow; the path skips the t and k boxes and
  // reaches E last, because it is shown for a strain loading.
  sn.SNmt.keyDown(40);
  EXPECT_TRUE(sn.SNrt.HasFocus());
  sn.SNrt.keyDown(40);
  EXPECT_TRUE(sn.SNset(0).HasFocus());
  sn.SNset(0).keyDown(40);
  EXPECT_TRUE(sn.SNNot.HasFocus());
  sn.SNNot.keyDown(40);  // mean stress accounted: Sy
  EXPECT_TRUE(sn.SNtht(2).HasFocus());
  sn.SNtht(2).keyDown(40);
  EXPECT_TRUE(sn.SNtht(3).HasFocus());
  sn.SNtht(3).keyDown(40);
  EXPECT_TRUE(sn.SNEt.HasFocus());
  sn.SNEt.keyDown(38);
  EXPECT_TRUE(sn.SNtht(3).HasFocus());
}

TEST_F(SnInputs, YoungsModulusRescalesAStrainLoading) {
  state.loadingUnits.LoadQuantity = "Strain ";
  state.loadingData.StressRangeTo = 200;
  state.loadingData.StressMinOrMean = 10;
  // E doubles from 210000, so the strain loading's stresses double: the range 200 becomes 400.
  Enter(sn.SNEt, "420000");
  EXPECT_FLOAT_EQ(state.materialData.YoungModulus, 420000.0f);
  EXPECT_FLOAT_EQ(state.loadingData.StressRangeTo, 400.0f);
  EXPECT_FLOAT_EQ(state.loadingData.StressRange, 400.0f);
  EXPECT_FLOAT_EQ(state.loadingUnits.LoadUnitFactor, 1e6f / 420000.0f);
  // Smax is half the new range plus twice the old minimum-or-mean 10: 200 + 20.
  EXPECT_FLOAT_EQ(state.loadingData.SpectrumSmax, 400.0f / 2 + 20);
}

}  // namespace
