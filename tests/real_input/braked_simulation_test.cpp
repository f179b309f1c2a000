// A simulation braked by real input leaves the last results whole: the job
// simulated with 200 runs and a log-normal law fitted in the view, then
// again with 5000 runs braked by "&Brake" during the runs; Show Last brings
// back the 200 runs with their figures, and a Pf typed is judged over them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QTimer>

#include "montecarlo/ui/mcs_options_panel.h"
#include "real_input/probabilistic_job.h"
#include "real_input/real_user.h"
#include "shell/long_work.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"

namespace real_input {
namespace {

// What the results view shows in its boxes and labels.
std::vector<std::string> Figures(FormShow& show) {
  return {ShownText(show.Res_probT(0)), ShownText(show.Res_probT(1)), ShownText(show.Res_probT(2)),
          show.Res_prob(0).Caption(), show.Res_prob(1).Caption()};
}

TEST(BrakedSimulation, ShowLastBringsBackTheLastResultsWholeAndTheirBoxesJudgeOverThem) {
  RealProgram p("braked_simulation");
  User& user = p.user;
  FormMain& main = p.main;
  FormShow& show = main.formShow();
  McsOptionsPanel& options = main.mcsOptions();
  ASSERT_NO_FATAL_FAILURE(DefineProbabilisticJob(p));
  ASSERT_NO_FATAL_FAILURE(OpenSimulationOptions(p, "200"));
  user.Click(options.chk_StartNo(0));  // no random start
  ASSERT_NO_FATAL_FAILURE(RunTheSimulation(p));
  p.watchdog.Step("a log-normal law and a Pf");
  user.AnswerPopup("Fit:  Log-norm");
  user.Click(show.Res_prob(1), Qt::RightButton);
  user.Retype(show.Res_probT(0), "0.05");
  user.Key(Qt::Key_Return);
  const std::vector<std::string> figures = Figures(show);
  ASSERT_EQ(figures[4], "Fit:   Log-norm");
  user.Choose(show.mnu_back);
  const size_t messages = user.Messages().size();

  // 5000 runs, "&Brake" pressed once the runs are under way.
  ASSERT_NO_FATAL_FAILURE(OpenSimulationOptions(p, "5000"));
  p.watchdog.Step("the braked runs");
  p.host.yieldAtEveryPiece = true;
  int pressed = 0;
  std::function<void()> brake = [&] {
    const McsSettings& m = p.state.mcsSettings;
    if (p.state.shellState.LongWork != long_work::kSimulation || m.SimulationsDone < 15) {
      QTimer::singleShot(0, &user, brake);
      return;
    }
    ++pressed;
    user.Click(options.cmd_MCS_opt(1));
  };
  QTimer::singleShot(0, &user, brake);
  user.Click(options.cmd_MCS_opt(0));
  p.host.yieldAtEveryPiece = false;
  ASSERT_EQ(pressed, 1) << "Brake was not pressed during the runs";
  EXPECT_EQ(user.Messages().size(), messages) << "the braked runs said something";
  EXPECT_FALSE(show.Visible()) << "the braked runs brought results";
  EXPECT_EQ(p.state.mcsSettings.SimulationsDone, 200);

  p.watchdog.Step("Show Last, and a Pf");
  user.Choose(main.menus().mnu_MCSres_L);
  ASSERT_TRUE(show.Visible());
  EXPECT_EQ(Figures(show), figures);
  user.Retype(show.Res_probT(0), "0.01");
  user.Key(Qt::Key_Return);
  EXPECT_EQ(user.Messages().size(), messages) << user.Messages().back().text;
  EXPECT_EQ(ShownText(show.Res_probT(0)), "1.00E-2");
  EXPECT_TRUE(user.AllAnswered());
}

}  // namespace
}  // namespace real_input
