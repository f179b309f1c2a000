/*
 * Tests for the US and SI unit menu commands. A click on mnu_US or mnu_SI rewrites the unit texts
 * and factors in state.unitSettings and state.loadingUnits, moves the menu check marks and redraws
 * the captions that show units. The stored values stay in MPa and mm throughout. The fixture
 * builds one FormMain over one ProgramState and FakeHost, so a test that switches to US must
 * switch back before its next case.
 */
#include <gtest/gtest.h>

#include <string>

#include "component/ui/data_box_panel.h"
#include "loading/ui/loading_db_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "platform/runtime/format.h"
#include "program_state.h"
#include "shell/ui/form_main.h"
#include "support/fake_host.h"

namespace {

// The member order matters: state and host are built before main, which takes references to them,
// and m is taken from main after main exists.
class UnitCommandsTest : public ::testing::Test {
 protected:
  ProgramState state;
  FakeHost host;
  FormMain main{state, host};
  MainMenus& m = main.menus();

  // Checks every label in the Label28 control array, not just the first.
  void Label28Is(const std::string& bracket) {
    main.fatigueDb().Label28.ForEach([&](Label& l) { EXPECT_EQ(l.Caption(), bracket); });
  }
};

TEST_F(UnitCommandsTest, SwitchesEveryUnitTextAndFactor) {
  EXPECT_TRUE(m.mnu_SI.Checked());
  m.mnu_US.click();
  const UnitSettings& u = state.unitSettings;
  EXPECT_EQ(u.StressUnitBracket, "[ksi]");
  EXPECT_EQ(u.StressUnit, "ksi");
  EXPECT_EQ(u.SmallLengthUnit, "in");
  EXPECT_EQ(u.StressUnitFactor, static_cast<float>(1 / 6.895));
  EXPECT_EQ(u.LengthUnitFactor, static_cast<float>(1 / 25.4));
  EXPECT_TRUE(m.mnu_US.Checked());
  EXPECT_FALSE(m.mnu_SI.Checked());
  EXPECT_EQ(state.loadingUnits.LoadUnit, "ksi");
  EXPECT_EQ(state.loadingUnits.LoadUnitBracket, "[ksi]");
  EXPECT_EQ(state.loadingUnits.LoadUnitFactor, u.StressUnitFactor);
  Label28Is("[ksi]");
  // Values stay in MPa and mm; only what is shown changes.
  EXPECT_EQ(state.materialData.Se, 100.0f);
  // Worked trace: 100 MPa times 1/6.895 is 14.5033, which the pattern rounds to three decimals as
  // "14.503".
  EXPECT_EQ(Format(state.materialData.Se * u.StressUnitFactor, "##0.0##"), "14.503");
  EXPECT_EQ(Format(state.materialData.Thickness * u.LengthUnitFactor, "0.0##"), "0.984");

  m.mnu_SI.click();
  // Switching back restores every field to the default-constructed settings, so SI is the start
  // state.
  EXPECT_EQ(state.unitSettings, UnitSettings{});
  EXPECT_TRUE(m.mnu_SI.Checked());
  EXPECT_FALSE(m.mnu_US.Checked());
  Label28Is("[MPa]");
}

// Three refusals: the busy state (UiState 0), the fatigue browser up, and the loading browser up.
// Each gives one beep, shows no message and leaves the units unchanged.
TEST_F(UnitCommandsTest, RefusedWhileBusyOrABrowserIsUp) {
  state.shellState.UiState = 0;
  m.mnu_US.click();
  main.fatigueDb().frm_Fatigue_Dbase.SetVisible(true);
  state.shellState.UiState = 1;
  m.mnu_US.click();
  main.fatigueDb().frm_Fatigue_Dbase.SetVisible(false);
  main.loadingDb().frm_Load_Dbase.SetVisible(true);
  m.mnu_US.click();
  EXPECT_EQ(host.beeps, 3);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(state.unitSettings, UnitSettings{});
  EXPECT_TRUE(m.mnu_SI.Checked());
}

TEST_F(UnitCommandsTest, StrainLoadingKeepsMicroStrain) {
  state.loadingUnits.LoadQuantity = "Strain ";
  state.materialData.YoungModulus = 200000.0f;
  m.mnu_US.click();
  EXPECT_EQ(state.loadingUnits.LoadUnit, "\xC2\xB5str");
  EXPECT_EQ(state.loadingUnits.LoadUnitBracket, "[\xC2\xB5str]");
  // With YoungModulus 200000, 0.2 is 200000 × 1e-6 and 5.0 is its reciprocal. In US the strain
  // text keeps its own unit, so only the factors move.
  EXPECT_EQ(state.loadingUnits.LoadUnitFactor, 5.0f);
  EXPECT_EQ(state.loadingUnits.LoadToStressFactor, 1.0f);

  // Batch 4 is selected with points in it, so a history is present when SI is chosen.
  state.loadingDbState.SelectedLoadingBatch = 4;
  state.loadingDatabase.BatchPointCount[4] = 100;  // a strain history
  m.mnu_SI.click();
  EXPECT_EQ(state.loadingUnits.LoadUnitFactor, 1.0f);
  EXPECT_EQ(state.loadingUnits.LoadToStressFactor, 0.2f);
}

// The history caption follows the loading's units: a stress history the
// new stress unit, a strain history stays in micro-strain. The caption
// shown while a factor is typed is the history unscaled.
TEST_F(UnitCommandsTest, TheHistoryCaptionsFollowTheLoadingsUnits) {
  struct Case {
    const char* quantity;
    float max, min;
    const char* shown;
    const char* unscaled;
  };
  const Case cases[] = {
      {"Stress ", 120, -80, "Smax = 26.11 ksi,  Smin = -17.4 ksi", "Smax = 17.4 ksi,  Smin = -11.6 ksi"},
      {"Strain ", 1000, -500, "Smax = 1500.0 \xC2\xB5str,  Smin = -750.0 \xC2\xB5str",
       "Smax = 1000.0 \xC2\xB5str,  Smin = -500.0 \xC2\xB5str"},
  };
  // Each case ends on mnu_SI.click() because the fixture's state is shared across the loop.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quantity);
    state.analysisOptions.LoadingType = 1;
    state.loadingUnits.LoadQuantity = c.quantity;
    state.loadingDbState.SelectedLoadingBatch = 4;
    state.loadingDatabase.BatchPointCount[4] = 100;
    state.loadingDatabase.BatchHistoryMax[4] = c.max;
    state.loadingDatabase.BatchHistoryMin[4] = c.min;
    // Worked trace for the stress case: the shown Smax is 1.5 × 120 = 180 MPa, and 180 / 6.895 =
    // 26.11 ksi. The unscaled caption uses 120 / 6.895 = 17.4. The strain case shows 1500.0
    // whatever the stress unit.
    state.loadingData.ScalingFactor = 1.5f;
    state.loadingData.LoadSmax = 1.5f * c.max;
    state.loadingData.LoadSmin = 1.5f * c.min;
    m.mnu_US.click();
    EXPECT_EQ(main.loadingFrames().SHSmax.Caption(), c.shown);
    EXPECT_EQ(state.loadingData.HistMaxCaption, c.unscaled);
    m.mnu_SI.click();
  }
}

// The texts are made as taking the batch makes them, from the strengths kept
// with the loading, in the new unit: the notch factor "Kf" only for a feature
// specimen.
TEST_F(UnitCommandsTest, BatchMeanStressTextsInTheNewUnit) {
  struct Case {
    int16_t specimen;
    const char* text;
    const char* text2;
  };
  const Case cases[] = {
      {1, "DMSE(+): Su=100, Sy=50, Kf=2.5 ", "DMSE(+): 100/50/2.5 "},
      {2, "DMSE(+): Su=100, Sy=50", "DMSE(+): 100/50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.specimen);
    state.analysisOptions.SNDataSpecimen = c.specimen;
    state.loadingDbState.SelectedLoadingBatch = 2;
    state.loadingDbState.LoadingSource = 1;
    // 689.5 / 6.895 = 100 and 344.75 / 6.895 = 50, giving the "Su=100, Sy=50" in the expected
    // texts.
    state.loadingData.TakenBatchSu = 689.5f;
    state.loadingData.TakenBatchSy = 344.75f;
    state.loadingData.TakenBatchKf = 2.5f;
    m.mnu_US.click();
    EXPECT_EQ(state.loadingData.BatchMseText, c.text);
    EXPECT_EQ(state.loadingData.BatchMseText2, c.text2);
    EXPECT_EQ(main.loadingFrames().DTmse.Caption(), state.loadingData.BatchMseText);
    EXPECT_EQ(main.loadingFrames().SSmse.Caption(), state.loadingData.BatchMseText);

    // A batch without strengths keeps its wording.
    state.loadingData.TakenBatchSu = 1.0f;
    m.mnu_SI.click();
    EXPECT_EQ(state.loadingData.BatchMseText, c.text);
  }
}

// The job summary is formatted anew: the thickness or the notch radius with
// the length unit now chosen, and the summary's own mean-stress tag.
TEST_F(UnitCommandsTest, TheSummaryShowsTheNewUnits) {
  struct Case {
    int16_t specimen, meanStress;
    const char* label;
    const char* caption;
    const char* box;
    const char* value;
    const char* tag;
  };
  const Case cases[] = {
      {1, 2, "SNth", "Thickness Effect:    t = 1.0  in", "SNtht", "1.0", "MSE(+): "},
      {2, 2, "Reliab", "Notch Radius [in]:  r = ", "Reliabt", "0.0394 ", "MSE(+)"},
      {2, 1, "Reliab", "Notch Radius [in]:  r = ", "Reliabt", "0.0394 ", "MSE(-)  "},
  };
  for (const Case& c : cases) {
    // A fresh ProgramState, host and window for each case, so each summary starts from its own
    // defaults.
    ProgramState s;
    FakeHost h;
    FormMain w{s, h};
    s.analysisOptions.SNDataSpecimen = c.specimen;
    s.analysisOptions.MeanStressOption = c.meanStress;
    s.analysisOptions.NotchSensitivityMode = 2;
    s.componentData.Kt = 2.5f;
    // The summary is filled once in SI first, so the click must reformat existing captions rather
    // than build them.
    w.dataBox().UpdateDataBox();
    w.menus().mnu_US.click();
    // The thickness row is a control array read at index 0 for specimen 1; the notch-radius
    // controls are single, read with -1.
    const int index = c.specimen == 1 ? 0 : -1;
    EXPECT_EQ(w.label(c.label, index).Caption(), c.caption) << c.label;
    EXPECT_EQ(w.textBox(c.box, index).Text(), c.value) << c.box;
    EXPECT_EQ(s.resultsDisplay.MseTag, c.tag);
    EXPECT_EQ(w.dataBox().DBmse(1).Caption(), c.tag);
  }
}

}  // namespace
