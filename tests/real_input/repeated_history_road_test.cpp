// A measured history by real input: a history batch that starts at its
// maximum and ends mid-range, taken from the loading database and
// calculated, shows and reports the life of the history repeated block after
// block, counted here by hand: the block 200, -200, 50, -100, 150, -50 is
// followed by the next block's 200, so that -50 lies on the way up (no
// turning point) and the cycles are 150 (50 .. -100), 200 (150 .. -50) and
// the largest range, 400 (200 .. -200). The job accounts for the mean
// stress by the last cycle counted, the largest, whose mean is 0: the
// cycles' damage is that of their ranges.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "component/ui/data_box_panel.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/loading_db_fixtures.h"
#include "loading/ui/loading_db_panel.h"
#include "real_input/loading_batch_road.h"
#include "real_input/real_user.h"
#include "real_input/written_summary.h"
#include "shell/ui/main_menus.h"

namespace real_input {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kHistory = {"200", "-200", "50", "-100", "150", "-50"};
const std::vector<double> kHandCountedRanges = {150, 200, 400};

// Batch 1 the history above; batch 2 the same history begun mid-range.
void PutTheHistory(const fs::path& folder) {
  fs::create_directories(folder);
  ldb_fixture::Batch first = ldb_fixture::HistoryBatch("Ends mid-range", 6, "200", "-200");
  ldb_fixture::Batch second = ldb_fixture::HistoryBatch("Begins mid-range", 6, "200", "-200");
  std::ofstream(folder / "duvdt.dat", std::ios::binary) << ldb_fixture::DatabaseText(-2, {first, second});
  std::ofstream(folder / "duvhs.1", std::ios::binary) << ldb_fixture::HistoryText("6", "10", kHistory);
  std::ofstream(folder / "duvhs.2", std::ios::binary)
      << ldb_fixture::HistoryText("6", "10", {"50", "-100", "150", "-50", "200", "-200"});
}

// The number written after `label` in `text` (0 where the label is not found).
double NumberAfter(const std::string& text, const std::string& label) {
  const size_t at = text.find(label);
  return at == std::string::npos ? 0.0 : std::stod(text.substr(at + label.size()));
}

double NumberBefore(const std::string& text, const std::string& label) {
  const size_t at = text.find(label);
  if (at == std::string::npos) return 0.0;
  const size_t from = text.find_last_of(' ', at - 2);
  return std::stod(text.substr(from + 1, at - from - 1));
}

TEST(RepeatedHistoryRoad, AHistoryEndingMidRangeShowsAndReportsTheLifeOfItsRepeatedCount) {
  RealProgram p("repeated_history", PutTheHistory);
  FormMain& main = p.main;
  ASSERT_NO_FATAL_FAILURE(BrowseTheLoadingDatabase(p, main.problemDefinition().chk_history));
  ASSERT_NO_FATAL_FAILURE(TakeTheBrowsedBatch(p, 1));
  p.watchdog.Step("Calculate");
  p.user.Choose(main.menus().mnu_calculate);
  ASSERT_TRUE(p.user.Messages().empty()) << p.user.Messages()[0].text;

  // Miner's sum of the three cycles on the job's S-N curve, every range
  // above its endurance range.
  const ProgramState& s = p.state;
  const double se = s.results.NotchedEnduranceRange * s.materialData.ThicknessFactor;
  double damage = 0;
  for (double range : kHandCountedRanges) {
    ASSERT_GT(range, se);
    damage += 1 / (s.materialData.EnduranceCycles * std::pow(se / range, s.materialData.SNExponent));
  }
  const double blocks = 1 / damage, cycles = 3 * blocks;

  const std::string shown = main.dataBox().Result.Caption();
  EXPECT_NEAR(NumberBefore(shown, "[blk]") / blocks, 1.0, 1e-3) << shown;
  EXPECT_NEAR(NumberBefore(shown, "[cyc]") / cycles, 1.0, 1e-3) << shown;

  std::string report;
  for (const std::string& line : WrittenSummary(p, p.folder.path() / "summary.txt")) report += line + "\n";
  EXPECT_NEAR(NumberAfter(report, "No. of Blocks:  BL = ") / blocks, 1.0, 1e-4) << report;
  EXPECT_NEAR(NumberAfter(report, "No. of Cycles:   N = ") / cycles, 1.0, 1e-4) << report;
}

// The refusal of a history that does not begin at an extreme says why on its
// second line; the box shows its whole text, on the screen.
TEST(RepeatedHistoryRoad, AHistoryBegunMidRangeIsRefusedSayingWhyInFull) {
  RealProgram p("history_begun_mid_range", PutTheHistory);
  ASSERT_NO_FATAL_FAILURE(BrowseTheLoadingDatabase(p, p.main.problemDefinition().chk_history));
  LoadingDbPanel& ldb = p.main.loadingDb();
  p.user.Click(ldb.Cmd_Load_Db_Next);
  std::vector<std::string> cut;
  bool onScreen = false;
  p.user.AnswerMessage("OK", [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    auto* label = box ? box->findChild<QLabel*>("qt_msgbox_label") : nullptr;
    if (!label) {
      cut.push_back("(no message box text)");
      return;
    }
    // The box may wrap a line on a narrow screen, but shows the whole text.
    const QFontMetrics metrics(label->font());
    for (const QString& word : label->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
      if (metrics.horizontalAdvance(word) > label->contentsRect().width()) cut.push_back(word.toStdString());
    if (label->heightForWidth(label->width()) > label->height()) cut.push_back("(the text is cut at the bottom)");
    onScreen = box->screen()->availableGeometry().contains(box->frameGeometry());
  });
  p.user.Click(ldb.Cmd_Load_Db_OK);
  ASSERT_TRUE(p.user.AllAnswered());
  ASSERT_EQ(p.user.Messages().size(), 1u);
  EXPECT_EQ(p.user.Messages()[0].text,
            " Sorry, Wrong History Data!\nThe history must begin at its largest or its smallest value.");
  EXPECT_TRUE(cut.empty()) << cut[0];
  EXPECT_TRUE(onScreen);
}

}  // namespace
}  // namespace real_input
