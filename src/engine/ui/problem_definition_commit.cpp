// OK and Cancel of the problem-definition frame, and the re-application of a
// committed definition read from a job file.

#include "component/ui/data_box_panel.h"
#include "diagrams/results_display.h"
#include "diagrams/ui/diagram_services.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/job_checks.h"
#include "engine/problem_definition.h"
#include "engine/ui/analysis_menus.h"
#include "engine/ui/engine_commands.h"
#include "engine/ui/input_step_commands.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/scaling_factor.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "platform/runtime/format.h"
#include "platform/draw/surface.h"
#include "program_state.h"
#include "shell/ui/control_utilities.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "shell/user_messages.h"

namespace {

// The mean-stress boxes: enabled while the mean stress is accounted; a
// neglected one (zeroed by the commit) shows in both disabled boxes.
void SwitchMeanStressBoxes(FormMain& main) {
  const ProgramState& s = main.state();
  LoadingFramesPanel& lf = main.loadingFrames();
  if (s.analysisOptions.MeanStressOption != mean_stress_option::kNeglect) {
    EnableControl(lf.SSmeant);
    EnableControl(lf.DTmeant);
    return;
  }
  const std::string shown = Format(s.loadingData.StressMinOrMeanInput * s.loadingUnits.LoadUnitFactor, "####0.0#");
  for (TextBox* box : {&lf.SSmeant, &lf.DTmeant}) {
    DisableControl(*box);
    box->SetText(shown);
  }
}

// The Sy and Su inputs of the S-N frame are on show while the mean stress is
// accounted, and only then (E takes Sy's place while it is neglected).
void ShowStrengthInputs(FormMain& main) {
  const bool on = main.state().analysisOptions.MeanStressOption != mean_stress_option::kNeglect;
  SnFramePanel& sn = main.snInputs();
  for (int i : {2, 3}) {
    sn.SNth(i).SetVisible(on);
    sn.SNtht(i).SetVisible(on);
  }
}

}  // namespace

// The end of OK: the main view, when it is up, follows the new definition.
void ProblemDefinitionPanel::UpdateMainView() {
  ProgramState& s = main.state();
  const AnalysisOptions& ao = s.analysisOptions;
  LoadingData& ld = s.loadingData;
  LoadingFramesPanel& lf = main.loadingFrames();
  ResultFramesPanel& rf = main.results();
  if (ao.AnalysisMode == analysis_mode::kSingleCase ||
      ao.MasterCurveParameter == master_curve_parameter::kEnduranceLimit) {
    const std::string factor = Format(ld.ScalingFactorMax, kScalingFactorMask);
    lf.SHscal(0).SetCaption(NominalScalingFactorCaption(s));
    lf.SHscalt(0).SetText(factor);
    ScaleHistoryExtremes(s);
    lf.SHSmax.SetCaption(HistoryCaption(s));
  }
  EnableControl(main.menus().mnu_calculate);
  main.dataBox().UpdateDataBox();
  main.dataBox().Result.SetVisible(false);
  rf.Pic_Dam.SetVisible(false);
  TakeStressesOfCommittedLoading(s);
  main.host().DoEvents();
  if (ao.LoadingType < loading_type::kDistribution) rf.frm_Dam.SetVisible(true);
  RedrawDiagrams(main);
  rf.Pic_Dam.SetVisible(false);
  s.resultsDisplay.DamageDisplayMode = -1;
  rf.ShowDamageDisplayCaption();
  if (ao.LoadingType == loading_type::kHistory && ao.AnalysisMode == analysis_mode::kMasterCurve &&
      ao.MasterCurveParameter == master_curve_parameter::kLoadLevel)
    lf.SHSmax_Click();
}

void ProblemDefinitionPanel::cmd_analysis_done_Click() {
  ProgramState& s = main.state();
  MainMenus& m = main.menus();
  EnableJobMenus(main);
  const int16_t typeBefore = s.analysisOptions.LoadingType;
  CommitProblemDefinition(s);
  if (s.analysisOptions.LoadingType != typeBefore) HideFramesOfOtherLoadingTypes(main);
  if (s.analysisOptions.AnalysisMode != analysis_mode::kMasterCurve && !main.formShow().IsLoaded())
    main.formShow().Load();
  main.dataBox().ShowNotchWordings();
  SwitchMeanStressBoxes(main);
  ShowStrengthInputs(main);
  ShowMenusOfAnalysisKind(main, true);
  frm_analysis.SetVisible(false);
  SnFramePanel& sn = main.snInputs();
  if (sn.frm_SN.Visible()) {
    DrawSNCurve(main, sn.Pic_SN.surface());
    main.dataBox().UpdateDataBox();
    main.dataBox().pic_DBox.surface().Refresh();
  }
  if (!ConfirmLoadingOnCommit(s, main.host())) {
    // The life on show belongs to a loading the job no longer has.
    if (s.analysisOptions.LoadingType != typeBefore) HideStaleResults(main);
    // The input view shows the job now waiting for its batch, as Open
    // shows it: not the frames of the loading or the analysis it had.
    if (sn.frm_SN.Visible()) RebuildInputView(main);
    DisableControl(m.mnu_Run);
    DisableControl(m.mnu_calculations);
    return;
  }
  if (!ConfirmMeanStressOnCommit(s, main.host())) {
    ShowStrengthInputs(main);  // a No to the question has neglected the mean stress
    return;
  }
  s.wizardFlags.LoadingDataReady = true;
  EnableControl(m.mnu_Run);
  if (!sn.frm_SN.Visible()) {
    EnableControl(m.mnu_calculations);
    return;
  }
  UpdateMainView();
}

void ProblemDefinitionPanel::cmd_analysis_cancel_Click() {
  ProgramState& s = main.state();
  MainMenus& m = main.menus();
  if (main.snInputs().frm_SN.Visible()) main.dataBox().pic_DBox.surface().Refresh();
  // A distribution kept on a batch that holds none (No to giving the batch
  // up) stays waiting for its batch: its Q and R of 0 give no life.
  if (!LoadingReadyFor(s.analysisOptions.LoadingType, s)) {
    DisableControl(m.mnu_Run);
    DisableControl(m.mnu_calculations);
    s.wizardFlags.LoadingDataReady = false;
    frm_analysis.SetVisible(false);
    return;
  }
  s.wizardFlags.LoadingDataReady = true;
  EnableControl(m.mnu_Run);
  if (!main.snInputs().frm_SN.Visible()) {
    EnableControl(m.mnu_calculations);
  } else {
    EnableControl(m.mnu_Run);
    EnableControl(m.mnu_calculate);
  }
  frm_analysis.SetVisible(false);
}

void ApplyAnalysisOptions(FormMain& main) {
  ProgramState& s = main.state();
  EnableJobMenus(main);
  // The job opened has no simulation results in memory (the job file's
  // reader forgets the job before's): nothing for Show Last to show.
  DisableControl(main.menus().mnu_MCSres_L);
  ReapplyProblemDefinition(s);
  HideFramesOfOtherLoadingTypes(main);
  const bool account = s.analysisOptions.MeanStressOption != mean_stress_option::kNeglect;
  LoadingFramesPanel& lf = main.loadingFrames();
  lf.SSmeant.SetEnabled(account);
  lf.DTmeant.SetEnabled(account);
  ShowMenusOfAnalysisKind(main, false);
  ShowStrengthInputs(main);
  // A job waiting for its loading batch cannot run, as after the OK that made it.
  MainMenus& m = main.menus();
  if (s.wizardFlags.LoadingDataReady) {
    EnableControl(m.mnu_Run);
  } else {
    DisableControl(m.mnu_Run);
    DisableControl(m.mnu_calculations);
  }
}
