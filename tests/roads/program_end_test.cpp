// A road that ends the program by Exit or by the main window's close box:
// the program ends and leaves the road's files as they were; an end that
// leaves a file behind is found. An end called off with Cancel leaves the
// program on screen; steps that ask the end leave it on screen or gone, and
// an end asked too late or a word said once the program is to end is found.

#include <gtest/gtest.h>

#include <fstream>

#include "program_state.h"
#include "roads/end_steps.h"
#include "roads/headless_user.h"
#include "roads/program_end.h"
#include "roads/road_folders.h"
#include "shell/ui/form_main.h"

namespace roads {
namespace {

// A user whose program leaves a file in the road's folder as it ends.
class LeavingAFileUser : public HeadlessUser {
 public:
  using HeadlessUser::HeadlessUser;
  std::optional<bool> EndProgram(bool byCloseBox, bool cancel) override {
    std::ofstream(Folders().File("job_1.sns.tmp77_1")) << "half a job";
    return HeadlessUser::EndProgram(byCloseBox, cancel);
  }
};

TEST(ProgramEnd, ExitAndTheCloseBoxEndTheProgramAndWriteNothing) {
  for (const ProgramEnd how : {ProgramEnd::kExit, ProgramEnd::kCloseBox}) {
    RoadFolders folders;
    HeadlessUser user(folders);
    Step save;
    save.act = Act::kSaveJob;
    save.text = "job_1.sns";
    ASSERT_TRUE(user.Perform(save));
    const MaybeFailure f = CheckTheProgramEnds(user, how);
    EXPECT_FALSE(f) << Describe(how) << ": " << f->what;
    EXPECT_FALSE(user.Main().IsLoaded()) << Describe(how);
  }
}

TEST(ProgramEnd, AFileLeftBehindAtTheEndIsFound) {
  RoadFolders folders;
  LeavingAFileUser user(folders);
  const MaybeFailure f = CheckTheProgramEnds(user, ProgramEnd::kExit);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->check, "end");
  EXPECT_NE(f->what.find("\"job_1.sns.tmp77_1\" was left behind"), std::string::npos) << f->what;
}

}  // namespace
}  // namespace roads

namespace roads {
namespace {

// The fatigue database in memory holds changes not saved: the end asks.
void ChangeTheFatigueDatabase(RoadUser& user) {
  FatigueDbState& st = user.State().fatigueDbState;
  st.FatigueBatchCount = 1;
  st.FatigueDbModified = 1;
}

TEST(ProgramEnd, AnEndCalledOffKeepsTheProgramOnScreenAndTheNextOneEndsIt) {
  for (const ProgramEnd how : {ProgramEnd::kExit, ProgramEnd::kCloseBox}) {
    RoadFolders folders;
    HeadlessUser user(folders);
    ChangeTheFatigueDatabase(user);
    const MaybeFailure f = CheckTheProgramEnds(user, how, true);
    EXPECT_FALSE(f) << Describe(how) << ": " << f->what;
    const std::vector<ShownMessage> said = user.Messages();
    ASSERT_EQ(said.size(), 2u) << Describe(how);
    EXPECT_EQ(said[0].answer, "Cancel");
    EXPECT_EQ(said[1].answer, "OK");
    EXPECT_EQ(said[1].text, "Changes in the Fatigue Database will be lost!  ");
    EXPECT_TRUE(user.ProgramEnded());
  }
}

// Steps that ask the end, answered as the road says: Cancel keeps the
// program on screen, OK ends it; either way the check finds nothing.
TEST(EndSteps, AnEndAnsweredCancelKeepsTheProgramAndOkEndsIt) {
  for (const char* answer : {"Cancel", "OK"}) {
    for (const Act act : {Act::kCloseBox, Act::kMenu}) {
      RoadFolders folders;
      HeadlessUser user(folders);
      ChangeTheFatigueDatabase(user);
      Step end;
      end.act = act;
      if (act == Act::kMenu) {
        end.control = "mnu_start";
        end.index = 2;
      }
      end.answers = {answer};
      ASSERT_TRUE(AsksTheEnd(end));
      ASSERT_TRUE(user.Perform(end)) << Describe(end);
      const MaybeFailure f = EndFault(user, end, user.Messages());
      EXPECT_FALSE(f) << Describe(end) << ": " << f->what;
      EXPECT_EQ(user.ProgramEnded(), answer == std::string("OK")) << Describe(end);
      EXPECT_EQ(user.Main().Visible(), answer == std::string("Cancel")) << Describe(end);
    }
  }
}

// What the check finds: a question that came only after the work it was
// asked during had stopped, a message once the program was to end, and a
// program called off but left off the screen.
TEST(EndSteps, AnEndAskedTooLateOrAWordOnceTheProgramIsToEndIsFound) {
  Step calculate;
  calculate.act = Act::kMenu;
  calculate.control = "mnu_calculate";
  Step exit;
  exit.act = Act::kMenu;
  exit.control = "mnu_start";
  exit.index = 2;
  calculate.during = {exit};
  calculate.duringAt = 1;
  ShownMessage question{"Exit Program", "Changes in the Fatigue Database will be lost!  ", true, "Cancel", true, false, false};
  ShownMessage word{" Opening an Existing Job", "Can't restore the Loading Data", false, "OK", true, true, true};
  RoadFolders folders;
  HeadlessUser user(folders);
  MaybeFailure f = EndFault(user, calculate, {question});
  ASSERT_TRUE(f);
  EXPECT_EQ(f->check, "end");
  EXPECT_NE(f->what.find("after the work it was asked during had stopped"), std::string::npos) << f->what;
  question.duringWork = true;
  EXPECT_FALSE(EndFault(user, calculate, {question}));
  f = EndFault(user, calculate, {question, word});
  ASSERT_TRUE(f);
  EXPECT_NE(f->what.find("came once the program was to end"), std::string::npos) << f->what;
  // The user's look right after an answer: the work called off.
  EXPECT_EQ(StateAfterTheEndWasAsked(user, true), "the end called off, the work it was asked during no longer runs");
  f = EndFault(user, calculate, {question}, {StateAfterTheEndWasAsked(user, true)});
  ASSERT_TRUE(f);
  EXPECT_NE(f->what.find("right after the answer to the end"), std::string::npos) << f->what;
  user.Main().Hide();
  f = EndFault(user, calculate, {question});
  ASSERT_TRUE(f);
  EXPECT_NE(f->what.find("no window of it is on show"), std::string::npos) << f->what;
}

}  // namespace
}  // namespace roads
