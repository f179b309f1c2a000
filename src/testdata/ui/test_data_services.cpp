#include "testdata/ui/test_data_services.h"

#include "material/fatigue_db_records.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/material_commands.h"
#include "platform/host.h"
#include "program_state.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "testdata/test_data_edit.h"
#include "testdata/ui/test_data_editor_panel.h"

namespace {

constexpr const char* kTestDataTitle = "Fatigue Test Data";
constexpr const char* kTestDataOnlyWhenEdited =
    "The test data of a set open only while the Data-Base is edited:\r"
    "choose Analysis > Material Data..., \"Edit the Data-Base\" and OK, then the set and Test Data.";
constexpr const char* kTestDataOfAMarkedSet = "Click a cell of the set first, then Test Data.";

// Where the button can open no editor, the user is told the way to it.
void TellTheWay(FormMain& main, const char* text) {
  main.host().MsgBox(text, MsgButtons::OKOnly, MsgIcon::Information, 1, kTestDataTitle);
}

}  // namespace

void cmd_fatigue_Db_Test_Click(FormMain& main) {
  ProgramState& st = main.state();
  FatigueDatabase& db = st.fatigueDatabase;
  const int b = st.fatigueDbState.CurrentFatigueBatch;
  const int s = st.fatigueDbState.MarkedFatigueSet + 1;
  if (b < 1 || b > kFdbMaxBatches) return;
  if (s < 1 || s > kFdbMaxSets) {
    // No set marked: a browsed database marks none (a click picks a set).
    TellTheWay(main, main.dataService().chk_Input_Dbase.Value() ? kTestDataOnlyWhenEdited : kTestDataOfAMarkedSet);
    return;
  }
  FormShow& show = main.formShow();
  show.Load();  // the editor's controls are set before it is shown
  TestDataSet& set = st.testDataSet;
  if (db.FdbTestDataName[b][s] == kNoFatigueData) {
    ConfirmAbandonFatigueDbSet(main, s);
    if (st.fatigueDbEditState.NewSetAnswer == kAnswerNo) return;
    StartNewTestDataSet(set);
    ClearDatabaseSetForTestData(db, b, s);
    show.pop_aNK(0).SetChecked(true);
    set.TestDataFromDb = false;
    set.TestRefLife = 2000000;
    show.testData().OpenTestDataEditor();
  } else if (st.fatigueDbState.DbEditStarted) {
    set.TestRefLife = static_cast<float>(db.FdbNo[b][s]);
    set.TestDataFromDb = true;
    show.testData().OpenTestDataEditor();
    show.pop_aNK(0).SetChecked(true);
  } else {
    // The editor's OK writes into the set: a database not opened for editing is not changed.
    TellTheWay(main, kTestDataOnlyWhenEdited);
  }
  show.pic_master.SetVisible(false);
  show.pic_diag.SetVisible(true);
  show.testData().frm_diag2.SetVisible(true);
}

void DrawTestDataDiagram(FormMain& main, Surface& target) { main.formShow().testData().DrawTestDataDiagram(target); }
