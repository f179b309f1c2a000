#pragma once

// The user of a generated road at the real program: each step of the road
// (made headless, tests/roads) done by real input through the harness's
// User, the message boxes, popup menus, file dialogs and the
// random-variable dialog answered as the road recorded them. What the
// program shows is read from its widgets.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "real_input/real_user.h"
#include "roads/road_user.h"

namespace real_input {

class RealRoadUser : public roads::RoadUser {
 public:
  // The program, started in a folder of its own among the road's folders.
  RealRoadUser(const roads::RoadFolders& folders, const std::string& tag);
  ~RealRoadUser() override;

  FormMain& Main() override { return program_->main; }
  ProgramState& State() override { return program_->state; }
  const roads::RoadFolders& Folders() const override { return folders_; }
  bool Perform(roads::Step& step) override;
  std::string TextOf(const Control& c) override;
  std::vector<roads::ShownMessage> Messages() override;
  std::string TakeProblem() override;
  void AnswerOthersByDefault() override { program_->user.AnswerMessagesByDefault(true); }
  bool ProgramEnded() override { return ended_; }
  std::vector<std::string> TakeJobsOpened() override { return std::exchange(jobsOpened_, {}); }
  std::vector<std::string> TakeStatesAfterEnds() override { return std::exchange(statesAfterEnds_, {}); }
  // Ends this program first: the user answers the windows of the program
  // started last.
  std::unique_ptr<roads::RoadUser> StartAnew() override;

 private:
  void Do(roads::Step& step);
  void QueueAnswers(roads::Step& step);
  void QueuePrintAnswers(roads::Step& step);
  void AnswerColourChooser(const std::string& colour);
  // While a road's own step runs, its steps during the long work it starts
  // are done at the work's look at the events that the step names.
  void WatchLongWork(roads::Step& step);

  const roads::RoadFolders& folders_;
  std::unique_ptr<RealProgram> program_;
  std::string problem_;
  // The steps under way, the road's own step outermost.
  int depth_ = 0;
  // The program's end was reached.
  bool ended_ = false;
  std::vector<std::string> jobsOpened_;
  std::vector<std::string> statesAfterEnds_;
  // The answer each message box that came up was given, as the steps
  // queued them ("" where none was queued: its default button).
  std::vector<std::string> answers_;
};

}  // namespace real_input
