#include "platform/qt/file_dialog_columns.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

namespace {

constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;
// The name column keeps at least this many average characters beside them.
constexpr int kNameCharacters = 24;

QStringList WidestSizes() {
  const QLocale locale = QLocale::system();
  QStringList texts;
  // Below 1024 the size is told in bytes; above, with one decimal in the
  // unit reached.
  for (const qint64 bytes : {qint64{1023}, qint64{1023} << 10, qint64{1023} << 20, qint64{1023} << 30,
                             qint64{1023} << 40})
    texts << locale.formattedDataSize(bytes - 1) << locale.formattedDataSize(bytes * 1000 / 1001);
  return texts;
}

QStringList WidestDates() {
  const QLocale locale = QLocale::system();
  QStringList texts;
  for (int month = 1; month <= 12; ++month)
    texts << locale.toString(QDateTime(QDate(2028, month, 28), QTime(23, 58, 58)), QLocale::ShortFormat);
  return texts;
}

QStringList WidestTypes() {
  // A folder, a file without an extension, and files of the extensions the
  // program's dialogs offer.
  return {QStringLiteral("Folder"), QStringLiteral("File"), QStringLiteral("sns File"), QStringLiteral("psn File"),
          QStringLiteral("sft File"), QStringLiteral("txt File"), QStringLiteral("wmf File"),
          QStringLiteral("bmp File")};
}

int WidestOf(const QTreeView& view, const QStringList& texts) {
  int widest = 0;
  for (const QString& t : texts) widest = std::max(widest, FileColumnWidthFor(view, t));
  return widest;
}

// Widens the columns for the texts of the rows the view now holds.
void WidenForRowsShown(QTreeView& view) {
  const QAbstractItemModel* model = view.model();
  if (!model) return;
  const QModelIndex root = view.rootIndex();
  for (int column = kSizeColumn; column <= kDateColumn; ++column) {
    int needed = view.columnWidth(column);
    for (int row = 0; row < model->rowCount(root); ++row)
      needed = std::max(needed, FileColumnWidthFor(view, model->index(row, column, root).data().toString()));
    if (needed > view.columnWidth(column)) view.setColumnWidth(column, needed);
  }
}

// Widens the dialog when it is shown, laid out at its own size: what it
// needs beside the view's columns, then as wide as the name column and the
// three others need, but no wider than the screen's room. The name column
// takes what the others leave.
class WidenOnShow : public QObject {
 public:
  WidenOnShow(QFileDialog& dialog, QTreeView& view, const QRect& available, int columns)
      : QObject(&dialog), view_(&view), available_(available), columns_(columns) {
    dialog.installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || !view_) return false;
    watched->removeEventFilter(this);
    Widen(static_cast<QFileDialog&>(*watched), *view_);
    return false;
  }

 private:
  void Widen(QFileDialog& dialog, QTreeView& view) const {
    const int beside = dialog.width() - view.viewport()->width() + view.verticalScrollBar()->sizeHint().width();
    const int name = std::max(view.columnWidth(0), QFontMetrics(view.font()).averageCharWidth() * kNameCharacters);
    const int room = std::min(available_.width(), std::max(dialog.width(), beside + name + columns_));
    dialog.resize(room, std::min(dialog.height(), available_.height()));
    view.setColumnWidth(0, std::max(name / 3, room - beside - columns_));
  }
  QPointer<QTreeView> view_;
  QRect available_;
  int columns_;
};

}  // namespace

QStringList WidestFileColumnTexts(int column) {
  switch (column) {
    case 1: return WidestSizes();
    case 2: return WidestTypes();
    default: return WidestDates();
  }
}

int FileColumnWidthFor(const QTreeView& view, const QString& text) {
  // An item's text lies within the focus frame's margin and a pixel on each
  // side, as Qt's styles draw it.
  const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
  return QFontMetrics(view.font()).horizontalAdvance(text) + 2 * margin + 2;
}

void FitFileDialogColumns(QFileDialog& dialog, const QRect& available) {
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view) return;
  QHeaderView* header = view->header();
  int columns = 0;
  for (int column = kSizeColumn; column <= kDateColumn; ++column) {
    const int width = std::max(WidestOf(*view, WidestFileColumnTexts(column)), header->sectionSizeHint(column));
    view->setColumnWidth(column, width);
    columns += width;
  }
  // The texts of the folder shown, once it is read (and of every folder
  // gone to), are shown whole too.
  if (auto* files = qobject_cast<QFileSystemModel*>(view->model())) {
    QPointer<QTreeView> guarded(view);
    QObject::connect(files, &QFileSystemModel::directoryLoaded, view, [guarded] {
      if (guarded) WidenForRowsShown(*guarded);
    });
  }
  new WidenOnShow(dialog, *view, available, columns);
}
