// Opening the test data editor and its four buttons.

#include "material/fatigue_db_edit.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "material/ui/material_commands.h"
#include "platform/runtime/number_text.h"
#include "program_state.h"
#include "shell/ui/control_utilities.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "shell/user_messages.h"
#include "testdata/sn_fit.h"
#include "testdata/test_data_edit.h"
#include "testdata/test_data_file.h"
#include "testdata/ui/test_data_captions.h"
#include "testdata/ui/test_data_editor_panel.h"

namespace {

// Open offers only the files it reads: the older "*.SN1" files are not read.
constexpr const char* kTestDataFilter = "DUVAK Fatigue Test Data (*.sft)|*.sft";
// SaveWithDialog passes this as the dialog's flags; OpenTestDataFile never sets flags and leaves
// whatever the request already holds.
constexpr int kOverwritePromptNoReadOnly = 6;
constexpr const char* kPointsTitle = "Number of Data Points";
constexpr const char* kFileTitle = "Fatigue Test Data";
constexpr const char* kEditorTitle = "Crack Loading";
constexpr const char* kFitTitle = "Fatigue test data";

// A set whose TestDataFromDb was never set counts as not taken from the database.
bool FromDatabase(const TestDataSet& set) { return set.TestDataFromDb.value_or(false); }

}  // namespace

// The maximum comes from TestGridScrollMax over the current count. With resetValue the value goes
// to 0 before the maximum changes. With zeroWhenEmpty a maximum of 0 also forces the value back to
// 0 after the change.
void TestDataEditorPanel::SetScrollRange(bool resetValue, bool zeroWhenEmpty) {
  if (resetValue) scroll_CLO.SetValue(0);
  const int max = TestGridScrollMax(set().TestPointCount);
  scroll_CLO.SetMax(max);
  if (max == 0 && zeroWhenEmpty) scroll_CLO.SetValue(0);
}

// Takes one of three paths. A first opening (side frame hidden, set not from the database) shows
// an empty set in the command view with TestDataModified 0. A database set is read from its file
// and fitted. Any other set reopens in the edit view as it stands.
void TestDataEditorPanel::OpenTestDataEditor() {
  TestDataSet& s = set();
  show.PrintDlg.initDir = main().dataService().Dir1.Path();
  show.PrintDlg.fileName.clear();
  show.mnu_prt.SetEnabled(false);
  if (!frm_diag2.Visible() && !FromDatabase(s)) {
    // The first opening on this window: an empty set in the command view.
    for (int i = 0; i <= 2; ++i) show.Res_probT(i).SetVisible(false);
    for (int i = 0; i <= 1; ++i) show.Res_prob(i).SetVisible(false);
    SetCommandCaptions();
    ShowEditor();
    s.TestGridTop = 1;
    SetScrollRange(true, false);
    DrawTestDataDiagram(pic_diag.surface());
    s.TestDataModified = 0;
    host().DoEvents();
    return;
  }
  if (FromDatabase(s)) {
    const FatigueDbState& st = state().fatigueDbState;
    const std::string& name =
        state().fatigueDatabase.FdbTestDataName[st.CurrentFatigueBatch][st.MarkedFatigueSet + 1];
    // A failed read has already shown its message, so the editor is never shown for it.
    if (!ReadTestDataFile(s, PathInFolder(st.DatabaseDir, name + ".sft"), host())) return;
    SetCommandCaptions();
    s.TestGridTop = 1;
    SetScrollRange(true, false);
    // The fit comes before the drawing so the diagram carries the fitted line.
    FitTestDataSNCurve(s);
  } else {
    SetScrollRange(true, false);
    // Without points Insert, Delete and Fit have nothing to act on. They stay disabled under the
    // edit captions set next.
    if (s.TestPointCount == 0) {
      DisableControl(cmd_CLO_open);
      DisableControl(cmd_CLO_Del);
      DisableControl(cmd_CLO_OK);
    }
    SetEditCaptions();
  }
  ShowEditor();
  DrawTestDataDiagram(pic_diag.surface());
}

// In the edit view (caption Close) this only brings back the command captions New, Open and Cancel
// and enables two of the buttons. Otherwise it leaves the editor and reselects the batch and set
// on the main window.
void TestDataEditorPanel::cmd_CLO_canc_Click() {
  if (cmd_CLO_canc.Caption() == kCaptionClose) {
    cmd_CLO_Del.SetCaption(kCaptionNew);
    cmd_CLO_open.SetCaption(kCaptionOpen);
    cmd_CLO_canc.SetCaption(kCaptionCancel);
    EnableControl(cmd_CLO_Del);
    EnableControl(cmd_CLO_open);
    return;
  }
  TestDataSet& s = set();
  // Only a set not from the database loses its unsaved mark here.
  if (!FromDatabase(s) && s.TestDataModified == 1) s.TestDataModified = 0;
  ReturnToMainWindow();
  const FatigueDbState& st = state().fatigueDbState;
  ShowFatigueDbBatch(main(), st.CurrentFatigueBatch);
  SelectFatigueDbSet(main(), st.MarkedFatigueSet);
  const FatigueDbPanel& db = main().fatigueDb();
  // The focus is given only when that text box exists.
  if (db.Text2.Exists(st.MarkedFatigueSet)) db.Text2(st.MarkedFatigueSet).SetFocus();
  host().DoEvents();
}

// The same button deletes a point in the edit view and starts a new set in the command view.
void TestDataEditorPanel::cmd_CLO_Del_Click() {
  if (cmd_CLO_Del.Caption() == kCaptionDelete) DeletePoint();
  else NewSet();
}

// Delete and Insert are disabled first and stay so after any refusal. With fewer than 3 points it
// refuses, so at least 2 always remain. For example, 3 points become 2, and then Delete is
// disabled.
void TestDataEditorPanel::DeletePoint() {
  TestDataSet& s = set();
  DisableControl(cmd_CLO_Del);
  DisableControl(cmd_CLO_open);
  if (s.TestPointCount < 3) {
    Message("Sorry, can't delete more data points...", MsgButtons::OKOnly, MsgIcon::Information, 1, kPointsTitle);
    return;
  }
  const int k = s.TestCurrentPoint;
  // A current point outside 1 .. count, such as 0, does nothing.
  if (k < 1 || k > WholePointCount(s.TestPointCount)) return;
  if (Message("Do you want to delete data #" + NumberText(static_cast<int32_t>(k)), MsgButtons::OKCancel,
              MsgIcon::Exclamation, 2, "Delete data") == kAnswerCancel)
    return;
  DeleteTestPoint(s, k);
  txt_points(0).SetText(NumberText(s.TestPointCount));
  // The maximum shrinks without a reset; scroll_CLO_Change then refills the visible rows.
  SetScrollRange(false, true);
  scroll_CLO_Change();
  // A true result from ValidateTestData stops before the fit and leaves TestDataModified
  // untouched.
  if (ValidateTestData()) return;
  FitTestDataSNCurve(s);
  DrawTestDataDiagram(pic_diag.surface());
  if (s.TestPointCount == 2) DisableControl(cmd_CLO_Del);
  s.TestDataModified = 1;
  host().DoEvents();
}

// Only No goes on to discard the set. Yes saves it through the dialog and then returns with the
// set kept, and Cancel returns as well.
void TestDataEditorPanel::NewSet() {
  TestDataSet& s = set();
  if (s.TestDataModified == 1) {
    const int answer = Message("Save the current Fatigue Test Data to file?", MsgButtons::YesNoCancel,
                               MsgIcon::Question, 2, kFileTitle);
    if (answer == kAnswerYes) SaveWithDialog();
    if (answer != kAnswerNo) return;
  }
  // Only the count is zeroed; the point slots keep their values. With TestDataFromDb false,
  // OpenTestDataEditor does not read a file.
  s.TestPointCount = 0;
  s.TestDataName = "Data_1";
  s.TestGridTop = 1;
  s.TestFitCoeff = 0;  // no fitted line of the set given up
  s.TestDataFromDb = false;
  OpenTestDataEditor();
  host().DoEvents();
}

// An empty path means the dialog was cancelled. A failed write is reported by WriteTestDataFile
// itself.
void TestDataEditorPanel::SaveWithDialog() {
  FileDialogRequest& dlg = show.PrintDlg;
  dlg.filter = kTestDataFilter;
  dlg.flags = kOverwritePromptNoReadOnly;
  dlg.fileName.clear();
  const std::string chosen = host().ShowSave(dlg);
  if (!chosen.empty()) WriteTestDataFile(set(), chosen, host(), frm_diag.Caption());
}

// Under Fit it fits and draws; under any other caption it stores the fit in the database.
void TestDataEditorPanel::cmd_CLO_OK_Click() {
  TestDataSet& s = set();
  if (cmd_CLO_OK.Caption() != kCaptionFit) {
    StoreFit();
    return;
  }
  if (ValidateTestData()) return;
  FitTestDataSNCurve(s);
  DrawTestDataDiagram(pic_diag.surface());
  // Only a falling line with a positive coefficient brings back the command captions, making this
  // button store the fit next time.
  if (s.TestFitSlope < 0 && s.TestFitCoeff > 0) SetCommandCaptions();
}

// The checks run in order: the name (skipped for a set from the database), the fit, then the yield
// strength. The file is written before the database changes, so a failed write leaves the database
// as it was.
void TestDataEditorPanel::StoreFit() {
  ProgramState& st = state();
  TestDataSet& s = set();
  const std::string name = txt_Name.Text();
  if (!FromDatabase(s) && TestDataNameTaken(st.fatigueDatabase, st.fatigueDbState.FatigueBatchCount, name)) {
    Message("Sorry, Can't save the data...\rPlease change the Data Name", MsgButtons::OKOnly, MsgIcon::Information,
            1, kEditorTitle);
    txt_Name.SetFocus();
    return;
  }
  if (const std::string reason = TestFitStoreRefusal(s); !reason.empty()) {
    Message(DataIncorrectText(reason), MsgButtons::OKOnly, MsgIcon::Critical, 1, kFitTitle);
    return;
  }
  // The set's yield strength goes into the database, whose file keeps it
  // only within its bounds.
  if (const std::string reason = FatigueDbYieldStrengthRefusal(s.TestSy, st.unitSettings); !reason.empty()) {
    Message(DataIncorrectText(reason), MsgButtons::OKOnly, MsgIcon::Critical, 1, FatigueDbCellTitle(FdbRow::Sy));
    txt_points(1).SetFocus();
    return;
  }
  if (!WriteTestDataFile(s, PathInFolder(st.fatigueDbState.DatabaseDir, name + ".sft"), host(), frm_diag.Caption()))
    return;
  StoreTestDataFit(st, name);
  FatigueDbPanel& db = main().fatigueDb();
  ShowFatigueDbBatch(main(), st.fatigueDbState.CurrentFatigueBatch);
  // After a store the database panel's cancel button reads E&xit and its test button is disabled.
  db.cmd_Fatigue_Db_Cancel.SetCaption("E&xit");
  DisableControl(db.cmd_fatigue_Db_Test);
  ReturnToMainWindow();
  host().DoEvents();
}

void TestDataEditorPanel::cmd_CLO_open_Click() {
  const std::string& caption = cmd_CLO_open.Caption();
  if (caption == kCaptionOpen) OpenTestDataFile();
  else if (caption == kCaptionInsert) InsertPoint();
}

// A file of the older layout is not read. The set on hand then goes on as though opened, with its
// fit and zoom cleared.
void TestDataEditorPanel::OpenTestDataFile() {
  TestDataSet& s = set();
  // The save prompt comes only for a set with points and unsaved changes.
  if (s.TestPointCount > 0 && s.TestDataModified == 1) {
    BeepIfEnabled(state().shellState, host());
    const int answer =
        Message("Save the current Test Data to file?", MsgButtons::YesNoCancel, MsgIcon::Question, 2, kFileTitle);
    if (answer == kAnswerYes) SaveWithDialog();
    if (answer != kAnswerNo) return;
  }
  FileDialogRequest& dlg = show.PrintDlg;
  dlg.filter = kTestDataFilter;
  dlg.initDir = main().dataService().Dir1.Path();
  dlg.fileName.clear();
  const std::string chosen = host().ShowOpen(dlg);
  if (chosen.empty()) return;
  if (!IsOldTestDataFile(chosen) && !ReadTestDataFile(s, chosen, host())) return;
  s.TestFitCoeff = 0;
  // A zoom of 0 gives the plot frame 0.705 of the width in LayOutEditor, with the side frame
  // beside it.
  s.TestDiagramZoom = 0;
  // An empty set stops here, after its fit and zoom were cleared.
  if (s.TestPointCount == 0) return;
  for (int i = 0; i <= 2; ++i) show.Res_probT(i).SetVisible(false);
  for (int i = 0; i <= 1; ++i) show.Res_prob(i).SetVisible(false);
  DisableControl(cmd_CLO_Del);
  DisableControl(cmd_CLO_OK);
  DisableControl(cmd_CLO_open);
  SetEditCaptions();
  ShowEditor();
  s.TestGridTop = 1;
  SetScrollRange(true, false);
  DrawTestDataDiagram(pic_diag.surface());
  CountValidTestPoints();  // a file whose set is complete can be fitted at once
  txt_CLOx(0).SetFocus();
  // The fresh read counts as unmodified, set only after drawing and counting.
  s.TestDataModified = 0;
  host().DoEvents();
}

// Refuses at 51 points. Inserting at 1 gives a point with values; anywhere else the new point
// holds zeros, so Fit stays disabled until it is filled in.
void TestDataEditorPanel::InsertPoint() {
  TestDataSet& s = set();
  if (s.TestPointCount == kTestPointMax) {
    BeepIfEnabled(state().shellState, host());
    Message("Sorry, Can't edit more than 51 Data Points...", MsgButtons::OKOnly, MsgIcon::Information, 1,
            kEditorTitle);
    return;
  }
  const int k = s.TestCurrentPoint;
  if (k < 1 || k > WholePointCount(s.TestPointCount)) return;
  InsertTestPoint(s, k);
  if (k != 1) DisableControl(cmd_CLO_OK);
  txt_points(0).SetText(NumberText(s.TestPointCount));
  SetScrollRange(false, true);
  scroll_CLO_Change();
  WriteRowsThroughMasks();
  // The new point's place among the ten visible rows; for example, top 5 and k 12 give row 7.
  // Focus goes there only when it is visible.
  const int row = k - s.TestGridTop;
  if (row >= 0 && row <= 9) txt_CLOx(row).SetFocus();
  s.TestDataModified = 1;
}
