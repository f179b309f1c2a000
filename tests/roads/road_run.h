#pragma once

// One road at work: its steps done one by one by a user at the program,
// each followed by the checks that hold after every step (the message boxes
// it brought up, the databases' folders), and the checks at the end of the
// road (end_checks.h).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "roads/end_checks.h"
#include "roads/road.h"
#include "roads/road_failure.h"
#include "roads/results_file_checks.h"
#include "roads/results_on_show.h"
#include "roads/simulated_job.h"
#include "roads/test_data_file_check.h"
#include "roads/typed_back_check.h"

namespace roads {

class RoadFolders;
class RoadUser;
struct BeforeStep;
struct ShownMessage;

class RoadRun {
 public:
  // Does `step` where it is within reach and checks what followed; false
  // where it could not be done (it is counted as skipped) or where a check
  // failed (`failure` says which).
  bool Do(RoadUser& user, Step& step);
  // `what` for the step numbers of the failures found at the end: the
  // checks' own steps are not steps of the road.
  void AtTheEnd() { stepNumber_ = 0; atTheEnd_ = true; }

  MaybeFailure failure;
  // Failures found on the way that do not end the road: a job opened in the
  // program that saved it is not the job its file holds (check "open").
  std::vector<Failure> noted;
  int done = 0;
  int skipped = 0;
  // The job at the end of the road could be calculated (the checks compared
  // lives and reports, not only files and texts).
  bool calculated = false;
  // The results view as each of the road's steps that saved it to a file left it.
  std::vector<SavedResultsView> savedViews;
  // The test data files the road saved.
  TestDataSaves testData;
  // The job of the last simulation the road ran, as the report told it.
  SimulatedJob simulatedJob;
  // The results on show judged against a fresh calculation of the job.
  ResultsOnShow resultsOnShow;
  // A value typed and then typed back leaves no trace.
  TypedBackCheck typedBack;

 private:
  static bool CalledOffByARefusal(RoadUser& user, const Step& step, const BeforeStep& before,
                                  const std::vector<ShownMessage>& said, const std::string& jobBefore);
  void NoteOpenedJob(RoadUser& user, const Step& step, const std::vector<ShownMessage>& said);

  size_t stepNumber_ = 0;
  bool atTheEnd_ = false;
};

// How long the roads that the generator makes are.
struct RoadLength {
  int fewest = 15;
  int most = 60;
};

struct RoadOutcome {
  Road road;
  MaybeFailure failure;            // the first failure
  std::vector<Failure> failures;   // every failure found, the first first
  int done = 0;
  int skipped = 0;
  bool calculated = false;
  std::vector<std::string> profile;  // the job at the road's end (road_profile.h)
  std::vector<std::string> events;   // what happened on a road made (RoadGenerator::events)
};

// The road of `seed`, made step by step on a running program (each step one
// of those on offer then), with the checks after every step and at the end.
RoadOutcome MakeRoad(uint64_t seed, RoadLength length = {});
// A road done again as it stands (a step not within reach is skipped), with
// the same checks. The outcome's road is the road as done: a step keeps only
// the answers that the message boxes it brought up took.
RoadOutcome ReplayRoad(const Road& road);

// The same for a road done by another user (real input): `start` makes
// that user's program in the road's folders.
RoadOutcome ReplayRoad(const Road& road, const std::function<std::unique_ptr<RoadUser>(const RoadFolders&)>& start,
                       const EndChecks& which);

}  // namespace roads
