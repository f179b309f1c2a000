#pragma once

#include <vector>

#include "platform/ui/form.h"

class FormMain;
struct UserCommand;
struct UserInput;

// The About frame `frm_about`, the "&Help" menu's commands and the title
// block of the empty main view (`Label1` .. `Label4`).
class AboutFramePanel {
 public:
  explicit AboutFramePanel(FormMain& main);

  // "About DUVAK...": the About frame covers the working frame that is up;
  // over the loading database it hides the browser's previews and the input
  // view's loading diagram under it too. While a simulation runs, About
  // stands above the options frame's buttons, so that Brake stays within
  // reach.
  void mnu_about_Click();
  // "&OK" of the About frame: the covered frame, the loading diagram it hid
  // and the UiState come back; the previews stay put away; About goes back
  // to its place.
  void cmd_about_Click();
  // A user's command let through to the main window while About is up:
  // one that takes the window from it (CommandTakesTheWindowFromAbout),
  // aimed elsewhere than at About, finds the window as the covered frame's
  // own closing leaves it. The loading diagram About hid comes back now, and
  // About's "&OK" gives back no frame over what the command brings up.
  void CommandComes(const UserInput& in, const UserCommand& command);
  // "&Contents": the program's help ("duvak.hlp") while the main view is idle or
  // long work runs (HelpOpens).
  void mnu_hlp_ind_Click();
  // The title block shows in the empty main view only: once the input view
  // is up its frames stand in the title's place, and a frame that goes away
  // there leaves no piece of the title in sight.
  void ShowTitle();
  // While a simulation runs, About stands above the options frame's
  // buttons (also after the window was resized); its own place is kept for
  // its "&OK".
  void KeepClearOfTheBrake();

  FormMain& main;
  Frame& frm_about;
  ControlArray<Label>& info_about;
  CommandButton& cmd_about;
  Label& Label1;
  Label& Label2;
  Label& Label3;
  Label& Label4;

 private:
  // The loading diagrams that About over the loading database hid.
  std::vector<Frame*> diagramsHidden_;
  // About's own top while it stands clear of the Brake (< 0: at its place).
  float placedTop_ = -1;
};
