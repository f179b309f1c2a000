/*
 * Keeps a text box's text in its own string and mirrors it into either a Qt single-line or
 * multi-line editor, chosen once at construction. Program writes go through SetText, which shows
 * the text while showing_ is raised so the widget's own change signal is ignored. User edits
 * arrive from that signal as UserEdited, which marks the text as typed. Both paths raise Change
 * only when the text actually differs. typeText and leave act as the user would, so they ask the
 * form's input gate first.
 */
#include "platform/ui/text_box.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include "platform/qt/classic_line_edit.h"
#include "platform/qt/qt_convert.h"
#include "platform/ui/form.h"
#include "platform/ui/handler_scope.h"

namespace {
// Qt's LF line ends back to CR LF.
std::string WithCrLf(const QString& q) {
  // Multi-line widgets report LF line ends, so for example "a\nb" becomes "a\r\nb".
  QString s = q;
  s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  return FromQ(s);
}
}  // namespace

TextBox::TextBox(Form& form, Control* container, std::string name, int index, bool multiLine)
    : Control(form, container, ControlKind::TextBox, std::move(name), index), multiLine_(multiLine) {
  if (multiLine) {
    multi_ = new QPlainTextEdit(ParentWidget());
    AttachWidget(multi_);
    QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] {
      // showing_ is raised while ShowText writes to the widget, so text set by code is neither
      // taken as typed nor raises Change a second time.
      if (!showing_) UserEdited(WithCrLf(multi_->toPlainText()));
    });
  } else {
    line_ = new ClassicLineEdit(ParentWidget());
    AttachWidget(line_);
    QObject::connect(line_, &QLineEdit::textChanged, line_, [this](const QString& t) {
      if (!showing_) UserEdited(FromQ(t));
    });
  }
}

void TextBox::ShowText() {
  showing_ = true;
  // Text set by code shows from its start (the caret before the first
  // character), so a box narrower than its text shows the beginning.
  if (line_) {
    line_->setText(ToQ(text_));
    line_->setCursorPosition(0);
  }
  if (multi_) multi_->setPlainText(ToQLines(text_));
  showing_ = false;
  GeometryChanged();
}

void TextBox::SetText(const std::string& text) {
  // Cleared even when the text is unchanged, so setting the same text still marks the box as
  // holding the program's value.
  typed_ = false;
  if (text == text_) return;
  text_ = text;
  ShowText();
  RaiseChange();
}

void TextBox::UserEdited(const std::string& text) {
  if (text == text_) return;
  typed_ = true;
  text_ = text;
  RaiseChange();
}

void TextBox::SetLocked(bool on) {
  locked_ = on;
  if (line_) line_->setReadOnly(on);
  if (multi_) multi_->setReadOnly(on);
}

int TextBox::SelStart() const {
  if (line_) return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
  return multi_->textCursor().selectionStart();
}

void TextBox::SetSelStart(int pos) {
  // Positions count Qt characters, so the bound is the QString length rather than the byte size of
  // text_.
  const int p = std::clamp(pos, 0, static_cast<int>(ToQ(text_).size()));
  if (line_) line_->setCursorPosition(p);
  if (multi_) {
    QTextCursor c = multi_->textCursor();
    c.setPosition(p);
    multi_->setTextCursor(c);
  }
}

int TextBox::SelLength() const {
  if (line_) return static_cast<int>(line_->selectedText().size());
  const QTextCursor c = multi_->textCursor();
  return c.selectionEnd() - c.selectionStart();
}

void TextBox::SetSelLength(int length) {
  const int start = SelStart();
  // For example, with start 3, length 10 and a text 5 long, end clamps to 5 and the selection
  // covers 2 characters.
  const int end = std::clamp(start + std::max(0, length), 0, static_cast<int>(ToQ(text_).size()));
  if (line_) line_->setSelection(start, end - start);
  if (multi_) {
    QTextCursor c = multi_->textCursor();
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    multi_->setTextCursor(c);
  }
}

std::string TextBox::SelText() const {
  if (line_) return FromQ(line_->selectedText());
  // Qt's selection text marks line breaks with U+2029; these become LF first and then CR LF.
  return WithCrLf(multi_->textCursor().selectedText().replace(QChar(0x2029), QChar('\n')));
}

void TextBox::SetAlignment(int alignment) {
  alignment_ = alignment;
  if (line_) line_->setAlignment(HorizontalAlignment(alignment) | Qt::AlignVCenter);
}

void TextBox::SetBorderStyle(int style) {
  borderStyle_ = style;
  if (line_) line_->SetBorder(style != kBorderNone);
  if (multi_) multi_->setFrameShape(style != kBorderNone ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextBox::SetGridCell(bool on) {
  if (on == gridCell_) return;
  gridCell_ = on;
  GeometryChanged();
}

void TextBox::typeText(const std::string& text) {
  if (!UserMayAct(true)) return;
  const HandlerScope command(ParentForm());  // the focus taken and every key are one command
  ParentForm().MoveFocus(this);
  if (!HasFocus()) return;  // GotFocus or LostFocus elsewhere took the focus away
  std::string result;
  for (unsigned char ch : text) {
    const int typed = keyPress(ch);
    // A key result of 0 or less, or one beyond a single byte, drops the character.
    if (typed <= 0 || typed > 255) continue;
    // With MaxLength 3, typing "abcd" keeps "abc".
    if (maxLength_ > 0 && static_cast<int>(result.size()) >= maxLength_) continue;
    result.push_back(static_cast<char>(typed));
  }
  // A locked box has still run KeyPress for every character, but its text stays as it was.
  if (locked_) return;
  SetText(result);
  // SetText has just cleared typed_, so it is set again because this text counts as typed.
  typed_ = true;
  // Leaves the caret after the last character, as after real typing.
  SetSelStart(static_cast<int>(ToQ(text_).size()));
}

void TextBox::leave() {
  // A box without the focus has nothing to lose, so no LostFocus runs.
  if (HasFocus() && UserMayAct(true)) ParentForm().MoveFocus(nullptr);
}
