/*
 * Tests the S-N curve diagram that DrawSNCurve draws on a recording printer page and on the screen
 * picture, together with the label/box pairs placed over it. The page logs each drawing call as
 * text, so tests compare log entries with lines built from the SnCurveGeometryFor and
 * SnExtensionEndFor results; DottedPart picks out the extension drawn between the dotted and solid
 * styles. Screen tests read the captions and positions of the SnFramePanel labels and boxes after
 * a draw. One test checks that retyping a box's own text leaves its label as it was drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "diagrams/sn_curve_geometry.h"
#include "diagrams/ui/diagram_services.h"
#include "engine/ui/input_step_commands.h"
#include "material/ui/sn_frame_panel.h"
#include "program_state.h"
#include "shell/ui/form_main.h"
#include "shell/unit_settings.h"
#include "support/fake_host.h"
#include "support/message_trace.h"
#include "support/recording_surface.h"

namespace {

// Formats a point the way the log shows it: each number through ShortNumber, joined by a comma.
std::string Pt(double x, double y) { return ShortNumber(x) + "," + ShortNumber(y); }
// Builds a line's log entry: both ends, the colour in decimal, then an optional suffix written
// straight after it, such as " B" in the frame's entry.
std::string LineText(double x1, double y1, double x2, double y2, int colour, const char* kind = "") {
  return "Line " + Pt(x1, y1) + "-" + Pt(x2, y2) + " c=" + std::to_string(colour) + kind;
}
// The colour value logged for the plateau, the finite-life line and the dotted extension.
constexpr int kRed = 0x0000FF;

class SnCurveDiagram : public ::testing::Test {
 protected:
  ProgramState state;
  FakeHost host;
  MessagesOnFailure trace{host};
  // main is declared after state and host, so both exist when it is constructed.
  FormMain main{state, host};
  SnFramePanel& sn = main.snInputs();

  // A printer page whose height is exactly 0.7 of its width.
  RecordingSurface page{12000, 8400, true};
  // Printer kind, 12000 by 8400, no offset; tests compare the logged coordinates with this
  // geometry's fields.
  SnCurveGeometry PageGeometry() const { return SnCurveGeometryFor(SurfaceKind::Printer, 12000, 8400, 0, 0, 1); }

  // The log from the first dotted style to the solid style that ends it.
  std::vector<std::string> DottedPart() const {
    const auto& log = page.log;
    // Returns empty when no dotted style was set; otherwise the entries after DrawStyle=2 up to
    // the next DrawStyle=0, or up to the log's end if none follows.
    auto from = std::find(log.begin(), log.end(), "DrawStyle=2");
    if (from == log.end()) return {};
    auto to = std::find(from, log.end(), "DrawStyle=0");
    return {from + 1, to};
  }
  // Exact match, trailing spaces included.
  bool Printed(const std::string& text) const {
    return std::any_of(page.texts.begin(), page.texts.end(), [&](const auto& t) { return t.text == text; });
  }
};

// 8400/12000 is exactly 0.7. The expected W and H are the width over 2.5 and the height over 2.6;
// the scale call is followed by ScaleLeft -1200 (a tenth of the width), ScaleTop 4200 (half the
// height) and the frame from 0,0 to W,H.
TEST_F(SnCurveDiagram, APageOfRatioSevenTenthsTakesTheMiddleLayout) {
  DrawSNCurve(main, page);
  const SnCurveGeometry g = PageGeometry();
  EXPECT_EQ(g.W, 12000 / 2.5f);
  EXPECT_EQ(g.H, 8400 / 2.6f);
  const auto& log = page.log;
  const auto scale = std::find(log.begin(), log.end(), "Scale 0,8400-12000,0");
  ASSERT_NE(scale, log.end()) << page.LogText();
  EXPECT_EQ(*(scale + 1), "ScaleLeft=-1200");
  EXPECT_EQ(*(scale + 2), "ScaleTop=4200");
  EXPECT_EQ(*(scale + 3), LineText(0, 0, g.W, g.H, 0, " B"));
  // The plateau and the finite-life line in red, twice as heavy on paper.
  EXPECT_NE(std::find(log.begin(), log.end(), "DrawWidth=6"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), LineText(g.x1, g.ye, g.xm, g.ye, kRed)), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), LineText(g.xm, g.ye, g.Px, g.Py, kRed)), log.end());
  EXPECT_EQ(state.shellState.CaptionBuf, "STRESS AMPL");
  // Arial is set before anything else is drawn on the page.
  EXPECT_EQ(page.log.front(), "FontName=Arial");
  EXPECT_EQ(std::count(log.begin(), log.end(), "Cls"), 0) << "paper is shared by several diagrams";
}

// Loading type 2 with no ratio set: one dotted line from the knee (xm, ye) down to (xa, y0) on the
// axis, xa being about 0.786 of W.
TEST_F(SnCurveDiagram, ExtensionWithoutRatioRunsDownToTheAxis) {
  state.analysisOptions.LoadingType = 2;
  DrawSNCurve(main, page);
  const SnCurveGeometry g = PageGeometry();
  EXPECT_NEAR(g.xa / g.W, 0.786, 1e-3);
  EXPECT_EQ(DottedPart(), (std::vector<std::string>{LineText(g.xm, g.ye, g.xa, g.y0, kRed)}))
      << "one dotted line from the knee, no plateau";
}

TEST_F(SnCurveDiagram, NoExtensionForRatioOneOrConstantAmplitude) {
  state.analysisOptions.LoadingType = 3;
  DrawSNCurve(main, page);
  EXPECT_TRUE(DottedPart().empty());
  // Cleared between draws so that DottedPart sees only this draw's style change.
  page.ClearLog();
  state.analysisOptions.LoadingType = 1;
  state.materialData.SNExtensionRatio = 1;
  DrawSNCurve(main, page);
  EXPECT_TRUE(DottedPart().empty());
  // Between 0 and 1: the slope to Se', then its plateau to the cycles axis' end.
  page.ClearLog();
  state.materialData.SNExtensionRatio = 0.5f;
  DrawSNCurve(main, page);
  const SnCurveGeometry g = PageGeometry();
  const SnExtensionEnd e = SnExtensionEndFor(g, 1, 0.5f, 3.5f, 3.5f);
  EXPECT_EQ(DottedPart(), (std::vector<std::string>{LineText(g.xm, g.ye, e.xe, e.ye, kRed),
                                                    LineText(e.xe, e.ye, g.x1, e.ye, kRed)}));
}

// AnalysisKind 2 with strain brings in the E line and the endurance limit's tag; after kind 1 and
// stress, neither is printed.
TEST_F(SnCurveDiagram, PaperShowsTheNumbersAsTexts) {
  state.analysisOptions.AnalysisKind = 2;
  state.loadingUnits.LoadQuantity = "Strain ";
  DrawSNCurve(main, sn.Pic_SN.surface());  // the labels' captions are what paper prints
  DrawSNCurve(main, page);
  for (const char* text : {"No = 2E+6", "Se = 50.0 MPa  ", "Pn = 50.  %", "m = 3.5,  r = -1.0", "Sy = 300.0   MPa",
                           "Su = 500.0   MPa", "E = 210000  MPa", "CYCLES", "Material:  Fatigue Data"})
    EXPECT_TRUE(Printed(text)) << text << "\n" << page.LogText();
  // The title is printed twice, over a white line that cuts the frame.
  const auto titles = std::count_if(page.texts.begin(), page.texts.end(),
                                    [](const auto& t) { return t.text == "Material:  Fatigue Data"; });
  EXPECT_EQ(titles, 2);
  // The endurance limit's tag follows the Se text in a probabilistic job.
  const auto se = std::find_if(page.texts.begin(), page.texts.end(), [](const auto& t) { return t.text == "Se = 50.0 MPa  "; });
  // The tag must be the text printed right after Se's, so Se's text cannot be the last one.
  ASSERT_NE(se + 1, page.texts.end());
  EXPECT_EQ((se + 1)->text, sn.dN_distr(0).Caption());

  page.ClearLog();
  state.analysisOptions.AnalysisKind = 1;
  state.loadingUnits.LoadQuantity = "Stress ";
  DrawSNCurve(main, sn.Pic_SN.surface());
  DrawSNCurve(main, page);
  EXPECT_FALSE(Printed("E = 210000  MPa"));
  EXPECT_FALSE(Printed(sn.dN_distr(0).Caption()));
}

// A pair's box starts where the label's short caption ends, so the label's
// words stay in sight; the box covers the number of the long caption.
void ExpectPair(const Label& label, const TextBox& box, const std::string& shortCaption, const std::string& text,
                Label& measure) {
  SCOPED_TRACE(label.Name());
  // measure takes the label's font and sizes itself to the short caption, so its width is that
  // caption's width; the box's left must equal the label's left plus this width.
  measure.SetFontName(label.FontName());
  measure.SetFontSize(label.FontSize());
  measure.SetAutoSize(true);
  measure.SetCaption(shortCaption);
  EXPECT_FLOAT_EQ(box.Left(), label.Left() + measure.Width());
  EXPECT_GT(measure.Width(), 0);
  EXPECT_EQ(box.Top(), label.Top());
  EXPECT_EQ(box.Text(), text);
  // rfind at position 0 checks that the caption begins with the short caption.
  EXPECT_EQ(label.Caption().rfind(shortCaption, 0), 0u) << label.Caption();
}

// Se is stored as 137.9 and its box shows 68.95, half of it; DataSy 689.5 shows unchanged. In US
// units the same records show Se 10.0, Sy 100.0, Su 72.5 and E 30457.
TEST_F(SnCurveDiagram, CheckChangeShowsTheStoredValuesInTheUnitOfTheDay) {
  state.materialData.SeFrom = state.materialData.Se = 137.9f;  // 10 ksi as an amplitude
  state.materialData.DataSy = 689.5f;
  mnu_calculations_Click(main);
  // A helper label on the S-N picture, used only to measure caption widths.
  Label& measure = main.Add<Label>("measure", -1, &sn.Pic_SN);
  ExpectPair(sn.SNNo, sn.SNNot, "No = ", "2E+6", measure);
  ExpectPair(sn.SNSe(0), sn.SNset(0), "Se =           ", "68.95", measure);
  ExpectPair(sn.SNPn, sn.SNPnt, "Pn = ", "50.", measure);
  ExpectPair(sn.SNm, sn.SNmt, "m = ", "3.5", measure);
  ExpectPair(sn.SNr, sn.SNrt, " r = ", "-1.0", measure);
  ExpectPair(sn.SNth(2), sn.SNtht(2), "Sy = ", "689.5", measure);
  EXPECT_EQ(sn.SNSe(0).Caption(), "Se =           68.95  MPa");
  // 4 times 120, scaled by the layout's FontScale.
  EXPECT_EQ(sn.SNNot.Width(), 4 * 120 * state.layoutScales.FontScale);

  // Only the unit settings change; the redraw alone must refresh the captions and boxes.
  state.unitSettings = UnitsOf(UnitSystem::US);
  DrawSNCurve(main, sn.Pic_SN.surface());
  ExpectPair(sn.SNSe(0), sn.SNset(0), "Se =           ", "10.0", measure);
  ExpectPair(sn.SNth(2), sn.SNtht(2), "Sy = ", "100.0", measure);
  ExpectPair(sn.SNth(3), sn.SNtht(3), "Su = ", "72.5", measure);
  ExpectPair(sn.SNE, sn.SNEt, "E = ", "30457", measure);
  EXPECT_EQ(sn.SNth(3).Caption(), "Su = 72.5   ksi");
  EXPECT_EQ(sn.SNm.Caption(), "m = 3.5");
}

// Se retyped with the text its box shows: its label reads and stands as the
// diagram drew it, and the endurance limit's tag stays beside it; in SI and
// US units, for one Se and for both ends of a master curve over it.
TEST_F(SnCurveDiagram, ARetypedSeLeavesItsLabelAsTheDiagramDrewIt) {
  struct Case {
    UnitSystem units;
    bool overSe;
    int index;
  };
  const Case cases[] = {{UnitSystem::SI, false, 0}, {UnitSystem::US, false, 0}, {UnitSystem::US, true, 0},
                        {UnitSystem::US, true, 1},  {UnitSystem::SI, true, 1}};
  // The form is given a fixed size so that the frame and the picture sizes are the same in every
  // case.
  main.Move(0, 0, 12000, 9000);
  sn.frm_SN.SetVisible(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.units == UnitSystem::SI ? "SI" : "US") + (c.overSe ? " over Se " : " ") +
                 std::to_string(c.index));
    state.unitSettings = UnitsOf(c.units);
    state.analysisOptions.AnalysisKind = 2;  // the tag on show
    state.analysisOptions.AnalysisMode = c.overSe ? 2 : 1;
    state.analysisOptions.MasterCurveParameter = c.overSe ? 2 : 1;
    state.materialData.SeFrom = state.materialData.Se = 137.9f;
    state.materialData.SeTo = c.overSe ? 200.0f : 137.9f;
    DrawSNCurve(main, sn.Pic_SN.surface());
    Label& label = sn.SNSe(c.index);
    TextBox& box = sn.SNset(c.index);
    const std::string drawn = label.Caption();
    const float left = label.Left(), top = label.Top(), width = label.Width(), tag = sn.dN_distr(0).Left();
    // Focusing the box, typing its own text and leaving it takes the path of a user edit; the
    // label's caption, place and width and the tag's left must not change.
    box.SetFocus();
    box.typeText(box.Text());
    box.leave();
    EXPECT_TRUE(host.messages.empty()) << host.Transcript();
    EXPECT_EQ(label.Caption(), drawn);
    EXPECT_EQ(label.Left(), left);
    EXPECT_EQ(label.Top(), top);
    EXPECT_EQ(label.Width(), width);
    EXPECT_EQ(sn.dN_distr(0).Left(), tag);
    main.MoveFocus(nullptr);
  }
}

// MeanStressOption 2 puts E 500 above Sy. Tops count downward from the picture's top, so each
// diagram y is turned into th minus y, for example No at th - (y0 - 50).
TEST_F(SnCurveDiagram, ScreenPlacesThePairsOnTheDiagram) {
  main.Move(0, 0, 12000, 9000);
  state.analysisOptions.MeanStressOption = 2;
  DrawSNCurve(main, sn.Pic_SN.surface());
  Surface& pic = sn.Pic_SN.surface();
  const SnCurveGeometry g = SnCurveGeometryFor(SurfaceKind::Screen, 0, 0, sn.frm_SN.Width(), sn.frm_SN.Height(), 1);
  // The frame takes half the form's scale width and the picture 0.96 of the frame's width.
  EXPECT_EQ(sn.frm_SN.Width(), main.ScaleWidth() / 2);
  EXPECT_EQ(sn.Pic_SN.Width(), 0.96f * sn.frm_SN.Width());
  // Tops count downwards from the picture's top; the diagram's y upwards.
  const double th = pic.Height();
  EXPECT_FLOAT_EQ(sn.SNNo.Left(), g.xm - 355);
  EXPECT_FLOAT_EQ(sn.SNNo.Top(), th - (g.y0 - 50));
  EXPECT_FLOAT_EQ(sn.SNth(2).Top(), th - (g.y0 + 300));
  EXPECT_FLOAT_EQ(sn.SNth(3).Top(), th - (g.y0 + 550));
  EXPECT_FLOAT_EQ(sn.SNE.Top(), th - (g.y0 + 800)) << "E stands 500 above Sy with the mean stress accounted";
  // Option 1 puts E in Sy's place and hides it.
  state.analysisOptions.MeanStressOption = 1;
  DrawSNCurve(main, pic);
  EXPECT_FLOAT_EQ(sn.SNE.Top(), sn.SNth(2).Top()) << "and in Sy's place without it";
  EXPECT_FALSE(sn.SNE.Visible());
  EXPECT_FALSE(sn.dN_distr(0).Visible());
  EXPECT_FALSE(sn.SNSe(1).Visible());

  // A master curve over the endurance limit: the two ends.
  state.analysisOptions.AnalysisMode = 2;
  state.analysisOptions.MasterCurveParameter = 2;
  state.analysisOptions.AnalysisKind = 2;
  state.materialData.SeFrom = 80;
  state.materialData.SeTo = 160;
  DrawSNCurve(main, pic);
  EXPECT_TRUE(sn.SNSe(1).Visible());
  EXPECT_TRUE(sn.SNset(1).Visible());
  EXPECT_EQ(sn.SNSe(0).Caption(), "Se =  Min.  40.0  MPa");
  EXPECT_EQ(sn.SNSe(1).Caption(), "Se =  Max. 80.0  MPa");
  EXPECT_FLOAT_EQ(sn.SNSe(1).Top(), th - (g.ye + 520));
  EXPECT_TRUE(sn.dN_distr(0).Visible());
  EXPECT_FLOAT_EQ(sn.dN_distr(0).Left(), sn.SNSe(0).Left() + sn.SNSe(0).Width() + 100);
  // Over the load level the upper pair is placed but stays hidden.
  state.analysisOptions.MasterCurveParameter = 1;
  DrawSNCurve(main, pic);
  EXPECT_FALSE(sn.SNSe(1).Visible());
  // The hidden upper box still holds 80.0, half of SeTo.
  EXPECT_EQ(sn.SNset(1).Text(), "80.0");
}

}  // namespace
