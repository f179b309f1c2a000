#include "roads/simulated_job.h"

#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "montecarlo/mcs_results_file.h"
#include "platform/runtime/cp1252.h"
#include "program_state.h"
#include "report/ui/report_services.h"
#include "roads/road_user.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"

namespace roads {

namespace fs = std::filesystem;

namespace {

bool Holds(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

std::string WithoutEndBlanks(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// The work file as a step left it: when it was written, and what it holds
// (a file written twice within the clock's step may be told by its lives).
std::optional<WorkFileSeen> WorkFileNow(RoadUser& user) {
  const fs::path path = user.State().mcsSettings.WorkDir + kMcsWorkFileName;
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(path, error);
  if (error) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return WorkFileSeen{time, bytes.str()};
}

}  // namespace

std::vector<std::string> JobLinesOfReport(const std::vector<std::string>& report) {
  size_t subject = 0;
  while (subject < report.size() && !Holds(report[subject], "SUBJECT:   ")) ++subject;
  size_t material = subject;
  while (material < report.size() && !Holds(report[material], "MATERIAL DATA: ")) ++material;
  size_t life = material;
  while (life < report.size() && WithoutEndBlanks(report[life]).find("FATIGUE LIFE:") == std::string::npos) ++life;
  if (life >= report.size()) return {};
  std::vector<std::string> job{WithoutEndBlanks(report[subject])};
  for (size_t i = material; i < life; ++i) job.push_back(WithoutEndBlanks(report[i]));
  // The life's heading, its rule, then the simulation's options.
  if (life + 2 < report.size() && Holds(report[life + 2], "MCS: ")) job.push_back(WithoutEndBlanks(report[life + 2]));
  return job;
}

bool SimulatedJob::WorkFileResultsOnShow(RoadUser& user) {
  const ProgramState& s = user.State();
  return user.Main().formShow().Visible() &&
         s.shellState.SecondWindowView == second_window_view::kSimulationResults &&
         fs::path(s.mcsResults.ResultsPath).filename() == kMcsWorkFileName;
}

std::vector<std::string> SimulatedJob::ReportNow(RoadUser& user, ReportVariant variant) {
  ProgramState copy = user.State();
  const ReportLines report = SummaryReportLines(copy, ReportCaptionsOf(user.Main()), "", variant);
  if (!report.error.empty()) return {};
  return report.lines;
}

void SimulatedJob::AfterStep(RoadUser& user) {
  std::optional<WorkFileSeen> now = WorkFileNow(user);
  const bool written = now && now != workFile_;
  workFile_ = std::move(now);
  if (!written) return;
  // A simulation stopped, or whose lives gave no result, shows none: Show
  // Last has nothing to bring back.
  noted_ = WorkFileResultsOnShow(user);
  if (!noted_) return;
  // The file holds its lines in the files' code page, which has no '?' for
  // some characters: the lines as a file gives them back.
  file_.clear();
  for (const std::string& line : JobLinesOfReport(ReportNow(user, ReportVariant::File)))
    file_.push_back(Cp1252ToUtf8(Utf8ToCp1252(line)));
  printed_ = JobLinesOfReport(ReportNow(user, ReportVariant::Printed));
  units_ = user.State().unitSettings;
}

bool SimulatedJob::Judges(RoadUser& user) const { return noted_ && units_ == user.State().unitSettings; }

std::string SimulatedJob::Difference(RoadUser& user, const std::vector<std::string>& lines,
                                     ReportVariant variant) const {
  const std::vector<std::string>& simulated = variant == ReportVariant::File ? file_ : printed_;
  if (!Judges(user) || simulated.empty()) return "";
  const std::vector<std::string> told = JobLinesOfReport(lines);
  if (told.empty() || told == simulated) return "";
  for (size_t i = 0; i < told.size() || i < simulated.size(); ++i) {
    const std::string now = i < told.size() ? told[i] : "(none)";
    const std::string then = i < simulated.size() ? simulated[i] : "(none)";
    if (now != then) return "\"" + now + "\" where the simulation's job read \"" + then + "\"";
  }
  return "";
}

}  // namespace roads
