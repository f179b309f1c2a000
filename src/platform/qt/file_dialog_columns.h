#pragma once

// The detail view of Qt's own file dialog shows each file's name, size, type
// and date. Qt gives the size, type and date columns widths of its own
// sample texts ("128.88 GB", "10/29/81 02:02PM"), narrower than the texts
// the view shows in this font and locale ("152 bytes", a date with its
// seconds), which it then cuts. These size the columns for the widest texts
// they can show and make the dialog wide enough for them.

#include <QRect>
#include <QStringList>

class QFileDialog;
class QFont;
class QTreeView;

// Texts as wide as the widest the column `column` (1 size, 2 type, 3 date)
// can show in the system's locale.
QStringList WidestFileColumnTexts(int column);

// The width column `column` of `view` needs to show `text` whole: the text
// in the view's font and the item's margins on both sides.
int FileColumnWidthFor(const QTreeView& view, const QString& text);

// Sizes the size, type and date columns of `dialog`'s detail view for their
// widest texts (and for the texts of the folder shown, once it is read), and
// widens the dialog so that they lie in view beside the name column, within
// `available` (the screen's room for windows). A dialog on a desktop's own
// file chooser has no such view and is left alone.
void FitFileDialogColumns(QFileDialog& dialog, const QRect& available);
