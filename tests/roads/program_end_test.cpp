// A road that ends the program by Exit or by the main window's close box:
// the program ends and leaves the road's files as they were; an end that
// leaves a file behind is found.

#include <gtest/gtest.h>

#include <fstream>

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
  std::optional<bool> EndProgram(bool byCloseBox) override {
    std::ofstream(Folders().File("job_1.sns.tmp77_1")) << "half a job";
    return HeadlessUser::EndProgram(byCloseBox);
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
