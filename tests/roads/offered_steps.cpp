#include "roads/offered_steps.h"

#include <cstring>

#include "roads/end_steps.h"
#include "roads/print_and_key_steps.h"
#include "roads/reach.h"
#include "roads/road_folders.h"
#include "roads/value_grids.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"

namespace roads {

namespace {

struct MenuCommand {
  const char* name;
  int index;
  double weight;
};

// The main window's commands that roads choose. Left out: "E&xit", offered
// with the close box where the program asks before it ends or long work runs
// (end_steps.h; after the checks at the end some roads end the program too:
// program_end.h), and the job file commands, which are steps of their own; the results file's Open is a file command (below); the print
// commands, print setup and the help are offered by print_and_key_steps.h.
// "Show &Last" is on offer only once a simulation's results were shown.
const MenuCommand kMainCommands[] = {
    {"mnu_SI", -1, 1},          {"mnu_US", -1, 1.5},      {"mnu_settings", -1, 0.3},
    {"mnu_tool", 0, 0.2},       {"mnu_tool", 1, 0.2},     {"mnu_Settings_save", -1, 0.4},
    {"mnu_target", -1, 2},      {"mnu_loading", -1, 3},   {"mnu_fatigue", -1, 3},
    {"mnu_calculations", -1, 1.5}, {"mnu_calculate", -1, 4}, {"mnu_MCSres_L", -1, 3},
    {"mnu_about", -1, 0.4},
};

// The second window's commands while the results view is up: back to the
// main window.
const MenuCommand kSecondCommands[] = {{"mnu_back", -1, 1}};

// The commands that open or save a results file (*.psn) through a file
// dialog: the main window's "&Open File..." of its results menu, and the
// results view's "&Open File..." and "&Save to File...". A road opens only
// the files it saved.
struct FileCommand {
  Window window;
  const char* name;
  bool saves;
  double weight;
};
const FileCommand kResultsFileCommands[] = {
    {Window::kMain, "mnu_MCSres_O", false, 0.7},
    {Window::kSecond, "mnu_an_show", false, 0.7},
    {Window::kSecond, "mnu_an_list", true, 1.5},
};

// Controls that open a popup menu on the right button.
const char* const kRightClicked[] = {"Pic_Dam", "Pic_Spectr", "Pic_Distr", "Result", "SSmax",
                                     "Lifelab", "ExtSN",      "Res_prob",  "pic_diag"};
// Right clicks that a user gives more often than the others: the master
// curve's life label, the one control of its screen that takes a click, and
// the spectrum diagram, whose popup shows the spectrum as a distribution.
struct RightClickWeight {
  const char* name;
  double weight;
};
const RightClickWeight kRightClickWeights[] = {{"Lifelab", 8}, {"Pic_Spectr", 6}};

double RightClickWeightOf(const std::string& name) {
  for (const RightClickWeight& r : kRightClickWeights)
    if (name == r.name) return r.weight;
  return 2;
}

// Labels whose click does something for the job: they open a box, switch
// what a box holds, open the random-variable dialog or the colour chooser;
// and the life labels, which a user clicks to see what they offer.
const char* const kActiveLabels[] = {"dN_distr", "load_distr", "SCF_distr", "DT",      "DTvolume", "SHSmax",
                                     "SHscal",   "SSmean",     "SSrng",     "DTrng",   "DTmean",   "SCF",
                                     "Reliab",   "DDBmse",     "Subj",      "Load",    "Material", "ExtSN",
                                     "SNSe",     "Label20",    "Lab1_fatigue_DB", "DTSmax", "SSmax", "SNth",
                                     "SNE",      "Graphics", "Result",   "Lifelab"};

// Labels whose click brings up a box of their own, clicked more often than
// the other active labels: the fatigue database's batch number and its
// description.
struct LabelWeight {
  const char* name;
  int index;  // -1: not an array
  double weight;
};
const LabelWeight kBoxLabels[] = {{"Label20", 3, 5}, {"Lab1_fatigue_DB", -1, 5}};

// Buttons that a user presses more or less often than the others: the
// buttons that go on (the data services' OK, the browsers' Select and OK,
// the definition's Next and OK) and the editor's Delete of the set marked
// more often, the Cancels less.
struct ButtonWeight {
  const char* name;
  double weight;
};
const ButtonWeight kButtonWeights[] = {
    {"cmd_data_do", 8},         {"Cmd_Load_Db_OK", 6},   {"cmd_fatigue_Db_OK", 6}, {"Cmd_analysis_next", 5},
    {"cmd_analysis_done", 4},   {"cmd_data_cancel", 1},  {"Cmd_Load_Db_Cancel", 1}, {"cmd_Fatigue_Db_Cancel", 1},
    {"cmd_analysis_cancel", 1}, {"cmd_settings_cancel", 1}, {"cmd_Fatigue_Db_Del", 6},
};

double ButtonWeightOf(const std::string& name) {
  for (const ButtonWeight& b : kButtonWeights)
    if (name == b.name) return b.weight;
  return 3;
}

// Boxes clicked more often than the others, by weight: the material
// database's batch number, which its label's click brings up and the next
// step that takes the focus puts away again, so that it is clicked while it
// is on show at all.
struct ClickedBox {
  const char* name;
  double weight;
};
const ClickedBox kClickedBoxes[] = {{"txt_Fatigue_Db", 80}};

double BoxClickWeightOf(const std::string& name, bool cell) {
  for (const ClickedBox& b : kClickedBoxes)
    if (name == b.name) return b.weight;
  return cell ? 1.0 : 0.3;
}

// The grid cells of the fatigue database, clicked to pick or mark a set.
const char* const kCells[] = {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"};
// The test data editor's point cells: twenty of them, each typed into less
// often than a box of its own.
const char* const kPointCells[] = {"txt_CLOx", "txt_CLOn"};

// The frames that lie over the main view while the user works in them.
const char* const kWorkingFrames[] = {"frm_analysis", "frm_data_serv", "frm_Fatigue_Dbase", "frm_Load_Dbase",
                                      "Frm_MCS_opt", "frm_settings", "frm_about"};
// How much less often the menus are used while a working frame is up.
constexpr double kMenusInAFrame = 0.25;

bool WorkingFrameUp(FormMain& main) {
  for (const char* frame : kWorkingFrames)
    if (main.Find(frame)->IsShowing()) return true;
  return false;
}

// The folders that hold the user's databases come more often than the others.
double FolderWeight(const std::string& folder) { return folder == "alpha" || folder == "beta" ? 3.0 : 0.7; }

template <size_t N>
bool Named(const char* const (&names)[N], const std::string& name) {
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

double LabelWeightOf(const Control& c) {
  for (const LabelWeight& l : kBoxLabels)
    if (c.Name() == l.name && c.Index() == l.index) return l.weight;
  return Named(kActiveLabels, c.Name()) ? 1.5 : 0.2;
}

Step ControlStep(Act act, const Control& c, Window window, std::string caption = "") {
  Step s;
  s.act = act;
  s.window = window;
  s.control = c.Name();
  s.index = c.Index();
  s.caption = std::move(caption);
  return s;
}

std::string CaptionOf(const Control& c) {
  if (auto* b = dynamic_cast<const CommandButton*>(&c)) return b->Caption();
  if (auto* o = dynamic_cast<const OptionButton*>(&c)) return o->Caption();
  if (auto* k = dynamic_cast<const CheckBox*>(&c)) return k->Caption();
  return "";
}

// The offers of one control.
void ControlOffers(FormMain& main, const Form& form, Control& c, Window window, std::vector<Offer>& offers) {
  if (!InReach(form, c)) return;
  const std::string& name = c.Name();
  switch (c.Kind()) {
    case ControlKind::CommandButton:
      offers.push_back({ControlStep(Act::kClick, c, window, CaptionOf(c)), ButtonWeightOf(name)});
      break;
    case ControlKind::OptionButton: {
      const bool selected = static_cast<OptionButton&>(c).Value();
      offers.push_back({ControlStep(Act::kClick, c, window, CaptionOf(c)), selected ? 0.3 : 3});
      break;
    }
    case ControlKind::CheckBox:
      offers.push_back({ControlStep(Act::kClick, c, window, CaptionOf(c)), 2});
      break;
    case ControlKind::TextBox: {
      auto& box = static_cast<TextBox&>(c);
      const bool cell = Named(kCells, name);
      if (!box.Locked() && GridOf(main.state(), name, c.Index()))
        offers.push_back({ControlStep(Act::kType, c, window), cell ? 1.0 : Named(kPointCells, name) ? 2.0 : 6.0});
      if (c.onClick)
        offers.push_back({ControlStep(Act::kClick, c, window), BoxClickWeightOf(name, cell)});
      break;
    }
    case ControlKind::Label:
      if (c.onClick) offers.push_back({ControlStep(Act::kClick, c, window), LabelWeightOf(c)});
      break;
    case ControlKind::PictureBox:
      if (c.onClick) offers.push_back({ControlStep(Act::kClick, c, window), 0.5});
      if (c.onMouseMove) offers.push_back({ControlStep(Act::kMove, c, window), 0.5});
      break;
    case ControlKind::VScrollBar:
      offers.push_back({ControlStep(Act::kScroll, c, window), 1});
      break;
    case ControlKind::DirList:
      for (const char* folder : kRoadFolders) {
        Step s;
        s.act = Act::kFolder;
        s.text = folder;
        offers.push_back({s, FolderWeight(folder)});
      }
      break;
    default:
      break;
  }
  if (Named(kRightClicked, name)) offers.push_back({ControlStep(Act::kRightClick, c, window), RightClickWeightOf(name)});
  KeyOffers(c, window, offers);
}

// The menu command's step where its item is within reach.
bool MenuStep(FormMain& main, Window window, const char* name, int index, Step& s) {
  s.act = Act::kMenu;
  s.window = window;
  s.control = name;
  s.index = index;
  MenuItem* item = MenuItemOf(main, s);
  if (!item || !InReach(*item)) return false;
  for (const MenuItem* m = item; m; m = m->Parent()) s.caption = m->Caption() + (s.caption.empty() ? "" : " > ") + s.caption;
  return true;
}

template <size_t N>
void MenuOffers(FormMain& main, Window window, const MenuCommand (&commands)[N], std::vector<Offer>& offers) {
  for (const MenuCommand& command : commands) {
    Step s;
    if (MenuStep(main, window, command.name, command.index, s)) offers.push_back({s, command.weight});
  }
}

// The results file commands of the window; the file is chosen later (a
// saved name marks the step as one that opens a file).
void ResultsFileOffers(FormMain& main, Window window, const std::vector<std::string>& savedResults,
                       std::vector<Offer>& offers) {
  for (const FileCommand& command : kResultsFileCommands) {
    Step s;
    if (command.window != window || (!command.saves && savedResults.empty())) continue;
    if (!MenuStep(main, window, command.name, -1, s)) continue;
    s.text = command.saves ? kResultsToSave : kResultsToOpen;
    offers.push_back({s, command.weight});
  }
}

void JobFileOffers(FormMain& main, Window window, const std::vector<std::string>& savedJobs, std::vector<Offer>& offers) {
  Step report;
  report.act = Act::kReport;
  report.window = window;
  if (WithinReach(main, report)) offers.push_back({report, 0.3});
  if (window == Window::kSecond) return;
  Step save;
  save.act = Act::kSaveJob;
  if (WithinReach(main, save)) offers.push_back({save, 1.5});
  Step open;
  open.act = Act::kOpenJob;
  if (!savedJobs.empty() && WithinReach(main, open)) offers.push_back({open, 1.5});
}

}  // namespace

std::vector<Offer> Offered(FormMain& main, const std::vector<std::string>& savedJobs,
                           const std::vector<std::string>& savedResults) {
  std::vector<Offer> offers;
  switch (WorkingWindow(main)) {
    case Working::kDialog:
      for (Control* c : main.formShow().Controls()) ControlOffers(main, main.formShow(), *c, Window::kSecond, offers);
      break;
    case Working::kSecond:
      for (Control* c : main.formShow().Controls()) ControlOffers(main, main.formShow(), *c, Window::kSecond, offers);
      MenuOffers(main, Window::kSecond, kSecondCommands, offers);
      ResultsFileOffers(main, Window::kSecond, savedResults, offers);
      JobFileOffers(main, Window::kSecond, savedJobs, offers);
      PrintOffers(main, Window::kSecond, offers);
      break;
    case Working::kMain: {
      for (Control* c : main.Controls()) ControlOffers(main, main, *c, Window::kMain, offers);
      const size_t controls = offers.size();
      MenuOffers(main, Window::kMain, kMainCommands, offers);
      PrintOffers(main, Window::kMain, offers);
      ResultsFileOffers(main, Window::kMain, savedResults, offers);
      JobFileOffers(main, Window::kMain, savedJobs, offers);
      EndOffers(main, offers);
      // A user in a working frame mostly works in it.
      if (WorkingFrameUp(main))
        for (size_t i = controls; i < offers.size(); ++i) offers[i].weight *= kMenusInAFrame;
      break;
    }
  }
  // Every offer can be done as offered (the dialog's controls only, while it is up).
  std::erase_if(offers, [&main](const Offer& o) { return !WithinReach(main, o.step); });
  return offers;
}

}  // namespace roads
