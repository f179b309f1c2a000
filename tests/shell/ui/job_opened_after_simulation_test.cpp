// A deterministic job opened after another job's simulation calculates as
// in a program started anew: Calculate shows its own life, its damage bars
// with their top value and the summary report its own total damage, and so
// does Calculate again after a stress is changed.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>
#include <filesystem>
#include <sstream>
#include <string>

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/loading_db_fixtures.h"
#include "loading/ui/loading_db_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "montecarlo/ui/mcs_options_panel.h"
#include "montecarlo/ui/simulated_job_road.h"
#include "platform/runtime/format.h"
#include "shell/ui/form_show.h"
#include "support/damage_on_show.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"

namespace {

namespace fs = std::filesystem;

using damage_on_show::BarPixels;
using damage_on_show::OnShow;

class JobOpenedAfterSimulation : public ::testing::Test {
 protected:
  void SetUp() override { ldb_fixture::PutThreeBatches(loads); }

  // The problem definition with `kind` pressed (single case or
  // probabilistic), a block spectrum: batch 2 of "loads" taken, and the
  // input view.
  void TakeGustSpectrum(Program& p, OptionButton& kind) {
    ProblemDefinitionPanel& pd = p.main.problemDefinition();
    Press(kind);
    Press(pd.chk_spectrum);
    Press(pd.Cmd_analysis_next);
    DataServicePanel& ds = p.main.dataService();
    ASSERT_TRUE(ds.frm_data_serv.IsShowing());
    ds.Dir1.SetPath(loads.string());
    Press(ds.cmd_data_do);  // read
    Press(ds.cmd_data_do);  // browse
    LoadingDbPanel& b = p.main.loadingDb();
    Press(b.Cmd_Load_Db_Next);
    Press(b.Cmd_Load_Db_OK);
    ASSERT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 2) << p.host.Transcript();
    Press(ds.cmd_data_next);
    ASSERT_TRUE(p.main.snInputs().frm_SN.IsShowing()) << p.host.Transcript();
    ASSERT_TRUE(p.host.messages.empty()) << p.host.Transcript();
  }

  // A deterministic single case over the spectrum at 100 MPa, saved.
  void SaveDeterministicSpectrumJob() {
    Program p;
    ASSERT_NO_FATAL_FAILURE(TakeGustSpectrum(p, p.main.problemDefinition().chk_single));
    Enter(p.main.loadingFrames().SSmaxt(0), "100");
    SaveJobAs(p, job.string());
    ASSERT_TRUE(p.host.messages.empty()) << p.host.Transcript();
  }

  // A probabilistic job over the spectrum, simulated with 100 runs (the
  // fewest the options take), and back from the results view to the main
  // view.
  void SimulateProbabilisticSpectrumJob(Program& p) {
    ASSERT_NO_FATAL_FAILURE(TakeGustSpectrum(p, p.main.problemDefinition().chk_end_limit));
    ASSERT_EQ(p.state.analysisOptions.AnalysisKind, 2);
    GiveSeAScatter(p);
    Choose(p.main.menus().mnu_calculate);
    McsOptionsPanel& options = p.main.mcsOptions();
    ASSERT_TRUE(options.Frm_MCS_opt.IsShowing());
    Enter(options.No_simult, "100");
    Press(options.cmd_MCS_opt(0));
    ASSERT_EQ(p.host.messages.size(), 1u) << p.host.Transcript();
    EXPECT_EQ(p.host.messages[0].title, "MCS Simulation Results");
    FormShow& show = p.main.formShow();
    ASSERT_TRUE(show.Visible());
    Choose(show.mnu_back);
    ASSERT_TRUE(p.main.Visible());
    p.host.messages.clear();
  }

  // Calculate, and what it puts on show.
  OnShow Calculate(Program& p, const std::string& report) {
    Choose(p.main.menus().mnu_calculate);
    EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
    OnShow shown;
    DataBoxPanel& box = p.main.dataBox();
    EXPECT_TRUE(box.Result.IsShowing());
    shown.life = box.Result.Caption();
    PictureBox& dam = p.main.results().Pic_Dam;
    EXPECT_TRUE(dam.IsShowing());
    QWidget* picture = dam.widget();
    shown.damage = QImage(picture->size(), QImage::Format_RGB32);
    picture->render(&shown.damage, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    p.host.saveAnswers.push_back((folder.path() / report).string());
    Choose(p.main.menus().mnu_pfile);
    std::istringstream in(folder.Read(report));
    for (std::string line; std::getline(in, line);)
      if (const size_t at = line.find("Total Damage:"); at != std::string::npos)
        shown.totalDamage = line.substr(at, line.find('\r') - at);
    return shown;
  }

  ScopedCurrentFolder folder{"job_opened_after_simulation"};
  const fs::path loads = folder.path() / "loads";
  const fs::path job = folder.path() / "gust.sns";
};

TEST_F(JobOpenedAfterSimulation, CalculatesItsOwnDamageAsInAProgramStartedAnew) {
  ASSERT_NO_FATAL_FAILURE(SaveDeterministicSpectrumJob());

  // The job opened in a program started anew: its damage at 100, then 120 MPa.
  OnShow at100, at120;
  {
    Program anew;
    OpenJobFile(anew, job.string());
    ASSERT_TRUE(anew.host.messages.empty()) << anew.host.Transcript();
    at100 = Calculate(anew, "anew100.txt");
    Enter(anew.main.loadingFrames().SSmaxt(0), "120");
    at120 = Calculate(anew, "anew120.txt");
  }
  ASSERT_GT(BarPixels(at100.damage), 0) << "the bars are drawn";
  ASSERT_NE(at100.life, at120.life);
  ASSERT_NE(at100.damage, at120.damage);

  // The same after a simulation of another job.
  Program p;
  ASSERT_NO_FATAL_FAILURE(SimulateProbabilisticSpectrumJob(p));
  OpenJobFile(p, job.string());
  ASSERT_TRUE(p.host.messages.empty()) << p.host.Transcript();
  EXPECT_FALSE(p.main.menus().mnu_MCSres_L.Enabled()) << "no simulation of the job opened to show";
  const OnShow first = Calculate(p, "after100.txt");
  EXPECT_EQ(first.life, at100.life);
  EXPECT_GT(BarPixels(first.damage), 0) << "the bars are drawn";
  EXPECT_TRUE(first.damage == at100.damage) << "the bars and their top value";
  EXPECT_EQ(first.totalDamage, at100.totalDamage);

  Enter(p.main.loadingFrames().SSmaxt(0), "120");
  const OnShow second = Calculate(p, "after120.txt");
  EXPECT_EQ(second.life, at120.life);
  EXPECT_TRUE(second.damage == at120.damage) << "the bars and their top value";
  EXPECT_EQ(second.totalDamage, at120.totalDamage);
  // D = 1 / the life in blocks.
  const Results& r = p.state.results;
  EXPECT_EQ(second.totalDamage, "Total Damage:    D = " + Format(r.TotalDamage, "0.0####E+##"));
  EXPECT_NEAR(r.TotalDamage * r.LifeBlocks, 1.0, 1e-5);
}

}  // namespace
