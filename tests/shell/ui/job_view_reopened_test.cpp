// Short user roads whose job, saved and opened again, must show what the
// program that made it showed, and whose boxes take back their own texts.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "program_state.h"
#include "shell/ui/main_menus.h"
#include "shell/ui/numeric_box.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"

namespace {

// The Sy and Su rows of the S-N frame: whether each shows, and its texts.
std::string StrengthRows(Program& p) {
  SnFramePanel& sn = p.main.snInputs();
  std::string rows;
  for (int i : {2, 3})
    rows += sn.SNtht(i).IsShowing() ? sn.SNth(i).Caption() + " " + sn.SNtht(i).Text() + "|" : std::string("-|");
  return rows;
}

class JobViewReopenedTest : public ::testing::Test {
 protected:
  ScopedTempFile file{"job_view_reopened_test", "job.sns"};
  const std::string& path = file.path();
};

// Sy and Su are on show in the S-N frame while the mean stress is
// accounted, and only then, in the program that made the job and in any that
// opens it, in either unit: a distribution neglects the mean stress, and
// Next from its definition leaves them off as its job opened leaves them.
TEST_F(JobViewReopenedTest, SyAndSuShowAfterOpeningAsTheyShowedWhenMade) {
  const struct {
    const char* name;
    OptionButton& (*type)(ProblemDefinitionPanel&);
    bool shown;
  } cases[] = {
      {"distribution", [](ProblemDefinitionPanel& pd) -> OptionButton& { return pd.chk_beta_distrib; }, false},
      {"constant", [](ProblemDefinitionPanel& pd) -> OptionButton& { return pd.chk_constant; }, true},
  };
  for (const auto& c : cases) {
    for (bool us : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (us ? " US" : " SI"));
      Program made;
      ProblemDefinitionPanel& pd = made.main.problemDefinition();
      Press(c.type(pd));
      Press(pd.Cmd_analysis_next);
      if (us) Choose(made.main.menus().mnu_US);
      const std::string rows = StrengthRows(made);
      EXPECT_EQ(rows != "-|-|", c.shown) << rows;
      SaveJobAs(made, path);
      ASSERT_TRUE(made.host.messages.empty()) << made.host.Transcript();

      Program anew;
      OpenJobFile(anew, path);
      EXPECT_EQ(StrengthRows(anew), rows);
      OpenJobFile(made, path);
      EXPECT_EQ(StrengthRows(made), rows);
    }
  }
}

// A stress box takes back the text it shows: in US units a range of
// 100 MPa shows "14.5" ksi, which read as a number is 99.98 MPa and,
// beside the minimum of -50 MPa, an amplitude over a negative mean. Typed
// back unchanged, it leaves the job as it was.
TEST_F(JobViewReopenedTest, AStressBoxInUsUnitsTakesBackItsOwnText) {
  Program p;
  Press(p.main.problemDefinition().Cmd_analysis_next);
  Choose(p.main.menus().mnu_US);
  LoadingFramesPanel& lf = p.main.loadingFrames();
  Press(lf.SSmean);  // range and minimum become amplitude and mean
  const LoadingData before = p.state.loadingData;
  const std::string range = lf.SSmaxt(0).Text(), mean = lf.SSmeant.Text();
  EXPECT_EQ(range, "14.5");
  Enter(lf.SSmaxt(0), range);
  Enter(lf.SSmeant, mean);
  EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
  EXPECT_EQ(p.state.loadingData.StressRange, before.StressRange);
  EXPECT_EQ(p.state.loadingData.StressRangeTo, before.StressRangeTo);
  EXPECT_EQ(p.state.loadingData.StressMinOrMean, before.StressMinOrMean);
  EXPECT_EQ(lf.SSmaxt(0).Text(), range);
  EXPECT_EQ(lf.SSmeant.Text(), mean);
}

// The distribution's boxes take back their own texts in US units too: the
// parameters and the stresses stay as held, not turned through the
// rounded ksi on show and back.
TEST_F(JobViewReopenedTest, TheDistributionBoxesInUsUnitsTakeBackTheirOwnTexts) {
  Program p;
  Press(p.main.problemDefinition().chk_beta_distrib);
  Press(p.main.problemDefinition().Cmd_analysis_next);
  Choose(p.main.menus().mnu_US);
  LoadingFramesPanel& lf = p.main.loadingFrames();
  const LoadingData before = p.state.loadingData;
  int typed = 0;
  for (TextBox* box : {&lf.DTt(0), &lf.DTt(1), &lf.DTSmaxt(1), &lf.DTmeant}) {
    if (!box->IsShowing() || !box->Enabled()) continue;
    SCOPED_TRACE(box->Name() + "(" + std::to_string(box->Index()) + ") " + box->Text());
    const std::string own = box->Text();
    Enter(*box, own);
    EXPECT_EQ(box->Text(), own);
    ++typed;
  }
  EXPECT_GE(typed, 3);
  EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
  const LoadingData& l = p.state.loadingData;
  EXPECT_EQ(l.DistQ, before.DistQ);
  EXPECT_EQ(l.DistQInput, before.DistQInput);
  EXPECT_EQ(l.DistR, before.DistR);
  EXPECT_EQ(l.StressRangeTo, before.StressRangeTo);
  EXPECT_EQ(l.StressRangeFrom, before.StressRangeFrom);
  EXPECT_EQ(l.StressMinOrMean, before.StressMinOrMean);
}

// A master curve over the load level takes its upper end only above its
// lower one: 0 (with the mean stress neglected, where no reason is named)
// is refused and the upper end stays as it was, so that Calculate and the
// job saved hold the ends on show.
TEST_F(JobViewReopenedTest, AMasterCurveRefusesAnUpperEndOfZeroBelowItsLowerEnd) {
  Program p;
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  Press(pd.chk_master);
  Press(pd.Cmd_analysis_next);
  Choose(p.main.menus().mnu_target);
  Press(pd.chk_neglect);
  Press(pd.Cmd_analysis_next);
  ASSERT_TRUE(p.host.messages.empty()) << p.host.Transcript();
  LoadingFramesPanel& lf = p.main.loadingFrames();
  const float upper = p.state.loadingData.StressRangeTo, lower = p.state.loadingData.StressRangeFrom;
  ASSERT_GT(lower, 0.0f);
  const std::string shown = lf.SSmaxt(0).Text();
  Enter(lf.SSmaxt(0), "0");
  ASSERT_EQ(p.host.messages.size(), 1u) << p.host.Transcript();
  EXPECT_EQ(p.host.messages[0].text, "Sorry, Data Incorrect! (SSmax < SSmin)");
  EXPECT_EQ(p.state.loadingData.StressRangeTo, upper);
  EXPECT_EQ(p.state.loadingData.StressRangeFrom, lower);
  EXPECT_EQ(lf.SSmaxt(0).Text(), shown);
}

// A box that refused a value holds the focus until its value is mended; a
// job opened meanwhile replaces what it was editing: the box is let go
// without its check, as no box of a program started anew is in hand, and
// the input view of the job opened is within reach, with the job's value.
TEST_F(JobViewReopenedTest, AJobOpenedWhileARefusedBoxHasTheFocusLetsTheBoxGo) {
  Program p;
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  Press(pd.cmd_analysis_done);
  Choose(p.main.menus().mnu_fatigue);
  Press(p.main.dataService().cmd_data_next);
  LoadingFramesPanel& lf = p.main.loadingFrames();
  Enter(lf.SSmaxt(0), "100");
  SaveJobAs(p, path);
  ASSERT_TRUE(p.host.messages.empty()) << p.host.Transcript();
  Enter(lf.SSmaxt(0), "-100");
  ASSERT_EQ(p.host.messages.size(), 1u) << p.host.Transcript();
  EXPECT_EQ(p.host.messages[0].text, "Sorry, Data Incorrect! (SS < 0)");
  auto* refused = dynamic_cast<TextBox*>(p.main.ActiveControl());
  ASSERT_EQ(refused, &lf.SSmaxt(0)) << "the refused box keeps the focus";

  OpenJobFile(p, path);
  EXPECT_EQ(p.main.ActiveControl(), nullptr);
  EXPECT_EQ(p.host.messages.size(), 1u) << p.host.Transcript();
  EXPECT_TRUE(p.main.snInputs().frm_SN.IsShowing());
  EXPECT_FALSE(IsBeingEdited(*refused)) << "the box rests";
  EXPECT_EQ(lf.SSmaxt(0).Text(), "100.0");
  Choose(p.main.menus().mnu_calculate);
  EXPECT_EQ(p.host.messages.size(), 1u) << p.host.Transcript();
}

// A job opened while a frame that holds the window is up (the simulation
// options, the colours, the About box) comes up as in a program started
// anew: the frame is put away as its own button puts it away, the window is
// idle and the S-N frame shows the job's endurance limit, not the one typed
// before, whether it was typed before the frame came up or while it was up.
TEST_F(JobViewReopenedTest, AJobOpenedOverAFrameThatHoldsTheWindowShowsItsOwnValues) {
  const struct {
    const char* what;
    void (*bringUp)(Program&);
  } cases[] = {
      {"simulation options", [](Program& p) { Choose(p.main.menus().mnu_calculate); }},
      {"colours", [](Program& p) { Choose(p.main.menus().mnu_settings); }},
      {"About", [](Program& p) { Choose(p.main.menus().mnu_about); }},
      {"About over the colours",
       [](Program& p) {
         Choose(p.main.menus().mnu_settings);
         Choose(p.main.menus().mnu_about);
       }},
  };
  for (const auto& c : cases)
  for (const bool typedFirst : {false, true}) {
    SCOPED_TRACE(std::string(c.what) + (typedFirst ? ", typed before" : ", typed while up"));
    Program p;
    ProblemDefinitionPanel& pd = p.main.problemDefinition();
    Press(pd.chk_end_limit);  // probabilistic
    Press(pd.Cmd_analysis_next);
    SnFramePanel& sn = p.main.snInputs();
    const std::string caption = sn.SNSe(0).Caption(), text = sn.SNset(0).Text();
    SaveJobAs(p, path);
    if (typedFirst) Enter(sn.SNset(0), "40");
    c.bringUp(p);
    if (!typedFirst) Enter(sn.SNset(0), "40");
    ASSERT_NE(sn.SNset(0).Text(), text);

    OpenJobFile(p, path);
    EXPECT_TRUE(p.host.messages.empty()) << p.host.Transcript();
    EXPECT_EQ(p.state.shellState.UiState, ui_state::kIdle);
    for (const char* frame : {"Frm_MCS_opt", "frm_settings", "frm_about"})
      EXPECT_FALSE(p.main.frame(frame).Visible()) << frame;
    EXPECT_EQ(sn.SNSe(0).Caption(), caption);
    EXPECT_EQ(sn.SNset(0).Text(), text);
  }
}

}  // namespace
