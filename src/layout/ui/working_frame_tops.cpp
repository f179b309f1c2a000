// The working frames open below the title block of the empty main view. The
// frame layout puts their tops at a fixed share of the window's height, which
// on screens up to 1920 x 1080 cuts into the title (the version line and the
// owner notice lie half under the frame); there the frames move down to the
// title's bottom, as far as the window's inner height lets them. A frame
// never reaches down to the window's bottom edge: it stands whole in the
// inner area with a strip of the window beneath its lower border, so that
// the border shows as the frame's own and not as the window's edge. Where
// the layout's top leaves no such strip (a tall frame on a large screen) or
// the inner area shrinks after start-up (a window manager that frames the
// window only once it is shown), the frame moves up; where that would bring
// it over the title block, the title block moves up first.
#include <algorithm>
#include <cmath>

#include "layout/ui/layout_services.h"
#include "program_state.h"
#include "shell/ui/form_main.h"

namespace {

constexpr const char* kTitle[] = {"Label1", "Label2", "Label3", "Label4"};
constexpr const char* kWorkingFrames[] = {"frm_analysis", "frm_Load_Dbase", "frm_Fatigue_Dbase",
                                          "frm_about",    "frm_data_serv",  "frm_settings"};

constexpr float kTwipsPerPixel = 15.0f;

// The strip of the window beneath a working frame's lower border, in twips
// at scale 1 (four pixels).
constexpr float kStripBeneath = 60.0f;

float TitleBottom(FormMain& main) {
  float bottom = 0;
  for (const char* name : kTitle) {
    const Label& title = main.label(name);
    bottom = std::max(bottom, title.Top() + title.Height());
  }
  return bottom;
}

// Where the window is too short for the title block and the tallest working
// frame beneath it (a short screen, a window framed late), the title block
// moves up by what is missing, as far as the window's top lets it, so that
// no frame covers its last lines.
void LiftTitleAboveTheFrames(FormMain& main, float lowestFrameTop) {
  float top = main.label(kTitle[0]).Top();
  for (const char* name : kTitle) top = std::min(top, main.label(name).Top());
  const float missing = TitleBottom(main) - lowestFrameTop;
  if (!(missing > 0)) return;
  // By whole pixels, so that the lines keep their places to one another.
  const float lift = std::min(std::ceil(missing / kTwipsPerPixel) * kTwipsPerPixel, top);
  if (!(lift > 0)) return;
  for (const char* name : kTitle) {
    Label& title = main.label(name);
    title.SetTop(title.Top() - lift);
  }
}

}  // namespace

void KeepWorkingFramesInSight(FormMain& main) {
  const float strip = kStripBeneath * std::max(1.0f, main.state().layoutScales.ScaleY);
  auto lowestTop = [&](const Frame& frame) { return main.ScaleHeight() - frame.Height() - strip; };
  float lowest = main.ScaleHeight();
  for (const char* name : kWorkingFrames) lowest = std::min(lowest, lowestTop(main.frame(name)));
  LiftTitleAboveTheFrames(main, lowest);
  const float titleBottom = TitleBottom(main);
  for (const char* name : kWorkingFrames) {
    Frame& frame = main.frame(name);
    const float top = std::max(0.0f, std::min(std::max(frame.Top(), titleBottom), lowestTop(frame)));
    if (top != frame.Top()) frame.SetTop(top);
  }
}
