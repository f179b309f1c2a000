// The browser's Show and Hide: the previews of the browsed batch's history,
// spectrum and distribution in three frames over the window.
#include "loading/batch_texts.h"
#include "loading/history_file.h"
#include "loading/loading_records.h"
#include "loading/ui/loading_db_panel.h"
#include "loading/ui/loading_services.h"
#include "platform/draw/surface.h"
#include "program_state.h"
#include "shell/ui/form_main.h"
#include "shell/ui/long_work_gate.h"

bool LoadingDbPanel::BrowserReadGoesOn() const {
  return frm_Load_Dbase.Visible() && !WorkToStop(main.state().shellState);
}

bool LoadingDbPanel::YieldAndStillUp() {
  main.host().DoEvents();
  return BrowserReadGoesOn();
}

// Each frame a third of the window wide and 1 / 3.1 of it high, one below
// the other, shifted to the right.
void LoadingDbPanel::PlacePreviewFrames() {
  const LayoutScales& ls = main.state().layoutScales;
  const float w = main.ScaleWidth() / 3.0f, h = main.ScaleHeight() / 3.1f;
  const float historyTop = 400 * ls.ScaleY;
  const float spectrumTop = h + 200 * ls.ScaleY;
  frm_HistSH.Move(100 * ls.ScaleX, historyTop, w, h);
  frm_SpectrSH.Move(700 * ls.ScaleX, spectrumTop, w, h);
  frm_DistrSH.Move(1300 * ls.ScaleX, spectrumTop + h - 200 * ls.ScaleY, w, h);
}

void LoadingDbPanel::DrawPreviews(int b) {
  const LoadingDatabase& db = main.state().loadingDatabase;
  const bool history = db.BatchPointCount[b] > 0, spectrum = db.BatchLevelCount[b] > 0.0f,
             distribution = db.BatchR[b] > 0.0f;
  if (history) DrawHistoryPreview(main, b, previewPoints_);
  Pic_HistSH.SetVisible(history);
  if (spectrum) DrawSpectrumPreview(main, b);
  Pic_SpectrSH.SetVisible(spectrum);
  if (distribution) DrawDistributionPreview(main, b);
  Pic_DistrSh.SetVisible(distribution);
}

void LoadingDbPanel::PutPreviewsAway() {
  HidePreviewFrames();
  for (PictureBox* p : {&Pic_HistSH, &Pic_SpectrSH, &Pic_DistrSh}) p->SetVisible(false);
  Cmd_Load_Db_Show.SetCaption("S&how");
  main.state().loadingDbState.PreviewShown = 0;
}

void LoadingDbPanel::Cmd_Load_Db_Show_Click() {
  if (showing_ || taking_) return;  // a press while Show or Select yields
  // The history read into the previews is long work as Select's read is.
  const LongWorkScope work(main, long_work::kHistoryRead);
  ProgramState& s = main.state();
  LoadingDbState& st = s.loadingDbState;
  Host& host = main.host();
  Pic_SpectrSH.surface().Cls();
  Pic_HistSH.surface().Cls();
  if (st.PreviewShown != 0) {
    PutPreviewsAway();
    Cmd_Load_Db_Cancel.SetFocus();
    return;
  }
  const int b = BatchInRecords(st.BrowsedLoadingBatch) ? st.BrowsedLoadingBatch : 0;
  showing_ = true;
  const auto done = [&] {
    host.SetMousePointer(kPointerDefault);
    showing_ = false;
  };
  if (s.loadingDatabase.BatchPointCount[b] > 0) {
    host.SetMousePointer(kPointerHourglass);
    if (!YieldAndStillUp()) return done();
    // A refused count below 3 leaves a batch without history: its other
    // previews are still shown.
    // The read stops when the browser is closed meanwhile, or the program is to end.
    const auto stillUp = [this] { return BrowserReadGoesOn(); };
    if (ReadHistoryFile(s, host, b, previewPoints_, stillUp) == 0 && s.loadingDatabase.BatchPointCount[b] > 0)
      return done();
    // The history file's record time has replaced the database's: the life in hours uses it.
    Label9(3).SetCaption(BrowseLoadingBatch(s, b).historyTime);
  }
  host.SetMousePointer(kPointerHourglass);
  if (!YieldAndStillUp()) return done();
  PlacePreviewFrames();
  DrawPreviews(b);
  Cmd_Load_Db_Show.SetCaption("&Hide");
  for (Frame* f : {&frm_HistSH, &frm_SpectrSH, &frm_DistrSH}) f->SetVisible(true);
  done();
  st.PreviewShown = 1;
}
