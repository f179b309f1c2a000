// A stress amplitude typed with a letter O for its zero, by real input: the
// box refuses the text with a message that names it, the amplitude typed
// before stays in the box and in the job, and so does the life calculated
// with it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <string>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "real_input/real_user.h"
#include "shell/ui/main_menus.h"
#include "support/no_number_refusal.h"

namespace real_input {
namespace {

std::string LifeOnShow(FormMain& main) {
  auto* shown = qobject_cast<QLabel*>(main.dataBox().Result.widget());
  return shown && shown->isVisible() ? shown->text().toStdString() : "";
}

TEST(NoNumberBox, AStressAmplitudeTypedWithALetterOIsRefusedAndTheAmplitudeKept) {
  RealProgram p("no_number_box");
  FormMain& main = p.main;
  User& user = p.user;
  user.Click(main.problemDefinition().Cmd_analysis_next);
  LoadingFramesPanel& loading = main.loadingFrames();
  user.Retype(loading.SSmaxt(0), "250");
  user.Click(loading.Pic_Spectr);
  ASSERT_EQ(p.state.loadingData.LoadSmax, 250.0f);
  user.Choose(main.menus().mnu_calculate);
  const std::string life = LifeOnShow(main);
  ASSERT_NE(life, "");
  ASSERT_TRUE(user.Messages().empty()) << user.Messages()[0].text;

  p.watchdog.Step("25O typed and the box left by Tab");
  user.AnswerMessage("OK");
  user.Retype(loading.SSmaxt(0), "25O");
  user.Key(Qt::Key_Tab);
  ASSERT_TRUE(user.AllAnswered());
  ASSERT_EQ(user.Messages().size(), 1u);
  EXPECT_EQ(user.Messages()[0].text, NoNumberMessage("25O"));
  EXPECT_EQ(user.Messages()[0].title, "Stress Amplitude (SS)");
  EXPECT_EQ(ShownText(loading.SSmaxt(0)), "250.0") << "the amplitude in use again";
  EXPECT_EQ(QApplication::focusWidget(), loading.SSmaxt(0).widget()) << "the user stays in the box";
  EXPECT_EQ(p.state.loadingData.LoadSmax, 250.0f);
  EXPECT_EQ(LifeOnShow(main), life) << "the life of the job as it stands";
}

}  // namespace
}  // namespace real_input
