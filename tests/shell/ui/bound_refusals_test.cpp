// The main window's value boxes, typed into as a user types: a number
// beyond a bound of the box, or at a bound the box does not take, is refused
// with a message that names that bound as the value typed crosses it (m = 1
// is not "m < 1" but "m <= 1"), a number too small for the program to hold
// as anything but 0 is refused as too small, and a text that is no number
// is named; after each refusal the box shows the value it held and the job
// keeps it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "support/no_number_refusal.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"

namespace {

class BoundRefusals : public ::testing::Test {
 protected:
  ScopedCurrentFolder folder{"bound_refusals"};
  Program p;
};

// What a box is given and the reason its refusal names ("" for a reason
// that the message does not put after "Sorry, Data Incorrect! ").
struct Typed {
  const char* text;
  const char* reason;
};

struct Box {
  TextBox& box;
  const char* title;
  std::vector<Typed> typed;  // beyond a bound, at it, too small to hold
  // How the message joins the reason: most boxes put a blank between
  // "Sorry, Data Incorrect!" and the reason, the distribution's range and
  // block volume boxes give reasons that begin with one.
  const char* stem = "Sorry, Data Incorrect! ";
};

void ExpectEveryBoundNamed(Program& p, const Box& b) {
  for (const Typed& t : b.typed)
    ExpectRefused(p.host, p.state, b.box, t.text, std::string(b.stem) + t.reason, b.title);
  ExpectNoNumberRefused(p.host, p.state, b.box, "25O", b.title);
}

// A constant amplitude after Next: the S-N frame (m 3.5, Sy 300 MPa, Su
// 500 MPa), the job summary's damage to failure and extension, and the
// stresses on the loading diagram, amplitude and mean.
TEST_F(BoundRefusals, TheInputViewOfAConstantAmplitude) {
  Press(p.main.problemDefinition().Cmd_analysis_next);
  SnFramePanel& sn = p.main.snInputs();
  LoadingFramesPanel& lf = p.main.loadingFrames();
  const Box boxes[] = {
      {sn.SNmt, " S-N Exponent (m)", {{"0.5", "(m < 1)"}, {"1", "(m <= 1)"}, {"1e-50", "(m < 1)"}, {"1e39", "(m too big)"}}},
      {sn.SNNot,
       " Endurance Limit Life (No)",
       {{"99999", "(No < 1e5)"}, {"1e21", "(No > 1e20)"}, {"3e9", "(No > 2147483647)"}}},
      {sn.SNPnt,
       " Survival Probability (Pn)",
       {{"-1", "(Pn <= 0)"}, {"0", "(Pn <= 0)"}, {"100", "(Pn >=100)"}, {"1e-50", "(Pn too small)"}}},
      {sn.SNrt,
       " Stress Ratio (r)",
       {{"-1.01", "(| r | > 1) "}, {"1", "(r >= 1)"}, {"1.5", "(| r | > 1) "}, {"1e-50", "(r too small)"}}},
      {sn.SNset(0),
       " Endurance Limit (Se)",
       {{"-5", " (Se < 0)"}, {"0", " (Se <= 0)"}, {"1e-50", " (Se too small)"}}},
      {sn.SNtht(0), " Thickness Effect (t)", {{"-1", "(t < 0)"}, {"0", "(t <= 0)"}, {"1e-50", "(t too small)"}}},
      {sn.SNtht(1),
       " Thickness Effect (k)",
       {{"-0.5", "(k < 0)"}, {"0", "(k <= 0)"}, {"1", "(k >= 1)"}, {"1.5", "(k > 1)"}, {"1e-50", "(k too small)"}}},
      {sn.SNtht(2),
       " Thickness Effect (Sy)",
       {{"-1", "(Sy < 0)"}, {"0", "(Sy <= 0)"}, {"500", "(Sy >= Su)"}, {"501", "(Sy > Su)"}, {"1e-50", "(Sy too small)"}}},
      {sn.SNtht(3),
       " Thickness Effect (Su)",
       {{"-1", "(Su < 0)"}, {"0", "(Su <= 0)"}, {"300", "(Sy >= Su)"}, {"299", "(Sy > Su)"}, {"1e-50", "(Su too small)"}}},
      {p.main.dataBox().DTFft,
       " Damage to Failure (DTF)",
       {{"-1", "(DTF < 0)"}, {"0", "(DTF <= 0)"}, {"10", "(DTF >=10)"}, {"11", "(DTF >10)"}, {"1e-50", "(DTF too small)"}}},
      {p.main.dataBox().ExtSNt(0),
       " SN-Extention (Se')",
       {{"-0.1", "(Se'/Se < 0)"}, {"1.5", "(Se'/Se > 1)"}, {"1e-50", "(Se'/Se too small)"}}},
      {p.main.dataBox().ExtSNt(1), " SN-Extention (m')", {{"3", "(m' < m)"}, {"1e-50", "(m' < m)"}}},
      {lf.SSmaxt(0), "Stress Amplitude (SS)", {{"-5", "(SS < 0)"}, {"1e-50", "(SS too small)"}}},
  };
  for (const Box& b : boxes) ExpectEveryBoundNamed(p, b);
  // A mean too small to hold is no negative mean.
  ExpectRefused(p.host, p.state, lf.SSmeant, "1e-50", "Sorry, Data Incorrect! (Sm too small)", " Mean Stress Effect");
  ExpectRefused(p.host, p.state, lf.SSmeant, "-5", "Sorry, No mean stress effect for Sm < 0.", " Mean Stress Effect",
                std::nullopt, MsgIcon::Information);
}

// A Beta distribution typed on its diagram: Q below 1000, R below 100, a
// range of 0 or more and a block volume above 1.
TEST_F(BoundRefusals, TheInputsOfATypedDistribution) {
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  Press(pd.chk_beta_distrib);
  Press(pd.Cmd_analysis_next);
  LoadingFramesPanel& lf = p.main.loadingFrames();
  ASSERT_TRUE(lf.Pic_Distr.IsShowing());
  const Box boxes[] = {
      {lf.DTt(0),
       " Distribution Parameter (Q)",
       {{"-1", "(Q< 0)"}, {"0", "(Q<= 0)"}, {"1000", "(Q>= 1000)"}, {"5000", "(Q> 1000)"}, {"1e-50", "(Q too small)"}}},
      {lf.DTt(1),
       " Distribution Parameter (R)",
       {{"-1", "(R< 0)"}, {"0", "(R<= 0)"}, {"100", "(R>= 100)"}, {"150", "(R> 100)"}, {"1e-50", "(R too small)"}}},
      {lf.DTSmaxt(1), "Stress Range", {{"-5", " (SS < 0)"}, {"1e-50", " (SS too small)"}}, "Sorry, Data Incorrect!"},
      {lf.DTvolumet,
       "Block volume",
       {{"0", " (NS < 1)"}, {"1", " (NS <= 1)"}, {"3e9", " (NS > 2147483647)"}},
       "Sorry, Data Incorrect!"},
  };
  for (const Box& b : boxes) ExpectEveryBoundNamed(p, b);
}

// The notch radius of a plain specimen whose notch sensitivity is accounted.
TEST_F(BoundRefusals, TheNotchRadius) {
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  Press(pd.chk_unnotch);
  Press(pd.chk_ns_account);
  Press(pd.Cmd_analysis_next);
  DataBoxPanel& summary = p.main.dataBox();
  Enter(summary.SCFt(0), "2");
  ExpectEveryBoundNamed(
      p, {summary.Reliabt, " Notch Radius", {{"0", "(r must be > 0)"}, {"-1", "(r must be > 0)"}, {"1e-50", "(r too small)"}}});
  ExpectEveryBoundNamed(p, {summary.SCFt(0), " Stress Conc. Factor (Kt)", {{"0.5", " (Kt < 1)"}, {"25", " (Kt > 20)"}}});
}

}  // namespace
