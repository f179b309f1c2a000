#pragma once

// What the program shows of a calculation is the calculation of the job as
// it stands: after every step, each result on show (the life label, the
// damage diagram's bars, the master curve's points, and the summary report
// offered, with its life and figures) equals what a fresh calculation of a
// copy of the program's state gives, calculated headless by the program's
// own core rules with a quiet host; or it is not on show. The check keeps
// no record of the program's and asks none of its rules whether its results
// are current: it is the judge of them. A probabilistic job's results are
// a simulation's: the runs' record, as the road noted it when they came on
// show (simulated_job.h), must equal what the job's runs would read now.
// The results of a results file opened are another job's, and exempt.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "montecarlo/simulation_inputs.h"
#include "roads/road.h"
#include "roads/road_failure.h"

struct ProgramState;

namespace roads {

class RoadUser;
class SimulatedJob;

// What a fresh calculation of a job gives, as the program would show it.
struct FreshResults {
  bool calculated = false;  // false: the calculation stopped (CalcAborted) and gives no result
  std::string lifeCaption;  // the single-case life label's text
  float lifeBlocks = 0.0f;
  float totalDamage = 0.0f;
  std::vector<float> levelDamage;     // the damage bars, index 1 ..
  std::vector<float> masterLife;      // the master curve's points, 1 ..
  std::vector<float> masterParam;
  std::shared_ptr<const ProgramState> state;  // the copy as calculated
};

// The fresh calculation of a copy of `s` as Calculate runs it: the cycles
// per block and constant amplitude's level settled, the mean-stress question
// and the local overload question answered as the program's record of the
// user's answers says, the damage calculated, the life filled in the unit on
// show. Messages go to a quiet host and reach no one.
FreshResults CalculateAfresh(const ProgramState& s);

// The check after each step of a road (check "results").
class ResultsOnShow {
 public:
  // The failure after `step`, none where every result on show is the job's.
  // `job` is the simulation noted on the road.
  MaybeFailure AfterStep(RoadUser& user, const Step& step, const SimulatedJob& job);

 private:
  const FreshResults& Fresh(const ProgramState& s);

  // The last state calculated afresh (without what no calculation reads)
  // and its results: a long history is calculated once per distinct job.
  std::unique_ptr<ProgramState> key_;
  FreshResults fresh_;
  // What the runs would have read when the results on show last agreed
  // with the job: the failure names the inputs changed since.
  std::optional<SimulationInputs> agreed_;
};

}  // namespace roads
