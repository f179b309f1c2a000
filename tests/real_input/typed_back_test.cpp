// A typo undone leaves no trace, by real keys: m typed as 60 by mistake and
// then as the 6 it was, each left by Tab, leaves m' and the life as they
// were; a click into the stress box and Tab, or its own value typed again,
// leaves the life on show.

#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>
#include <string>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "real_input/real_user.h"
#include "real_input/users_folders.h"
#include "shell/ui/main_menus.h"

namespace real_input {
namespace {

const std::filesystem::path kExamples = std::filesystem::path(FLA_TESTS_DIR) / ".." / "examples";

// The life label as the screen shows it ("" where it is not on show).
std::string LifeOnShow(RealProgram& p) {
  auto* life = qobject_cast<QLabel*>(p.main.dataBox().Result.widget());
  return life && life->isVisible() ? life->text().toStdString() : std::string();
}

std::string CalculatedLife(RealProgram& p) {
  p.user.Choose(p.main.menus().mnu_calculate);
  return LifeOnShow(p);
}

// A box typed into over its text and left by Tab.
void TypeAndTab(RealProgram& p, TextBox& box, const std::string& text) {
  p.user.Retype(box, text);
  p.user.Key(Qt::Key_Tab);
}

TEST(TypedBack, ATypoUndoneByRealKeysLeavesMPrimeAndTheLife) {
  UsersFolders folders;
  std::filesystem::copy(kExamples, folders.root.path() / "examples");
  RealProgram p("typed_back", {}, 120, folders.root.path());
  ASSERT_NO_FATAL_FAILURE(TakeLoadingBatch(p, folders, p.main.problemDefinition().chk_spectrum, 2));
  ASSERT_NO_FATAL_FAILURE(TakeMaterialSet(p, folders, 1, "examples"));  // AlMgSi1, m = m' = 6
  ASSERT_EQ(ShownText(p.main.dataBox().ExtSNt(1)), "6.0");
  const std::string life = CalculatedLife(p);
  ASSERT_FALSE(life.empty());

  p.watchdog.Step("m typed as 60, then as 6 again");
  p.user.AnswerMessage("Yes");  // the set given up for typed values
  SnFramePanel& sn = p.main.snInputs();
  TypeAndTab(p, sn.SNmt, "60");
  ASSERT_TRUE(p.user.AllAnswered());
  EXPECT_EQ(ShownText(p.main.dataBox().ExtSNt(1)), "60.0");
  TypeAndTab(p, sn.SNmt, "6");
  EXPECT_EQ(ShownText(p.main.dataBox().ExtSNt(1)), "6.0");
  EXPECT_EQ(CalculatedLife(p), life);
}

TEST(TypedBack, TheStressBoxEnteredAndLeftByRealKeysKeepsTheLife) {
  RealProgram p("typed_back_stress");
  p.user.Click(p.main.problemDefinition().chk_constant);
  p.user.Click(p.main.problemDefinition().Cmd_analysis_next);
  LoadingFramesPanel& lf = p.main.loadingFrames();
  p.user.Retype(lf.SSmaxt(0), "250");
  p.user.Click(lf.Pic_Spectr);
  const std::string life = CalculatedLife(p);
  ASSERT_FALSE(life.empty());

  p.watchdog.Step("a click into the stress amplitude and Tab");
  p.user.Click(lf.SSmaxt(0));
  p.user.Key(Qt::Key_Tab);
  EXPECT_EQ(LifeOnShow(p), life);

  p.watchdog.Step("250 typed again");
  p.user.Retype(lf.SSmaxt(0), "250");
  p.user.Click(lf.Pic_Spectr);
  EXPECT_EQ(LifeOnShow(p), life);
  EXPECT_EQ(CalculatedLife(p), life);
  EXPECT_TRUE(p.user.Messages().empty());
}

}  // namespace
}  // namespace real_input
