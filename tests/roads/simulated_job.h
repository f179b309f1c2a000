#pragma once

// What the runs of the simulation whose results the second window shows
// read (SimulationInputsOf), as the road finds it when they come on show:
// the road notes it after the step that ran the simulation, so that a
// summary report offered, printed or written beside those results later is
// judged against it (the report tells the job in memory; beside a
// simulation's results the job as it stands must be one that gives them).

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "montecarlo/simulation_inputs.h"

namespace roads {

class RoadUser;

struct WorkFileSeen {
  std::filesystem::file_time_type time;
  std::string bytes;
  bool operator==(const WorkFileSeen&) const = default;
};

// The parts of two records of the runs' inputs that differ, named ("the
// loading, d"); "" where they are equal.
std::string InputsDifference(const SimulationInputs& simulated, const SimulationInputs& now);

class SimulatedJob {
 public:
  // After a step: where it wrote the program's simulation work file anew and
  // the second window shows the results read back from it, what the runs of
  // the job in memory read is noted; where lives were read back that show no
  // result, nothing is noted; a simulation stopped before its last run (no
  // lives read back) leaves the note of the last results.
  void AfterStep(RoadUser& user);

  // Whether the second window shows the results of the simulation's work
  // file (not a results file's).
  static bool WorkFileResultsOnShow(RoadUser& user);

  // How what the runs of the job in memory would read differs from what the
  // simulation's read: the parts that differ; "" where they agree or no
  // simulation's results are noted. The history's points are compared
  // point by point, whatever the program's record of them says.
  std::string Difference(RoadUser& user) const;

  // The same for the simulation whose first run put its reference life on
  // the main window's life label: the last one that ran, also where it was
  // braked and its lives were not read back.
  std::string LabelDifference(RoadUser& user) const;

 private:
  // What the runs of a simulation read, and the points of the history they
  // read (none for other loadings).
  struct Noted {
    SimulationInputs inputs;
    std::vector<float> history;
  };
  static Noted NoteOf(RoadUser& user);
  static std::string DifferenceFrom(const std::optional<Noted>& noted, RoadUser& user);

  std::optional<WorkFileSeen> workFile_;
  size_t messagesSeen_ = 0;  // the messages that came before the last step's end
  std::optional<Noted> noted_;       // of the results on show
  std::optional<Noted> labelNoted_;  // of the reference life on the main window
};

}  // namespace roads
