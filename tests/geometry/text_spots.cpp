/*
 * Finds where Qt widgets draw their texts and what lies over them, in each widget's own pixels.
 * SpotOf measures a text and places it by the widget's alignment in the room that the widget or
 * its style leaves for it. OpaquePart says which part of a widget hides what lies beneath it.
 * Measure maps widgets back to the form's controls and, through Covers, lists the controls in
 * front of a widget whose opaque part meets a given rectangle, mapping both through the client
 * area. Overhang and Px turn the excess into words.
 */
#include "geometry/text_spots.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextCursor>
#include <cmath>

#include "geometry/shown_texts.h"
#include "platform/qt/text_fit.h"
#include "platform/ui/form.h"

namespace {

// Rounds each side up, so a fractional text size never counts a pixel fewer than is drawn: 40.2 x
// 13.5 becomes 41 x 14.
QSize Ceil(QSizeF s) { return {static_cast<int>(std::ceil(s.width())), static_cast<int>(std::ceil(s.height()))}; }

// The direction is fixed left-to-right, so AlignLeft always means the left edge. A text larger
// than `room` reaches past it on the sides its alignment leaves open, and that is how a cut text
// shows.
QRect Aligned(Qt::Alignment a, QSize size, const QRect& room) {
  return QStyle::alignedRect(Qt::LeftToRight, a, size, room);
}

// The room inside a button of a kind beside its indicator (option and check
// buttons) or inside its bevel (command buttons).
QRect ButtonRoom(QWidget* w, const QString& text, QStyle::SubElement contents) {
  // The option takes the widget's font, rectangle and state, and then the text, so the style
  // computes the same contents rectangle it paints with.
  QStyleOptionButton opt;
  opt.initFrom(w);
  opt.text = text;
  return w->style()->subElementRect(contents, &opt, w);
}

}  // namespace

std::optional<TextSpot> SpotOf(QWidget* w) {
  // The caption is aligned left and centred vertically in the title band that GroupBoxTitleRect
  // gives, while its room is the whole box, so only the box's own edges can cut it.
  if (auto* box = qobject_cast<QGroupBox*>(w)) {
    if (box->title().isEmpty()) return std::nullopt;
    const QRect text =
        Aligned(Qt::AlignLeft | Qt::AlignVCenter, LinesSize(box->font(), box->title()), GroupBoxTitleRect(*box));
    return TextSpot{box->title(), text, box->rect()};
  }
  if (auto* l = qobject_cast<QLabel*>(w)) {
    if (l->text().isEmpty()) return std::nullopt;
    // contentsRect excludes the label's frame and margins, which is the room its alignment works
    // in.
    const QRect room = l->contentsRect();
    return TextSpot{l->text(), Aligned(l->alignment(), LinesSize(l->font(), l->text()), room), room};
  }
  // cursorRect works in viewport pixels, so adding the viewport's top moves the lines into the
  // box's pixels. The height adds 1 because QRect's bottom is inclusive: a top of 4 and a bottom
  // of 33 give 30 rows.
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
    if (e->toPlainText().isEmpty()) return std::nullopt;
    // Its lines as laid out in the box's width, from the first line's top
    // to the last one's bottom, within the viewport that shows them.
    QTextCursor end(e->document());
    end.movePosition(QTextCursor::End);
    const int top = e->cursorRect(QTextCursor(e->document())).top(), bottom = e->cursorRect(end).bottom();
    const QRect room = e->viewport()->geometry();
    const QRect drawn(room.left(), room.top() + top, room.width(), bottom - top + 1);
    return TextSpot{e->toPlainText(), drawn, room};
  }
  // Empty text yields no spot, even when the box shows a placeholder.
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    if (e->text().isEmpty()) return std::nullopt;
    // Qt's line edit keeps two pixels beside the text and one above and below.
    const QRect room = e->rect().adjusted(2, 1, -2, -1);
    return TextSpot{e->text(), Aligned(e->alignment(), LinesSize(e->font(), e->text()), room), room};
  }
  // These defaults stand for command buttons: their text is centred inside the bevel.
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  Qt::Alignment align = Qt::AlignCenter;
  if (qobject_cast<QRadioButton*>(w)) {
    contents = QStyle::SE_RadioButtonContents;
    align = Qt::AlignLeft | Qt::AlignVCenter;
  } else if (qobject_cast<QCheckBox*>(w)) {
    contents = QStyle::SE_CheckBoxContents;
    align = Qt::AlignLeft | Qt::AlignVCenter;
  } else if (!qobject_cast<QPushButton*>(w)) {
    return std::nullopt;
  }
  // Reached only for the radio, check and push buttons, and all three derive from QAbstractButton.
  const QString text = static_cast<QAbstractButton*>(w)->text();
  if (text.isEmpty()) return std::nullopt;
  const QRect room = ButtonRoom(w, text, contents);
  // TextShowMnemonic keeps an & marker from being counted as a character, so the size matches the
  // drawn text with its underlined letter.
  const QSize size = Ceil(QFontMetricsF(w->font()).size(Qt::TextShowMnemonic, text));
  return TextSpot{text, Aligned(align, size, room), room};
}

// Each ancestor's rectangle is mapped into w's pixels and intersected with `r`, and the loop stops
// after `top` is applied. If `top` is not an ancestor, clipping goes on up to the top-level
// widget.
QRect ClippedByContainers(QWidget* w, QWidget* top, QRect r) {
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    r &= QRect(w->mapFrom(p, QPoint(0, 0)), p->size());
    if (p == top) break;
  }
  return r;
}

std::optional<QRect> OpaquePart(QWidget* w) {
  // isHidden reads only the widget's own flag, not its parents'.
  if (w->isHidden()) return std::nullopt;
  // A label that does not fill its background hides only its drawn text, and an empty label hides
  // nothing.
  if (auto* l = qobject_cast<QLabel*>(w); l && !l->autoFillBackground()) {
    const auto spot = SpotOf(l);
    if (!spot) return std::nullopt;
    return spot->drawn;
  }
  // A LineWidget, recognised by its class name, hides nothing.
  if (w->metaObject()->className() == QByteArray("LineWidget")) return std::nullopt;
  return w->rect();
}

// A control counts as on show only with a widget that is not itself hidden, as well as its own
// showing state.
bool Shows(const Control& c) { return c.IsShowing() && c.widget() && !c.widget()->isHidden(); }

Measure::Measure(const Form& form) : client_(form.clientArea()) {
  for (Control* c : form.Controls()) byWidget_[c->widget()] = c;
}

// Widgets that are not the form's controls are named by their Qt class name.
std::string Measure::NameOf(QWidget* w) const {
  const auto it = byWidget_.find(w);
  return it == byWidget_.end() ? std::string(w->metaObject()->className()) : ControlName(*it->second);
}

// Only the form's controls count as covers. The opaque part's corner is mapped from `above`
// through the client area into w's pixels, so `above` and w may sit in different containers. Empty
// overlaps are dropped.
void Measure::Add(QWidget* w, const QRect& r, QWidget* above, std::vector<Cover>& covers) const {
  if (!byWidget_.count(above)) return;
  const auto part = OpaquePart(above);
  if (!part) return;
  const QPoint at = w->mapFrom(client_, above->mapTo(client_, part->topLeft()));
  const QRect hidden = QRect(at, part->size()) & r;
  if (!hidden.isEmpty()) covers.push_back({above, hidden});
}

// Qt keeps a parent's children list in stacking order, last in front, so own children always lie
// over w and later siblings lie over it.
std::vector<Measure::Cover> Measure::Covers(QWidget* w, const QRect& r, bool ownControls) const {
  std::vector<Cover> covers;
  if (ownControls)
    for (QObject* o : w->children())
      if (auto* child = qobject_cast<QWidget*>(o)) Add(w, r, child, covers);
  // Climbs from w through its containers, stopping at the client area's direct children. If w has
  // no parent, no sibling is checked.
  for (QWidget* child = w; child->parentWidget() && child->parentWidget() != client_; child = child->parentWidget()) {
    const QObjectList& siblings = child->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(child) + 1; i < siblings.size(); ++i)
      if (auto* above = qobject_cast<QWidget*>(siblings[i])) Add(w, r, above, covers);
  }
  return covers;
}

std::string Overhang(const QRect& inner, const QRect& outer) {
  std::string out;
  auto side = [&](int by, const char* name) {
    if (by > 0) out += (out.empty() ? "" : ", ") + Px(by) + " " + name;
  };
  side(outer.left() - inner.left(), "at the left");
  side(inner.right() - outer.right(), "at the right");
  side(outer.top() - inner.top(), "at the top");
  side(inner.bottom() - outer.bottom(), "at the bottom");
  return out;
}

std::string Px(int n) { return std::to_string(n) + " px"; }
