#pragma once

// One run of the whole program for a road: its records, a host that answers
// the message boxes, popup menus and modal windows as the road says, and the
// main window, started with the warranty accepted (or declined).

#include <functional>
#include <string>
#include <vector>

#include "program_state.h"
#include "shell/ui/form_main.h"
#include "support/fake_host.h"

namespace roads {

// A FakeHost whose message boxes and popup menus are answered by the road
// (the step at work) rather than from a script queued before.
class RoadHost : public FakeHost {
 public:
  // The answer to a message box (MsgAnswer); unset: its default button.
  std::function<int(const Message&)> answer;
  // The index of the popup menu item chosen, -1 for none; unset: none.
  std::function<int(const std::vector<PopupMenuItem>&)> popup;

  int MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, int defaultButton,
             const std::string& title) override;
  int PopupMenu(const std::vector<PopupMenuItem>& items) override;
};

// The answers that a message box's buttons offer, first the default one.
std::vector<int> Answers(MsgButtons buttons, int defaultButton);
// "OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"; and back (0 for
// a name that is none of them).
std::string AnswerName(int answer);
int AnswerCode(const std::string& name);

// The time every program of a road reads from its clock: the reports of
// the programs a road starts one after the other carry one date, also where
// they run on either side of midnight.
inline constexpr CivilTime kRoadClock{2024, 12, 31, 23, 59, 59};

struct RoadProgram {
  ProgramState state;
  RoadHost host;
  FormMain main{state, host};
  // The program's end was reached (FormMain::onProgramEnd).
  bool ended = false;

  // With `accept` false the warranty is declined, which ends the program.
  explicit RoadProgram(bool accept = true);
};

}  // namespace roads
