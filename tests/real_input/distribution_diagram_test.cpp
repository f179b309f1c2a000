// The distribution diagram by real input: a master curve over Se given up
// for a Weibull from the diagram's menu shows one endurance limit; a
// database batch's Weibull shows its Q in stress of the range typed, and
// left for the keyboard keeps the Q on show, which typed again changes
// nothing; a distribution job changed to a typed spectrum shows the
// spectrum frame, also when it is opened again; a spectrum shown as a
// distribution leaves no caret in its batch's block volume.

#include <gtest/gtest.h>

#include <QLabel>
#include <string>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "real_input/real_user.h"
#include "real_input/users_folders.h"
#include "shell/ui/main_menus.h"

namespace real_input {
namespace {

// A box of the distribution diagram typed and left by a click on the
// diagram ("Click here to redraw the distribution").
void TypeOnTheDiagram(RealProgram& p, TextBox& box, const std::string& text) {
  p.user.Retype(box, text);
  p.user.Click(p.main.loadingFrames().Pic_Distr);
}

// The life on the screen after "&Calculate".
std::string CalculatedLife(RealProgram& p) {
  p.user.Choose(p.main.menus().mnu_calculate);
  auto* life = qobject_cast<QLabel*>(p.main.dataBox().Result.widget());
  return life && life->isVisible() ? life->text().toStdString() : std::string();
}

// A master curve over Se on a typed distribution shows the range of Se; the
// Weibull chosen from the diagram's popup and its question answered Yes make
// it a single case: one Se box, its caption without "Min.".
TEST(DistributionDiagram, AMasterCurveGivenUpForAWeibullShowsOneEnduranceLimit) {
  RealProgram p("master_given_up");
  User& user = p.user;
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  for (OptionButton* o : {&pd.chk_master, &pd.chk_beta_distrib, &pd.chk_end_limit}) user.Click(*o);
  user.Click(pd.Cmd_analysis_next);
  LoadingFramesPanel& lf = p.main.loadingFrames();
  SnFramePanel& sn = p.main.snInputs();
  ASSERT_TRUE(lf.Pic_Distr.IsShowing());
  ASSERT_NE(sn.SNSe(0).Caption().find("Min."), std::string::npos) << sn.SNSe(0).Caption();
  ASSERT_TRUE(sn.SNset(1).IsShowing());

  p.watchdog.Step("the Weibull from the diagram's popup");
  user.AnswerPopup("Weibull Distribution");
  // Its question answered by Enter (Yes is the default): the popup opens on
  // the press of the right button, and the test's mouse sends the release
  // of a click only after the press, so a click of it would not reach Yes.
  user.AnswerMessageByKey(Qt::Key_Return);
  user.Click(lf.Pic_Distr, Qt::RightButton);
  ASSERT_TRUE(user.AllAnswered());
  EXPECT_EQ(user.Messages().size(), 1u);
  EXPECT_EQ(lf.frm_Distr.Caption(), "Loading: Weibull Distribution");
  EXPECT_EQ(sn.SNSe(0).Caption().find("Min."), std::string::npos) << sn.SNSe(0).Caption();
  EXPECT_FALSE(sn.SNSe(1).IsShowing());
  EXPECT_FALSE(sn.SNset(1).IsShowing());
}

// Batch 3 of "loads" is a Weibull of Q 0.5 (of the largest range) and R 2
// over a range of 200 MPa.
class BatchWeibull : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(TakeLoadingBatch(p, folders, p.main.problemDefinition().chk_beta_distrib, 3));
    ASSERT_EQ(lf.frm_Distr.Caption(), "Loading: Weibull Distribution");
  }
  UsersFolders folders;
  RealProgram p{"batch_weibull", {}, 120, folders.root.path()};
  LoadingFramesPanel& lf = p.main.loadingFrames();
};

// The largest range typed: the Q row shows Q for it at once, in stress.
TEST_F(BatchWeibull, TheQOnShowFollowsTheRange) {
  const std::string before = lf.DT(0).Caption();
  // Left by a click on the S-N diagram: nothing but the range draws the
  // distribution again.
  p.user.Retype(lf.DTSmaxt(1), "300");
  p.user.Click(p.main.snInputs().Pic_SN);
  ASSERT_FALSE(lf.DTSmaxt(1).HasFocus());
  ASSERT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
  EXPECT_EQ(lf.DTSmax(1).Caption(), "300.0  MPa");
  EXPECT_NE(before, "Q = 150.0");
  EXPECT_EQ(lf.DT(0).Caption(), "Q = 150.0") << "0.5 of the largest range";
  EXPECT_EQ(ShownText(lf.DTt(0)), "150.0");
}

// A click into R asks whether the batch's law is left for keyboard input;
// Yes keeps the Q on show, and the Q typed again as it stands leaves the Q,
// the largest range on show and the life as they are.
TEST_F(BatchWeibull, LeftForTheKeyboardItKeepsTheQOnShow) {
  const std::string q = ShownText(lf.DTt(0));
  p.watchdog.Step("keyboard input");
  p.user.AnswerMessage("Yes");
  p.user.Click(lf.DTt(1));
  ASSERT_TRUE(p.user.AllAnswered());
  ASSERT_EQ(p.state.loadingDbState.LoadingSource, 2);
  EXPECT_EQ(ShownText(lf.DTt(0)), q);
  const std::string range = lf.DTSmax(1).Caption();  // of the Q and R now typed
  p.user.Click(lf.Pic_Distr);
  const std::string life = CalculatedLife(p);
  ASSERT_NE(life.find("Fatigue life:"), std::string::npos) << life;

  p.watchdog.Step("the Q on show typed again");
  TypeOnTheDiagram(p, lf.DTt(0), q);
  EXPECT_EQ(p.user.Messages().size(), 1u) << p.user.Messages().back().text;
  EXPECT_EQ(ShownText(lf.DTt(0)), q);
  EXPECT_EQ(lf.DTSmax(1).Caption(), range);
  EXPECT_EQ(CalculatedLife(p), life);
}

// A master curve over the load level on batch 3's Weibull: a click into Q
// asks whether the batch is left for the keyboard, and Yes asks the law
// menu's master-curve question, for a typed Weibull's largest range follows
// from Q and R. No keeps the batch, its Q and the curve's two ends; Yes and
// Yes make the job a single case, one range box, on a typed Weibull of the
// Q typed.
TEST(DistributionDiagram, ABatchWeibullLeftForTheKeyboardGivesUpAMasterCurveOverTheLoad) {
  UsersFolders folders;
  RealProgram p{"batch_weibull_master", {}, 120, folders.root.path()};
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  ASSERT_NO_FATAL_FAILURE(TakeLoadingBatch(p, folders, pd.chk_beta_distrib, 3, {&pd.chk_master, &pd.chk_load}));
  User& user = p.user;
  LoadingFramesPanel& lf = p.main.loadingFrames();
  ASSERT_EQ(lf.frm_Distr.Caption(), "Loading: Weibull Distribution");
  ASSERT_TRUE(lf.DTSmaxt(0).IsShowing());
  const std::string q = ShownText(lf.DTt(0));
  const std::string ends = ShownText(lf.DTSmaxt(0)) + " to " + ShownText(lf.DTSmaxt(1));
  const std::string batch = ShownText(p.main.dataBox().Loadt);

  p.watchdog.Step("the batch kept by No to the master-curve question");
  user.AnswerMessage("Yes");
  user.AnswerMessage("No");
  user.Click(lf.DTt(0));
  ASSERT_TRUE(user.AllAnswered());
  ASSERT_EQ(user.Messages().size(), 2u);
  EXPECT_EQ(user.Messages()[1].text,
            "Master Curve cannot be determined for Load parameter if Weibull or Log-normal distribution is "
            "selected.\nWould you lie to continue?");
  EXPECT_FALSE(lf.DTt(0).HasFocus());
  EXPECT_EQ(ShownText(lf.DTt(0)), q);
  EXPECT_EQ(ShownText(p.main.dataBox().Loadt), batch);
  ASSERT_TRUE(lf.DTSmaxt(0).IsShowing());
  EXPECT_EQ(ShownText(lf.DTSmaxt(0)) + " to " + ShownText(lf.DTSmaxt(1)), ends);

  p.watchdog.Step("a single case by Yes to the master-curve question");
  user.AnswerMessage("Yes");
  user.AnswerMessage("Yes");
  user.Click(lf.DTt(0));
  ASSERT_TRUE(user.AllAnswered());
  ASSERT_EQ(user.Messages().size(), 4u);
  ASSERT_TRUE(lf.DTt(0).HasFocus());
  TypeOnTheDiagram(p, lf.DTt(0), "80");
  EXPECT_EQ(user.Messages().size(), 4u) << user.Messages().back().text;
  EXPECT_EQ(lf.frm_Distr.Caption(), "Loading: Weibull Distribution");
  EXPECT_EQ(ShownText(p.main.dataBox().Loadt), "???");
  EXPECT_EQ(ShownText(lf.DTt(0)), "80.0");
  EXPECT_FALSE(lf.DTSmaxt(0).IsShowing()) << "one range in a single case";
  EXPECT_TRUE(lf.DTSmaxt(1).IsShowing());
}

// A box of the distribution diagram typed and left by a click on the frame
// that holds it, as a user leaves it for the next.
void TypeAndLeave(User& user, TextBox& box, const std::string& text) {
  user.Click(box);
  user.TypeOver(text);
  user.Click(*box.Container());
}

// A steep Beta (Q 200, R 5) turned log-normal: nearly all its weight lies
// in one block, and the fit gives an R of about 0.00009, which its box would
// show as "0.0" and refuse. Nothing was typed into R: the refusal says what
// was refused, the R converted, the text it would show and the box's own
// reason for that text; the law and the R on show stay. A Beta of Q 3 and
// R 3 chosen again converts nothing (a fit to its own blocks gives 2.994).
TEST(DistributionDiagram, ALawWhoseConvertedRItsBoxWouldRefuseSaysWhatWasRefused) {
  RealProgram p("converted_r_refused");
  User& user = p.user;
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  user.Click(pd.chk_beta_distrib);
  user.Click(pd.Cmd_analysis_next);
  LoadingFramesPanel& lf = p.main.loadingFrames();
  TypeAndLeave(user, lf.DTt(1), "5");
  TypeAndLeave(user, lf.DTt(0), "200");
  ASSERT_EQ(lf.frm_Distr.Caption(), "Loading: Beta Distribution");
  const std::string r = ShownText(lf.DTt(1));
  const size_t before = user.Messages().size();

  p.watchdog.Step("the log-normal from the diagram's menu");
  user.AnswerPopup("Log-Norm Distribution");
  user.AnswerMessageByKey(Qt::Key_Return);
  user.Click(lf.Pic_Distr, Qt::RightButton);
  ASSERT_TRUE(user.AllAnswered());
  ASSERT_EQ(user.Messages().size(), before + 1);
  const Shown refusal = user.Messages().back();
  EXPECT_EQ(refusal.title, " Distribution Parameter (R)");
  const std::string said = "Sorry, Data Incorrect! The converted R = ";
  const std::string reason = ", shown as 0.0, is refused by its box (R<= 0)";
  EXPECT_EQ(refusal.text.rfind(said, 0), 0u) << refusal.text;
  EXPECT_TRUE(refusal.text.ends_with(reason)) << refusal.text;
  if (refusal.text.size() > said.size() + reason.size()) {
    const std::string value = refusal.text.substr(said.size(), refusal.text.size() - said.size() - reason.size());
    EXPECT_GT(std::stod(value), 0.0) << value << ": the R converted, not the 0 it would show";
    EXPECT_LT(std::stod(value), 0.05) << value;
  }
  EXPECT_EQ(lf.frm_Distr.Caption(), "Loading: Beta Distribution");
  EXPECT_EQ(ShownText(lf.DTt(1)), r);

  p.watchdog.Step("a Beta of Q 3, R 3 chosen again");
  TypeAndLeave(user, lf.DTt(0), "3");
  TypeAndLeave(user, lf.DTt(1), "3");
  user.AnswerPopup("Beta Distribution");
  user.Click(lf.Pic_Distr, Qt::RightButton);
  ASSERT_TRUE(user.AllAnswered());
  EXPECT_EQ(user.Messages().size(), before + 1) << "no question, no refusal";
  EXPECT_EQ(ShownText(lf.DTt(0)) + " " + ShownText(lf.DTt(1)), "3.0 3.0") << "nothing converted";
}

// Which loading frames are on show: the spectrum's, the distribution's.
std::string LoadingFramesOnShow(LoadingFramesPanel& lf) {
  return std::string(lf.frm_Spectr.IsShowing() ? "spectrum " : "") + (lf.frm_Distr.IsShowing() ? "distribution" : "");
}

// A typed distribution changed to a spectrum by the problem definition's
// OK: the spectrum frame takes the distribution's place, as in a program
// started anew that opens the job.
TEST(DistributionDiagram, ATypedSpectrumLeavesTheDistributionFrame) {
  RealProgram p("distribution_to_spectrum");
  User& user = p.user;
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  user.Click(pd.chk_beta_distrib);
  user.Click(pd.Cmd_analysis_next);
  LoadingFramesPanel& lf = p.main.loadingFrames();
  ASSERT_EQ(LoadingFramesOnShow(lf), "distribution");
  user.Choose(p.main.menus().mnu_target);
  user.Click(pd.chk_spectrum);
  user.Click(pd.cmd_analysis_done);
  ASSERT_TRUE(user.Messages().empty()) << user.Messages()[0].text;
  EXPECT_EQ(LoadingFramesOnShow(lf), "spectrum ");

  p.watchdog.Step("the job opened anew");
  const std::filesystem::path job = p.folder.path() / "spectrum.sns";
  ASSERT_NO_FATAL_FAILURE(SaveJob(p, job));
  user.Choose(p.main.menus().mnu_start(2));  // Exit
  RealProgram again("distribution_to_spectrum_opened");
  ASSERT_NO_FATAL_FAILURE(OpenJob(again, job));
  EXPECT_EQ(LoadingFramesOnShow(again.main.loadingFrames()), "spectrum ");
}

// A block spectrum shown as a distribution keeps its batch's block volume:
// a click into the box leaves no caret in it, keys typed then change
// nothing, and the range box beside it takes typing.
TEST(DistributionDiagram, ASpectrumShownAsADistributionTakesNoTypedBlockVolume) {
  UsersFolders folders;
  RealProgram p{"spectrum_block_volume", {}, 120, folders.root.path()};
  ASSERT_NO_FATAL_FAILURE(TakeLoadingBatch(p, folders, p.main.problemDefinition().chk_spectrum, 2));
  LoadingFramesPanel& lf = p.main.loadingFrames();
  p.user.AnswerPopup("Display Loading Distribution");
  p.user.Click(lf.Pic_Spectr, Qt::RightButton);
  ASSERT_TRUE(lf.DTvolumet.IsShowing());
  const std::string n = ShownText(lf.DTvolumet);
  p.user.Click(lf.DTvolumet);
  EXPECT_FALSE(lf.DTvolumet.widget()->hasFocus()) << "a caret in a box that takes no typing";
  p.user.Type("5");
  EXPECT_EQ(ShownText(lf.DTvolumet), n);
  p.user.Click(lf.DTSmaxt(1));
  EXPECT_TRUE(lf.DTSmaxt(1).widget()->hasFocus());
  EXPECT_EQ(p.state.loadingData.CyclesPerBlock, 100000);
  EXPECT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
}

}  // namespace
}  // namespace real_input
