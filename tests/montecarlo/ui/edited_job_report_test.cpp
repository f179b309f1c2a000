// The second window's summary report beside a simulation's results shown
// again, driven headless: after a change of what the job's runs read (a
// stress, d, the S-N data, a scatter), Show Last brings back the results of
// the job as it was, and no report goes beside them, whatever is typed into
// the results boxes; the job as it was again, or simulated anew, has its
// report. What the runs do not read (a name, the units, a Calculate called
// off) keeps it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "montecarlo/ui/mcs_options_panel.h"
#include "montecarlo/ui/random_variable_dialog.h"
#include "montecarlo/ui/simulated_job_road.h"
#include "program_state.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"
#include "support/text_lines.h"

namespace {

// Back to the main window, then Results > Show Last.
void ShowLast(Program& p) {
  Choose(p.main.formShow().mnu_back);
  Choose(p.main.menus().mnu_MCSres_L);
  ASSERT_TRUE(p.main.formShow().Visible()) << p.host.Transcript();
}

class EditedJobReport : public ::testing::Test {
 protected:
  // A constant-amplitude single case made probabilistic with a scatter of
  // Se, its loading named "Rig load", simulated.
  void SetUp() override {
    DefineRigLoadJob(p);
    ASSERT_NO_FATAL_FAILURE(Simulate(p));
    ASSERT_TRUE(ReportOffered(p.main.formShow()));
  }

  ScopedCurrentFolder folder{"edited_job_report"};
  Program p;
};

// Each change of the job, then Show Last: no report beside the results
// where the runs read other values, nor after a Pf typed; the change
// undone, Show Last: the report again.
TEST_F(EditedJobReport, AJobChangedAfterItsSimulationHasNoReportBesideItsResults) {
  TextBox& stress = p.main.loadingFrames().SSmaxt(0);
  TextBox& d = p.main.dataBox().DTFft;
  std::string stressShown, dShown;
  const struct {
    const char* change;
    std::function<void()> make;
    std::function<void()> undo;
    bool offered;
  } changes[] = {
      {"the loading's name", [&] { Enter(p.main.dataBox().Loadt, "Road load"); },
       [&] { Enter(p.main.dataBox().Loadt, "Rig load"); }, true},
      {"the stress", [&] { stressShown = stress.Text(); Enter(stress, "120"); }, [&] { Enter(stress, stressShown); },
       false},
      {"d", [&] { dShown = d.Text(); Enter(d, "0.5"); }, [&] { Enter(d, dShown); }, false},
      {"the endurance limit's scatter", [&] { GiveSeScatter(p, "0.2"); }, [&] { GiveSeScatter(p, "0.1"); }, false},
      {"the S-N exponent", [&] { Enter(p.main.snInputs().SNmt, "7"); }, nullptr, false},
  };
  FormShow& show = p.main.formShow();
  for (const auto& c : changes) {
    Choose(show.mnu_back);
    c.make();
    Choose(p.main.menus().mnu_MCSres_L);
    ASSERT_TRUE(show.Visible()) << c.change;
    EXPECT_EQ(ReportOffered(show), c.offered) << c.change << ": Show Last";
    EnterByReturn(show.Res_probT(0), "0.01");
    p.host.messages.clear();
    EXPECT_EQ(ReportOffered(show), c.offered) << c.change << ": a Pf typed";
    if (!c.undo) {
      // Simulated anew: the changed job's own report.
      Choose(show.mnu_back);
      ASSERT_NO_FATAL_FAILURE(Simulate(p));
      EXPECT_TRUE(ReportOffered(show)) << c.change << ": simulated anew";
      continue;
    }
    Choose(show.mnu_back);
    c.undo();
    Choose(p.main.menus().mnu_MCSres_L);
    EXPECT_TRUE(ReportOffered(show)) << c.change << ": undone, Show Last";
  }
  const std::vector<std::string> report = WrittenReport(p, (folder.path() / "report.txt").string());
  EXPECT_TRUE(HasLine(report, "LOADING DATA: Rig load"));
  EXPECT_TRUE(HasLine(report, "S-N Curve Exponent             m =  7.0"));
}

// What the runs do not read: other units (and back), a Calculate whose
// simulation was called off; the report stays.
TEST_F(EditedJobReport, OtherUnitsOrACalculateCalledOffKeepTheReport) {
  FormShow& show = p.main.formShow();
  ASSERT_NO_FATAL_FAILURE(ShowLast(p));
  EXPECT_TRUE(ReportOffered(show)) << "shown again";
  Choose(show.mnu_back);
  Choose(p.main.menus().mnu_US);
  Choose(p.main.menus().mnu_MCSres_L);
  EXPECT_TRUE(ReportOffered(show)) << "in US units";
  const std::vector<std::string> report = WrittenReport(p, (folder.path() / "us.txt").string());
  EXPECT_TRUE(HasLine(report, "[ksi]")) << report.size();
  Choose(show.mnu_back);
  Choose(p.main.menus().mnu_SI);
  Choose(p.main.menus().mnu_MCSres_L);
  EXPECT_TRUE(ReportOffered(show)) << "in SI units again";
  Choose(show.mnu_back);
  Choose(p.main.menus().mnu_calculate);
  Press(p.main.mcsOptions().cmd_MCS_opt(1));  // Cancel
  p.host.messages.clear();
  Choose(p.main.menus().mnu_MCSres_L);
  EXPECT_TRUE(ReportOffered(show)) << "a Calculate called off";
}

// The loading type changed by the problem definition, and back: Show Last
// stays on and brings back the last results all along (no report beside
// them while the job is another), and with the job as it was simulated
// again, their report too.
TEST_F(EditedJobReport, ShowLastStaysOnThroughALoadingTypeChangedAndBack) {
  FormShow& show = p.main.formShow();
  ProblemDefinitionPanel& definition = p.main.problemDefinition();
  MenuItem& showLast = p.main.menus().mnu_MCSres_L;
  const std::string boxes = show.Res_probT(0).Text() + show.Res_probT(1).Text() + show.Res_probT(2).Text();
  const struct {
    const char* type;
    OptionButton& option;
    bool offered;
  } steps[] = {{"a history", definition.chk_history, false}, {"the constant amplitude again", definition.chk_constant, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.type);
    Choose(show.mnu_back);
    Choose(p.main.menus().mnu_target);
    Press(step.option);
    Press(definition.cmd_analysis_done);
    p.host.messages.clear();
    ASSERT_TRUE(p.main.Visible());
    ASSERT_TRUE(showLast.Visible() && showLast.IsEnabledInMenu()) << "Show Last on offer";
    Choose(showLast);
    ASSERT_TRUE(show.Visible()) << p.host.Transcript();
    EXPECT_EQ(show.Res_probT(0).Text() + show.Res_probT(1).Text() + show.Res_probT(2).Text(), boxes);
    EXPECT_EQ(ReportOffered(show), step.offered);
  }
}

}  // namespace
