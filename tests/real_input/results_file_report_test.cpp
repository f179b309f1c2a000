// The summary report beside a results file's results, by real input: a
// results file (*.psn) opened in the program that holds its job, or in one
// started anew without a job, has no summary report, after a Pf typed and
// after Show Last; a simulation of the job in memory has its own report
// again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "real_input/probabilistic_job.h"
#include "real_input/real_user.h"
#include "real_input/written_summary.h"
#include "real_input/users_folders.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"
#include "support/text_lines.h"

namespace real_input {
namespace {

bool ReportOffered(RealProgram& p) {
  const MenuItem& item = p.main.formShow().mnu_prt_res;
  return item.Visible() && item.IsEnabledInMenu();
}

// A Pf typed into the results view and taken by Enter.
void TypePf(RealProgram& p, const std::string& pf) {
  p.user.Retype(p.main.formShow().Res_probT(0), pf);
  p.user.Key(Qt::Key_Return);
}

// "&Open File..." of the main window's results menu with `file`, the summary
// of its lives answered.
void OpenResults(RealProgram& p, const std::string& file) {
  p.watchdog.Step("the results file opened");
  p.user.AnswerFileDialog(file);
  p.user.AnswerMessage("OK");
  p.user.Choose(p.main.menus().mnu_MCSres_O);
  ASSERT_TRUE(p.user.AllAnswered());
  ASSERT_TRUE(p.main.formShow().Visible());
}

// The file's results on show: a Pf typed, then back and Show Last; the
// summary report stays off.
void NoReportBesideTheFile(RealProgram& p) {
  EXPECT_FALSE(ReportOffered(p)) << "opened";
  TypePf(p, "0.01");
  EXPECT_EQ(ShownText(p.main.formShow().Res_probT(0)), "1.00E-2");
  EXPECT_FALSE(ReportOffered(p)) << "a Pf typed";
  p.user.Choose(p.main.formShow().mnu_back);
  p.user.Choose(p.main.menus().mnu_MCSres_L);
  ASSERT_TRUE(p.main.formShow().Visible());
  EXPECT_FALSE(ReportOffered(p)) << "Show Last";
  TypePf(p, "0.02");
  EXPECT_FALSE(ReportOffered(p)) << "a Pf typed after Show Last";
}

class ResultsFileReport : public ::testing::Test {
 protected:
  // The job "Rig load" defined, saved and simulated; its results saved.
  void SetUp() override {
    RealProgram p("results_saved", RealProgram::Setup{}, 120, folders.root.path());
    ASSERT_NO_FATAL_FAILURE(DefineProbabilisticJob(p));
    p.user.Retype(p.main.dataBox().Loadt, "Rig load");
    p.user.Key(Qt::Key_Tab);  // the name taken
    ASSERT_NO_FATAL_FAILURE(SaveJob(p, job));
    ASSERT_NO_FATAL_FAILURE(OpenSimulationOptions(p, "200"));
    ASSERT_NO_FATAL_FAILURE(RunTheSimulation(p));
    p.user.AnswerFileDialog(results);
    p.user.Choose(p.main.formShow().mnu_an_list);
    ASSERT_TRUE(p.user.AllAnswered());
  }

  UsersFolders folders;
  const std::string job = folders.File("rig.sns").string();
  const std::string results = folders.File("rig.psn").string();
};

TEST_F(ResultsFileReport, AFileOpenedInTheProgramThatHoldsItsJobHasNoReport) {
  RealProgram p("job_and_results_opened", RealProgram::Setup{}, 120, folders.root.path());
  ASSERT_NO_FATAL_FAILURE(OpenJob(p, job));
  ASSERT_NO_FATAL_FAILURE(OpenResults(p, results));
  ASSERT_NO_FATAL_FAILURE(NoReportBesideTheFile(p));

  // Calculated: the job's own simulation, with its report.
  p.user.Choose(p.main.formShow().mnu_back);
  ASSERT_NO_FATAL_FAILURE(OpenSimulationOptions(p, "200"));
  ASSERT_NO_FATAL_FAILURE(RunTheSimulation(p));
  ASSERT_TRUE(ReportOffered(p));
  const std::vector<std::string> report =
      WrittenSummary(p, folders.File("rig.txt"), &p.main.formShow().mnu_prt_file);
  EXPECT_TRUE(HasLine(report, "LOADING DATA: Rig load"));
  EXPECT_TRUE(HasLine(report, "No. of Cycles:   N = "));
  EXPECT_FALSE(HasLine(report, "N = 0.0000E+0"));
}

TEST_F(ResultsFileReport, AFileOpenedInAProgramStartedAnewHasNoReport) {
  RealProgram p("results_opened_anew", RealProgram::Setup{}, 120, folders.root.path());
  // The results commands come with a probabilistic job.
  p.user.Choose(p.main.menus().mnu_target);
  p.user.Click(p.main.problemDefinition().chk_end_limit);
  p.user.Click(p.main.problemDefinition().cmd_analysis_done);
  ASSERT_NO_FATAL_FAILURE(OpenResults(p, results));
  ASSERT_NO_FATAL_FAILURE(NoReportBesideTheFile(p));
}

}  // namespace
}  // namespace real_input
