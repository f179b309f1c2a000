// The help window under a window manager, by real input: Help > Contents
// shows it whole on the screen, its title bar and its close box included,
// at the place it is given: against the screen's right edge and top, frame
// and all; it stays there once the window manager has framed it.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "desktop/desktop.h"
#include "desktop/frames_on_screen.h"
#include "engine/ui/problem_definition_panel.h"
#include "platform/qt/help_window.h"
#include "real_input/real_user.h"
#include "shell/ui/main_menus.h"

namespace real_input {
namespace {

TEST(HelpWindowPlace, TheWholeHelpWindowStandsOnTheScreen) {
  SKIP_WITHOUT_DESKTOP();
  RealProgram p("help_window_place");
  User& user = p.user;
  user.Click(p.main.problemDefinition().Cmd_analysis_next);
  p.watchdog.Step("Help > Contents");
  user.Choose(p.main.menus().mnu_hlp_ind);
  QWidget* window = ProgramHelpWindow();
  ASSERT_TRUE(window && window->isVisible()) << "no help on show";
  const OnScreen at = WhereOnScreen(*window);
  ASSERT_FALSE(at.frame.isEmpty()) << "the window manager puts no frame around the help window";
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(room.contains(at.frame)) << "the frame lies beyond the screen's room";
  EXPECT_EQ(at.frame.top(), room.top()) << "the title bar stands at the top of the screen";
  EXPECT_EQ(at.frame.right(), room.right()) << "the close box stands at the screen's right edge";
  user.Wait(300);  // whatever the window manager does to the window has been done
  EXPECT_EQ(WhereOnScreen(*window), at) << "the window moved after it was framed";
}

}  // namespace
}  // namespace real_input
