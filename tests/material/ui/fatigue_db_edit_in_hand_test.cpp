// A value typed into the material database's editor and left in hand (the
// click beside it lands on the editor's frame, which takes no focus) is
// stored by its box's own rule before a command acts on the database,
// closes the editor or ends the program; a value that the rule refuses
// holds that command up.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/problem_definition_panel.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "material_ui_fixture.h"
#include "montecarlo/ui/random_variable_dialog.h"
#include "shell/job_file.h"
#include "shell/job_fixtures.h"
#include "shell/ui/form_show.h"
#include "support/scoped_folder.h"
#include "support/user_road.h"

namespace {

constexpr const char* kEndQuestion = "Changes in the Fatigue Database will be lost!  ";

// The program started, at its input view, then the editor on batch 1 of
// three batches.
struct EditorOnShow {
  EditorOnShow() {
    Press(p.main.problemDefinition().Cmd_analysis_next);
    PutThreeBatches(p.state);
    Choose(p.main.menus().mnu_fatigue);
    st.DataServiceMode = 2;
    st.OverwriteConfirmed = 1;
    Press(ds.chk_Edit_Dbase);
    Press(ds.cmd_data_do);
    st.FatigueDbModified = 0;
    p.host.messages.clear();
  }
  // Typed into, and not left.
  void TypeInHand(TextBox& box, const std::string& text) {
    Press(box);
    ASSERT_TRUE(box.HasFocus());
    box.typeText(text);
  }

  Program p;
  DataServicePanel& ds = p.main.dataService();
  FatigueDbPanel& db = p.main.fatigueDb();
  FatigueDbState& st = p.state.fatigueDbState;
  FatigueDatabase& fdb = p.state.fatigueDatabase;
};

class FatigueDbEditInHand : public ::testing::Test {
 protected:
  ScopedCurrentFolder folder{"fatigue_db_edit_in_hand"};
};

// A cell, the batch's description and a set's reference, each in hand when
// Exit or the close box is chosen: the value is stored, so the question
// comes; Cancel keeps the program with it, OK ends it.
TEST_F(FatigueDbEditInHand, TheEndStoresTheBoxInHandAndAsks) {
  struct Case {
    const char* what;
    std::function<void(EditorOnShow&)> type;
    std::function<bool(const FatigueDatabase&)> stored;
  };
  const Case cases[] = {
      {"a cell", [](EditorOnShow& t) { t.TypeInHand(t.db.Text3(0), "250"); },
       [](const FatigueDatabase& d) { return d.FdbSe[1][1] == 250.0f; }},
      {"the description",
       [](EditorOnShow& t) {
         t.db.Lab1_fatigue_DB.click();
         t.TypeInHand(t.db.Txt1_Fatigue_DB, "Rolled");
       },
       [](const FatigueDatabase& d) { return d.FdbBatchName[1] == "Rolled"; }},
      {"a reference",
       [](EditorOnShow& t) {
         t.db.Text2(0).click();
         t.db.refer_pic(0).click();
         t.TypeInHand(t.db.refer_txt, "EN 1993-1-9");
       },
       [](const FatigueDatabase& d) { return d.FdbReference[1][1] == "EN 1993-1-9"; }},
  };
  for (const Case& c : cases) {
    for (const bool byCloseBox : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (byCloseBox ? ", close box" : ", Exit"));
      EditorOnShow t;
      c.type(t);
      const auto askToEnd = [&t, byCloseBox] {
        if (byCloseBox) t.p.main.close();
        else Choose(t.p.main.menus().mnu_start(2));
      };
      t.p.host.QueueAnswer(kAnswerCancel);
      askToEnd();
      ASSERT_EQ(t.p.host.messages.size(), 1u) << t.p.host.Transcript();
      EXPECT_EQ(t.p.host.messages[0].text, kEndQuestion);
      EXPECT_EQ(t.p.programEnds, 0);
      EXPECT_TRUE(t.p.main.IsLoaded());
      EXPECT_TRUE(c.stored(t.fdb));
      EXPECT_EQ(t.st.FatigueDbModified, 1);

      t.p.host.QueueAnswer(kAnswerOK);
      askToEnd();
      EXPECT_EQ(t.p.host.messages.size(), 2u);
      EXPECT_EQ(t.p.programEnds, 1);
    }
  }
}

// A value the cell refuses is refused with its own message and keeps the
// program, the cell in hand showing the set's value; asked again, the
// program ends without a question, as nothing was changed.
TEST_F(FatigueDbEditInHand, AValueRefusedAtTheEndKeepsTheProgram) {
  EditorOnShow e;
  e.TypeInHand(e.db.Text5(0), "1");
  Choose(e.p.main.menus().mnu_start(2));
  ASSERT_EQ(e.p.host.messages.size(), 1u) << e.p.host.Transcript();
  EXPECT_EQ(e.p.host.messages[0].text, "Sorry, Data Incorrect!  (m <= 1) ");
  EXPECT_EQ(e.p.programEnds, 0);
  EXPECT_TRUE(e.db.Text5(0).HasFocus());
  EXPECT_EQ(e.db.Text5(0).Text(), "3.5");
  EXPECT_EQ(e.fdb.FdbM[1][1], 3.5f);
  e.p.main.close();
  EXPECT_EQ(e.p.host.messages.size(), 1u) << e.p.host.Transcript();
  EXPECT_EQ(e.p.programEnds, 1);
}

// Open with a cell in hand: the value is stored before the job closes the
// editor (a job on a database set asks first whether the changes may be
// lost); a value refused holds the Open up, the editor still on show.
TEST_F(FatigueDbEditInHand, OpenStoresTheBoxInHandFirst) {
  FakeHost quiet;
  const std::string typedIn = (folder.path() / "typed_in.sns").string();
  const std::string onASet = (folder.path() / "on_a_set.sns").string();
  ASSERT_TRUE(SaveJobFile(typedIn, *TypedInConstantAmplitudeJob(), quiet));
  ASSERT_TRUE(SaveJobFile(onASet, *DatabaseJobInUsUnits(), quiet));
  {
    SCOPED_TRACE("a typed-in job");
    EditorOnShow e;
    e.TypeInHand(e.db.Text3(0), "250");
    OpenJobFile(e.p, typedIn);
    EXPECT_TRUE(e.p.host.messages.empty()) << e.p.host.Transcript();
    EXPECT_FALSE(e.db.frm_Fatigue_Dbase.IsShowing());
    EXPECT_EQ(e.fdb.FdbSe[1][1], 250.0f);
    EXPECT_EQ(e.st.FatigueDbModified, 1);
  }
  {
    SCOPED_TRACE("a job on a database set, the question answered Cancel");
    EditorOnShow e;
    e.TypeInHand(e.db.Text3(0), "250");
    e.p.host.QueueAnswer(kAnswerCancel);
    OpenJobFile(e.p, onASet);
    ASSERT_EQ(e.p.host.messages.size(), 1u) << e.p.host.Transcript();
    EXPECT_EQ(e.p.host.messages[0].text, "Changes in Fatigue Database will be lost.");
    EXPECT_EQ(e.fdb.FdbSe[1][1], 250.0f);
    EXPECT_TRUE(e.db.frm_Fatigue_Dbase.IsShowing());
  }
  {
    SCOPED_TRACE("a value refused");
    EditorOnShow e;
    e.TypeInHand(e.db.Text4(0), "5");
    OpenJobFile(e.p, typedIn);
    ASSERT_EQ(e.p.host.messages.size(), 1u) << e.p.host.Transcript();
    EXPECT_EQ(e.p.host.messages[0].title, " Endurance Limit Life (No)");
    EXPECT_TRUE(e.db.frm_Fatigue_Dbase.IsShowing());
    EXPECT_TRUE(e.db.Text4(0).HasFocus());
    EXPECT_EQ(e.p.state.jobTexts.JobSubject, "???");
  }
}

// A menu command that closes the editor stores the cell in hand as the
// editor goes, in the units it was typed in: units changed afterwards do
// not read it anew.
TEST_F(FatigueDbEditInHand, AMenuThatClosesTheEditorStoresTheBoxInHand) {
  EditorOnShow e;
  e.TypeInHand(e.db.Text3(0), "250");
  Choose(e.p.main.menus().mnu_fatigue);
  EXPECT_FALSE(e.db.frm_Fatigue_Dbase.IsShowing());
  EXPECT_EQ(e.fdb.FdbSe[1][1], 250.0f);
  Choose(e.p.main.menus().mnu_US);
  Press(e.ds.cmd_data_cancel);
  EXPECT_EQ(e.fdb.FdbSe[1][1], 250.0f);
  EXPECT_EQ(e.st.FatigueDbModified, 1);
  EXPECT_TRUE(e.p.host.messages.empty()) << e.p.host.Transcript();
}

// The description label shows the batch anew: the cell in hand is stored
// first, and shows the value stored.
TEST_F(FatigueDbEditInHand, TheDescriptionLabelStoresTheCellInHandBeforeTheBatchIsShownAnew) {
  EditorOnShow e;
  e.TypeInHand(e.db.Text5(0), "4.5");
  Press(e.db.Lab1_fatigue_DB);
  EXPECT_EQ(e.fdb.FdbM[1][1], 4.5f);
  EXPECT_EQ(e.db.Text5(0).Text(), "4.5");
  EXPECT_EQ(e.st.FatigueDbModified, 1);
  EXPECT_TRUE(e.db.Txt1_Fatigue_DB.HasFocus());
}

// The endurance limit's tag opens the dialog on the set as stored: the Se
// cell in hand is stored first.
TEST_F(FatigueDbEditInHand, TheEnduranceLimitsTagStoresTheCellInHandFirst) {
  EditorOnShow e;
  e.TypeInHand(e.db.Text3(0), "250");
  int dialogs = 0;
  e.p.host.onModal = [&e, &dialogs] {
    ++dialogs;
    e.p.main.formShow().randomVariables().cmd_cancel.click();
  };
  Press(e.db.dN_distr(3));
  e.p.host.onModal = nullptr;
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(e.fdb.FdbSe[1][1], 250.0f);
  EXPECT_EQ(e.st.FatigueDbModified, 1);
}

}  // namespace
