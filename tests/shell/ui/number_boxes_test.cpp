// The main window's number boxes, typed into as a user types: a text that is
// not wholly a number (a letter O for a zero, a decimal comma, a word, an
// empty box) is refused with a message that names it, and the box and the
// job keep the value they had. The other windows' boxes have their own
// tables beside their tests.

#include <gtest/gtest.h>

#include <string>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "support/no_number_refusal.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"

namespace {

class NumberBoxes : public ::testing::Test {
 protected:
  ScopedCurrentFolder folder{"number_boxes"};
  Program p;
};

struct Box {
  TextBox& box;
  const char* title;
};

const char* const kNoNumbers[] = {"25O", "2,5", "abc", " 1 5 ", ""};

void ExpectEveryNoNumberRefused(Program& p, const Box& b) {
  for (const char* text : kNoNumbers) ExpectNoNumberRefused(p.host, p.state, b.box, text, b.title);
}

// A constant amplitude after Next: the S-N frame, the job summary and the
// stresses on the loading diagram, also in US units.
TEST_F(NumberBoxes, TheInputViewOfAConstantAmplitude) {
  Press(p.main.problemDefinition().Cmd_analysis_next);
  SnFramePanel& sn = p.main.snInputs();
  LoadingFramesPanel& lf = p.main.loadingFrames();
  Enter(lf.SSmaxt(0), "250");
  ASSERT_EQ(p.state.loadingData.LoadSmax, 250.0f);
  const Box boxes[] = {
      {sn.SNmt, " S-N Exponent (m)"},
      {sn.SNNot, " Endurance Limit Life (No)"},
      {sn.SNPnt, " Survival Probability (Pn)"},
      {sn.SNrt, " Stress Ratio (r)"},
      {sn.SNset(0), " Endurance Limit (Se)"},
      {sn.SNtht(0), " Thickness Effect (t)"},
      {sn.SNtht(1), " Thickness Effect (k)"},
      {sn.SNtht(2), " Thickness Effect (Sy)"},
      {sn.SNtht(3), " Thickness Effect (Su)"},
      {p.main.dataBox().DTFft, " Damage to Failure (DTF)"},
      {lf.SSmaxt(0), "Stress Amplitude (SS)"},
      {lf.SSmeant, " Mean Stress Effect"},
  };
  for (const Box& b : boxes) ExpectEveryNoNumberRefused(p, b);
  EXPECT_EQ(p.state.loadingData.LoadSmax, 250.0f) << "the amplitude typed before is kept";

  // In US units a box keeps its value in SI units.
  Choose(p.main.menus().mnu_US);
  for (const Box& b : {Box{lf.SSmaxt(0), "Stress Amplitude (SS)"}, Box{sn.SNset(0), " Endurance Limit (Se)"},
                       Box{sn.SNtht(0), " Thickness Effect (t)"}})
    ExpectEveryNoNumberRefused(p, b);
  EXPECT_EQ(p.state.loadingData.LoadSmax, 250.0f);
}

// Kt and the notch radius of a plain specimen whose notch sensitivity is
// accounted, and the notch factor of the mean-stress line.
TEST_F(NumberBoxes, TheNotchBoxesOfTheJobSummary) {
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  Press(pd.chk_unnotch);
  Press(pd.chk_ns_account);
  Press(pd.Cmd_analysis_next);
  DataBoxPanel& summary = p.main.dataBox();
  Enter(summary.SCFt(0), "2");
  ExpectEveryNoNumberRefused(p, {summary.SCFt(0), " Stress Conc. Factor (Kt)"});
  ExpectEveryNoNumberRefused(p, {summary.Reliabt, " Notch Radius"});
}

// The notch factor of the mean-stress effect of a feature specimen.
TEST_F(NumberBoxes, TheMeanStressNotchFactor) {
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  Press(pd.chk_notched);
  Press(pd.chk_account);
  Press(pd.Cmd_analysis_next);
  // The box puts back the factor as its other refusals do, with a blank.
  TextBox& box = p.main.dataBox().DBmset(2);
  for (const char* text : kNoNumbers)
    ExpectNoNumberRefused(p.host, p.state, box, text, " Stress Conc. Factor (Kt)", "3.0 ");
}

// A distribution typed on its diagram: Q, R, the largest range, the mean and
// the block volume (the mean stress row is the spectrum's, shown as a
// distribution: distribution_inputs_test).
TEST_F(NumberBoxes, TheInputsOfATypedDistribution) {
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  Press(pd.chk_beta_distrib);
  Press(pd.Cmd_analysis_next);
  LoadingFramesPanel& lf = p.main.loadingFrames();
  ASSERT_TRUE(lf.Pic_Distr.IsShowing());
  const Box boxes[] = {
      {lf.DTt(0), " Distribution Parameter (Q)"},
      {lf.DTt(1), " Distribution Parameter (R)"},
      {lf.DTSmaxt(1), "Stress Range"},
      {lf.DTvolumet, "Block volume"},
  };
  for (const Box& b : boxes) ExpectEveryNoNumberRefused(p, b);
}

}  // namespace
