#pragma once

// The user at a program driven through the headless control layer: a step
// is done by raising the events a user's input raises (a click, typed text
// and the box left, a right click, a menu command), the message boxes,
// popup menus and the modal random-variable dialog answered as the step
// says (or, while a road is made, as the generator chooses).

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "roads/road_program.h"
#include "roads/road_user.h"

namespace roads {

class HeadlessUser;

// Where the answers of a step come from.
class Choices {
 public:
  virtual ~Choices() = default;
  // The answer to the `nth` message box of the step.
  virtual int Answer(const FakeHost::Message& m, Step& step, size_t nth) = 0;
  // The popup menu item chosen, -1 for none.
  virtual int Popup(const std::vector<PopupMenuItem>& items, Step& step) = 0;
  // What the user does in the modal window that the step opened.
  virtual void InModal(HeadlessUser& user, Step& step) = 0;
  // What the user does at the `look`-th look at the events (1 the first) of
  // the long work that the step started.
  virtual void During(HeadlessUser& user, Step& step, int look) = 0;
};

// The answers the step holds: its answers in order (a message box that does
// not offer the answer given gets its default button), its popup item, and
// its steps in the modal window.
class RecordedChoices : public Choices {
 public:
  int Answer(const FakeHost::Message& m, Step& step, size_t nth) override;
  int Popup(const std::vector<PopupMenuItem>& items, Step& step) override;
  void InModal(HeadlessUser& user, Step& step) override;
  void During(HeadlessUser& user, Step& step, int look) override;
};

class HeadlessUser : public RoadUser {
 public:
  explicit HeadlessUser(const RoadFolders& folders);
  ~HeadlessUser() override;

  FormMain& Main() override { return program_->main; }
  ProgramState& State() override { return program_->state; }
  const RoadFolders& Folders() const override { return folders_; }
  bool Perform(Step& step) override;
  std::string TextOf(const Control& c) override;
  std::vector<ShownMessage> Messages() override;
  std::unique_ptr<RoadUser> StartAnew() override;
  std::optional<bool> EndProgram(bool byCloseBox, bool cancel = false) override;
  bool ProgramEnded() override { return program_->ended; }
  std::vector<std::string> TakeJobsOpened() override { return std::exchange(jobsOpened_, {}); }
  std::vector<std::string> TakeStatesAfterEnds() override { return std::exchange(statesAfterEnds_, {}); }
  std::optional<bool> StartDeclined() override;

  RoadHost& host() { return program_->host; }
  // The answers of the steps from now on (the recorded ones by default).
  void UseChoices(Choices* choices) { choices_ = choices ? choices : &recorded_; }
  // Steps done in a modal window: false where the step could not be done.
  bool PerformInModal(Step& step) { return Perform(step); }
  // Steps done while long work lets events through: the same.
  bool PerformDuringWork(Step& step) { return Perform(step); }

 private:
  void Do(Step& step);
  void ClickOn(Control& c);
  // While a road's own step (not one done inside another) runs, the long
  // work it starts gives the user its looks at the events.
  void WatchLongWork(Step& step);

  const RoadFolders& folders_;
  std::unique_ptr<RoadProgram> program_;
  RecordedChoices recorded_;
  Choices* choices_ = &recorded_;
  // The steps under way, the road's own step outermost.
  int depth_ = 0;
  // For each message box that came up: whether long work ran then, and
  // whether the program was to end once it had stopped.
  struct WorkAtMessage {
    bool duringWork;
    bool endPending;
  };
  std::vector<WorkAtMessage> workAtMessages_;
  std::vector<std::string> jobsOpened_;
  std::vector<std::string> statesAfterEnds_;
};

}  // namespace roads
