/*
 * Asks a form whether it admits each mouse, wheel, key and shortcut event before Qt delivers it,
 * and swallows the event when it does not. The filter finds the widget the event is aimed at and
 * walks up its parents to the control or form window that owns it. Mouse and wheel events arrive
 * at a QWindow, so the widget under the pointer is found through the top-level widget of that
 * window. Presses, double clicks and first key presses are marked as starting an input, unlike the
 * moves, repeats and releases that follow.
 */
#include "platform/qt/input_gate_filter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include "platform/qt/form_window.h"
#include "platform/ui/form.h"

namespace {

// What an input is aimed at: a control, the bare window of a form, or
// nothing the gate judges.
struct Aim {
  const Control* control = nullptr;
  const Form* form = nullptr;
};

Aim AimOf(QWidget* w) {
  for (; w; w = w->parentWidget()) {
    // Menus stop the walk with an empty aim.
    if (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w)) return {};
    if (const Control* c = ControlOfWidget(w)) return {c, &c->ParentForm()};
    if (auto* window = dynamic_cast<FormWindow*>(w)) return {nullptr, &window->form()};
    // Reaching a top-level that is no form window stops the walk, so dialogs and message boxes
    // pass.
    if (w->isWindow()) return {};
  }
  return {};
}

QWidget* TopLevelOf(const QWindow* window) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowHandle() == window) return w;
  return nullptr;
}

// The widget under a mouse or wheel event that Qt delivers to a window.
QWidget* WidgetUnder(QObject* watched, QPointF pos) {
  auto* window = qobject_cast<QWindow*>(watched);
  if (!window) return nullptr;
  QWidget* top = TopLevelOf(window);
  if (!top) return nullptr;
  // The position is relative to the window. Where no child lies under it, the top-level itself is
  // the target.
  QWidget* child = top->childAt(pos.toPoint());
  return child ? child : top;
}

class InputGateFilter : public QObject {
 public:
  explicit InputGateFilter(QObject* parent) : QObject(parent) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    QWidget* target = nullptr;
    bool starts = false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        starts = true;
        [[fallthrough]];
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
        target = WidgetUnder(watched, static_cast<QMouseEvent*>(event)->position());
        break;
      case QEvent::Wheel:
        target = WidgetUnder(watched, static_cast<QWheelEvent*>(event)->position());
        break;
      case QEvent::KeyPress:
        // Auto-repeated presses continue an input already judged.
        starts = !static_cast<QKeyEvent*>(event)->isAutoRepeat();
        [[fallthrough]];
      case QEvent::KeyRelease:
      case QEvent::Shortcut:
        target = qobject_cast<QWidget*>(watched);
        break;
      default:
        return false;
    }
    if (!target) return false;
    const Aim aim = AimOf(target);
    if (!aim.form) return false;
    // Returning true drops the event before any widget sees it.
    return !aim.form->AdmitsUserInput({.control = aim.control, .starts = starts});
  }
};

}  // namespace

void InstallInputGateFilter() {
  constexpr const char* kName = "fla_input_gate";
  // The object name lets a second call find the filter already installed and return.
  if (!qApp || qApp->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) return;
  auto* filter = new InputGateFilter(qApp);
  filter->setObjectName(kName);
  qApp->installEventFilter(filter);
}
