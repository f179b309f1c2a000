// The spectrum diagram: constant amplitude and block spectra on the screen
// picture and on paper, the controls placed on the picture, and the cases
// without a scale.

#include <gtest/gtest.h>

#include <string>

#include "loading/ui/loading_diagram_fixture.h"
#include "loading/ui/loading_services.h"
#include "material/ui/sn_frame_panel.h"
#include "platform/host.h"
#include "platform/runtime/sng.h"

namespace {

// The colour of the spectrum's lines and boxes; the tests count and find the drawn spectrum by it.
constexpr int32_t kPurple = 0x800080;

// One plot as the tests measure it: the picture's width and height, the plot's left and right
// edges (x0, x1), its base line (y0) and top (y1), with y growing upward, and the font scale f.
struct Plot {
  float W, H, x0, x1, y0, y1, f;
};

// Edges at 10% and 90% of the width and at 15% and 90% of the height, each passed through Sng; a
// picture of 10000 by 7000 gives x0 1000, x1 9000, y0 1050 and y1 6300.
Plot PlotOf(float W, float H, float f) { return {W, H, Sng(0.1 * W), Sng(0.9 * W), Sng(0.15 * H), Sng(0.9 * H), f}; }

// A fresh LoadingUi draws constant amplitude with an amplitude of 50 about 0, which the first test
// relies on; the other tests change its state before drawing.
class SpectrumDiagram : public ::testing::Test {
 protected:
  // Batch 1: levels of the given stresses (relative to an upper stress of 1)
  // and cycles, selected as a block spectrum.
  void SelectLevels(std::initializer_list<std::pair<float, float>> levels) {
    LoadingDatabase& db = ui.state.loadingDatabase;
    int k = 0;
    float total = 0;
    // Levels are numbered from 1, so {{1,10},{0.8,10},{0.6,10},{0.5,10}} fills slots 1 to 4, gives
    // a level count of 4 and 40 cycles a block.
    for (const auto& [stress, cycles] : levels) {
      ++k;
      db.BatchLevelStress[1][k] = stress;
      db.BatchLevelCycles[1][k] = cycles;
      total += cycles;
    }
    db.BatchLevelCount[1] = static_cast<float>(k);
    db.BatchBlockCycles[1] = total;
    // With an upper stress of 1, each relative stress is also the drawn stress, so a level of 0.8
    // stands at 0.8 of the full bar's height.
    db.BatchUpper[1] = 1;
    ui.state.loadingData.SpectrumLevelCount = static_cast<int16_t>(k);  // as taking the batch copies them
    ui.state.loadingDbState.SelectedLoadingBatch = 1;
    ui.state.analysisOptions.LoadingType = 2;
  }

  // The batch's history of n points taken as the job's loading, as Select
  // notes it.
  void TakeHistoryOfBatch(int32_t n) {
    // The point count is set both in the batch and as the selected history length, with loading
    // source 1; the batch tag's tests vary these.
    ui.state.loadingDatabase.BatchPointCount[1] = n;
    ui.state.loadingData.SelectedHistoryLength = n;
    ui.state.loadingDbState.LoadingSource = 1;
  }

  // The plot is measured from Pic_Spectr after drawing, so any size the drawing gives the picture
  // is used.
  Plot DrawOnScreen(RecordingSurface& s) {
    DrawSpectrumDiagram(ui.main, s);
    const PictureBox& pic = ui.lf().Pic_Spectr;
    return PlotOf(pic.Width(), pic.Height(), ui.state.layoutScales.FontScale);
  }

  Plot DrawOnPage(RecordingSurface& page) {
    DrawSpectrumDiagram(ui.main, page);
    // On paper the plot is the page width divided by 2.45, 0.7 of that high, and unscaled fonts.
    const float W = Sng(page.Width() / 2.45);
    return PlotOf(W, Sng(W * 0.7), 1);
  }

  LoadingUi ui;
};

TEST_F(SpectrumDiagram, ConstantAmplitudeIsOneBarWithASawTooth) {
  RecordingSurface s;
  const Plot p = DrawOnScreen(s);
  const auto lines = RecordedLines(s);
  // The bar fills 1/1.05 of the cycles axis and 1/1.22 of the stress axis, leaving room for the
  // arrowheads.
  const double end = p.x0 + (p.x1 - p.x0) / 1.05;
  EXPECT_TRUE(HasSeg(lines, p.x0, p.y0, end, p.y0 + (p.y1 - p.y0) / 1.22, kPurple, Surface::kBox)) << s.LogText();
  EXPECT_TRUE(Logged(s, "FillStyle=0"));
  EXPECT_TRUE(Logged(s, "FillColor=" + std::to_string(ui.state.colourSettings.InvalidFieldColour)));
  int teeth = 0;
  // A tooth is a purple line ending at y1 / 1.18; the saw tooth has 15 of them.
  for (const RecordedLine& g : lines) teeth += g.colour == kPurple && Near(g.y2, p.y1 / 1.18);
  EXPECT_EQ(teeth, 15);
  // The last tooth falls from one step, (x1 - x0) / 30 / 1.05, before the bar's end down to the
  // base line.
  EXPECT_TRUE(HasSeg(lines, end - (p.x1 - p.x0) / 30 / 1.05, p.y1 / 1.18, end, p.y0, kPurple))
      << "ends at the bar's edge";
  // The end tick carries no number for constant amplitude.
  EXPECT_TRUE(HasSeg(lines, end, p.y0 - 30, end, p.y0, 0));
  // The axis title is printed one letter at a time, then the cycles label as one text.
  EXPECT_EQ(PrintedTexts(s),
            (std::vector<std::string>{"S", "T", "R", "E", "S", "S", " ", "A", "M", "P", "L", " ", "CYCLES"}));
  ExpectUpwardAxis(lines, p.x0, p.y0, p.y1, 0);
  ExpectRightwardAxis(lines, p.x0, p.y0, p.x1, 0);
  // The stress labels offer the stress/strain popup.
  for (int i = 0; i <= 1; ++i) {
    EXPECT_EQ(ui.lf().SSmax(i).MousePointer(), kPointerUpArrow);
    EXPECT_EQ(ui.lf().SSmax(i).ToolTipText(), "Right click for Stress/Strain change");
  }
  // The typed pair: amplitude 50 about a mean of 0.
  EXPECT_EQ(ui.state.loadingData.SpectrumSmax, 50.0f);
  EXPECT_EQ(ui.state.loadingData.SpectrumSmin, -50.0f);
}

TEST_F(SpectrumDiagram, ConstantAmplitudeOnPaperIsAnOutline) {
  // The third argument makes the surface a page, so the same call draws the paper version.
  RecordingSurface page(kPageWidth, 9000, true);
  const Plot p = DrawOnPage(page);
  const auto lines = RecordedLines(page);
  const double top = p.y0 + (p.y1 - p.y0) / 1.22, end = p.x0 + (p.x1 - p.x0) / 1.05;
  EXPECT_EQ(CountColour(lines, kPurple, Surface::kBox), 0);
  EXPECT_TRUE(HasSeg(lines, p.x0, top, end, top, kPurple));
  EXPECT_TRUE(HasSeg(lines, end, top, end, p.y0, kPurple));
  // The outline is drawn in a line width of 5 instead of filled boxes.
  EXPECT_TRUE(Logged(page, "DrawWidth=5"));
}

// The levels are drawn from the highest down, whatever order the batch lists
// them in: a batch with a rising level offers the display menu too.
TEST_F(SpectrumDiagram, FallingLevelsOfferTheDisplayMenuAndSoDoesARisingOne) {
  struct Case {
    float third;
    int16_t toolTipMode;
    bool descending;
    const char* tip;
  };
  // The third level equals, then exceeds, the second; both are still drawn as falling, and
  // ToolTipMode 1 only drops the tip.
  for (const Case c :
       {Case{0.8f, 0, true, "Right click to change the display"}, Case{0.8f, 1, true, ""},
        Case{0.9f, 0, true, "Right click to change the display"}}) {
    SelectLevels({{1, 10}, {0.8f, 10}, {c.third, 10}, {0.5f, 10}});
    ui.state.shellState.ToolTipMode = c.toolTipMode;
    RecordingSurface s;
    DrawOnScreen(s);
    EXPECT_EQ(ui.state.loadingData.SpectrumDescending, c.descending) << c.third;
    EXPECT_EQ(ui.lf().Pic_Spectr.MousePointer(), c.descending ? kPointerCross : kPointerDefault) << c.third;
    EXPECT_EQ(ui.lf().Pic_Spectr.ToolTipText(), c.tip) << c.third;
    EXPECT_EQ(ui.lf().SSmax(0).ToolTipText(), "") << "a block spectrum has no unit popup";
    EXPECT_EQ(ui.lf().SSmax(0).MousePointer(), kPointerDefault);
  }
}

TEST_F(SpectrumDiagram, ALevelWithoutCyclesHasNoBoxOnTheScreenAndAZeroWidthStepOnPaper) {
  SelectLevels({{1, 10}, {0.8f, 0}, {0.6f, 10}, {0.5f, 10}});
  RecordingSurface s;
  const Plot p = DrawOnScreen(s);
  // Four levels but three boxes: the level of 0 cycles gets none.
  EXPECT_EQ(CountColour(RecordedLines(s), kPurple, Surface::kBox), 3);
  // The cycles per block are printed under the end tick.
  const float xs = Sng((p.x1 - p.x0) / 30.0 / 1.05);
  const auto* n = FindText(s, " 30 ");
  ASSERT_NE(n, nullptr) << s.LogText();
  // The count ends 150 font-scaled units left of the end tick.
  EXPECT_NEAR(n->x, p.x0 + xs * 30 - p.f * 50 * 3, 0.01);

  RecordingSurface page(kPageWidth, 9000, true);
  const Plot q = DrawOnPage(page);
  const auto lines = RecordedLines(page);
  const float ys = Sng((q.y1 - q.y0) / 1.0 / 1.22), xq = Sng((q.x1 - q.x0) / 30.0 / 1.05);
  // x10 is where the first level's 10 cycles end and y08 the height of the level of no cycles, so
  // its step is a segment of zero length.
  const double x10 = q.x0 + static_cast<double>(xq) * 10, y08 = 0.8f * ys + q.y0;
  EXPECT_EQ(CountColour(lines, kPurple), 12);
  EXPECT_TRUE(HasSeg(lines, x10, y08, x10, y08, kPurple)) << "the level of no cycles";
  EXPECT_TRUE(HasSeg(lines, x10, y08, x10, q.y0, kPurple));
}

TEST_F(SpectrumDiagram, MasterCurveOverTheLoadLevelShowsTwoValueRows) {
  ui.state.layoutScales = {1.25f, 1.2f, 1.1f};
  ui.state.analysisOptions.AnalysisMode = 2;
  ui.state.analysisOptions.MasterCurveParameter = 1;
  ui.state.loadingData.StressRangeFrom = 60;
  RecordingSurface s;
  const Plot p = DrawOnScreen(s);
  LoadingFramesPanel& lf = ui.lf();
  EXPECT_TRUE(lf.SSmax(1).Visible() && lf.SSmaxt(1).Visible() && lf.SSrng(1).Visible());
  EXPECT_EQ(lf.SSrng(0).Caption(), "(Max)");
  EXPECT_EQ(lf.SSrng(1).Caption(), "(Min)");
  // The upper row sits 12 units above the plot's top, 210 scaled units above the lower row at 240
  // below it; TopOnPicture turns these heights into tops that fall downward.
  EXPECT_FLOAT_EQ(lf.SSmax(0).Top(), TopOnPicture(lf.Pic_Spectr, p.y1 - (200 - 210) * 1.2f));
  EXPECT_FLOAT_EQ(lf.SSmax(1).Top(), TopOnPicture(lf.Pic_Spectr, p.y1 - 200 * 1.2f));
  EXPECT_LT(lf.SSmax(0).Top(), lf.SSmax(1).Top()) << "the upper end above the lower";
  EXPECT_FLOAT_EQ(lf.SSmax(0).Left(), p.x0 + 100 * 1.25f);
  EXPECT_EQ(lf.SSmax(0).Caption(), "50.0  MPa");
  EXPECT_EQ(lf.SSmax(1).Caption(), "30.0  MPa");
  EXPECT_EQ(lf.SSmaxt(1).Text(), "30.0");
  EXPECT_EQ(lf.SSmaxt(1).Width(), 4 * 100 * 1.1f);
  EXPECT_FLOAT_EQ(lf.SSrng(1).Left(), lf.SSmax(1).Left() + lf.SSmax(1).Width() + 100 * 1.25f);
  EXPECT_EQ(lf.SSrng(1).Top(), lf.SSmax(1).Top());

  // With a single case the second row and the tags go, and the one row moves to where the lower
  // row stood.
  ui.state.analysisOptions.AnalysisMode = 1;
  lf.SSrng(0).SetCaption("(range)");
  DrawOnScreen(s);
  EXPECT_EQ(lf.SSrng(0).Caption(), "") << "a single case has no tag";
  EXPECT_FALSE(lf.SSmax(1).Visible() || lf.SSmaxt(1).Visible() || lf.SSrng(1).Visible());
  EXPECT_FLOAT_EQ(lf.SSmax(0).Top(), TopOnPicture(lf.Pic_Spectr, p.y1 - 200 * 1.2f));
}

TEST_F(SpectrumDiagram, MeanRowAndTheBatchTagLieOnThePicture) {
  LoadingData& l = ui.state.loadingData;
  l.StressMinOrMeanInput = 20;
  l.BatchMseText = "DMSE(+): Su=500";
  SelectLevels({{1, 10}, {0.5f, 10}});
  TakeHistoryOfBatch(1000);
  // Hiding the tag first shows that the drawing itself puts it on show.
  ui.lf().SSmse.SetVisible(false);
  RecordingSurface s;
  const Plot p = DrawOnScreen(s);
  LoadingFramesPanel& lf = ui.lf();
  EXPECT_EQ(lf.SSmean.Caption(), "Mean Stress =  20.0  MPa");
  EXPECT_EQ(lf.SSmean.ToolTipText(), "Click for Asymetric Loading");
  EXPECT_EQ(lf.SSmean.MousePointer(), kPointerUpArrow);
  EXPECT_EQ(lf.SSmeant.Text(), "20.0");
  // The mean row starts 700 units right of (x0 + x1) / 2.5.
  EXPECT_FLOAT_EQ(lf.SSmean.Left(), Sng((p.x0 + p.x1) / 2.5) + 700);
  EXPECT_FLOAT_EQ(lf.SSmean.Top(), TopOnPicture(lf.Pic_Spectr, p.y1 - 200));
  EXPECT_EQ(lf.SSmeant.Top(), lf.SSmean.Top());
  EXPECT_GT(lf.SSmeant.Left(), lf.SSmean.Left());
  EXPECT_TRUE(lf.SSmse.Visible());
  EXPECT_EQ(lf.SSmse.Caption(), "DMSE(+): Su=500");
  // The batch tag lies 1350 units in from the picture's right edge and 200 above the plot's top.
  EXPECT_FLOAT_EQ(lf.SSmse.Left(), p.W - 15 * 90);
  EXPECT_FLOAT_EQ(lf.SSmse.Top(), TopOnPicture(lf.Pic_Spectr, p.y1 + 200));
  EXPECT_FALSE(lf.SHscal(2).Visible()) << "deterministic";
}

// The tag follows the loading taken: one left on show by a history batch
// taken before goes once a batch without a history, or constant amplitude, is
// drawn; another loading database read since (the selection given up) leaves
// the loading the batch's, and the tag on show.
TEST_F(SpectrumDiagram, TheBatchTagShowsOnlyForAHistoryBatch) {
  struct Case {
    const char* what;
    int32_t points;
    int loadingType;
    bool anotherDatabaseRead;
    bool shown;
  };
  const Case cases[] = {
      {"history batch, spectrum", 1000, 2, false, true},
      {"levels only, spectrum", 0, 2, false, false},
      {"history batch, constant amplitude", 1000, 3, false, false},
      {"history batch, another database read since", 1000, 2, true, true},
  };
  for (const Case& c : cases) {
    SelectLevels({{1, 10}, {0.5f, 10}});
    TakeHistoryOfBatch(c.points);
    // Only the selection and the batch's point count are cleared; the loading source and the
    // history length taken stay, and with them the tag.
    if (c.anotherDatabaseRead) {
      ui.state.loadingDbState.SelectedLoadingBatch = 0;
      ui.state.loadingDatabase.BatchPointCount[1] = 0;
    }
    ui.state.analysisOptions.LoadingType = c.loadingType;
    // Each case is drawn with the tag hidden and then shown beforehand, so its visibility comes
    // from the drawing alone.
    for (const bool before : {false, true}) {
      ui.lf().SSmse.SetVisible(before);
      RecordingSurface s;
      DrawOnScreen(s);
      EXPECT_EQ(ui.lf().SSmse.Visible(), c.shown) << c.what << (before ? ", tag on show before" : "");
    }
  }
}

TEST_F(SpectrumDiagram, ValueBoxesTakeTheDiagramColourUnderTheirCorner) {
  RecordingSurface s;
  s.SetBackColor(0xFFFFFF);
  // pointSource stands in for reading the surface's colour at a point, here at the value boxes'
  // corners.
  s.pointSource = [](double, double) { return 0x00C0FFEE; };
  DrawOnScreen(s);
  EXPECT_EQ(ui.lf().SSmaxt(0).BackColor(), 0x00C0FFEE);
  EXPECT_EQ(ui.lf().SSmeant.BackColor(), 0x00C0FFEE);
  // A corner outside the surface reads -1: the picture's own back colour.
  s.pointSource = [](double, double) { return -1; };
  s.SetBackColor(0x00ABCDEF);
  DrawOnScreen(s);
  EXPECT_EQ(ui.lf().SSmaxt(0).BackColor(), 0x00ABCDEF);
  EXPECT_EQ(ui.lf().SSmeant.BackColor(), 0x00ABCDEF);
}

TEST_F(SpectrumDiagram, WithoutAScaleOnlyTheAxesAreDrawn) {
  struct Case {
    const char* what;
    int16_t type;
    float stress, blockCycles;
  };
  // A stress of 0 for constant amplitude, or 0 cycles a block for a spectrum, leaves the diagram
  // without a scale.
  for (const Case c : {Case{"Sref 0", 3, 0, 0}, Case{"N 0", 2, 100, 0}}) {
    ui.state.analysisOptions.LoadingType = c.type;
    ui.state.loadingData.StressRangeTo = c.stress;
    // The batch is selected only for the spectrum case.
    ui.state.loadingDbState.SelectedLoadingBatch = c.type == 2 ? 1 : 0;
    ui.state.loadingDatabase.BatchLevelCount[1] = 2;
    ui.state.loadingDatabase.BatchUpper[1] = 100;
    ui.state.loadingDatabase.BatchBlockCycles[1] = c.blockCycles;
    for (const bool paper : {false, true}) {
      RecordingSurface s(kPageWidth, 9000, paper);
      const Plot p = paper ? DrawOnPage(s) : DrawOnScreen(s);
      const auto lines = RecordedLines(s);
      EXPECT_EQ(CountColour(lines, kPurple) + CountColour(lines, kPurple, Surface::kBox), 0) << c.what << s.LogText();
      // Besides no purple lines or boxes, no single points are set.
      EXPECT_EQ(s.LogText().find("PSet"), std::string::npos) << c.what;
      ExpectUpwardAxis(lines, p.x0, p.y0, p.y1, 0);
      ExpectRightwardAxis(lines, p.x0, p.y0, p.x1, 0);
    }
    EXPECT_TRUE(ui.lf().SSmaxt(0).Visible()) << c.what << ": the stress can still be typed";
  }
}

TEST_F(SpectrumDiagram, PaperPrintsTheCaptionsOfTheLastScreenDrawing) {
  ui.state.analysisOptions.AnalysisKind = 2;
  ui.state.loadingData.BatchMseText = "DMSE(-)  ";
  RecordingSurface screen;
  DrawOnScreen(screen);
  LoadingFramesPanel& lf = ui.lf();
  // The caption is changed after the screen drawing, so the page shows the captions as they stand
  // and does not set them again.
  lf.load_distr(1).SetCaption("{N 10%}");
  RecordingSurface page(kPageWidth, 9000, true);
  const Plot p = DrawOnPage(page);
  const auto* ss = FindText(page, lf.SSmax(0).Caption());
  ASSERT_NE(ss, nullptr) << page.LogText();
  // The stress caption is printed 100 units right of the plot's left edge and 300 below its top.
  EXPECT_NEAR(ss->x, p.x0 + 100, 0.01);
  EXPECT_NEAR(ss->y, p.y1 - 300, 0.01);
  EXPECT_EQ(ss->fontName, "Microsoft Sans Serif");
  const auto* mean = FindText(page, lf.SSmean.Caption());
  ASSERT_NE(mean, nullptr);
  EXPECT_NEAR(mean->x, p.x0 + 2600, 0.01);
  const auto* scaling = FindText(page, "Scaling Factor  k = 1.0   {N 10%}");
  ASSERT_NE(scaling, nullptr);
  // The scaling line carries the changed caption and starts 550 units left of (x0 + x1) / 2.5.
  EXPECT_NEAR(scaling->x, Sng((p.x0 + p.x1) / 2.5) - 550, 0.01);
  EXPECT_EQ(FindText(page, "DMSE(-)  "), nullptr) << "constant amplitude prints no batch tag";
}

TEST_F(SpectrumDiagram, StrainLoadingShowsTheModulusAndItsTitle) {
  ui.state.loadingUnits.LoadQuantity = "Strain ";
  // Strain loading together with this input mode shows the modulus label and its value box.
  ui.state.loadingData.StressInputMode = 1;
  RecordingSurface s;
  DrawOnScreen(s);
  EXPECT_TRUE(ui.main.snInputs().SNE.Visible() && ui.main.snInputs().SNEt.Visible());
  std::string title;
  // The title is printed one letter at a time; its first 12 texts spell the title, the space
  // included.
  for (size_t i = 0; i < 12 && i < s.texts.size(); ++i) title += s.texts[i].text;
  EXPECT_EQ(title, "STRAIN RANGE");
  // Returning to stress hides the modulus and its box on the next drawing.
  ui.state.loadingUnits.LoadQuantity = "Stress ";
  DrawOnScreen(s);
  EXPECT_FALSE(ui.main.snInputs().SNE.Visible() || ui.main.snInputs().SNEt.Visible());
}

}  // namespace
