// A deterministic job opened after another job's simulation, by real input:
// Calculate shows the job's own life, damage bars with their top value and
// total damage in the summary report, as the program that made the job
// showed them, and so does Calculate again after its stress is retyped.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <filesystem>
#include <sstream>
#include <string>

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "real_input/probabilistic_job.h"
#include "real_input/real_user.h"
#include "real_input/users_folders.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"
#include "support/damage_on_show.h"

namespace real_input {
namespace {

namespace fs = std::filesystem;

using damage_on_show::BarPixels;
using damage_on_show::OnShow;

// The stress amplitude of the spectrum retyped and left by Tab; the box
// that Tab opens is left by a click on the spectrum.
void RetypeStress(RealProgram& p, const std::string& value) {
  LoadingFramesPanel& lf = p.main.loadingFrames();
  p.user.Retype(lf.SSmaxt(0), value);
  p.user.Key(Qt::Key_Tab);
  p.user.Click(lf.Pic_Spectr);
  ASSERT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
}

// "&Calculate", then the summary report "to  &File..." as `report`.
OnShow Calculate(RealProgram& p, const fs::path& report) {
  p.watchdog.Step("Calculate");
  p.user.Choose(p.main.menus().mnu_calculate);
  EXPECT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
  OnShow shown;
  Label& result = p.main.dataBox().Result;
  EXPECT_TRUE(result.IsShowing());
  shown.life = result.Caption();
  QWidget* picture = p.main.results().Pic_Dam.widget();
  EXPECT_TRUE(p.main.results().Pic_Dam.IsShowing());
  shown.damage = QImage(picture->size(), QImage::Format_RGB32);
  picture->render(&shown.damage, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  p.watchdog.Step("the summary report");
  p.user.AnswerFileDialog(report.string());
  p.user.Choose(p.main.menus().mnu_pfile);
  EXPECT_TRUE(p.user.AllAnswered());
  std::istringstream in(FileBytes(report));
  for (std::string line; std::getline(in, line);)
    if (const size_t at = line.find("Total Damage:"); at != std::string::npos)
      shown.totalDamage = line.substr(at, line.find('\r') - at);
  return shown;
}

void ExpectSame(const OnShow& shown, const OnShow& made) {
  EXPECT_EQ(shown.life, made.life);
  EXPECT_GT(BarPixels(shown.damage), 0) << "the bars are drawn";
  EXPECT_TRUE(shown.damage == made.damage) << "the bars and their top value";
  EXPECT_EQ(shown.totalDamage, made.totalDamage);
}

TEST(JobOpenedAfterSimulation, CalculatesItsOwnDamageAfterAnotherJobsSimulation) {
  UsersFolders folders;
  const fs::path job = folders.File("gust.sns");
  OnShow at100, at120;
  {
    RealProgram made("made", {}, 120, folders.root.path());
    ProblemDefinitionPanel& pd = made.main.problemDefinition();
    ASSERT_NO_FATAL_FAILURE(TakeLoadingBatch(made, folders, pd.chk_spectrum, 2));
    ASSERT_NO_FATAL_FAILURE(RetypeStress(made, "100"));
    ASSERT_NO_FATAL_FAILURE(SaveJob(made, job));
    at100 = Calculate(made, folders.File("made100.txt"));
    ASSERT_NO_FATAL_FAILURE(RetypeStress(made, "120"));
    at120 = Calculate(made, folders.File("made120.txt"));
  }
  ASSERT_GT(BarPixels(at100.damage), 0);
  ASSERT_NE(at100.totalDamage, at120.totalDamage);

  RealProgram p("simulated", {}, 120, folders.root.path());
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  ASSERT_NO_FATAL_FAILURE(TakeLoadingBatch(p, folders, pd.chk_spectrum, 2, {&pd.chk_end_limit}));
  ASSERT_EQ(p.state.analysisOptions.AnalysisKind, 2);
  ASSERT_NO_FATAL_FAILURE(GiveSeAScatter(p));
  ASSERT_NO_FATAL_FAILURE(OpenSimulationOptions(p, "100"));
  ASSERT_NO_FATAL_FAILURE(RunTheSimulation(p));
  p.watchdog.Step("back to the main window");
  p.user.Choose(p.main.formShow().mnu_back);
  ASSERT_TRUE(p.main.Visible());
  p.user.shown.clear();  // the simulation's summary, answered

  p.watchdog.Step("the job opened");
  ASSERT_NO_FATAL_FAILURE(OpenJob(p, job));
  ASSERT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
  EXPECT_FALSE(p.main.menus().mnu_MCSres_L.Enabled()) << "no simulation of the job opened to show";
  ExpectSame(Calculate(p, folders.File("opened100.txt")), at100);
  ASSERT_NO_FATAL_FAILURE(RetypeStress(p, "120"));
  ExpectSame(Calculate(p, folders.File("opened120.txt")), at120);
}

}  // namespace
}  // namespace real_input
