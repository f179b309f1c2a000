#pragma once

// The colour labels of the settings frame ("&Settings > &Colors..."): a
// click on one of the five colour labels brings up the colour chooser,
// which the road answers with a colour of its own ("#rrggbb", the step's
// text) or cancels (no text). After every step the colours on show follow
// the colours in use: each label shows its colour, and while the frame is
// not open the main window's diagrams and the job summary box do too (a
// colour chosen takes effect on the diagrams at OK; Cancel takes the
// colours of before back; the About box covers the frame without closing
// it).

#include <cstdint>
#include <string>

#include "roads/road.h"
#include "roads/road_failure.h"
#include "roads/road_rng.h"

class FormMain;

namespace roads {

class RoadUser;

// Whether the step clicks a colour label, whose chooser the step answers.
bool ClickOfColourLabel(const Step& step);
// The chooser's answer that the road draws: a colour ("#rrggbb"), now and
// then black (which keeps the colour), or "" (cancelled).
std::string ChosenColour(RoadRng& rng);
// The program's colour (0x00BBGGRR) of "#rrggbb".
int32_t ColourOfText(const std::string& text);

// The failure (check "colour") where a colour on show is not the colour in
// use, or the colour that the step chose is not.
MaybeFailure ColourFault(RoadUser& user, const Step& step);

}  // namespace roads
