/*
 * Reads the loading and damage diagrams on show as shapes rather than colours, and describes how
 * two such readings differ. DrawingsOnShow skips any of the four pictures that is hidden or has a
 * frame in front of it. For each remaining picture, PixelsOf samples the surface once per pixel,
 * takes the most common colour as the ground, and marks every other pixel as drawn.
 * DrawingsDifference first compares which pictures are on show, by name and order. Where those
 * match, it compares each pair's size and then its drawn pixels.
 */
#include "roads/drawings_on_show.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "platform/draw/surface.h"
#include "roads/road_user.h"
#include "shell/ui/form_main.h"

namespace roads {

namespace {

// The diagrams that show the job's loading: its history, spectrum or
// distribution, and the damage the calculation gave each of its levels.
constexpr const char* kPictures[] = {"Pic_Hist", "Pic_Spectr", "Pic_Distr", "Pic_Dam"};

// The pixels of a surface, each at its middle in the surface's own scale
// (which the drawing left as it was).
DrawingOnShow PixelsOf(const std::string& name, const Surface& surface) {
  DrawingOnShow d;
  d.picture = name;
  // The scale is converted to pixels and the absolute value taken, so a scale that runs leftward
  // or upward still gives a positive pixel count.
  d.width = static_cast<int>(std::lround(std::abs(surface.ScaleXToPixels(surface.ScaleWidth()))));
  d.height = static_cast<int>(std::lround(std::abs(surface.ScaleYToPixels(surface.ScaleHeight()))));
  std::vector<int32_t> colours;
  colours.reserve(static_cast<size_t>(d.width) * static_cast<size_t>(std::max(d.height, 0)));
  for (int row = 0; row < d.height; ++row)
    for (int column = 0; column < d.width; ++column)
      colours.push_back(surface.Point(surface.ScaleLeft() + surface.ScaleWidth() * (column + 0.5) / d.width,
                                      surface.ScaleTop() + surface.ScaleHeight() * (row + 0.5) / d.height));
  std::map<int32_t, size_t> counts;
  for (int32_t c : colours) ++counts[c];
  // The map runs in ascending colour order and only a strictly larger count replaces the ground,
  // so a tie goes to the lowest colour; an empty surface leaves the ground 0 and nothing drawn.
  int32_t ground = 0;
  size_t most = 0;
  for (const auto& [colour, count] : counts)
    if (count > most) most = count, ground = colour;
  d.drawn.reserve(colours.size());
  for (int32_t c : colours) d.drawn.push_back(c != ground);
  return d;
}

std::string Names(const std::vector<DrawingOnShow>& drawings) {
  std::string names;
  for (const DrawingOnShow& d : drawings) names += (names.empty() ? "" : ", ") + d.picture;
  return names.empty() ? "none" : names;
}

}  // namespace

std::vector<DrawingOnShow> DrawingsOnShow(RoadUser& user) {
  FormMain& main = user.Main();
  std::vector<DrawingOnShow> drawings;
  for (const char* name : kPictures) {
    PictureBox& picture = main.picture(name);
    if (!picture.IsShowing() || !main.FramesInFront(&picture).empty()) continue;
    drawings.push_back(PixelsOf(name, picture.surface()));
  }
  return drawings;
}

std::string DrawingsDifference(const std::vector<DrawingOnShow>& a, const std::vector<DrawingOnShow>& b,
                               const char* aName, const char* bName) {
  std::ostringstream os;
  // Any difference in the pictures on show, or in their order, is reported alone, because pixels
  // are compared only between pictures of the same name.
  if (a.size() != b.size() || !std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
        return x.picture == y.picture;
      })) {
    os << "the diagrams on show:\n    " << aName << ": " << Names(a) << "\n    " << bName << ": " << Names(b);
    return os.str();
  }
  for (size_t i = 0; i < a.size(); ++i) {
    const DrawingOnShow& x = a[i];
    const DrawingOnShow& y = b[i];
    if (x == y) continue;
    if (os.tellp() > 0) os << "\n";
    if (x.width != y.width || x.height != y.height) {
      os << x.picture << " is " << x.width << " x " << x.height << " pixels in " << aName << ", " << y.width << " x "
         << y.height << " in " << bName;
      continue;
    }
    // The box starts empty (left past the last column, right at -1), so it grows only around
    // pixels that differ.
    int onlyA = 0, onlyB = 0, left = x.width, right = -1, top = x.height, bottom = -1;
    for (int row = 0; row < x.height; ++row)
      for (int column = 0; column < x.width; ++column) {
        // This is the row-by-row order in which PixelsOf filled drawn.
        const size_t k = static_cast<size_t>(row) * static_cast<size_t>(x.width) + static_cast<size_t>(column);
        if (x.drawn[k] == y.drawn[k]) continue;
        (x.drawn[k] ? onlyA : onlyB) += 1;
        left = std::min(left, column), right = std::max(right, column);
        top = std::min(top, row), bottom = std::max(bottom, row);
      }
    os << x.picture << " draws otherwise: " << onlyA << " pixels drawn in " << aName << " only, " << onlyB << " in "
       << bName << " only, within columns " << left << " .. " << right << " and rows " << top << " .. " << bottom
       << " of " << x.width << " x " << x.height;
  }
  return os.str();
}

}  // namespace roads
