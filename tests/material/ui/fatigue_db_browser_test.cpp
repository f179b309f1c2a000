/*
 * Drives the fatigue database panel through the data service panel as a user would, in browsing
 * and in editing, and checks the cells shown, the walk between batches, picking a set into the
 * job's material data, deleting sets and batches, the unsaved-changes flag and typed batch
 * numbers. The fixture puts three batches into the program state, sets data service mode 2 and
 * shows the data service frame. Browse ticks the database check and Edit ticks the edit check,
 * each before clicking the same do button. Tests reach the panels and state through the fixture's
 * references and count messages, queued answers and beeps on the host.
 */
#include <gtest/gtest.h>

#include <string>

#include "component/ui/data_box_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "material_ui_fixture.h"
#include "platform/draw/surface.h"

namespace {

class FatigueDbBrowser : public ::testing::Test, public MaterialUi {
 public:
  FatigueDbBrowser() {
    // The three batches are in place before any test body runs, so a test that needs other data
    // changes fdb or st before calling Browse or Edit.
    PutThreeBatches(state);
    st.DataServiceMode = 2;
    ds.frm_data_serv.SetVisible(true);
  }
  void Browse() {
    ds.chk_Input_Dbase.SetValue(true);
    ds.cmd_data_do.click();
  }
  // The editor on the database in memory (its folder needs no question).
  void Edit() {
    st.OverwriteConfirmed = 1;
    ds.chk_Edit_Dbase.SetValue(true);
    ds.cmd_data_do.click();
    // Cleared after the click, so whatever opening the editor left in the flag, only the test's
    // own action can raise it again.
    st.FatigueDbModified = 0;
  }
  // Label20(3) carries the number of the batch on show, which the navigation and jump tests
  // compare as text.
  std::string ShownBatch() const { return db.Label20(3).Caption(); }

  // References bound once at construction; they stay valid for the fixture's life and see every
  // change the panels make to the state.
  DataServicePanel& ds = main.dataService();
  FatigueDbPanel& db = main.fatigueDb();
  FatigueDbState& st = state.fatigueDbState;
  FatigueDatabase& fdb = state.fatigueDatabase;
};

TEST_F(FatigueDbBrowser, BrowseShowsTheBatchWithItsCells) {
  Browse();
  EXPECT_TRUE(db.frm_Fatigue_Dbase.Visible());
  EXPECT_EQ(ShownBatch(), "1");
  EXPECT_EQ(db.Label20(1).Caption(), "3");
  EXPECT_EQ(db.Lab1_fatigue_DB.Caption(), "Steels");
  EXPECT_EQ(db.Text2(0).Text(), "S355");
  EXPECT_EQ(db.Text3(0).Text(), "200.0");
  EXPECT_EQ(db.Text4(0).Text(), "2.0E+6");
  EXPECT_EQ(db.Text5(1).Text(), "4.0");
  EXPECT_EQ(db.Text6(0).Text(), "-1");
  EXPECT_EQ(db.Text8(1).Text(), "97.7");
  // Batch 1 holds two sets, so the third row's name cell stays blank.
  EXPECT_EQ(db.Text2(2).Text(), "");
  EXPECT_TRUE(db.cmd_fatigue_Db_OK.Visible());
  // While browsing, the OK button shows and the delete button does not.
  EXPECT_FALSE(db.cmd_Fatigue_Db_Del.Visible());
}

// Next from the last batch, 3, wraps round to 1, and Prev from 1 wraps back to 3.
TEST_F(FatigueDbBrowser, NextPastTheLastBatchShowsTheFirst) {
  Browse();
  const char* expected[] = {"2", "3", "1"};
  for (const char* batch : expected) {
    db.cmd_fatigue_Db_Next.click();
    EXPECT_EQ(ShownBatch(), batch);
  }
  db.cmd_Fatigue_Db_Prev.click();
  EXPECT_EQ(ShownBatch(), "3");
  // r and Pn read as numbers are written, with the zero before the point.
  EXPECT_EQ(db.Text6(2).Text(), "0.1");
  EXPECT_EQ(db.Text8(2).Text(), "90");
  db.cmd_Fatigue_Db_Prev.click();
  EXPECT_EQ(db.Text6(0).Text(), "0.5");
}

TEST_F(FatigueDbBrowser, OkTakesThePickedSetAsARange) {
  Browse();
  db.Text3(0).click();
  // Clicking a cell marks its set with the highlight back colour, and the set's distribution
  // caption shows in dN_distr(3).
  EXPECT_EQ(db.Text3(0).BackColor(), 0x00C0FFFF);
  EXPECT_EQ(db.dN_distr(3).Caption(), "{N8}");
  db.cmd_fatigue_Db_OK.click();
  const MaterialData& md = state.materialData;
  // The set's Se, shown as 200.0, is taken as a range of 400 with both ends equal; the notched
  // endurance range below reads 800.
  EXPECT_EQ(md.SeFrom, 400.0f);
  EXPECT_EQ(md.SeTo, 400.0f);
  EXPECT_EQ(md.Se, 400.0f);
  EXPECT_EQ(md.SNExtensionExponent, md.SNExponent);
  EXPECT_EQ(md.EnduranceCycles, 2000000);
  EXPECT_EQ(md.DataSu, 510.0f);
  EXPECT_EQ(md.Sy, 355.0f);
  EXPECT_EQ(md.MaterialSource, 1);
  EXPECT_EQ(state.jobTexts.MaterialName, "S355");
  EXPECT_EQ(main.dataBox().Materialt.Text(), "S355");
  EXPECT_EQ(state.results.NotchedEnduranceRange, 800.0f);
  EXPECT_EQ(state.randomVariableTable.RvType[1], 1);
  EXPECT_FLOAT_EQ(state.randomVariableTable.RvCov[1], 0.08f);
  // The picked set's distribution caption is carried over to the S-N inputs panel.
  EXPECT_EQ(main.snInputs().dN_distr(0).Caption(), "{N8}");
  EXPECT_EQ(st.UsedFatigueBatch, 1);
  EXPECT_FALSE(db.frm_Fatigue_Dbase.Visible());
  EXPECT_FALSE(ds.frm_data_serv.Visible());
}

// The picked set's reference button shows a small sheet of writing: a dark
// edge round a white sheet with grey lines on it, on every side of the button.
TEST_F(FatigueDbBrowser, ThePickedSetsReferenceButtonShowsASheet) {
  Browse();
  // Column 1 is picked before column 0, so the second pass also checks that the earlier set's
  // button is hidden again.
  for (int column : {1, 0}) {
    db.Text3(column).click();
    PictureBox& button = db.refer_pic(column);
    ASSERT_TRUE(button.Visible());
    Surface& face = button.surface();
    // Switching the surface to pixel scale makes ScaleWidth, ScaleHeight and Point work in whole
    // pixels.
    face.ScalePixels();
    const int w = static_cast<int>(face.ScaleWidth()), h = static_cast<int>(face.ScaleHeight());
    ASSERT_GE(w, 8);
    int edge = 0, sheet = 0, writing = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int32_t p = face.Point(x, y);
        edge += p == 0x404040;
        sheet += p == 0xFFFFFF;
        writing += p == 0x808080;
      }
    // The edge colour must cover at least one row and one column's worth of pixels, the sheet at
    // least one row, and the writing at least three pixels.
    EXPECT_GE(edge, w + h) << column;
    EXPECT_GE(sheet, w) << column;
    EXPECT_GE(writing, 3) << column;
    EXPECT_FALSE(db.refer_pic(1 - column).Visible()) << "one button, the picked set's";
  }
}

// The set is picked in batch 1 and OK is pressed from batch 3; the first OK only shows batch 1
// again, and the second OK takes S235, whose range of 320 is twice its Se.
TEST_F(FatigueDbBrowser, OkFromAnotherBatchFirstReturnsToThePickedOne) {
  Browse();
  db.Text2(1).click();
  db.cmd_fatigue_Db_Next.click();
  db.cmd_fatigue_Db_Next.click();
  db.cmd_fatigue_Db_OK.click();
  EXPECT_EQ(ShownBatch(), "1");
  EXPECT_EQ(state.materialData.MaterialSource, 2);
  db.cmd_fatigue_Db_OK.click();
  EXPECT_EQ(state.jobTexts.MaterialName, "S235");
  EXPECT_EQ(state.materialData.SeFrom, 320.0f);
}

// A set of a hand-edited database whose value the inputs would refuse, or
// the job could not hold (an Se whose range, twice it, overflows a Single),
// is refused naming the value, and the job keeps its material.
TEST_F(FatigueDbBrowser, OkRefusesASetTheInputsWouldRefuse) {
  // An r of 1 is refused by the stress-ratio rule with "(r >= 1)".
  fdb.FdbR[1][2] = 1;
  // Twice 2e38 is 4e38, above the largest Single of about 3.4e38, so the range cannot be held and
  // Se is refused as too big.
  fdb.FdbSe[1][1] = 2e38f;
  const struct {
    int column;
    const char *text, *title;
  } cases[] = {
      {1, "Sorry, Data Incorrect! (r >= 1)", " Stress Ratio (r)"},
      {0, "Sorry, Data Incorrect!  (Se too big)", " Endurance Limit (Se)"},
  };
  Browse();
  // Compared after each refusal, to prove that nothing of the set reached the job's material data.
  const MaterialData before = state.materialData;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Cleared before each pick, so each refused OK must raise exactly one message.
    host.messages.clear();
    db.Text2(c.column).click();
    db.cmd_fatigue_Db_OK.click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(LastMessage().text, c.text);
    EXPECT_EQ(LastMessage().title, c.title);
    EXPECT_EQ(LastMessage().icon, MsgIcon::Critical);
    EXPECT_TRUE(state.materialData == before);
    EXPECT_TRUE(db.frm_Fatigue_Dbase.Visible());
    EXPECT_EQ(st.UsedFatigueBatch, 0);
  }
}

// In the editor, Next past the last batch adds an empty batch 4 and raises the flag.
TEST_F(FatigueDbBrowser, EditNextAddsABatchOnlyAfterACompleteSet) {
  Edit();
  db.cmd_fatigue_Db_Next.click();
  db.cmd_fatigue_Db_Next.click();
  EXPECT_EQ(ShownBatch(), "3");
  db.cmd_fatigue_Db_Next.click();
  EXPECT_EQ(ShownBatch(), "4");
  EXPECT_EQ(st.FatigueBatchCount, 4);
  EXPECT_FALSE(db.cmd_Fatigue_Db_Del.Enabled());
  EXPECT_EQ(st.FatigueDbModified, 1);
  const int beeps = host.beeps;
  // The button is enabled by hand so that the handler's own refusal, a beep, is what keeps the
  // empty batch from being passed.
  db.cmd_fatigue_Db_Next.SetEnabled(true);
  db.cmd_fatigue_Db_Next.click();  // an empty batch cannot be passed
  EXPECT_EQ(ShownBatch(), "4");
  EXPECT_EQ(host.beeps, beeps + 1);
  db.cmd_Fatigue_Db_Prev.click();  // and going back drops it
  EXPECT_EQ(ShownBatch(), "3");
  EXPECT_EQ(st.FatigueBatchCount, 3);
}

TEST_F(FatigueDbBrowser, DeletingTheOnlySetKeepsTheBatchEmpty) {
  Edit();
  db.cmd_fatigue_Db_Next.click();
  ASSERT_EQ(ShownBatch(), "2");
  // Clicking the only set's name marks it as set 0 and enables the delete button.
  db.Text2(0).click();
  EXPECT_EQ(st.MarkedFatigueSet, 0);
  EXPECT_TRUE(db.cmd_Fatigue_Db_Del.Enabled());
  host.QueueAnswer(kAnswerYes);
  db.cmd_Fatigue_Db_Del.click();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(LastMessage().text, "Delete the Marked Data Set?");
  // The question's default button is the second one.
  EXPECT_EQ(LastMessage().defaultButton, 2);
  EXPECT_EQ(fdb.FdbSetCount[2], 0);
  EXPECT_EQ(fdb.FdbSetName[2][1], "");
  EXPECT_EQ(st.FatigueBatchCount, 3);
  EXPECT_EQ(fdb.FdbBatchName[3], "Cast");
  EXPECT_EQ(st.MarkedFatigueSet, 0);
  EXPECT_EQ(db.Text2(0).Text(), "");
  // With no set left, the cancel button reads Exit.
  EXPECT_EQ(db.cmd_Fatigue_Db_Cancel.Caption(), "E&xit");
  EXPECT_EQ(st.FatigueDbModified, 1);
}

TEST_F(FatigueDbBrowser, DeletingTheOnlyBatchLeavesOneEmptyBatch) {
  // Batches 2 and 3 are emptied and the count is set to 1, so batch 1 is the only batch.
  for (int s = 1; s <= 3; ++s) fdb.FdbSetName[2][s] = fdb.FdbSetName[3][s] = "";
  fdb.FdbSetCount[2] = fdb.FdbSetCount[3] = 0;
  st.FatigueBatchCount = 1;
  Edit();
  host.QueueAnswer(kAnswerYes);
  // No set is marked, so Del asks about the batch; the batch count stays 1, with an empty batch 1
  // on show.
  db.cmd_Fatigue_Db_Del.click();
  EXPECT_EQ(LastMessage().text, "Delete the Current Data Batch?");
  EXPECT_EQ(st.FatigueBatchCount, 1);
  EXPECT_EQ(fdb.FdbSetCount[1], 0);
  EXPECT_EQ(ShownBatch(), "1");
  EXPECT_EQ(st.FatigueDbModified, 1);
}

TEST_F(FatigueDbBrowser, EveryKindOfChangeRaisesTheUnsavedFlag) {
  struct Change {
    const char* what;
    void (*act)(FatigueDbBrowser&);
  };
  const Change changes[] = {
      {"cell value",
       [](FatigueDbBrowser& t) {
         t.db.Text5(0).click();
         t.db.Text5(0).typeText("3.7");
         t.db.Text5(0).leave();
       }},
      {"set name",
       [](FatigueDbBrowser& t) {
         t.db.Text2(0).click();
         t.db.Text2(0).typeText("S355J2");
         t.db.Text2(0).leave();
       }},
      {"automatic set name",
       [](FatigueDbBrowser& t) {
         // A third set is written while the count still says 2; Next then counts it and gives it
         // the automatic name Set 3.
         PutSet(t.fdb, 1, 3, {"", 150, 3, -1, 50, 300, 450, 2000000});
         t.fdb.FdbSetCount[1] = 2;
         t.db.cmd_fatigue_Db_Next.click();
         EXPECT_EQ(t.fdb.FdbSetName[1][3], "Set 3");
         EXPECT_EQ(t.fdb.FdbSetCount[1], 3);
       }},
      {"batch description",
       [](FatigueDbBrowser& t) {
         t.db.Lab1_fatigue_DB.click();
         t.db.Txt1_Fatigue_DB.typeText("Rolled steels");
         t.db.Txt1_Fatigue_DB.leave();
         EXPECT_EQ(t.fdb.FdbBatchName[1], "Rolled steels");
         EXPECT_EQ(t.db.Lab1_fatigue_DB.Caption(), "Description:  Rolled steels");
       }},
      {"reference",
       [](FatigueDbBrowser& t) {
         t.db.Text2(1).click();
         // Clicking the picked set's reference button puts the focus in the reference text box.
         t.db.refer_pic(1).click();
         EXPECT_TRUE(t.db.refer_txt.HasFocus());
         t.db.refer_txt.typeText("EN 1993-1-9");
         t.db.refer_txt.leave();
         EXPECT_EQ(t.fdb.FdbReference[1][2], "EN 1993-1-9");
       }},
      {"set deleted",
       [](FatigueDbBrowser& t) {
         t.db.Text2(1).click();
         t.host.QueueAnswer(kAnswerYes);
         t.db.cmd_Fatigue_Db_Del.click();
       }},
      {"batch deleted",
       [](FatigueDbBrowser& t) {
         // With no set marked, Del deletes the batch on show.
         t.host.QueueAnswer(kAnswerYes);
         t.db.cmd_Fatigue_Db_Del.click();
       }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    // The same fixture is reused rather than a fresh one, so the database is rebuilt, batch 1
    // shown and the mark cleared by hand before each change.
    FatigueDbBrowser& fresh = *this;
    fresh.state.fatigueDatabase = FatigueDatabase{};
    PutThreeBatches(fresh.state);
    fresh.st.CurrentFatigueBatch = 1;
    fresh.st.MarkedFatigueSet = -1;
    Edit();
    ASSERT_EQ(st.FatigueDbModified, 0);
    c.act(*this);
    EXPECT_EQ(st.FatigueDbModified, 1);
    // Taking the focus away ends any box still open, so the next change starts with no pending
    // edit.
    main.MoveFocus(nullptr);
  }
}

// A new database's batch whose description box is left blank or with the
// default name it offers only takes that name: nothing is there to lose,
// and reading another database asks nothing. A description cleared over a
// named batch is a change.
TEST_F(FatigueDbBrowser, ADescriptionLeftBlankChangesOnlyANamedBatch) {
  const struct {
    const char* what;
    const char* before;
    const char* left;
    int modified;
  } cases[] = {{"a new batch left blank", "", "  ", 0},
               {"a new batch with the name offered", "", "Batch 1", 0},
               {"a named batch cleared", "Rolled steels", "  ", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PutThreeBatches(state);
    fdb.FdbBatchName[1] = c.before;
    st.CurrentFatigueBatch = 1;
    Edit();
    db.Lab1_fatigue_DB.click();
    db.Txt1_Fatigue_DB.typeText(c.left);
    db.Txt1_Fatigue_DB.leave();
    // In every case the batch ends up named "Batch 1"; only the flag tells a named batch that was
    // cleared from a new one.
    EXPECT_EQ(fdb.FdbBatchName[1], "Batch 1");
    EXPECT_EQ(st.FatigueDbModified, c.modified);
    st.FatigueDbModified = 0;
    main.MoveFocus(nullptr);
  }
}

TEST_F(FatigueDbBrowser, JumpBeyondTwentyBatchesIsRefused) {
  // Batches 4 to 20 get one set each, so the database holds its twenty batches.
  for (int b = 4; b <= 20; ++b) PutSet(fdb, b, 1, {"X", 100, 3, -1, 50, 200, 400, 2000000});
  st.FatigueBatchCount = 20;
  Edit();
  db.Label20(3).click();
  db.txt_Fatigue_Db.typeText("20");
  db.txt_Fatigue_Db.leave();
  ASSERT_EQ(ShownBatch(), "20");
  const int beeps = host.beeps;
  db.Label20(3).click();
  host.messages.clear();
  db.txt_Fatigue_Db.typeText("21");
  db.txt_Fatigue_Db.leave();
  // A 21st batch is refused with a beep and one critical message; the shown batch, the count and
  // the box text stay at 20, and the box is hidden.
  EXPECT_EQ(host.beeps, beeps + 1);
  ASSERT_EQ(host.messages.size(), 1u) << host.Transcript();
  EXPECT_EQ(host.messages[0].text, "Sorry, Data Incorrect! (Batch No. from 1 to 20)");
  EXPECT_EQ(host.messages[0].title, "Material Database");
  EXPECT_EQ(host.messages[0].icon, MsgIcon::Critical);
  EXPECT_EQ(st.CurrentFatigueBatch, 20);
  EXPECT_EQ(st.FatigueBatchCount, 20);
  EXPECT_EQ(db.txt_Fatigue_Db.Text(), "20");
  EXPECT_FALSE(db.txt_Fatigue_Db.Visible());
}

TEST_F(FatigueDbBrowser, FullDatabaseCanStillBeWalkedInTheEditor) {
  for (int b = 4; b <= 20; ++b) PutSet(fdb, b, 1, {"X", 100, 3, -1, 50, 200, 400, 2000000});
  st.FatigueBatchCount = 20;
  st.UsedFatigueBatch = 19;
  Edit();
  // The editor is moved straight to batch 19 so that one Next reaches the last batch.
  st.CurrentFatigueBatch = 19;
  db.ShowFatigueDbBatch(19);
  db.cmd_fatigue_Db_Next.click();
  EXPECT_EQ(ShownBatch(), "20");
  const int beeps = host.beeps;
  // On batch 20 the editor cannot add a batch, so Next only beeps.
  db.cmd_fatigue_Db_Next.click();  // no room for a 21st batch
  EXPECT_EQ(ShownBatch(), "20");
  EXPECT_EQ(st.FatigueBatchCount, 20);
  EXPECT_EQ(host.beeps, beeps + 1);
}

TEST_F(FatigueDbBrowser, BrowsingCellsAreReadOnly) {
  Browse();
  db.Text5(0).click();
  db.Text5(0).typeText("9");
  db.Text5(0).leave();
  // While browsing, typed text is dropped on leaving the cell: the cell shows 3.5 again, the value
  // stays 3.5 and the flag stays clear.
  EXPECT_EQ(db.Text5(0).Text(), "3.5");
  EXPECT_EQ(fdb.FdbM[1][1], 3.5f);
  EXPECT_EQ(st.FatigueDbModified, 0);
}

TEST_F(FatigueDbBrowser, BrowseJumpAcceptsOnlyExistingBatches) {
  Browse();
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {{"3", "3"}, {"4", "3"}, {"0", "3"}, {"abc", "3"}, {"1.5", "2"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    db.Label20(3).click();
    db.txt_Fatigue_Db.typeText(c.typed);
    db.txt_Fatigue_Db.leave();
    EXPECT_EQ(ShownBatch(), c.shown);
  }
}

}  // namespace
