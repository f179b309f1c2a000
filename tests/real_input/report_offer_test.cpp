// The summary report beside a simulation's results shown again, by real
// input: after each change of the job, Results > Show Last offers it only
// where the job as it stands would give those results. Any change of what
// the runs read takes it away (d among them, which a constant amplitude's
// report does not print); the units, the job's texts and a change undone
// leave it, and undoing the change brings it back.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "component/ui/data_box_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "montecarlo/simulation_inputs.h"
#include "real_input/probabilistic_job.h"
#include "real_input/real_user.h"
#include "real_input/users_folders.h"
#include "roads/simulated_job.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"

namespace real_input {
namespace {

bool ReportOffered(RealProgram& p) {
  const MenuItem& item = p.main.formShow().mnu_prt_res;
  return item.Visible() && item.IsEnabledInMenu();
}

// A box typed and left by a click on `picture`.
void TypeOn(RealProgram& p, Control& box, const std::string& value, Control& picture) {
  p.user.Retype(box, value);
  p.user.Click(picture);
}

// d typed into the job summary.
void TypeD(RealProgram& p, const std::string& d) {
  p.user.Click(p.main.dataBox().DTFf);
  p.user.TypeOver(d);
  p.user.Click(p.main.loadingFrames().Pic_Spectr);
}

// A log-normal scatter of Se of the coefficient of variation `cov`.
void ScatterOfSe(RealProgram& p, const std::string& cov) {
  FormShow& show = p.main.formShow();
  p.user.AnswerWindow([&] {
    p.user.Click(show.chk_distr(3));
    p.user.Retype(show.txt_distr(0), cov);
    p.user.Click(show.cmd_ok);
  });
  p.user.Click(p.main.snInputs().dN_distr(0));
}

TEST(ReportOffer, ShowLastOffersTheReportOnlyWhereTheJobAsItStandsGivesTheResults) {
  UsersFolders folders;
  RealProgram p("report_offer", RealProgram::Setup{}, 240, folders.root.path());
  ASSERT_NO_FATAL_FAILURE(DefineProbabilisticJob(p));
  ASSERT_NO_FATAL_FAILURE(OpenSimulationOptions(p, "200"));
  ASSERT_NO_FATAL_FAILURE(RunTheSimulation(p));
  ASSERT_TRUE(ReportOffered(p));
  ASSERT_EQ(p.state.analysisOptions.DamageToFailure, 1.0f);

  LoadingFramesPanel& lf = p.main.loadingFrames();
  SnFramePanel& sn = p.main.snInputs();
  DataBoxPanel& box = p.main.dataBox();
  MainMenus& menus = p.main.menus();
  const std::string range = lf.SSmaxt(0).Text(), mean = lf.SSmeant.Text(), no = sn.SNNot.Text();
  const std::string se = sn.SNset(0).Text();
  struct Case {
    const char* change;
    std::function<void()> make;
    std::function<void()> undo;
    bool offered;
  };
  const Case cases[] = {
      {"d from 1 to 0.5", [&] { TypeD(p, "0.5"); }, [&] { TypeD(p, "1"); }, false},
      {"the stress range", [&] { TypeOn(p, lf.SSmaxt(0), "120", lf.Pic_Spectr); },
       [&] { TypeOn(p, lf.SSmaxt(0), range, lf.Pic_Spectr); }, false},
      {"the mean stress", [&] { TypeOn(p, lf.SSmeant, "20", lf.Pic_Spectr); },
       [&] { TypeOn(p, lf.SSmeant, mean, lf.Pic_Spectr); }, false},
      {"the S-N curve's cycles No", [&] { TypeOn(p, sn.SNNot, "1000000", sn.Pic_SN); },
       [&] { TypeOn(p, sn.SNNot, no, sn.Pic_SN); }, false},
      {"the endurance limit", [&] { TypeOn(p, sn.SNset(0), "110", sn.Pic_SN); },
       [&] { TypeOn(p, sn.SNset(0), se, sn.Pic_SN); }, false},
      {"the scatter of Se", [&] { ScatterOfSe(p, "0.2"); }, [&] { ScatterOfSe(p, "0.1"); }, false},
      {"the loading's name",
       [&] {
         p.user.Retype(box.Loadt, "Road load");
         p.user.Key(Qt::Key_Tab);
       },
       [] {}, true},
      {"US units", [&] { p.user.Choose(menus.mnu_US); }, [&] { p.user.Choose(menus.mnu_SI); }, true},
      {"d changed, US units, d changed back",
       [&] {
         TypeD(p, "0.5");
         p.user.Choose(menus.mnu_US);
         TypeD(p, "1");
       },
       [&] { p.user.Choose(menus.mnu_SI); }, true},
  };
  const auto showLast = [&](const std::function<void()>& act) {
    p.user.Choose(p.main.formShow().mnu_back);
    act();
    p.user.Choose(menus.mnu_MCSres_L);
  };
  const SimulationInputs simulated = p.state.mcsResults.SimulatedInputs.value();
  const auto differ = [&] { return roads::InputsDifference(simulated, SimulationInputsOf(p.state)); };
  for (const Case& c : cases) {
    p.watchdog.Step(c.change);
    const size_t shown = p.user.Messages().size();
    showLast(c.make);
    ASSERT_TRUE(p.main.formShow().Visible()) << c.change;
    EXPECT_EQ(p.user.Messages().size(), shown) << c.change << ": " << p.user.Messages().back().text;
    EXPECT_EQ(ReportOffered(p), c.offered) << c.change << "; differ: " << differ();
    showLast(c.undo);
    EXPECT_TRUE(ReportOffered(p)) << c.change << ", undone; differ: " << differ();
  }
  ASSERT_EQ(p.state.analysisOptions.DamageToFailure, 1.0f);
}

}  // namespace
}  // namespace real_input
