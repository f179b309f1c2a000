// The component's notch inputs in the job summary box: Kt (or Kf), the notch
// radius, and the notch factor of the mean-stress effect on the options line.

#include <string>

#include "component/notch_inputs.h"
#include "component/summary_rows.h"
#include "component/ui/data_box_panel.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/damage.h"
#include "engine/ui/engine_commands.h"
#include "montecarlo/random_variable_edit.h"
#include "montecarlo/ui/montecarlo_services.h"
#include "platform/runtime/format.h"
#include "platform/runtime/sng.h"
#include "platform/runtime/typed_number.h"
#include "program_state.h"
#include "shell/ui/control_utilities.h"
#include "shell/ui/form_main.h"
#include "shell/ui/job_texts_panel.h"
#include "shell/ui/numeric_box.h"
#include "shell/ui/shell_commands.h"
#include "shell/user_messages.h"

namespace {

// kKtMask formats the Kt box both on acceptance and when a refusal restores it; kNotchFactorMask,
// with its trailing space, refills the mean-stress notch-factor box after a refusal and after an
// accepted value.
constexpr const char* kKtMask = "#0.0##";
constexpr const char* kNotchFactorMask = "##.0# ";

}  // namespace

// ---- shared steps

void DataBoxPanel::ShowNotchWordings() {
  // Only the mean-stress label gets its tool tip here; the Kt label's tip is set by
  // SetPointersAndTips during UpdateDataBox. ToolTipMode 1 leaves the tip empty.
  const ProgramState& s = state();
  SCF(0).SetCaption(KtRowCaption(s));
  DDBmse(2).SetCaption(MseNotchCaption(s));
  DDBmse(2).SetToolTipText(s.shellState.ToolTipMode == 1 ? "" : NotchToggleTip(MseNotchKtWording(s)));
}

// Run stays disabled from the moment a box gets focus; the accepting and left-untyped paths of
// each LostFocus call EnableRunWhenReady to bring it back.
void DataBoxPanel::BeginEditing(TextBox& box) {
  DisableControl(main.menus().mnu_Run);
  PaintForEditing(box);
}

void DataBoxPanel::ShowAccepted(TextBox& box, const std::string& text, float twipsPerChar) {
  box.SetText(text);
  // The width follows the text length: a 5-character text at 100 twips per character and FontScale
  // 1 gives 500 twips.
  box.SetWidth(Sng(static_cast<double>(text.size()) * twipsPerChar * state().layoutScales.FontScale));
  PaintAccepted(box, state().colourSettings.ColourDataBox);
}

bool DataBoxPanel::KeptUntyped(TextBox& box) {
  // Returns true, with Run re-enabled, when LeftUntyped reports the box was left without typing;
  // the callers then return before parsing anything.
  if (!LeftUntyped(box, state().colourSettings.ColourDataBox)) return false;
  EnableRunWhenReady(main);
  return true;
}

bool DataBoxPanel::Refuse(TextBox& box, const std::string& reason, const std::string& title,
                          const std::string& restore) {
  return RefuseInput(state().shellState, main.host(), pic_DBox, box, DataIncorrectText(reason), title, restore);
}

// ---- Kt

void DataBoxPanel::SCF_Click(int) {
  // With notch sensitivity accounted, Kf is worked out from Kt, so the wording is fixed and the
  // click is ignored.
  if (state().analysisOptions.NotchSensitivityMode == notch_sensitivity::kAccount) return;
  ToggleKtRowWording(state());
  UpdateDataBox();
}

void DataBoxPanel::SCF_distr_Click() {
  const ProgramState& s = state();
  // The random-variable dialog opens only from the idle UI state; in any other state the click
  // only calls BeepIfEnabled.
  if (s.shellState.UiState != ui_state::kIdle) {
    BeepIfEnabled(s.shellState, main.host());
    return;
  }
  // The dialog may have been left view-only by the endurance limit's caller.
  SetRandomVariableDialogEditable(main, true);
  ShowRandomVariablePanel(main, kComponentCaller, 0);
}

void DataBoxPanel::SCFt_GotFocus(int index) { BeginEditing(SCFt(index)); }

void DataBoxPanel::SCFt_LostFocus(int index) {
  ProgramState& s = state();
  TextBox& box = SCFt(index);
  if (KeptUntyped(box)) return;
  // v is parsed before validation, but NotANumberReason checks the raw text first, so only a
  // numeric text reaches KtEntryRefusal with its range and end-order rules.
  const float v = BoxSingle(box.Text());
  const bool ktWording = KtRowKtWording(state());
  std::string reason = NotANumberReason(box.Text());
  if (reason.empty()) reason = KtEntryRefusal(s, index, v, ktWording);
  if (!reason.empty()) {
    // On refusal the box gets back KtBoxValue for this index, so a refused end of a Kt range
    // reverts to that end rather than to Kt.
    Refuse(box, reason, NotchFactorTitle(ktWording), Format(KtBoxValue(s, index), kKtMask));
    return;
  }
  StoreKtEntry(s, index, v);
  // The box shows the value accepted: Kt itself, or the end of a Kt range.
  ShowAccepted(box, Format(v, kKtMask), 100);
  EnableRunWhenReady(main);
  // NotchRadiusShown is read again after the store because it depends on Kt being above 1: typing
  // 1.0 hides the radius label and box, typing 2.5 shows them when NotchSensitivityMode is 2.
  const bool radius = NotchRadiusShown(s);
  Reliab.SetVisible(radius);
  Reliabt.SetVisible(radius);
}

// ---- notch radius

void DataBoxPanel::Reliab_Click() { Reliabt.SetFocus(); }

void DataBoxPanel::Reliabt_GotFocus() { BeginEditing(Reliabt); }

void DataBoxPanel::Reliabt_KeyDown(int keyCode, int) {
  if (keyCode == kKeyUp) DTFf_Click(main);
  if (keyCode == kKeyDown) main.jobTexts().Subj_Click();
}

void DataBoxPanel::Reliabt_LostFocus() {
  ProgramState& s = state();
  ComponentData& cd = s.componentData;
  const float lengthFactor = s.unitSettings.LengthUnitFactor;
  if (KeptUntyped(Reliabt)) return;
  // The text is converted to mm before checking; passing the kept radius lets the box's unchanged,
  // rounded text give back that exact radius instead of its rounded read-back.
  const float r = EnteredNotchRadius(Reliabt.Text(), cd.NotchRadius, lengthFactor);
  // A lambda, so it reads cd.NotchRadius when called: after a refusal it gives the old radius,
  // after acceptance the new one, with the same trailing space as the row table's text.
  const auto shown = [&] { return NotchRadiusText(cd.NotchRadius, lengthFactor) + " "; };
  std::string reason = NotANumberReason(Reliabt.Text());
  if (reason.empty()) reason = NotchRadiusRefusal(r);
  if (!reason.empty()) {
    Refuse(Reliabt, reason, kNotchRadiusTitle, shown());
    return;
  }
  cd.NotchRadius = r;
  ShowAccepted(Reliabt, shown(), 100);
  EnableRunWhenReady(main);
}

// ---- the mean-stress line and its notch factor

void DataBoxPanel::DBmse_Click(int) {
  ProgramState& s = state();
  const AnalysisOptions& o = s.analysisOptions;
  // The click acts only on a mean-stress tag of at least 7 characters, and never for LoadingType 4
  // or MeanStressOption 1.
  if (s.resultsDisplay.MseTag.size() < 7 || o.LoadingType == 4 || o.MeanStressOption == 1) return;
  // A click while the notch-factor label is visible ends the edit by moving focus to the picture;
  // Run is re-enabled here only if focus has actually left the box.
  if (DDBmse(2).Visible()) {
    // Ends an edit of the notch factor: its LostFocus stores or refuses it.
    pic_DBox.SetFocus();
    if (!DBmset(2).HasFocus()) EnableRunWhenReady(main);
    return;
  }
  if (s.materialData.SuUsed <= 1.0f) CalcEffectiveStrengths(s, main.host());
  // The hidden notch-factor row follows: the other wording and Kf.
  ToggleMseNotchWording(s);
  Label& label = DDBmse(2);
  label.SetCaption(MseNotchCaption(s));
  TextBox& box = DBmset(2);
  // The box is aligned to the right end of the re-captioned label and filled with Kf, sized at 110
  // twips per character.
  box.SetLeft(label.Left() + label.Width());
  box.SetText(Format(s.componentData.Kf, "##.0#"));
  box.SetWidth(Sng(static_cast<double>(box.Text().size()) * 110 * s.layoutScales.FontScale));
}

void DataBoxPanel::DDBmse_Click(int) {
  ToggleMseNotchWording(state());
  ShowNotchWordings();
  UpdateDataBox();
}

void DataBoxPanel::DBmset_GotFocus(int index) { BeginEditing(DBmset(index)); }

void DataBoxPanel::DBmset_KeyDown(int index, int keyCode, int) {
  // The modulo wraps over the three DDBmse indices: from index 2, Up gives 1 and Down gives 0;
  // from 0, Up gives 2.
  if (keyCode == kKeyUp) DDBmse_Click((index + 2) % 3);
  if (keyCode == kKeyDown) DDBmse_Click((index + 1) % 3);
}

void DataBoxPanel::DBmset_LostFocus(int index) {
  // Only the notch-factor row is ever offered; the strength rows stay hidden.
  if (index != 2) return;
  ProgramState& s = state();
  TextBox& box = DBmset(2);
  if (KeptUntyped(box)) return;
  const float v = BoxSingle(box.Text());
  const bool ktWording = MseNotchKtWording(state());
  std::string reason = NotANumberReason(box.Text());
  if (reason.empty()) reason = MeanStressNotchFactorRefusal(v, ktWording);
  if (!reason.empty()) {
    // A refusal while the summary picture is not showing is dropped without a message, leaving the
    // typed text in the box.
    if (!pic_DBox.IsShowing()) return;
    AlertBox(s.shellState, main.host(), DataIncorrectText(reason), MsgButtons::OKOnly, MsgIcon::Critical, 1,
             NotchFactorTitle(ktWording));
    // After the alert the box shows Kf again, DBmse_Click(0) runs, and focus returns to the box;
    // BeginEditing repaints only if SetFocus actually gave it focus.
    box.SetText(Format(s.componentData.Kf, kNotchFactorMask));
    DBmse_Click(0);
    box.SetFocus();
    if (box.HasFocus()) BeginEditing(box);
    return;
  }
  // On acceptance the box shows Kf as StoreMeanStressNotchFactor left it, and the effective
  // strengths are recalculated before Run is re-enabled.
  StoreMeanStressNotchFactor(s, v);
  box.SetText(Format(s.componentData.Kf, kNotchFactorMask));
  PaintAccepted(box, s.colourSettings.ColourDataBox);
  CalcEffectiveStrengths(s, main.host());
  EnableRunWhenReady(main);
}
