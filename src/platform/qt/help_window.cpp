#include "platform/qt/help_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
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

QWidget* MakeHelpWindow(QWidget* parent) {
  auto* window = new QWidget(parent, Qt::Window);
  window->setObjectName("helpWindow");
  window->setWindowTitle(kHelpWindowTitle);
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  auto* text = new QTextBrowser(window);
  text->setObjectName("helpText");
  text->setOpenLinks(true);
  text->setOpenExternalLinks(true);
  const std::string_view help = ProgramHelpText();
  text->setMarkdown(QString::fromUtf8(help.data(), static_cast<qsizetype>(help.size())));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
  QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QWidget::close);
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(text);
  layout->addWidget(buttons);
  return window;
}

// Sized to the room on the screen it opens on, and placed on it whole, at
// its right edge, frame and all (a frame not known yet is given the room of
// kFrameAllowance on each side).
constexpr int kFrameAllowance = 8;

void PlaceOnScreen(QWidget* window, QWidget* over) {
  const QScreen* screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1366, 768);
  const QSize frame = window->frameGeometry().size() - window->size();
  const int frameWidth = std::max(frame.width(), 2 * kFrameAllowance);
  const int frameHeight = std::max(frame.height(), 2 * kFrameAllowance);
  const int width = std::min(room.width() - frameWidth,
                             std::max(kLeastWidth, static_cast<int>(room.width() * kShareOfWidth)));
  const int height = std::min(room.height() - frameHeight,
                              std::max(kLeastHeight, static_cast<int>(room.height() * kShareOfHeight)));
  window->resize(width, height);
  window->move(room.right() + 1 - width - frameWidth, room.top());
}

// Scrolls the text to the heading that reads `topic`.
void ScrollTo(QTextBrowser* text, const std::string& topic) {
  if (topic.empty()) {
    text->moveCursor(QTextCursor::Start);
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

void ShowProgramHelp(QWidget* parent, const std::string& topic) {
  const bool made = !helpWindow;
  if (made) helpWindow = MakeHelpWindow(parent);
  const bool placed = !made && helpWindow->isVisible();
  helpWindow->show();
  if (!placed) PlaceOnScreen(helpWindow, parent);
  helpWindow->raise();
  helpWindow->activateWindow();
  ScrollTo(helpWindow->findChild<QTextBrowser*>("helpText"), topic);
}

QWidget* ProgramHelpWindow() { return helpWindow; }

void CloseProgramHelp() {
  if (helpWindow) helpWindow->close();
}
