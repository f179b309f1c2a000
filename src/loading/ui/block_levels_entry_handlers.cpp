// The stress inputs on the spectrum diagram (constant amplitude and block
// spectrum): SS or the two ends of a master curve over the load level, the
// mean or minimum stress, their switches, and the stress or strain popup.

#include <optional>
#include <string>

#include "loading/loading_units.h"
#include "loading/stress_entries.h"
#include "loading/ui/loading_diagram_parts.h"
#include "loading/ui/loading_frames_panel.h"
#include "program_state.h"
#include "shell/ui/form_main.h"
#include "shell/ui/numeric_box.h"
#include "shell/ui/shell_commands.h"
#include "shell/user_messages.h"

void LoadingFramesPanel::SSmax_Click(int index) { SSmaxt(index).SetFocus(); }

// Acts only on a right click on a constant-amplitude stress label. It offers the stress or strain
// unit popup with the unit in use checked.
void LoadingFramesPanel::SSmax_MouseDown(int, int button, int, float, float) {
  ProgramState& s = state();
  if (button != kRightButton || s.analysisOptions.LoadingType != loading_type::kConstantAmplitude) return;
  MainMenus& m = main.menus();
  // The context is set and item 0 hidden before the menu shows, so only the two unit items appear.
  s.resultsDisplay.PopupContext = 3;
  m.pop_disp1(0).SetVisible(false);
  m.pop_disp1(1).SetCaption("Loading in " + s.unitSettings.StressUnitBracket);
  m.pop_disp1(2).SetCaption(std::string("Loading in [") + kMicroSign + "str]");
  const bool strain = s.loadingUnits.LoadUnit == std::string(kMicroSign) + "str";
  for (int i = 1; i <= 2; ++i) {
    m.pop_disp1(i).SetVisible(true);
    // Item 2 is checked exactly when the load unit is microstrain, and item 1 otherwise.
    m.pop_disp1(i).SetChecked((i == 2) == strain);
  }
  main.PopupMenu(m.pop_disp);
}

void LoadingFramesPanel::SSmaxt_GotFocus(int index) { BeginEditing(SSmaxt(index)); }
void LoadingFramesPanel::SSmeant_GotFocus() { BeginEditing(SSmeant); }

// Up and Down; the mean row's moves go into the mean box.
void LoadingFramesPanel::SSmaxt_KeyDown(int index, int keyCode, int) {
  const AnalysisOptions& a = state().analysisOptions;
  const bool meanRow = a.MeanStressOption == mean_stress_option::kAccount;
  // Row 1 is the lower end of a master curve over the load level. Up from it goes to row 0, and
  // Down goes to the mean box only while the mean row is in use.
  if (index == 1) {
    if (keyCode == kKeyUp) SSmaxt(0).SetFocus();
    if (keyCode == kKeyDown && meanRow) SSmeant.SetFocus();
    return;
  }
  if (keyCode == kKeyUp && meanRow) SSmeant.SetFocus();
  if (keyCode != kKeyDown) return;
  // From row 0, Down goes to row 1 when a master curve shows it, else to the mean box. With
  // neither, the focus stays.
  if (LoadLevelMasterCurve(a))
    SSmaxt(1).SetFocus();
  else if (meanRow)
    SSmeant.SetFocus();
}

void LoadingFramesPanel::SSmeant_KeyDown(int keyCode, int) {
  // Up goes back to the lowest stress row shown; Down wraps to row 0.
  if (keyCode == kKeyUp) SSmaxt(LoadLevelMasterCurve(state().analysisOptions) ? 1 : 0).SetFocus();
  if (keyCode == kKeyDown) SSmaxt(0).SetFocus();
}

void LoadingFramesPanel::SSmaxt_LostFocus(int index) {
  ProgramState& s = state();
  TextBox& box = SSmaxt(index);
  // The stored range of this row, shown again in the box when the text is refused.
  const float kept = index == 1 ? s.loadingData.StressRangeFrom : s.loadingData.StressRangeTo;
  // A text that is no number is refused first, then a number SpectrumRangeRefusal rejects. Either
  // way the box shows the kept value and nothing is stored.
  if (RefuseNoNumber(s.shellState, main.host(), Pic_Spectr, box, SpectrumRangeTitle(s),
                     StressValueText(ShownStressRange(s, kept))))
    return;
  const float v = EnteredStressRange(s, box.Text(), kept);
  if (const auto reason = SpectrumRangeRefusal(s, index, v)) {
    RefuseInput(s.shellState, main.host(), Pic_Spectr, box, DataIncorrectText(*reason), SpectrumRangeTitle(s),
                StressValueText(ShownStressRange(s, kept)));
    return;
  }
  const std::string tag = StoreSpectrumRange(s, index, v);
  // The caption shows MaxStressInput as StoreSpectrumRange left it, in display units, rather than
  // the typed text.
  const float shown = ShownStressRange(s, s.loadingData.MaxStressInput);
  SSmax(index).SetCaption(StressCaption(s, shown));
  SSrng(index).SetCaption(tag);
  ShowAccepted(box, StressValueText(shown), DiagramColourAt(Pic_Spectr, box));
  if (OneStressRange(s.analysisOptions)) DrawSpectrum();
  EnableRunWhenReady(main);
}

void LoadingFramesPanel::SSmeant_LostFocus() {
  ProgramState& s = state();
  LoadingData& l = s.loadingData;
  const float unit = s.loadingUnits.LoadUnitFactor;
  std::optional<InputRefusal> refusal = NoNumberMeanRefusal(SSmeant.Text());
  float v = 0;
  if (!refusal) {
    // The old value is copied before parsing, so StressMinOrMeanInput holds the previous value
    // even when the new one is then refused.
    l.StressMinOrMeanInput = l.StressMinOrMean;
    v = EnteredStress(s, SSmeant.Text(), l.StressMinOrMean);
    refusal = SpectrumMeanRefusal(s, v);
  }
  if (refusal) {
    // On refusal the box shows the stored value again in display units and takes the focus back.
    AlertBox(s.shellState, main.host(), refusal->text, MsgButtons::OKOnly, refusal->icon, 1, refusal->title);
    SSmeant.SetText(StressValueText(l.StressMinOrMean * unit));
    SSmeant.SetFocus();
    return;
  }
  StoreStressMinOrMean(s, v);
  std::string& caption = s.shellState.CaptionBuf;
  // The caption joins the mean-or-minimum prefix with the stored value scaled by the load unit
  // factor.
  caption = MeanRowPrefix(s) + StressCaption(s, l.StressMinOrMean * unit);
  SSmean.SetCaption(caption);
  ShowAccepted(SSmeant, StressValueText(l.StressMinOrMean * unit), DiagramColourAt(Pic_Spectr, SSmeant));
  EnableRunWhenReady(main);
}

void LoadingFramesPanel::SSmean_Click() {
  // The mean/minimum switch always redraws; the range/amplitude switch redraws only when
  // SwitchRangeAndAmplitude returns true.
  SwitchMeanAndMinimum(state());
  DrawSpectrum();
}

void LoadingFramesPanel::SSrng_Click(int) {
  if (SwitchRangeAndAmplitude(state())) DrawSpectrum();
}
