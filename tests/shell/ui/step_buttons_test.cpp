/*
 * Tests how the Next and Run buttons' captions and tips, the frames on show and the menus follow
 * the state of the job's steps. The fixture builds a real FormMain over a ProgramState and a
 * FakeHost, and swaps the problem definition's OK for a stub whose outcome each test sets through
 * okAccepts and okFindsLoadingReady. Its helpers set the dialog's loading type or copy the loading
 * browser's OK, then call UpdateStepButtons so the texts are worked out again. The tests then
 * click buttons and menus in a user's order and check what opens, closes and is enabled.
 */
#include "shell/ui/step_buttons.h"

#include <gtest/gtest.h>

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "program_state.h"
#include "shell/ui/form_main.h"
#include "shell/ui/shell_commands.h"
#include "support/fake_host.h"
#include "support/message_trace.h"

namespace {

class StepButtonsTest : public ::testing::Test {
 protected:
  // The stub runs wherever Next calls OK, and okRuns counts its runs, so a test can tell whether
  // Next went through OK at all.
  void SetUp() override {
    // The problem definition's OK as far as the step buttons see it: it
    // commits the loading type, decides the loading readiness and the
    // mean-stress answer, and closes its frame.
    analysis.cmd_analysis_done.onClick = [this] {
      ++okRuns;
      state.analysisOptions.LoadingType = state.analysisDialogState.DlgLoadingType;
      // Loading readiness is decided only on an accept, so a refused OK leaves LoadingDataReady as
      // it was.
      state.wizardFlags.ApplyAccepted = okAccepts;
      if (okAccepts) state.wizardFlags.LoadingDataReady = okFindsLoadingReady;
      analysis.frm_analysis.SetVisible(false);
    };
  }

  void OpenProblemDefinition(int16_t loadingType) {
    analysis.frm_analysis.SetVisible(true);
    state.analysisDialogState.DlgLoadingType = loadingType;
    // Without this call the buttons keep the texts of the last loading type, since setting
    // DlgLoadingType alone repaints nothing.
    UpdateStepButtons(main);
  }

  // What the loading browser's OK does with a spectrum batch.
  void SelectSpectrumBatch(int16_t batch) {
    // Both level counts are nonzero, as a batch with levels would give, and Run is enabled as the
    // browser enables it.
    state.loadingDatabase.BatchLevelCount[batch] = 12;
    state.loadingData.SpectrumLevelCount = 12;
    state.loadingDbState.SelectedLoadingBatch = batch;
    state.loadingDbState.LoadingSource = 1;
    state.wizardFlags.LoadingDataReady = true;
    ds.cmd_data_next.SetEnabled(true);
    UpdateStepButtons(main);
  }

  void ExpectTexts(const CommandButton& b, const char* caption, const char* tip) {
    EXPECT_EQ(b.Caption(), caption) << b.Name();
    EXPECT_EQ(b.ToolTipText(), tip) << b.Name();
  }

  ProgramState state;
  FakeHost host;
  MessagesOnFailure trace{host};
  FormMain main{state, host};
  MainMenus& menus = main.menus();
  ProblemDefinitionPanel& analysis = main.problemDefinition();
  DataServicePanel& ds = main.dataService();
  SnFramePanel& sn = main.snInputs();
  int okRuns = 0;
  bool okAccepts = true;
  bool okFindsLoadingReady = true;
};

// The committed type 3 and batch 4, which has no levels, are ignored: with the dialog on 2 the
// data button reads Run with the loading tip.
TEST_F(StepButtonsTest, TheTextsFollowTheDialogsLoadingTypeNotTheCommittedOne) {
  state.analysisOptions.LoadingType = 3;
  state.loadingDbState.SelectedLoadingBatch = 4;
  OpenProblemDefinition(2);  // a spectrum chosen, the batch has no levels
  ExpectTexts(analysis.Cmd_analysis_next, "&Next", "Input the loading data");
  ExpectTexts(ds.cmd_data_next, "&Run", "Input the loading data");

  OpenProblemDefinition(3);
  ExpectTexts(analysis.Cmd_analysis_next, "&Next", "Check the input parameters");
  ExpectTexts(ds.cmd_data_next, "&Next", "Check the input parameters");

  // Once the S-N frame is on show, both buttons lead to the calculation, whichever type is chosen.
  sn.frm_SN.SetVisible(true);
  UpdateStepButtons(main);
  ExpectTexts(analysis.Cmd_analysis_next, "&Run", "Calculate fatigue life");
  ExpectTexts(ds.cmd_data_next, "&Run", "Calculate fatigue life");
}

TEST_F(StepButtonsTest, CaptionsThroughAWholeJobAndTheRoadBack) {
  // Problem definition: a spectrum whose batch is not there yet.
  OpenProblemDefinition(2);
  ExpectTexts(analysis.Cmd_analysis_next, "&Next", "Input the loading data");
  // An OK that finds no loading ready sends Next to the loading input, with its Run button
  // disabled until a batch is taken.
  okFindsLoadingReady = false;
  analysis.Cmd_analysis_next.click();
  EXPECT_EQ(okRuns, 1);
  EXPECT_FALSE(menus.mnu_calculations.Enabled());
  ASSERT_TRUE(ds.frm_data_serv.Visible()) << "Next leads to the loading input";
  EXPECT_EQ(ds.frm_data_serv.Caption(), "Loading Data");
  ExpectTexts(ds.cmd_data_next, "&Run", "Input the loading data");
  EXPECT_FALSE(ds.cmd_data_next.Enabled());

  // A batch is selected: the next step is the input view.
  SelectSpectrumBatch(4);
  ExpectTexts(ds.cmd_data_next, "&Next", "Check the input parameters");
  ds.cmd_data_next.click();
  EXPECT_TRUE(sn.frm_SN.Visible());
  EXPECT_FALSE(ds.frm_data_serv.Visible());
  EXPECT_TRUE(menus.mnu_Run.Enabled());
  EXPECT_FALSE(menus.mnu_calculations.Enabled());

  // Material data, then Run.
  menus.mnu_fatigue.click();
  ASSERT_TRUE(ds.frm_data_serv.Visible());
  EXPECT_EQ(ds.frm_data_serv.Caption(), "Material Data");
  ExpectTexts(ds.cmd_data_next, "&Run", "Calculate fatigue life");
  // The damage bars are put on show first, so the next check proves that Run takes them away.
  main.results().Pic_Dam.SetVisible(true);
  ds.cmd_data_next.click();
  EXPECT_FALSE(ds.frm_data_serv.Visible());
  EXPECT_FALSE(main.results().Pic_Dam.Visible());
  EXPECT_TRUE(menus.mnu_Run.Enabled());

  // The life is shown; "Check/Change &Input Data..." leads back to the inputs.
  DataBoxPanel& box = main.dataBox();
  box.Result.SetVisible(true);
  main.results().Pic_Dam.SetVisible(true);
  menus.mnu_calculations.SetEnabled(true);
  menus.mnu_calculations.click();
  EXPECT_FALSE(box.Result.Visible());
  EXPECT_FALSE(main.results().Pic_Dam.Visible());
  EXPECT_TRUE(sn.frm_SN.Visible());
  EXPECT_FALSE(menus.mnu_calculations.Enabled());

  // A changed problem definition runs straight on to the calculation.
  okFindsLoadingReady = true;
  OpenProblemDefinition(2);
  ExpectTexts(analysis.Cmd_analysis_next, "&Run", "Calculate fatigue life");
  // The host's count of yields is taken here, so a rise proves that the run let the host handle
  // events.
  const int yields = host.doEventsCalls;
  analysis.Cmd_analysis_next.click();
  EXPECT_EQ(okRuns, 2);
  EXPECT_FALSE(analysis.frm_analysis.Visible());
  EXPECT_FALSE(ds.frm_data_serv.Visible());
  EXPECT_GT(host.doEventsCalls, yields);
}

TEST_F(StepButtonsTest, ANoToTheMeanStressQuestionStopsAndTheNextPressGoesOn) {
  OpenProblemDefinition(3);
  // A refused OK stands for a No to the mean-stress question, and nothing must open.
  okAccepts = false;
  analysis.Cmd_analysis_next.click();
  EXPECT_TRUE(state.wizardFlags.ApplyAccepted);
  EXPECT_FALSE(sn.frm_SN.Visible());
  EXPECT_FALSE(ds.frm_data_serv.Visible());

  okAccepts = true;
  OpenProblemDefinition(3);
  analysis.Cmd_analysis_next.click();
  EXPECT_TRUE(sn.frm_SN.Visible()) << "a constant amplitude goes to the input view";
}

TEST_F(StepButtonsTest, RunWithoutLoadingDataOpensTheLoadingInputAndTakesCalculateAway) {
  state.analysisOptions.LoadingType = 2;
  menus.mnu_calculate.SetEnabled(true);
  // Called directly with a spectrum type and no loading ready, as Run from a menu would do.
  cmd_data_next_Click(main);
  EXPECT_TRUE(ds.frm_data_serv.Visible());
  EXPECT_EQ(ds.frm_data_serv.Caption(), "Loading Data");
  EXPECT_FALSE(menus.mnu_calculate.Enabled());
  EXPECT_FALSE(menus.mnu_Run.Enabled());
  EXPECT_FALSE(menus.mnu_calculations.Enabled());
}

// Next on the problem definition closes its frame only after the
// endurance-limit check: an empty endurance-limit range opens its input.
TEST_F(StepButtonsTest, AnEmptyEnduranceLimitRangeIsNotCalculated) {
  // This stub leaves the frame open, so the frame's state shows only what the endurance-limit
  // check decides.
  analysis.cmd_analysis_done.onClick = [this] { state.wizardFlags.LoadingDataReady = true; };
  sn.frm_SN.SetVisible(true);
  state.analysisOptions.AnalysisMode = 2;
  state.analysisOptions.MasterCurveParameter = 2;
  // With SeFrom equal to SeTo the master-curve range over the endurance limit is empty, so the
  // frame must stay open.
  state.materialData.SeFrom = state.materialData.SeTo = 200;
  analysis.frm_analysis.SetVisible(true);
  analysis.Cmd_analysis_next.click();
  EXPECT_TRUE(analysis.frm_analysis.Visible());

  // A range of 200 to 260 is not empty, and Next closes the frame.
  state.materialData.SeTo = 260;
  analysis.Cmd_analysis_next.click();
  EXPECT_FALSE(analysis.frm_analysis.Visible());
}

}  // namespace
