// The help window on the screens the program supports: placed whole on the
// screen, frame and all, and wide enough that its text, with its real fonts,
// needs no sideways scrolling (the examples of the files included).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWidget>

#include "platform/qt/help_window.h"

namespace {

struct Screen {
  const char* name;
  int width, height;  // pixels
};

constexpr Screen kScreens[] = {{"1366x768", 1366, 768}, {"1920x1080", 1920, 1080}, {"2560x1440", 2560, 1440}};

// A desktop's room for windows: the screen less a task bar of 40 pixels; a
// window manager's frame of a 30-pixel title bar and 4-pixel edges.
constexpr int kTaskBar = 40;
const QSize kFrame(8, 34);

TEST(HelpWindowGeometry, TheHelpFitsEveryScreen) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    const QRect room(0, 0, screen.width, screen.height - kTaskBar);
    const QRect place = HelpWindowPlace(room, kFrame);
    EXPECT_TRUE(room.contains(QRect(place.topLeft(), place.size() + kFrame)));
    EXPECT_GE(place.width(), 640);
    EXPECT_GE(place.height(), 480);

    // The real window, at that size.
    ShowProgramHelp(nullptr, "");
    QWidget* window = ProgramHelpWindow();
    ASSERT_TRUE(window);
    window->resize(place.size());
    QCoreApplication::processEvents();
    auto* text = window->findChild<QTextBrowser*>("helpText");
    ASSERT_TRUE(text);
    // The widest line that cannot break (a line of a file's example) fits.
    EXPECT_LE(text->document()->size().width(), text->viewport()->width()) << "the help's text is wider than its window";
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
  }
  CloseProgramHelp();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
