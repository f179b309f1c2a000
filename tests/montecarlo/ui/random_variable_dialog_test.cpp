// The random-variable dialog driven headless: its opening by each caller,
// the choice of a type, the three boxes, Draw, OK and Cancel.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "component/ui/data_box_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "montecarlo/distribution_tag.h"
#include "montecarlo/random_math.h"
#include "montecarlo/ui/montecarlo_services.h"
#include "platform/runtime/format.h"
#include "platform/runtime/typed_number.h"
#include "random_variable_fixture.h"
#include "support/no_number_refusal.h"
#include "support/recording_surface.h"

namespace {

// Fixture for the dialog; kt is the Kt tag in the data box, and clicking it opens the dialog on
// slot 3.
class DialogTest : public RandomVariableUi {
 protected:
  Label& kt = main.dataBox().SCF_distr;
  // Kt as a normal variable, 10 %, truncated at 0.6 and 1.4.
  void NormalKt() {
    // Slot 3 as normal (type 1), COV 0.1, Xmin 0.6, Xmax 1.4; the caption is set to the tag that
    // type and COV give.
    Put(3, 1, 0.1f, 0.6f, 1.4f);
    kt.SetCaption("{N10}");
  }
};

TEST_F(DialogTest, OpensWithTheStoredVariable) {
  NormalKt();
  // The checks run while the dialog is up, and each lambda ends by pressing Cancel or OK to close
  // it.
  OpenFrom(kt, [&] {
    // Over the middle of the main window, the buttons in a row below the frame.
    const float mw = main.Width(), mh = main.Height(), sx = state.layoutScales.ScaleX;
    // Left 0.225 of the main width with width 0.55 leaves equal margins of 0.225 on each side.
    EXPECT_FLOAT_EQ(show.Left(), 0.225f * mw);
    EXPECT_FLOAT_EQ(show.Top(), 0.1f * mh);
    EXPECT_FLOAT_EQ(show.Width(), 0.55f * mw);
    EXPECT_FLOAT_EQ(show.Height(), 0.78f * mh);
    EXPECT_FLOAT_EQ(dlg.frm_rand.Width(), 0.82f * show.Width());
    EXPECT_FLOAT_EQ(dlg.pic_rand.Top(), 0.56f * dlg.frm_rand.Height());
    ASSERT_GT(state.layoutScales.ScaleY, 1.0f);
    EXPECT_FLOAT_EQ(dlg.cmd_cancel.Top(), 0.84f * show.Height());
    // Cancel is centred using OK's width, OK sits one button width plus a 300 gap scaled by ScaleX
    // to its left, and Draw the same distance to its right.
    EXPECT_FLOAT_EQ(dlg.cmd_cancel.Left(), show.Width() / 2 - dlg.cmd_ok.Width() / 2);
    EXPECT_FLOAT_EQ(dlg.cmd_ok.Left(), dlg.cmd_cancel.Left() - dlg.cmd_ok.Width() - 300 * sx);
    EXPECT_FLOAT_EQ(dlg.cmd_draw.Left(), dlg.cmd_cancel.Left() + dlg.cmd_draw.Width() + 300 * sx);
    EXPECT_EQ(dlg.frm_rand.Caption(), "Component Geometry");
    EXPECT_EQ(dlg.Distr_Var.Caption(), "Variability of the Stress Conc. Factor,  Kt: {N10}");
    // Option 2 is the normal type stored as 1; option 0 stays hidden.
    EXPECT_TRUE(dlg.chk_distr(2).Value());
    EXPECT_FALSE(dlg.chk_distr(0).Visible());
    EXPECT_EQ(dlg.txt_distr(0).Text(), "0.1");
    EXPECT_EQ(dlg.txt_distr(1).Text(), "0.6");
    EXPECT_EQ(dlg.txt_distr(2).Text(), "1.4");
    // For the normal type B is the STDV, COV 0.1 times the mean A of 1.0.
    EXPECT_EQ(dlg.Distr_par(1).Caption(), "STDV:     B = 0.1");
    EXPECT_EQ(dlg.Distr_par(2).Caption(), "Mean:     A = 1.0");
    EXPECT_FALSE(dlg.txt_distr(0).Locked());
    EXPECT_TRUE(dlg.cmd_ok.IsShowing() && dlg.cmd_cancel.IsShowing() && dlg.cmd_draw.IsShowing());
    EXPECT_FALSE(dlg.cmd_draw.Enabled());  // until a box is entered
    // View 6 marks the dialog in the second window; while it is open the Run menu is off, and it
    // comes back on after Cancel.
    EXPECT_EQ(state.shellState.SecondWindowView, 6);
    EXPECT_EQ(table.CurrentRandomVar, 3);
    EXPECT_FALSE(main.menus().mnu_Run.Enabled());
    EXPECT_FALSE(show.mnu_an_list.Visible());
    EXPECT_EQ(show.mnu_prt1.Caption(), "&Print");
    EXPECT_FALSE(main.dataBox().Result.Visible());
    dlg.cmd_cancel.click();
  });
  EXPECT_FALSE(show.Visible());
  EXPECT_FALSE(dlg.cmd_ok.Visible() || dlg.cmd_cancel.Visible() || dlg.cmd_draw.Visible());
  EXPECT_TRUE(main.menus().mnu_Run.Enabled());
  EXPECT_EQ(host.beeps, 0);
  EXPECT_TRUE(host.messages.empty());
}

// Type 0 opens on option 1 (None), type -1 on the hidden option 0, and the unknown type 9 on None;
// each shows COV 0, bounds 1.0 and locked boxes.
TEST_F(DialogTest, NoneCorrelatedAndUnknownTypesOpenLocked) {
  struct Case {
    int16_t type;
    int option;
  };
  for (const Case c : {Case{0, 1}, Case{-1, 0}, Case{9, 1}}) {
    Put(3, c.type, 0.1f, 0.4f, 0.0f);
    OpenFrom(kt, [&] {
      EXPECT_TRUE(dlg.chk_distr(c.option).Value()) << c.type;
      EXPECT_FALSE(dlg.chk_distr(0).Visible());
      EXPECT_EQ(dlg.txt_distr(0).Text(), "0.0");
      EXPECT_EQ(dlg.txt_distr(1).Text(), "1.0");  // no Xmax stored: both bounds 1
      EXPECT_EQ(dlg.txt_distr(2).Text(), "1.0");
      EXPECT_EQ(dlg.Distr_par(1).Caption(), "STDV:     B = 0.0");
      for (int i = 0; i <= 2; ++i) EXPECT_TRUE(dlg.txt_distr(i).Locked()) << c.type;
      dlg.cmd_cancel.click();
    });
    // Cancel keeps even an unknown or hidden type as stored.
    EXPECT_EQ(table.RvType[3], c.type);  // Cancel stores nothing, not even the type shown
  }
}

// Each of the three loading frames opens slot 2, and DialogCallerIndex records which frame called.
TEST_F(DialogTest, EachLoadingFrameEditsTheScalingFactor) {
  Put(2, 2, 0.2f, 0.5f, 2.0f);
  LoadingFramesPanel& lf = main.loadingFrames();
  for (int i = 0; i <= 2; ++i) {
    lf.load_distr(i).SetCaption("{L20}");
    OpenFrom(lf.load_distr(i), [&] {
      EXPECT_EQ(table.CurrentRandomVar, 2);
      EXPECT_EQ(dlg.frm_rand.Caption(), "Loading Data");
      EXPECT_EQ(dlg.Distr_Var.Caption(), "Variability of the Scaling Factor,  k: {L20}");
      EXPECT_TRUE(dlg.chk_distr(3).Value());
      EXPECT_EQ(dlg.DialogCallerIndex, i);
      dlg.cmd_cancel.click();
    });
  }
}

// Weibull at COV 0.1 gives shape B near 12.06 and scale A near 1.04, and the bounds reset to its
// plot range 0.553 to 1.361; the tag changes from N10 to W10.
TEST_F(DialogTest, ChoosingWeibullResetsTheBoundsToItsPlotRange) {
  NormalKt();
  OpenFrom(kt, [&] {
    dlg.chk_distr(4).click();
    const RandomVariablePanel& p = state.randomVariablePanel;
    EXPECT_EQ(p.PanelDistType, 3);
    EXPECT_NEAR(p.PanelParB, 12.06f, 0.01f);
    EXPECT_NEAR(p.PanelParA, 1.04f, 0.005f);
    EXPECT_EQ(dlg.Distr_par(1).Caption(), "Shape:    B =  " + Format(p.PanelParB, "0.0##"));
    EXPECT_EQ(dlg.Distr_par(2).Caption(), "Scale:     A =  " + Format(p.PanelParA, "0.0##"));
    EXPECT_EQ(dlg.txt_distr(0).Text(), "0.10");
    EXPECT_EQ(dlg.txt_distr(1).Text(), "0.553");
    EXPECT_EQ(dlg.txt_distr(2).Text(), "1.361");
    EXPECT_EQ(dlg.Distr_Var.Caption(), "Variability of the Stress Conc. Factor,  Kt: {W10}");
    // A type change redraws the density, which leaves Draw disabled again.
    EXPECT_FALSE(dlg.cmd_draw.Enabled());  // redrawn
    EXPECT_EQ(dlg.txt_distr(0).BackColor(), kColourButtonFace);

    // The exponential's B is its rate, 1 / COV.
    dlg.chk_distr(5).click();
    // Mean 1 and COV 0.1 give STDV 0.1, so rate 1/0.1 = 10 and shift 1 - 0.1 = 0.9.
    EXPECT_EQ(dlg.Distr_par(1).Caption(), "Rate:       B =  10.0");
    EXPECT_EQ(dlg.Distr_par(2).Caption(), "Shift:       A =  0.9");

    // None locks the boxes on "0", "1.0", "1.0" and shows the dash tag.
    dlg.chk_distr(1).click();
    EXPECT_EQ(dlg.txt_distr(1).Text(), "1.0");
    EXPECT_EQ(dlg.txt_distr(2).Text(), "1.0");
    EXPECT_TRUE(dlg.txt_distr(0).Locked());
    EXPECT_EQ(dlg.Distr_Var.Caption(), "Variability of the Stress Conc. Factor,  Kt: {\u2013}");
    dlg.cmd_cancel.click();
  });
  // Cancel after the type changes keeps the stored normal type.
  EXPECT_EQ(table.RvType[3], 1);
}

TEST_F(DialogTest, CovBoxRoundsToThreeDecimalsBeforeItsCheck) {
  struct Case {
    const char* typed;
    bool accepted;
    const char* shown;
  };
  const Case cases[] = {
      {"0.0049", false, ".1"}, {"0.0051", false, ".1"}, {"0.01", true, "0.01"}, {"1.0", true, "1.00"},
      {"1.0004", true, "1.00"}, {"1.0006", false, "1"},  {"0.15", true, "0.15"},
  };
  NormalKt();
  OpenFrom(kt, [&] {
    for (const Case& c : cases) {
      const size_t before = host.messages.size();
      Enter(0, c.typed);
      EXPECT_EQ(dlg.txt_distr(0).Text(), c.shown) << c.typed;
      ASSERT_EQ(host.messages.size(), before + (c.accepted ? 0 : 1)) << c.typed;
      if (c.accepted) {
        EXPECT_FLOAT_EQ(state.randomVariablePanel.PanelCov, static_cast<float>(Val(c.shown))) << c.typed;
        continue;
      }
      const FakeHost::Message& m = host.messages.back();
      EXPECT_EQ(m.text, "C.O.V. out of range (0.01-1.0).");
      EXPECT_EQ(m.title, "Coefficienf of Variation");
      EXPECT_EQ(m.icon, MsgIcon::Critical);
      EXPECT_EQ(m.buttons, MsgButtons::OKOnly);
      EXPECT_TRUE(dlg.txt_distr(0).HasFocus()) << c.typed;
    }
    // The last COV taken, 0.15, gives tag N15 and STDV 0.15 × 1.0.
    EXPECT_EQ(dlg.Distr_Var.Caption(), "Variability of the Stress Conc. Factor,  Kt: {N15}");
    EXPECT_EQ(dlg.Distr_par(1).Caption(), "STDV:     B =  0.15");
    dlg.cmd_cancel.click();
  });
  EXPECT_EQ(host.beeps, 0);  // the dialog's refusals come without a beep
}

// Xmin must lie in 0.01 to 1.0 and Xmax in 1.01 to 3.0; a refused box shows the last value it
// took, so after 1.01 is taken the refusals of 1.2e60 and 0.4 show 1.01.
TEST_F(DialogTest, BoundsRefusedWithTheirMessages) {
  struct Case {
    int box;
    const char* typed;
    const char* message;  // "" when accepted
    const char* shown;
  };
  const Case cases[] = {
      {1, "0.005", "Xmin out of range (0.01 - 1.0).", "0.6"},
      {2, "1.0", "Xmax out of range (1.01 - 3.0).", "1.4"},
      {2, "3.01", "Xmax out of range (1.01 - 3.0).", "1.4"},
      {2, "3.0", "", "3.0"},
      {1, "1.0", "", "1.0"},
      {2, "1.01", "", "1.01"},
      {2, "1.2e60", "Xmax out of range (1.01 - 3.0).", "1.01"},  // no Single holds it
      {1, "0.5", "", "0.5"},
      {2, "0.4", "Xmax out of range (1.01 - 3.0).", "1.01"},
  };
  NormalKt();
  OpenFrom(kt, [&] {
    for (const Case& c : cases) {
      const size_t before = host.messages.size();
      Enter(c.box, c.typed);
      EXPECT_EQ(dlg.txt_distr(c.box).Text(), c.shown) << c.typed;
      if (!*c.message) {
        EXPECT_EQ(host.messages.size(), before) << c.typed;
        // A bound that is taken is shown in colour 0.
        EXPECT_EQ(dlg.txt_distr(c.box).ForeColor(), 0);
        continue;
      }
      ASSERT_EQ(host.messages.size(), before + 1) << c.typed;
      EXPECT_EQ(host.messages.back().text, c.message);
      EXPECT_EQ(host.messages.back().title, "Truncate Distribution");
    }
    dlg.cmd_cancel.click();
  });
}

// A text that is no number is refused by each box with its own title; the
// box shows the value in use again, and OK takes the variable as it was.
TEST_F(DialogTest, TextsThatAreNoNumberAreRefused) {
  NormalKt();
  const char* const titles[] = {"Coefficienf of Variation", "Truncate Distribution", "Truncate Distribution"};
  OpenFrom(kt, [&] {
    for (int box = 0; box <= 2; ++box) {
      for (const char* text : {"25O", "2,5", "abc", ""}) {
        // The COV comes back as the box's other refusals put it back.
        const auto restored = box == 0 ? std::optional<std::string>(".1") : std::nullopt;
        ExpectNoNumberRefused(host, state, dlg.txt_distr(box), text, titles[box], restored);
        EXPECT_TRUE(dlg.txt_distr(box).HasFocus());
      }
    }
    // A bound typed and OK pressed at once: the box is left, and refuses it.
    dlg.txt_distr(2).SetFocus();
    dlg.txt_distr(2).typeText("1,2");
    host.messages.clear();
    dlg.cmd_ok.click();
    ASSERT_EQ(host.messages.size(), 1u) << host.Transcript();
    EXPECT_EQ(host.messages[0].text, NoNumberMessage("1,2"));
    ASSERT_TRUE(show.Visible()) << "the dialog stays up";
    dlg.cmd_ok.click();
  });
  EXPECT_EQ(table.RvType[3], 1);
  EXPECT_EQ(table.RvCov[3], 0.1f);
  EXPECT_EQ(table.RvXmin[3], 0.6f);
  EXPECT_EQ(table.RvXmax[3], 1.4f);
}

// Through the boxes' own ranges the bounds cannot cross; stored bounds can.
TEST_F(DialogTest, BoundsCheckedAgainstEachOther) {
  struct Case {
    float xmin, xmax;
    int box;
    const char* typed;
    const char* message;
  };
  // Stored bounds 0.6 and 0.5 already cross, so entering 0.7 in Xmin fails against Xmax; an Xmax
  // equal to Xmin (1.2) is refused like a smaller one.
  const Case cases[] = {
      {0.6f, 0.5f, 1, "0.7", "Xmin greater than Xmax."},
      {1.2f, 1.4f, 2, "1.1", "Xmax smaller than Xmin."},
      {1.2f, 1.4f, 2, "1.2", "Xmax smaller than Xmin."},
  };
  for (const Case& c : cases) {
    Put(3, 1, 0.1f, c.xmin, c.xmax);
    host.messages.clear();
    OpenFrom(kt, [&] {
      Enter(c.box, c.typed);
      ASSERT_EQ(host.messages.size(), 1u) << c.typed;
      EXPECT_EQ(host.messages.back().text, c.message);
      EXPECT_EQ(host.messages.back().title, "Truncate Distribution");
      dlg.cmd_cancel.click();
    });
  }
}

// Focus on a bound enables Draw and colours the box; 2.5 is typed but not entered, and Draw puts
// both bounds back to the N10 plot range 0.6 and 1.4, disables itself and moves the focus to the
// plot.
TEST_F(DialogTest, DrawRechecksAndResetsTheBounds) {
  NormalKt();
  OpenFrom(kt, [&] {
    TextBox& xmax = dlg.txt_distr(2);
    xmax.SetFocus();
    EXPECT_TRUE(dlg.cmd_draw.Enabled());
    EXPECT_EQ(xmax.BackColor(), 0xFFFFFF);
    EXPECT_EQ(xmax.ForeColor(), 0xFF00FF);
    xmax.typeText("2.5");
    dlg.cmd_draw.click();
    EXPECT_EQ(dlg.txt_distr(1).Text(), "0.6");  // the plot range of N10
    EXPECT_EQ(xmax.Text(), "1.4");
    EXPECT_FALSE(dlg.cmd_draw.Enabled());
    EXPECT_TRUE(dlg.pic_rand.HasFocus());
    dlg.cmd_cancel.click();
  });
}

// Slot 2 with a history selected: OK must tag all three loading frames, write the history's Smax
// and Smin into SHSmax and the caption buffer, and set the menus and plot pointers as checked
// below.
TEST_F(DialogTest, OkForTheScalingFactorTagsEveryLoadingFrame) {
  Put(2, 1, 0.1f, 0.6f, 1.4f);
  state.analysisOptions.LoadingType = 1;
  state.loadingDbState.SelectedLoadingBatch = 1;  // a history of 120 down to -80
  state.loadingDatabase.BatchHistoryMax[1] = 120.0f;
  state.loadingDatabase.BatchHistoryMin[1] = -80.0f;
  main.menus().mnu_target.SetEnabled(false);
  main.menus().mnu_form.SetEnabled(true);
  LoadingFramesPanel& lf = main.loadingFrames();
  std::string xminText, xmaxText;
  OpenFrom(lf.load_distr(1), [&] {
    // Option 3 selects the log-normal type, stored as 2.
    dlg.chk_distr(3).click();
    Enter(0, "0.2");
    Enter(2, "2.5");
    xminText = dlg.txt_distr(1).Text();
    xmaxText = dlg.txt_distr(2).Text();
    dlg.cmd_ok.click();
  });
  EXPECT_FALSE(show.Visible());
  for (int i = 0; i <= 2; ++i) EXPECT_EQ(lf.load_distr(i).Caption(), "{L20}") << i;
  // The expected A and B are worked out apart from the dialog, for type 2 at COV 0.2.
  RandomVariablePanel expected;
  CalcDistributionParams(expected, 2, 0.2f);
  EXPECT_EQ(table.RvType[2], 2);
  EXPECT_FLOAT_EQ(table.RvCov[2], 0.2f);
  EXPECT_EQ(table.RvParA[2], expected.PanelParA);
  EXPECT_EQ(table.RvParB[2], expected.PanelParB);
  EXPECT_EQ(xmaxText, "2.5");
  // Xmin is compared with what the box showed before OK, since the type change may have reset it.
  EXPECT_EQ(table.RvXmin[2], static_cast<float>(Val(xminText)));
  EXPECT_EQ(table.RvXmax[2], 2.5f);
  EXPECT_EQ(lf.SHSmax.Caption(), "Smax = 120.0 MPa,  Smin = -80.0 MPa");
  EXPECT_EQ(state.shellState.CaptionBuf, lf.SHSmax.Caption());
  const MainMenus& m = main.menus();
  EXPECT_TRUE(m.mnu_target.Enabled());
  EXPECT_FALSE(m.mnu_form.Enabled());
  EXPECT_TRUE(m.mnu_Run.Enabled());
  for (const PictureBox* pic : {&lf.Pic_Distr, &lf.Pic_Hist, &lf.Pic_Spectr}) EXPECT_EQ(pic->MousePointer(), 2);
  EXPECT_FALSE(dlg.cmd_ok.Visible());
  EXPECT_EQ(show.Left(), main.Left());
}

// The type is changed to option 6 and the COV to 0.3, then Cancel; opening the dialog sets
// CurrentRandomVar to 3, so only that field differs from the earlier table.
TEST_F(DialogTest, CancelAfterChangesLeavesTableAndTag) {
  NormalKt();
  RandomVariableTable before = table;
  before.CurrentRandomVar = 3;  // the slot opened last
  OpenFrom(kt, [&] {
    dlg.chk_distr(6).click();
    Enter(0, "0.3");
    dlg.cmd_cancel.click();
  });
  EXPECT_EQ(table, before);
  EXPECT_EQ(kt.Caption(), "{N10}");
  EXPECT_TRUE(main.menus().mnu_Run.Enabled());
}

// The stored Xmax 1.0 lies outside the box's range 1.01 to 3.0; OK checks it again, refuses,
// focuses the box and stores nothing. After 1.5 is entered, OK stores it, and the tag stays since
// type and COV did not change.
TEST_F(DialogTest, OkStoresNoBoundsItsBoxesWouldRefuse) {
  Put(3, 1, 0.1f, 0.6f, 1.0f);  // an Xmax that the box does not take
  RandomVariableTable before = table;
  before.CurrentRandomVar = 3;
  OpenFrom(kt, [&] {
    dlg.cmd_ok.click();
    EXPECT_TRUE(show.Visible());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages.back().text, "Xmax out of range (1.01 - 3.0).");
    EXPECT_TRUE(dlg.txt_distr(2).HasFocus());
    EXPECT_EQ(table, before);
    Enter(2, "1.5");
    dlg.cmd_ok.click();
  });
  EXPECT_FALSE(show.Visible());
  EXPECT_EQ(table.RvXmax[3], 1.5f);
  EXPECT_EQ(kt.Caption(), "{N10}");
}

// Only one message in all: the second OK finds the restored 1.4 and closes without another
// refusal.
TEST_F(DialogTest, OkThatLeavesARefusedBoxStaysOpen) {
  NormalKt();
  RandomVariableTable before = table;
  before.CurrentRandomVar = 3;
  OpenFrom(kt, [&] {
    TextBox& xmax = dlg.txt_distr(2);
    xmax.SetFocus();
    xmax.typeText("5");
    dlg.cmd_ok.click();  // the focus leaves the box: refused, and OK does nothing
    EXPECT_TRUE(show.Visible());
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(xmax.Text(), "1.4");
    EXPECT_EQ(table, before);
    dlg.cmd_ok.click();  // now the box holds a value it takes
  });
  EXPECT_FALSE(show.Visible());
  EXPECT_EQ(table.RvXmax[3], 1.4f);
  EXPECT_EQ(host.messages.size(), 1u);
}

// With UiState 0 a click on each tag only beeps and no modal dialog runs; BeepEnabled 0 silences
// the beep too.
TEST_F(DialogTest, BusyMainViewOnlyBeeps) {
  state.shellState.UiState = 0;
  Label* tags[] = {&kt, &main.loadingFrames().load_distr(2), &main.snInputs().dN_distr(0)};
  for (Label* tag : tags) tag->click();
  EXPECT_EQ(host.beeps, 3);
  state.shellState.BeepEnabled = 0;
  kt.click();
  EXPECT_EQ(host.beeps, 3);
  EXPECT_EQ(host.modalRuns, 0);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(DialogTest, DensityOnPaperCarriesTheDialogsTexts) {
  NormalKt();
  OpenFrom(kt, [&] { dlg.cmd_cancel.click(); });
  // Draw is enabled by hand, so the final check shows that drawing on paper disables it.
  dlg.cmd_draw.SetEnabled(true);
  // A landscape A4 page in twips, which records each text drawn, in order.
  RecordingSurface page(16838, 11906, true);
  const RandomVariablePanel& p = state.randomVariablePanel;
  DrawProbabilityDensity(main, page, p.PanelDistType, p.PanelParA, p.PanelParB);
  // The recorded texts follow the dialog: frame caption at 0, tag line at 2, COV at 3, Xmin and
  // Xmax at 6 and 7.
  ASSERT_GE(page.texts.size(), 8u);
  EXPECT_EQ(page.texts[0].text, "Component Geometry");
  EXPECT_EQ(page.texts[2].text, "Variability of the Stress Conc. Factor,  Kt: {N10}");
  EXPECT_EQ(page.texts[3].text, "C.O.V. = 0.1");
  EXPECT_EQ(page.texts[6].text, "Xmin  =  0.6");
  EXPECT_EQ(page.texts[7].text, "Xmax =  1.4");
  EXPECT_FALSE(dlg.cmd_draw.Enabled());
}

// Only the braced tag is rewritten: PanelCov 0.25 gives 25, and the argument 5 gives the letter E,
// whatever the caption held before.
TEST_F(DialogTest, UpdateDistributionTagUsesTheWorkingCov) {
  dlg.Distr_Var.SetCaption("Variability of the Scaling Factor,  k: {N10}");
  state.randomVariablePanel.PanelCov = 0.25f;
  UpdateDistributionTag(main, 5);
  EXPECT_EQ(dlg.Distr_Var.Caption(), "Variability of the Scaling Factor,  k: {E25}");
}

}  // namespace
