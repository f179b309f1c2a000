// A results file (*.psn) saved from the results view and opened by real
// input in a program started anew shows the simulated job beside its plot
// as the view that saved it did: the loading and material names the file
// holds, not those of the job in memory ("???" in a new program).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "montecarlo/ui/mcs_options_panel.h"
#include "platform/qt/image_surface.h"
#include "real_input/probabilistic_job.h"
#include "real_input/real_user.h"
#include "real_input/users_folders.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"

namespace real_input {
namespace {

// What the results view shows of the job beside its plot.
std::vector<std::string> SideTexts(RealProgram& p) {
  return dynamic_cast<ImageSurface&>(p.main.formShow().pic_master1.surface()).PrintedTexts();
}

TEST(ResultsFileAnew, ShowsTheNamesItHolds) {
  UsersFolders folders;
  const std::string file = folders.File("rig.psn").string();
  std::vector<std::string> saving;
  {
    RealProgram p("results_saved", RealProgram::Setup{}, 120, folders.root.path());
    ASSERT_NO_FATAL_FAILURE(DefineProbabilisticJob(p));
    p.user.Retype(p.main.dataBox().Loadt, "Rig load");
    p.user.Retype(p.main.dataBox().Materialt, "Cast steel");
    ASSERT_NO_FATAL_FAILURE(OpenSimulationOptions(p, "200"));
    ASSERT_NO_FATAL_FAILURE(RunTheSimulation(p));
    saving = SideTexts(p);
    ASSERT_NE(std::find(saving.begin(), saving.end(), "Rig load"), saving.end());
    p.user.AnswerFileDialog(file);
    p.user.Choose(p.main.formShow().mnu_an_list);
    ASSERT_TRUE(p.user.AllAnswered());
  }
  RealProgram again("results_opened", RealProgram::Setup{}, 120, folders.root.path());
  User& user = again.user;
  // The results commands come with a probabilistic job.
  user.Choose(again.main.menus().mnu_target);
  user.Click(again.main.problemDefinition().chk_end_limit);
  user.Click(again.main.problemDefinition().cmd_analysis_done);
  user.AnswerFileDialog(file);
  user.AnswerMessage("OK");  // the summary of the lives
  user.Choose(again.main.menus().mnu_MCSres_O);
  ASSERT_TRUE(user.AllAnswered());
  ASSERT_TRUE(again.main.formShow().Visible());
  EXPECT_EQ(SideTexts(again), saving);
}

}  // namespace
}  // namespace real_input
