/*
 * Tests drive the master curve drawing routines against a recording surface, then inspect its log:
 * the printed texts, segments filtered by colour, dotted runs between style switches and the PSet
 * dot. The helpers build a 21-point curve and a 10000 x 8000 screen geometry. The life-diagram
 * tests trace axis labels, tick and grid counts and point positions through the plot's twip scale.
 * The overview test checks paper frames, captions and separators, and the last test checks the
 * life unit factor the overview derives from the loading batch. Each test builds its own
 * ProgramState, and several read back fields that the drawing writes into it.
 */
#include "diagrams/master_curve_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "diagrams/master_curve_geometry.h"
#include "loading/loading_units.h"
#include "program_state.h"
#include "support/recorded_lines.h"
#include "support/recording_surface.h"

namespace {

// Colours are compared with the colour recorded for each line: ticks use the geometry's C (grey),
// the grid light grey and the curve red.
constexpr int32_t kGrey = 0x808080, kLightGrey = 0xC0C0C0, kRed = 0xFF;

// A screen graph 10000 x 8000 twips: the plot runs from XL = 1000 to
// XR = 9000 and from YB = 1200 to YT = 7200.
MasterCurveGeometry ScreenGeometry() {
  MasterCurveGeometry g;
  // Mode 1 leaves out the life label and infinite-life caption passed in, while mode 3 prints them
  // (see the infinite-life test).
  g.mode = 1;
  g.W = 10000;
  g.H = 8000;
  g.fs = 1;
  // C colours the axis ticks that Segments(graph, kGrey) collects.
  g.C = kGrey;
  return g;
}

// A master curve over the stress range of a spectrum: 21 points from 100 to
// 300 MPa, the longest life `longest` blocks, shown in blocks.
ProgramState MasterCurve(float longest) {
  ProgramState s;
  s.analysisOptions.AnalysisMode = 2;
  s.analysisOptions.LoadingType = 2;
  s.analysisOptions.LifeUnit = 2;
  s.loadingData.StressInputMode = 1;
  s.resultsDisplay.LifeUnitFactor = 1;
  // Index 0 stays unused. Stress rises 10 MPa a step while life falls as longest / k, so point 1
  // holds the longest life and point 21 holds longest / 21.
  for (int k = 1; k <= 21; ++k) {
    s.lifeResults.MasterParam[k] = 100.0f + 10.0f * (k - 1);
    s.lifeResults.MasterLife[k] = longest / k;
  }
  // Indexed by LifeUnit, so LifeUnit = 2 picks " [blk] " and LifeUnit = 1 picks " [cyc] ".
  s.lifeResults.LifeUnitLabel = {"", " [cyc] ", " [blk] ", " [h]   "};
  return s;
}

bool Printed(const RecordingSurface& r, const std::string& text) {
  // An exact, whole-string match: a label with extra spaces or another number format does not
  // count.
  const std::vector<std::string> t = PrintedTexts(r);
  return std::find(t.begin(), t.end(), text) != t.end();
}

std::vector<RecordedLine> Segments(const RecordingSurface& r, int32_t colour) {
  // Only lines recorded as Surface::kSegment in the given colour; other kinds of line in that
  // colour are left out.
  return RecordedLines(r, colour, Surface::kSegment);
}

// The dotted lines (those drawn between DrawStyle=2 and DrawStyle=0).
std::vector<RecordedLine> DottedLines(const RecordingSurface& r) {
  // The copy keeps every recorded field but the log, so RecordedLines parses only the dotted
  // entries.
  RecordingSurface copy = r;
  std::vector<std::string> dotted;
  bool on = false;
  for (const std::string& entry : r.log) {
    // The style switches themselves are dropped; an unclosed DrawStyle=2 keeps collecting to the
    // end of the log.
    if (entry == "DrawStyle=2") on = true;
    else if (entry == "DrawStyle=0") on = false;
    else if (on) dotted.push_back(entry);
  }
  copy.log = dotted;
  return RecordedLines(copy);
}

TEST(MasterLifeDiagram, LifeAxisToFourHundredThousandBlocks) {
  RecordingSurface graph(10000, 8000);
  ProgramState s = MasterCurve(3.47e5f);
  const MasterCurveOutcome out = DrawMasterLifeDiagram(s, graph, ScreenGeometry(), "Fatigue life  [blk] ", "");
  EXPECT_TRUE(out.curveDrawn);
  EXPECT_FALSE(out.infinite);
  for (const char* label : {"0E+0", "1E+5", "2E+5", "3E+5", "4E+5"}) EXPECT_TRUE(Printed(graph, label)) << label;
  EXPECT_FALSE(Printed(graph, "5E+5"));
  // sx = 8000 / 4E+5: a minor tick every 1E+4 (200 twips), 39 of them below and above.
  const std::vector<RecordedLine> ticks = Segments(graph, kGrey);
  // Ticks below the axis run 40 twips down from YB = 1200; 4E+5 in 40 steps of 1E+4 leaves 39
  // ticks between the axis ends.
  const auto below = std::count_if(ticks.begin(), ticks.end(), [](const RecordedLine& l) {
    return l.y1 == 1200 && l.y2 == 1160 && l.x1 == l.x2;
  });
  EXPECT_EQ(below, 39);
  // Light grey grid every 5E+4 (1000 twips), dotted.
  std::vector<double> grid;
  for (const RecordedLine& l : DottedLines(graph))
    if (l.colour == kLightGrey && l.x1 == l.x2) grid.push_back(l.x1);
  // Grid lines stand at x = 2000, 3000, …, 8000; the edges at 1000 and 9000 carry none, hence 7.
  ASSERT_EQ(grid.size(), 7u);
  for (size_t i = 0; i < grid.size(); ++i) EXPECT_NEAR(grid[i], 2000 + 1000.0 * i, 1e-3);
  // The parameter axis to 310 MPa: labels 0 to 300, the last kept.
  for (const char* label : {"0.0", "100.0", "200.0", "300.0"}) EXPECT_TRUE(Printed(graph, label)) << label;
  // The drawing leaves CaptionBuf holding the last parameter label it drew.
  EXPECT_EQ(s.shellState.CaptionBuf, "300.0");
  EXPECT_TRUE(Printed(graph, "PAR [MPa]  (range)"));
  EXPECT_FALSE(Printed(graph, "Fatigue life  [blk] ")) << "the label control is the title on the screen";
  // LifeUnitFactor2 is written by the drawing; with LifeUnitFactor = 1 it comes out as 1.
  EXPECT_EQ(s.resultsDisplay.LifeUnitFactor2, 1.0f);
  // The curve: a dot, then 20 red lines; the first point at 3.47E+5 blocks, 100 MPa.
  const std::vector<RecordedLine> curve = Segments(graph, kRed);
  EXPECT_EQ(curve.size(), 20u);
  const auto dot = std::find_if(graph.log.begin(), graph.log.end(), [](const std::string& e) { return e.rfind("PSet", 0) == 0; });
  ASSERT_NE(dot, graph.log.end());
  double x = 0, y = 0;
  ASSERT_EQ(std::sscanf(dot->c_str(), "PSet %lf,%lf", &x, &y), 2);
  // First point: 1000 + 3.47E+5 * 8000 / 4E+5 = 7940 across, and 1200 + 100 * 6000 / 310 ≈ 3135.48
  // up, over a parameter axis of 310 MPa.
  EXPECT_NEAR(x, 1000 + 3.47e5 * 8000 / 4e5, 1e-2);
  EXPECT_NEAR(y, 1200 + 100 * 6000 / 310.0, 1e-2);
  // Last point: 3.47E+5 / 21 ≈ 16524 blocks gives x ≈ 1330.48, and 300 MPa gives y ≈ 7006.45.
  EXPECT_NEAR(curve.back().x2, 1000 + 3.47e5 / 21 * 8000 / 4e5, 1e-2);
  EXPECT_NEAR(curve.back().y2, 1200 + 300 * 6000 / 310.0, 1e-2);
  // The screen curve is 2 wide; the paper overview test expects 4.
  EXPECT_NE(graph.LogText().find("DrawWidth=2\n"), std::string::npos);
}

TEST(MasterLifeDiagram, ShorterAxisHasGridEveryTwoTenths) {
  RecordingSurface graph(10000, 8000);
  ProgramState s = MasterCurve(2.37e5f);
  DrawMasterLifeDiagram(s, graph, ScreenGeometry(), "", "");
  for (const char* label : {"0E+0", "1E+5", "2E+5"}) EXPECT_TRUE(Printed(graph, label)) << label;
  EXPECT_FALSE(Printed(graph, "3E+5"));
  // With a longest life of 2.37E+5 the grid steps by 2E+4 instead of 5E+4, giving eleven lines
  // inside the axis.
  int grid = 0;
  for (const RecordedLine& l : DottedLines(graph))
    if (l.colour == kLightGrey && l.x1 == l.x2) ++grid;
  EXPECT_EQ(grid, 11) << "every 2E+4 up to 2.2E+5";
}

TEST(MasterLifeDiagram, RunOutOfAnInfiniteLastPoint) {
  RecordingSurface graph(10000, 8000);
  ProgramState s = MasterCurve(3.47e5f);
  // 1e30 marks point 21 as an infinite life.
  s.lifeResults.MasterLife[21] = 1e30f;
  DrawMasterLifeDiagram(s, graph, ScreenGeometry(), "", "");
  const std::vector<RecordedLine> curve = Segments(graph, kRed);
  ASSERT_EQ(curve.size(), 20u) << "19 joins and the run-out";
  // The run-out is horizontal and ends at the plot's right edge, XR = 9000.
  EXPECT_NEAR(curve.back().x2, 9000, 1e-3);
  EXPECT_EQ(curve.back().y1, curve.back().y2);
  // g = 1.05 widens the axis: 3.6435E+5 -> 3.7 -> 4.
  EXPECT_TRUE(Printed(graph, "4E+5"));
}

TEST(MasterLifeDiagram, InfiniteLifeShowsNoLifeAxis) {
  for (int mode : {1, 3}) {
    SCOPED_TRACE(mode);
    RecordingSurface graph(10000, 8000, mode == 3);
    ProgramState s = MasterCurve(3.47e5f);
    s.results.InfiniteLifeFlag = 1;
    MasterCurveGeometry g = ScreenGeometry();
    // Mode 3 prints both captions passed in and mode 1 neither, so those expectations compare
    // against mode == 3.
    g.mode = mode;
    const MasterCurveOutcome out = DrawMasterLifeDiagram(s, graph, g, "Fatigue life  [blk] ", "Fatigue Life  =  Infinite...");
    EXPECT_TRUE(out.infinite);
    EXPECT_FALSE(out.curveDrawn);
    EXPECT_FALSE(Printed(graph, "0E+0"));
    EXPECT_TRUE(Printed(graph, "300.0"));
    EXPECT_TRUE(DottedLines(graph).empty()) << "no grid beside no life axis";
    EXPECT_TRUE(Segments(graph, kRed).empty());
    EXPECT_EQ(Printed(graph, "Fatigue Life  =  Infinite..."), mode == 3);
    EXPECT_EQ(Printed(graph, "Fatigue life  [blk] "), mode == 3);
  }
}

TEST(MasterLifeDiagram, NoShownLifeLeavesOutTheLifeAxisWithoutAHang) {
  // Each case leaves no positive finite life to show: a zero factor, every life at 1e30, or a
  // negative factor. The call must still return and draw the parameter axis.
  struct Case {
    const char* what;
    float factor;
    float longest;
  } cases[] = {{"hours with a block time of 0", 0, 3.47e5f}, {"no finite life", 1, 0}, {"a negative factor", -1, 3.47e5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingSurface graph(10000, 8000);
    ProgramState s = MasterCurve(c.longest);
    s.resultsDisplay.LifeUnitFactor = c.factor;
    // MasterCurve(0) gives lives of 0 / k = 0, so the fill replaces every entry, index 0 included,
    // with the infinite marker.
    if (c.longest == 0) std::fill(s.lifeResults.MasterLife.begin(), s.lifeResults.MasterLife.end(), 1e30f);
    const MasterCurveOutcome out = DrawMasterLifeDiagram(s, graph, ScreenGeometry(), "", "");
    EXPECT_FALSE(out.curveDrawn);
    EXPECT_FALSE(Printed(graph, "0E+0"));
    EXPECT_TRUE(Printed(graph, "300.0")) << "the parameter axis stays";
    EXPECT_TRUE(Printed(graph, "PAR [MPa]  (range)"));
    EXPECT_TRUE(Segments(graph, kRed).empty());
  }
}

TEST(MasterLifeDiagram, NegativeScalingFactorsCarryTheirSign) {
  RecordingSurface graph(10000, 8000);
  ProgramState s = MasterCurve(3.47e5f);
  // A history, whose parameter title is the bare "PAR ".
  s.analysisOptions.LoadingType = 1;
  // Parameters run from -0.1 to -2.1; the labels keep the minus sign while every red segment ends
  // above YB = 1200.
  for (int k = 1; k <= 21; ++k) s.lifeResults.MasterParam[k] = -0.1f * k;
  DrawMasterLifeDiagram(s, graph, ScreenGeometry(), "", "");
  for (const char* label : {"0.0", "-1.0", "-2.0"}) EXPECT_TRUE(Printed(graph, label)) << label;
  EXPECT_TRUE(Printed(graph, "PAR "));
  for (const RecordedLine& l : Segments(graph, kRed)) EXPECT_GT(l.y2, 1200) << "the curve stands above the axis";
}

// The parameter axis names what it shows: a history's scaling factor as a
// bare factor, a load level in the loading's unit and in the form its
// values are shown in (the input's, whether the mean stress is neglected or
// not), the endurance limit over Kf (also what a master curve over Kt
// holds) as an amplitude.
TEST(MasterLifeDiagram, ParameterTitleNamesWhatTheAxisShows) {
  // meanStress defaults to accounting, so only the two neglect rows set it. As the rows show, a
  // spectrum typed with input mode 1 reads range and mode 2 amplitude, while parameters 2 and 3
  // read amplitude in every row.
  struct Case {
    const char* what;
    int16_t parameter, loading, inputMode;
    bool strain;
    std::string title;
    int16_t meanStress = mean_stress_option::kAccount;
  } cases[] = {
      {"a history's scaling factor typed as an amplitude", 1, 1, 2, false, "PAR "},
      {"a spectrum's range", 1, 2, 1, false, "PAR [MPa]  (range)"},
      {"a strain spectrum's amplitude", 1, 2, 2, true, std::string("PAR [") + kMicroSign + "str]  (amplitude)"},
      {"a constant amplitude's amplitude, the mean stress neglected", 1, 3, 2, false, "PAR [MPa]  (amplitude)",
       mean_stress_option::kNeglect},
      {"a spectrum's range, the mean stress neglected", 1, 2, 1, false, "PAR [MPa]  (range)",
       mean_stress_option::kNeglect},
      {"the endurance limit", 2, 2, 1, false, "PAR [MPa]  (amplitude)"},
      {"Kt over a spectrum typed as a range", 3, 2, 1, false, "PAR [MPa]  (amplitude)"},
      {"Kt over a history", 3, 1, 1, false, "PAR [MPa]  (amplitude)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramState s = MasterCurve(3.47e5f);
    s.analysisOptions.MasterCurveParameter = c.parameter;
    s.analysisOptions.LoadingType = c.loading;
    s.analysisOptions.MeanStressOption = c.meanStress;
    s.loadingData.StressInputMode = c.inputMode;
    if (c.strain) {
      s.loadingUnits.LoadQuantity = "Strain ";
      s.materialData.YoungModulus = 200000;
      // Called after the quantity and modulus are set, so the unit state follows them; the
      // expected title then carries kMicroSign + "str".
      FollowLoadingUnits(s);
    }
    RecordingSurface graph(10000, 8000);
    DrawMasterLifeDiagram(s, graph, ScreenGeometry(), "", "");
    // On failure the message shows the last text printed.
    EXPECT_TRUE(Printed(graph, c.title)) << PrintedTexts(graph).back();
  }
}

TEST(MasterLifeDiagram, SmallParameterRunsToOne) {
  RecordingSurface graph(10000, 8000);
  ProgramState s = MasterCurve(3.47e5f);
  s.analysisOptions.MasterCurveParameter = 2;  // the endurance limit / Kf as an amplitude
  // Values run 0.09 to 1.89; labels step by 1.0 and stop before 2.0.
  for (int k = 1; k <= 21; ++k) s.lifeResults.MasterParam[k] = 0.09f * k;
  DrawMasterLifeDiagram(s, graph, ScreenGeometry(), "", "");
  EXPECT_TRUE(Printed(graph, "0.0"));
  EXPECT_TRUE(Printed(graph, "1.0"));
  EXPECT_FALSE(Printed(graph, "2.0"));
  EXPECT_TRUE(Printed(graph, "PAR [MPa]  (amplitude)"));
}

TEST(MasterCurveOverview, PaperFramesCaptionsAndSeparators) {
  // The page serves as both the graph and the text surface, so frames, captions and separators all
  // land in one log.
  RecordingSurface page(20000, 10000, false, true);
  ProgramState s = MasterCurve(3.47e5f);
  s.analysisOptions.LoadingType = 3;
  s.analysisOptions.LifeUnit = 1;
  const MasterCurveGeometry g = MasterCurveGeometryFor(SurfaceKind::Bitmap, {20000, 10000, 0, 0, 0, 1});
  const MasterCurveOutcome out = DrawMasterCurveOverview(s, page, page, g, MasterCurveLabels{});
  EXPECT_TRUE(out.curveDrawn);
  EXPECT_EQ(s.resultsDisplay.LifeUnitFactor, 1.0f) << "a constant amplitude has one cycle a block";
  const std::string log = page.LogText();
  EXPECT_EQ(log.find("Cls"), std::string::npos) << "paper is not cleared";
  EXPECT_NE(log.find("Scale 0,10000-20000,0\nScaleLeft=-20\nScaleTop=9950\n"), std::string::npos) << log;
  // W = 15200, H = 9750, XT = 15504, WT = 4200.
  EXPECT_NE(log.find("Line 0,0-15200,9750 c=0 B"), std::string::npos);
  EXPECT_NE(log.find("Line 15504,0-19704,9750 c=0 B"), std::string::npos);
  // Text-panel separators at 71 %, 31 % and 8 % of H = 9750, written in ShortNumber form.
  for (double y : {0.71, 0.31, 0.08})
    EXPECT_NE(log.find("Line 15504," + ShortNumber(y * 9750) + "-19704," + ShortNumber(y * 9750) + " c=0\n"),
              std::string::npos)
        << y;
  const std::vector<RecordedLine> cuts = Segments(page, 0xFFFFFF);
  ASSERT_EQ(cuts.size(), 2u);
  // The first white cut spans 1520 - 650 = 870 to 920 + 1728 + 50 = 2698; the second starts 150
  // twips right of XT.
  EXPECT_DOUBLE_EQ(cuts[0].x1, 1520 - 650);
  EXPECT_DOUBLE_EQ(cuts[0].x2, 1520 - 600 + 12 * 0.6 * 12 * 20 + 50);
  EXPECT_DOUBLE_EQ(cuts[1].x1, 15504 + 150);
  int masterCaptions = 0;
  for (const auto& t : page.texts)
    if (t.text == "Master Curve") {
      ++masterCaptions;
      EXPECT_TRUE(t.bold && t.italic);
      EXPECT_EQ(t.fontSize, 12);
      EXPECT_EQ(t.fontName, "Arial");
    }
  // Two captions, each checked as bold italic Arial 12.
  EXPECT_EQ(masterCaptions, 2);
  EXPECT_TRUE(Printed(page, "Input Data"));
  // LifeUnit = 1 selects " [cyc] " from the label table.
  EXPECT_TRUE(Printed(page, "Fatigue life  [cyc] "));
  // Paper draws the curve 4 wide against the screen's 2.
  EXPECT_NE(log.find("DrawWidth=4\n"), std::string::npos);
}

TEST(MasterLifeUnitFactor, ByLifeUnitAndLoadingSource) {
  struct Case {
    const char* what;
    int16_t type, unit, source;
    float expected;
    int legPoints = 1;  // the history's points from a peak to the next valley
    float levels = 0, blockCycles = 0;  // of the batch; a spectrum's levels are 4
  } cases[] = {
      {"history batch in cycles", 1, 1, 1, 500},  // (1001 - 1) / 2
      // The same 1001 points sampled 10 to a leg: 101 turning points.
      {"sampled history batch in cycles", 1, 1, 1, 50, 10},
      {"spectrum batch in cycles", 2, 1, 1, 0},   // the batch has levels: its block cycles
      // A batch that holds levels too: the history's own cycles, not the
      // levels' block cycles.
      {"history batch with levels in cycles", 1, 1, 1, 500, 1, 4, 200000},
      {"spectrum batch with a history in cycles", 2, 1, 1, 200000, 1, 4, 200000},
      // A distribution divides a life in cycles by the batch's block cycles.
      {"distribution batch in cycles", 4, 1, 1, 100000, 1, 0, 100000},
      {"typed loading in cycles", 4, 1, 2, 1000},
      {"constant amplitude in cycles", 3, 1, 1, 1},
      {"blocks", 2, 2, 1, 1},
      {"hours", 2, 3, 1, 0.5f},
      {"no such unit", 2, 4, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramState s;
    // Batch 3 supplies the point count, block time, levels and block cycles; every other batch
    // field stays default.
    s.loadingDbState.SelectedLoadingBatch = 3;
    s.analysisOptions.LoadingType = c.type;
    s.analysisOptions.LifeUnit = c.unit;
    s.loadingDbState.LoadingSource = c.source;
    s.loadingDatabase.BatchPointCount[3] = 1001;
    // 1003 entries: index 0 unused, points 1 to 1001, and one spare.
    s.loadingData.HistoryPoints.assign(1003, 0.0f);
    const int leg = c.legPoints;
    for (int j = 1; j <= 1001; ++j)
      s.loadingData.HistoryPoints[j] = static_cast<float>(std::abs((j - 1 + leg) % (2 * leg) - leg));
    // The hours case expects 0.5 with this block time of 30.
    s.loadingDatabase.BatchBlockTime[3] = 30;
    // A spectrum case with no levels given gets 4 levels; every other case takes c.levels.
    s.loadingDatabase.BatchLevelCount[3] = c.type == 2 && c.levels == 0 ? 4 : c.levels;
    s.loadingDatabase.BatchBlockCycles[3] = c.blockCycles;
    RecordingSurface page(20000, 10000, false, true);
    DrawMasterCurveOverview(s, page, page, MasterCurveGeometryFor(SurfaceKind::Bitmap, {20000, 10000, 0, 0, 0, 1}),
                            MasterCurveLabels{});
    // Only the factor the overview writes back into ProgramState is checked, not the drawing.
    EXPECT_EQ(s.resultsDisplay.LifeUnitFactor, c.expected);
  }
}

}  // namespace
