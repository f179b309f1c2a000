/*
 * Binds the loading-database browser's buttons and number box to their handlers and fills its
 * labels from the texts BrowseLoadingBatch makes for one batch. The browsed batch number lives in
 * the program state's loadingDbState, which the preview and Select code also read; each step or
 * jump writes it there before the frame is refilled from it. A typed number passes through
 * TypedLoadingBatch: TakeTypedBatch moves to it, JudgeTypedBatch adds the refusal message, and the
 * box's leave, Return and Select's leave all go through these two. PreviewShown goes back to 0
 * whenever a batch is shown anew.
 */
#include "loading/ui/loading_db_panel.h"

#include <optional>

#include "loading/batch_texts.h"
#include "loading/typed_batch_number.h"
#include "material/ui/data_service_panel.h"
#include "platform/runtime/number_text.h"
#include "platform/runtime/typed_number.h"
#include "platform/runtime/whole_numbers.h"
#include "program_state.h"
#include "shell/ui/form_main.h"
#include "shell/user_messages.h"

// Each control is looked up on the main form by its name, so these names must match the form's;
// the handlers bound below capture this panel.
LoadingDbPanel::LoadingDbPanel(FormMain& m)
    : main(m),
      frm_Load_Dbase(m.frame("frm_Load_Dbase")),
      Label5(m.array<Label>("Label5")),
      txt_Load_Db(m.textBox("txt_Load_Db")),
      Label6(m.label("Label6")),
      Label7(m.label("Label7")),
      Label8(m.array<Label>("Label8")),
      Label9(m.array<Label>("Label9")),
      Label10(m.array<Label>("Label10")),
      Label11(m.label("Label11")),
      Label12(m.array<Label>("Label12")),
      Label13(m.array<Label>("Label13")),
      Label14(m.array<Label>("Label14")),
      Label15(m.array<Label>("Label15")),
      Label16(m.array<Label>("Label16")),
      Label17(m.array<Label>("Label17")),
      Label18(m.label("Label18")),
      Label19(m.label("Label19")),
      Line1(m.line("Line1")),
      Line2(m.line("Line2")),
      Cmd_Load_Db_Show(m.button("Cmd_Load_Db_Show")),
      Cmd_Load_Db_Prev(m.button("Cmd_Load_Db_Prev")),
      Cmd_Load_Db_Next(m.button("Cmd_Load_Db_Next")),
      Cmd_Load_Db_OK(m.button("Cmd_Load_Db_OK")),
      Cmd_Load_Db_Cancel(m.button("Cmd_Load_Db_Cancel")),
      frm_HistSH(m.frame("frm_HistSH")),
      Pic_HistSH(m.picture("Pic_HistSH")),
      frm_SpectrSH(m.frame("frm_SpectrSH")),
      Pic_SpectrSH(m.picture("Pic_SpectrSH")),
      frm_DistrSH(m.frame("frm_DistrSH")),
      Pic_DistrSh(m.picture("Pic_DistrSh")) {
  Cmd_Load_Db_Next.onClick = [this] { Cmd_Load_Db_Next_Click(); };
  Cmd_Load_Db_Prev.onClick = [this] { Cmd_Load_Db_Prev_Click(); };
  Cmd_Load_Db_Show.onClick = [this] { Cmd_Load_Db_Show_Click(); };
  Cmd_Load_Db_Cancel.onClick = [this] { Cmd_Load_Db_Cancel_Click(); };
  Cmd_Load_Db_OK.onClick = [this] { Cmd_Load_Db_OK_Click(); };
  txt_Load_Db.onLostFocus = [this] { txt_Load_Db_LostFocus(); };
  // The key arrives by reference but the handler takes it by value, so the key is never changed or
  // swallowed here.
  txt_Load_Db.onKeyDown = [this](int& k, int shift) { txt_Load_Db_KeyDown(k, shift); };
  Cmd_Load_Db_OK.onLostFocus = [this] { Cmd_Load_Db_OK_LostFocus(); };
}

void LoadingDbPanel::ShowLoadingDbBatch(int batch) {
  ProgramState& s = main.state();
  const BatchBrowserTexts t = BrowseLoadingBatch(s, batch);
  txt_Load_Db.SetText(t.number);
  Label5(1).SetCaption(t.count);
  Label6.SetCaption(t.name);
  Label7.SetCaption(t.historyTitle);
  Label11.SetCaption(t.spectrumTitle);
  Label14(0).SetCaption(t.distributionTitle);
  Label8(1).SetCaption(t.historyMaxLabel);
  Label8(2).SetCaption(t.historyMinLabel);
  // The pointer array keeps the loop index equal to the label index: Label9 rows 0 to 3 take the
  // point count, history max, min and time in that order.
  const std::string* history[] = {&t.points, &t.historyMax, &t.historyMin, &t.historyTime};
  for (int i = 0; i < 4; ++i) Label9(i).SetCaption(*history[i]);
  Label12(0).SetCaption(t.rangeMaxLabel);
  Label12(1).SetCaption(t.rangeMinLabel);
  // Label13 rows 0 to 4 take upper, lower, levels, volume and spectrum time.
  const std::string* spectrum[] = {&t.upper, &t.lower, &t.levels, &t.volume, &t.spectrumTime};
  for (int i = 0; i < 5; ++i) Label13(i).SetCaption(*spectrum[i]);
  for (int i = 0; i < 4; ++i) Label10(i).SetCaption(t.unit);
  Label14(1).SetCaption(t.kind);
  // q is left in the shared CaptionBuf as well, overwriting whatever it held.
  s.shellState.CaptionBuf = t.q;
  Label16(0).SetCaption(s.shellState.CaptionBuf);
  Label16(1).SetCaption(t.r);
  Label19.SetCaption(t.remark);
  // Show's caption and PreviewShown are reset, but the preview frames are not hidden here; Next,
  // Prev and TakeTypedBatch hide them themselves.
  Cmd_Load_Db_Show.SetCaption("S&how");
  s.loadingDbState.PreviewShown = 0;
}

void LoadingDbPanel::HidePreviewFrames() {
  for (Frame* f : {&frm_HistSH, &frm_SpectrSH, &frm_DistrSH}) f->SetVisible(false);
}

void LoadingDbPanel::CloseBrowser() {
  frm_Load_Dbase.SetVisible(false);
  HidePreviewFrames();
}

void LoadingDbPanel::Cmd_Load_Db_Next_Click() {
  LoadingDbState& st = main.state().loadingDbState;
  // Wraps forward: with 5 batches, 3 goes to 4 and 5 goes to 1; with a count of 0 the result is
  // still 1.
  st.BrowsedLoadingBatch = st.BrowsedLoadingBatch < st.LoadingBatchCount ? st.BrowsedLoadingBatch + 1 : 1;
  ShowLoadingDbBatch(st.BrowsedLoadingBatch);
  Cmd_Load_Db_Cancel.SetFocus();
  HidePreviewFrames();
}

void LoadingDbPanel::Cmd_Load_Db_Prev_Click() {
  LoadingDbState& st = main.state().loadingDbState;
  // Wraps back: with 5 batches, 3 goes to 2 and 1 goes to 5; any value below 2, 0 included, goes
  // to the count.
  st.BrowsedLoadingBatch = st.BrowsedLoadingBatch >= 2 ? st.BrowsedLoadingBatch - 1 : st.LoadingBatchCount;
  ShowLoadingDbBatch(st.BrowsedLoadingBatch);
  Cmd_Load_Db_Cancel.SetFocus();
  HidePreviewFrames();
}

void LoadingDbPanel::ShowBrowsedNumber() {
  // The box is rewritten from state, dropping whatever was typed.
  txt_Load_Db.SetText(NumberText(static_cast<int32_t>(main.state().loadingDbState.BrowsedLoadingBatch)));
}

bool LoadingDbPanel::TakeTypedBatch() {
  LoadingDbState& st = main.state().loadingDbState;
  // An empty result means the text names no batch; state is left untouched then.
  const std::optional<int16_t> n = TypedLoadingBatch(st, txt_Load_Db.Text());
  if (!n) return false;
  // The same batch as on show: only the box text is rewritten, the labels and previews stay.
  if (*n == st.BrowsedLoadingBatch) {
    ShowBrowsedNumber();  // the batch on show, with its previews
    return true;
  }
  st.BrowsedLoadingBatch = *n;
  ShowLoadingDbBatch(*n);
  // The previews on show are of the batch left: Show draws those of this one.
  PutPreviewsAway();
  return true;
}

bool LoadingDbPanel::JudgeTypedBatch() {
  if (TakeTypedBatch()) return true;
  ProgramState& s = main.state();
  // TypedBatchRefusal gets the typed text so the message can say why; the box is then reset so the
  // refused text is not judged again on the next leave.
  AlertBox(s.shellState, main.host(), TypedBatchRefusal(s.loadingDbState, txt_Load_Db.Text()), MsgButtons::OKOnly,
           MsgIcon::Critical, 1, kNoSuchLoadingBatchTitle);
  ShowBrowsedNumber();
  return false;
}

bool LoadingDbPanel::BoxShowsTheBrowsedBatch() const {
  const LoadingDbState& st = main.state().loadingDbState;
  // An empty optional never equals a number, so text that names no batch counts as not showing the
  // browsed one.
  return TypedLoadingBatch(st, txt_Load_Db.Text()) == st.BrowsedLoadingBatch;
}

void LoadingDbPanel::txt_Load_Db_LostFocus() {
  // Select, taking the focus, judges the number itself: it takes the batch
  // the box shows or refuses the number with a message.
  if (main.ActiveControl() == &Cmd_Load_Db_OK) return;
  // The focus moves to Cancel only when the number was taken.
  if (JudgeTypedBatch()) Cmd_Load_Db_Cancel.SetFocus();
}

void LoadingDbPanel::txt_Load_Db_KeyDown(int keyCode, int) {
  // Unlike the leave, Return judges even the number already on show, which just rewrites the box,
  // and moves no focus.
  if (keyCode == kKeyReturn) JudgeTypedBatch();
}

void LoadingDbPanel::Cmd_Load_Db_OK_LostFocus() {
  // The focus moved on from Select without it: a number left for it is
  // judged as the box's leave judges it.
  if (frm_Load_Dbase.Visible() && !BoxShowsTheBrowsedBatch()) JudgeTypedBatch();
}

bool LoadingDbPanel::TakeBatchTheBoxShows() {
  // On refusal the whole frame is refilled from the browsed batch, not just the number box, and
  // the message text comes from NoSuchLoadingBatchText.
  if (BoxShowsTheBrowsedBatch() || TakeTypedBatch()) return true;
  ProgramState& s = main.state();
  AlertBox(s.shellState, main.host(), NoSuchLoadingBatchText(s.loadingDbState, txt_Load_Db.Text()),
           MsgButtons::OKOnly, MsgIcon::Critical, 1, kNoSuchLoadingBatchTitle);
  ShowLoadingDbBatch(s.loadingDbState.BrowsedLoadingBatch);
  return false;
}

void LoadingDbPanel::Cmd_Load_Db_Cancel_Click() {
  CloseBrowser();
  DataServicePanel& ds = main.dataService();
  // The data-services frame is made visible before its Cancel handler runs, so the browser goes
  // back the same way that Cancel goes.
  ds.frm_data_serv.SetVisible(true);
  ds.cmd_data_cancel_Click();
}
