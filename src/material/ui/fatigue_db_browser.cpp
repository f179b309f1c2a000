// The browser's commands: navigation, marking and picking a set, the check of
// the batch's sets, deletion, and OK taking a set into the material data.
#include "component/ui/data_box_panel.h"
#include "diagrams/ui/diagram_services.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/damage.h"
#include "material/fatigue_set_checks.h"
#include "material/sn_extension.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/seq_text.h"
#include "platform/runtime/sng.h"
#include "platform/runtime/whole_numbers.h"
#include "program_state.h"
#include "shell/ui/control_utilities.h"
#include "shell/ui/form_main.h"
#include "shell/user_messages.h"
#include "testdata/ui/test_data_services.h"

namespace {
constexpr int kAnswerStay = kAnswerNo;  // 7: the caller stays where it is
}  // namespace

void FatigueDbPanel::cmd_fatigue_Db_Next_Click() {
  auto& st = state().fatigueDbState;
  if (BrowseMode()) {
    // Browsing wraps around: with 3 batches, Next from batch 3 shows batch 1.
    st.CurrentFatigueBatch = st.CurrentFatigueBatch >= st.FatigueBatchCount ? 1 : st.CurrentFatigueBatch + 1;
    ShowFatigueDbBatch(st.CurrentFatigueBatch);
    cmd_Fatigue_Db_Cancel.SetFocus();
    return;
  }
  // In editing, the set in hand is settled first; when it must stay, nothing moves.
  ConfirmAbandonFatigueDbSet(kFdbMaxSets);
  if (state().fatigueDbEditState.NewSetAnswer == kAnswerStay) return;
  // Moving on to an existing batch is always possible; a new one only while
  // the database has room for it.
  const bool room = st.CurrentFatigueBatch < st.FatigueBatchCount || st.FatigueBatchCount < kFdbMaxBatches;
  // The shown batch must also hold at least one complete set, so no empty batch is left between
  // filled ones.
  if (st.ShownBatchSetCount >= 1 && room) {
    ++st.CurrentFatigueBatch;
    // Stepping past the last batch creates it. Delete stays off there until the new batch holds
    // something.
    if (st.CurrentFatigueBatch > st.FatigueBatchCount) {
      st.FatigueBatchCount = st.CurrentFatigueBatch;
      DisableControl(cmd_Fatigue_Db_Del);
      MarkModified();
    }
    ShowFatigueDbBatch(st.CurrentFatigueBatch);
    st.MarkedFatigueSet = -1;
  } else {
    Beep();
  }
  cmd_Fatigue_Db_Cancel.SetFocus();
}

void FatigueDbPanel::cmd_Fatigue_Db_Prev_Click() {
  auto& st = state().fatigueDbState;
  if (BrowseMode()) {
    // Browsing wraps the other way: Prev from batch 1 shows the last batch.
    st.CurrentFatigueBatch = st.CurrentFatigueBatch <= 1 ? st.FatigueBatchCount : st.CurrentFatigueBatch - 1;
    ShowFatigueDbBatch(st.CurrentFatigueBatch);
    cmd_Fatigue_Db_Cancel.SetFocus();
    return;
  }
  ConfirmAbandonFatigueDbSet(kFdbMaxSets);
  if (state().fatigueDbEditState.NewSetAnswer == kAnswerStay) return;
  if (st.CurrentFatigueBatch >= 2) {
    const int b = Batch();
    // An empty last batch that is left behind drops out of the count. Example: 4 batches, batch 4
    // empty, Prev gives a count of 3 and shows batch 3.
    if (state().fatigueDatabase.FdbSetCount[b] == 0 && b == st.FatigueBatchCount) {
      --st.FatigueBatchCount;
      MarkModified();
    }
    --st.CurrentFatigueBatch;
    ShowFatigueDbBatch(st.CurrentFatigueBatch);
    st.MarkedFatigueSet = -1;
    EnableControl(cmd_Fatigue_Db_Del);
  } else {
    Beep();
  }
  cmd_Fatigue_Db_Cancel.SetFocus();
}

void FatigueDbPanel::cmd_Fatigue_Db_Del_Click() {
  ProgramState& s = state();
  auto& st = s.fatigueDbState;
  s.fatigueDbEditState.CellPairCheck = 0;
  const int b = Batch();
  // With no set marked, Delete acts on the whole batch shown.
  if (st.MarkedFatigueSet == -1) {
    if (AlertBox(s.shellState, main.host(), "Delete the Current Data Batch?", MsgButtons::YesNo, MsgIcon::Question,
                 2, "Material Database") == kAnswerYes)
      DeleteFatigueDbBatch(b);
  } else {
    if (AlertBox(s.shellState, main.host(), "Delete the Marked Data Set?", MsgButtons::YesNo, MsgIcon::Question, 2,
                 "Material Database") != kAnswerYes) {
      // The check flag cleared on entry is set again when the user keeps the set.
      s.fatigueDbEditState.CellPairCheck = 1;
      return;
    }
    // MarkedFatigueSet is a 0-based column while sets are numbered from 1.
    DeleteFatigueDbSet(st.MarkedFatigueSet + 1);
    st.MarkedFatigueSet = -1;
    if (s.fatigueDatabase.FdbSetCount[b] == 0) {
      // A batch beyond the count (a new one not yet counted) is removed once emptied; otherwise
      // Delete is switched off and column 0 becomes the marked one.
      if (b > st.FatigueBatchCount && st.FatigueBatchCount >= 1) {
        DeleteFatigueDbBatch(b);
      } else {
        DisableControl(cmd_Fatigue_Db_Del);
        st.MarkedFatigueSet = 0;
      }
    }
  }
  // Settling the shown batch again recounts its complete sets after the deletion.
  ConfirmAbandonFatigueDbSet(kFdbMaxSets);
  const int shown = Batch();
  // The count is widened to include the shown batch when it holds sets, and it never falls below 1
  // while the browser is open.
  if (s.fatigueDatabase.FdbSetCount[shown] > 0 && st.FatigueBatchCount < shown)
    st.FatigueBatchCount = static_cast<int16_t>(shown);
  if (st.FatigueBatchCount < 1) st.FatigueBatchCount = 1;
  ShowFatigueDbBatch(st.CurrentFatigueBatch);
}

void FatigueDbPanel::DeleteFatigueDbSet(int set) {
  // Exit replaces Cancel once the database has changed; ConfirmAbandonFatigueDbSet restores Cancel
  // when the database becomes empty.
  cmd_Fatigue_Db_Cancel.SetCaption("E&xit");
  RemoveFatigueDbSet(state().fatigueDatabase, Batch(), set);
  MarkModified();
}

void FatigueDbPanel::DeleteFatigueDbBatch(int batch) {
  cmd_Fatigue_Db_Cancel.SetCaption("E&xit");
  RemoveFatigueDbBatch(state().fatigueDatabase, state().fatigueDbState.FatigueBatchCount, batch);
  MarkModified();
}

// Settles the sets of the shown batch and reports through NewSetAnswer. kAnswerStay means the
// caller must not move; any other value lets it go on. A negative answer on entry is turned into
// Stay without any check.
void FatigueDbPanel::ConfirmAbandonFatigueDbSet(int) {
  ProgramState& s = state();
  auto& ed = s.fatigueDbEditState;
  auto& st = s.fatigueDbState;
  auto& db = s.fatigueDatabase;
  if (ed.NewSetAnswer < 0) {
    ed.NewSetAnswer = kAnswerStay;
    return;
  }
  ed.NewSetAnswer = 6;
  ed.CellPairCheck = 0;
  st.ShownBatchSetCount = 0;
  const int b = Batch();
  int incomplete = 0;
  // Sets are scanned from 1; the first set that lacks values stops the scan. Each complete set
  // before it is counted in ShownBatchSetCount and, when unnamed, is named "Set n".
  for (int set = 1; set <= kFdbMaxSets; ++set) {
    const int missing = MissingFatigueDbValues(db, b, set);
    if (missing > 0) {
      // The number of missing values is subtracted from the starting answer. When that reaches
      // exactly 0, the set is cleared below without a question.
      ed.NewSetAnswer = static_cast<int16_t>(ed.NewSetAnswer - missing);
      incomplete = set;
      break;
    }
    if (db.FdbSetName[b][set].empty()) {
      db.FdbSetName[b][set] = "Set " + NumberText(static_cast<int32_t>(set));
      MarkModified();
    }
    st.ShownBatchSetCount = static_cast<int16_t>(set);
  }
  const int counted = static_cast<int>(db.FdbSetCount[b]);
  if (incomplete > 0) {
    // An incomplete set among the stored ones cannot be abandoned, so the caller stays.
    if (incomplete <= counted) {
      ed.NewSetAnswer = kAnswerStay;
      return;
    }
    if (ed.NewSetAnswer != 0) {
      ed.NewSetAnswer = static_cast<int16_t>(AlertBox(s.shellState, main.host(),
                                                      "Wuold you like to abandon the new data set?",
                                                      MsgButtons::YesNo, MsgIcon::Question, 2, "Fatifue Data"));
      // No to abandoning puts the focus back on the incomplete set's column, which is 0-based,
      // hence the -1.
      if (ed.NewSetAnswer == kAnswerStay) {
        Text2(incomplete - 1).SetFocus();
        return;
      }
    }
    db.FdbSetName[b][incomplete] = "";
    db.FdbSe[b][incomplete] = db.FdbM[b][incomplete] = db.FdbSu[b][incomplete] = 0;
    db.FdbPn[b][incomplete] = db.FdbSy[b][incomplete] = 0;
    db.FdbNo[b][incomplete] = 0;
    refer_pic(incomplete - 1).SetVisible(false);
  }
  // More complete sets than were stored means sets were added, so the database is marked as
  // changed.
  if (st.ShownBatchSetCount > counted) {
    cmd_Fatigue_Db_Cancel.SetCaption("E&xit");
    MarkModified();
  }
  ed.NewSetAnswer = 0;
  // The stored set count follows the complete sets just found.
  db.FdbSetCount[b] = st.ShownBatchSetCount;
  // A single batch with no sets makes the database empty: the count drops to 0 and Save, Browse
  // and New are disabled in the data-service dialog.
  if (st.FatigueBatchCount == 1 && db.FdbSetCount[1] == 0) {
    cmd_Fatigue_Db_Cancel.SetCaption("&Cancel");
    st.FatigueBatchCount = 0;
    DataServicePanel& ds = main.dataService();
    DisableControl(ds.chk_Save_Dbase);
    DisableControl(ds.chk_Input_Dbase);
    DisableControl(ds.chk_new_Dbase);
    return;
  }
  // After the last batch is dropped, the current batch steps back to the new last one, but only
  // while two or more batches remain.
  if (st.CurrentFatigueBatch > st.FatigueBatchCount && st.FatigueBatchCount >= 2) {
    --st.CurrentFatigueBatch;
    Label20(3).SetCaption(NumberText(static_cast<int32_t>(st.CurrentFatigueBatch)));
    ShowFatigueDbBatch(st.CurrentFatigueBatch);
  }
}

void FatigueDbPanel::SelectFatigueDbSet(int column) {
  ProgramState& s = state();
  auto& st = s.fatigueDbState;
  const auto& db = s.fatigueDatabase;
  if (column < 0 || column >= kFdbMaxSets) return;
  dN_distr(3).SetVisible(true);
  int b = Batch();
  // Browsing picks only stored sets. The picked batch is recorded too, so OK can take the set
  // after moving to another batch.
  if (BrowseMode()) {
    cmd_Fatigue_Db_Cancel.SetFocus();
    if (column < db.FdbSetCount[b]) {
      st.CurrentFatigueSet = static_cast<int16_t>(column);
      PaintColumns(b, column, kFdbPickedColour);
      st.CurrentSetBatch = static_cast<int16_t>(b);
    }
    return;
  }
  // Clicking another column while a set is marked settles the set in hand first; if it must stay,
  // the mark is kept.
  if (column != st.MarkedFatigueSet && st.MarkedFatigueSet != -1) {
    ConfirmAbandonFatigueDbSet(kFdbMaxSets);
    if (s.fatigueDbEditState.NewSetAnswer == kAnswerStay) {
      s.fatigueDbEditState.NewSetAnswer = 0;
      return;
    }
    ShowFatigueDbBatch(st.CurrentFatigueBatch);
    b = Batch();
  }
  // Columns are 0-based, so column ShownBatchSetCount is the first empty slot and can be marked as
  // a new set. Example: with 3 complete sets, columns 0 to 3 are markable and column 4 is not.
  if (column > st.ShownBatchSetCount) {
    if (!db.FdbSetName[b][1].empty() && db.FdbSetName[b][column].empty()) DisableControl(cmd_Fatigue_Db_Del);
  } else {
    st.MarkedFatigueSet = static_cast<int16_t>(column);
    // Delete is enabled only for a stored set that has a name.
    cmd_Fatigue_Db_Del.SetEnabled(!db.FdbSetName[b][column + 1].empty() && column + 1 <= st.ShownBatchSetCount);
  }
  const int marked = st.MarkedFatigueSet >= 0 && st.MarkedFatigueSet < kFdbMaxSets ? st.MarkedFatigueSet : -1;
  PaintColumns(b, marked, kFdbMarkedColour);
  // Test is enabled for a set with test data, or for the new-set column.
  if (marked >= 0)
    cmd_fatigue_Db_Test.SetEnabled(db.FdbTestDataName[b][marked + 1] != kNoFatigueData ||
                                   marked == st.ShownBatchSetCount);
}

void FatigueDbPanel::cmd_fatigue_Db_Test_Click() { ::cmd_fatigue_Db_Test_Click(main); }

void FatigueDbPanel::cmd_Fatigue_Db_Cancel_Click() {
  ProgramState& s = state();
  auto& st = s.fatigueDbState;
  if (BrowseMode()) {
    frm_Fatigue_Dbase.SetVisible(false);
    main.dataService().frm_data_serv.SetVisible(true);
    return;
  }
  // Leaving the editor first settles the set in hand; a set that must stay keeps the editor open,
  // with its reference box hidden.
  ConfirmAbandonFatigueDbSet(kFdbMaxSets);
  if (s.fatigueDbEditState.NewSetAnswer == kAnswerStay) {
    if (st.MarkedFatigueSet >= 0 && st.MarkedFatigueSet < kFdbMaxSets) refer_pic(st.MarkedFatigueSet).SetVisible(false);
    return;
  }
  const int b = Batch();
  if (s.fatigueDatabase.FdbSetCount[b] > 0 && st.FatigueBatchCount < b) st.FatigueBatchCount = static_cast<int16_t>(b);
  // With at least one batch, Browse and Save are enabled and Save is selected for the return to
  // the dialog.
  if (st.FatigueBatchCount >= 1) {
    DataServicePanel& ds = main.dataService();
    EnableControl(ds.chk_Input_Dbase);
    EnableControl(ds.chk_Save_Dbase);
    SelectOption(ds.chk_Save_Dbase);
  }
  frm_Fatigue_Dbase.SetVisible(false);
}

void FatigueDbPanel::cmd_fatigue_Db_OK_Click() {
  ProgramState& s = state();
  auto& st = s.fatigueDbState;
  const auto& db = s.fatigueDatabase;
  // When the picked set is on another batch, OK first shows that batch; a second OK takes the set.
  if (st.CurrentFatigueBatch != st.CurrentSetBatch) {
    st.CurrentFatigueBatch = st.CurrentSetBatch;
    ShowFatigueDbBatch(st.CurrentFatigueBatch);
    return;
  }
  const int b = st.CurrentSetBatch;
  // CurrentFatigueSet is a 0-based column; database sets are numbered from 1.
  const int k = st.CurrentFatigueSet + 1;
  if (b < 1 || b > kFdbMaxBatches || k < 1 || k > db.FdbSetCount[b]) {
    Beep();  // no set picked
    return;
  }
  // A set that the S-N inputs would refuse is refused here with their reason.
  std::string title;
  if (const std::string reason = FatigueSetRefusal(db, b, k, title); !reason.empty()) {
    AlertBox(s.shellState, main.host(), DataIncorrectText(reason), MsgButtons::OKOnly, MsgIcon::Critical, 1, title);
    return;
  }
  st.UsedFatigueBatch = st.CurrentSetBatch;
  st.UsedFatigueSet = st.CurrentFatigueSet;
  // the job names the folder of its set's database
  st.TakenFatigueFolder = st.DataDirectory[2] = st.FatigueDbOwnFolder;
  frm_Fatigue_Dbase.SetVisible(false);
  DataServicePanel& ds = main.dataService();
  ds.frm_data_serv.SetVisible(false);
  ds.cmd_data_cancel_Click();

  auto& md = s.materialData;
  // A source of 1 marks the material as taken from the database; GiveUpMaterialSet writes 2.
  md.MaterialSource = 1;
  // Both ends of the endurance range get the same value, so the job holds a single range.
  md.SeFrom = md.SeTo = SetEnduranceRange(db.FdbSe[b][k]);
  md.SNExponent = db.FdbM[b][k];
  md.DataSy = db.FdbSy[b][k];
  md.SurvivalProbability = db.FdbPn[b][k];
  md.EnduranceCycles = db.FdbNo[b][k];
  md.SNStressRatio = db.FdbR[b][k];
  md.DataSu = db.FdbSu[b][k];
  md.SNExtensionExponent = md.SNExponent;  // m' follows the set's m
  md.TypedExtensionExponent = 0.0f;
  md.Su = md.DataSu;
  md.Sy = md.DataSy;
  // The name as the job's box and file keep it (a name beginning with a
  // double quote has each one as '), so that what Select shows is what a
  // save writes and Open brings back.
  s.jobTexts.MaterialName = StorableText(db.FdbSetName[b][k]);
  main.dataBox().Materialt.SetText(s.jobTexts.MaterialName);
  // Example: with r = 0.5 and SeFrom = 200, the notched range is 100.
  s.results.NotchedEnduranceRange = Sng((1.0 - md.SNStressRatio) * md.SeFrom);
  md.Se = md.SeFrom;
  // The extension keeps the ratio typed; No' follows the set's No and m'.
  ExtensionCyclesFollowTheRatio(md);
  CalcEffectiveStrengths(s, main.host());

  auto& rv = s.randomVariableTable;
  // type starts at 0 before TryCInt reads the set's distribution type.
  int16_t type = 0;
  TryCInt(db.FdbSeDistType[b][k], type);
  // Entry 1 of the random-variable table is filled with the set's Se distribution.
  rv.RvType[1] = type;
  rv.RvCov[1] = db.FdbSeCov[b][k];
  rv.RvParA[1] = db.FdbSeParA[b][k];
  rv.RvParB[1] = db.FdbSeParB[b][k];
  rv.RvXmin[1] = db.FdbSeXmin[b][k];
  rv.RvXmax[1] = db.FdbSeXmax[b][k];
  // The S-N frame's distribution caption is copied from the browser's caption.
  main.snInputs().dN_distr(0).SetCaption(dN_distr(3).Caption());

  DrawSNCurve(main, main.snInputs().Pic_SN.surface());
  // The summary on show takes the set's values: m' (m for a distribution)
  // and a No' derived from them.
  if (main.snInputs().frm_SN.Visible()) main.dataBox().UpdateDataBox();
  if (s.analysisOptions.LoadingType == 4) main.results().Pic_Rel.SetVisible(false);
  // With the material changed, the form and report menus are disabled and the result, damage and
  // scatter-factor displays are hidden.
  DisableControl(main.menus().mnu_form);
  DisableControl(main.menus().mnu_report);
  main.dataBox().Result.SetVisible(false);
  main.results().Pic_Dam.SetVisible(false);
  main.dataBox().ScattFact.SetVisible(false);
  ds.cmd_data_cancel_Click();
}
