#include "platform/qt/help_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QTimer>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/help/help_text.h"
#include "platform/qt/window_manager_frame.h"

namespace {

// The share of the screen's room the window takes, and the size below which
// it does not shrink (a text of 80 characters a line still fits).
constexpr double kShareOfWidth = 0.55;
constexpr double kShareOfHeight = 0.85;
constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 480;

QPointer<QWidget> helpWindow;

QTextBrowser* MakeHelpText(QWidget* parent) {
  auto* text = new QTextBrowser(parent);
  text->setObjectName("helpText");
  text->setOpenExternalLinks(true);
  const std::string_view help = ProgramHelpText();
  text->setMarkdown(QString::fromUtf8(help.data(), static_cast<qsizetype>(help.size())));
  return text;
}

QWidget* MakeHelpWindow(QWidget* parent) {
  auto* window = new QWidget(parent, Qt::Window);
  window->setObjectName("helpWindow");
  window->setWindowTitle(kHelpWindowTitle);
  // Closed, it goes: opened again, it is made anew at the top of the help.
  window->setAttribute(Qt::WA_DeleteOnClose, true);
  QTextBrowser* text = MakeHelpText(window);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
  QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QWidget::close);
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(text);
  layout->addWidget(buttons);
  return window;
}

// The frame allowed for on each side while the window's frame is not known
// (a window manager that does not tell it before it frames the window).
constexpr int kFrameAllowance = 8;

QRect RoomFor(const QWidget* over) {
  const QScreen* screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
}

// Where the window's inner area goes so that its frame, `frame` around it,
// stands where HelpWindowPlace puts it. The inner area is what Qt places: a
// window placed by its outer corner before the window manager has framed it
// would stand with its title bar above that corner.
QRect InnerPlace(const QRect& room, const QMargins& frame) {
  const QRect place = HelpWindowPlace(room, QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
  return {place.x() + frame.left(), place.y() + frame.top(), place.width(), place.height()};
}

// How long, and how often, the window is watched once it shows, and for how
// many looks in a row it must stand where it belongs.
constexpr int kFramedWithinMs = 3000;
constexpr int kFrameLookMs = 25;
constexpr int kStillLooks = 20;

// The frame the window will get, before it first shows: that of the window
// it opens over, which the window manager frames alike; else the one the
// window manager says it will give it; else an allowance.
QMargins FrameToCome(QWidget* window, const QWidget* over) {
  const QWindow* overHandle = over ? over->window()->windowHandle() : nullptr;
  QMargins frame = overHandle ? overHandle->frameMargins() : QMargins();
  if (frame.isNull()) {
    window->winId();  // the platform window, which the window manager is asked about
    if (window->windowHandle()) frame = FrameFromWindowManager(*window->windowHandle());
  }
  return frame.isNull() ? QMargins(kFrameAllowance, kFrameAllowance, kFrameAllowance, kFrameAllowance) : frame;
}

// Before the window first shows: placed by the frame it will get, so that the
// platform window is made, and taken on by the window manager, where it
// belongs. Returns the frame it was placed by.
QMargins PlaceBeforeShowing(QWidget* window, const QWidget* over, const QRect& room) {
  const QMargins frame = FrameToCome(window, over);
  const QRect inner = InnerPlace(room, frame);
  window->setGeometry(inner);
  if (window->windowHandle()) window->windowHandle()->setGeometry(inner);
  return frame;
}

// Once shown: placed again by its frame, the one the window manager has
// given it once it has framed it, until it has stood there for a while: the
// window manager may place it elsewhere as it takes it on, and the frame may
// differ from the one it told. Where the window stands is asked of the window
// system where it can tell (Qt may not learn of such a move).
void PlaceWhenFramed(QWidget* window, const QRect& room, const QMargins& toldFrame) {
  auto* look = new QTimer(window);
  const auto placeAgain = [window, look, room, toldFrame, waited = 0, still = 0]() mutable {
    QWindow* handle = window->windowHandle();
    const QMargins given = handle ? handle->frameMargins() : QMargins();
    const QRect inner = InnerPlace(room, given.isNull() ? toldFrame : given);
    const QRect stands = handle ? InnerOnScreen(*handle).value_or(window->geometry()) : window->geometry();
    if (stands == inner && !given.isNull()) {
      ++still;
    } else if (stands != inner) {
      still = 0;
      // Qt sends no request for a place it believes the window is at already.
      if (window->geometry() == inner) window->setGeometry(inner.translated(0, 1));
      window->setGeometry(inner);
    }
    waited += kFrameLookMs;
    if (still >= kStillLooks || waited >= kFramedWithinMs) look->deleteLater();
  };
  QObject::connect(look, &QTimer::timeout, window, placeAgain);
  look->start(kFrameLookMs);
}

// Scrolls the text to the heading that reads `topic`.
void ScrollTo(QTextBrowser* text, const std::string& topic) {
  if (topic.empty()) {
    text->moveCursor(QTextCursor::Start);
    text->verticalScrollBar()->setValue(0);
    return;
  }
  const QString wanted = QString::fromStdString(topic);
  for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next()) {
    if (b.blockFormat().headingLevel() == 0 || b.text() != wanted) continue;
    text->moveCursor(QTextCursor::End);  // the heading comes to the top
    QTextCursor at(b);
    text->setTextCursor(at);
    text->ensureCursorVisible();
    return;
  }
}

}  // namespace

QRect HelpWindowPlace(const QRect& room, const QSize& frame) {
  const int width = std::min(room.width() - frame.width(),
                             std::max(kLeastWidth, static_cast<int>(room.width() * kShareOfWidth)));
  const int height = std::min(room.height() - frame.height(),
                              std::max(kLeastHeight, static_cast<int>(room.height() * kShareOfHeight)));
  return {room.right() + 1 - width - frame.width(), room.top(), width, height};
}

void ShowProgramHelp(QWidget* parent, const std::string& topic) {
  // A window closed goes (its deletion may still be pending): a new one comes.
  if (helpWindow && !helpWindow->isVisible()) {
    helpWindow->deleteLater();
    helpWindow = nullptr;
  }
  const bool made = !helpWindow;
  const QRect room = RoomFor(parent);
  QMargins told;
  if (made) {
    helpWindow = MakeHelpWindow(parent);
    told = PlaceBeforeShowing(helpWindow, parent, room);
  }
  helpWindow->show();
  if (made) PlaceWhenFramed(helpWindow, room, told);
  helpWindow->raise();
  helpWindow->activateWindow();
  ScrollTo(helpWindow->findChild<QTextBrowser*>("helpText"), topic);
}

QWidget* ProgramHelpWindow() { return helpWindow && helpWindow->isVisible() ? helpWindow.data() : nullptr; }

void CloseProgramHelp() {
  if (helpWindow) helpWindow->close();
}
