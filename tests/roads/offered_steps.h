#pragma once

// What the program offers the user now, as steps a road may take: every
// control within reach in the window the user works in (a click, a right
// click where the control opens a popup menu, a value typed into a box
// with a grid), the menu commands of the roads, the data services' folder
// list moved to one of the road's folders, and the job file commands. Each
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

// `savedJobs`: the jobs the road has saved so far, which it may open.
std::vector<Offer> Offered(FormMain& main, const std::vector<std::string>& savedJobs);

}  // namespace roads
