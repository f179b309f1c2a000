// The print steps of a road write into the road's folder, and what they
// wrote is checked against what the program shows: a summary printed for
// another job, or a bitmap of another size, is a failure.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/draw/printer_surface.h"
#include "program_state.h"
#include "report/summary_report.h"
#include "report/ui/report_services.h"
#include "roads/headless_user.h"
#include "roads/print_checks.h"
#include "roads/road_folders.h"
#include "roads/road_run.h"
#include "roads/road_text.h"
#include "roads/simulated_job.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"

namespace roads {
namespace {

TEST(PrintSteps, WriteIntoTheRoadsFolderWhatTheProgramShowsAndAnOtherPrintIsFound) {
  RoadFolders folders;
  HeadlessUser user(folders);
  if (!user.Main().Printer().DeviceName().empty()) GTEST_SKIP() << "a printer is installed";
  Road road = ReadRoad(kPrintingRoad);
  RoadRun run;
  for (Step& step : road.steps) {
    EXPECT_TRUE(run.Do(user, step)) << Describe(step);
    ASSERT_FALSE(run.failure) << run.failure->what;
  }
  for (const char* file : {"print_1.pdf", "screen_2.bmp", "print_3.pdf", "print_4.pdf"})
    EXPECT_TRUE(std::filesystem::exists(folders.File(file))) << file;
  EXPECT_EQ(user.host().helpFiles, std::vector<std::string>{"duvak.hlp"});

  // The job changed after the summary was printed: the summary is another job's.
  Step subject;
  subject.act = Act::kType;
  subject.control = "Subjt";
  subject.text = "Another shaft";
  ASSERT_TRUE(user.Perform(subject));
  const MaybeFailure summary = PrintFault(user, road.steps[4], SimulatedJob{});
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->check, "print");
  // A bitmap of one pixel is not the window's.
  std::ofstream(folders.File("screen_2.bmp"), std::ios::binary | std::ios::trunc)
      << std::string("BM") + std::string(16, '\0') + std::string("\1\0\0\0\1\0\0\0", 8) + std::string(30, '\0');
  EXPECT_TRUE(PrintFault(user, road.steps[5], SimulatedJob{}));
}

// A summary report written beside a results file's results, or giving 0
// cycles for a finite life, is found.
TEST(PrintSteps, AReportBesideAResultsFileOrOfNoCyclesIsFound) {
  RoadFolders folders;
  HeadlessUser user(folders);
  Step report;
  report.act = Act::kReport;
  report.window = Window::kSecond;
  report.text = "report_1.txt";
  const auto write = [&](const std::string& cycles, const std::string& blocks) {
    std::ofstream(folders.File(report.text), std::ios::binary | std::ios::trunc)
        << "              No. of Cycles:   N = " << cycles << "\r\n"
        << "              No. of Blocks:  BL = " << blocks << "\r\n";
  };
  ProgramState& s = user.State();
  s.shellState.SecondWindowView = second_window_view::kSimulationResults;
  s.mcsResults.ResultsPath = (folders.root() / "zp1pl.res").string();
  write("3.2604E+2", "3.26042E+2");
  EXPECT_FALSE(PrintFault(user, report, SimulatedJob{}));
  write("0.0000E+0", "3.26042E-5");
  EXPECT_TRUE(PrintFault(user, report, SimulatedJob{})) << "0 cycles for a life in blocks";
  write("0.0000E+0", "0.0000E+0");
  EXPECT_FALSE(PrintFault(user, report, SimulatedJob{})) << "a life of 0 blocks";
  s.mcsResults.ResultsPath = folders.File("results_1.psn").string();
  write("3.2604E+2", "3.26042E+2");
  const MaybeFailure beside = PrintFault(user, report, SimulatedJob{});
  ASSERT_TRUE(beside);
  EXPECT_NE(beside->what.find("results_1.psn"), std::string::npos) << beside->what;
}

// A job simulated, then d changed, and its results shown again: the road
// keeps its promises (the summary report is not offered beside them); a
// report offered or written there, beside results that the job as it
// stands would not give, is found. Its loading renamed instead, the report
// stands beside them.
TEST(PrintSteps, AReportBesideResultsThatTheJobWouldNotGiveIsFound) {
  RoadFolders folders;
  HeadlessUser user(folders);
  Road road = ReadRoad(R"(road of seed 0, 8 steps:
  1. click chk_end_limit "Probabilistic"
  2. click Cmd_analysis_next "&Next"
  3. click load_distr(1) { click second window's chk_distr(4) "Weibull"; type "0.5" into second window's txt_distr(1); click second window's chk_distr(2) "Normal"; click second window's cmd_ok }
  4. menu mnu_calculate "&Run > &Calculate"
  5. click cmd_MCS_opt(0) "O&K" [answer OK]
  6. menu second window's mnu_back
  7. type "Road load" into Loadt
  8. menu mnu_MCSres_L
)");
  // The summary report written as the program writes it.
  Step report;
  report.act = Act::kReport;
  report.window = Window::kSecond;
  report.control = "mnu_prt_file";
  report.text = "report_1.txt";
  const auto write = [&] {
    return WriteReportToFile(user.State(), ReportCaptionsOf(user.Main()), folders.File(report.text).string(),
                             user.host());
  };
  RoadRun run;
  for (Step& step : road.steps) {
    EXPECT_TRUE(run.Do(user, step)) << Describe(step);
    ASSERT_FALSE(run.failure) << run.failure->what;
  }
  ASSERT_TRUE(SimulatedJob::WorkFileResultsOnShow(user));
  // The loading renamed: the job gives those results, its report is right.
  EXPECT_TRUE(user.Main().formShow().mnu_prt_res.Enabled());
  ASSERT_TRUE(write());
  const MaybeFailure renamed = PrintFault(user, report, run.simulatedJob);
  EXPECT_FALSE(renamed) << renamed->what;
  // d changed: the report offered all the same, and written, is found.
  user.State().analysisOptions.DamageToFailure = 0.5f;
  user.Main().formShow().mnu_prt_res.SetEnabled(true);
  const MaybeFailure offered = ReportOfferedFault(user, road.steps[7], run.simulatedJob);
  ASSERT_TRUE(offered);
  EXPECT_NE(offered->what.find("values of d than"), std::string::npos) << offered->what;
  ASSERT_TRUE(write());
  const MaybeFailure written = PrintFault(user, report, run.simulatedJob);
  ASSERT_TRUE(written);
  EXPECT_NE(written->what.find("values of d than"), std::string::npos) << written->what;
  // d as it was, in other units: nothing is found.
  user.State().analysisOptions.DamageToFailure = 1.0f;
  user.State().unitSettings = UnitsOf(UnitSystem::US);
  EXPECT_FALSE(ReportOfferedFault(user, road.steps[7], run.simulatedJob));
}

}  // namespace
}  // namespace roads
