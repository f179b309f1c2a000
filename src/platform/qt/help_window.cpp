#include "platform/qt/help_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "platform/help/help_text.h"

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
// yet (a window manager frames a window late).
constexpr int kFrameAllowance = 8;

void PlaceOnScreen(QWidget* window, QWidget* over) {
  const QScreen* screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
  const QSize frame = window->frameGeometry().size() - window->size();
  const QRect place = HelpWindowPlace(room, frame.expandedTo(QSize(2 * kFrameAllowance, 2 * kFrameAllowance)));
  window->resize(place.size());
  window->move(place.topLeft());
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
  if (made) helpWindow = MakeHelpWindow(parent);
  helpWindow->show();
  if (made) PlaceOnScreen(helpWindow, parent);
  helpWindow->raise();
  helpWindow->activateWindow();
  ScrollTo(helpWindow->findChild<QTextBrowser*>("helpText"), topic);
}

QWidget* ProgramHelpWindow() { return helpWindow && helpWindow->isVisible() ? helpWindow.data() : nullptr; }

void CloseProgramHelp() {
  if (helpWindow) helpWindow->close();
}
