// The headless user ends the program as a user does: the main window's
// close box, or "E&xit" of the file menu.

#include <algorithm>

#include "roads/headless_user.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"

namespace roads {

namespace {

// The answer that lets the program end: Yes or OK where the box offers one
// (the changes to the fatigue database are given up), else its default; or
// the one that keeps it: Cancel.
int AnswerThatEnds(const FakeHost::Message& m, bool cancel) {
  const std::vector<int> offered = Answers(m.buttons, m.defaultButton);
  const std::vector<int> wanted = cancel ? std::vector<int>{kAnswerCancel} : std::vector<int>{kAnswerYes, kAnswerOK};
  for (const int answer : wanted)
    if (std::find(offered.begin(), offered.end(), answer) != offered.end()) return answer;
  return offered.front();
}

}  // namespace

std::optional<bool> HeadlessUser::EndProgram(bool byCloseBox, bool cancel) {
  FormMain& main = Main();
  RoadHost& h = host();
  const auto answer = h.answer;
  h.answer = [cancel](const FakeHost::Message& m) { return AnswerThatEnds(m, cancel); };
  if (byCloseBox) main.close();
  else main.menus().mnu_start(2).click();
  h.answer = answer;
  return ProgramEnded() && !main.IsLoaded() && !main.formShow().IsLoaded();
}

}  // namespace roads
