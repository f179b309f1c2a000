// The random-variable dialog by real input: a probabilistic spectrum job
// waiting for its loading batch keeps "&Run" off when the dialog, opened
// from the endurance limit's tag, is closed by OK or by Cancel.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/problem_definition_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "real_input/real_user.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"

namespace real_input {
namespace {

TEST(RandomVariableDialog, AJobWaitingForItsBatchStaysWithoutRun) {
  RealProgram p("waiting_without_run");
  User& user = p.user;
  FormMain& main = p.main;
  FormShow& show = main.formShow();
  ProblemDefinitionPanel& pd = main.problemDefinition();
  user.Click(pd.chk_end_limit);
  user.Click(pd.Cmd_analysis_next);
  ASSERT_EQ(p.state.analysisOptions.AnalysisKind, 2);
  user.Choose(main.menus().mnu_target);
  user.Click(pd.chk_spectrum);
  user.Click(pd.cmd_analysis_done);
  ASSERT_FALSE(main.menus().mnu_Run.Enabled());
  Label& tag = main.snInputs().dN_distr(0);
  ASSERT_TRUE(tag.IsShowing());
  std::string given;
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    p.watchdog.Step(ok ? "the dialog closed by OK" : "the dialog closed by Cancel");
    user.AnswerWindow([&] {
      user.Click(show.chk_distr(3));
      user.Click(ok ? show.cmd_ok : show.cmd_cancel);
    });
    user.Click(tag);
    ASSERT_TRUE(user.AllAnswered());
    EXPECT_FALSE(show.Visible());
    if (ok) given = tag.Caption();
    EXPECT_EQ(given.rfind("{L", 0), 0u) << given;
    EXPECT_EQ(tag.Caption(), given) << "Cancel keeps the scatter given by OK";
    EXPECT_FALSE(main.menus().mnu_Run.Enabled());
  }
  EXPECT_TRUE(user.Messages().empty()) << user.Messages()[0].text;
}

}  // namespace
}  // namespace real_input
