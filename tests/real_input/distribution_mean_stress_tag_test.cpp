// A distribution is worked out without its mean stress: its mean-stress tag
// reads "MSE(-)  " even where the job, opened anew, then accounts the mean
// stress; the notch factor behind the tag typed again by real input leaves
// the tag, and so the summary report, as it was.

#include <gtest/gtest.h>

#include <string>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "real_input/real_user.h"
#include "real_input/users_folders.h"
#include "shell/ui/main_menus.h"

namespace real_input {
namespace {

TEST(DistributionMeanStressTag, StaysWhenTheNotchFactorIsTypedAgain) {
  UsersFolders folders;
  const auto job = folders.File("distribution.sns");
  {
    RealProgram p("distribution_made", {}, 120, folders.root.path());
    p.user.Click(p.main.problemDefinition().chk_beta_distrib);
    p.user.Click(p.main.problemDefinition().Cmd_analysis_next);
    ASSERT_NO_FATAL_FAILURE(SaveJob(p, job));
  }
  RealProgram p("distribution_anew", {}, 120, folders.root.path());
  ASSERT_NO_FATAL_FAILURE(OpenJob(p, job));
  ProblemDefinitionPanel& pd = p.main.problemDefinition();
  p.user.Choose(p.main.menus().mnu_target);
  // Opened anew, the problem definition offers "Account" beside the
  // distribution it takes over from the job.
  p.user.Click(pd.chk_account);
  p.user.Click(pd.Cmd_analysis_next);
  ASSERT_EQ(p.state.analysisOptions.LoadingType, 4);
  ASSERT_EQ(p.state.analysisOptions.MeanStressOption, 2);
  DataBoxPanel& box = p.main.dataBox();
  ASSERT_TRUE(box.DBmset(2).IsShowing());
  EXPECT_EQ(p.state.resultsDisplay.MseTag, "MSE(-)  ");
  p.user.Retype(box.DBmset(2), ShownText(box.DBmset(2)));
  p.user.Click(box.pic_DBox);
  ASSERT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;
  EXPECT_EQ(p.state.resultsDisplay.MseTag, "MSE(-)  ");
  EXPECT_EQ(p.state.resultsDisplay.MseTag2, "MSE(-)  ");
}

}  // namespace
}  // namespace real_input
