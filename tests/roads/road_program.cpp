/*
 * Provides a test host and a whole-program run. RoadHost answers message boxes and popup menus
 * through callbacks that the current step sets, and records each one as an event. Answers,
 * AnswerName and AnswerCode convert between a button set, its answer codes and their names.
 * RoadProgram builds on RoadHost and starts the main window with a fixed clock.
 */
#include "roads/road_program.h"

#include <algorithm>

#include "shell/ui/warranty_dialog.h"

namespace roads {

std::vector<int> Answers(MsgButtons buttons, int defaultButton) {
  static const std::vector<int> kSets[] = {{kAnswerOK},
                                           {kAnswerOK, kAnswerCancel},
                                           {kAnswerAbort, kAnswerRetry, kAnswerIgnore},
                                           {kAnswerYes, kAnswerNo, kAnswerCancel},
                                           {kAnswerYes, kAnswerNo},
                                           {kAnswerRetry, kAnswerCancel}};
  const int set = static_cast<int>(buttons);
  // A button set outside the table offers only OK.
  if (set < 0 || set > 5) return {kAnswerOK};
  std::vector<int> answers = kSets[set];
  // defaultButton is 1-based, and a value outside the set falls back to the first button.
  const size_t first = defaultButton >= 1 && defaultButton <= static_cast<int>(answers.size()) ? defaultButton - 1 : 0;
  // Moves only the default answer to the front and keeps the others in order: Yes/No/Cancel with
  // default 3 gives Cancel, Yes, No.
  std::rotate(answers.begin(), answers.begin() + static_cast<long>(first), answers.begin() + static_cast<long>(first) + 1);
  return answers;
}

namespace {
const char* const kAnswerNames[] = {"", "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};
}

// The names are indexed by answer code, and any code outside 1..7 gives "?".
std::string AnswerName(int answer) { return answer >= 1 && answer <= 7 ? kAnswerNames[answer] : "?"; }

int AnswerCode(const std::string& name) {
  // The search starts at 1, so the placeholder at index 0 never matches; an unknown name gives 0.
  for (int a = 1; a <= 7; ++a)
    if (name == kAnswerNames[a]) return a;
  return 0;
}

int RoadHost::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, int defaultButton,
                     const std::string& title) {
  if (!answer) return FakeHost::MsgBox(text, buttons, icon, defaultButton, title);
  // The answer starts at 0 and is filled in by the callback before onMessage and the record see
  // the message.
  Message m{text, buttons, icon, defaultButton, title, 0};
  m.answer = answer(m);
  if (onMessage) onMessage(m);
  messages.push_back(m);
  events.push_back("MsgBox:" + title);
  return m.answer;
}

int RoadHost::PopupMenu(const std::vector<PopupMenuItem>& items) {
  popups.push_back(items);
  events.push_back("PopupMenu");
  // The items are recorded whether or not a popup callback is set; with no callback, no item is
  // chosen.
  return popup ? popup(items) : -1;
}

RoadProgram::RoadProgram(bool accept) {
  // Long work lets events through at every look at the clock: the roads'
  // steps done during it come at the same looks on every run.
  host.yieldIntervalMs = 0;
  host.clock = [] { return kRoadClock; };
  main.onProgramEnd = [this] { ended = true; };
  // While Load runs, any modal window gets its OK or Cancel button clicked, which is how the
  // warranty is accepted or declined.
  host.onModal = [this, accept] { (accept ? main.dialog().Dialog_OKButton : main.dialog().Dialog_CancelButton).click(); };
  main.Load();
  // Clearing the handler after Load stops later modal windows from being answered automatically.
  host.onModal = nullptr;
}

}  // namespace roads
