// An S-N exponent of 1 typed by real input: the box refuses it naming the
// bound as the value crosses it, m <= 1 (1 itself is no m the curve takes),
// and shows the m in use again, which the job keeps; the user stays in the
// box and types a value it takes.

#include <gtest/gtest.h>

#include <QApplication>

#include "engine/ui/problem_definition_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "real_input/real_user.h"

namespace real_input {
namespace {

TEST(BoundRefusal, AnExponentOfOneIsRefusedAsOneTheBoundDoesNotTake) {
  RealProgram p("bound_refusal");
  FormMain& main = p.main;
  User& user = p.user;
  user.Click(main.problemDefinition().Cmd_analysis_next);
  SnFramePanel& sn = main.snInputs();
  const std::string shown = ShownText(sn.SNmt);
  ASSERT_EQ(shown, "3.5");

  p.watchdog.Step("m = 1 typed and the box left by Tab");
  user.AnswerMessage("OK");
  user.Retype(sn.SNmt, "1");
  user.Key(Qt::Key_Tab);
  ASSERT_TRUE(user.AllAnswered());
  ASSERT_EQ(user.Messages().size(), 1u);
  EXPECT_EQ(user.Messages()[0].text, "Sorry, Data Incorrect! (m <= 1)");
  EXPECT_EQ(user.Messages()[0].title, " S-N Exponent (m)");
  EXPECT_EQ(ShownText(sn.SNmt), shown) << "the m in use again";
  EXPECT_EQ(QApplication::focusWidget(), sn.SNmt.widget()) << "the user stays in the box";
  EXPECT_EQ(p.state.materialData.SNExponent, 3.5f);

  p.watchdog.Step("m = 1.01 typed over it");
  user.TypeOver("1.01");
  user.Key(Qt::Key_Tab);
  EXPECT_EQ(user.Messages().size(), 1u) << "taken without a word";
  EXPECT_EQ(p.state.materialData.SNExponent, 1.01f);
  EXPECT_EQ(ShownText(sn.SNmt), "1.01");
}

}  // namespace
}  // namespace real_input
