#include "geometry/shown_texts.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "geometry/text_spots.h"
#include "platform/qt/text_fit.h"
#include "platform/ui/form.h"

namespace {

// A box lying over a caption may hide the caption's number (the box shows
// it); it must not cut a character, nor hide any other.
bool MayHide(QChar c) { return c.isDigit() || QStringLiteral(" .+-E").contains(c); }

// What a cover hides of a label's one-line text drawn at `text` (label's
// pixels): "" when it hides nothing but whole characters of a number. A
// character counts by its ink, not by its advance.
std::string HiddenCharacters(const QLabel& label, const QRect& text, const QRect& cover) {
  const QFontMetricsF fm(label.font());
  const QString t = label.text();
  double x = text.left();
  std::string hidden;
  for (qsizetype i = 0; i < t.size(); x += fm.horizontalAdvance(t[i]), ++i) {
    if (t[i].isSpace()) continue;
    const QRectF ink = fm.boundingRect(t[i]).translated(x, 0);
    const double over = std::min(ink.right(), cover.right() + 1.0) - std::max(ink.left(), 1.0 * cover.left());
    if (over <= 0.5) continue;
    const bool whole = over >= ink.width() - 0.5;
    if (whole && MayHide(t[i])) continue;
    hidden += std::string(whole ? "hides '" : "cuts '") + QString(t[i]).toStdString() + "' ";
  }
  return hidden;
}

}  // namespace

std::string ControlName(const Control& c) {
  return c.Index() < 0 ? c.Name() : c.Name() + "(" + std::to_string(c.Index()) + ")";
}

std::vector<ShownFault> CutTexts(const Form& form) {
  const Measure m(form);
  std::vector<ShownFault> faults;
  for (Control* c : form.Controls()) {
    if (!Shows(*c)) continue;
    QWidget* w = c->widget();
    const auto spot = SpotOf(w);
    if (!spot) continue;
    const std::string text = spot->text.toStdString();
    const std::string name = ControlName(*c);
    if (const std::string cut = Overhang(spot->drawn, spot->room); !cut.empty())
      faults.push_back({name, text, "missing " + cut + " (text " + std::to_string(spot->drawn.width()) + " x " +
                                        std::to_string(spot->drawn.height()) + ", room " +
                                        std::to_string(spot->room.width()) + " x " +
                                        std::to_string(spot->room.height()) + ")"});
    // A one-line box is as tall as its font needs, as a classic edit box.
    if (qobject_cast<QLineEdit*>(w) && spot->room.height() > spot->drawn.height() + 1)
      faults.push_back({name, text, "is " + Px(spot->room.height() - spot->drawn.height()) + " taller than its text"});
    const QRect inSight = ClippedByContainers(w, m.client(), spot->drawn & spot->room);
    if (const std::string clipped = Overhang(spot->drawn & spot->room, inSight); !clipped.empty())
      faults.push_back({name, text, "clipped by its container, " + clipped});
    for (const auto& [above, hidden] : m.Covers(w, inSight, qobject_cast<QGroupBox*>(w) != nullptr)) {
      auto* label = qobject_cast<QLabel*>(w);
      // A box to type a new value in may stand in for the whole label.
      if (label && qobject_cast<QLineEdit*>(above) && hidden.contains(spot->drawn & inSight)) continue;
      const std::string what = label && !spot->text.contains('\n') ? HiddenCharacters(*label, spot->drawn, hidden)
                                                                    : "covers " + Px(hidden.width()) + " x " +
                                                                          Px(hidden.height()) + " ";
      if (!what.empty()) faults.push_back({name, text, m.NameOf(above) + " " + what + "of it"});
    }
  }
  return faults;
}

std::vector<ShownFault> ControlsOutsideTheirFrames(const Form& form) {
  std::vector<ShownFault> faults;
  for (Control* c : form.Controls()) {
    Control* container = c->Container();
    if (!container || !Shows(*c) || c->Kind() == ControlKind::Line) continue;
    const std::string out = Overhang(c->widget()->geometry(), InnerArea(*container->widget()));
    if (!out.empty()) faults.push_back({ControlName(*c), "", "sticks out of " + ControlName(*container) + " " + out});
  }
  return faults;
}

std::vector<ShownFault> FramesNotWholeInTheWindow(const Form& form, const std::vector<std::string>& floating) {
  // Narrower than this, a strip of the window beneath a frame shows no
  // border of the frame's own.
  constexpr int kStripBeneath = 4;
  std::vector<ShownFault> faults;
  const QRect window = form.clientArea()->rect();
  for (Control* c : form.Controls()) {
    if (c->Container() || c->Kind() != ControlKind::Frame || !Shows(*c)) continue;
    const QRect frame = c->widget()->geometry();
    if (const std::string out = Overhang(frame, window); !out.empty()) {
      faults.push_back({ControlName(*c), "", "reaches past the window " + out});
      continue;
    }
    const int beneath = window.bottom() - frame.bottom();
    const bool floats = std::find(floating.begin(), floating.end(), c->Name()) != floating.end();
    if (floats && beneath < kStripBeneath)
      faults.push_back({ControlName(*c), "", "stands " + Px(beneath) + " above the window's bottom edge"});
  }
  return faults;
}

std::vector<ShownFault> TextsUnderFrames(const Form& form) {
  const Measure m(form);
  std::vector<ShownFault> faults;
  for (Control* c : form.Controls()) {
    if (c->Container() || c->Kind() != ControlKind::Label || !Shows(*c)) continue;
    const auto spot = SpotOf(c->widget());
    if (!spot) continue;
    for (Control* f : form.Controls()) {
      if (f->Container() || f->Kind() != ControlKind::Frame || !Shows(*f)) continue;
      const QRect over = spot->drawn.translated(c->widget()->pos()) & f->widget()->geometry();
      if (!over.isEmpty())
        faults.push_back({ControlName(*c), spot->text.toStdString(),
                          "lies under " + ControlName(*f) + " over " + Px(over.width()) + " x " + Px(over.height())});
    }
  }
  return faults;
}
