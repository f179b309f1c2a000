#pragma once

#include <vector>

#include "platform/ui/form.h"

class FormMain;

// The loading-database browser `frm_Load_Dbase` and the loading previews:
// one batch at a time with its values, stepping through the batches, a jump
// to a typed batch number, small previews of the batch's history, spectrum
// and distribution, and Select, which takes the batch into the job.
class LoadingDbPanel {
 public:
  explicit LoadingDbPanel(FormMain& main);

  // Fills the frame with batch `batch` (1 .. LoadingBatchCount) and turns
  // the Show button back to "S&how"; the preview frames stay as they are.
  void ShowLoadingDbBatch(int batch);
  // The next batch (after the last the first), the previous one (before the
  // first the last); both hide the previews.
  void Cmd_Load_Db_Next_Click();
  void Cmd_Load_Db_Prev_Click();
  // A typed batch number (the nearest whole number) is shown, and the
  // previews of the batch left go; anything else is refused with a message
  // that says why (TypedBatchRefusal) and the box shows the batch on show
  // again, whose previews stay. Leaving the box for Select leaves the
  // number to Select.
  void txt_Load_Db_LostFocus();
  // Return takes the typed number as leaving the box does; the focus stays.
  void txt_Load_Db_KeyDown(int keyCode, int shift);
  // A number left to Select that Select did not judge (the focus moved on
  // without it) is judged as the box's leave judges it.
  void Cmd_Load_Db_OK_LostFocus();
  // Show: reads the browsed batch's history into the browser's own array
  // (the job's history stays) and draws the three previews; Hide. A long
  // history is read in pieces that let events through, as long work of the
  // kind of Select's read; closing the browser meanwhile stops the read.
  void Cmd_Load_Db_Show_Click();
  // Close: back to the data services, which close as their Cancel does.
  void Cmd_Load_Db_Cancel_Click();
  // Select: takes the batch the number box shows as the job's loading
  // (TakeBrowsedBatch) and shows the job with it; a number typed there that
  // names no batch is refused with a message, and the box shows the batch
  // on show again. A long history is read in pieces that let
  // events through; closing the browser meanwhile leaves the job's loading
  // as it was.
  void Cmd_Load_Db_OK_Click();
  // The browser closed by another frame or view coming up in its place (the
  // problem definition, the data services, the settings): its previews,
  // which lie over the main window, go with it.
  void CloseBrowser();
  // The previews put away as Hide puts them away: "S&how" offers them again.
  void PutPreviewsAway();
  // Select for a job being opened: the browsed batch taken as Select takes
  // it, the diagrams and the summary left to the job's input view, which is
  // drawn once the job is read whole.
  void TakeBatchOfOpenedJob();

  FormMain& main;
  Frame& frm_Load_Dbase;
  ControlArray<Label>& Label5;  // 0 "Batch No.", 1 batch count, 2 "of"
  TextBox& txt_Load_Db;
  Label& Label6;                 // batch name
  Label& Label7;                 // history section
  ControlArray<Label>& Label8;
  ControlArray<Label>& Label9;
  ControlArray<Label>& Label10;  // stress units
  Label& Label11;                // spectrum section
  ControlArray<Label>& Label12;
  ControlArray<Label>& Label13;
  ControlArray<Label>& Label14;  // distribution section
  ControlArray<Label>& Label15;
  ControlArray<Label>& Label16;
  ControlArray<Label>& Label17;  // "min", "min", "cyc"
  Label& Label18;                // "Remarks:"
  Label& Label19;                // the batch's remark
  LineControl& Line1;
  LineControl& Line2;
  CommandButton& Cmd_Load_Db_Show;
  CommandButton& Cmd_Load_Db_Prev;
  CommandButton& Cmd_Load_Db_Next;
  CommandButton& Cmd_Load_Db_OK;
  CommandButton& Cmd_Load_Db_Cancel;
  Frame& frm_HistSH;
  PictureBox& Pic_HistSH;
  Frame& frm_SpectrSH;
  PictureBox& Pic_SpectrSH;
  Frame& frm_DistrSH;
  PictureBox& Pic_DistrSh;

 private:
  void HidePreviewFrames();
  // The box shows the number of the batch on show.
  void ShowBrowsedNumber();
  // The batch the box's typed number names, browsed and shown, and the
  // previews of another batch put away; false (and nothing changed) when it
  // names none.
  bool TakeTypedBatch();
  // The typed number taken (TakeTypedBatch), or, where it names no batch,
  // the refusal and the batch on show again (false).
  bool JudgeTypedBatch();
  bool BoxShowsTheBrowsedBatch() const;
  // Select's first step: the batch the box shows is the browsed one, or
  // the number is refused with a message (false).
  bool TakeBatchTheBoxShows();
  // Whether the browser's read of a history goes on: the browser is up and
  // the program is not to end.
  bool BrowserReadGoesOn() const;
  // The pending events, then whether the browser's read goes on.
  bool YieldAndStillUp();
  // The preview frames of the kinds batch `b` holds (its history, spectrum,
  // distribution), in this order.
  std::vector<Frame*> PreviewFramesOf(int b) const;
  void PlacePreviewFrames(const std::vector<Frame*>& frames);
  void DrawPreviews(int batch);
  // The screen once a batch has been taken.
  void ShowYoungModulus();
  // `redraw`: the input view on show draws the diagrams and the summary anew.
  void TakeBrowsed(bool redraw);
  void ShowTakenBatch(bool redraw);

  // The browsed batch's history as the preview draws it.
  std::vector<float> previewPoints_;
  bool showing_ = false;  // Show is at work (it yields to events)
  bool taking_ = false;   // Select is at work (it yields to events)
};
