#pragma once

// The user at a running program, as the roads' checks see them: they do a
// step where it can be done, and they read what came up. Two users do the
// steps: through the headless control layer (headless_user.h) and through
// real Qt input (tests/real_input/real_road_user.h).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "roads/road.h"

class Control;
class FormMain;
struct ProgramState;

namespace roads {

class RoadFolders;

// A message box that came up, with the answer given.
struct ShownMessage {
  std::string title;
  std::string text;
  bool question = false;  // it offered more than one button
  std::string answer;
  // Where the user can tell: whether long work ran when it came, and
  // whether the program was to end once the work had stopped.
  bool workKnown = false;
  bool duringWork = false;
  bool endPending = false;
};

class RoadUser {
 public:
  virtual ~RoadUser() = default;

  virtual FormMain& Main() = 0;
  virtual ProgramState& State() = 0;
  virtual const RoadFolders& Folders() const = 0;

  // Does the step where its control or menu item is within reach now, the
  // questions answered as the step says; false (nothing done) otherwise.
  virtual bool Perform(Step& step) = 0;
  // The text a control shows (a caption, a box's text; an option's or a
  // check box's value with it); "" for a control without one.
  virtual std::string TextOf(const Control& c) = 0;
  // What went wrong with the steps done since the last call, "" nothing: a
  // step that the user could not do as the road recorded it (through real
  // input: a control that no click reaches, a message box that did not come).
  virtual std::string TakeProblem() { return ""; }
  // From now on a message box that no step's answers provide for gets its
  // default button (the checks' own steps record no answers).
  virtual void AnswerOthersByDefault() {}
  // Every message box that came up so far, in order.
  virtual std::vector<ShownMessage> Messages() = 0;
  // A new run of the program in the same folders (the databases, the jobs
  // and the settings file that this one left there), started with the
  // warranty accepted; nothing else is shared.
  virtual std::unique_ptr<RoadUser> StartAnew() = 0;
  // The user asks the program to end, by the main window's close box or by
  // Exit, answering its question so that it ends (`cancel`: with Cancel, so
  // that it stays): whether it ended; nothing where this user leaves its
  // program running.
  virtual std::optional<bool> EndProgram(bool /*byCloseBox*/, bool /*cancel*/ = false) { return std::nullopt; }
  // The jobs whose Open ran (its file dialog came up) since the last call,
  // also where a step done during long work chose it: the long-work gate
  // may have let it through.
  virtual std::vector<std::string> TakeJobsOpened() { return {}; }
  // For each step that asked the program to end since the last call (also
  // one done during long work): what was wrong with the program right after
  // its question was answered, "" nothing (end_steps.h).
  virtual std::vector<std::string> TakeStatesAfterEnds() { return {}; }
  // Whether the program has reached its end (its main window unloaded and
  // the end reported, as the application would end its event loop).
  virtual bool ProgramEnded() = 0;
  // The program started once more in the same folders, and its warranty
  // declined: whether it ended at once, its window gone; nullopt
  // where this user cannot start a program beside the one it works in.
  virtual std::optional<bool> StartDeclined() { return std::nullopt; }
};

}  // namespace roads
