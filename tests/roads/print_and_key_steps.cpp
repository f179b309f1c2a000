#include "roads/print_and_key_steps.h"

#include <filesystem>

#include "platform/draw/printer_surface.h"
#include "platform/ui/control_types.h"
#include "roads/reach.h"
#include "shell/ui/form_main.h"

namespace roads {

namespace {

struct Command {
  const char* name;
  Act act;  // kPrint: writes a file; kMenu: print setup and help
  double weight;
};

// Each window's print, print setup and help commands. The main window's
// print screen and summary are on offer only while a calculation's results
// are on show, until the next change: they weigh more.
const Command kMainPrintCommands[] = {
    {"mnu_pform", Act::kPrint, 2}, {"mnu_tobmp", Act::kPrint, 2}, {"mnu_pdoc", Act::kPrint, 2.5},
    {"mnu_CopyScreen", Act::kPrint, 0.3}, {"mnu_propt", Act::kMenu, 0.2}, {"mnu_hlp_ind", Act::kMenu, 0.15},
};
const Command kSecondPrintCommands[] = {
    {"mnu_prt_form", Act::kPrint, 0.4}, {"mnu_tobmp", Act::kPrint, 0.4}, {"mnu_prt_doc", Act::kPrint, 0.4},
    {"mnu_CopyScreen", Act::kPrint, 0.2}, {"mnu_prtopt", Act::kMenu, 0.2}, {"mnu_hlp_ind", Act::kMenu, 0.1},
};

// How often a key is pressed in a box in reach.
constexpr double kKeyWeight = 0.4;

// The boxes whose KeyDown handlers react, with the keys they react to: the
// input boxes of the main window, the cells of the fatigue database's grid
// (the click that gives a cell the key marks its set, as the user's does),
// and the test data editor's cells, count, strengths and name. The fatigue
// database's description box more often: its label's click brings it up and
// the next step that takes the focus puts it away again.
struct KeyedBox {
  const char* name;
  std::vector<const char*> keys;
  double weight = kKeyWeight;  // of each key
};
const std::vector<KeyedBox>& KeyedBoxes() {
  static const std::vector<const char*> kArrows = {"Up", "Down"};
  static const std::vector<KeyedBox> boxes = {
      {"Reliabt", kArrows}, {"DBmset", kArrows},  {"DTFft", kArrows},   {"SHscalt", kArrows},
      {"SSmaxt", kArrows},  {"SSmeant", kArrows}, {"DTt", kArrows},     {"DTSmaxt", kArrows},
      {"DTmeant", kArrows}, {"SNmt", kArrows},    {"SNNot", kArrows},   {"SNrt", kArrows},
      {"SNset", kArrows},   {"SNtht", kArrows},   {"SNEt", kArrows},    {"ExtSNt", kArrows},
      {"Subjt", kArrows},   {"Loadt", kArrows},   {"Materialt", kArrows}, {"Txt1_Fatigue_DB", {"Down"}, 80},
      {"Res_probT", {"Enter"}}, {"txt_Load_Db", {"Enter"}},
      {"Text2", kArrows},   {"Text3", kArrows},   {"Text4", kArrows},   {"Text5", kArrows},
      {"Text6", kArrows},   {"Text7", kArrows},   {"Text8", kArrows},   {"Text9", kArrows},
      // The test data editor's boxes: its point cells and the boxes of the
      // count, the strengths and the name.
      {"txt_CLOx", kArrows},  {"txt_CLOn", kArrows},  {"txt_points", kArrows}, {"txt_Name", kArrows},
  };
  return boxes;
}

struct KeyName {
  const char* name;
  int code;
};
const KeyName kKeys[] = {{"Up", kKeyUp}, {"Down", kKeyDown}, {"Enter", kKeyReturn}};

}  // namespace

void PrintOffers(FormMain& main, Window window, std::vector<Offer>& offers) {
  // With a printer installed the commands would print on paper.
  if (!main.Printer().DeviceName().empty()) return;
  const bool second = window == Window::kSecond;
  const Command* first = second ? std::begin(kSecondPrintCommands) : std::begin(kMainPrintCommands);
  const Command* last = second ? std::end(kSecondPrintCommands) : std::end(kMainPrintCommands);
  for (const Command* c = first; c != last; ++c) {
    Step s;
    s.act = c->act;
    s.window = window;
    s.control = c->name;
    MenuItem* item = MenuItemOf(main, s);
    if (!item || !InReach(*item)) continue;
    for (const MenuItem* m = item; m; m = m->Parent()) s.caption = m->Caption() + (s.caption.empty() ? "" : " > ") + s.caption;
    offers.push_back({s, c->weight});
  }
}

void KeyOffers(const Control& c, Window window, std::vector<Offer>& offers) {
  for (const KeyedBox& box : KeyedBoxes()) {
    if (c.Name() != box.name) continue;
    for (const char* key : box.keys) {
      Step s;
      s.act = Act::kKey;
      s.window = window;
      s.control = c.Name();
      s.index = c.Index();
      s.text = key;
      offers.push_back({s, box.weight});
    }
  }
}

std::string PrintFileName(const Step& step, int n) {
  return (step.control == "mnu_tobmp" ? "screen_" : "print_") + std::to_string(n) +
         (step.control == "mnu_tobmp" ? ".bmp" : ".pdf");
}

std::vector<std::string> PrintFileNames(const Step& step, int count) {
  const std::filesystem::path file(step.text);
  std::vector<std::string> names{step.text};
  for (int i = 2; i <= count; ++i)
    names.push_back(file.stem().string() + "_" + std::to_string(i) + file.extension().string());
  return names;
}

int KeyCodeOf(const std::string& name) {
  for (const KeyName& k : kKeys)
    if (name == k.name) return k.code;
  return 0;
}

}  // namespace roads
