// The second window's summary report beside the results on show, driven
// headless: a results file (*.psn) opened, in the program that holds its
// job or in one started anew without a job, has no report, whatever is
// typed into the results boxes, chosen from the popups or shown again; a
// simulation of the job brings the report back, the job's own.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "montecarlo/ui/mcs_options_panel.h"
#include "montecarlo/ui/simulated_job_road.h"
#include "program_state.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"
#include "support/text_lines.h"

namespace {

class ResultsFileReport : public ::testing::Test {
 protected:
  // The job simulated in a program of its own, the job and its results saved.
  void SetUp() override {
    Program first;
    DefineRigLoadJob(first);
    SaveJobAs(first, job);
    ASSERT_NO_FATAL_FAILURE(Simulate(first));
    first.host.saveAnswers.push_back(results);
    Choose(first.main.formShow().mnu_an_list);
    ASSERT_TRUE(first.host.messages.empty()) << first.host.Transcript();
  }

  // What the user does with the file's results on show; after each the
  // results view is up again with no summary report.
  void EveryRoadLeavesTheReportOff(Program& p) {
    FormShow& show = p.main.formShow();
    const struct {
      const char* road;
      std::function<void()> act;
    } roads[] = {
        {"opened", [] {}},
        {"Pf typed", [&] { EnterByReturn(show.Res_probT(0), "0.01"); }},
        {"Tr typed as shown", [&] { EnterByReturn(show.Res_probT(1), show.Res_probT(1).Text()); }},
        {"a box left as shown", [&] { show.Res_probT(0).click(); show.Res_probT(0).keyDown(kKeyReturn); }},
        {"a fit chosen", [&] { RightClick(p.host, show.Res_prob(1), "Fit:  Log-norm"); }},
        {"Show Last", [&] { Choose(show.mnu_back); Choose(p.main.menus().mnu_MCSres_L); }},
        {"opened again in the view", [&] { p.host.openAnswers.push_back(results); Choose(show.mnu_an_show); }},
        {"Pf typed again", [&] { EnterByReturn(show.Res_probT(0), "0.002"); }},
    };
    for (const auto& r : roads) {
      r.act();
      p.host.messages.clear();  // the summary of the lives, a corrected entry
      ASSERT_TRUE(show.Visible()) << r.road;
      EXPECT_FALSE(ReportOffered(show)) << r.road;
    }
  }

  // A simulation of the job in memory, calculated from the main window, has
  // its report again, the job's.
  void ASimulationBringsTheReportBack(Program& p) {
    ASSERT_NO_FATAL_FAILURE(Simulate(p));
    ASSERT_TRUE(ReportOffered(p.main.formShow()));
    const std::vector<std::string> report = WrittenReport(p, (folder.path() / "report.txt").string());
    EXPECT_TRUE(HasLine(report, "LOADING DATA: " + p.state.jobTexts.LoadingName));
    EXPECT_TRUE(HasLine(report, "No. of Cycles:   N = ")) << report.size();
    EXPECT_FALSE(HasLine(report, "N = 0.0000E+0"));
  }

  ScopedCurrentFolder folder{"results_file_report"};
  const std::string job = (folder.path() / "rig.sns").string();
  const std::string results = (folder.path() / "rig.psn").string();
};

TEST_F(ResultsFileReport, AFileOpenedWhereItsJobIsHasNoReport) {
  Program p;
  OpenJobFile(p, job);
  ASSERT_EQ(p.state.jobTexts.LoadingName, "Rig load");
  p.host.openAnswers.push_back(results);
  Choose(p.main.menus().mnu_MCSres_O);
  EveryRoadLeavesTheReportOff(p);
  Choose(p.main.formShow().mnu_back);
  ASimulationBringsTheReportBack(p);
}

TEST_F(ResultsFileReport, AFileOpenedInAProgramStartedAnewHasNoReport) {
  Program p;
  Press(p.main.problemDefinition().chk_end_limit);  // a probabilistic job: the results menu
  Press(p.main.problemDefinition().Cmd_analysis_next);
  p.host.openAnswers.push_back(results);
  Choose(p.main.menus().mnu_MCSres_O);
  EveryRoadLeavesTheReportOff(p);
  // The job in memory given a scatter, then simulated: its own report.
  Choose(p.main.formShow().mnu_back);
  GiveSeAScatter(p);
  ASimulationBringsTheReportBack(p);
}

// A file the reader refuses leaves the simulation's results on show, and
// with them their report.
TEST_F(ResultsFileReport, AFileRefusedLeavesTheSimulationsReport) {
  Program p;
  OpenJobFile(p, job);
  ASSERT_NO_FATAL_FAILURE(Simulate(p));
  folder.Write("short.psn", "-3 Shaft\r\n");
  p.host.openAnswers.push_back((folder.path() / "short.psn").string());
  Choose(p.main.formShow().mnu_an_show);
  p.host.messages.clear();
  EnterByReturn(p.main.formShow().Res_probT(0), "0.01");
  EXPECT_TRUE(ReportOffered(p.main.formShow()));
}

}  // namespace
