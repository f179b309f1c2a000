/*
 * Tells the road code whether the test data editor is on show, whether a control belongs to it,
 * and how many file dialogs a "&New" or "O&pen" click brought up, judged from the step's answers.
 */
#include "roads/test_data_roads.h"

#include <algorithm>

#include "shell/ui/form_show.h"
#include "shell/ui/form_main.h"
#include "testdata/ui/test_data_captions.h"
#include "testdata/ui/test_data_editor_panel.h"

namespace roads {

bool TestDataEditorUp(FormMain& main) {
  FormShow& show = main.formShow();
  return show.Visible() && !main.Visible() && show.testData().frm_diag2.IsShowing();
}

bool InTestDataEditor(FormMain& main, const Control& c) {
  TestDataEditorPanel& editor = main.formShow().testData();
  if (&c == &editor.pic_diag) return true;
  // Walks up the container chain, so controls nested at any depth inside frm_diag2 count.
  for (const Control* p = c.Container(); p; p = p->Container())
    if (p == &editor.frm_diag2) return true;
  return false;
}

bool ClickOfTestDataFile(const Step& step) {
  return step.act == Act::kClick && step.window == Window::kSecond &&
         ((step.control == "cmd_CLO_Del" && step.caption == kCaptionNew) ||
          (step.control == "cmd_CLO_open" && step.caption == kCaptionOpen));
}

int FileDialogsOfClick(const Step& step) {
  if (!ClickOfTestDataFile(step)) return 0;
  auto answered = [&step](const char* a) {
    return std::find(step.answers.begin(), step.answers.end(), a) != step.answers.end();
  };
  if (answered("Yes")) return 1;
  // Without "Yes", "O&pen" answered "No" gives 1 (the Open dialog), "Cancel" gives 0, and "&New"
  // gives 0.
  return step.control == "cmd_CLO_open" && !answered("Cancel") ? 1 : 0;
}

}  // namespace roads
