/*
 * Builds the job summary box: the constructor binds the form's named controls and routes their
 * events to the handlers, and UpdateDataBox redraws the whole box in a fixed order. It first
 * writes the worked-out values back into the records, clears the picture, places the frame, lays
 * out the rows from the records, and only then sets visibility from the kShown table, so
 * visibility reflects the values just written. A distribution loading then gets fixed extension
 * captions, and pointers, tips and the notch-sensitivity note come last, the note being printed
 * onto the cleared picture.
 */
#include "component/ui/data_box_panel.h"

#include "component/notch_inputs.h"
#include "component/summary_rows.h"
#include "component/summary_values.h"
#include "component/ui/data_box_rows.h"
#include "platform/draw/surface.h"
#include "platform/runtime/format.h"
#include "program_state.h"
#include "shell/ui/form_main.h"

namespace {

// The rule of the controls every job shows.
bool Always(const ProgramState&) { return true; }

// Which controls of the box are on show, by the job.
struct ShownRule {
  const char* name;
  int index;
  bool (*shown)(const ProgramState&);
};
// Each entry ties a control, by name and array index (-1 for a control outside an array), to the
// predicate that decides its visibility; controls not listed keep whatever visibility they had.
constexpr ShownRule kShown[] = {
    {"Subjt", -1, Always},
    {"Loadt", -1, Always},
    {"Materialt", -1, Always},
    {"ExtSN", 0, Always},
    {"ExtSN", 1, Always},
    {"ExtSNt", 0, ExtensionBoxesShown},
    {"ExtSNt", 1, ExtensionBoxesShown},
    {"SCF", 0, KtRowShown},
    {"SCFt", 0, KtRowShown},
    {"SCF_distr", -1, KtTagShown},
    {"Reliab", -1, NotchRadiusRowShown},
    {"Reliabt", -1, NotchRadiusRowShown},
    {"SNth", 0, ThicknessRowsShown},
    {"SNtht", 0, ThicknessRowsShown},
    {"SNth", 1, ThicknessRowsShown},
    {"SNtht", 1, ThicknessRowsShown},
    {"DDBmse", 2, MeanStressNotchFactorShown},
    {"DBmset", 2, MeanStressNotchFactorShown},
};

}  // namespace

DataBoxPanel::DataBoxPanel(FormMain& m)
    : main(m),
      frm_DBox(m.frame("frm_DBox")),
      pic_DBox(m.picture("pic_DBox")),
      wait(m.label("wait")),
      Subj(m.label("Subj")),
      Subjt(m.textBox("Subjt")),
      Load(m.label("Load")),
      Loadt(m.textBox("Loadt")),
      Material(m.label("Material")),
      Materialt(m.textBox("Materialt")),
      SNth(m.array<Label>("SNth")),
      SNtht(m.array<TextBox>("SNtht")),
      ExtSN(m.array<Label>("ExtSN")),
      ExtSNt(m.array<TextBox>("ExtSNt")),
      SCF(m.array<Label>("SCF")),
      SCFt(m.array<TextBox>("SCFt")),
      SCF_distr(m.label("SCF_distr")),
      Reliab(m.label("Reliab")),
      Reliabt(m.textBox("Reliabt")),
      DBmse(m.array<Label>("DBmse")),
      DDBmse(m.array<Label>("DDBmse")),
      DBmset(m.array<TextBox>("DBmset")),
      DTFf(m.label("DTFf")),
      DTFft(m.textBox("DTFft")),
      Result(m.label("Result")),
      ScattFact(m.label("ScattFact")) {
  // Each event goes to the member handler of the same name, passing the array index where the
  // control belongs to an array.
  SCF.onClick = [this](int i) { SCF_Click(i); };
  SCF_distr.onClick = [this] { SCF_distr_Click(); };
  SCFt.onGotFocus = [this](int i) { SCFt_GotFocus(i); };
  SCFt.onLostFocus = [this](int i) { SCFt_LostFocus(i); };
  Reliab.onClick = [this] { Reliab_Click(); };
  Reliabt.onGotFocus = [this] { Reliabt_GotFocus(); };
  Reliabt.onKeyDown = [this](int& k, int s) { Reliabt_KeyDown(k, s); };
  Reliabt.onLostFocus = [this] { Reliabt_LostFocus(); };
  DBmse.onClick = [this](int i) { DBmse_Click(i); };
  DDBmse.onClick = [this](int i) { DDBmse_Click(i); };
  DBmset.onGotFocus = [this](int i) { DBmset_GotFocus(i); };
  DBmset.onKeyDown = [this](int i, int& k, int s) { DBmset_KeyDown(i, k, s); };
  DBmset.onLostFocus = [this](int i) { DBmset_LostFocus(i); };
}

ProgramState& DataBoxPanel::state() const { return main.state(); }

void DataBoxPanel::UpdateDataBox() {
  ProgramState& s = state();
  // UpdateSummaryValues comes first because it may set Kt to 1 and change the mean-stress tags,
  // which the row layout and the visibility predicates then read.
  UpdateSummaryValues(s);
  // Cls wipes anything printed on the picture, which is why PrintNotchSensitivityNote runs last.
  pic_DBox.surface().Cls();
  PlaceBox();
  LayOutSummaryRows(main, s, frm_DBox.Width(), frm_DBox.Height());
  ShowRows();
  // For LoadingType 4 the extension and mean-stress captions set by the row layout are
  // overwritten.
  if (s.analysisOptions.LoadingType == 4) ShowDistributionExtension();
  Loadt.SetLocked(s.loadingDbState.LoadingSource == 1);
  Materialt.SetLocked(s.materialData.MaterialSource == 1);
  DDBmse(2).SetBackColor(pic_DBox.BackColor());
  SetPointersAndTips();
  PrintNotchSensitivityNote();
}

// The box takes the lower right quarter of the window; for a distribution
// it moves left to about the middle of the lower half.
void DataBoxPanel::PlaceBox() {
  const ProgramState& s = state();
  const LayoutScales& ls = s.layoutScales;
  const float SW = main.ScaleWidth(), SH = main.ScaleHeight();
  // The frame is half the window each way: a 12000 by 8000 window gives a 6000 by 4000 frame at
  // top 4000 and left 6000, or, for LoadingType 4, left 12000 / 4.02 + 60, about 3045.
  frm_DBox.SetHeight(SH / 2);
  frm_DBox.SetWidth(SW / 2);
  const float W = frm_DBox.Width(), H = frm_DBox.Height();
  // For a 6000-wide frame the picture is 5760 wide and sits 115.2 from the frame's left.
  pic_DBox.SetWidth(0.96f * W);
  pic_DBox.SetHeight(H * (0.87f + 0.03f * ls.ScaleY));
  pic_DBox.SetLeft(0.02f * pic_DBox.Width());
  pic_DBox.SetTop(0.07f * H / ls.FontScale);
  frm_DBox.SetLeft(s.analysisOptions.LoadingType == 4 ? SW / 4.02f + 60 : SW / 2);
  frm_DBox.SetTop(SH / 2);
}

void DataBoxPanel::ShowRows() {
  const ProgramState& s = state();
  // Every listed control is set each update, so a rule returning false hides a control that an
  // earlier update showed.
  for (const ShownRule& rule : kShown) main.get<Control>(rule.name, rule.index).SetVisible(rule.shown(s));
  // The notch factor is typed in the row whenever it shows.
  if (MeanStressNotchFactorShown(s)) DBmset(2).SetEnabled(true);
}

// A distribution is worked without an S-N extension: the rows say so, with
// m' equal to m, and have no value boxes.
void DataBoxPanel::ShowDistributionExtension() {
  const ProgramState& s = state();
  // These captions replace the ones the row table set: Se'/Se reads 0.0 and m' equals the S-N
  // exponent.
  DBmse(1).SetCaption("MSE(-)  ");
  ExtSN(0).SetCaption("SN-Extention:       Se'/Se  =  0.0");
  ExtSN(1).SetCaption("  m'  =  " + Format(s.materialData.SNExponent, "#0.0#"));
}

void DataBoxPanel::SetPointersAndTips() {
  const ProgramState& s = state();
  const AnalysisOptions& o = s.analysisOptions;
  const bool tipsHidden = s.shellState.ToolTipMode == 1;
  const bool extension = ExtensionBoxesShown(s);
  // The right-click tip and the cross pointer mark the extension label only when its value boxes
  // show.
  ExtSN(0).SetToolTipText(tipsHidden || !extension ? "" : "Right click to change the extention mode");
  ExtSN(0).SetMousePointer(extension ? kPointerCross : kPointerDefault);
  // The Kt pointer is only changed while the row shows; the up arrow marks a plain specimen with
  // NotchSensitivityMode 1, where a click toggles the wording.
  if (KtRowShown(s)) {
    const bool toggles = o.SNDataSpecimen == 2 && o.NotchSensitivityMode == 1;
    SCF(0).SetMousePointer(toggles ? kPointerUpArrow : kPointerDefault);
  }
  const bool ktWording = KtRowKtWording(s);
  // The Kt tip is cleared with NotchSensitivityMode 2 or with tips off; otherwise it names the
  // other wording.
  SCF(0).SetToolTipText(tipsHidden || o.NotchSensitivityMode == 2 ? "" : NotchToggleTip(ktWording));
  DDBmse(2).SetMousePointer(MeanStressNotchFactorShown(s) ? kPointerUpArrow : kPointerDefault);
}

// With the local approach and notch sensitivity accounted, the box notes
// right of Kt what enters the notch factor.
void DataBoxPanel::PrintNotchSensitivityNote() {
  const ProgramState& s = state();
  const AnalysisOptions& o = s.analysisOptions;
  // Printed only for StressApproach 2 with NotchSensitivityMode 2; it is placed 30 twips right of
  // the Kt box at the box's top, so it depends on the layout already done.
  if (o.StressApproach != 2 || o.NotchSensitivityMode != 2) return;
  Surface& pic = pic_DBox.surface();
  pic.SetFontName("Microsoft Sans Serif");
  pic.SetFontSize(9 * s.layoutScales.FontScale);
  pic.SetFontBold(false);
  pic.SetForeColor(0);
  const TextBox& kt = SCFt(0);
  pic.SetCurrentX(kt.Left() + kt.Width() + 30);
  pic.SetCurrentY(kt.Top());
  pic.Print(std::string("(NS") + (o.MeanStressOption == 2 ? " & MSE)" : ")"));
}
