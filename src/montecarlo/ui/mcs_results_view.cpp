// The simulation results view: ShowMCSResults, the file commands of both
// windows, the popups of its labels and of its diagram, and its boxes.

#include "montecarlo/ui/mcs_results_view.h"

#include <string>
#include <utility>

#include "montecarlo/life_statistics.h"
#include "montecarlo/mcs_results_file.h"
#include "montecarlo/mcs_view_rules.h"
#include "platform/runtime/typed_number.h"
#include "program_state.h"
#include "report/summary_report_offer.h"
#include "shell/ui/control_utilities.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "testdata/ui/test_data_editor_panel.h"
#include "shell/user_messages.h"

namespace {


// The second window's common dialog set for results files.
const CommonDialog& ResultsDialog(FormShow& show) {
  // Each call resets the filter, flags and file name, so one dialog object serves both open and
  // save and does not carry a name over from an earlier use.
  show.PrintDlg.filter = kMcsResultsFilter;
  show.PrintDlg.flags = 6;  // overwrite prompt, no read-only box
  show.PrintDlg.fileName.clear();
  return show.PrintDlg;
}

// Opens a chosen results file and shows it; true when it was shown.
bool OpenAndShow(FormMain& main) {
  FormShow& show = main.formShow();
  // An empty path means the user cancelled, and nothing changes.
  const std::string path = main.host().ShowOpen(ResultsDialog(show));
  if (path.empty()) return false;
  // The fit label's caption is kept and set to no fit before the file is read; a failed open puts
  // the kept caption back and resets the main window's pointer.
  const std::string fitCaption = show.Res_prob(1).Caption();
  show.Res_prob(1).SetCaption("Fit:  No Fit");
  if (!OpenMcsResults(main.state(), main.host(), path)) {
    show.Res_prob(1).SetCaption(fitCaption);
    main.host().SetMousePointer(kPointerDefault);
    return false;
  }
  ShowMCSResults(main);
  return true;
}

}  // namespace

// The second window is shown and the main window hidden before the draw. The hourglass and
// DoEvents let both show before drawing begins. The diagram picture stays hidden while it is drawn
// and is made visible with its frames afterwards.
void ShowMCSResults(FormMain& main) {
  ProgramState& s = main.state();
  FormShow& show = main.formShow();
  for (Control* c : {static_cast<Control*>(&show.frm_rand), static_cast<Control*>(&show.frm_master),
                     static_cast<Control*>(&show.cmd_ok), static_cast<Control*>(&show.cmd_cancel),
                     static_cast<Control*>(&show.testData().frm_diag2)})
    c->SetVisible(false);
  // The summary report's item too: the random-variable dialog and the test
  // data, shown in this window since, have hidden it.
  for (MenuItem* m :
       {&show.mnu_prt, &show.mnu_prt_res, &show.mnu_return, &show.sepbar1, &show.mnu_an_show, &show.mnu_an_list})
    m->SetVisible(true);
  show.mnu_prt1.SetCaption("&Results");
  s.shellState.SecondWindowView = second_window_view::kSimulationResults;
  show.Show();
  main.Hide();
  show.SetMousePointer(kPointerHourglass);
  main.host().DoEvents();
  show.pic_diag.SetVisible(false);
  DrawMCSResultsDiagram(main, show.pic_diag.surface(), show.pic_master1.surface());
  for (Control* c : {static_cast<Control*>(&show.pic_diag), static_cast<Control*>(&show.frm_diag),
                     static_cast<Control*>(&show.frm_master1)})
    c->SetVisible(true);
  show.SetMousePointer(kPointerDefault);
  main.host().SetMousePointer(kPointerDefault);
  // ToolTipMode 1 clears the tooltip; any other mode shows the right-click hint.
  show.pic_diag.SetToolTipText(s.shellState.ToolTipMode == 1 ? "" : "Right click to change the display");
  // Off beside a results file's results, or a simulation's of a job since
  // changed. It comes on where a box is left or the results are shown again
  // (OfferSummaryReport), so that a box being typed into keeps it off.
  if (!SummaryReportOffered(s)) DisableControl(show.mnu_prt_res);
}

// ShowMCSResults can only turn the item off, while this sets it either way from
// SummaryReportOffered, so it is what turns the item back on.
void OfferSummaryReport(FormShow& show) { show.mnu_prt_res.SetEnabled(SummaryReportOffered(show.state())); }

// Acts only while UiState is idle; otherwise it beeps, if beeping is enabled, and returns.
void mnu_MCSres_L_Click(FormMain& main) {
  ProgramState& s = main.state();
  if (s.shellState.UiState != ui_state::kIdle) {
    BeepIfEnabled(s.shellState, main.host());
    return;
  }
  ShowMCSResults(main);
  // The job may have changed since the results were last on show, or be as
  // their simulation ran it again.
  OfferSummaryReport(main.formShow());
}

// The main window is brought forward before the open dialog, so a cancelled or failed open leaves
// it on screen; on success ShowMCSResults swaps the windows back.
void mnu_MCSres_O_Click(FormMain& main) {
  ProgramState& s = main.state();
  if (s.shellState.UiState != ui_state::kIdle) {
    BeepIfEnabled(s.shellState, main.host());
    return;
  }
  main.formShow().Hide();
  main.Show();
  if (!OpenAndShow(main)) return;
  // A results file's results have no summary report, so both report commands go off after a
  // successful open.
  DisableControl(main.menus().mnu_report);
  DisableControl(main.formShow().mnu_prt_res);
}

// The lambdas capture this, so the view must outlive the window's callbacks; the mouse-down
// adapter keeps only the label index and the button.
McsResultsView::McsResultsView(FormShow& s) : show(s) {
  show.mnu_an_show.onClick = [this] { mnu_an_show_Click(); };
  show.mnu_an_list.onClick = [this] { mnu_an_list_Click(); };
  show.Res_prob.onMouseDown = [this](int i, int button, int, float, float) { Res_prob_MouseDown(i, button); };
  show.pop_dispR.onClick = [this](int i) { pop_dispR_Click(i); };
}

// Unlike mnu_MCSres_O_Click, this neither checks UiState nor swaps the windows before the open
// dialog.
void McsResultsView::mnu_an_show_Click() {
  if (!OpenAndShow(show.main())) return;
  DisableControl(show.mnu_prt_res);
  DisableControl(show.main().menus().mnu_report);
}

void McsResultsView::mnu_an_list_Click() {
  ProgramState& s = show.state();
  // The chosen path reaches SaveMCSResultsAs through SaveAsPath in state; a cancel leaves it
  // unchanged.
  const std::string path = show.host().ShowSave(ResultsDialog(show));
  if (path.empty()) return;
  s.mcsResults.SaveAsPath = path;
  SaveMCSResultsAs(s, show.host());
}

// Captions and ResultsPopupContext are set for any button, so pop_dispR_Click knows which label's
// menu an index belongs to; only a right press sets checks and visibility and opens the popup.
void McsResultsView::Res_prob_MouseDown(int index, int button) {
  ProgramState& s = show.state();
  McsDisplay& d = s.mcsDisplay;
  ControlArray<MenuItem>& items = show.pop_dispR;
  if (index == 0) {
    d.ResultsPopupContext = 0;
    const char* captions[] = {"Life in Cycles", "Life in Blocks", "Life in Hours"};
    for (int j = 0; j <= 2; ++j) items(j).SetCaption(captions[j]);
    // Hours is offered only when the results have a block time: with ResultBlockTime 0, offered is
    // 2 and "Life in Hours" stays hidden.
    const int offered = s.mcsResults.ResultBlockTime > 0.0f ? 3 : 2;
    // Loading type 3 gives no life-unit popup, even on a right press.
    if (button != kRightButton || s.mcsResults.ResultLoadingType == 3) return;
    for (int j = 0; j <= 2; ++j) {
      // LifeUnit is 1-based: LifeUnit 2 checks item 1, "Life in Blocks".
      items(j).SetChecked(j == s.analysisOptions.LifeUnit - 1);
      items(j).SetVisible(j < offered);
    }
  } else {
    d.ResultsPopupContext = 1;
    // The captions are padded to eight characters after "Fit:  ", so that pop_dispR_Click can take
    // their last eight characters for the label.
    const char* captions[] = {"Fit:  No Fit  ", "Fit:  Log-norm", "Fit:  Weibull "};
    for (int j = 0; j <= 2; ++j) items(j).SetCaption(captions[j]);
    if (button != kRightButton) return;
    for (int j = 0; j <= 2; ++j) {
      // LifeFitKind is 1-based like LifeUnit; all three fits are always offered.
      items(j).SetChecked(j == s.mcsResults.LifeFitKind - 1);
      items(j).SetVisible(true);
    }
  }
  show.PopupMenu(show.pop_rand);
}

void McsResultsView::pop_dispR_Click(int index) {
  ProgramState& s = show.state();
  ControlArray<MenuItem>& items = show.pop_dispR;
  show.SetMousePointer(kPointerHourglass);
  show.Res_prob(1).SetMousePointer(kPointerHourglass);
  show.host().DoEvents();
  // A context other than 0 or 1 only sets and resets the pointers.
  if (s.mcsDisplay.ResultsPopupContext == 0) {
    const int offered = s.mcsResults.ResultBlockTime > 0.0f ? 3 : 2;
    // Check marks go only to offered items: with offered 2, items 0 and 1 are set and item 2 stays
    // hidden.
    if (s.mcsResults.ResultLoadingType != 3) {
      items(2).SetVisible(offered == 3);
      items(1).SetVisible(true);
      for (int j = 0; j < offered; ++j) items(j).SetChecked(j == index);
    }
    // The view is redrawn only when ChooseResultsLifeUnit returns true.
    if (ChooseResultsLifeUnit(s, index)) ShowMCSResults(show.main());
  } else if (s.mcsDisplay.ResultsPopupContext == 1) {
    items(1).SetVisible(true);
    items(2).SetVisible(true);
    for (int j = 0; j <= 2; ++j) items(j).SetChecked(j == index);
    const std::string caption = items(index).Caption();
    const bool searchTail = ChooseLifeFit(s, show.host(), index);
    // "Fit:  Log-norm" has 14 characters, so substr(6) gives "Log-norm"; a caption shorter than
    // eight characters would be used whole.
    show.Res_prob(1).SetCaption("Fit:  " + caption.substr(caption.size() >= 8 ? caption.size() - 8 : 0));
    // When ChooseLifeFit returns true, FitLowerTail runs under the hourglass before the redraw.
    if (searchTail) {
      show.SetMousePointer(kPointerHourglass);
      FitLowerTail(s, show.host());
    }
    ShowMCSResults(show.main());
  }
  show.Res_prob(1).SetMousePointer(kPointerCross);
  show.SetMousePointer(kPointerDefault);
}

void McsResultsView::KeepShownColours(int index) {
  // Box 3, the reference life, is handled in results_boxes.cpp and keeps no colours here.
  if (index < 0 || index > 2) return;
  const TextBox& box = show.Res_probT(index);
  shown_[index] = {box.ForeColor(), box.BackColor()};
}

void McsResultsView::Res_probT_LostFocus(int index) {
  ProgramState& s = show.state();
  McsDisplay& d = s.mcsDisplay;
  // ResultsBoxBusy stays set for the whole check and is cleared on every return, so focus events
  // raised by RefuseBox are ignored.
  if (index > 2 || d.ResultsBoxBusy == 1) return;
  d.ResultsBoxBusy = 1;
  TextBox& box = show.Res_probT(index);
  // A value the box put back after a refusal is the one that leaving commits.
  const bool corrected = std::exchange(corrected_[index], false);
  // An untouched box gets back the colours kept when it gained focus, and the print items its
  // focus turned off come on again.
  if (!box.Typed() && !corrected) {
    box.SetForeColor(shown_[index].fore);
    box.SetBackColor(shown_[index].back);
    EnableControl(show.mnu_prt);
    OfferSummaryReport(show);
    d.ResultsBoxBusy = 0;
    return;
  }
  if (const std::optional<ResultsBoxEntry> noNumber = NoNumberResultsEntry(s, index, box.Text())) {
    RefuseBox(box, noNumber->text, noNumber->message, noNumber->title, noNumber->icon, noNumber->beep);
    // std::exchange cleared the flag above, so it is restored here.
    corrected_[index] = corrected;  // a correction put back before is still the one that leaving commits
    d.ResultsBoxBusy = 0;
    return;
  }
  const float x = BoxSingle(box.Text());
  // The box index picks the rule: 0 failure probability, 1 reliable life, 2 lower-tail life.
  const ResultsBoxEntry entry = index == 0   ? EnterFailureProbability(s, x)
                                : index == 1 ? EnterReliableLife(s, x)
                                             : EnterLowerTailLife(s, show.host(), x);
  // A refused entry's corrected value is flagged, so leaving the box again untyped commits it; a
  // refusal without a message commits entry.text like an accepted entry.
  if (!entry.accepted && !entry.message.empty()) {
    RefuseBox(box, entry.text, entry.message, entry.title, entry.icon, entry.beep);
    corrected_[index] = true;
    d.ResultsBoxBusy = 0;
    return;
  }
  box.SetText(entry.text);
  box.SetForeColor(entry.textColour);
  ShowMCSResults(show.main());
  EnableControl(show.mnu_prt);
  OfferSummaryReport(show);
  d.ResultsBoxBusy = 0;
}

void McsResultsView::RefuseBox(TextBox& box, const std::string& text, const std::string& message,
                               const std::string& title, MsgIcon icon, bool beep) {
  ProgramState& s = show.state();
  if (beep) BeepIfEnabled(s.shellState, show.host());
  // The second window is shown again, with the main window passed as its owner, before the message
  // box.
  show.Show(false, &show.main());
  show.host().MsgBox(message, MsgButtons::OKOnly, icon, 1, title);
  box.SetText(text);
  box.SetFocus();
}
