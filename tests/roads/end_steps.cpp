/*
 * Offers a road the program's end, by File > Exit or the close box, and judges what follows once
 * the end was asked. EndOffers weighs the two steps by what the end would cut short, and each step
 * is offered only where the user can reach it. After a step, EndFault looks at the step and the
 * steps done during it, the messages shown and the texts read right after each answer. It then
 * checks that the program is either gone or on show and working.
 */
#include "roads/end_steps.h"

#include "material/fatigue_db_changes.h"
#include "program_state.h"
#include "roads/reach.h"
#include "roads/road_user.h"
#include "roads/typed_cells_check.h"
#include "shell/long_work.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"

namespace roads {

namespace {

// The weight of each of the two steps while the question comes, and during
// long work without it (the road ends there, before its checks at the end).
constexpr double kEndWithChanges = 0.6;
constexpr double kEndDuringWork = 0.15;

constexpr const char* kEndQuestion = "Changes in the Fatigue Database will be lost!";

// rfind from position 0 tests that the text begins with the question, so a longer message opening
// with it still counts.
bool IsEndQuestion(const ShownMessage& m) { return m.text.rfind(kEndQuestion, 0) == 0; }

}  // namespace

// The close box asks the end from any window; the menu asks it only as item 2 of mnu_start on the
// main window, as EndOffers builds it.
bool AsksTheEnd(const Step& step) {
  return step.act == Act::kCloseBox || (step.act == Act::kMenu && step.window == Window::kMain &&
                                        step.control == "mnu_start" && step.index == 2);
}

void EndOffers(FormMain& main, std::vector<Offer>& offers) {
  const ProgramState& s = main.state();
  // Unsaved database changes or a typed cell in hand give 0.6 even while work runs; long work
  // alone gives 0.15; otherwise neither step is offered.
  const double weight = FatigueDbHasUnsavedChanges(s.fatigueDbState) || TypedCellInHand(main) ? kEndWithChanges
                        : LongWorkRuns(s.shellState)                 ? kEndDuringWork
                                                                     : 0;
  if (weight == 0) return;
  Step exit;
  exit.act = Act::kMenu;
  exit.control = "mnu_start";
  exit.index = 2;
  exit.caption = "&File > E&xit";
  Step close;
  close.act = Act::kCloseBox;
  // A step out of reach is left out, so zero, one or two offers are added.
  for (const Step& step : {exit, close})
    if (WithinReach(main, step)) offers.push_back({step, weight});
}

// The reasons are tried in order and only the first lands in why; true only when none holds.
bool OnScreenAndWorking(RoadUser& user, std::string& why) {
  FormMain& main = user.Main();
  const ShellState& shell = user.State().shellState;
  if (user.ProgramEnded()) why = "its end was reached";
  else if (!main.IsLoaded()) why = "its main window is unloaded";
  else if (!main.Visible() && !main.formShow().Visible()) why = "no window of it is on show";
  else if (WorkToStop(shell)) why = "it is still to end";
  else if (LongWorkRuns(shell)) why = "its work still runs";
  else return true;
  return false;
}

// The mirror of OnScreenAndWorking: ended, unloaded, no window on show, no work running and no
// stop pending.
bool Gone(RoadUser& user, std::string& why) {
  FormMain& main = user.Main();
  const ShellState& shell = user.State().shellState;
  if (!user.ProgramEnded()) why = "its end was not reached";
  else if (main.IsLoaded()) why = "its main window is still loaded";
  else if (main.Visible() || main.formShow().Visible()) why = "a window of it is still on show";
  else if (LongWorkRuns(shell)) why = "its work still runs";
  else if (WorkToStop(shell)) why = "its end is still pending";
  else return true;
  return false;
}

// An empty text means the state is right; an ended program must be gone.
std::string StateAfterTheEndWasAsked(RoadUser& user, bool duringWork) {
  std::string why;
  if (user.ProgramEnded()) return Gone(user, why) ? "" : "ended, the program is not gone: " + why;
  const ShellState& shell = user.State().shellState;
  if (duringWork && WorkToStop(shell)) return "";  // it ends once the work has stopped
  FormMain& main = user.Main();
  if (!main.IsLoaded()) return "its main window is unloaded";
  if (!main.Visible() && !main.formShow().Visible()) return "no window of it is on show";
  // Reached only when the end was not asked during work, so a pending stop here has no work to
  // wait for.
  if (WorkToStop(shell)) return "it is to end, but no work runs to stop";
  if (duringWork && !LongWorkRuns(shell)) return "the end called off, the work it was asked during no longer runs";
  return "";
}

MaybeFailure EndFault(RoadUser& user, const Step& step, const std::vector<ShownMessage>& said,
                      const std::vector<std::string>& afterAnswers) {
  // An end asked by a step done during this one counts as asked during work.
  bool asked = AsksTheEnd(step);
  bool askedDuringWork = false;
  for (const Step& d : step.during)
    if (AsksTheEnd(d)) asked = askedDuringWork = true;
  if (!asked) return std::nullopt;
  // The first non-empty text read after an answer is the fault.
  for (const std::string& wrong : afterAnswers)
    if (!wrong.empty()) return Failure{"end", "right after the answer to the end: " + wrong, 0};
  for (const ShownMessage& m : said) {
    // Messages shown while the state of the work was unknown are not judged.
    if (!m.workKnown) continue;
    if (askedDuringWork && IsEndQuestion(m) && !m.duringWork)
      return Failure{"end", "the question of the program's end came after the work it was asked during had stopped", 0};
    if (m.endPending)
      return Failure{"end", "\"" + m.title + "\": \"" + m.text + "\" came once the program was to end", 0};
  }
  std::string why;
  // An ended program must be gone; one still running must be on show and working, the end
  // declined.
  if (user.ProgramEnded() ? Gone(user, why) : OnScreenAndWorking(user, why)) return std::nullopt;
  return Failure{"end",
                 std::string("asked to end, the program is ") + (user.ProgramEnded() ? "not gone: " : "neither gone nor working: ") + why,
                 0};
}

}  // namespace roads
