// Boxes that Calculate refuses, by real input: a master curve over the
// endurance limit of a fatigue-database set whose range is empty gets its
// upper end opened, with no question to give the set up, after Calculate
// and after the job is opened anew; a job opened while a refused box holds
// the focus lets the box go, and its input view is within reach.

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "real_input/real_user.h"
#include "real_input/users_folders.h"
#include "shell/ui/main_menus.h"

namespace real_input {
namespace {

// The message boxes that asked whether to give the material set up.
int QuestionsAboutTheSet(const User& user) {
  int n = 0;
  for (const Shown& m : user.Messages()) n += m.title == " Fatigue Data";
  return n;
}

TEST(RefusedBoxes, OverADatabaseSetTheUpperEndOfAnEmptyRangeIsOpenedWithoutAQuestion) {
  UsersFolders folders;
  RealProgram p("empty_range", {}, 120, folders.root.path());
  User& user = p.user;
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  user.Click(pd.chk_master);
  user.Click(pd.chk_end_limit);
  user.Click(pd.Cmd_analysis_next);
  ASSERT_NO_FATAL_FAILURE(TakeMaterialSet(p, folders, 0));
  ASSERT_EQ(p.state.materialData.SeFrom, p.state.materialData.SeTo);
  SnFramePanel& sn = p.main.snInputs();

  p.watchdog.Step("Calculate over the empty range");
  user.AnswerMessagesByDefault(true);  // a question would be seen, not hang
  user.AnswerMessage("OK");
  user.Choose(p.main.menus().mnu_calculate);
  ASSERT_TRUE(user.AllAnswered());
  ASSERT_EQ(user.Messages().size(), 1u) << user.Messages().back().title;
  EXPECT_EQ(user.Messages()[0].title, " Max & Min Endurance Limit");
  EXPECT_EQ(QApplication::focusWidget(), sn.SNset(1).widget()) << "the upper end is open for typing";
  EXPECT_EQ(p.state.materialData.MaterialSource, 1);

  p.watchdog.Step("the job opened anew");
  const std::filesystem::path job = folders.File("range.sns");
  ASSERT_NO_FATAL_FAILURE(SaveJob(p, job));
  EXPECT_EQ(QuestionsAboutTheSet(user), 0);
  user.Choose(p.main.menus().mnu_start(2));  // Exit
  RealProgram again("empty_range_opened", {}, 120, folders.root.path());
  again.user.AnswerMessagesByDefault(true);
  ASSERT_NO_FATAL_FAILURE(OpenJob(again, job));
  EXPECT_EQ(QuestionsAboutTheSet(again.user), 0);
  // What the user types next goes into the upper end.
  again.user.TypeOver("120");
  EXPECT_EQ(QApplication::focusWidget(), again.main.snInputs().SNset(1).widget());
  EXPECT_EQ(ShownText(again.main.snInputs().SNset(1)), "120");
  EXPECT_EQ(again.state.materialData.MaterialSource, 1);
  EXPECT_EQ(again.state.jobTexts.MaterialName, "S355");
}

// A constant amplitude whose minimum, taken for its single range, is too
// low for the lower end of the master curve defined afterwards: Calculate
// refuses that end and keeps its box in focus; the job saved then opened
// lets the box go, its input view comes up, and Calculate refuses the
// job's end again.
TEST(RefusedBoxes, AJobOpenedWhileARefusedBoxHasTheFocusLetsTheBoxGo) {
  RealProgram p("refused_box_open");
  User& user = p.user;
  FormMain& main = p.main;
  ProblemDefinitionPanel& pd = main.problemDefinition();
  user.Click(pd.cmd_analysis_done);
  user.Choose(main.menus().mnu_fatigue);
  user.Click(main.dataService().cmd_data_next);
  LoadingFramesPanel& lf = main.loadingFrames();
  user.Retype(lf.SSmaxt(0), "100");
  user.Click(lf.SSmean);  // the minimum of the range of 200: -100
  user.Choose(main.menus().mnu_target);
  user.Click(pd.chk_master);
  user.Click(pd.cmd_analysis_done);  // the lower end of 100 implies a mean of -50
  ASSERT_TRUE(user.Messages().empty()) << user.Messages()[0].text;

  p.watchdog.Step("Calculate refusing the mean");
  user.AnswerMessage("OK");
  user.Choose(main.menus().mnu_calculate);
  ASSERT_TRUE(user.AllAnswered());
  ASSERT_EQ(user.Messages().size(), 1u);
  const std::string refusal = user.Messages()[0].text;
  EXPECT_EQ(refusal, "Sorry, Data Incorrect! (Sm < 0)");
  QWidget* refused = QApplication::focusWidget();
  ASSERT_NE(refused, nullptr) << "the refused box keeps the focus";

  p.watchdog.Step("the job saved and opened");
  const std::filesystem::path job = p.folder.path() / "refused.sns";
  ASSERT_NO_FATAL_FAILURE(SaveJob(p, job));
  ASSERT_NO_FATAL_FAILURE(OpenJob(p, job));
  EXPECT_EQ(user.Messages().size(), 1u) << user.Messages().back().text;
  EXPECT_NE(QApplication::focusWidget(), refused) << "the box is let go";
  EXPECT_TRUE(main.snInputs().frm_SN.IsShowing());
  user.Click(lf.SSmaxt(0));
  EXPECT_TRUE(lf.SSmaxt(0).HasFocus()) << "the input view takes the user's clicks";
  user.Click(lf.Pic_Spectr);
  EXPECT_EQ(user.Messages().size(), 1u) << user.Messages().back().text;

  user.AnswerMessage("OK");
  user.Choose(main.menus().mnu_calculate);
  ASSERT_TRUE(user.AllAnswered());
  ASSERT_EQ(user.Messages().size(), 2u);
  EXPECT_EQ(user.Messages()[1].text, refusal);
}

}  // namespace
}  // namespace real_input
