// Help > Contents by real input: the program's own help in a window of its
// own, scrollable, on the screen whole, closed by its Close button; the main
// window goes on working beside it. The results view's help opens at the
// simulation's results.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWidget>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "platform/qt/help_window.h"
#include "real_input/probabilistic_job.h"
#include "real_input/real_user.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"

namespace real_input {
namespace {

QTextBrowser* HelpText() {
  QWidget* window = ProgramHelpWindow();
  return window ? window->findChild<QTextBrowser*>("helpText") : nullptr;
}

TEST(HelpRoad, ContentsShowsTheHelpBesideTheProgram) {
  RealProgram p("help_contents");
  User& user = p.user;
  user.Click(p.main.problemDefinition().Cmd_analysis_next);  // the input view, idle
  p.watchdog.Step("Help > Contents");
  user.Choose(p.main.menus().mnu_hlp_ind);
  EXPECT_TRUE(user.Messages().empty()) << user.Messages()[0].text;
  QPointer<QWidget> window = ProgramHelpWindow();
  ASSERT_TRUE(window && window->isVisible()) << "no help on show";
  EXPECT_EQ(window->windowTitle().toStdString(), kHelpWindowTitle);
  QTextBrowser* text = HelpText();
  ASSERT_TRUE(text);
  const QString plain = text->toPlainText();
  // The whole text is on show, down to its last topic.
  for (const char* told : {"duvak.dat", "duvdt.dat", "duvhs.", "Sorry, Wrong History Data", "Life of example 4",
                           "Show Last brings back"})
    EXPECT_TRUE(plain.contains(told)) << told;
  EXPECT_GT(text->verticalScrollBar()->maximum(), 0) << "the help is not scrollable";
  const QRect room = window->screen()->availableGeometry();
  EXPECT_TRUE(room.contains(window->frameGeometry()))
      << "the help window lies beyond the screen: " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
      << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " in " << room.width() << "x" << room.height();

  // Not modal: the main window takes its commands beside it.
  p.watchdog.Step("Calculate beside the help");
  user.Choose(p.main.menus().mnu_calculate);
  auto* life = qobject_cast<QLabel*>(p.main.dataBox().Result.widget());
  ASSERT_TRUE(life && life->isVisible());
  EXPECT_TRUE(window->isVisible());

  p.watchdog.Step("the help closed");
  text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum() / 2);  // read on
  user.PressButton(window, "Close");
  user.Wait();
  EXPECT_FALSE(window && window->isVisible());
  // Opened again, it comes back at its top.
  user.Choose(p.main.menus().mnu_hlp_ind);
  ASSERT_TRUE(HelpText() && ProgramHelpWindow()->isVisible());
  EXPECT_EQ(HelpText()->verticalScrollBar()->value(), 0);
  EXPECT_TRUE(user.Messages().empty());
}

// The results view's Help > Contents opens the help at the simulation's
// results, the main window hidden behind the view or not.
TEST(HelpRoad, TheResultsViewsContentsOpenAtTheSimulationsResults) {
  RealProgram p("help_results");
  ASSERT_NO_FATAL_FAILURE(DefineProbabilisticJob(p));
  ASSERT_NO_FATAL_FAILURE(OpenSimulationOptions(p, "100"));
  ASSERT_NO_FATAL_FAILURE(RunTheSimulation(p));
  p.watchdog.Step("the results view's Help > Contents");
  p.user.Choose(p.main.formShow().mnu_hlp_ind);
  EXPECT_TRUE(p.user.Messages().size() == 1) << "only the summary of the runs";
  QTextBrowser* text = HelpText();
  ASSERT_TRUE(text && ProgramHelpWindow()->isVisible()) << "no help on show";
  EXPECT_EQ(text->textCursor().block().text().toStdString(), "Simulation results");
  EXPECT_GT(text->verticalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace real_input
