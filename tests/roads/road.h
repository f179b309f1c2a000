#pragma once

// A user road as data: what the user does, step by step, each step a plain
// record that names the control, the menu item or the file it acts on, and
// the answers the user gives to what the step brings up (a question, a popup
// menu, a modal window). A road is made from a seed (road_generator.h) and
// printed as its list of steps, one readable line each.

#include <cstdint>
#include <string>
#include <vector>

namespace roads {

// What the user does in one step.
enum class Act {
  kClick,       // a left click on a button, option, check box, label or picture
  kType,        // text typed into a box, then the box left
  kRightClick,  // a right click on a control, and a choice in the popup menu it opens
  kMenu,        // a command of the window's menus (with `text`: the file its dialog is given)
  kFolder,      // the data services' folder list moved to a folder of the road
  kSaveJob,     // "&Save..." with a file name of the road's folder
  kOpenJob,     // "&Open..." of a job the road saved before
  kReport,      // the summary report "to  &File..." with a file name of the road's folder
  kLeave,       // the box with the keyboard focus left (a click beside it)
  kScroll,      // a scroll bar moved to the value the step's text holds
  kPrint,       // a print command of the window's menus; what it writes (the PDF where no
                // printer is installed, the bitmap) goes to a file of the road's folder
  kKey,         // a key pressed in a control, after a click into it (the key's name in `text`)
  kMove,        // the pointer moved over a picture to its middle, no button held
  kCloseBox,    // the main window's close box clicked
};

// The window a step acts in.
enum class Window { kMain, kSecond };

inline constexpr const char* kNoChoice = "-";

struct Step {
  Act act = Act::kClick;
  Window window = Window::kMain;
  // The control or menu item, by name and index (-1 for none).
  std::string control;
  int index = -1;
  // Typed text, the key's name ("Up", "Down", "Enter"), the folder
  // (relative to the road's folder: "alpha", "." for the road's own
  // folder), the job file's name, a scroll bar's value, the file that a
  // print command writes, the file that a menu command's open or save
  // dialog is given (a results file), or the file that the file dialogs a
  // click brings up are answered with ("" for a click: they are cancelled).
  std::string text;
  // The popup menu item chosen; kNoChoice where a popup came up and was
  // closed without a choice, "" where none came up.
  std::string popup;
  // Answers to the message boxes that ask a question, in the order they come
  // ("Yes", "No", "OK", "Cancel", ...); a question beyond them gets its
  // default button.
  std::vector<std::string> answers;
  // What the user does in the modal window that the step opens.
  std::vector<Step> inner;
  // What the user does while the work that the step starts lets events
  // through (a calculation, a simulation, a history read, a job opened or
  // saved): these steps, one after the other, at the work's `duringAt`-th
  // look at the events (1 the first).
  std::vector<Step> during;
  int duringAt = 0;
  // What the step reads as, for the printed road: the caption of the
  // control or the menu path, when it has one.
  std::string caption;

  bool operator==(const Step&) const = default;
};

// One line, e.g. `type "3.5" into SNmt`, `click chk_master "Master Curve"`,
// `menu "&Run > &Calculate"`, `right-click Pic_Distr, choose "Weibull"`,
// `menu second window's mnu_an_list "&Results > &Save to File...", file "results_1.psn"`,
// `menu mnu_calculate "&Run > &Calculate" (while it works, at its look 1 at
// the events: open the job "job_1.sns"; menu mnu_about "&Help > &About...")`,
// `press "Down" in SNmt`, `print by mnu_pform "Resul&ts > ..." to "print_1.pdf"`.
std::string Describe(const Step& step);

struct Road {
  uint64_t seed = 0;
  std::vector<Step> steps;
};

// The road's seed and its steps, numbered, one a line.
std::string Describe(const Road& road);

// A left click on a control of `window`, as the checks' own steps give it.
Step ClickStep(const std::string& control, int index = -1, Window window = Window::kMain);

// The name of a control element as the program writes it: Name or Name(index).
std::string ElementName(const std::string& name, int index);

}  // namespace roads
