#pragma once

// What the program offers the user now, as steps a road may take: every
// control within reach in the window the user works in (a click, a right
// click where the control opens a popup menu, a value typed into a box
// with a grid), the menu commands of the roads, the data services' folder
// list moved to one of the road's folders, the job file commands and the
// results file commands (the results view's own steps in its window). Each
// with a weight, which makes the common actions come more often.

#include <string>
#include <vector>

#include "roads/road.h"

class FormMain;

namespace roads {

struct Offer {
  Step step;  // a typed step's text and a saved job's name are chosen later
  double weight = 1;
};

// The file a results file command's offer names until the generator
// chooses it: a new file to save, or one of the results files saved.
inline constexpr const char* kResultsToSave = "(new results file)";
inline constexpr const char* kResultsToOpen = "(results file saved)";

// `savedJobs`: the jobs the road has saved so far, which it may open;
// `savedResults`: the results files it has saved.
std::vector<Offer> Offered(FormMain& main, const std::vector<std::string>& savedJobs,
                           const std::vector<std::string>& savedResults = {});

}  // namespace roads
