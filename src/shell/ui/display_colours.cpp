/*
 * Paints main-window controls with the colours held in the program state's ColourSettings, using
 * three constant tables that map controls to a ColourSettings field through pointers-to-member.
 * Pictures are found by name, text boxes by name and index, and colour labels by their Graphics
 * index. The colour is read each time a function runs, so a function must be called again after
 * ColourSettings changes for the new colours to show. ApplyPictureColours and PaintBoxAtRest share
 * kBoxes, so a box gets the same resting colour whichever of them paints it.
 */
#include "shell/ui/display_colours.h"

#include <cstdint>

#include "program_state.h"
#include "shell/ui/form_main.h"
#include "shell/ui/numeric_box.h"
#include "shell/ui/settings_frame_panel.h"

namespace {

struct PictureColour {
  const char* picture;
  // The ColourSettings field to use, read as c.*colour at paint time, so the table stays constant
  // and picks up the values in force at each call.
  int32_t ColourSettings::*colour;
};

constexpr PictureColour kPictures[] = {
    {"Pic_SN", &ColourSettings::ColourSN},          {"Pic_Rel", &ColourSettings::ColourResults},
    {"Pic_Dam", &ColourSettings::ColourResults},    {"Pic_Hist", &ColourSettings::ColourLoading},
    {"Pic_Spectr", &ColourSettings::ColourLoading}, {"Pic_Distr", &ColourSettings::ColourLoading},
    {"pic_master", &ColourSettings::ColourDiagrams}, {"pic_master1", &ColourSettings::ColourDiagrams},
    {"pic_DBox", &ColourSettings::ColourDataBox},
};

// The input boxes at rest take the colour of the frame or box they stand on.
struct BoxColour {
  const char* box;
  // Compared exactly with TextBox::Index(); entries with -1 match only boxes whose Index() is -1.
  // One name can map to two colours by index, e.g. SNtht 2 and 3 take ColourSN while SNtht 0 and 1
  // take ColourDataBox.
  int index;
  int32_t ColourSettings::*colour;
};

constexpr BoxColour kBoxes[] = {
    {"SNmt", -1, &ColourSettings::ColourSN},        {"SNNot", -1, &ColourSettings::ColourSN},
    {"SNPnt", -1, &ColourSettings::ColourSN},       {"SNrt", -1, &ColourSettings::ColourSN},
    {"SNset", 0, &ColourSettings::ColourSN},        {"SNset", 1, &ColourSettings::ColourSN},
    {"SNtht", 2, &ColourSettings::ColourSN},        {"SNtht", 3, &ColourSettings::ColourSN},
    {"SNEt", -1, &ColourSettings::ColourSN},        {"SNtht", 0, &ColourSettings::ColourDataBox},
    {"SNtht", 1, &ColourSettings::ColourDataBox},   {"ExtSNt", 0, &ColourSettings::ColourDataBox},
    {"ExtSNt", 1, &ColourSettings::ColourDataBox},  {"DTFft", -1, &ColourSettings::ColourDataBox},
    {"Subjt", -1, &ColourSettings::ColourDataBox},  {"Loadt", -1, &ColourSettings::ColourDataBox},
    {"Materialt", -1, &ColourSettings::ColourDataBox}, {"DBmset", 2, &ColourSettings::ColourDataBox},
};

// Linear search that returns the first entry with the same name and index, or nullptr when the box
// is not listed.
const BoxColour* RestingColourOf(const TextBox& box) {
  for (const BoxColour& b : kBoxes)
    if (box.Name() == b.box && box.Index() == b.index) return &b;
  return nullptr;
}

struct LabelColour {
  int index;
  int32_t ColourSettings::*colour;
};

// Graphics 5 has no entry and is never painted here.
constexpr LabelColour kLabels[] = {
    {1, &ColourSettings::ColourSN},      {2, &ColourSettings::ColourResults},
    {3, &ColourSettings::ColourLoading}, {4, &ColourSettings::ColourDataBox},
    {6, &ColourSettings::ColourDiagrams},
};

}  // namespace

void ApplyPictureColours(FormMain& main) {
  const ColourSettings& c = main.state().colourSettings;
  for (const PictureColour& p : kPictures) main.picture(p.picture).SetBackColor(c.*(p.colour));
  // A box being edited keeps its editing colours; it takes the new one when left.
  for (Control* control : main.Controls()) {
    auto* box = dynamic_cast<TextBox*>(control);
    if (!box || IsBeingEdited(*box)) continue;
    // Boxes absent from kBoxes keep whatever back colour they already have.
    if (const BoxColour* b = RestingColourOf(*box)) box->SetBackColor(c.*(b->colour));
  }
}

void PaintBoxAtRest(FormMain& main, TextBox& box) {
  const BoxColour* b = RestingColourOf(box);
  // A box with no kBoxes entry is passed its current back colour, so PaintAccepted leaves it on
  // the colour it already shows.
  PaintAccepted(box, b ? main.state().colourSettings.*(b->colour) : box.BackColor());
}

void PaintColourLabels(FormMain& main) {
  const ColourSettings& c = main.state().colourSettings;
  for (const LabelColour& l : kLabels) main.settings().Graphics(l.index).SetBackColor(c.*(l.colour));
}
