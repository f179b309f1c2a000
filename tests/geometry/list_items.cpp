/*
 * Measures, with each widget's own font, the item texts of every list view and drop-down list on
 * show, and reports the items that do not show whole. In an item view, only column 0 of the rows
 * directly under the root index is checked. An item is reported when its text is wider than its
 * cell, when it reaches past the viewport's visible width, or when its row is lower than the font.
 * In a drop-down list, each item is measured against the closed box's edit field, whichever item
 * is current.
 */
#include "geometry/list_items.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "geometry/text_spots.h"
#include "platform/ui/form.h"

namespace {

// Qt's item views and drop-down lists draw an item's text inside the focus
// frame's margin and a pixel more on either side.
int TextMargin(const QWidget& w) { return w.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &w) + 1; }

std::string Size(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

void MeasureView(const std::string& name, QAbstractItemView& view, std::vector<ShownFault>& faults) {
  const QAbstractItemModel* model = view.model();
  if (!model) return;
  const QFontMetrics fm(view.font());
  const int margin = TextMargin(view);
  // Where the items lie with the view scrolled to its left edge.
  const int scrolled = view.horizontalScrollBar() ? view.horizontalScrollBar()->value() : 0;
  const int visible = view.viewport()->width();
  for (int row = 0; row < model->rowCount(view.rootIndex()); ++row) {
    const QModelIndex index = model->index(row, 0, view.rootIndex());
    const QString text = index.data().toString();
    if (text.trimmed().isEmpty()) continue;
    const QRect cell = view.visualRect(index).translated(scrolled, 0);
    const int width = fm.horizontalAdvance(text);
    // right is the last inked column. With left 4 and width 50 it is 53, and with a visible width
    // of 50 that reaches 4 past.
    const int left = cell.left() + margin, right = left + width - 1;
    std::string fault;
    // The checks run in this order and only the first that fails is reported for an item.
    if (width + 2 * margin > cell.width())
      fault = "cut short in its row (text " + Size(width, fm.height()) + ", room " +
              Size(cell.width() - 2 * margin, cell.height()) + ")";
    else if (right >= visible)
      fault = "reaches " + Px(right - visible + 1) + " past the list's visible width";
    else if (cell.height() < fm.height())
      fault = "row " + Px(fm.height() - cell.height()) + " lower than its text";
    if (!fault.empty()) faults.push_back({name, text.toStdString(), "item " + fault});
  }
}

void MeasureDropDown(const std::string& name, QComboBox& box, std::vector<ShownFault>& faults) {
  QStyleOptionComboBox opt;
  opt.initFrom(&box);
  opt.editable = box.isEditable();
  // The option carries the box's state and editability, so the style returns the edit field of
  // this very box.
  const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &box);
  const QFontMetrics fm(box.font());
  const int room = field.width() - 2;  // the label is drawn a pixel inside the field on either side
  for (int i = 0; i < box.count(); ++i) {
    const QString text = box.itemText(i);
    const int width = fm.horizontalAdvance(text);
    // A text too wide or a font taller than the field both count; each item is measured on its
    // own.
    if (width > room || fm.height() > field.height())
      faults.push_back({name, text.toStdString(),
                        "item does not fit the list's field (text " + Size(width, fm.height()) + ", room " +
                            Size(room, field.height()) + ")"});
  }
}

}  // namespace

std::vector<ShownFault> CutListItems(const Form& form) {
  std::vector<ShownFault> faults;
  for (Control* c : form.Controls()) {
    if (!Shows(*c)) continue;
    if (auto* view = qobject_cast<QAbstractItemView*>(c->widget())) MeasureView(ControlName(*c), *view, faults);
    if (auto* box = qobject_cast<QComboBox*>(c->widget())) MeasureDropDown(ControlName(*c), *box, faults);
  }
  return faults;
}
