// The help window of the QtHost: the second window's help ("miret.hlp")
// opens at the topic of the simulation's results, the main window's
// ("duvak.hlp") at the top; one window serves both.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QWidget>

#include "platform/qt/help_window.h"
#include "platform/qt/qt_host.h"

namespace {

QTextBrowser* HelpText() {
  QWidget* window = ProgramHelpWindow();
  return window ? window->findChild<QTextBrowser*>("helpText") : nullptr;
}

TEST(HelpWindow, EachWindowsHelpOpensAtItsTopic) {
  QtHost host;
  host.ShowHelp("miret.hlp");
  QTextBrowser* text = HelpText();
  ASSERT_TRUE(text && ProgramHelpWindow()->isVisible());
  EXPECT_EQ(text->textCursor().block().text().toStdString(), "Simulation results");
  EXPECT_GT(text->verticalScrollBar()->value(), 0);

  host.ShowHelp("duvak.hlp");
  EXPECT_EQ(HelpText(), text) << "a second help window";
  EXPECT_EQ(text->verticalScrollBar()->value(), 0);
  CloseProgramHelp();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(ProgramHelpWindow(), nullptr) << "a help window closed stays";
}

}  // namespace
