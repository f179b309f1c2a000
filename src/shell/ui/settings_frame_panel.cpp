/*
 * Runs the colours frame of the Settings menu, the tip-text items and the save-settings item.
 * Opening the frame hides the analysis and data-service frames, closes the database browsers and
 * copies the five colours into SavedColours. A click on a colour label writes the chooser's colour
 * straight into colourSettings, while label 5 resets all of them to the factory colours. Cancel
 * copies the saved colours back and Done repaints with the new ones; both set UiState back to 1,
 * the only state in which the frame opens.
 */
#include "shell/ui/settings_frame_panel.h"

#include <array>
#include <cstdint>

#include "diagrams/ui/diagram_services.h"
#include "engine/ui/input_step_commands.h"
#include "loading/ui/loading_services.h"
#include "component/ui/data_box_panel.h"
#include "platform/draw/surface.h"
#include "program_state.h"
#include "shell/settings_file.h"
#include "shell/ui/display_colours.h"
#include "shell/ui/form_main.h"
#include "shell/user_messages.h"

namespace {

constexpr int32_t kPressedBack = 0x00FF0000;  // blue
constexpr int32_t kWhite = 0x00FFFFFF;
constexpr int32_t kBlack = 0;
// Label 5 of Graphics is no colour: its click restores the factory colours, and its mouse-up keeps
// the white text that mouse-down set.
constexpr int kRestoreLabel = 5;

// The colour each colour label chooses (label 5 restores the factory colours).
int32_t* ColourOfLabel(ColourSettings& c, int index) {
  switch (index) {
    case 1: return &c.ColourSN;
    case 2: return &c.ColourResults;
    case 3: return &c.ColourLoading;
    case 4: return &c.ColourDataBox;
    case 6: return &c.ColourDiagrams;
    default: return nullptr;
  }
}

// The five colours in the order they are kept while the frame is open.
std::array<int32_t*, 5> KeptColours(ColourSettings& c) {
  // Slot i of SavedColours matches slot i here, both in the copy made at open and in the copy back
  // at cancel; this order differs from the label numbers in ColourOfLabel.
  return {&c.ColourSN, &c.ColourLoading, &c.ColourResults, &c.ColourDataBox, &c.ColourDiagrams};
}

}  // namespace

SettingsFramePanel::SettingsFramePanel(FormMain& m)
    : main(m),
      frm_settings(m.frame("frm_settings")),
      frm_set_graphics(m.frame("frm_set_graphics")),
      Graphics(m.array<Label>("Graphics")),
      Select_settings_option(m.label("Select_settings_option")),
      cmd_settings_done(m.button("cmd_settings_done")),
      cmd_settings_cancel(m.button("cmd_settings_cancel")) {
  Graphics.onMouseDown = [this](int i, int, int, float, float) { Graphics_MouseDown(i); };
  Graphics.onMouseUp = [this](int i, int, int, float, float) { Graphics_MouseUp(i); };
  Graphics.onClick = [this](int i) { Graphics_Click(i); };
  cmd_settings_cancel.onClick = [this] { cmd_settings_cancel_Click(); };
  cmd_settings_done.onClick = [this] { cmd_settings_done_Click(); };
}

void SettingsFramePanel::mnu_settings_Click() {
  ProgramState& s = main.state();
  // Opening sets UiState to 0, so choosing the menu again while the frame is open beeps instead of
  // copying the edited colours over the saved originals.
  if (s.shellState.UiState != 1) {
    BeepIfEnabled(s.shellState, main.host());
    return;
  }
  s.shellState.UiState = 0;
  for (const char* frame : {"frm_analysis", "frm_data_serv"}) main.frame(frame).SetVisible(false);
  CloseDatabaseBrowsers(main);
  frm_settings.SetVisible(true);
  cmd_settings_cancel.SetFocus();
  ColourSettings& c = s.colourSettings;
  const auto kept = KeptColours(c);
  for (size_t i = 0; i < kept.size(); ++i) c.SavedColours[i] = *kept[i];
}

void SettingsFramePanel::Graphics_MouseDown(int Index) {
  Label& label = Graphics(Index);
  // The resting colour is kept in shell state so that mouse-up can put it back after the pressed
  // look.
  main.state().shellState.PressedLabelColour = label.BackColor();
  label.SetBackColor(kPressedBack);
  label.SetForeColor(kWhite);
}

void SettingsFramePanel::Graphics_MouseUp(int Index) {
  Label& label = Graphics(Index);
  label.SetBackColor(main.state().shellState.PressedLabelColour);
  if (Index != kRestoreLabel) label.SetForeColor(kBlack);
}

void SettingsFramePanel::Graphics_Click(int Index) {
  ProgramState& s = main.state();
  if (Index == kRestoreLabel) {
    RestoreFactoryColours(s.colourSettings, s.shellState.DisplayColourCount);
    PaintColourLabels(main);
    return;
  }
  int32_t* colour = ColourOfLabel(s.colourSettings, Index);
  if (!colour) return;
  // The chooser starts from the current colour; black (also a cancelled
  // chooser) keeps the colour as it was.
  const int32_t chosen = main.host().ShowColor(*colour);
  if (chosen <= 0) return;
  *colour = chosen;
  // The colour takes effect in colourSettings at once; only Cancel's copy from SavedColours can
  // undo it.
  Graphics(Index).SetBackColor(chosen);
}

void SettingsFramePanel::cmd_settings_cancel_Click() {
  ProgramState& s = main.state();
  s.shellState.UiState = 1;
  ColourSettings& c = s.colourSettings;
  const auto kept = KeptColours(c);
  for (size_t i = 0; i < kept.size(); ++i) *kept[i] = c.SavedColours[i];
  // The labels show the colours in force again.
  PaintColourLabels(main);
  frm_settings.SetVisible(false);
}

void SettingsFramePanel::cmd_settings_done_Click() {
  main.state().shellState.UiState = 1;
  // The pictures are repainted with the kept colours. Then a visible master-curve frame is
  // redrawn, or, with the S-N frame on show, the input view is rebuilt through
  // mnu_calculations_Click and the data box refreshed.
  ApplyPictureColours(main);
  frm_settings.SetVisible(false);
  if (main.frame("frm_master").Visible()) {
    DrawMasterCurve(main, main.picture("pic_master").surface(), main.picture("pic_master1").surface());
  } else if (main.frame("frm_SN").Visible()) {
    mnu_calculations_Click(main);
    main.dataBox().pic_DBox.surface().Refresh();
  }
}

void SettingsFramePanel::mnu_tool_Click(int Index) {
  ProgramState& s = main.state();
  // Index 0 is Show and 1 is Hide in the menu table, and 1 - Index picks the item to uncheck, so
  // only 0 and 1 are valid. The open diagrams and the data box are then redrawn under the new
  // mode.
  s.shellState.ToolTipMode = static_cast<int16_t>(Index);
  main.menus().mnu_tool(Index).SetChecked(true);
  main.menus().mnu_tool(1 - Index).SetChecked(false);
  if (main.frame("frm_Spectr").Visible()) DrawSpectrumDiagram(main, main.picture("Pic_Spectr").surface());
  if (main.frame("frm_Distr").Visible()) DrawDistributionDiagram(main, main.picture("Pic_Distr").surface());
  if (main.frame("frm_Hist").Visible()) DrawHistoryDiagram(main, main.picture("Pic_Hist").surface());
  if (main.picture("Pic_Dam").Visible()) DrawDamageDiagram(main, main.picture("Pic_Dam").surface());
  main.dataBox().UpdateDataBox();
}

void SettingsFramePanel::mnu_Settings_save_Click() {
  const ProgramState& s = main.state();
  // Writes the length unit factor, the colours and the tip mode; the beep flag goes as a bool that
  // is true only when BeepEnabled is 1.
  SaveSettingsFile(kSettingsFileName, s.unitSettings.LengthUnitFactor, s.colourSettings, s.shellState.ToolTipMode,
                   main.host(), s.shellState.BeepEnabled == 1);
}
