// A job opened while a frame holds the main view (the About box, the colour
// settings, the simulation options) shows what it holds, as a program
// started anew that opens it shows it: no value typed into the job replaced
// stays on show.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/problem_definition_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "montecarlo/ui/mcs_options_panel.h"
#include "program_state.h"
#include "shell/ui/about_frame_panel.h"
#include "shell/ui/main_menus.h"
#include "shell/ui/settings_frame_panel.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"

namespace {

void About(Program& p) { Choose(p.main.menus().mnu_about); }
void Colours(Program& p) { Choose(p.main.menus().mnu_settings); }
void AboutOverColours(Program& p) {
  Colours(p);
  About(p);
}
void SimulationOptions(Program& p) { Choose(p.main.menus().mnu_calculate); }

TEST(JobOpenedUnderAFrame, ShowsTheJobReadAndPutsAwayWhatBelongedToTheJobReplaced) {
  const struct {
    const char* frame;
    void (*bringUp)(Program&);
    bool settingsStay;  // the colour settings hold the view until their own OK or Cancel
  } cases[] = {
      {"About", About, false},
      {"About over the colour settings", AboutOverColours, true},
      {"the colour settings", Colours, true},
      {"the simulation options", SimulationOptions, false},
  };
  ScopedTempFile file{"job_opened_under_a_frame_test", "job.sns"};
  {
    Program made;
    ProblemDefinitionPanel& pd = made.main.problemDefinition();
    Press(pd.chk_end_limit);  // probabilistic: Calculate opens the simulation options
    Press(pd.Cmd_analysis_next);
    SaveJobAs(made, file.path());
  }
  Program anew;
  OpenJobFile(anew, file.path());
  const std::string se = anew.main.snInputs().SNset(0).Text();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    Program p;
    OpenJobFile(p, file.path());
    SnFramePanel& sn = p.main.snInputs();
    Enter(sn.SNset(0), "40");
    ASSERT_EQ(sn.SNset(0).Text(), "40.0");
    c.bringUp(p);
    OpenJobFile(p, file.path());
    EXPECT_EQ(sn.SNset(0).Text(), se);
    EXPECT_EQ(p.state.materialData.SeFrom, anew.state.materialData.SeFrom);
    EXPECT_FALSE(p.main.about().frm_about.Visible());
    EXPECT_FALSE(p.main.mcsOptions().Frm_MCS_opt.Visible());
    SettingsFramePanel& settings = p.main.settings();
    EXPECT_EQ(settings.frm_settings.Visible(), c.settingsStay);
    if (c.settingsStay) Press(settings.cmd_settings_cancel);
    EXPECT_EQ(p.state.shellState.UiState, ui_state::kIdle);
    EXPECT_EQ(sn.SNset(0).Text(), se);
  }
}

}  // namespace
