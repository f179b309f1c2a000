// The summary report beside a simulation's results shown again, by real
// input: the loading renamed after the simulation, Show Last brings back the
// results of the job as it was without a report beside them (also after a
// Pf typed); the old name typed again, Show Last has the report again, the
// job's as it was simulated.

#include <gtest/gtest.h>

#include <string>

#include "component/ui/data_box_panel.h"
#include "real_input/probabilistic_job.h"
#include "real_input/real_user.h"
#include "real_input/users_folders.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"

namespace real_input {
namespace {

bool ReportOffered(RealProgram& p) {
  const MenuItem& item = p.main.formShow().mnu_prt_res;
  return item.Visible() && item.IsEnabledInMenu();
}

// The loading's name typed into the job summary and taken.
void NameTheLoading(RealProgram& p, const std::string& name) {
  p.user.Retype(p.main.dataBox().Loadt, name);
  p.user.Key(Qt::Key_Tab);
}

// Back to the main window, the loading named `name`, then Results > Show
// Last.
void RenameAndShowLast(RealProgram& p, const std::string& name) {
  p.user.Choose(p.main.formShow().mnu_back);
  NameTheLoading(p, name);
  p.user.Choose(p.main.menus().mnu_MCSres_L);
  ASSERT_TRUE(p.main.formShow().Visible());
}

TEST(EditedJobReport, AJobRenamedAfterItsSimulationHasNoReportBesideItsResults) {
  UsersFolders folders;
  RealProgram p("edited_job_report", RealProgram::Setup{}, 120, folders.root.path());
  ASSERT_NO_FATAL_FAILURE(DefineProbabilisticJob(p));
  NameTheLoading(p, "Rig load");
  ASSERT_NO_FATAL_FAILURE(OpenSimulationOptions(p, "200"));
  ASSERT_NO_FATAL_FAILURE(RunTheSimulation(p));
  ASSERT_TRUE(ReportOffered(p));

  ASSERT_NO_FATAL_FAILURE(RenameAndShowLast(p, "Road load"));
  EXPECT_FALSE(ReportOffered(p)) << "Show Last after the loading was renamed";
  p.user.Retype(p.main.formShow().Res_probT(0), "0.01");
  p.user.Key(Qt::Key_Return);
  EXPECT_FALSE(ReportOffered(p)) << "a Pf typed";

  // The job as it was simulated: its report again.
  ASSERT_NO_FATAL_FAILURE(RenameAndShowLast(p, "Rig load"));
  ASSERT_TRUE(ReportOffered(p)) << "the old name typed again";
  const std::string file = folders.File("rig.txt").string();
  p.watchdog.Step("the summary report");
  p.user.AnswerFileDialog(file);
  p.user.Choose(p.main.formShow().mnu_prt_file);
  ASSERT_TRUE(p.user.AllAnswered());
  EXPECT_NE(FileBytes(file).find("LOADING DATA: Rig load"), std::string::npos);
}

}  // namespace
}  // namespace real_input
