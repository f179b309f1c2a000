#pragma once

// Where texts stand on a window and what lies over them: the pieces that
// the measures of shown texts, drawn texts and covered texts share.

#include <QRect>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <vector>

class Control;
class Form;
class QWidget;

// Where a widget draws its text and the room it has for it, in the widget's
// own pixels.
struct TextSpot {
  QString text;
  QRect drawn;
  QRect room;
};

// The text of a label, text box, command button, option button, check box
// or frame caption (none for another widget or an empty text).
std::optional<TextSpot> SpotOf(QWidget* w);

// The part of `r` (in w's pixels) that w's containers up to `top` leave in sight.
QRect ClippedByContainers(QWidget* w, QWidget* top, QRect r);

// What of a widget hides what lies under it: a label only its text (unless
// it paints its background), a line nothing, every other widget its whole
// rectangle; nothing for a hidden widget. In the widget's own pixels.
std::optional<QRect> OpaquePart(QWidget* w);

// Whether the control is on show: visible, in containers that are.
bool Shows(const Control& c);

// The controls of a window by their widgets, and what lies over a part of one.
class Measure {
 public:
  explicit Measure(const Form& form);

  std::string NameOf(QWidget* w) const;

  // The controls that lie over part of `r` (in w's pixels) inside the
  // window's controls: later siblings of w or of one of its containers
  // below the window itself, and w's own controls (a frame's over its
  // caption, a picture's over what is drawn on it) where `ownControls`.
  // The window's own controls, which lie over each other on purpose (the
  // working frames over the main view), are measured apart.
  struct Cover {
    QWidget* above;
    QRect hidden;  // in w's pixels
  };
  std::vector<Cover> Covers(QWidget* w, const QRect& r, bool ownControls) const;

  QWidget* client() const { return client_; }

 private:
  void Add(QWidget* w, const QRect& r, QWidget* above, std::vector<Cover>& covers) const;

  QWidget* client_;
  std::map<QWidget*, Control*> byWidget_;
};

// How far `inner` reaches past `outer`, side by side ("" when it lies inside).
std::string Overhang(const QRect& inner, const QRect& outer);

std::string Px(int n);
