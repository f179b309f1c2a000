// The loading browser's batch box by real input: Return takes the number
// typed, as leaving the box does; Select with a number that names no batch
// still in the box is refused with a message, and the box shows the batch
// on show again; Select takes the batch the box shows. A number that names
// no batch is refused, by Tab as by Return, with a message that says which
// numbers the box takes; another batch typed takes the previews away.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/problem_definition_panel.h"
#include "loading/loading_db_fixtures.h"
#include "loading/ui/loading_db_panel.h"
#include "real_input/loading_batch_road.h"
#include "real_input/real_user.h"

namespace real_input {
namespace {

TEST(LoadingBatchBox, ReturnTakesTheNumberAndSelectTakesTheBatchTheBoxShows) {
  RealProgram p("loading_batch_box", [](const std::filesystem::path& folder) { ldb_fixture::PutThreeBatches(folder); });
  User& user = p.user;
  LoadingDbPanel& b = p.main.loadingDb();
  ASSERT_NO_FATAL_FAILURE(BrowseTheLoadingDatabase(p, p.main.problemDefinition().chk_spectrum));

  p.watchdog.Step("Return in the batch box");
  user.Click(b.txt_Load_Db);
  user.TypeOver("2");
  user.Key(Qt::Key_Return);
  EXPECT_EQ(p.state.loadingDbState.BrowsedLoadingBatch, 2);
  EXPECT_EQ(ShownText(b.txt_Load_Db), "2");
  EXPECT_EQ(b.Label6.Caption(), "Gust spectrum");

  p.watchdog.Step("Select with a number of no batch in the box");
  user.Click(b.txt_Load_Db);
  user.TypeOver("6");
  user.AnswerMessage("OK");
  user.Key(Qt::Key_S, Qt::AltModifier);
  user.Wait(400);
  ASSERT_TRUE(user.AllAnswered()) << "Select says why it takes no batch";
  const std::vector<Shown> shown = user.Messages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "Sorry, the Loading Database holds no batch 6!\nType a batch number from 1 to 3.");
  EXPECT_EQ(ShownText(b.txt_Load_Db), "2") << "the batch on show";
  EXPECT_TRUE(b.frm_Load_Dbase.IsShowing());
  EXPECT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 0);

  p.watchdog.Step("Select with a number of a batch in the box");
  user.Click(b.txt_Load_Db);
  user.TypeOver("2");
  user.Key(Qt::Key_S, Qt::AltModifier);
  user.Wait(400);
  EXPECT_FALSE(b.frm_Load_Dbase.Visible());
  EXPECT_EQ(p.state.loadingDbState.SelectedLoadingBatch, 2);
}

TEST(LoadingBatchBox, ANumberOfNoBatchIsRefusedSayingWhyAndAnotherBatchTakesThePreviewsAway) {
  RealProgram p("loading_batch_box", [](const std::filesystem::path& folder) { ldb_fixture::PutThreeBatches(folder); });
  User& user = p.user;
  LoadingDbPanel& b = p.main.loadingDb();
  ASSERT_NO_FATAL_FAILURE(BrowseTheLoadingDatabase(p, p.main.problemDefinition().chk_spectrum));
  user.Click(b.Cmd_Load_Db_Next);
  user.Click(b.Cmd_Load_Db_Show);
  user.Wait(100);
  ASSERT_TRUE(b.frm_SpectrSH.IsShowing());

  for (const int key : {Qt::Key_Tab, Qt::Key_Return}) {
    p.watchdog.Step(key == Qt::Key_Tab ? "12 and Tab" : "12 and Return");
    user.Click(b.txt_Load_Db);
    user.TypeOver("12");
    user.AnswerMessage("OK");
    user.Key(key);
    user.Wait(200);
    ASSERT_TRUE(user.AllAnswered()) << "the box says why it takes no batch 12";
    const std::vector<Shown> shown = user.Messages();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().text, "Sorry, Data Incorrect! (Batch No. from 1 to 3)");
    EXPECT_EQ(shown.back().title, "Current Data Batch");
    EXPECT_EQ(ShownText(b.txt_Load_Db), "2") << "the batch on show";
    EXPECT_EQ(p.state.loadingDbState.BrowsedLoadingBatch, 2);
    EXPECT_TRUE(b.frm_SpectrSH.IsShowing()) << "its previews stay";
  }

  p.watchdog.Step("another batch typed");
  user.Click(b.txt_Load_Db);
  user.TypeOver("1");
  user.Key(Qt::Key_Return);
  user.Wait(100);
  EXPECT_EQ(b.Label6.Caption(), "Crane history");
  EXPECT_FALSE(b.frm_SpectrSH.Visible()) << "no preview of the batch left";
  EXPECT_FALSE(b.frm_HistSH.Visible());
  EXPECT_EQ(b.Cmd_Load_Db_Show.Caption(), "S&how");
  user.Click(b.Cmd_Load_Db_Show);
  user.Wait(200);
  EXPECT_TRUE(b.frm_HistSH.IsShowing()) << "Show draws the batch named";
  EXPECT_FALSE(b.frm_SpectrSH.Visible());
}

}  // namespace
}  // namespace real_input
