// The examples' block spectrum ("Block spectrum, 8 levels" of "duvdt.dat":
// levels 1, 0.85, ... 0.15 of an upper stress of 240 MPa) as it is drawn:
// each level at its stress, the relative level times the upper stress, in
// the loading diagram, the browser's preview and the damage bars shown as a
// distribution. The heights and spans are measured in what was drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "diagrams/damage_diagram.h"
#include "loading/loading_db_file.h"
#include "loading/ui/loading_db_panel.h"
#include "loading/ui/loading_diagram_fixture.h"
#include "loading/ui/loading_services.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kPurple = 0x800080, kMagenta = 0xC000C0, kDamageOutline = 0x404080;
// The examples' levels, relative to the upper stress, and their cycles.
constexpr float kLevels[] = {1, 0.85f, 0.7f, 0.55f, 0.45f, 0.35f, 0.25f, 0.15f};
constexpr double kCycles[] = {2, 18, 130, 850, 4000, 15000, 50000, 130000};

// The examples' loading database read, and its spectrum (batch 1) the
// loading in use.
void TakeTheExamplesSpectrum(LoadingUi& ui) {
  ui.state.fatigueDbState.DatabaseDir = (fs::path(FLA_TESTS_DIR) / ".." / "examples").string();
  ASSERT_TRUE(ReadLoadingDatabase(ui.state, ui.host));
  ASSERT_EQ(ui.state.loadingDatabase.BatchUpper[1], 240.0f);
  ui.state.analysisOptions.LoadingType = 2;
  ui.state.loadingDbState.SelectedLoadingBatch = 1;
  ui.state.loadingDbState.LoadingSource = 1;
  ui.state.loadingData.LevelCount = ui.state.loadingData.SpectrumLevelCount = 8;
}

// The loading diagram on the screen: every level's bar is as high as its
// stress, the upper stress reaching 1 / 1.22 of the stress axis (its
// arrowhead's 100 units left out).
TEST(SpectrumLevelStresses, TheLoadingDiagramDrawsEachLevelAtItsStress) {
  LoadingUi ui;
  ASSERT_NO_FATAL_FAILURE(TakeTheExamplesSpectrum(ui));
  RecordingSurface screen(kPageWidth, 9000);
  DrawSpectrumDiagram(ui.main, screen);
  const std::vector<RecordedLine> bars = RecordedLines(screen, kPurple, Surface::kBox);
  ASSERT_EQ(bars.size(), 8u);
  // The stress axis: the longest upright black line, from the base line up
  // to its arrowhead.
  double plotHeight = 0;
  for (const RecordedLine& g : RecordedLines(screen, 0, Surface::kSegment))
    if (g.x1 == g.x2) plotHeight = std::max(plotHeight, g.y2 - g.y1 - 100);
  ASSERT_GT(plotHeight, 1000);
  for (size_t k = 0; k < bars.size(); ++k) {
    SCOPED_TRACE(k + 1);
    EXPECT_NEAR(bars[k].y2 - bars[k].y1, kLevels[k] * plotHeight / 1.22, 1.0);
  }
  // The widths stay the cycles: the last level's bar is 130000 / 200000 of
  // the block, which fills 1 / 1.05 of the cycles axis.
  const double block = bars[7].x2 - bars[0].x1;
  EXPECT_NEAR((bars[7].x2 - bars[7].x1) / block, kCycles[7] / 200000, 1e-6);
}

// The browser's preview, in the pixels of its picture: the staircase's top
// over the middle of each of the three widest levels stands at the level's
// stress, the upper stress reaching 1 / 1.25 of the plot height.
TEST(SpectrumLevelStresses, TheBrowsersPreviewDrawsEachLevelAtItsStress) {
  LoadingUi ui;
  ASSERT_NO_FATAL_FAILURE(TakeTheExamplesSpectrum(ui));
  LoadingDbPanel& browser = ui.main.loadingDb();
  PictureBox& pic = browser.Pic_SpectrSH;
  pic.SetBackColor(0xFFFFFF);
  DrawSpectrumPreview(ui.main, 1);
  Surface& s = pic.surface();
  const double W = pic.Width(), H = pic.Height();
  const double x0 = 0.1 * W, x1 = 0.9 * W, y0 = 0.15 * H, y1 = 0.9 * H;
  ASSERT_GT(y1 - y0, 900) << "a plot of some 60 pixels at least";
  double before = 0;
  for (int k = 1; k <= 8; ++k) {
    const double cycles = kCycles[k - 1];
    const double middle = x0 + (x1 - x0) / 1.05 * (before + cycles / 2) / 200000;
    before += cycles;
    if (k < 6) continue;  // narrower than a few pixels
    SCOPED_TRACE(k);
    // The highest magenta pixel of the column, a pixel (15 twips) at a time.
    double top = -1;
    for (double y = y1 + 100; y >= y0 && top < 0; y -= 15)
      if (s.Point(middle, y) == kMagenta) top = y;
    ASSERT_GE(top, y0) << "the column shows the staircase";
    EXPECT_NEAR(top - y0, kLevels[k - 1] * (y1 - y0) / 1.25, 30) << "within two pixels";
  }
}

// The damage bars of the spectrum shown as a distribution: the width stands
// for the stresses from 0 to the upper stress, and each bar spans from the
// level below (the lowest from 0, one class of 36 MPa below it) to its own
// level's stress, the highest ending at the plot's right edge.
TEST(SpectrumLevelStresses, TheDamageBarsShownAsADistributionSpanTheLevelsStresses) {
  LoadingUi ui;
  ASSERT_NO_FATAL_FAILURE(TakeTheExamplesSpectrum(ui));
  ProgramState& s = ui.state;
  s.results.LevelDamage.assign(9, 1e-3f);
  s.results.MaxLevelDamage = 1e-3f;
  s.results.TotalDamage = 8e-3f;
  RecordingSurface screen(9000, 6000);
  const DamageDiagramView view{SurfaceKind::Screen, false, true, "Results:  Damage", 9000, 6000};
  DrawDamageBars(s, screen, view);
  // The plot frame is the black box; the bars come from the lowest level up.
  const std::vector<RecordedLine> frame = RecordedLines(screen, 0, Surface::kBox);
  ASSERT_EQ(frame.size(), 1u);
  const double x0 = std::min(frame[0].x1, frame[0].x2), x1 = std::max(frame[0].x1, frame[0].x2);
  const std::vector<RecordedLine> bars = RecordedLines(screen, kDamageOutline, Surface::kBox);
  ASSERT_EQ(bars.size(), 8u);
  double from = 0;
  for (int k = 8; k >= 1; --k) {
    SCOPED_TRACE(k);
    const RecordedLine& bar = bars[static_cast<size_t>(8 - k)];
    const double to = kLevels[k - 1];  // of the upper stress
    EXPECT_NEAR((bar.x1 - x0) / (x1 - x0), from, 1e-6);
    EXPECT_NEAR((bar.x2 - x0) / (x1 - x0), to, 1e-6);
    from = to;
  }
}

}  // namespace
