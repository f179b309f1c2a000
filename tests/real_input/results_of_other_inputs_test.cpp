// A life on show is the life of the job as it stands, by real input: the
// help's example of a stress history calculated, then the notch factor of
// the mean-stress effect on the options line typed anew. The life of the
// old notch factor goes, and so does the report that would print it beside
// the new one; Calculate brings the life of the new notch factor.

#include <gtest/gtest.h>

#include <QEvent>
#include <QLabel>
#include <QObject>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "real_input/loading_batch_road.h"
#include "real_input/real_user.h"
#include "real_input/users_folders.h"
#include "real_input/written_summary.h"
#include "shell/ui/main_menus.h"

namespace real_input {
namespace {

namespace fs = std::filesystem;

// The user's folders with a copy of the examples that come with the program.
struct ExamplesFolder : UsersFolders {
  ExamplesFolder() { fs::copy(fs::path(FLA_TESTS_DIR) / ".." / "examples", root.path() / "examples"); }
};

std::string LifeShown(RealProgram& p) {
  auto* label = qobject_cast<QLabel*>(p.main.dataBox().Result.widget());
  return label && label->isVisible() ? label->text().toStdString() : "";
}

// A label's text as the screen shows it.
std::string LabelText(const Label& l) {
  auto* label = qobject_cast<QLabel*>(l.widget());
  return label ? label->text().toStdString() : "";
}

// Example 4 of the help (History, batch 3, "Butt weld, as welded")
// calculated.
void CalculateExampleFour(RealProgram& p, const ExamplesFolder& folder) {
  User& user = p.user;
  MainMenus& menus = p.main.menus();
  p.watchdog.Step("example 4: History, batch 3, \"Butt weld, as welded\"");
  user.Click(p.main.problemDefinition().chk_history);
  user.Click(p.main.problemDefinition().Cmd_analysis_next);
  if (!p.main.dataService().frm_data_serv.IsShowing()) user.Choose(menus.mnu_loading);
  ASSERT_NO_FATAL_FAILURE(ToUsersFolder(p, folder, "examples"));
  ASSERT_NO_FATAL_FAILURE(ReadAndBrowseTheLoadingDatabase(p));
  ASSERT_NO_FATAL_FAILURE(TakeTheBrowsedBatch(p, 3));
  ASSERT_NO_FATAL_FAILURE(TakeMaterialSet(p, folder, 2, "examples"));
  user.Choose(menus.mnu_calculate);
  ASSERT_NE(LifeShown(p).find("1.432E+4 [blk]"), std::string::npos) << LifeShown(p);
}

TEST(ResultsOfOtherInputs, ANotchFactorTypedAfterCalculateTakesTheLifeAndTheReportAway) {
  ExamplesFolder folder;
  RealProgram p("results_of_other_inputs", {}, 120, folder.root.path());
  User& user = p.user;
  DataBoxPanel& box = p.main.dataBox();
  MainMenus& menus = p.main.menus();
  ASSERT_NO_FATAL_FAILURE(CalculateExampleFour(p, folder));
  ASSERT_TRUE(p.main.results().Pic_Dam.widget()->isVisible());
  ASSERT_TRUE(menus.mnu_report.IsEnabledInMenu());

  p.watchdog.Step("1 typed into the notch factor of MSE(+) and left");
  TextBox& notch = box.DBmset(2);
  ASSERT_TRUE(notch.IsShowing());
  ASSERT_EQ(ShownText(notch), "3.0");
  user.Retype(notch, "1");
  user.Click(box.pic_DBox);
  EXPECT_EQ(ShownText(notch), "1.0 ");
  EXPECT_EQ(LifeShown(p), "") << "the life of Kt = 3 stays on show";
  EXPECT_FALSE(p.main.results().Pic_Dam.widget()->isVisible()) << "its damage bars stay on show";
  EXPECT_FALSE(menus.mnu_report.IsEnabledInMenu()) << "a report of Kt = 1 beside the life of Kt = 3";
  EXPECT_FALSE(menus.mnu_form.IsEnabledInMenu());

  p.watchdog.Step("Calculate with Kt = 1");
  user.Choose(menus.mnu_calculate);
  EXPECT_NE(LifeShown(p).find("1.364E+4 [blk]"), std::string::npos) << LifeShown(p);
  EXPECT_TRUE(menus.mnu_report.IsEnabledInMenu());
  EXPECT_TRUE(user.Messages().empty()) << user.Messages()[0].text;
}

// Counts the pointer's moves that Qt delivers to a widget.
class MovesSeen : public QObject {
 public:
  int moves = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    moves += e->type() == QEvent::MouseMove ? 1 : 0;
    return false;
  }
};

// The S-N frame's "Se" label takes no move of the pointer: a move over it
// is no command, so the check of the results on show does not run (it ran
// on every move, in proportion to the history's length).
TEST(ResultsOfOtherInputs, APointerMovedOverTheSeLabelRunsNoCheck) {
  ExamplesFolder folder;
  RealProgram p("results_of_other_inputs", {}, 120, folder.root.path());
  ASSERT_NO_FATAL_FAILURE(CalculateExampleFour(p, folder));
  const std::string life = LifeShown(p);
  int checks = 0;
  const std::function<void()> check = p.main.afterHandlers;
  p.main.afterHandlers = [&] {
    ++checks;
    check();
  };
  Label& se = p.main.snInputs().SNSe(0);
  ASSERT_TRUE(se.IsShowing());
  ASSERT_EQ(Plain(QString::fromStdString(se.Caption())).rfind("Se", 0), 0u) << se.Caption();
  MovesSeen seen;
  se.widget()->installEventFilter(&seen);
  p.watchdog.Step("the pointer moved over \"Se\"");
  const QPoint centre = se.widget()->rect().center();
  for (const QPoint at : {QPoint(1, 1), centre, centre + QPoint(1, 0), centre + QPoint(2, 1)}) p.user.Move(se, at);
  p.user.Wait();
  EXPECT_GE(seen.moves, 3);
  EXPECT_EQ(checks, 0) << "a move over \"Se\" ran the check";
  EXPECT_EQ(LifeShown(p), life);
  se.widget()->removeEventFilter(&seen);
}

// Example 4 made a master curve over the load level up to a scaling factor
// k of 2, calculated, then a single case again: it works at k = 2, and says
// so. The label over the history and the summary report give the k
// calculated with, beside the extremes of the history times k.
TEST(ResultsOfOtherInputs, ASingleCaseAfterAMasterCurveShowsAndReportsTheFactorItCalculatesWith) {
  ExamplesFolder folder;
  RealProgram p("single_case_after_master_curve", {}, 180, folder.root.path());
  User& user = p.user;
  MainMenus& menus = p.main.menus();
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  LoadingFramesPanel& lf = p.main.loadingFrames();
  ASSERT_NO_FATAL_FAILURE(CalculateExampleFour(p, folder));
  ASSERT_TRUE(lf.SHscal(0).IsShowing()) << "example 4's k";
  EXPECT_EQ(LabelText(lf.SHscal(0)), "Scaling Factor  k = 1.0");

  p.watchdog.Step("the master curve over the load level, Max. Scaling Factor 2");
  user.Choose(menus.mnu_target);
  user.Click(pd.chk_master);
  user.Click(pd.chk_load);
  user.Click(pd.cmd_analysis_done);
  ASSERT_TRUE(lf.SHscalt(0).IsShowing()) << user.Messages().size();
  user.Click(lf.SHscal(0));
  user.Retype(lf.SHscalt(0), "2");
  user.Click(lf.Pic_Hist);
  ASSERT_TRUE(user.Messages().empty()) << user.Messages()[0].text;
  user.Choose(menus.mnu_calculate);
  ASSERT_TRUE(p.main.results().frm_master.IsShowing());

  p.watchdog.Step("back to the single case, Calculate");
  user.Choose(menus.mnu_target);
  user.Click(pd.chk_single);
  user.Click(pd.cmd_analysis_done);
  user.Choose(menus.mnu_calculate);
  const std::string life = LifeShown(p);
  ASSERT_NE(life.find("1.941E+3 [blk]"), std::string::npos) << life;
  ASSERT_TRUE(lf.SHscal(0).IsShowing()) << "the k of the life on show";
  EXPECT_EQ(LabelText(lf.SHscal(0)), "Scaling Factor  k = 2.0");
  EXPECT_EQ(LabelText(lf.SHSmax), "Smax = 400.0 MPa,  Smin = -300.0 MPa");

  const std::vector<std::string> lines = WrittenSummary(p, folder.root.path() / "k2.txt");
  const auto k = std::find_if(lines.begin(), lines.end(),
                              [](const std::string& l) { return l.find("Scaling factor") != std::string::npos; });
  ASSERT_NE(k, lines.end());
  EXPECT_NE(k->find("    k =  2.0"), std::string::npos) << *k;
  const auto smax = std::find_if(k, lines.end(), [](const std::string& l) { return l.find("Smax =") != std::string::npos; });
  ASSERT_NE(smax, lines.end());
  EXPECT_NE(smax->find("Smax =  400.0"), std::string::npos) << *smax;
  EXPECT_NE((smax + 1)->find("Smin =  -300.0"), std::string::npos) << *(smax + 1);
}

}  // namespace
}  // namespace real_input
