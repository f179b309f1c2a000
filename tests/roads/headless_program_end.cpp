// The headless user ends the program as a user does: the main window's
// close box, or "E&xit" of the file menu.

#include <algorithm>

#include "roads/headless_user.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"

namespace roads {

namespace {

// The answer that lets the program end: Yes or OK where the box offers one
// (the changes to the fatigue database are given up), else its default.
int AnswerThatEnds(const FakeHost::Message& m) {
  const std::vector<int> offered = Answers(m.buttons, m.defaultButton);
  for (const int ends : {kAnswerYes, kAnswerOK})
    if (std::find(offered.begin(), offered.end(), ends) != offered.end()) return ends;
  return offered.front();
}

}  // namespace

std::optional<bool> HeadlessUser::EndProgram(bool byCloseBox) {
  FormMain& main = Main();
  RoadHost& h = host();
  const auto answer = h.answer;
  h.answer = AnswerThatEnds;
  bool reported = false;
  main.onProgramEnd = [&reported] { reported = true; };
  if (byCloseBox) main.close();
  else main.menus().mnu_start(2).click();
  main.onProgramEnd = nullptr;
  h.answer = answer;
  return reported && !main.IsLoaded() && !main.formShow().IsLoaded();
}

}  // namespace roads
