// The loading browser's batch box by real input: Return takes the number
// typed, as leaving the box does; Select with a number that names no batch
// still in the box is refused with a message, and the box shows the batch
// on show again; Select takes the batch the box shows.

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

}  // namespace
}  // namespace real_input
