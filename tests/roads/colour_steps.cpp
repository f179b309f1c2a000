#include "roads/colour_steps.h"

#include <cstdio>

#include "program_state.h"
#include "roads/road_user.h"
#include "shell/ui/form_main.h"
#include "shell/ui/settings_frame_panel.h"

namespace roads {

namespace {

// How often the chooser is answered with a colour rather than cancelled.
constexpr double kColourChosenShare = 0.7;
// The colours a road chooses; black keeps the colour as it was.
const char* const kColours[] = {"#c0e0ff", "#ffe0a0", "#a0ffc0", "#e0c0ff", "#000000"};
// The label of the factory colours, which brings up no chooser.
constexpr int kRestoreLabel = 5;
// The panel state while the About box covers the settings frame.
constexpr int16_t kSettingsCovered = 3;

// The colours in use, in the order the settings keep their copies taken
// when the frame opened: S-N, loading, results, job summary, diagrams.
constexpr int32_t ColourSettings::*kKept[] = {&ColourSettings::ColourSN, &ColourSettings::ColourLoading,
                                              &ColourSettings::ColourResults, &ColourSettings::ColourDataBox,
                                              &ColourSettings::ColourDiagrams};
enum Kept { kSN, kLoading, kResults, kDataBox, kDiagrams };

// Which colour each label and each of the main window's pictures shows.
struct Shows {
  const char* control;
  int index;
  Kept colour;
};
const Shows kLabels[] = {{"Graphics", 1, kSN}, {"Graphics", 2, kResults}, {"Graphics", 3, kLoading},
                         {"Graphics", 4, kDataBox}, {"Graphics", 6, kDiagrams}};
const Shows kPictures[] = {{"Pic_SN", -1, kSN},           {"Pic_Rel", -1, kResults},     {"Pic_Dam", -1, kResults},
                           {"Pic_Hist", -1, kLoading},    {"Pic_Spectr", -1, kLoading},  {"Pic_Distr", -1, kLoading},
                           {"pic_master", -1, kDiagrams}, {"pic_master1", -1, kDiagrams}, {"pic_DBox", -1, kDataBox}};

std::string Hex(int32_t colour) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(colour));
  return text;
}

template <size_t N>
MaybeFailure Compare(FormMain& main, const Shows (&shows)[N], const int32_t (&colours)[5], const char* which) {
  for (const Shows& s : shows) {
    const int32_t shown = main.Find(s.control, s.index)->BackColor();
    if (shown == colours[s.colour]) continue;
    return Failure{"colour", ElementName(s.control, s.index) + " shows the colour " + Hex(shown) + " where " + which +
                                 " is " + Hex(colours[s.colour])};
  }
  return std::nullopt;
}

}  // namespace

bool ClickOfColourLabel(const Step& step) {
  return step.act == Act::kClick && step.window == Window::kMain && step.control == "Graphics" &&
         step.index != kRestoreLabel;
}

std::string ChosenColour(RoadRng& rng) {
  if (!rng.Chance(kColourChosenShare)) return "";
  return kColours[rng.Below(std::size(kColours))];
}

int32_t ColourOfText(const std::string& text) {
  unsigned r = 0, g = 0, b = 0;
  if (std::sscanf(text.c_str(), "#%2x%2x%2x", &r, &g, &b) != 3) return 0;
  return static_cast<int32_t>(r | (g << 8) | (b << 16));
}

MaybeFailure ColourFault(RoadUser& user, const Step& step) {
  FormMain& main = user.Main();
  const ColourSettings& c = user.State().colourSettings;
  int32_t inUse[5], kept[5];
  for (int i = 0; i < 5; ++i) {
    inUse[i] = c.*kKept[i];
    kept[i] = c.SavedColours[static_cast<size_t>(i)];
  }
  // A colour chosen (other than black) is the label's colour from now on.
  const int32_t chosen = ClickOfColourLabel(step) ? ColourOfText(step.text) : 0;
  for (const Shows& s : kLabels)
    if (chosen > 0 && s.index == step.index && inUse[s.colour] != chosen)
      return Failure{"colour", "the colour " + step.text + " chosen for " + ElementName(s.control, s.index) +
                                   " is not in use: " + Hex(inUse[s.colour])};
  // The frame is open while it is up, and while the About box covers it.
  const bool open = main.settings().frm_settings.Visible() || user.State().shellState.UiState == kSettingsCovered;
  if (!open) return Compare(main, kPictures, inUse, "the colour in use");
  // While it is open the diagrams keep the colours they had when it opened,
  // and its labels (when on show) the colours chosen.
  if (MaybeFailure f = Compare(main, kPictures, kept, "the colour before the frame opened")) return f;
  if (!main.settings().frm_settings.Visible()) return std::nullopt;
  return Compare(main, kLabels, inUse, "the colour in use");
}

}  // namespace roads
