// The print steps of a road write into the road's folder, and what they
// wrote is checked against what the program shows: a summary printed for
// another job, or a bitmap of another size, is a failure.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/draw/printer_surface.h"
#include "program_state.h"
#include "roads/headless_user.h"
#include "roads/print_checks.h"
#include "roads/road_folders.h"
#include "roads/road_run.h"
#include "roads/road_text.h"
#include "shell/ui/form_main.h"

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
  const MaybeFailure summary = PrintFault(user, road.steps[4]);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->check, "print");
  // A bitmap of one pixel is not the window's.
  std::ofstream(folders.File("screen_2.bmp"), std::ios::binary | std::ios::trunc)
      << std::string("BM") + std::string(16, '\0') + std::string("\1\0\0\0\1\0\0\0", 8) + std::string(30, '\0');
  EXPECT_TRUE(PrintFault(user, road.steps[5]));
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
  EXPECT_FALSE(PrintFault(user, report));
  write("0.0000E+0", "3.26042E-5");
  EXPECT_TRUE(PrintFault(user, report)) << "0 cycles for a life in blocks";
  write("0.0000E+0", "0.0000E+0");
  EXPECT_FALSE(PrintFault(user, report)) << "a life of 0 blocks";
  s.mcsResults.ResultsPath = folders.File("results_1.psn").string();
  write("3.2604E+2", "3.26042E+2");
  const MaybeFailure beside = PrintFault(user, report);
  ASSERT_TRUE(beside);
  EXPECT_NE(beside->what.find("results_1.psn"), std::string::npos) << beside->what;
}

}  // namespace
}  // namespace roads
