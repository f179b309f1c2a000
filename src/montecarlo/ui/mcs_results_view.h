#pragma once

#include "montecarlo/ui/mcs_print_services.h"
#include "platform/ui/form.h"

class FormMain;
class FormShow;

// The simulation results view of the second window (SecondWindowView 5):
// the diagram on `pic_diag` with the job's data on `pic_master1`, the two
// labels that open the life-unit and fit popup `pop_rand`, the results
// boxes Pf, Tr and Le.Tail (their focus and Enter are the boxes' shared
// handlers, results_boxes.h), and the file commands of its "&Results" menu.
// The diagram's own popup of plots is the test data editor's, which serves
// this view while the test data frame is hidden.
class McsResultsView {
 public:
  explicit McsResultsView(FormShow& show);

  // "&Open File..." of the second window: a results file (*.psn) in place of
  // the result shown.
  void mnu_an_show_Click();
  // "&Save to File...": a copy of the result shown.
  void mnu_an_list_Click();
  // A label pressed: 0 the life unit, 1 the fit; the right button opens
  // their popup.
  void Res_prob_MouseDown(int index, int button);
  void pop_dispR_Click(int index);
  // Box 0 Pf, 1 Tr or 2 Le.Tail entered: its colours as shown are kept for
  // its leaving untyped.
  void KeepShownColours(int index);
  // Box 0 Pf, 1 Tr or 2 Le.Tail left: the entry validated and committed, or
  // refused with its message and the corrected value, which leaving it then
  // commits; left untyped otherwise, the value the program put there stands,
  // in its colours, and nothing is checked (a life shown rounded may lie just
  // beyond the bounds a typed one must keep).
  void Res_probT_LostFocus(int index);

  FormShow& show;

 private:
  // Shows a refused box's message and puts the corrected value back, the
  // focus on the box.
  void RefuseBox(TextBox& box, const std::string& text, const std::string& message, const std::string& title,
                 MsgIcon icon, bool beep);

  struct Colours {
    int32_t fore = 0;
    int32_t back = 0;
  };
  Colours shown_[3];
  // The box shows the value it put back after refusing what was typed.
  bool corrected_[3] = {};
};

// Switches the second window to the results view and redraws it from the
// records (and the header of the results file). Beside a results file's
// results, or a simulation's of a job changed since, its summary report
// commands are off (SummaryReportOffered).
void ShowMCSResults(FormMain& main);
// The second window's "Print Su&mmary" on where the results on show have a
// summary report (a simulation's of the job in memory), off beside a
// results file's, whatever was typed into the boxes since it was opened, and
// beside a simulation's of a job changed since.
void OfferSummaryReport(FormShow& show);
// DrawMCSResultsDiagram (mcs_print_services.h) draws the diagram: on the
// screen on `pic_diag` and `pic_master1`, placing and filling the view's
// frames, boxes and labels; on paper one surface for both.
// The main window's "Show &Last" and "&Open File..." of its results menu.
void mnu_MCSres_L_Click(FormMain& main);
void mnu_MCSres_O_Click(FormMain& main);
