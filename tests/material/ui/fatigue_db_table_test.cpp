#include <gtest/gtest.h>

#include <string>

#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "material_ui_fixture.h"
#include "support/no_number_refusal.h"
#include "shell/unit_settings.h"

namespace {

class FatigueDbTable : public ::testing::Test, public MaterialUi {
 protected:
  FatigueDbTable() {
    PutThreeBatches(state);
    st.DataServiceMode = 2;
    st.OverwriteConfirmed = 1;
    ds.frm_data_serv.SetVisible(true);
    ds.chk_Edit_Dbase.SetValue(true);
    ds.cmd_data_do.click();
    st.FatigueDbModified = 0;
  }
  void Type(TextBox& cell, const std::string& text) {
    cell.click();
    cell.typeText(text);
    cell.leave();
  }

  DataServicePanel& ds = main.dataService();
  FatigueDbPanel& db = main.fatigueDb();
  FatigueDbState& st = state.fatigueDbState;
  FatigueDatabase& fdb = state.fatigueDatabase;
};

TEST_F(FatigueDbTable, PassingThroughACellKeepsTheFullValue) {
  db.cmd_fatigue_Db_Next.click();
  ASSERT_EQ(db.Text4(0).Text(), "2.3E+6");
  db.Text4(0).click();
  db.Text4(0).keyDown(40);
  db.Text5(0).keyDown(40);
  db.Text6(0).leave();
  EXPECT_EQ(fdb.FdbNo[2][1], 2345678);
  EXPECT_EQ(st.FatigueDbModified, 0);
  Type(db.Text4(0), "2E+06");
  EXPECT_EQ(fdb.FdbNo[2][1], 2000000);
  EXPECT_EQ(st.FatigueDbModified, 1);
}

TEST_F(FatigueDbTable, RefusedCellsRestoreTheValueAndHoldUpTheNextStep) {
  struct Case {
    const char* what;
    TextBox& (*cell)(FatigueDbPanel&);
    const char *typed, *text, *title, *refill;
  };
  const Case cases[] = {
      {"Se letters", [](FatigueDbPanel& p) -> TextBox& { return p.Text3(0); }, "abc",
       "Sorry, Data Incorrect! (\"abc\" is not a number)", " Endurance Limit (Se)", "200"},
      {"Se above Su", [](FatigueDbPanel& p) -> TextBox& { return p.Text3(0); }, "511",
       "Sorry, Data Incorrect! (Se > Su)", " Endurance Limit (Se)", "200"},
      {"No", [](FatigueDbPanel& p) -> TextBox& { return p.Text4(0); }, "99999", "Sorry, Data Incorrect!  (No < 1e5)",
       " Endurance Limit Life (No)", "2000000"},
      {"m", [](FatigueDbPanel& p) -> TextBox& { return p.Text5(0); }, "1", "Sorry, Data Incorrect!  (m <= 1) ",
       " S-N Curve Exponent (m)", "3.5"},
      // the file writes it to seven digits, as 1
      {"m that the file holds as 1", [](FatigueDbPanel& p) -> TextBox& { return p.Text5(0); }, "1.0000001",
       "Sorry, Data Incorrect!  (m <= 1) ", " S-N Curve Exponent (m)", "3.5"},
      {"r", [](FatigueDbPanel& p) -> TextBox& { return p.Text6(0); }, "1", "Sorry, Data Incorrect! (r >= 1)",
       " Stress Ratio (r)", "-1"},
      {"Pn 0", [](FatigueDbPanel& p) -> TextBox& { return p.Text8(0); }, "0", "Sorry, Data Incorrect! (Pn <= 0)",
       " Survival Probability (Pn)", "50"},
      {"Pn 100", [](FatigueDbPanel& p) -> TextBox& { return p.Text8(0); }, "100", "Sorry, Data Incorrect! (Pn >=100)",
       " Survival Probability (Pn)", "50"},
      {"Sy", [](FatigueDbPanel& p) -> TextBox& { return p.Text7(0); }, "510", "Sorry, Data Incorrect! (Sy >= Su)",
       " Yield Strength (Sy)", "355"},
      // the file reads a yield strength below 10 MPa back as 0.6 x Su
      {"Sy below what the file keeps", [](FatigueDbPanel& p) -> TextBox& { return p.Text7(0); }, "9.99",
       "Sorry, Data Incorrect! (Sy < 10 MPa)", " Yield Strength (Sy)", "355"},
      {"Su", [](FatigueDbPanel& p) -> TextBox& { return p.Text9(0); }, "300", "Sorry, Data Incorrect! (Su <= Sy)",
       " Ultimate Strength (Su)", "510"},
  };
  const FatigueDatabase before = fdb;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.messages.clear();
    TextBox& cell = c.cell(db);
    Type(cell, c.typed);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(LastMessage().text, c.text);
    EXPECT_EQ(LastMessage().title, c.title);
    EXPECT_EQ(cell.Text(), c.refill);
    EXPECT_TRUE(cell.HasFocus());
    EXPECT_TRUE(fdb == before);
    db.cmd_fatigue_Db_Next.click();  // held up once
    EXPECT_EQ(db.Label20(3).Caption(), "1");
    EXPECT_EQ(state.fatigueDbEditState.NewSetAnswer, kAnswerNo);
  }
  db.cmd_fatigue_Db_Next.click();
  EXPECT_EQ(db.Label20(3).Caption(), "2");
}

// Each refusal names the bound its value crossed, and the cell keeps the
// value it held (never emptied, a value of 0 or below included). Set 1 of
// batch 1: Se 200, No 2E+6, m 3.5, r -1, Pn 50, Sy 355, Su 510.
TEST_F(FatigueDbTable, EachRefusalNamesTheBoundItCrossedAndTheCellKeepsItsValue) {
  using Cell = TextBox& (*)(FatigueDbPanel&);
  const Cell se = [](FatigueDbPanel& p) -> TextBox& { return p.Text3(0); };
  const Cell no = [](FatigueDbPanel& p) -> TextBox& { return p.Text4(0); };
  const Cell m = [](FatigueDbPanel& p) -> TextBox& { return p.Text5(0); };
  const Cell r = [](FatigueDbPanel& p) -> TextBox& { return p.Text6(0); };
  const Cell pn = [](FatigueDbPanel& p) -> TextBox& { return p.Text8(0); };
  const Cell sy = [](FatigueDbPanel& p) -> TextBox& { return p.Text7(0); };
  const Cell su = [](FatigueDbPanel& p) -> TextBox& { return p.Text9(0); };
  const struct {
    Cell cell;
    const char* typed;
    const char* reason;  // after "Sorry, Data Incorrect! "
    const char* kept;    // the cell's text after the refusal
    float seHeld, syHeld;  // the set's Se and Sy while the value is typed
  } cases[] = {
      {se, "-5", "(Se <= 0)", "200", 200, 355},
      {se, "0", "(Se <= 0)", "200", 200, 355},
      {se, "511", "(Se > Su)", "200", 200, 355},
      {no, "-5", " (No < 1e5)", "2000000", 200, 355},
      {m, "1", " (m <= 1) ", "3.5", 200, 355},
      {m, "-5", " (m <= 1) ", "3.5", 200, 355},
      {r, "1", "(r >= 1)", "-1", 200, 355},
      {r, "-5", "(|r| > 1)", "-1", 200, 355},
      {r, "5", "(|r| > 1)", "-1", 200, 355},
      {pn, "0", "(Pn <= 0)", "50", 200, 355},
      {pn, "-5", "(Pn <= 0)", "50", 200, 355},
      {pn, "100", "(Pn >=100)", "50", 200, 355},
      {sy, "-5", "(Sy <= 0)", "355", 200, 355},
      {sy, "510", "(Sy >= Su)", "355", 200, 355},
      {su, "300", "(Su <= Sy)", "510", 200, 355},  // above Se, not above Sy
      {su, "150", "(Su <= Sy)", "510", 200, 355},  // the larger bound
      {su, "300", "(Su <= Se)", "510", 400, 355},
      {su, "150", "(Su <= Se)", "510", 200, 0},
      {su, "-5", "(Su <= 0)", "510", 0, 0},
  };
  for (const auto& c : cases) {
    TextBox& cell = c.cell(db);
    SCOPED_TRACE(std::string(cell.Name()) + " typed " + c.typed);
    fdb.FdbSe[1][1] = c.seHeld;
    fdb.FdbSy[1][1] = c.syHeld;
    const FatigueDatabase before = fdb;
    host.messages.clear();
    Type(cell, c.typed);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(LastMessage().text, std::string("Sorry, Data Incorrect! ") + c.reason);
    EXPECT_EQ(cell.Text(), c.kept);
    EXPECT_TRUE(fdb == before);
  }
}

// An Se below Su whose range, twice it, no Single holds is refused, as the
// browser's Select would refuse the set: a job could not hold its range.
TEST_F(FatigueDbTable, AnSeWhoseRangeNoSingleHoldsIsRefused) {
  Type(db.Text9(0), "3E+38");
  ASSERT_EQ(fdb.FdbSu[1][1], 3e38f);
  Type(db.Text3(0), "2E+38");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(LastMessage().text, "Sorry, Data Incorrect! (Se too big)");
  EXPECT_EQ(LastMessage().title, " Endurance Limit (Se)");
  EXPECT_EQ(fdb.FdbSe[1][1], 200.0f);
  Type(db.Text3(0), "1.7E+38");
  EXPECT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(fdb.FdbSe[1][1], 1.7e38f);
}

// A value cell refuses a text that is no number with its row's title and
// the refill of its other refusals; an empty cell is refused where it
// would empty a value (r and an unfilled column may be left empty).
TEST_F(FatigueDbTable, TextsThatAreNoNumberAreRefusedInEveryValueRow) {
  const struct {
    TextBox& cell;
    const char* title;
    const char* refill;
    bool emptyRefused;
  } rows[] = {
      {db.Text3(0), " Endurance Limit (Se)", "200", true},
      {db.Text4(0), " Endurance Limit Life (No)", "2000000", true},
      {db.Text5(0), " S-N Curve Exponent (m)", "3.5", true},
      {db.Text6(0), " Stress Ratio (r)", "-1", false},
      {db.Text8(0), " Survival Probability (Pn)", "50", true},
      {db.Text7(0), " Yield Strength (Sy)", "355", true},
      {db.Text9(0), " Ultimate Strength (Su)", "510", true},
  };
  const FatigueDatabase before = fdb;
  for (const auto& row : rows) {
    for (const char* text : {"25O", "2,5", "abc", ""}) {
      if (!*text && !row.emptyRefused) continue;
      ExpectNoNumberRefused(host, state, row.cell, text, row.title, row.refill);
      EXPECT_TRUE(row.cell.HasFocus());
      db.cmd_fatigue_Db_Next.click();  // held up once, as by every refusal
      EXPECT_EQ(db.Label20(3).Caption(), "1");
    }
  }
  EXPECT_TRUE(fdb == before);
  EXPECT_EQ(st.FatigueDbModified, 0);
}

// The batch number box refuses a text that is no number with a message, and
// the batch on show stays ("2x" does not name batch 2).
TEST_F(FatigueDbTable, TheBatchNumberBoxRefusesATextThatIsNoNumber) {
  for (const char* text : {"2x", "25O", "abc", ""}) {
    db.Label20(3).click();
    ExpectNoNumberRefused(host, state, db.txt_Fatigue_Db, text, "Material Database", "1");
    EXPECT_FALSE(db.txt_Fatigue_Db.Visible());
    EXPECT_EQ(db.Label20(3).Caption(), "1");
    EXPECT_EQ(st.CurrentFatigueBatch, 1);
  }
}

TEST_F(FatigueDbTable, StressesAreTypedInTheUnitOnScreen) {
  state.unitSettings = UnitsOf(UnitSystem::US);
  db.ShowFatigueDbBatch(1);
  Type(db.Text3(0), "36.26");
  EXPECT_NEAR(fdb.FdbSe[1][1], 250.0, 0.02);
  Type(db.Text3(0), "80");  // above Su = 510 MPa = 73.97 ksi: refilled in ksi
  EXPECT_EQ(db.Text3(0).Text(), "36.26");
}

TEST_F(FatigueDbTable, EmptyCellsAndLinkedSets) {
  Type(db.Text6(0), "");  // r may be emptied: nothing stored
  EXPECT_EQ(fdb.FdbR[1][1], -1.0f);
  Type(db.Text3(3), "");  // an unfilled column can be passed through
  EXPECT_TRUE(host.messages.empty());
  // A set that holds the fit of its test data keeps its values: its cells
  // typed over show the set's own texts again, each with the beep of a
  // refused entry; a cell passed through without a change, none.
  fdb.FdbTestDataName[1][2] = fdb.FdbSetName[1][2];
  const FatigueDatabase before = fdb;
  const std::string m = db.Text5(1).Text(), name = db.Text2(1).Text();
  const int beeps = host.beeps;
  Type(db.Text5(1), "1");
  Type(db.Text2(1), "Other");
  db.Text3(1).click();
  db.Text3(1).leave();
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(fdb == before);
  EXPECT_EQ(db.Text5(1).Text(), m);
  EXPECT_EQ(db.Text2(1).Text(), name);
  EXPECT_EQ(host.beeps, beeps + 2);
  EXPECT_EQ(st.FatigueDbModified, 0);
}

TEST_F(FatigueDbTable, BlankNameOfAnExistingSetBecomesItsNumber) {
  Type(db.Text2(1), "   ");
  EXPECT_EQ(fdb.FdbSetName[1][2], "Set 2");
  EXPECT_EQ(db.Text2(1).Text(), "Set 2");
  Type(db.Text2(2), "  ");
  EXPECT_EQ(fdb.FdbSetName[1][3], "  ");
  EXPECT_EQ(db.Text2(0).MaxLength(), 9);
}

TEST_F(FatigueDbTable, ArrowsRunDownTheRowsAndWrap) {
  db.Text8(0).click();
  db.Text8(0).keyDown(40);
  EXPECT_TRUE(db.Text7(0).HasFocus());
  db.Text7(0).keyDown(40);
  db.Text9(0).keyDown(40);
  EXPECT_TRUE(db.Text2(0).HasFocus());
  db.Text2(0).keyDown(38);
  EXPECT_TRUE(db.Text9(0).HasFocus());
}

TEST_F(FatigueDbTable, NewSetIsOfferedForAbandonBeforeMovingOn) {
  Type(db.Text3(2), "150");
  host.QueueAnswer(kAnswerNo);
  db.cmd_fatigue_Db_Next.click();
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(LastMessage().text, "Wuold you like to abandon the new data set?");
  EXPECT_EQ(LastMessage().title, "Fatifue Data");
  EXPECT_EQ(LastMessage().defaultButton, 2);  // Enter keeps the typed set
  EXPECT_EQ(db.Label20(3).Caption(), "1");
  EXPECT_TRUE(db.Text2(2).HasFocus());
  host.QueueAnswer(kAnswerYes);
  db.cmd_fatigue_Db_Next.click();
  EXPECT_EQ(fdb.FdbSe[1][3], 0.0f);
  EXPECT_EQ(db.Label20(3).Caption(), "2");
}

// After a deletion declined, a strength cell left as it was sends the focus
// to the other cell of its pair; a value typed into it is judged all the
// same (stored, or refused and the stored one shown), never left on show
// unstored.
TEST_F(FatigueDbTable, AStrengthTypedAfterADeclinedDeletionIsJudged) {
  const auto declineTheDeletion = [this] {
    host.QueueAnswer(kAnswerNo);
    db.cmd_Fatigue_Db_Del.click();
  };
  struct Case {
    TextBox& (*cell)(FatigueDbPanel&);
    const char* typed;
    const char* shown;    // the cell's text once left
    const char* refusal;  // "" for none
    float sy, su;         // set 2 of batch 1 as stored then
  };
  // One after the other, on set 2 of batch 1 (Sy 235, Su 360).
  const Case cases[] = {
      {[](FatigueDbPanel& p) -> TextBox& { return p.Text9(1); }, "600", "600", "", 235, 600},
      {[](FatigueDbPanel& p) -> TextBox& { return p.Text7(1); }, "700", "235", "Sorry, Data Incorrect! (Sy >= Su)", 235,
       600},
      {[](FatigueDbPanel& p) -> TextBox& { return p.Text7(1); }, "300", "300", "", 300, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    db.Text2(1).click();
    declineTheDeletion();
    TextBox& cell = c.cell(db);
    cell.click();
    cell.typeText(c.typed);
    const size_t before = host.messages.size();
    declineTheDeletion();
    EXPECT_EQ(cell.Text(), c.shown);
    EXPECT_EQ(fdb.FdbSy[1][2], c.sy);
    EXPECT_EQ(fdb.FdbSu[1][2], c.su);
    ASSERT_GT(host.messages.size(), before);
    EXPECT_EQ(host.messages[before].text, *c.refusal ? c.refusal : "Delete the Marked Data Set?");
  }
  EXPECT_EQ(st.FatigueDbModified, 1);
  // Passed through, the cell gives the focus to its pair's.
  db.Text2(1).click();
  declineTheDeletion();
  db.Text9(1).click();
  db.Text9(1).leave();
  EXPECT_TRUE(db.Text7(1).HasFocus());
}

}  // namespace
