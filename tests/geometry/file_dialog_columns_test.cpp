// The program's Open and Save dialogs on the supported screens: every size,
// type and date that the detail view shows of a folder's files is whole in
// its column (measured with the view's real font), the columns lie in view
// beside the name, and the dialog lies within the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTest>
#include <QTreeView>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/qt/file_dialog_columns.h"
#include "support/scoped_folder.h"

namespace {

namespace fs = std::filesystem;

struct Screen {
  const char* name;
  int width, height;  // pixels
};
constexpr Screen kScreens[] = {{"1366x768", 1366, 768}, {"1920x1080", 1920, 1080}, {"2560x1440", 2560, 1440}};

// Jobs of every month, written late on the 28th (the longest dates), of a
// few bytes up to nearly a mebibyte, and a folder.
void WriteJobs(const fs::path& folder) {
  using namespace std::chrono;
  fs::create_directory(folder / "archive");
  const uintmax_t sizes[] = {152, 1023, 1023 * 1024};
  for (unsigned month = 1; month <= 12; ++month) {
    const fs::path job = folder / ("shaft_" + std::to_string(month) + ".sns");
    std::ofstream(job, std::ios::binary) << "job";
    fs::resize_file(job, sizes[month % 3]);
    const sys_days day = year{2026} / month / 28;
    const auto when = file_clock::from_sys(sys_seconds(day) + hours{23} + minutes{58} + seconds{58});
    fs::last_write_time(job, when);
  }
}

class FileDialogColumns : public ::testing::TestWithParam<Screen> {
 protected:
  ScopedCurrentFolder folder{"file_dialog_columns"};
};

TEST_P(FileDialogColumns, ShowEverySizeTypeAndDateWhole) {
  WriteJobs(folder.path());
  const Screen& screen = GetParam();
  const QRect room(0, 0, screen.width, screen.height - 40);  // a task bar below
  for (const bool save : {false, true}) {
    SCOPED_TRACE(save ? "Save" : "Open");
    QFileDialog dialog(nullptr, save ? "Save Job" : "Open Job", QString::fromStdString(folder.path().string()),
                       "Job (*.sns)");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    if (save) dialog.setAcceptMode(QFileDialog::AcceptSave);
    FitFileDialogColumns(dialog, room);
    auto* view = dialog.findChild<QTreeView*>("treeView");
    ASSERT_NE(view, nullptr);
    dialog.show();
    const QAbstractItemModel* model = view->model();
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) == 13; }, 5000));
    QTest::qWait(50);
    EXPECT_LE(dialog.frameGeometry().width(), room.width());
    EXPECT_LE(dialog.frameGeometry().height(), room.height());
    // Qt's item views draw a text inside the focus frame's margin and a
    // pixel on either side, and cut it with "..." where it is wider.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const QFontMetrics metrics(view->font());
    const QHeaderView* header = view->header();
    for (int column = 1; column <= 3; ++column) {
      const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
      EXPECT_LE(right, view->viewport()->width()) << "column " << column << " reaches past the view";
      for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QString text = model->index(row, column, view->rootIndex()).data().toString();
        EXPECT_LE(metrics.horizontalAdvance(text) + 2 * margin, view->columnWidth(column))
            << "\"" << text.toStdString() << "\" is cut in column " << column;
      }
    }
    EXPECT_GE(view->columnWidth(0), metrics.horizontalAdvance("shaft_12.sns") + 2 * margin + 20) << "the names";
    dialog.close();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, FileDialogColumns, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string("s") + std::to_string(info.param.width); });

}  // namespace
