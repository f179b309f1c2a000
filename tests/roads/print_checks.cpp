#include "roads/print_checks.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "montecarlo/mcs_results_file.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/date_time.h"
#include "program_state.h"
#include "report/summary_report.h"
#include "report/ui/report_services.h"
#include "roads/reach.h"
#include "roads/road_folders.h"
#include "roads/road_user.h"
#include "roads/simulated_job.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "support/bitmap_tools.h"
#include "support/pdf_tools.h"
#include "support/text_lines.h"

namespace roads {

namespace fs = std::filesystem;

namespace {

bool PrintsTheSummary(const Step& step) { return step.control == "mnu_pdoc" || step.control == "mnu_prt_doc"; }

std::string SizeText(std::pair<int32_t, int32_t> size) {
  return std::to_string(size.first) + " x " + std::to_string(size.second);
}

MaybeFailure Fault(const Step& step, const std::string& what) {
  return Failure{"print", "\"" + Describe(step) + "\": " + what, 0};
}

// The number that follows `label` in the report's lines; none where no line
// holds the label or no number follows it (" INFINITE...").
std::optional<double> NumberAfter(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& line : lines) {
    const size_t at = line.find(label);
    if (at == std::string::npos) continue;
    const char* text = line.c_str() + at + label.size();
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (end == text) return std::nullopt;
    return v;
  }
  return std::nullopt;
}

// The results file (*.psn) whose results the second window shows; "" where
// it shows none, or a simulation's (read back from the work file).
std::string ResultsFileOnShow(RoadUser& user) {
  const ProgramState& s = user.State();
  const fs::path results = s.mcsResults.ResultsPath;
  if (s.shellState.SecondWindowView != second_window_view::kSimulationResults || results.filename() == kMcsWorkFileName)
    return "";
  return results.filename().string();
}

// The promises of every summary report, printed or written: none beside
// the results of a results file opened (another job's, or the job's as it
// was, and the file holds only part of what a report tells of a job), nor
// beside a simulation's results that the job as it stands would not give; and
// no life of 0 cycles for a finite life, one the report gives in blocks or
// the results view as the life at the required reliability.
MaybeFailure SummaryPromiseFault(RoadUser& user, const Step& step, const std::vector<std::string>& lines,
                                 const SimulatedJob& job) {
  const ProgramState& s = user.State();
  if (const std::string file = ResultsFileOnShow(user); step.window == Window::kSecond && !file.empty())
    return Fault(step, "a summary report beside the results of the results file \"" + file + "\" on show");
  if (step.window == Window::kSecond && SimulatedJob::WorkFileResultsOnShow(user))
    if (const std::string other = job.Difference(user); !other.empty())
      return Fault(step, "a summary report beside the results of a simulation whose runs read other values of " +
                             other + " than the job's would");
  const std::optional<double> cycles = NumberAfter(lines, "No. of Cycles:   N = ");
  if (!cycles || *cycles != 0) return std::nullopt;
  const std::optional<double> blocks = NumberAfter(lines, "No. of Blocks:  BL = ");
  if (blocks && *blocks > 0)
    return Fault(step, "the summary report gives a life of 0 cycles for " + std::to_string(*blocks) + " blocks");
  const float tr = s.mcsResults.LifeAtReliability;
  if (HasLine(lines, "Failure Probability: Pf = ") && tr > 0 && tr < kInfiniteLifeFrom)
    return Fault(step, "the summary report gives a life of 0 cycles for a life at the reliability of " +
                           std::to_string(tr) + " blocks");
  return std::nullopt;
}

// The summary report that a step wrote to a file, line by line (in UTF-8,
// as the program makes its lines).
std::vector<std::string> ReportFileLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(Cp1252ToUtf8(line));
  }
  return lines;
}

}  // namespace

// A job calculated, then every print command of the main window, a key,
// print setup and the help.
const char* const kPrintingRoad =
    "road of seed 0, 11 steps:\n"
    "  1. click cmd_analysis_cancel\n"
    "  2. menu mnu_loading\n"
    "  3. click cmd_data_next\n"
    "  4. menu mnu_calculate\n"
    "  5. print by mnu_pdoc to \"print_1.pdf\"\n"
    "  6. print by mnu_tobmp to \"screen_2.bmp\"\n"
    "  7. print by mnu_pform to \"print_3.pdf\"\n"
    "  8. print by mnu_CopyScreen to \"print_4.pdf\"\n"
    "  9. press \"Down\" in SNmt\n"
    "  10. menu mnu_hlp_ind\n"
    "  11. menu mnu_propt\n";

MaybeFailure PrintFault(RoadUser& user, const Step& step, const SimulatedJob& job) {
  if (step.act != Act::kPrint && step.act != Act::kReport) return std::nullopt;
  const fs::path file = user.Folders().File(step.text);
  if (!fs::exists(file)) return std::nullopt;
  if (step.act == Act::kReport) return SummaryPromiseFault(user, step, ReportFileLines(file), job);
  FormMain& main = user.Main();
  if (file.extension() == ".bmp") {
    // The second window's bitmap is of the view it showed.
    const Form& window = step.window == Window::kSecond ? static_cast<const Form&>(main.formShow()) : main;
    if (BitmapSize(file) != PixelSize(window))
      return Fault(step, "the bitmap is " + SizeText(BitmapSize(file)) + " pixels, the window " + SizeText(PixelSize(window)));
    return std::nullopt;
  }
  const int pages = PdfPageCount(file);
  if (!PrintsTheSummary(step)) {
    if (pages != 1) return Fault(step, "the screen printed is " + std::to_string(pages) + " pages");
    return std::nullopt;
  }
  const ReportLines report =
      SummaryReportLines(user.State(), ReportCaptionsOf(main), DateText(main.host().LocalTime()), ReportVariant::Printed);
  if (pages < 1 || !PdfShowsLines(file, report.lines))
    return Fault(step, "the summary printed does not show the report's lines; it reads:\n" + PdfText(file));
  return SummaryPromiseFault(user, step, report.lines, job);
}

MaybeFailure ReportOfferedFault(RoadUser& user, const Step& step, const SimulatedJob& job) {
  if (WorkingWindow(user.Main()) != Working::kSecond || !InReach(user.Main().formShow().mnu_prt_res))
    return std::nullopt;
  if (const std::string file = ResultsFileOnShow(user); !file.empty())
    return Fault(step, "the summary report of the job in memory is offered beside the results of the results file \"" +
                           file + "\"");
  if (!SimulatedJob::WorkFileResultsOnShow(user)) return std::nullopt;
  if (const std::string other = job.Difference(user); !other.empty())
    return Fault(step, "the summary report is offered beside the results of a simulation whose runs read other "
                       "values of " + other + " than the job's would");
  return std::nullopt;
}

}  // namespace roads
