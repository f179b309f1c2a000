/*
 * Holds the state and behaviour shared by all form controls: geometry in twips, visibility,
 * enablement, colours, font, tooltip and pointer. Each setting is stored first and pushed to the
 * Qt widget only once AttachWidget has set the widget. User events enter through the lowercase
 * methods, which check UserMayAct, open a HandlerScope on the form and call the handler. The Raise
 * methods call a handler inside a scope without that check. Geometry changes cascade to contained
 * controls, and labels and text boxes on one row re-place each other so that text boxes stay clear
 * of label text.
 */
#include "platform/ui/control.h"

#include <QFont>
#include <QPalette>
#include <QScopedValueRollback>
#include <QWidget>
#include <cmath>

#include "platform/qt/control_bridge.h"
#include "platform/qt/font_mapping.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/text_fit.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/handler_scope.h"

namespace {

// Whether an event that no handler needs to take (a move of the pointer, a
// button let go, a key released, a double click) is taken: by the control's
// own handler `own`, or, for an element of a control array, by the array's.
// An event that none takes is no command: no handler scope, no check after it.
template <class Own, class Shared>
bool Taken(const Own& own, const ControlArrayHandlers* array, Shared ControlArrayHandlers::*shared) {
  // With no own handler nothing is taken. For an array element, the array's matching shared
  // handler must also be set.
  return own && (array == nullptr || array->*shared);
}

}  // namespace

Control::Control(Form& form, Control* container, ControlKind kind, std::string name, int index)
    : form_(form), container_(container), kind_(kind), name_(std::move(name)), index_(index) {
  // A new control copies the form's current font name and size.
  fontName_ = form.FontName();
  fontSize_ = form.FontSize();
}

Control::~Control() {
  // Clears the form's focus pointer so the form keeps no pointer to this control.
  if (form_.focus_ == this) form_.focus_ = nullptr;
  delete widget_;
}

QWidget* Control::ParentWidget() const {
  // A control inside a container that offers a child area goes there; any other control goes into
  // the form's client area.
  if (container_ && container_->childArea()) return container_->childArea();
  return form_.clientArea();
}

namespace {
constexpr const char* kControlProperty = "fla_control";
}

const Control* ControlOfWidget(const QWidget* w) {
  // Reads back the pointer that AttachWidget stored; a widget without the property gives null.
  return w ? static_cast<const Control*>(w->property(kControlProperty).value<void*>()) : nullptr;
}

void Control::AttachWidget(QWidget* widget) {
  widget_ = widget;
  widget_->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
  // The bridge is created after the property is set and attached after the focus policy is chosen.
  // Font, geometry and visibility are then applied, so settings made before the widget existed
  // take effect now.
  bridge_ = std::make_unique<ControlBridge>(*this);
  widget_->setFocusPolicy(CanTakeFocus() ? Qt::StrongFocus : Qt::NoFocus);
  bridge_->Attach(widget_);
  ApplyFont();
  GeometryChanged();
  widget_->setVisible(visible_);
}

void Control::SetLeft(float twips) {
  left_ = twips;
  GeometryChanged();
}
void Control::SetTop(float twips) {
  top_ = twips;
  GeometryChanged();
}
void Control::SetWidth(float twips) {
  width_ = twips;
  GeometryChanged();
}
void Control::SetHeight(float twips) {
  height_ = twips;
  GeometryChanged();
}
void Control::Move(float left, float top, float width, float height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  GeometryChanged();
}

void Control::GeometryChanged() {
  // Before a widget is attached, only the stored twips change.
  if (!widget_) return;
  // The old rectangle is kept so that a label also clears the text boxes on the row it left.
  const QRect before = widget_->geometry();
  PlaceWidget();
  if (childArea()) {
    // Contained controls are placed relative to this control's child area, so they are re-placed
    // too, recursively.
    for (const auto& c : form_.controls_)
      if (c->container_ == this) c->GeometryChanged();
  }
  if (kind_ == ControlKind::Label) PlaceTextBoxesBeside(before | widget_->geometry());
}

QRect Control::GivenRect() const {
  // Each edge is converted separately and the size is taken as the difference, so controls that
  // share an edge in twips share it in pixels. A negative size becomes 0.
  const int x = TwipsToPixelsX(left_), y = TwipsToPixelsY(top_);
  const int w = std::max(0, TwipsToPixelsX(left_ + width_) - x);
  const int h = std::max(0, TwipsToPixelsY(top_ + height_) - y);
  return {x, y, w, h};
}

void Control::PlaceWidget() {
  const QRect given = GivenRect();
  // Controls that keep their given rectangle skip fitting; all others are fitted to their text by
  // FitToText.
  if (KeepsGivenRect()) {
    widget_->setGeometry(given);
    return;
  }
  // The labels on the box's row, as far as it might reach.
  std::vector<QWidget*> labels;
  if (kind_ == ControlKind::TextBox) {
    // The row spans the full width over the box's given height. Only visible labels in the same
    // container are collected.
    const QRect row(0, given.top(), QWIDGETSIZE_MAX, given.height());
    for (const auto& c : form_.controls_)
      if (c->kind_ == ControlKind::Label && c->container_ == container_ && c->widget_ && !c->widget_->isHidden() &&
          c->widget_->geometry().intersects(row))
        labels.push_back(c->widget_);
  }
  FitToText(*widget_, {given, DrawingFont(), ShowsProgramText(), IsGridCell(), labels});
}

// A label's text keeps the text boxes on its row (`area`: where it was and
// is) clear of it.
void Control::PlaceTextBoxesBeside(const QRect& area) {
  // A text box is re-placed when either its current widget rectangle or its given rectangle meets
  // the row.
  const QRect row(0, area.top(), QWIDGETSIZE_MAX, area.height());
  for (const auto& c : form_.controls_)
    if (c->kind_ == ControlKind::TextBox && c->container_ == container_ && c->widget_ &&
        (c->widget_->geometry().intersects(row) || c->GivenRect().intersects(row)))
      c->PlaceWidget();
}

QFont Control::DrawingFont() const {
  // A font size of 0 or less falls back to 8.25 points.
  return MakeDrawingFont(fontName_, fontSize_ > 0 ? fontSize_ : 8.25, fontBold_, fontItalic_);
}

// Hiding or disabling the widget that has Qt's focus makes Qt pass the focus
// on; the form's focus model decides focus moves, so Qt's move is not taken
// as the user's.
void Control::SetVisible(bool on) {
  visible_ = on;
  if (!widget_) return;
  // syncingQt_ is true only during the Qt call and is restored to its previous value afterwards.
  const QScopedValueRollback syncing(form_.syncingQt_, true);
  widget_->setVisible(on);
  // A label that appears or disappears changes what the text boxes on its row must avoid.
  if (kind_ == ControlKind::Label) PlaceTextBoxesBeside(widget_->geometry());
}

bool Control::IsShowing() const {
  // The control counts as showing only if it and every container up the chain are visible; the
  // widget's own state is not consulted.
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible_) return false;
  return true;
}

void Control::SetEnabled(bool on) {
  enabled_ = on;
  if (!widget_) return;
  const QScopedValueRollback syncing(form_.syncingQt_, true);
  widget_->setEnabled(on);
}

bool Control::IsEnabledInForm() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->enabled_) return false;
  return true;
}

void Control::SetForeColor(int32_t colour) {
  foreColor_ = colour;
  ApplyColours();
}
void Control::SetBackColor(int32_t colour) {
  backColor_ = colour;
  ApplyColours();
}

void Control::ApplyColours() {
  if (!widget_) return;
  QPalette pal = widget_->palette();
  // Colours left at kDefaultColour keep the palette's own. A custom background also needs
  // auto-fill for Qt to paint it.
  if (foreColor_ != kDefaultColour) {
    const QColor c = ToQColor(foreColor_, widget_);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) pal.setColor(role, c);
  }
  if (backColor_ != kDefaultColour) {
    const QColor c = ToQColor(backColor_, widget_);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) pal.setColor(role, c);
    widget_->setAutoFillBackground(true);
  }
  widget_->setPalette(pal);
}

// Rounds to four decimal places: 9.123456 gives 9.1235.
double Control::FontObjectSize() const { return std::round(fontSize_ * 10000.0) / 10000.0; }

void Control::SetFontName(const std::string& name) {
  fontName_ = name;
  ApplyFont();
}
void Control::SetFontSize(float points) {
  fontSize_ = points;
  ApplyFont();
}
void Control::SetFontObjectSize(double points) {
  // The font object keeps its size to four decimal places.
  fontSize_ = std::round(points * 10000.0) / 10000.0;
  ApplyFont();
}
void Control::SetFontBold(bool on) {
  fontBold_ = on;
  ApplyFont();
}
void Control::SetFontItalic(bool on) {
  fontItalic_ = on;
  ApplyFont();
}

void Control::ApplyFont() {
  if (!widget_) return;
  widget_->setFont(DrawingFont());
  FontChanged();
}

void Control::SetToolTipText(const std::string& text) {
  toolTip_ = text;
  if (widget_) widget_->setToolTip(ToQ(text));
}

void Control::SetMousePointer(int pointer) {
  mousePointer_ = pointer;
  if (!widget_) return;
  // kPointerDefault removes the widget's own cursor so that the inherited one applies.
  if (pointer == kPointerDefault)
    widget_->unsetCursor();
  else
    widget_->setCursor(CursorShapeFor(pointer));
}

void Control::SetFocus() { form_.MoveFocus(this); }
bool Control::HasFocus() const { return form_.ActiveControl() == this; }

void Control::RaiseClick() {
  // The handler scope is opened even when no handler is set.
  const HandlerScope handler(form_);
  if (onClick) onClick();
}
void Control::RaiseChange() {
  const HandlerScope handler(form_);
  if (onChange) onChange();
}
void Control::RaiseGotFocus() {
  const HandlerScope handler(form_);
  if (onGotFocus) onGotFocus();
}
void Control::RaiseLostFocus() {
  const HandlerScope handler(form_);
  if (onLostFocus) onLostFocus();
}

bool Control::UserMayAct(bool starts) const {
  // `starts` tells the form whether this event begins a user action. Key presses, key-ups,
  // mouse-ups and mouse moves pass false.
  return IsEnabledInForm() && form_.AdmitsUserInput({.control = this, .starts = starts});
}

void Control::click() {
  if (!UserMayAct(true)) return;
  const HandlerScope command(form_);  // the focus moved and the click are one command
  // Focus moves before Click is raised, so the handler sees the new focus.
  if (CanTakeFocus()) form_.MoveFocus(this);
  RaiseClick();
}

void Control::dblClick() {
  // A double click with no handler, or with no array handler for an array element, returns before
  // any check and opens no scope.
  if (!Taken(onDblClick, array_, &ControlArrayHandlers::onDblClick) || !UserMayAct(true)) return;
  const HandlerScope handler(form_);
  onDblClick();
}

bool Control::FormTakesKey(int keyCode, int shift) {
  if (keyCode == kKeyTab) {
    // Tab and Shift+Tab move along the form's tab order and never reach KeyDown.
    form_.MoveFocus(form_.NextInTabOrder(this, (shift & kShiftMask) != 0));
    return true;
  }
  // A command button with the focus is the one Enter presses, default or not.
  if (keyCode == kKeyReturn && kind_ == ControlKind::CommandButton) {
    // Enter on a focused command button raises its Click directly and goes no further.
    RaiseClick();
    return true;
  }
  if (keyCode == kKeyReturn && TypesEnter()) return false;  // a new line
  // Any other key goes to the form, which may press the default or cancel button; the form's
  // answer decides whether KeyDown is raised.
  return form_.PressDefaultOrCancel(keyCode);
}

void Control::RaiseKeyDown(int& keyCode, int shift) {
  const HandlerScope handler(form_);
  if (onKeyDown) onKeyDown(keyCode, shift);
}

void Control::keyDown(int keyCode, int shift) {
  if (!UserMayAct(true)) return;
  const HandlerScope command(form_);  // a focus moved by Tab is the key's command
  if (FormTakesKey(keyCode, shift)) return;
  int code = keyCode;
  RaiseKeyDown(code, shift);
  // KeyDown may change the code. A KeyPress follows only when the resulting code is Return,
  // Backspace or Escape, and it carries that code.
  if (code == kKeyReturn || code == kKeyBack || code == kKeyEscape) keyPress(code);
}

int Control::keyPress(int keyAscii) {
  int ascii = keyAscii;
  // Returns 0 when input is refused; otherwise it returns the code as the handler left it.
  if (!UserMayAct(false)) return 0;
  const HandlerScope handler(form_);
  if (onKeyPress) onKeyPress(ascii);
  return ascii;
}

void Control::keyUp(int keyCode, int shift) {
  if (!Taken(onKeyUp, array_, &ControlArrayHandlers::onKeyUp) || !UserMayAct(false)) return;
  const HandlerScope handler(form_);
  onKeyUp(keyCode, shift);
}

void Control::PixelsToScale(double px, double py, float& x, float& y) const {
  x = static_cast<float>(px * TwipsPerPixelX());
  y = static_cast<float>(py * TwipsPerPixelY());
}

void Control::RaiseMouse(int which, int button, int shift, double px, double py) {
  // Controls in a disabled chain raise no mouse events. `which` selects the handler: 0 for down, 1
  // for up, any other value for move.
  if (!IsEnabledInForm()) return;
  float x = 0, y = 0;
  // Positions arrive in pixels, while handlers receive twips.
  PixelsToScale(px, py, x, y);
  const auto& handler = which == 0 ? onMouseDown : which == 1 ? onMouseUp : onMouseMove;
  const auto shared = which == 0 ? &ControlArrayHandlers::onMouseDown
                      : which == 1 ? &ControlArrayHandlers::onMouseUp
                                   : &ControlArrayHandlers::onMouseMove;
  if (!Taken(handler, array_, shared)) return;  // a move that no handler takes is no command
  const HandlerScope scope(form_);
  handler(button, shift, x, y);
}

void Control::mouseDown(int button, int shift, float x, float y) {
  if (!UserMayAct(true)) return;
  const HandlerScope handler(form_);
  // Only a press that includes the left button moves the focus, and it moves before MouseDown
  // runs.
  if (CanTakeFocus() && (button & kLeftButton)) form_.MoveFocus(this);
  if (onMouseDown) onMouseDown(button, shift, x, y);
}
void Control::mouseUp(int button, int shift, float x, float y) {
  if (!Taken(onMouseUp, array_, &ControlArrayHandlers::onMouseUp) || !UserMayAct(false)) return;
  const HandlerScope handler(form_);
  onMouseUp(button, shift, x, y);
}
void Control::mouseMove(int button, int shift, float x, float y) {
  if (!Taken(onMouseMove, array_, &ControlArrayHandlers::onMouseMove) || !UserMayAct(false)) return;
  const HandlerScope handler(form_);
  onMouseMove(button, shift, x, y);
}
