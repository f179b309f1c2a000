// The critical damage sum d, edited in the job summary box. The life is
// d / D blocks, so a new d rescales a single-case life on show at once.

#include "engine/ui/damage_to_failure.h"

#include "component/summary_rows.h"
#include "component/ui/data_box_panel.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/damage_to_failure_rule.h"
#include "engine/ui/engine_commands.h"
#include "montecarlo/calculation_inputs.h"
#include "platform/runtime/format.h"
#include "platform/runtime/typed_number.h"
#include "program_state.h"
#include "shell/ui/control_utilities.h"
#include "shell/ui/form_main.h"
#include "shell/ui/numeric_box.h"
#include "shell/ui/shell_commands.h"
#include "shell/user_messages.h"

namespace {

constexpr const char* kMask = "##0.0##";
constexpr const char* kTitle = " Damage to Failure (DTF)";

// Moves the focus to the summary field of one of the job's sources.
void ClickSourceLabel(FormMain& main) {
  const ProgramState& s = main.state();
  DataBoxPanel& box = main.dataBox();
  if (s.materialData.MaterialSource == 2)
    box.Material.click();
  else if (s.loadingDbState.LoadingSource == 2)
    box.Load.click();
  else
    box.Subj.click();
}

// A single-case life on show follows the new damage to failure, as the
// calculation with it gives it. With no damage at all (a loading below the
// endurance limit) the life stays infinite: there is nothing to divide by.
void RescaleLifeOnShow(FormMain& main) {
  ProgramState& s = main.state();
  const Results& res = s.results;
  DataBoxPanel& box = main.dataBox();
  if (s.analysisOptions.AnalysisMode == analysis_mode::kSingleCase && box.Result.Visible()) {
    if (res.TotalDamage != 0.0f && res.InfiniteLifeFlag != 1) RescaleLifeToDamageToFailure(s, main.host());
    KeepCalculatedInputs(s);  // the life on show is now that of the new d
    ShowFatigueLife(main, s.analysisOptions.LifeUnit);
  }
  // Any other result on show is another d's: the check after the command
  // takes it away.
}

}  // namespace

void DTFf_Click(FormMain& main) { main.dataBox().DTFft.SetFocus(); }

void DTFft_GotFocus(FormMain& main) {
  DisableControl(main.menus().mnu_Run);
  PaintForEditing(main.dataBox().DTFft);
}

void DTFft_KeyDown(FormMain& main, int& keyCode, int /*shift*/) {
  const ProgramState& s = main.state();
  DataBoxPanel& box = main.dataBox();
  const bool reliability = s.analysisOptions.RelOption == 1;
  if (keyCode == kKeyDown) {
    if (reliability)
      box.Reliab_Click();
    else
      box.Subj.click();
  } else if (keyCode == kKeyUp) {
    if (reliability) ClickSourceLabel(main);
    if (ExtensionBoxesShown(s))
      box.ExtSN(1).click();
    else
      ClickSourceLabel(main);
  }
}

void DTFft_LostFocus(FormMain& main) {
  ProgramState& s = main.state();
  DataBoxPanel& box = main.dataBox();
  TextBox& dtf = box.DTFft;
  if (LeftUntyped(dtf, s.colourSettings.ColourDataBox)) {
    EnableRunWhenReady(main);
    return;
  }
  const std::string kept = Format(s.analysisOptions.DamageToFailure, kMask);
  if (RefuseNoNumber(s.shellState, main.host(), box.pic_DBox, dtf, kTitle, kept)) return;
  const float v = BoxSingle(dtf.Text());
  if (const std::string reason = DamageToFailureRefusal(v); !reason.empty()) {
    RefuseInput(s.shellState, main.host(), box.pic_DBox, dtf, DataIncorrectText(reason), kTitle, kept);
    return;
  }
  const bool changed = v != s.analysisOptions.DamageToFailure;
  s.analysisOptions.DamageToFailure = v;
  const std::string shown = Format(v, kMask);
  dtf.SetText(shown);
  dtf.SetWidth(120.0f * static_cast<float>(shown.size()) * s.layoutScales.FontScale);
  PaintAccepted(dtf, s.colourSettings.ColourDataBox);
  // d as it was leaves what is on show; a new one rescales the life. The
  // life rescaled is the job's: Print Screen and Print Summary stay offered
  // with it, and go with any result the check after the command takes away.
  MainMenus& m = main.menus();
  if (changed) {
    if (s.analysisOptions.RelOption == 1) {
      box.ScattFact.SetVisible(false);
      main.results().Pic_Rel.SetVisible(false);
    }
    RescaleLifeOnShow(main);
  }
  EnableControl(m.mnu_calculate);
  EnableRunWhenReady(main);
}
