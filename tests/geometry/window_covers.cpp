/*
 * Reports texts on show that one of the window's own controls covers, when that control stands in
 * front of the one holding the text. WindowStack records the client area's direct controls on show
 * in children order, last in front, marking floating and in-place frames. TextsOnShow gathers
 * every control text and every text drawn on a picture, clipped by their containers, in client
 * pixels. For each text, the check finds its holder, skips a holder wholly hidden (cached per
 * holder) and reports every front control whose opaque part overlaps the text.
 * TextsNotWholeInSight joins this with the other checks.
 */
#include "geometry/window_covers.h"

#include <QRegion>
#include <QWidget>
#include <algorithm>
#include <map>
#include <optional>

#include "geometry/drawn_texts.h"
#include "geometry/list_items.h"
#include "geometry/text_spots.h"
#include "platform/ui/form.h"

namespace {

// Narrower than this, what shows of a control beneath others is no part of
// it that a user could read.
constexpr int kSliver = 3;

// The window's own controls on show, in the order they lie on it (the last
// in front).
class WindowStack {
 public:
  // Only controls with no container that are on show enter the map. An in-place name also marks
  // the control as floating, so About counts among the floating frames.
  WindowStack(const Form& form, const std::vector<std::string>& floating, const std::vector<std::string>& inPlace)
      : client_(form.clientArea()) {
    auto named = [](const std::vector<std::string>& names, const Control* c) {
      return std::find(names.begin(), names.end(), c->Name()) != names.end();
    };
    for (Control* c : form.Controls()) {
      if (c->Container() || !Shows(*c)) continue;
      byWidget_[c->widget()] = {c, named(floating, c) || named(inPlace, c), named(inPlace, c)};
    }
    // The stack follows the client area's children list, so the last one stands in front. A mapped
    // widget that is not a direct child of the client never enters it.
    for (QObject* o : client_->children())
      if (auto* w = qobject_cast<QWidget*>(o); w && byWidget_.count(w)) stack_.push_back(w);
  }

  // The control of the window that holds `w` (w itself or one of its containers).
  QWidget* Holder(QWidget* w) const {
    while (w->parentWidget() && w->parentWidget() != client_) w = w->parentWidget();
    return w;
  }

  // The window's controls in front of `holder` that may hide its texts.
  std::vector<QWidget*> InFront(QWidget* holder) const {
    std::vector<QWidget*> front;
    const auto at = std::find(stack_.begin(), stack_.end(), holder);
    if (at == stack_.end()) return front;
    const Entry& beneath = byWidget_.at(holder);
    // A non-floating frame is the main view, and floating frames may lie over it, so they are left
    // out. Every other holder gets all controls in front of it.
    const bool view = beneath.control->Kind() == ControlKind::Frame && !beneath.floats;
    for (auto it = at + 1; it != stack_.end(); ++it)
      if (!(view && byWidget_.at(*it).floats)) front.push_back(*it);
    return front;
  }

  // Whether `holder` is wholly hidden by the controls in front of it.
  bool Hidden(QWidget* holder) const {
    const auto at = std::find(stack_.begin(), stack_.end(), holder);
    // A holder missing from the stack is treated as hidden, so its texts are skipped.
    if (at == stack_.end()) return true;
    // The geometry and the translated opaque parts are all in client pixels. Every front control
    // is subtracted, floating or not.
    QRegion inSight(holder->geometry());
    for (auto it = at + 1; it != stack_.end(); ++it)
      if (const auto part = OpaquePart(*it)) inSight -= part->translated((*it)->pos());
    // Any remaining piece at least 3 x 3 leaves the holder on show. A 2-pixel strip along its edge
    // does not.
    for (const QRect& r : inSight)
      if (r.width() >= kSliver && r.height() >= kSliver) return false;
    return true;
  }

  // Whether `front`, in front of `holder`, may hide whole texts of it.
  bool HidesWhole(QWidget* front, QWidget* holder) const {
    // Whole texts may be hidden only by an in-place frame over a floating one.
    return byWidget_.at(front).inPlace && byWidget_.at(holder).floats;
  }

  std::string Name(QWidget* w) const { return ControlName(*byWidget_.at(w).control); }
  QWidget* client() const { return client_; }

 private:
  struct Entry {
    Control* control;
    bool floats, inPlace;
  };
  QWidget* client_;
  std::map<QWidget*, Entry> byWidget_;
  std::vector<QWidget*> stack_;
};

// A text's place in sight, in the window's pixels.
struct ShownText {
  QWidget* owner;
  std::string name, text;
  QRect place;
};

// A text that its containers clip away entirely is dropped. Only the part of a spot inside its
// room is kept.
std::vector<ShownText> TextsOnShow(const Form& form, QWidget* client) {
  std::vector<ShownText> texts;
  auto add = [&](QWidget* w, std::string name, std::string text, const QRect& r) {
    const QRect inSight = ClippedByContainers(w, client, r);
    if (!inSight.isEmpty())
      texts.push_back({w, std::move(name), std::move(text), inSight.translated(w->mapTo(client, QPoint(0, 0)))});
  };
  for (Control* c : form.Controls()) {
    if (!Shows(*c)) continue;
    if (const auto spot = SpotOf(c->widget()))
      add(c->widget(), ControlName(*c), spot->text.toStdString(), spot->drawn & spot->room);
  }
  // Drawn texts are clipped to the picture's contents rectangle and named with " (drawn)".
  for (const DrawnText& d : DrawnTexts(form))
    add(d.picture->widget(), ControlName(*d.picture) + " (drawn)", d.text, d.ink & d.picture->widget()->contentsRect());
  return texts;
}

}  // namespace

std::vector<ShownFault> TextsUnderTheWindowsControls(const Form& form, const std::vector<std::string>& floating,
                                                     const std::vector<std::string>& inPlace) {
  const WindowStack stack(form, floating, inPlace);
  std::vector<ShownFault> faults;
  // Caches Hidden per holder, since many texts share one holder.
  std::map<QWidget*, bool> hidden;
  for (const ShownText& t : TextsOnShow(form, stack.client())) {
    QWidget* holder = stack.Holder(t.owner);
    if (!hidden.count(holder)) hidden[holder] = stack.Hidden(holder);
    if (hidden[holder]) continue;
    for (QWidget* front : stack.InFront(holder)) {
      const auto part = OpaquePart(front);
      if (!part) continue;
      // A front control is a direct child of the client, so its pos() puts its opaque part in
      // client pixels, like t.place.
      const QRect over = part->translated(front->pos()) & t.place;
      // A partial cover is always a fault. A whole one is excused only for an in-place frame over
      // a floating frame.
      if (!over.isEmpty() && !(over == t.place && stack.HidesWhole(front, holder)))
        faults.push_back({t.name, t.text,
                          "lies under " + stack.Name(front) + " over " + Px(over.width()) + " x " + Px(over.height())});
    }
  }
  return faults;
}

const std::vector<std::string>& MainWindowFramesOverTheView() {
  static const std::vector<std::string> names = {
      "frm_analysis", "frm_Load_Dbase", "Frm_MCS_opt", "frm_data_serv", "frm_about", "frm_Fatigue_Dbase",
      "frm_settings", "frm_HistSH",     "frm_SpectrSH", "frm_DistrSH"};
  return names;
}

const std::vector<std::string>& MainWindowFramesInPlace() {
  static const std::vector<std::string> names = {"frm_about"};
  return names;
}

// Faults come in a fixed order: cut texts, drawn texts, list items, window covers, then texts
// under frames, with no removal of duplicates.
std::vector<ShownFault> TextsNotWholeInSight(const Form& form) {
  std::vector<ShownFault> faults = CutTexts(form);
  for (auto more : {CutDrawnTexts(form), CutListItems(form),
                    TextsUnderTheWindowsControls(form, MainWindowFramesOverTheView(), MainWindowFramesInPlace()),
                    TextsUnderFrames(form)})
    faults.insert(faults.end(), more.begin(), more.end());
  return faults;
}
