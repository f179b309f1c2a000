#pragma once

// The job of the simulation whose results the second window shows, as the
// summary report told it when they came on show: the road notes it after
// the step that ran the simulation, so that a summary report offered,
// printed or written beside those results later is judged against it (the
// report tells the job in memory; beside a simulation's results it must be
// the job that simulation ran).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "report/summary_report.h"
#include "shell/unit_settings.h"

namespace roads {

class RoadUser;

// The lines of a summary report that tell the job: the subject, the lines
// from the material to the options, and the simulation's options that head
// the fatigue life; blanks at their ends dropped (the notch box's text the
// report copies may carry one). None where the report has no subject or no
// fatigue life.
std::vector<std::string> JobLinesOfReport(const std::vector<std::string>& report);

struct WorkFileSeen {
  std::filesystem::file_time_type time;
  std::string bytes;
  bool operator==(const WorkFileSeen&) const = default;
};

class SimulatedJob {
 public:
  // After a step: where it wrote the program's simulation work file anew and
  // the second window shows the results read back from it, the job is noted
  // as the summary report tells it (in both wordings), with the units.
  void AfterStep(RoadUser& user);

  // Whether the second window shows the results of the simulation's work
  // file (not a results file's).
  static bool WorkFileResultsOnShow(RoadUser& user);

  // Whether a report of the job in memory can be judged against the
  // simulation's: a simulation's job is noted, in the units now in use.
  bool Judges(RoadUser& user) const;

  // How the job that the report `lines` (of `variant`) tell differs from the
  // simulation's: the first line that differs, with the simulation's; "" where
  // they agree or no judgement is possible (see Judges; no job lines).
  std::string Difference(RoadUser& user, const std::vector<std::string>& lines, ReportVariant variant) const;

  // The report's lines of `variant` for the job in memory now, made on a
  // copy of the program's records (the report stores the life it gives).
  static std::vector<std::string> ReportNow(RoadUser& user, ReportVariant variant);

 private:
  std::optional<WorkFileSeen> workFile_;
  bool noted_ = false;
  std::vector<std::string> file_;
  std::vector<std::string> printed_;
  UnitSettings units_;
};

}  // namespace roads
