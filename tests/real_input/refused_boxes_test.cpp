// Boxes that Calculate refuses, by real input: a master curve over the
// endurance limit of a fatigue-database set whose range is empty gets its
// upper end opened, with no question to give the set up, after Calculate
// and after the job is opened anew; a job opened while a refused box holds
// the focus lets the box go, and its input view is within reach; a
// spectrum's minimum is judged alike in its two boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <string>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/loading_db_fixtures.h"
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

// A box that refused a value keeps the focus; the job saved before, then
// opened, lets the box go, and its input view comes up with the job's
// value and takes the user's clicks.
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
  user.Click(lf.Pic_Spectr);
  ASSERT_TRUE(user.Messages().empty()) << user.Messages()[0].text;
  const std::filesystem::path job = p.folder.path() / "refused.sns";
  ASSERT_NO_FATAL_FAILURE(SaveJob(p, job));

  p.watchdog.Step("a range refused");
  user.AnswerMessage("OK");
  user.Retype(lf.SSmaxt(0), "-100");
  user.Click(lf.Pic_Spectr);
  ASSERT_TRUE(user.AllAnswered());
  ASSERT_EQ(user.Messages().size(), 1u);
  EXPECT_EQ(user.Messages()[0].text, "Sorry, Data Incorrect! (SS < 0)");
  QWidget* refused = QApplication::focusWidget();
  ASSERT_EQ(refused, lf.SSmaxt(0).widget()) << "the refused box keeps the focus";

  p.watchdog.Step("the job opened");
  ASSERT_NO_FATAL_FAILURE(OpenJob(p, job));
  EXPECT_EQ(user.Messages().size(), 1u) << user.Messages().back().text;
  EXPECT_NE(QApplication::focusWidget(), refused) << "the box is let go";
  EXPECT_TRUE(main.snInputs().frm_SN.IsShowing());
  EXPECT_EQ(ShownText(lf.SSmaxt(0)), "100.0");
  user.Click(lf.SSmaxt(0));
  EXPECT_TRUE(lf.SSmaxt(0).HasFocus()) << "the input view takes the user's clicks";
  user.Click(lf.Pic_Spectr);
  user.Choose(main.menus().mnu_calculate);
  EXPECT_EQ(user.Messages().size(), 1u) << user.Messages().back().text;
}

// A block spectrum without a level at 1 (levels 0.5 and 0.25 over an upper
// stress of 200 MPa), its stresses typed as range and minimum: the
// spectrum's own minimum box and the one of the spectrum shown as its
// distribution judge a minimum alike, by the mean of the largest level
// (range 100 MPa): -60 refused, -50 taken, and Calculate takes the job.
TEST(RefusedBoxes, TheSpectrumsMinimumBoxesJudgeItByTheLargestLevel) {
  UsersFolders folders;
  const ldb_fixture::Batch half = ldb_fixture::SpectrumBatch("Half spectrum", {{"0.5", "10"}, {"0.25", "1000"}}, "200",
                                                             "0", "1010");
  ldb_fixture::Batch withLaw = half;
  withLaw.q = "2";
  withLaw.r = "4";
  std::ofstream(folders.root.path() / "loads" / "duvdt.dat", std::ios::binary)
      << ldb_fixture::DatabaseText(-2, {withLaw});
  RealProgram p("spectrum_minimum_boxes", {}, 120, folders.root.path());
  User& user = p.user;
  FormMain& main = p.main;
  ASSERT_NO_FATAL_FAILURE(TakeLoadingBatch(p, folders, main.problemDefinition().chk_spectrum, 1));
  LoadingFramesPanel& lf = main.loadingFrames();
  user.Click(lf.SSmean);  // range and minimum: the largest level's minimum, -50
  ASSERT_EQ(p.state.loadingData.StressInputMode, 1);
  const char* negative = "Sorry, No mean stress effect for Sm < 0.";

  p.watchdog.Step("the spectrum's minimum box");
  user.AnswerMessage("OK");
  user.Retype(lf.SSmeant, "-60");
  user.Click(lf.Pic_Spectr);
  ASSERT_TRUE(user.AllAnswered());
  ASSERT_EQ(user.Messages().size(), 1u);
  EXPECT_EQ(user.Messages()[0].text, negative);
  user.Retype(lf.SSmeant, "-50");
  user.Click(lf.Pic_Spectr);
  ASSERT_EQ(user.Messages().size(), 1u) << user.Messages().back().text;

  p.watchdog.Step("the minimum box of the spectrum shown as its distribution");
  user.AnswerPopup("Display Loading Distribution");
  user.Click(lf.Pic_Spectr, Qt::RightButton);
  ASSERT_TRUE(user.AllAnswered());
  ASSERT_TRUE(lf.DTmeant.IsShowing());
  user.AnswerMessage("OK");
  user.Retype(lf.DTmeant, "-60");
  user.Click(lf.Pic_Distr);
  ASSERT_TRUE(user.AllAnswered());
  ASSERT_EQ(user.Messages().size(), 2u);
  EXPECT_EQ(user.Messages()[1].text, negative);
  EXPECT_EQ(p.state.loadingData.StressMinOrMean, -50.0f);
  user.Retype(lf.DTmeant, "-50");
  user.Click(lf.Pic_Distr);
  user.Choose(main.menus().mnu_calculate);
  EXPECT_EQ(user.Messages().size(), 2u) << user.Messages().back().text;
  EXPECT_TRUE(main.dataBox().Result.IsShowing());
}

}  // namespace
}  // namespace real_input
