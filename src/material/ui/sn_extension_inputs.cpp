// The S-N extension boxes of the job summary box: Se'/Se or No', and m'.

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/ui/engine_commands.h"
#include "material/sn_extension.h"
#include "material/ui/sn_frame_panel.h"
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

// The first extension box shows the ratio Se'/Se when SNExtensionDisplay is 0 and the cycles No'
// in kExtensionCyclesMask otherwise. Both the restore text of a refusal and the text of an
// accepted entry come from here, so the box matches the display mode in use.
std::string FirstBoxText(const MaterialData& md) {
  return md.SNExtensionDisplay == 0 ? Format(md.SNExtensionRatio, "0.0##") : Format(md.SNExtensionCycles, kExtensionCyclesMask);
}
}  // namespace

// Only a right-button press on label 0 opens pop_SN. Its two items are first checked to show which
// of ratio or cycles the first box displays now.
void SnFramePanel::ExtSN_MouseDown(int index, int button, int, float, float) {
  if (index != 0 || button != kRightButton) return;
  auto& items = main.menus().pop_SN1;
  const bool ratio = state().materialData.SNExtensionDisplay == 0;
  items(0).SetChecked(ratio);
  items(1).SetChecked(!ratio);
  main.PopupMenu(main.menus().pop_SN);
}

// The extension labels open their boxes, as the other input labels do.
void SnFramePanel::ExtSN_Click(int index) {
  if (ExtSNt.Exists(index) && ExtSNt(index).IsShowing()) ExtSNt(index).SetFocus();
}

void SnFramePanel::ExtSNt_GotFocus(int index) {
  DisableControl(main.menus().mnu_Run);
  PaintForEditing(ExtSNt(index));
}

// Box 0's Up goes to a job text chosen by the data sources, and its Down goes to box 1. Box 1's Up
// goes back to box 0, and its Down goes to DTFf.
void SnFramePanel::ExtSNt_KeyDown(int index, int keyCode, int) {
  if (index == 0) {
    // Up leads to the job texts, whose labels open their own boxes.
    if (keyCode == kKeyUp) {
      const ProgramState& s = state();
      JobTextsPanel& texts = main.jobTexts();
      if (s.materialData.MaterialSource == 2)
        texts.Material_Click();
      else if (s.loadingDbState.LoadingSource == 2)
        texts.Load_Click();
      else
        texts.Subj_Click();
    }
    if (keyCode == kKeyDown) ExtSN_Click(1);
    return;
  }
  if (keyCode == kKeyUp) ExtSN_Click(0);
  if (keyCode == kKeyDown) DTFf_Click(main);
}

// Steps in order: a box left untyped stops the handler, a non-number is refused, the row's rule
// judges the value, and only then is it stored. Each refusal puts back the text of the stored
// value.
void SnFramePanel::ExtSNt_LostFocus(int index) {
  ProgramState& s = state();
  auto& md = s.materialData;
  TextBox& box = ExtSNt(index);
  if (KeptUntyped(box, s.colourSettings.ColourDataBox)) return;
  const std::string symbol = index == 1 ? "(m')" : md.SNExtensionDisplay == 0 ? "(Se')" : "(No')";
  const std::string title = " SN-Extention " + symbol;
  // A lambda, so the restore text is formatted from md at the moment a refusal needs it.
  const auto restore = [&] { return index == 1 ? Format(md.SNExtensionExponent, "#0.0#") : FirstBoxText(md); };
  if (RefuseNoNumber(s.shellState, main.host(), main.dataBox().pic_DBox, box, title, restore())) return;
  const float typed = BoxSingle(box.Text());
  // The exponent box's number passes through EnteredExtensionExponent with md before it is
  // checked; the first box checks the typed number as it stands.
  const float v = index == 1 ? EnteredExtensionExponent(md, typed) : typed;
  std::string reason;
  ExtensionCyclesEntry cyclesEntry;
  if (index == 1) {
    reason = ExtensionExponentRefusal(v, md.SNExponent);
  } else if (md.SNExtensionDisplay == 0) {
    reason = ExtensionRatioRefusal(v);
  } else {
    // The cycles check returns a reason, the cycles to store and a keep flag. With keep set,
    // nothing is applied, yet the box is still refilled from md.
    cyclesEntry = CheckExtensionCycles(md, v);
    reason = cyclesEntry.reason;
  }
  if (!reason.empty()) {
    RefuseInput(s.shellState, main.host(), main.dataBox().pic_DBox, box, DataIncorrectText(reason), title, restore());
    return;
  }
  if (index == 1) {
    ApplyExtensionExponent(md, v);
    box.SetText(Format(md.SNExtensionExponent, "#0.0#"));
  } else {
    if (md.SNExtensionDisplay == 0)
      ApplyExtensionRatio(md, v);
    else if (!cyclesEntry.keep)
      ApplyExtensionCycles(md, cyclesEntry.cycles);
    // The box is refilled from the stored value, not from the typed text, so it shows md's
    // formatting.
    box.SetText(FirstBoxText(md));
  }
  PaintAccepted(box, s.colourSettings.ColourDataBox);
  DrawSN();
  EnableRunWhenReady(main);
}
