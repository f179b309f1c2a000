// The edit-box, label and loading-value passes at the scales of real screens.
#include <gtest/gtest.h>

#include <cfloat>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "layout/layout_scales.h"
#include "layout/ui/layout_services.h"
#include "layout/ui/layout_tables.h"
#include "platform/runtime/runtime_error.h"
#include "program_state.h"
#include "shell/ui/form_main.h"
#include "support/fake_host.h"

namespace {

// `state` outlives any one window, so scales set after building still reach the passes. NewWindow
// replaces only `main`.
class ControlLayoutTest : public ::testing::Test {
 protected:
  ProgramState state;
  FakeHost host;
  std::unique_ptr<FormMain> main = std::make_unique<FormMain>(state, host);

  // The scales of a window `scale` times the design size.
  void AtScale(float scale) { state.layoutScales = ComputeLayoutScales(12000 * scale, 9000 * scale); }
  // The passes run in this order: text boxes, then labels, then spectrum labels.
  void RunThePasses() {
    LayoutTextBoxes(*main);
    LayoutLabels(*main);
    LayoutSpectrumLabels(*main);
  }
  // A fresh window, as the next start would build it.
  void NewWindow() { main = std::make_unique<FormMain>(state, host); }

  // Dereferences Find's result unchecked. Index -1 addresses a control without one.
  Control& C(const char* name, int index = -1) const { return *main->Find(name, index); }
  LineControl& Line(const char* name, int index = -1) const { return main->line(name, index); }
};

// At 1.25 the font scale is 1.125, so the sizes grow by 1.25 and the font by 1.125: 468.75 is 375
// x 1.25.
TEST_F(ControlLayoutTest, TheGridScalesFromItsTopRowAndStaysAligned) {
  AtScale(1.25f);
  ASSERT_EQ(state.layoutScales.FontScale, 1.125f);
  RunThePasses();
  const Control& top = C("Text2", 0);
  EXPECT_EQ(top.Left(), 3600);
  EXPECT_EQ(top.Top(), 1650);
  EXPECT_EQ(top.Width(), 1593.75f);
  EXPECT_EQ(top.Height(), 468.75f);
  EXPECT_EQ(top.FontSize(), 9.45f);
  EXPECT_EQ(C("Text9", 0).Top(), 4800);
  // Every column of rows Text3 to Text9 must share Text2's left and width, and the failure message
  // names the row and column.
  for (int c = 0; c < 6; ++c)
    for (const char* row : {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"}) {
      EXPECT_EQ(C(row, c).Left(), C("Text2", c).Left()) << row << c;
      EXPECT_EQ(C(row, c).Width(), C("Text2", c).Width()) << row << c;
      EXPECT_EQ(C(row, c).Height(), 468.75f) << row << c;
      EXPECT_EQ(C(row, c).FontSize(), 9.45f) << row << c;
    }
  // The header boxes and the loading database's record box.
  EXPECT_EQ(C("txt_Fatigue_Db").Left(), 1500);
  EXPECT_EQ(C("Txt1_Fatigue_DB").Width(), 3468.75f);
  EXPECT_EQ(C("txt_Load_Db").Height(), 431.25f);
}

// The box keeps its height above scale one but gets 252 at 0.8, while its width follows 735 x
// scale. The check boxes stay at 330.
TEST_F(ControlLayoutTest, TheSimulationOptionsKeepTheirHeightsButTheBoxShrinksOnASmallScreen) {
  struct Case {
    float scale;
    float boxHeight;
  };
  for (const Case& c : {Case{0.8f, 252}, Case{1.25f, 315}, Case{1.5f, 315}}) {
    // A fresh window for each case, so one scale is never applied over another's layout.
    NewWindow();
    AtScale(c.scale);
    RunThePasses();
    EXPECT_EQ(C("No_simult").Height(), c.boxHeight) << c.scale;
    EXPECT_EQ(C("No_simult").Width(), 735 * c.scale) << c.scale;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(C("chk_StartNo", i).Height(), 330) << c.scale;
    EXPECT_EQ(C("No_simul").Height(), 216) << c.scale;
    EXPECT_EQ(C("No_simul").Left(), 840 * c.scale) << c.scale;
    // The description box is placed when it opens; only its size scales here.
    EXPECT_EQ(C("refer_txt").Left(), 2760) << c.scale;
    EXPECT_EQ(C("refer_txt").Top(), 360) << c.scale;
    EXPECT_EQ(C("refer_txt").Width(), 3615 * c.scale) << c.scale;
  }
}

// Label8's font is 7.5 x 1.5. Life_inf and wait keep a fixed 12.5, and the title block is set
// through the font object.
TEST_F(ControlLayoutTest, LabelsAndLinesAtOneAndAHalf) {
  AtScale(1.5f);
  RunThePasses();
  const Control& label8 = C("Label8", 0);
  EXPECT_EQ(label8.Left(), 1800);
  EXPECT_EQ(label8.Top(), 1980);
  EXPECT_EQ(label8.Width(), 3442.5f);
  EXPECT_EQ(label8.Height(), 382.5f);
  EXPECT_EQ(label8.FontSize(), 11.25f);
  const Control& lifeInf = C("Life_inf");
  EXPECT_EQ(lifeInf.FontSize(), 12.5f);
  EXPECT_EQ(lifeInf.Left(), 1800);
  EXPECT_EQ(lifeInf.Top(), 2880);
  EXPECT_EQ(lifeInf.Height(), 382.5f);
  EXPECT_EQ(lifeInf.Width(), 3255);
  const Control& lifelab = C("Lifelab", 0);
  EXPECT_EQ(lifelab.FontSize(), 11.25f);
  EXPECT_EQ(lifelab.Left(), 2160);
  EXPECT_EQ(lifelab.Top(), 5400);
  EXPECT_EQ(C("wait").FontSize(), 12.5f);
  // The title block through the font object.
  EXPECT_EQ(C("Label1").FontObjectSize(), 75);
  EXPECT_EQ(C("Label2").FontObjectSize(), 9.75);
  // The ends of Line3(8) land at 180 and 15660 on the row at 6300, where Line5(0) also ends.
  const LineControl& row8 = Line("Line3", 8);
  EXPECT_EQ(row8.X1(), 180);
  EXPECT_EQ(row8.Y1(), 6300);
  EXPECT_EQ(row8.X2(), 15660);
  EXPECT_EQ(row8.Y2(), 6300);
  EXPECT_EQ(Line("Line5", 0).Y2(), 6300);
  EXPECT_EQ(Line("Line2").X2(), 10620);
}

// The value boxes scale their places and widths. SSmaxt keeps its 240 height.
TEST_F(ControlLayoutTest, LoadingValuesAtOneAndAHalf) {
  AtScale(1.5f);
  RunThePasses();
  const Control& maxBox = C("SSmaxt", 0);
  EXPECT_EQ(maxBox.Left(), 1620);
  EXPECT_EQ(maxBox.Top(), 540);
  EXPECT_EQ(maxBox.Width(), 742.5f);
  EXPECT_EQ(maxBox.Height(), 240);
  EXPECT_EQ(maxBox.FontObjectSize(), 11.25);
  const Control& meanBox = C("SSmeant");
  EXPECT_EQ(meanBox.Left(), 5220);
  EXPECT_EQ(meanBox.Top(), 1800);
  EXPECT_EQ(meanBox.Width(), 922.5f);
  EXPECT_EQ(meanBox.Height(), 360);
  EXPECT_EQ(C("SSmse").FontObjectSize(), 9.75);
  const LineControl& dm1 = Line("DMline", 1);
  EXPECT_EQ(dm1.X1(), 22.5f);
  EXPECT_EQ(dm1.X2(), 4522.5f);
  EXPECT_EQ(dm1.Y1(), 7357.5f);
  EXPECT_EQ(dm1.Y2(), 7357.5f);
  EXPECT_EQ(C("SHSmax").Width(), 6142.5f);
}

// Below scale one the fixed fonts become 8. The float comparisons allow for the last bits of
// products like 7.2.
TEST_F(ControlLayoutTest, FixedFontSizesOnASmallScreen) {
  AtScale(0.8f);
  RunThePasses();
  EXPECT_EQ(C("Life_inf").FontSize(), 8);
  EXPECT_EQ(C("wait").FontSize(), 8);
  EXPECT_FLOAT_EQ(C("Lifelab", 0).FontSize(), 7.2f);
  EXPECT_FLOAT_EQ(C("Label8", 0).FontSize(), 7.2f);
}

TEST_F(ControlLayoutTest, LineWidthsRoundHalvesToEvenAndNeverVanish) {
  struct Case {
    float scaleY;
    double width;
    int16_t expected;
  };
  const Case cases[] = {{1.25f, 10, 12}, {1.25f, 2, 2}, {1.5f, 10, 15}, {1.5f, 1, 2}, {0.4f, 1, 1}, {0.3f, 2, 1}};
  for (const Case& c : cases) {
    NewWindow();
    // All three scales are set directly, and only the spectrum pass runs.
    state.layoutScales = LayoutScales{c.scaleY, c.scaleY, c.scaleY};
    for (int i = 0; i < 3; ++i) Line("DMline", i).SetBorderWidth(c.width);
    LayoutSpectrumLabels(*main);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Line("DMline", i).BorderWidth(), c.expected) << c.scaleY << " " << c.width;
  }
}

// 30000 x 1.5 = 45000 exceeds a 16-bit width. The end points of DMline(1) are already scaled, its
// width is kept, and DMline(2) stays at 3000.
TEST_F(ControlLayoutTest, AProductBeyondTheRangeEndsThePassAtThatStep) {
  AtScale(1.5f);
  // A line width beyond 16 bits: the line's end points before it are scaled.
  Line("DMline", 1).SetBorderWidth(30000);
  // Catching the error lets the test check its code, and FAIL catches a pass that throws nothing.
  try {
    LayoutSpectrumLabels(*main);
    FAIL() << "no overflow";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), kErrOverflow);
  }
  EXPECT_EQ(Line("DMline", 1).X2(), 4522.5f);
  EXPECT_EQ(Line("DMline", 1).BorderWidth(), 30000);
  EXPECT_EQ(Line("DMline", 2).X2(), 3000);
  // A size beyond Single stays as it was: no infinity is written.
  C("Text5", 2).SetTop(FLT_MAX);
  EXPECT_THROW(LayoutTextBoxes(*main), RuntimeError);
  EXPECT_EQ(C("Text5", 2).Top(), FLT_MAX);
  EXPECT_EQ(C("Text5", 2).Width(), C("Text2", 2).Width());  // copied before the failing step
  EXPECT_EQ(C("Text5", 1).Top(), 3600);                     // the column before
  EXPECT_EQ(C("Text6", 2).Top(), 2760);                     // not reached
}

// The passes do not compound: after two runs the values equal one run's, with Text2(0) at 4320.
TEST_F(ControlLayoutTest, ASecondCallDoesNothing) {
  AtScale(1.5f);
  RunThePasses();
  RunThePasses();
  EXPECT_EQ(C("Text2", 0).Left(), 4320);
  EXPECT_EQ(C("Label8", 0).FontSize(), 11.25f);
  EXPECT_EQ(C("SSmse").FontObjectSize(), 9.75);
  EXPECT_EQ(Line("Line3", 8).X2(), 15660);
}

// Which properties of which controls a pass writes, and how often.
using Writes = std::map<std::pair<std::string, int>, std::multiset<LayoutProp>>;

// Every write that RunLayoutRows reports is recorded under the control's name and index.
Writes Record(FormMain& main, std::span<const LayoutRow> rows, const LayoutScales& scales) {
  Writes w;
  RunLayoutRows(main, scales, rows, [&](const Control& c, LayoutProp p) { w[{c.Name(), c.Index()}].insert(p); });
  return w;
}

TEST_F(ControlLayoutTest, EachListedPropertyIsWrittenOnceAndNoOtherElement) {
  using P = LayoutProp;
  const std::multiset<P> label{P::FontSize, P::Width, P::Top, P::Left, P::Height};
  const std::multiset<P> line{P::X1, P::Y1, P::X2, P::Y2};
  for (float scale : {0.8f, 1.5f}) {
    NewWindow();
    AtScale(scale);
    Writes w;
    // `at` goes through operator[], which adds an empty entry for a missing key, so the count
    // checks below run before it.
    auto at = [&w](const std::string& name, int index) { return w[{name, index}]; };
    // Each row set is recorded separately and merged into `w`.
    for (auto rows : {TextBoxLayoutRows(), LabelLayoutRows(), SpectrumLabelLayoutRows()}) w.merge(Record(*main, rows, state.layoutScales));
    for (const auto& [control, props] : w)
      for (P p : props) EXPECT_EQ(props.count(p), 1u) << control.first << "(" << control.second << ")";
    // Elements as far as the loops reach.
    for (auto [name, last] : {std::pair{"Label14", 1}, {"Label16", 1}, {"Label28", 2}, {"Line5", 0}, {"Line3", 8}}) {
      for (int i = 0; i <= last; ++i) EXPECT_TRUE(w.count({name, i})) << name << i;
      EXPECT_FALSE(w.count({name, last + 1})) << name;
    }
    // The auto-sized labels get every label statement; wait and the life label no Width.
    EXPECT_EQ(at("Label15", 1), label);
    EXPECT_EQ(at("Label15", 2), label);
    EXPECT_EQ(at("wait", -1), (std::multiset<P>{P::FontSize, P::Top, P::Left, P::Height}));
    EXPECT_EQ(at("Lifelab", 0), (std::multiset<P>{P::FontSize, P::Top, P::Left}));
    EXPECT_EQ(at("Line7", -1), line);
    EXPECT_EQ(at("SSmaxt", 1), (std::multiset<P>{P::Width, P::Top, P::Left, P::FontObjectSize}));
    // Fonts only: the tags and the scaling-factor labels.
    for (auto [name, index] : {std::pair{"dN_distr", 0}, {"dN_distr", 3}, {"SCF_distr", -1}, {"load_distr", 2}, {"SHscal", 3}})
      EXPECT_EQ(at(name, index), std::multiset<P>{P::FontSize}) << name << index;
    // No_simult's height is written only below scale one, which is when the box shrinks.
    EXPECT_EQ(at("No_simult", -1).count(P::Height), scale < 1 ? 1u : 0u);
  }
}

}  // namespace
