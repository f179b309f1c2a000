#pragma once

// The results files (*.psn) that a road saves from the results view,
// checked at the road's end: each, opened in a program started anew, shows
// the names and numbers of the simulated job beside its plot as the view
// that saved it showed them (the subject, the loading and material names,
// the loading's, material's, analysis' and simulation's values), in the
// same unit system; and it offers no summary report beside its results, as
// opened nor after a Pf typed (the report tells the job in memory).

#include <optional>
#include <string>
#include <vector>

#include "roads/road.h"
#include "roads/road_failure.h"

namespace roads {

class RoadRun;
class RoadUser;

struct SavedResultsView {
  std::string file;                 // relative to the road's folder
  bool usUnits = false;             // the unit system on show
  std::vector<std::string> shown;   // what the view showed of the job (ResultsViewJobTexts)
};

// What the results view shows of the simulated job, beside its plot: the
// side frame's caption and the texts drawn in it, in order.
std::vector<std::string> ResultsViewJobTexts(RoadUser& user);

// The view that `step`, just done, saved to a results file; none where the
// step saved none.
std::optional<SavedResultsView> SavedView(RoadUser& user, const Step& step);

// Opens each file saved (the last view saved to it) in a program started
// anew from `last`, the results commands brought up as a user does (the job
// made probabilistic) and the unit system set as it was, and compares what
// its view shows with what the saving view showed, then whether the summary
// report comes within reach (as opened, after a Pf typed); adds a failure
// "results-file" for each file that shows otherwise or offers the report.
void CheckResultsFiles(RoadRun& run, RoadUser& last, const std::vector<SavedResultsView>& saved,
                       std::vector<Failure>& found);

}  // namespace roads
