// The program's end under a window manager, by real input, in the
// application's own event loop with the application's own end: after the
// fatigue database was changed, File > Exit asks once whether the changes
// may be lost; Cancel keeps the program on screen, OK ends it, and no
// answer leaves the event loop running without a window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>

#include "desktop/desktop.h"
#include "engine/ui/problem_definition_panel.h"
#include "platform/qt/application_end.h"
#include "real_input/changed_fatigue_db.h"
#include "real_input/real_user.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"

namespace real_input {
namespace {

namespace fs = std::filesystem;

// The event loop's code when it still ran a while after the user's last input.
constexpr int kStillRunning = 77;

// How the application's event loop came out of `drive`, which runs inside it.
struct LoopOutcome {
  bool ended = false;          // the program ended the loop
  bool windowOnShow = false;   // a window of the program was on show when the loop was looked at
};

bool AWindowOnShow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->isWindow()) return true;
  return false;
}

// Runs `drive` in the application's event loop, as the program runs in it;
// a loop that the program has not ended two seconds after the drive is
// ended here and reported as still running.
LoopOutcome RunInTheEventLoop(const std::function<void()>& drive) {
  LoopOutcome out;
  QTimer stillRunning;
  stillRunning.setSingleShot(true);
  QObject::connect(&stillRunning, &QTimer::timeout, [&out] {
    out.windowOnShow = AWindowOnShow();
    QCoreApplication::exit(kStillRunning);
  });
  QTimer::singleShot(0, [&] {
    drive();
    stillRunning.start(2000);
  });
  const int code = QApplication::exec();
  out.ended = code != kStillRunning;
  if (out.ended) out.windowOnShow = AWindowOnShow();
  return out;
}

size_t QuestionsAsked(const User& user) {
  size_t n = 0;
  for (const Shown& m : user.Messages()) n += m.text == kChangesLostAtExit;
  return n;
}

TEST(ProgramEndOnTheDesktop, ExitAfterTheDatabaseChangedAsksOnceCancelKeepsTheProgramAndOkEndsIt) {
  SKIP_WITHOUT_DESKTOP();
  RealProgram p("exit_after_database_changed", [](const fs::path&) {});
  p.main.onProgramEnd = EndApplication;
  User& user = p.user;
  FormMain& main = p.main;
  user.Click(main.problemDefinition().Cmd_analysis_next);
  ASSERT_NO_FATAL_FAILURE(ChangeTheFatigueDatabase(p));

  p.watchdog.Step("File > Exit, Cancel");
  const LoopOutcome cancelled = RunInTheEventLoop([&] {
    user.AnswerMessage("Cancel");
    user.Choose(main.menus().mnu_start(2));
  });
  EXPECT_EQ(QuestionsAsked(user), 1u);
  EXPECT_FALSE(cancelled.ended) << "Cancel ended the program";
  EXPECT_TRUE(main.IsLoaded() && main.Visible() && cancelled.windowOnShow) << "Cancel took the program off the screen";
  EXPECT_EQ(p.state.fatigueDbState.FatigueDbModified, 1);

  p.watchdog.Step("File > Exit, OK");
  // A question asked once more gets its default button, Cancel, as the user
  // who has answered already presses Enter.
  user.AnswerMessagesByDefault(true);
  const LoopOutcome ended = RunInTheEventLoop([&] {
    user.AnswerMessage("OK");
    user.Choose(main.menus().mnu_start(2));
  });
  EXPECT_EQ(QuestionsAsked(user), 2u) << "Exit answered OK asked again";
  EXPECT_TRUE(ended.ended) << "the program was left running";
  EXPECT_FALSE(ended.windowOnShow) << "a window was left on show";
  EXPECT_FALSE(main.IsLoaded());
  EXPECT_FALSE(main.formShow().Visible());
  ASSERT_TRUE(user.AllAnswered());
}

}  // namespace
}  // namespace real_input
