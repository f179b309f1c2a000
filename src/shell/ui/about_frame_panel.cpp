#include "shell/ui/about_frame_panel.h"

#include <algorithm>

#include "loading/ui/loading_db_panel.h"
#include "montecarlo/ui/mcs_options_panel.h"
#include "platform/ui/menu_item.h"
#include "platform/ui/user_input.h"
#include "program_state.h"
#include "shell/about_box_state.h"
#include "shell/ui/form_main.h"

namespace {

// The working frames the About frame covers, in the order they are looked
// for, with the UiState that records each while About is up.
struct CoveredFrame {
  const char* frame;
  int16_t uiState;
};
constexpr CoveredFrame kCovered[] = {
    {"frm_analysis", ui_state::kAboutOverProblemDefinition},  {"frm_settings", ui_state::kAboutOverSettings},
    {"frm_data_serv", ui_state::kAboutOverDataServices},      {"frm_Load_Dbase", ui_state::kAboutOverLoadingDatabase},
    {"frm_Fatigue_Dbase", ui_state::kAboutOverFatigueDatabase},
};
// The loading diagrams of the input view, which lie under the loading
// database: About hides those on show with it, and gives them back.
constexpr const char* kLoadingDiagrams[] = {"frm_Hist", "frm_Spectr", "frm_Distr"};
// The room left between About's lower edge and the Brake, in twips at scale 1.
constexpr float kRoomAboveTheBrake = 120.0f;

}  // namespace

AboutFramePanel::AboutFramePanel(FormMain& m)
    : main(m),
      frm_about(m.frame("frm_about")),
      info_about(m.array<Label>("info_about")),
      cmd_about(m.button("cmd_about")),
      Label1(m.label("Label1")),
      Label2(m.label("Label2")),
      Label3(m.label("Label3")),
      Label4(m.label("Label4")) {
  cmd_about.onClick = [this] { cmd_about_Click(); };
}

void AboutFramePanel::mnu_about_Click() {
  // A second About while it is up keeps the frame and the state it covers.
  if (frm_about.Visible()) return;
  const CoveredFrame* covered = nullptr;
  for (const CoveredFrame& c : kCovered)
    if (!covered && main.frame(c.frame).Visible()) covered = &c;
  // The commands are gated before anything on the screen changes.
  AboutBoxOpened(main.state().shellState, covered ? covered->uiState : ui_state::kBusy);
  main.menus().mnu_hlp_ind.SetVisible(false);
  main.menus().sepbar4.SetVisible(false);
  KeepClearOfTheBrake();
  frm_about.SetVisible(true);
  diagramsHidden_.clear();
  if (!covered) return;
  main.frame(covered->frame).SetVisible(false);
  if (covered->uiState != ui_state::kAboutOverLoadingDatabase) return;
  // The browser's previews go with it.
  main.loadingDb().CloseBrowser();
  for (const char* name : kLoadingDiagrams) {
    Frame& diagram = main.frame(name);
    if (!diagram.Visible()) continue;
    diagram.SetVisible(false);
    diagramsHidden_.push_back(&diagram);
  }
}

namespace {

// Whether the input is aimed at `frame` or a control inside it.
bool AimedInside(const UserInput& in, const Frame& frame) {
  for (const Control* c = in.control; c; c = c->Container())
    if (c == &frame) return true;
  return false;
}

}  // namespace

void AboutFramePanel::CommandComes(const UserInput& in, const UserCommand& command) {
  if (!frm_about.Visible() || AimedInside(in, frm_about)) return;
  const Form* window = in.control ? &in.control->ParentForm() : in.menu ? &in.menu->ParentForm() : nullptr;
  ShellState& shell = main.state().shellState;
  if (window != &main || !CommandTakesTheWindowFromAbout(shell, command)) return;
  AboutLetsGo(shell);
  // The browser About closed leaves the input view's loading diagram as
  // its own closing does.
  for (Frame* diagram : diagramsHidden_) diagram->SetVisible(true);
  diagramsHidden_.clear();
}

void AboutFramePanel::cmd_about_Click() {
  ShellState& shell = main.state().shellState;
  // Only what opening hid comes back; the print and colour items keep the
  // visibility the analysis kind gave them.
  main.menus().sepbar4.SetVisible(true);
  main.menus().mnu_hlp_ind.SetVisible(true);
  frm_about.SetVisible(false);
  if (placedTop_ >= 0) frm_about.SetTop(placedTop_);
  placedTop_ = -1;
  // The loading diagram comes back first, under the loading database.
  for (Frame* diagram : diagramsHidden_) diagram->SetVisible(true);
  diagramsHidden_.clear();
  // The covered frame is taken from About's own record: a run that ended
  // while About was up has set UiState idle over the code that named it
  // (and a command since has made About let go of it).
  for (const CoveredFrame& c : kCovered)
    if (shell.AboutCoveredFrame == c.uiState) main.frame(c.frame).SetVisible(true);
  // No preview is on show: "S&how" offers them again.
  main.loadingDb().PutPreviewsAway();
  AboutBoxClosed(shell);
}

// The simulation's options frame stands in the middle of the window, where
// About would cover it whole, Brake and all: while a run goes About moves up
// until its lower edge lies above the options frame's buttons (it still
// covers the options above them, which the run keeps locked).
void AboutFramePanel::KeepClearOfTheBrake() {
  McsOptionsPanel& options = main.mcsOptions();
  if (!options.Running()) return;
  const CommandButton& brake = options.cmd_MCS_opt(1);
  const float room = kRoomAboveTheBrake * main.state().layoutScales.ScaleY;
  const float top = options.Frm_MCS_opt.Top() + brake.Top() - room - frm_about.Height();
  if (top >= frm_about.Top()) return;
  placedTop_ = frm_about.Top();
  frm_about.SetTop(std::max(0.0f, top));
}

void AboutFramePanel::ShowTitle() {
  const bool emptyView = !main.frame("frm_SN").Visible();
  for (Label* title : {&Label1, &Label2, &Label3, &Label4}) title->SetVisible(emptyView);
}

void AboutFramePanel::mnu_hlp_ind_Click() {
  if (HelpOpens(main.state().shellState)) main.host().ShowHelp("duvak.hlp");
}
