/*
 * Tests the commands that open each input step (the input view, loading data and material data) on
 * a FormMain built over a ProgramState and a FakeHost. Each test sets state fields and control
 * visibility directly, clicks a menu item or calls a click handler such as mnu_calculations_Click,
 * then reads back visibility, enabled flags, captions, focus and state. Table-driven tests build a
 * fresh ProgramState, FakeHost and FormMain for each case, so no case sees another's changes. A
 * busy main window is expected only to beep, and the beeps are counted by the host.
 */
#include "engine/ui/input_step_commands.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_db_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "program_state.h"
#include "shell/ui/form_main.h"
#include "shell/ui/settings_frame_panel.h"
#include "support/fake_host.h"
#include "support/message_trace.h"

namespace {

// Members are built in declaration order, so state and host must come before main, which is built
// over them. The panel references bind to parts owned by main, so they must follow it.
class InputStepTest : public ::testing::Test {
 protected:
  ProgramState state;
  FakeHost host;
  MessagesOnFailure trace{host};
  FormMain main{state, host};
  MainMenus& menus = main.menus();
  DataServicePanel& ds = main.dataService();
  ResultFramesPanel& results = main.results();
  SnFramePanel& sn = main.snInputs();
  LoadingFramesPanel& loading = main.loadingFrames();

  // Puts the window into the master-curve results screen: both master frames shown, the
  // calculations item enabled with its "(Master)" caption, calculate disabled, and form and report
  // enabled. Later tests check that each of these is undone.
  void ShowMasterCurveScreen() {
    results.frm_master.SetVisible(true);
    results.frm_master1.SetVisible(true);
    menus.mnu_Run.SetEnabled(true);
    menus.mnu_calculations.SetEnabled(true);
    menus.mnu_calculations.SetCaption("Check/Change &Input Data (Master)...");
    menus.mnu_calculate.SetEnabled(false);
    menus.mnu_form.SetEnabled(true);
    menus.mnu_report.SetEnabled(true);
  }
};

// UiState 0 marks the main window busy. Each of the three items must beep once and open nothing,
// and DataServiceMode keeps the value 1 it starts with here.
TEST_F(InputStepTest, ABusyMainWindowOnlyBeeps) {
  state.shellState.UiState = 0;
  menus.mnu_Run.SetEnabled(true);
  menus.mnu_calculations.SetEnabled(true);
  const std::string caption = main.Caption();
  for (MenuItem* item : {&menus.mnu_calculations, &menus.mnu_loading, &menus.mnu_fatigue}) item->click();
  EXPECT_EQ(host.beeps, 3);
  EXPECT_EQ(main.Caption(), caption);
  EXPECT_FALSE(ds.frm_data_serv.Visible());
  EXPECT_FALSE(sn.frm_SN.Visible());
  EXPECT_EQ(state.fatigueDbState.DataServiceMode, 1);

  // With BeepEnabled 0 the busy check still blocks the step, but no beep is added, so the count
  // stays at 3.
  state.shellState.BeepEnabled = 0;
  menus.mnu_fatigue.click();
  EXPECT_EQ(host.beeps, 3);
  EXPECT_FALSE(ds.frm_data_serv.Visible());
}

// The first click only leaves the master screen: its frames are hidden and the captions and menus
// are reset, while the input frames stay hidden. A second use then builds the input view.
TEST_F(InputStepTest, LeavingTheMasterCurveScreenHidesOnlyThatScreenThenASecondUseRebuildsTheInputs) {
  ShowMasterCurveScreen();
  menus.mnu_calculations.click();
  EXPECT_EQ(main.Caption(), "DUVAK  -  Fatigue Life Analysis Program");
  EXPECT_FALSE(results.frm_master.Visible());
  EXPECT_FALSE(results.frm_master1.Visible());
  EXPECT_FALSE(menus.mnu_calculations.Enabled());
  EXPECT_EQ(menus.mnu_calculations.Caption(), "Check/Change &Input Data...");
  EXPECT_TRUE(menus.mnu_calculate.Enabled());
  EXPECT_FALSE(menus.mnu_form.Enabled());
  EXPECT_FALSE(menus.mnu_report.Enabled());
  EXPECT_FALSE(sn.frm_SN.Visible()) << "the input frames are left as they were";
  EXPECT_FALSE(loading.frm_Spectr.Visible());

  // The first click disabled the calculations item, so this calls the handler itself.
  mnu_calculations_Click(main);
  EXPECT_TRUE(sn.frm_SN.Visible());
  EXPECT_TRUE(main.dataBox().frm_DBox.Visible());
  EXPECT_TRUE(loading.frm_Spectr.Visible());
  EXPECT_FALSE(menus.mnu_calculations.Enabled());
}

// Every result control, the three mean-stress rows, the data service and analysis frames, the form
// and report menus and CalcAborted are set beforehand. This shows that the rebuild itself clears
// each of them rather than finding them clear.
TEST_F(InputStepTest, RebuildingTheInputViewHidesTheResultsAndPlacesTheDamageFrame) {
  DataBoxPanel& box = main.dataBox();
  box.Result.SetVisible(true);
  box.ScattFact.SetVisible(true);
  results.Pic_Dam.SetVisible(true);
  for (int i = 0; i <= 2; ++i) {
    box.DBmset(i).SetEnabled(true);
    box.DDBmse(i).SetVisible(true);
  }
  ds.frm_data_serv.SetVisible(true);
  main.problemDefinition().frm_analysis.SetVisible(true);
  menus.mnu_form.SetEnabled(true);
  menus.mnu_report.SetEnabled(true);
  state.results.CalcAborted = 1;

  mnu_calculations_Click(main);

  EXPECT_FALSE(box.Result.Visible());
  EXPECT_FALSE(box.ScattFact.Visible());
  EXPECT_FALSE(results.Pic_Dam.Visible());
  // Only rows 0 and 1 are checked here because row 2 is expected to be shown again, as the next
  // comment says.
  for (int i = 0; i <= 1; ++i) {
    EXPECT_FALSE(box.DBmset(i).Enabled()) << i;
    EXPECT_FALSE(box.DDBmse(i).Visible()) << i;
  }
  // The refreshed summary shows the notch factor of the mean-stress effect
  // again (mean stress accounted, feature specimen), ready to be typed.
  EXPECT_TRUE(box.DDBmse(2).Visible());
  EXPECT_TRUE(box.DBmset(2).Visible());
  EXPECT_TRUE(box.DBmset(2).Enabled());
  EXPECT_FALSE(ds.frm_data_serv.Visible());
  EXPECT_FALSE(main.problemDefinition().frm_analysis.Visible());
  EXPECT_FALSE(menus.mnu_form.Enabled());
  EXPECT_FALSE(menus.mnu_report.Enabled());
  EXPECT_TRUE(menus.mnu_calculate.Enabled());
  EXPECT_EQ(state.results.CalcAborted, 0);
  EXPECT_TRUE(box.pic_DBox.Visible());

  // The damage frame fills the lower-left quarter of the window. With a scale of 8000 by 6000 it
  // sits at left 0, top 3000, and is 4000 wide and 3000 high.
  Frame& dam = results.frm_Dam;
  EXPECT_TRUE(dam.Visible());
  EXPECT_FLOAT_EQ(dam.Left(), 0);
  EXPECT_FLOAT_EQ(dam.Top(), main.ScaleHeight() / 2);
  EXPECT_FLOAT_EQ(dam.Height(), main.ScaleHeight() / 2);
  EXPECT_FLOAT_EQ(dam.Width(), main.ScaleWidth() / 2);

  // The hourglass must be the first pointer set and the default pointer the one left at the end,
  // so the pointer is restored after the rebuild.
  ASSERT_FALSE(host.pointerHistory.empty());
  EXPECT_EQ(host.pointerHistory.front(), kPointerHourglass);
  EXPECT_EQ(host.mousePointer, kPointerDefault);
}

// The ranges of a master curve are kept from running backwards; a single case
// has one endurance limit, and keeps the stress range typed into its one box.
TEST_F(InputStepTest, RangesAndFocusOfEachAnalysisAndLoading) {
  // seFrom and seTo are the material's endurance-limit range, and rangeFrom and rangeTo are the
  // loading's stress range. wantSeTo and wantRangeTo are the expected ends after the rebuild.
  // Modes: 1 is a single case and 2 a master curve. Parameters: 1 is load level and 2 is endurance
  // limit. Loading types: 1 history, 2 spectrum, 3 constant amplitude, 4 distribution.
  struct Case {
    const char* what;
    int16_t mode, parameter, loadingType;
    float seFrom, seTo, rangeFrom, rangeTo;
    float wantSeTo, wantRangeTo;
    const char* frame;  // the loading frame shown
    const char* focus;  // "" when the focus stays
  };
  // Worked rows: a single-case spectrum keeps the range end 80 below its start 100, but SeTo 150
  // becomes SeFrom 200. An endurance-limit master with SeTo 150 below 200 gets SeTo 200 and focus
  // on SNset. A load-level master with range end 60 below 100 gets 100 and focus on the stress box
  // of its loading frame.
  const Case cases[] = {
      {"single case, constant amplitude", 1, 0, 3, 200, 300, 100, 150, 200, 150, "frm_Spectr", ""},
      {"single case, spectrum", 1, 0, 2, 200, 150, 100, 80, 200, 80, "frm_Spectr", ""},
      {"single case, distribution", 1, 0, 4, 200, 200, 100, 150, 200, 150, "frm_Distr", ""},
      {"single case, history", 1, 0, 1, 200, 200, 100, 150, 200, 150, "frm_Hist", ""},
      {"endurance-limit master, upper below lower", 2, 2, 3, 200, 150, 100, 150, 200, 150, "frm_Spectr", "SNset"},
      {"endurance-limit master, proper range", 2, 2, 3, 150, 200, 100, 100, 200, 100, "frm_Spectr", ""},
      {"load-level master, distribution backwards", 2, 1, 4, 200, 300, 100, 60, 200, 100, "frm_Distr", "DTSmaxt"},
      {"load-level master, distribution range", 2, 1, 4, 200, 300, 100, 160, 200, 160, "frm_Distr", ""},
      {"load-level master, spectrum backwards", 2, 1, 2, 200, 300, 100, 60, 200, 100, "frm_Spectr", "SSmaxt"},
      {"load-level master, constant amplitude range", 2, 1, 3, 200, 300, 100, 160, 200, 160, "frm_Spectr", ""},
  };
  // A fresh state, host and window for each case keep the fixture's objects untouched and the
  // cases independent.
  for (const Case& c : cases) {
    ProgramState s;
    FakeHost h;
    FormMain m(s, h);
    s.analysisOptions.AnalysisMode = c.mode;
    s.analysisOptions.MasterCurveParameter = c.parameter;
    s.analysisOptions.LoadingType = c.loadingType;
    s.materialData.SeFrom = c.seFrom;
    s.materialData.SeTo = c.seTo;
    s.loadingData.StressRangeFrom = c.rangeFrom;
    s.loadingData.StressRangeTo = c.rangeTo;
    // A history shows its frame only with a selected batch that holds points. The next test shows
    // a history without its batch getting no frame, so batch 1 is given 3 points.
    if (c.loadingType == loading_type::kHistory) {  // a history in place
      s.loadingDbState.SelectedLoadingBatch = 1;
      s.loadingDatabase.BatchPointCount[1] = 3;
    }
    // The stress boxes show once the loading diagrams have placed them.
    m.loadingFrames().DTSmaxt(0).SetVisible(true);
    m.loadingFrames().SSmaxt(0).SetVisible(true);

    // The rebuild is expected to correct the backwards ends, show the frame of the loading type
    // and, where it corrected a stress range, move the focus to that range's box.
    mnu_calculations_Click(m);

    EXPECT_EQ(s.materialData.SeTo, c.wantSeTo) << c.what;
    EXPECT_EQ(s.loadingData.StressRangeTo, c.wantRangeTo) << c.what;
    EXPECT_TRUE(m.frame(c.frame).Visible()) << c.what;
    // The damage frame is expected for every loading type except the distribution (4).
    EXPECT_EQ(m.results().frm_Dam.Visible(), c.loadingType != 4) << c.what;
    const Control* focus = m.ActiveControl();
    // An empty focus name marks a case where no control should be active.
    if (*c.focus) {
      ASSERT_NE(focus, nullptr) << c.what;
      EXPECT_EQ(focus->Name(), c.focus) << c.what;
      // Index 0 is the first box of the control array.
      EXPECT_EQ(focus->Index(), 0) << c.what;
    } else {
      // gtest streams the message only when the check fails, so focus->Name() is read only when
      // focus is non-null.
      EXPECT_EQ(focus, nullptr) << c.what << ": " << focus->Name();
    }
  }
}

// A job waiting for its batch (opened so) has no loading to show: the
// frame of the job on show before does not stay up over it. A distribution
// kept on a spectrum or history batch (No to giving the batch up) waits as
// well: the batch holds no Q, R or block volume of a distribution. A batch
// that holds one is shown.
TEST_F(InputStepTest, AJobWaitingForItsBatchShowsNoLoadingFrame) {
  // source 1 reads the loading from database batch 2, and source 2 takes it from the keyboard.
  // batchR is written as both the R and the Q of batch 2, points is that batch's point count, and
  // shown is the frame visibility expected after the rebuild.
  struct Case {
    const char* what;
    int16_t type;
    int16_t source;
    float batchR;
    int32_t points;
    bool shown;
  };
  const Case cases[] = {
      {"a history without its batch", loading_type::kHistory, 2, 0, 0, false},
      {"a distribution on a spectrum batch", loading_type::kDistribution, 1, 0, 0, false},
      {"a distribution on a history batch", loading_type::kDistribution, 1, 0, 9, false},
      {"a distribution on a batch of one", loading_type::kDistribution, 1, 2, 0, true},
      {"a distribution typed in", loading_type::kDistribution, 2, 0, 0, true},
  };
  for (const Case& c : cases) {
    ProgramState s;
    FakeHost h;
    FormMain m{s, h};
    s.analysisOptions.LoadingType = c.type;
    s.loadingDbState.LoadingSource = c.source;
    // Only a database source has a selected batch, batch 2. A keyboard source has none (0).
    s.loadingDbState.SelectedLoadingBatch = c.source == 1 ? 2 : 0;
    s.loadingDatabase.BatchR[2] = c.batchR;
    s.loadingDatabase.BatchQ[2] = c.batchR;
    s.loadingDatabase.BatchPointCount[2] = c.points;
    const float typed = 3.0f;  // the parameters of a distribution given up for the keyboard
    // A keyboard source keeps the typed 3.0 as its Q and R inputs, and a batch source mirrors the
    // batch. For example, the batch of one with R = Q = 2 gives inputs of 2 and its frame is
    // shown, while a spectrum batch gives 0 and its frame is hidden.
    s.loadingData.DistQInput = s.loadingData.DistRInput = c.source == 2 ? typed : c.batchR;
    Frame& frame = c.type == loading_type::kHistory ? m.loadingFrames().frm_Hist : m.loadingFrames().frm_Distr;
    // The frame is shown first so that a false result proves the rebuild hid it, not that it was
    // never shown.
    frame.SetVisible(true);
    mnu_calculations_Click(m);
    EXPECT_TRUE(m.snInputs().frm_SN.Visible()) << c.what;
    EXPECT_EQ(frame.Visible(), c.shown) << c.what;
  }
}

// With no loading batches, the only choice offered is to read a database. The other database
// choices are disabled, the other frames close, the master screen is undone, and the Next button
// stays disabled with the Run caption and tip.
TEST_F(InputStepTest, LoadingDataWithAnEmptyDatabaseOffersOnlyReading) {
  state.analysisOptions.LoadingType = 2;
  main.settings().frm_settings.SetVisible(true);
  main.problemDefinition().frm_analysis.SetVisible(true);
  main.loadingDb().frm_Load_Dbase.SetVisible(true);
  main.fatigueDb().frm_Fatigue_Dbase.SetVisible(true);
  menus.mnu_Run.SetEnabled(true);
  // The new-database box is checked first so its clearing to 0 can be seen.
  ds.chk_new_Dbase.SetValue(1);
  ShowMasterCurveScreen();

  menus.mnu_loading.click();

  EXPECT_EQ(state.fatigueDbState.DataServiceMode, 1);
  EXPECT_EQ(ds.chk_new_Dbase.Value(), 0);
  EXPECT_FALSE(ds.chk_new_Dbase.Enabled());
  EXPECT_FALSE(ds.chk_Edit_Dbase.Enabled());
  EXPECT_FALSE(ds.chk_Save_Dbase.Enabled());
  EXPECT_FALSE(ds.chk_Input_Dbase.Enabled());
  EXPECT_TRUE(ds.chk_Read_Dbase.Value());
  EXPECT_FALSE(menus.mnu_Run.Enabled());
  EXPECT_FALSE(menus.mnu_form.Enabled());
  EXPECT_FALSE(menus.mnu_report.Enabled());
  EXPECT_FALSE(results.frm_master.Visible());
  EXPECT_TRUE(menus.mnu_calculate.Enabled());
  EXPECT_FALSE(ds.cmd_data_next.Enabled()) << "the loading data are not ready";
  EXPECT_EQ(ds.cmd_data_next.Caption(), "&Run");
  EXPECT_EQ(ds.cmd_data_next.ToolTipText(), "Input the loading data");
  EXPECT_EQ(ds.frm_data_serv.Caption(), "Loading Data");
  EXPECT_TRUE(ds.frm_data_serv.Visible());
  EXPECT_FALSE(main.settings().frm_settings.Visible());
  EXPECT_FALSE(main.problemDefinition().frm_analysis.Visible());
  EXPECT_FALSE(main.loadingDb().frm_Load_Dbase.Visible());
  EXPECT_FALSE(main.fatigueDb().frm_Fatigue_Dbase.Visible());
  EXPECT_TRUE(ds.cmd_data_cancel.Default());
}

// mkdtemp replaces the XXXXXX with a unique name and creates the folder. An early return happens
// only when it fails, so the removal at the end always follows a folder that exists.
TEST_F(InputStepTest, LoadingDataWithBatchesSelectsBrowsingInTheDatabaseFolder) {
  char tmpl[] = "/tmp/input_step_test_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  // Both the data directory and the loading database's own folder point at the new folder, so the
  // Dir1 path must come out as that folder.
  state.fatigueDbState.DataDirectory[1] = state.loadingDbState.LoadingDbOwnFolder = tmpl;  // read there
  // Three batches make browsing the database the enabled, chosen choice.
  state.loadingDbState.LoadingBatchCount = 3;
  menus.mnu_loading.click();
  EXPECT_TRUE(ds.chk_Input_Dbase.Enabled());
  EXPECT_TRUE(ds.chk_Input_Dbase.Value());
  EXPECT_EQ(ds.Dir1.Path(), tmpl);
  std::filesystem::remove_all(tmpl);
}

// The caption and tip follow the input view: with the view up, a history that is not ready asks
// for its loading data and every other case offers the calculation; with the view down, the step
// offers checking the inputs. The enabled flag follows LoadingDataReady.
TEST_F(InputStepTest, LoadingDataStepButtonTexts) {
  struct Case {
    const char* what;
    bool ready;
    int16_t loadingType;
    bool inputViewUp;
    const char* caption;
    const char* tip;
  };
  const Case cases[] = {
      {"history not ready", false, 1, true, "&Run", "Input the loading data"},
      {"constant amplitude, inputs not seen yet", false, 3, false, "&Next", "Check the input parameters"},
      {"distribution, input view up", false, 4, true, "&Run", "Calculate fatigue life"},
      {"spectrum ready, inputs not seen yet", true, 2, false, "&Next", "Check the input parameters"},
      {"spectrum ready, input view up", true, 2, true, "&Run", "Calculate fatigue life"},
  };
  // All cases share the fixture's window, so each case sets every input it varies.
  for (const Case& c : cases) {
    state.wizardFlags.LoadingDataReady = c.ready;
    state.analysisOptions.LoadingType = c.loadingType;
    sn.frm_SN.SetVisible(c.inputViewUp);
    // The button is re-enabled before each case, so a false Enabled comes from this call.
    ds.cmd_data_next.SetEnabled(true);
    mnu_loading_Click(main);
    EXPECT_EQ(ds.cmd_data_next.Caption(), c.caption) << c.what;
    EXPECT_EQ(ds.cmd_data_next.ToolTipText(), c.tip) << c.what;
    EXPECT_EQ(ds.cmd_data_next.Enabled(), c.ready) << c.what;
  }
}

// With an empty material database, reading and editing are offered, reading is chosen, and the
// new-database box is checked but disabled. Next is enabled, but its caption and tip are left
// because the input view is not up.
TEST_F(InputStepTest, MaterialDataWithAnEmptyDatabaseOffersReadingAndEditingANewOne) {
  ShowMasterCurveScreen();
  // The button is preset disabled with the Next caption and tip so the test shows the step changes
  // the enabled flag but not the texts.
  ds.cmd_data_next.SetEnabled(false);
  ds.cmd_data_next.SetCaption("&Next");
  ds.cmd_data_next.SetToolTipText("Check the input parameters");
  menus.mnu_Run.SetEnabled(true);

  menus.mnu_fatigue.click();

  EXPECT_EQ(state.fatigueDbState.DataServiceMode, 2);
  EXPECT_FALSE(results.frm_master.Visible());
  EXPECT_TRUE(menus.mnu_calculate.Enabled());
  EXPECT_FALSE(ds.chk_Input_Dbase.Enabled());
  EXPECT_TRUE(ds.chk_Edit_Dbase.Enabled());
  EXPECT_TRUE(ds.chk_Read_Dbase.Enabled());
  EXPECT_TRUE(ds.chk_Read_Dbase.Value());
  EXPECT_EQ(ds.chk_new_Dbase.Value(), 1);
  EXPECT_FALSE(ds.chk_new_Dbase.Enabled());
  EXPECT_TRUE(ds.cmd_data_next.Enabled());
  EXPECT_EQ(ds.cmd_data_next.Caption(), "&Next") << "left as it was: the input view is not up";
  EXPECT_EQ(ds.cmd_data_next.ToolTipText(), "Check the input parameters");
  EXPECT_TRUE(ds.cmd_data_cancel.Default());
  EXPECT_FALSE(menus.mnu_Run.Enabled());
  EXPECT_FALSE(menus.mnu_form.Enabled());
  EXPECT_FALSE(menus.mnu_report.Enabled());
  EXPECT_EQ(ds.frm_data_serv.Caption(), "Material Data");
  EXPECT_TRUE(ds.frm_data_serv.Visible());

  // The distribution tag stays hidden, top-aligned with Label28(0), and ends 80 units times
  // FontScale to its left. At FontScale 1.5 the gap is 120.
  FatigueDbPanel& fdb = main.fatigueDb();
  const Label& tag = fdb.dN_distr(3);
  EXPECT_FALSE(tag.Visible());
  EXPECT_FLOAT_EQ(tag.Top(), fdb.Label28(0).Top());
  EXPECT_FLOAT_EQ(tag.Left() + tag.Width(), fdb.Label28(0).Left() - 80 * state.layoutScales.FontScale);
}

// Two fatigue batches with the read folder set to Dir1's current path enable browsing, choose it,
// allow saving, and enable but do not check the new-database box. The visible SN frame with
// constant amplitude makes Next offer the calculation.
TEST_F(InputStepTest, MaterialDataWithBatchesSelectsBrowsingAndAllowsSaving) {
  state.fatigueDbState.FatigueBatchCount = 2;
  // The data directory and own folder are set to Dir1's current path so the selected browse path
  // stays where Dir1 already is.
  state.fatigueDbState.DataDirectory[2] = state.fatigueDbState.FatigueDbOwnFolder = ds.Dir1.Path();  // read there
  state.analysisOptions.LoadingType = 3;
  sn.frm_SN.SetVisible(true);
  menus.mnu_fatigue.click();
  EXPECT_TRUE(ds.chk_new_Dbase.Enabled());
  EXPECT_EQ(ds.chk_new_Dbase.Value(), 0);
  EXPECT_TRUE(ds.chk_Input_Dbase.Enabled());
  EXPECT_TRUE(ds.chk_Input_Dbase.Value());
  EXPECT_TRUE(ds.chk_Save_Dbase.Enabled());
  EXPECT_EQ(ds.cmd_data_next.Caption(), "&Run");
  EXPECT_EQ(ds.cmd_data_next.ToolTipText(), "Calculate fatigue life");
}

}  // namespace
