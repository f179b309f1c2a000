// The summary report says what the screen says, by real input: a master
// curve over a history's scaling factor lists the factors that the user
// typed and the diagram shows, each row its own; the probabilistic single
// case made after it shows and reports the factor its runs scale the history
// by; a master curve of amplitudes names them amplitudes in the report and
// on the diagram; a job in US units gives its notch radius in inches, as
// typed and as its thickness is given.

#include <gtest/gtest.h>

#include <QLabel>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "montecarlo/ui/mcs_options_panel.h"
#include "platform/qt/image_surface.h"
#include "real_input/probabilistic_job.h"
#include "real_input/real_user.h"
#include "real_input/written_summary.h"
#include "real_input/users_folders.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"
#include "support/scoped_folder.h"

namespace real_input {
namespace {

namespace fs = std::filesystem;

// A box typed and left by a click on its picture.
void TypeOn(RealProgram& p, Control& box, const std::string& value, Control& picture) {
  p.user.Retype(box, value);
  p.user.Click(picture);
  ASSERT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
}

// The parameter column of the master-curve table: the rows between the
// table's second and last rule, up to the life at column 47.
std::vector<std::string> ParameterColumn(const std::vector<std::string>& lines) {
  const std::string rule = std::string(14, ' ') + std::string(43, '-');
  std::vector<size_t> rules;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == rule) rules.push_back(i);
  std::vector<std::string> column;
  if (rules.size() < 3) return column;
  for (size_t i = rules[rules.size() - 2] + 1; i < rules.back(); ++i) {
    const std::string row = lines[i].substr(14, 32);
    column.push_back(row.substr(0, row.find_last_not_of(' ') + 1));
  }
  return column;
}

// A master curve over the load level of the history of batch 1, from 0.5
// to 2.0, calculated.
void MasterCurveOverTheHistory(RealProgram& p, const UsersFolders& folders) {
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  ASSERT_NO_FATAL_FAILURE(TakeLoadingBatch(p, folders, pd.chk_history, 1, {&pd.chk_master}));
  LoadingFramesPanel& lf = p.main.loadingFrames();
  p.user.Click(lf.SHscal(1));
  ASSERT_NO_FATAL_FAILURE(TypeOn(p, lf.SHscalt(1), "0.5", lf.Pic_Hist));
  p.user.Click(lf.SHscal(0));
  ASSERT_NO_FATAL_FAILURE(TypeOn(p, lf.SHscalt(0), "2.0", lf.Pic_Hist));
  p.watchdog.Step("Calculate");
  p.user.Choose(p.main.menus().mnu_calculate);
  ASSERT_TRUE(p.main.results().frm_master.IsShowing());
  ASSERT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
}

TEST(SummaryReportRoad, AMasterCurveOverAHistorysScalingFactorListsTheFactorsTyped) {
  UsersFolders folders;
  RealProgram p("scaling_factor_report", {}, 120, folders.root.path());
  ASSERT_NO_FATAL_FAILURE(MasterCurveOverTheHistory(p, folders));

  const std::vector<std::string> lines = WrittenSummary(p, folders.File("factors.txt"));
  std::vector<std::string> factors;
  for (int k = 0; k <= 20; ++k) {
    char text[16];
    std::snprintf(text, sizeof text, " %.3f", 0.5 + 0.075 * k);
    factors.push_back(text);
  }
  EXPECT_EQ(ParameterColumn(lines), factors);
  const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind(std::string(14, ' ') + " PAR", 0) == 0;
  });
  ASSERT_NE(heading, lines.end());
  EXPECT_EQ(heading->substr(14, 33), " PAR" + std::string(29, ' ')) << "a factor has no unit";
}

// The probabilistic single case made after that master curve scales the
// history by the curve's upper end in its runs (the extremes on show say
// so): the k label over the history and the summary report of the
// simulation give that factor.
TEST(SummaryReportRoad, AProbabilisticSingleCaseAfterAMasterCurveShowsAndReportsTheFactorItsRunsUse) {
  UsersFolders folders;
  RealProgram p("nominal_factor_report", {}, 180, folders.root.path());
  ASSERT_NO_FATAL_FAILURE(MasterCurveOverTheHistory(p, folders));
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  p.watchdog.Step("the probabilistic single case");
  p.user.Choose(p.main.menus().mnu_target);
  p.user.Click(pd.chk_single);
  p.user.Click(pd.chk_end_limit);
  p.user.Click(pd.cmd_analysis_done);
  ASSERT_EQ(p.state.analysisOptions.AnalysisKind, 2);
  LoadingFramesPanel& lf = p.main.loadingFrames();
  ASSERT_TRUE(lf.SHscal(0).IsShowing());
  auto* label = qobject_cast<QLabel*>(lf.SHscal(0).widget());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text().toStdString(), "Scaling Factor  k = 2.0");
  ASSERT_NO_FATAL_FAILURE(GiveSeAScatter(p));

  ASSERT_NO_FATAL_FAILURE(OpenSimulationOptions(p, "100"));
  ASSERT_NO_FATAL_FAILURE(RunTheSimulation(p));
  const std::vector<std::string> lines = WrittenSummary(p, folders.File("nominal.txt"), &p.main.formShow().mnu_prt_file);
  const auto k = std::find_if(lines.begin(), lines.end(),
                              [](const std::string& l) { return l.find("Scaling factor") != std::string::npos; });
  ASSERT_NE(k, lines.end());
  EXPECT_NE(k->find("    k =  2.0 "), std::string::npos) << *k;
}

// A master curve over the load level with the mean stress neglected, its
// stresses given as amplitudes (as a program started anew has them), the
// ends typed 60 and 120 MPa: the diagram's axis and the report's column run
// over the amplitudes as typed, and both name them so, as the side panel
// does ("SS =  PAR (ampl.)").
TEST(SummaryReportRoad, AMasterCurveOfAmplitudesWithTheMeanStressNeglectedNamesThemAmplitudes) {
  RealProgram p("amplitudes_report");
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  p.user.Click(pd.chk_master);
  p.user.Click(pd.chk_neglect);
  p.user.Click(pd.Cmd_analysis_next);
  LoadingFramesPanel& lf = p.main.loadingFrames();
  ASSERT_NO_FATAL_FAILURE(TypeOn(p, lf.SSmaxt(0), "120", lf.Pic_Spectr));
  ASSERT_NO_FATAL_FAILURE(TypeOn(p, lf.SSmaxt(1), "60", lf.Pic_Spectr));
  ASSERT_EQ(p.state.loadingData.StressInputMode, 2);
  p.watchdog.Step("Calculate");
  p.user.Choose(p.main.menus().mnu_calculate);
  ASSERT_TRUE(p.main.results().frm_master.IsShowing());
  ASSERT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
  ResultFramesPanel& rf = p.main.results();
  const std::vector<std::string> side = dynamic_cast<ImageSurface&>(rf.pic_master1.surface()).PrintedTexts();
  EXPECT_NE(std::find(side.begin(), side.end(), "SS =  PAR (ampl.)"), side.end());
  const std::vector<std::string> graph = dynamic_cast<ImageSurface&>(rf.pic_master.surface()).PrintedTexts();
  EXPECT_NE(std::find(graph.begin(), graph.end(), "PAR [MPa]  (amplitude)"), graph.end());
  EXPECT_EQ(std::find(graph.begin(), graph.end(), "PAR [MPa]  (range)"), graph.end());

  const std::vector<std::string> lines = WrittenSummary(p, p.folder.path() / "amplitudes.txt");
  const std::vector<std::string> column = ParameterColumn(lines);
  ASSERT_FALSE(column.empty());
  EXPECT_EQ(column.front(), " 60.0");
  EXPECT_EQ(column.back(), " 120.0");
  const auto heading = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind(std::string(14, ' ') + " PAR", 0) == 0;
  });
  ASSERT_NE(heading, lines.end());
  EXPECT_EQ(heading->substr(14, 17), " PAR[MPa] (ampl.)") << *heading;
}

TEST(SummaryReportRoad, AJobInUsUnitsGivesItsNotchRadiusInInches) {
  RealProgram p("us_notch_radius_report");
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  p.user.Click(pd.chk_unnotch);
  p.user.Click(pd.chk_ns_account);
  p.user.Click(pd.Cmd_analysis_next);
  p.user.Choose(p.main.menus().mnu_US);
  DataBoxPanel& box = p.main.dataBox();
  ASSERT_NO_FATAL_FAILURE(TypeOn(p, box.SCFt(0), "2.5", box.pic_DBox));
  ASSERT_NO_FATAL_FAILURE(TypeOn(p, box.Reliabt, "0.1", box.pic_DBox));
  p.watchdog.Step("Calculate");
  p.user.Choose(p.main.menus().mnu_calculate);
  ASSERT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;

  const std::vector<std::string> lines = WrittenSummary(p, p.folder.path() / "notch.txt");
  const std::string indent(14, ' ');
  const auto radius = std::find(lines.begin(), lines.end(), indent + "Notch Radius:  r =  0.1");
  EXPECT_NE(radius, lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), indent + "Stress Conc. Factor:  Kt = 2.5 "), lines.end());
}

}  // namespace
}  // namespace real_input
