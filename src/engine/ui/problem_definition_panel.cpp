/*
 * Binds the problem-definition panel to the main form's named controls and connects every option
 * button, OK and Cancel to a member handler. The option handlers write only the working copies in
 * analysisDialogState and change the captions, enabled state and selection of other buttons in the
 * frame. Some handlers pick another button through SelectOption, which can run that button's Click
 * as well, so one click may pass through several handlers in turn.
 */
#include "engine/ui/problem_definition_panel.h"

#include "engine/problem_definition.h"
#include "program_state.h"
#include "shell/ui/control_utilities.h"
#include "shell/ui/form_main.h"
#include "shell/ui/shell_commands.h"

// Each reference is looked up by name once and kept for the panel's life; WireHandlers runs last,
// once every control the handlers touch is bound.
ProblemDefinitionPanel::ProblemDefinitionPanel(FormMain& m)
    : main(m),
      frm_analysis(m.frame("frm_analysis")),
      frm_anal_target(m.frame("frm_anal_target")),
      frm_anal_parameter(m.frame("frm_anal_parameter")),
      frm_anal_loading(m.frame("frm_anal_loading")),
      frm_anal_data(m.frame("frm_anal_data")),
      frm_anal_load_param(m.frame("frm_anal_load_param")),
      frm_anal_mean_stress(m.frame("frm_anal_mean_stress")),
      frm_anal_ns(m.frame("frm_anal_ns")),
      chk_single(m.option("chk_single")),
      chk_master(m.option("chk_master")),
      chk_load(m.option("chk_load")),
      chk_end_limit(m.option("chk_end_limit")),
      chk_history(m.option("chk_history")),
      chk_spectrum(m.option("chk_spectrum")),
      chk_constant(m.option("chk_constant")),
      chk_beta_distrib(m.option("chk_beta_distrib")),
      chk_nominal(m.option("chk_nominal")),
      chk_local(m.option("chk_local")),
      chk_notched(m.option("chk_notched")),
      chk_unnotch(m.option("chk_unnotch")),
      chk_neglect(m.option("chk_neglect")),
      chk_account(m.option("chk_account")),
      chk_ns_neglect(m.option("chk_ns_neglect")),
      chk_ns_account(m.option("chk_ns_account")),
      Select_anal_option(m.label("Select_anal_option")),
      Cmd_analysis_next(m.button("Cmd_analysis_next")),
      cmd_analysis_done(m.button("cmd_analysis_done")),
      cmd_analysis_cancel(m.button("cmd_analysis_cancel")) {
  WireHandlers();
}

void ProblemDefinitionPanel::WireHandlers() {
  // One entry for each of the sixteen option buttons, pairing it with its member handler.
  const std::pair<OptionButton*, void (ProblemDefinitionPanel::*)()> clicks[] = {
      {&chk_single, &ProblemDefinitionPanel::chk_single_Click},
      {&chk_master, &ProblemDefinitionPanel::chk_master_Click},
      {&chk_load, &ProblemDefinitionPanel::chk_load_Click},
      {&chk_end_limit, &ProblemDefinitionPanel::chk_end_limit_Click},
      {&chk_nominal, &ProblemDefinitionPanel::chk_nominal_Click},
      {&chk_local, &ProblemDefinitionPanel::chk_local_Click},
      {&chk_notched, &ProblemDefinitionPanel::chk_notched_Click},
      {&chk_unnotch, &ProblemDefinitionPanel::chk_unnotch_Click},
      {&chk_ns_neglect, &ProblemDefinitionPanel::chk_ns_neglect_Click},
      {&chk_ns_account, &ProblemDefinitionPanel::chk_ns_account_Click},
      {&chk_history, &ProblemDefinitionPanel::chk_history_Click},
      {&chk_spectrum, &ProblemDefinitionPanel::chk_spectrum_Click},
      {&chk_constant, &ProblemDefinitionPanel::chk_constant_Click},
      {&chk_beta_distrib, &ProblemDefinitionPanel::chk_beta_distrib_Click},
      {&chk_neglect, &ProblemDefinitionPanel::chk_neglect_Click},
      {&chk_account, &ProblemDefinitionPanel::chk_account_Click},
  };
  // The member pointer is copied into the closure as h because the table is a local array that is
  // gone once WireHandlers returns.
  for (const auto& [button, handler] : clicks) button->onClick = [this, h = handler] { (this->*h)(); };
  cmd_analysis_done.onClick = [this] { cmd_analysis_done_Click(); };
  cmd_analysis_cancel.onClick = [this] { cmd_analysis_cancel_Click(); };
}

// ---- Option buttons: working copies and the other buttons. The committed
// options and their tags, which the summary and the reports show, change only
// on OK: what is on show is the definition a calculation uses.

namespace {
// The casts give the list one element type, Control*, so the frame and both of its buttons go
// through the same loop.
void SwitchNotchSensitivityPair(ProblemDefinitionPanel& p, bool on) {
  for (Control* c : {static_cast<Control*>(&p.frm_anal_ns), static_cast<Control*>(&p.chk_ns_neglect),
                     static_cast<Control*>(&p.chk_ns_account)})
    c->SetEnabled(on);
}
}  // namespace

// Single case turns the parameter pair into the choice between a deterministic and a probabilistic
// analysis, kept in the same DlgParameter field that a master curve uses for its parameter.
void ProblemDefinitionPanel::chk_single_Click() {
  AnalysisDialogState& d = main.state().analysisDialogState;
  d.DlgAnalysisMode = analysis_mode::kSingleCase;
  frm_anal_parameter.SetCaption("Analysis");
  chk_load.SetCaption("Deterministic");
  chk_end_limit.SetCaption("Probabilistic");
  chk_load.SetEnabled(true);
  // The pair now chooses the kind of analysis: after a master curve over Kt
  // (a parameter it has no button for) the kind is the one the pair shows.
  if (d.DlgParameter != analysis_kind::kDeterministic && d.DlgParameter != analysis_kind::kProbabilistic)
    d.DlgParameter = chk_end_limit.Value() ? analysis_kind::kProbabilistic : analysis_kind::kDeterministic;
}

// Master curve turns the pair back into Load Level and Endurance Limit and enables the whole
// group.
void ProblemDefinitionPanel::chk_master_Click() {
  ProgramState& s = main.state();
  s.analysisDialogState.DlgAnalysisMode = analysis_mode::kMasterCurve;
  EnableControl(frm_anal_parameter);
  EnableControl(chk_load);
  EnableControl(chk_end_limit);
  frm_anal_parameter.SetCaption("Parameter");
  chk_load.SetCaption("Load Level");
  chk_end_limit.SetCaption("Endurace Limit");
  // A typed-in distribution other than Beta cannot be stepped over the load level.
  if (s.analysisDialogState.DlgLoadingType != loading_type::kDistribution || s.loadingDbState.LoadingSource == 1 ||
      s.loadingData.DistributionType == 1) {
    chk_load.SetEnabled(true);
  } else {
    chk_load.SetEnabled(false);
    chk_load.SetValue(false);
    chk_end_limit.SetValue(true);
  }
}

// Re-enables Master, which chk_end_limit_Click disables while the analysis is a probabilistic
// single case.
void ProblemDefinitionPanel::chk_load_Click() {
  main.state().analysisDialogState.DlgParameter = 1;
  chk_master.SetEnabled(true);
}

void ProblemDefinitionPanel::chk_end_limit_Click() {
  AnalysisDialogState& d = main.state().analysisDialogState;
  d.DlgParameter = 2;
  // In single-case mode this button means Probabilistic, so Master is locked out and Single is
  // selected again.
  if (d.DlgAnalysisMode == analysis_mode::kSingleCase) {  // probabilistic: single case only
    chk_master.SetEnabled(false);
    SelectOption(chk_single);
  }
}

// Re-enables Notched, which chk_local_Click disables; with feature data the notch-sensitivity pair
// stays off.
void ProblemDefinitionPanel::chk_nominal_Click() {
  ProgramState& s = main.state();
  chk_notched.SetEnabled(true);
  if (s.analysisDialogState.DlgSNDataSpecimen == sn_data_specimen::kFeature) SwitchNotchSensitivityPair(*this, false);
  s.analysisDialogState.DlgStressApproach = stress_approach::kNominal;
}

void ProblemDefinitionPanel::chk_local_Click() {
  ProgramState& s = main.state();
  // A local approach allows only unnotched data, so Unnotched is selected before Notched is
  // disabled.
  SelectOption(chk_unnotch);
  chk_notched.SetEnabled(false);
  if (s.analysisDialogState.DlgSNDataSpecimen == sn_data_specimen::kPlain) SwitchNotchSensitivityPair(*this, true);
  s.analysisDialogState.DlgStressApproach = stress_approach::kLocal;
}

void ProblemDefinitionPanel::chk_notched_Click() {
  ProgramState& s = main.state();
  // Feature data need no notch sensitivity: the pair is disabled and held at Neglect.
  s.analysisDialogState.DlgSNDataSpecimen = sn_data_specimen::kFeature;
  SwitchNotchSensitivityPair(*this, false);
  SelectOption(chk_ns_neglect);
}

void ProblemDefinitionPanel::chk_unnotch_Click() {
  ProgramState& s = main.state();
  // Plain data open the notch-sensitivity pair again.
  SwitchNotchSensitivityPair(*this, true);
  s.analysisDialogState.DlgSNDataSpecimen = sn_data_specimen::kPlain;
}

void ProblemDefinitionPanel::chk_ns_neglect_Click() {
  main.state().analysisDialogState.DlgNotchSensitivity = notch_sensitivity::kNeglect;
}

void ProblemDefinitionPanel::chk_ns_account_Click() {
  main.state().analysisDialogState.DlgNotchSensitivity = notch_sensitivity::kAccount;
}

void ProblemDefinitionPanel::chk_history_Click() {
  main.state().analysisDialogState.DlgLoadingType = loading_type::kHistory;
  // Re-enables Account, which a distribution disables; each loading type except a distribution
  // does the same.
  chk_account.SetEnabled(true);
  // The step button's caption follows the working loading type.
  UpdateStepButtons(main);
  // Only a history loading sets this flag to 1; choosing either mean-stress button sets it back to
  // 0.
  main.state().results.MseQuestionAnswered = 1;
}

void ProblemDefinitionPanel::chk_spectrum_Click() {
  main.state().analysisDialogState.DlgLoadingType = loading_type::kSpectrum;
  chk_account.SetEnabled(true);
  UpdateStepButtons(main);
}

void ProblemDefinitionPanel::chk_constant_Click() {
  main.state().analysisDialogState.DlgLoadingType = loading_type::kConstantAmplitude;
  chk_account.SetEnabled(true);
  UpdateStepButtons(main);
}

void ProblemDefinitionPanel::chk_beta_distrib_Click() {
  main.state().analysisDialogState.DlgLoadingType = loading_type::kDistribution;
  // A distribution loading allows only a neglected mean stress, so Account is disabled and Neglect
  // is selected.
  chk_account.SetEnabled(false);
  SelectOption(chk_neglect);
  UpdateStepButtons(main);
}

void ProblemDefinitionPanel::chk_neglect_Click() {
  main.state().analysisDialogState.DlgMeanStressOption = mean_stress_option::kNeglect;
  // A new mean-stress choice sets this flag back to 0.
  main.state().results.MseQuestionAnswered = 0;
}

void ProblemDefinitionPanel::chk_account_Click() {
  main.state().analysisDialogState.DlgMeanStressOption = mean_stress_option::kAccount;
  // Same reset as for Neglect, so the flag ends at 0 whichever mean-stress button was chosen last.
  main.state().results.MseQuestionAnswered = 0;
}
