#pragma once

// The loading and damage diagrams on show in the main window, as the user
// sees their shapes whatever the colours: for each picture on show and
// uncovered, which of its pixels are drawn (anything but its most common
// colour, its ground). Two programs that show the same job, calculated,
// draw the same: a drawing of another loading than the one the job gives
// (another batch's levels, another scale, a display the job does not have)
// shows as pixels drawn in one and not in the other.

#include <cstdint>
#include <string>
#include <vector>

namespace roads {

class RoadUser;

struct DrawingOnShow {
  std::string picture;  // its control's name
  int width = 0, height = 0;  // in pixels
  std::vector<bool> drawn;    // row by row from the top

  bool operator==(const DrawingOnShow&) const = default;
};

std::vector<DrawingOnShow> DrawingsOnShow(RoadUser& user);

// How two programs' drawings differ ("" where they do not): the pictures
// on show in one and not in the other, or the pixels drawn in one and not
// in the other, with the box around them.
std::string DrawingsDifference(const std::vector<DrawingOnShow>& a, const std::vector<DrawingOnShow>& b,
                               const char* aName, const char* bName);

}  // namespace roads
