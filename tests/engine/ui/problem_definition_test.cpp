/*
 * Tests the problem-definition dialog: the Target menu opens it, and its option buttons write the
 * Dlg fields of AnalysisDialogState while enabling and recaptioning the other groups. OK commits
 * the dialog into AnalysisOptions, the component data, the wizard flags and the menus, and Cancel
 * leaves AnalysisOptions as they were. Questions raised on OK are answered from answers queued on
 * the FakeHost beforehand. PresetDialogFromOptions, which copies committed options back into the
 * dialog, and ApplyAnalysisOptions, which applies them without the dialog, are tested as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/problem_definition.h"
#include "engine/ui/engine_commands.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "montecarlo/ui/mcs_options_panel.h"
#include "program_state.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "support/fake_host.h"
#include "support/message_trace.h"

namespace {

// d and ao are const references into state, so each check reads the live value after the last
// click. Members are built in declaration order, so main precedes the panel reference p.
class ProblemDefinitionTest : public ::testing::Test {
 protected:
  ProgramState state;
  FakeHost host;
  MessagesOnFailure trace{host};
  FormMain main{state, host};
  ProblemDefinitionPanel& p = main.problemDefinition();
  const AnalysisDialogState& d = state.analysisDialogState;
  const AnalysisOptions& ao = state.analysisOptions;

  void Open() { main.menus().mnu_target.click(); }
  void Ok() { p.cmd_analysis_done.click(); }
};

// MseQuestionAnswered is set to 1 first, so its reset to 0 proves chk_account's Click ran while
// the dialog was preset.
TEST_F(ProblemDefinitionTest, FirstOpeningPresetsTheCommittedDefaults) {
  state.results.MseQuestionAnswered = 1;
  Open();
  EXPECT_TRUE(p.frm_analysis.Visible());
  for (OptionButton* on : {&p.chk_single, &p.chk_load, &p.chk_constant, &p.chk_account, &p.chk_notched,
                           &p.chk_nominal, &p.chk_ns_neglect})
    EXPECT_TRUE(on->Value()) << on->Name();
  for (OptionButton* off : {&p.chk_master, &p.chk_end_limit, &p.chk_history, &p.chk_spectrum, &p.chk_neglect,
                            &p.chk_unnotch, &p.chk_local, &p.chk_ns_account})
    EXPECT_FALSE(off->Value()) << off->Name();
  EXPECT_EQ(d.DlgAnalysisMode, 1);
  EXPECT_EQ(d.DlgLoadingType, 3);
  EXPECT_EQ(d.DlgMeanStressOption, 2);
  EXPECT_EQ(d.DlgSNDataSpecimen, 1);
  EXPECT_EQ(d.DlgStressApproach, 1);
  EXPECT_EQ(d.DlgNotchSensitivity, 1);
  EXPECT_EQ(state.results.MseQuestionAnswered, 0);  // chk_account's Click ran
  // The set-up writes "Next"; chk_constant's Click then runs UpdateStepButtons,
  // which writes the caption with its access key.
  EXPECT_EQ(p.Cmd_analysis_next.Caption(), "&Next");
  EXPECT_EQ(p.Cmd_analysis_next.ToolTipText(), "Check the input parameters");
  EXPECT_TRUE(p.Cmd_analysis_next.HasFocus());
  EXPECT_TRUE(p.Cmd_analysis_next.Default());
  EXPECT_FALSE(main.menus().mnu_Run.Enabled());
  EXPECT_FALSE(main.menus().mnu_form.Enabled());
}

// A busy window opens nothing and beeps once. The buttons keep the values they had before any
// preset, so chk_history stays on.
TEST_F(ProblemDefinitionTest, BusyMainWindowOnlyBeeps) {
  state.shellState.UiState = 0;
  Open();
  EXPECT_FALSE(p.frm_analysis.Visible());
  EXPECT_EQ(host.beeps, 1);
  EXPECT_TRUE(p.chk_history.Value());
}

// The beta distribution disables accounting for mean stress and forces neglect (option 1). The
// spectrum enables accounting again but keeps neglect chosen.
TEST_F(ProblemDefinitionTest, OptionButtonsAdjustTheOtherGroups) {
  Open();
  p.chk_beta_distrib.click();
  EXPECT_FALSE(p.chk_account.Enabled());
  EXPECT_TRUE(p.chk_neglect.Value());
  EXPECT_EQ(d.DlgMeanStressOption, 1);
  p.chk_spectrum.click();
  EXPECT_TRUE(p.chk_account.Enabled());
  EXPECT_TRUE(p.chk_neglect.Value());

  // The copy is by value, so the comparison below shows none of the clicks changed the committed
  // options.
  const AnalysisOptions committed = ao;
  // The local approach forces the unnotched specimen, disables notched and enables
  // notch-sensitivity accounting. Going back to nominal re-enables notched but keeps unnotched
  // chosen.
  p.chk_local.click();
  EXPECT_TRUE(p.chk_unnotch.Value());
  EXPECT_FALSE(p.chk_notched.Enabled());
  EXPECT_TRUE(p.chk_ns_account.Enabled());
  EXPECT_EQ(d.DlgStressApproach, 2);
  p.chk_nominal.click();
  EXPECT_TRUE(p.chk_notched.Enabled());
  EXPECT_TRUE(p.chk_unnotch.Value());
  // A notched specimen then disables the notch-sensitivity group and returns it to neglect (1),
  // even after accounting was chosen.
  p.chk_ns_account.click();
  p.chk_notched.click();
  EXPECT_FALSE(p.frm_anal_ns.Enabled());
  EXPECT_TRUE(p.chk_ns_neglect.Value());
  EXPECT_EQ(d.DlgNotchSensitivity, 1);
  // The committed options and their tags wait for OK.
  EXPECT_EQ(ao, committed);

  // A single case labels the pair Deterministic and Probabilistic. Choosing Probabilistic disables
  // the master curve until Deterministic is chosen again.
  p.chk_master.click();
  p.chk_single.click();
  EXPECT_EQ(p.frm_anal_parameter.Caption(), "Analysis");
  EXPECT_EQ(p.chk_load.Caption(), "Deterministic");
  EXPECT_EQ(p.chk_end_limit.Caption(), "Probabilistic");
  p.chk_end_limit.click();
  EXPECT_FALSE(p.chk_master.Enabled());
  p.chk_load.click();
  EXPECT_TRUE(p.chk_master.Enabled());
}

// For a keyboard distribution (source 2, type 2) with a beta distribution, the master curve allows
// only the endurance limit: load level is disabled and the endurance limit is chosen (DlgParameter
// 2).
TEST_F(ProblemDefinitionTest, MasterCurveOfATypedInDistributionIsOverTheEnduranceLimit) {
  Open();
  state.loadingDbState.LoadingSource = 2;
  state.loadingData.DistributionType = 2;
  p.chk_beta_distrib.click();
  p.chk_master.click();
  EXPECT_EQ(p.chk_end_limit.Caption(), "Endurace Limit");
  EXPECT_FALSE(p.chk_load.Enabled());
  EXPECT_TRUE(p.chk_end_limit.Value());
  EXPECT_EQ(d.DlgParameter, 2);

  state.loadingDbState.LoadingSource = 1;  // a database batch keeps "Load Level"
  p.chk_single.click();
  p.chk_load.click();
  p.chk_master.click();
  EXPECT_TRUE(p.chk_load.Enabled());
  EXPECT_TRUE(p.chk_load.Value());
}

// A master curve over the endurance limit commits mode 2, parameter 2, kind 1. A probabilistic
// single case commits mode 1, parameter 0, kind 2, shows the simulation option and results menu,
// and hides the report menu.
TEST_F(ProblemDefinitionTest, OkCommitsTargetAndAnalysisKind) {
  Open();
  p.chk_master.click();
  p.chk_end_limit.click();
  Ok();
  EXPECT_FALSE(p.frm_analysis.Visible());
  EXPECT_EQ(ao.AnalysisMode, 2);
  EXPECT_EQ(ao.MasterCurveParameter, 2);
  EXPECT_EQ(ao.AnalysisKind, 1);

  Open();
  p.chk_single.click();
  p.chk_end_limit.click();
  Ok();
  EXPECT_EQ(ao.AnalysisMode, 1);
  EXPECT_EQ(ao.MasterCurveParameter, 0);
  EXPECT_EQ(ao.AnalysisKind, 2);
  EXPECT_TRUE(main.mcsOptions().No_simult.Visible());
  EXPECT_FALSE(main.menus().mnu_report.Visible());
  EXPECT_TRUE(main.menus().mnu_MCSres_L.Visible());

  // Reopening shows "Probabilistic" again.
  p.chk_load.SetValue(true);
  Open();
  EXPECT_TRUE(p.chk_end_limit.Value());
  EXPECT_EQ(d.DlgParameter, 2);
}

// A master curve over Kt (a job file's) made a single case: the kind of
// analysis is the one the pair shows, never the parameter Kt (3), which no
// job file takes as a kind.
TEST_F(ProblemDefinitionTest, ASingleCaseAfterAMasterCurveOverKtIsOfTheKindOnShow) {
  // The pair is set without a click, as if left from before. PresetDialogFromOptions then copies
  // mode 2 with parameter 3 into the dialog, and the committed kind follows the pair: 1 for
  // Deterministic, 2 for Probabilistic.
  for (const bool probabilistic : {false, true}) {
    (probabilistic ? p.chk_end_limit : p.chk_load).SetValue(true);  // as the pair was left
    state.analysisOptions.AnalysisMode = 2;
    state.analysisOptions.MasterCurveParameter = 3;
    PresetDialogFromOptions(state);
    Open();
    ASSERT_EQ(d.DlgParameter, 3);
    p.chk_single.click();
    Ok();
    EXPECT_EQ(ao.AnalysisMode, 1);
    EXPECT_EQ(ao.AnalysisKind, probabilistic ? 2 : 1);
  }
}

// With Kt 2.2 and Kf 1.7, the default feature specimen sets the specimen's factor to 1.0 and keeps
// Kf. A plain specimen with the local approach gives both the specimen's factor and Kf the value
// of Kt, 2.2.
TEST_F(ProblemDefinitionTest, OkCommitsSpecimenApproachAndNotchSensitivity) {
  state.componentData.Kt = 2.2f;
  state.componentData.Kf = 1.7f;
  Open();
  Ok();  // feature specimen: only the specimen's factor changes
  EXPECT_EQ(state.componentData.SpecimenNotchFactor, 1.0f);
  EXPECT_EQ(state.componentData.Kf, 1.7f);
  EXPECT_EQ(ao.SpecimenTag, "FS/");
  EXPECT_EQ(ao.StressApproach, 1);
  EXPECT_EQ(ao.JobStressApproach, 1);
  EXPECT_EQ(ao.StressApproachText, "Nominal Strs/Strn");
  EXPECT_EQ(ao.NotchSensitivityMode, 1);
  EXPECT_EQ(ao.JobNotchSensitivity, 1);
  EXPECT_TRUE(state.wizardFlags.LoadingDataReady);
  EXPECT_TRUE(main.menus().mnu_calculations.Enabled());
  EXPECT_FALSE(main.formShow().mnu_prt_res.Visible());
  EXPECT_EQ(main.formShow().mnu_prt1.Caption(), "&Print");

  Open();
  p.chk_local.click();
  p.chk_ns_account.click();
  Ok();
  EXPECT_EQ(ao.SNDataSpecimen, 2);
  EXPECT_EQ(state.componentData.SpecimenNotchFactor, 2.2f);
  EXPECT_EQ(state.componentData.Kf, 2.2f);
  EXPECT_EQ(ao.SpecimenText, "Plain Specimen");
  EXPECT_EQ(ao.StressApproachText, "Local Strs/Strn");
  EXPECT_EQ(ao.NotchSensitivityTag, "NS(+)/");
  EXPECT_EQ(main.dataBox().SCF(0).Caption(), "Stress Conc. Factor:  Kt = ");
  EXPECT_EQ(main.dataBox().DDBmse(2).Caption(), "Kt = ");

  // The next opening presets the approach and sensitivity committed here.
  p.chk_nominal.SetValue(true);
  p.chk_ns_neglect.SetValue(true);
  Open();
  EXPECT_TRUE(p.chk_local.Value());
  EXPECT_TRUE(p.chk_ns_account.Value());
}

// OK is pressed first so committed defaults exist. The later changes and Cancel must leave those
// options, their tags and texts, the loading type 3 and the Run menu as committed.
TEST_F(ProblemDefinitionTest, CancelLeavesTheCommittedDefinitionAndItsTags) {
  Open();
  Ok();
  Open();
  p.chk_local.click();
  p.chk_ns_account.click();
  p.chk_beta_distrib.click();
  p.cmd_analysis_cancel.click();
  EXPECT_FALSE(p.frm_analysis.Visible());
  EXPECT_EQ(ao.StressApproach, 1);
  EXPECT_EQ(ao.StressApproachTag, "NomS/");
  EXPECT_EQ(ao.StressApproachText, "Nominal Strs/Strn");
  EXPECT_EQ(ao.SpecimenTag, "FS/");
  EXPECT_EQ(ao.NotchSensitivityTag, "NS(-)/");
  EXPECT_EQ(ao.NotchSensitivityText, "Notch Sensitivity (-)");
  EXPECT_EQ(ao.LoadingType, 3);
  EXPECT_TRUE(p.chk_beta_distrib.Value());  // the buttons stay as the user left them
  EXPECT_TRUE(state.wizardFlags.LoadingDataReady);
  EXPECT_TRUE(main.menus().mnu_Run.Enabled());
}

// A spectrum is committed as type 2, but with no levels in state the loading is not ready, and Run
// and the calculations item stay disabled.
TEST_F(ProblemDefinitionTest, SpectrumWithoutLevelsStopsAfterCommitting) {
  Open();
  p.chk_spectrum.click();
  Ok();
  EXPECT_EQ(ao.LoadingType, 2);
  EXPECT_FALSE(p.frm_analysis.Visible());
  EXPECT_FALSE(main.menus().mnu_Run.Enabled());
  EXPECT_FALSE(main.menus().mnu_calculations.Enabled());
  EXPECT_FALSE(state.wizardFlags.LoadingDataReady);
}

TEST_F(ProblemDefinitionTest, DistributionBatchWithoutParametersOffersTheKeyboard) {
  state.loadingDbState.LoadingSource = 1;
  state.loadingDbState.SelectedLoadingBatch = 3;
  Open();
  p.chk_beta_distrib.click();
  host.QueueAnswer(kAnswerYes);
  Ok();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text,
            "Sorry, There is no Distribution in the Data Batch!\rWould you like to abandon the data batch\r"
            "and input arbitrary parameters through the keyboard?");
  EXPECT_EQ(host.messages[0].title, " Loading Data");
  EXPECT_EQ(host.messages[0].defaultButton, 1);
  EXPECT_EQ(state.loadingDbState.SelectedLoadingBatch, 0);
  EXPECT_EQ(state.loadingDbState.LoadingSource, 2);
  EXPECT_EQ(state.jobTexts.LoadingName, "???");
  EXPECT_TRUE(state.wizardFlags.LoadingDataReady);
  EXPECT_EQ(state.loadingData.StressInputMode, 1);
}

// Batch 2 with 5 points and 5 levels taken as a spectrum raises a mean-stress question with
// default button 2. Answering No leaves ApplyAccepted and readiness false. Reopening, choosing
// accounting and answering Yes accepts it, records the answer as 1 and shows SNtht(3).
TEST_F(ProblemDefinitionTest, MeanStressQuestionOnOk) {
  state.loadingDbState.SelectedLoadingBatch = 2;
  state.loadingDatabase.BatchPointCount[2] = 5;
  state.loadingDatabase.BatchLevelCount[2] = 5;
  state.loadingData.SpectrumLevelCount = 5;  // the batch's levels, taken with it
  Open();
  p.chk_spectrum.click();
  host.QueueAnswer(kAnswerNo);
  Ok();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Data Without Mean Stress Effect!\r          Continue?");
  EXPECT_EQ(host.messages[0].title, "Current Data Batch");
  EXPECT_EQ(host.messages[0].defaultButton, 2);
  EXPECT_EQ(ao.MeanStressOption, 1);
  EXPECT_TRUE(p.chk_account.Value());
  EXPECT_FALSE(state.wizardFlags.ApplyAccepted);
  EXPECT_FALSE(state.wizardFlags.LoadingDataReady);

  Open();
  p.chk_account.click();
  host.QueueAnswer(kAnswerYes);
  Ok();
  EXPECT_TRUE(state.wizardFlags.ApplyAccepted);
  EXPECT_EQ(state.results.MseQuestionAnswered, 1);
  EXPECT_TRUE(state.wizardFlags.LoadingDataReady);
  EXPECT_TRUE(main.snInputs().SNtht(3).Visible());
}

// With the SN frame up, the dialog opens with Cancel as its default. OK enables calculate, hides
// the result, writes ScalingFactorMax 1.5 as "1.5" into the history's factor box, sets
// DamageDisplayMode to -1 and shows the damage frame.
TEST_F(ProblemDefinitionTest, OkInTheMainViewReadiesTheCalculation) {
  main.snInputs().frm_SN.SetVisible(true);
  state.loadingData.ScalingFactorMax = 1.5f;
  Open();
  EXPECT_TRUE(p.cmd_analysis_cancel.Default());
  main.dataBox().Result.SetVisible(true);
  Ok();
  EXPECT_TRUE(main.menus().mnu_calculate.Enabled());
  EXPECT_FALSE(main.dataBox().Result.Visible());
  EXPECT_EQ(main.loadingFrames().SHscalt(0).Text(), "1.5") << "the history's factor box follows the factor";
  EXPECT_EQ(state.resultsDisplay.DamageDisplayMode, -1);
  EXPECT_TRUE(main.results().frm_Dam.Visible());
}

// ApplyAnalysisOptions applies options without the dialog. For a plain specimen (2) Kf takes Kt
// 2.0. Option 1 zeroes StressMinOrMean from 30 and disables its box. Kind 2 shows the simulation
// option. Loading becomes ready, Run is enabled and the dialog stays closed.
TEST_F(ProblemDefinitionTest, ApplyAnalysisOptionsFollowsAJobFile) {
  state.analysisOptions.SNDataSpecimen = 2;
  state.analysisOptions.MeanStressOption = 1;
  state.analysisOptions.AnalysisKind = 2;
  state.componentData.Kt = 2.0f;
  state.loadingData.StressMinOrMean = 30.0f;
  ApplyAnalysisOptions(main);
  EXPECT_EQ(state.componentData.Kf, 2.0f);
  EXPECT_EQ(state.loadingData.StressMinOrMean, 0.0f);
  EXPECT_FALSE(main.loadingFrames().SSmeant.Enabled());
  EXPECT_FALSE(main.snInputs().SNtht(2).Visible());
  EXPECT_TRUE(main.mcsOptions().No_simul.Visible());
  EXPECT_TRUE(state.wizardFlags.LoadingDataReady);
  EXPECT_TRUE(main.menus().mnu_Run.Enabled());
  EXPECT_FALSE(p.frm_analysis.Visible());
}

}  // namespace
