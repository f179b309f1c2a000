// The browser's Show and Hide: the previews of the browsed batch's history,
// spectrum and distribution, each in a frame of its own beside the browser.
#include <algorithm>
#include <utility>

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

std::vector<Frame*> LoadingDbPanel::PreviewFramesOf(int b) const {
  const BatchKinds held = BatchKindsOf(main.state().loadingDatabase, b);
  std::vector<Frame*> frames;
  if (held.history) frames.push_back(&frm_HistSH);
  if (held.spectrum) frames.push_back(&frm_SpectrSH);
  if (held.distribution) frames.push_back(&frm_DistrSH);
  return frames;
}

// The previews stand one below the other in the strip of the window left of
// the browser, where they cover none of its texts: each as wide as the strip
// leaves (a third of the window at most) and 1 / 3.1 of the window high, less
// where they would not fit one below the other above the window's bottom.
void LoadingDbPanel::PlacePreviewFrames(const std::vector<Frame*>& frames) {
  if (frames.empty()) return;
  const LayoutScales& ls = main.state().layoutScales;
  const float left = 100 * ls.ScaleX, top = 400 * ls.ScaleY, gap = 100 * ls.ScaleY;
  const float w = std::min(main.ScaleWidth() / 3.0f, frm_Load_Dbase.Left() - 2 * left);
  const float n = static_cast<float>(frames.size());
  const float h = std::min(main.ScaleHeight() / 3.1f, (main.ScaleHeight() - top - n * gap) / n);
  float y = top;
  for (Frame* f : frames) {
    f->Move(left, y, w, h);
    y += h + gap;
  }
}

void LoadingDbPanel::DrawPreviews(int b) {
  const BatchKinds held = BatchKindsOf(main.state().loadingDatabase, b);
  if (held.history) DrawHistoryPreview(main, b, previewPoints_);
  Pic_HistSH.SetVisible(held.history);
  if (held.spectrum) DrawSpectrumPreview(main, b);
  Pic_SpectrSH.SetVisible(held.spectrum);
  if (held.distribution) DrawDistributionPreview(main, b);
  Pic_DistrSh.SetVisible(held.distribution);
  // Each picture, as wide as the drawing made it, in the middle of its frame.
  const std::pair<Frame*, PictureBox*> pictures[] = {
      {&frm_HistSH, &Pic_HistSH}, {&frm_SpectrSH, &Pic_SpectrSH}, {&frm_DistrSH, &Pic_DistrSh}};
  for (const auto& [frame, picture] : pictures) picture->SetLeft((frame->Width() - picture->Width()) / 2);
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
  // Only the kinds the batch holds are previewed.
  const std::vector<Frame*> previews = PreviewFramesOf(b);
  PlacePreviewFrames(previews);
  DrawPreviews(b);
  Cmd_Load_Db_Show.SetCaption("&Hide");
  for (Frame* f : previews) f->SetVisible(true);
  done();
  st.PreviewShown = 1;
}
