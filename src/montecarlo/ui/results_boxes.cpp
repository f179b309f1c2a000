/*
 * Handles focus, Enter and leaving for the second window's results boxes. Boxes 0 to 2 pass their
 * leaving to McsResultsView::Res_probT_LostFocus. Box 3, the test data's reference life, is
 * checked and committed here, after which the S-N curve is refitted and the diagram redrawn. The
 * ResultsBoxBusy flag in McsDisplay is set while a box is being checked and cleared on every
 * return, so focus events raised by a refusal's message box or SetFocus are ignored meanwhile.
 */
#include "montecarlo/ui/results_boxes.h"

#include <cmath>
#include <string>

#include "montecarlo/ui/mcs_results_view.h"
#include "platform/runtime/format.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/sng.h"
#include "platform/runtime/typed_number.h"
#include "program_state.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "shell/ui/numeric_box.h"
#include "shell/user_messages.h"
#include "testdata/sn_fit.h"
#include "testdata/ui/test_data_editor_panel.h"

namespace {

constexpr int kReferenceLifeBox = 3;
constexpr const char* kReferenceLifeMask = "0E+##";

// The box gets back the previous reference life and keeps the focus.
void RefuseReferenceLife(FormShow& show, TextBox& box, float previous, const std::string& reason) {
  ProgramState& s = show.state();
  BeepIfEnabled(s.shellState, show.host());
  show.Show(false, &show.main());
  show.host().MsgBox(DataIncorrectText(reason), MsgButtons::OKOnly, MsgIcon::Critical, 1, "Fatigue Life");
  box.SetText(NumberText(previous));
  box.SetFocus();
}

}  // namespace

void Res_probT_GotFocus(FormShow& show, int index) {
  ProgramState& s = show.state();
  // Ignored while the program is busy or a box is being checked, so a refusal's SetFocus neither
  // disables the print items again nor overwrites the kept colours.
  if (s.shellState.UiState != ui_state::kIdle || s.mcsDisplay.ResultsBoxBusy == 1) return;
  show.mnu_prt.SetEnabled(false);
  show.mnu_prt_res.SetEnabled(false);
  show.mcsResults().KeepShownColours(index);
  PaintForEditing(show.Res_probT(index));
  show.host().DoEvents();
}

void Res_probT_KeyDown(FormShow& show, int, int& keyCode) {
  // Moving the focus to the diagram starts the box's leaving check.
  if (keyCode == kKeyReturn) show.pic_diag.SetFocus();
}

void Res_probT_LostFocus(FormShow& show, int index) {
  if (index != kReferenceLifeBox) {
    show.mcsResults().Res_probT_LostFocus(index);
    return;
  }
  ProgramState& s = show.state();
  McsDisplay& d = s.mcsDisplay;
  if (d.ResultsBoxBusy == 1) return;
  d.ResultsBoxBusy = 1;
  TestDataSet& set = s.testDataSet;
  TextBox& box = show.Res_probT(index);
  // The previous value goes through the mask, so a refusal restores it as the box showed it; the
  // raw value is used if the masked text fails to parse.
  const float previous = TypedSingle(Format(set.TestRefLife, kReferenceLifeMask)).value_or(set.TestRefLife);
  if (const std::string reason = NotANumberReason(box.Text()); !reason.empty()) {
    RefuseReferenceLife(show, box, previous, reason);
    d.ResultsBoxBusy = 0;
    return;
  }
  const float x = BoxSingle(box.Text());
  // Beyond the Single range the number is infinite: no life either.
  if (!(x >= Sng(1.1 * set.TestLife[1])) || std::isinf(x)) {
    RefuseReferenceLife(show, box, previous, std::isinf(x) && x > 0 ? "(No too big)" : "(No < 110% of Min Life)");
    d.ResultsBoxBusy = 0;
    return;
  }
  set.TestRefLife = x;
  box.SetText(Format(set.TestRefLife, kReferenceLifeMask));
  box.SetForeColor(0);
  // The curve is refitted from the new reference life before the diagram is redrawn.
  FitTestDataSNCurve(set);
  show.testData().DrawTestDataDiagram(show.pic_diag.surface());
  d.ResultsBoxBusy = 0;
}
