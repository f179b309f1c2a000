#include "roads/headless_user.h"

#include <algorithm>
#include <memory>

#include "material/ui/data_service_panel.h"
#include "montecarlo/ui/random_variable_dialog.h"
#include "platform/draw/surface.h"
#include "platform/runtime/folder_path.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/scroll_bar.h"
#include "roads/colour_steps.h"
#include "roads/end_steps.h"
#include "roads/print_and_key_steps.h"
#include "roads/reach.h"
#include "roads/road_folders.h"
#include "shell/long_work.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"

namespace roads {

namespace {
// Where a click lands, in the control's scale: inside every control that
// takes one (the handlers do not look at the place).
constexpr float kClickX = 100, kClickY = 100;
// The most files a print command writes in one step: the second window's
// print screen of the results, with the main screen.
constexpr int kPrintFilesMost = 2;

// The focus that a press on `c` gives before it arrives, whatever the
// button, where the input gate lets the press through: to `c` where it takes
// the focus, else to a picture that holds it (a label in it); none where
// only frames hold it.
void GiveThePressFocus(Control& c) {
  Control* taker = TakerOfThePressFocus(c);
  if (taker && c.UserMayAct(false)) taker->SetFocus();
}
}  // namespace

int RecordedChoices::Answer(const FakeHost::Message& m, Step& step, size_t nth) {
  const std::vector<int> offered = Answers(m.buttons, m.defaultButton);
  if (nth < step.answers.size()) {
    const int given = AnswerCode(step.answers[nth]);
    if (std::find(offered.begin(), offered.end(), given) != offered.end()) return given;
  }
  return offered.front();
}

int RecordedChoices::Popup(const std::vector<PopupMenuItem>& items, Step& step) {
  // A popup that the step holds no choice for is closed without one, as
  // the road done says.
  if (step.popup.empty()) step.popup = kNoChoice;
  if (step.popup == kNoChoice) return -1;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].visible && items[i].enabled && !items[i].separator && items[i].caption == step.popup)
      return static_cast<int>(i);
  return -1;
}

void RecordedChoices::InModal(HeadlessUser& user, Step& step) {
  for (Step& inner : step.inner) user.PerformInModal(inner);
}

void RecordedChoices::During(HeadlessUser& user, Step& step, int look) {
  if (look != step.duringAt) return;
  for (Step& d : step.during) user.PerformDuringWork(d);
}

HeadlessUser::HeadlessUser(const RoadFolders& folders)
    : folders_(folders), program_(std::make_unique<RoadProgram>()) {
  host().onMessage = [this](const FakeHost::Message&) {
    const ShellState& shell = State().shellState;
    workAtMessages_.push_back({LongWorkRuns(shell), WorkToStop(shell)});
  };
}

HeadlessUser::~HeadlessUser() = default;

std::unique_ptr<RoadUser> HeadlessUser::StartAnew() { return std::make_unique<HeadlessUser>(folders_); }

std::optional<bool> HeadlessUser::StartDeclined() {
  RoadProgram declined(false);
  return !declined.main.IsLoaded() && !declined.main.Visible();
}

std::string HeadlessUser::TextOf(const Control& c) {
  switch (c.Kind()) {
    case ControlKind::Label: return static_cast<const Label&>(c).Caption();
    case ControlKind::TextBox: return static_cast<const TextBox&>(c).Text();
    case ControlKind::CommandButton: return static_cast<const CommandButton&>(c).Caption();
    case ControlKind::OptionButton:
      return static_cast<const OptionButton&>(c).Caption() + (static_cast<const OptionButton&>(c).Value() ? " (x)" : " ( )");
    case ControlKind::CheckBox:
      return static_cast<const CheckBox&>(c).Caption() + " [" + std::to_string(static_cast<const CheckBox&>(c).Value()) + "]";
    case ControlKind::Frame: return static_cast<const Frame&>(c).Caption();
    default: return "";
  }
}

std::vector<ShownMessage> HeadlessUser::Messages() {
  std::vector<ShownMessage> shown;
  // The boxes of the start-up came before the user looked.
  const size_t unseen = host().messages.size() - workAtMessages_.size();
  for (size_t i = 0; i < host().messages.size(); ++i) {
    const FakeHost::Message& m = host().messages[i];
    ShownMessage s{m.title, m.text, m.buttons != MsgButtons::OKOnly, AnswerName(m.answer)};
    if (i >= unseen) {
      s.workKnown = true;
      s.duringWork = workAtMessages_[i - unseen].duringWork;
      s.endPending = workAtMessages_[i - unseen].endPending;
    }
    shown.push_back(s);
  }
  return shown;
}

bool HeadlessUser::Perform(Step& step) {
  if (!WithinReach(Main(), step)) return false;
  RoadHost& h = host();
  // A step done in a modal window runs inside the step that opened it: the
  // outer step's wiring comes back after it.
  const auto answer = h.answer;
  const auto popup = h.popup;
  const auto modal = h.onModal;
  size_t nth = 0;
  h.answer = [this, &step, &nth](const FakeHost::Message& m) { return choices_->Answer(m, step, nth++); };
  h.popup = [this, &step](const std::vector<PopupMenuItem>& items) { return choices_->Popup(items, step); };
  h.onModal = [this, &step] {
    choices_->InModal(*this, step);
    // A dialog that the steps left up is closed as the user closes it.
    RandomVariableDialog& dialog = Main().formShow().randomVariables();
    if (WorkingWindow(Main()) == Working::kDialog && dialog.cmd_cancel.IsEnabledInForm()) dialog.cmd_cancel.click();
  };
  if (depth_ == 0) WatchLongWork(step);
  const bool duringWork = depth_ > 0 && LongWorkRuns(State().shellState);
  ++depth_;
  Do(step);
  --depth_;
  if (AsksTheEnd(step)) statesAfterEnds_.push_back(StateAfterTheEndWasAsked(*this, duringWork));
  if (depth_ == 0) h.onDoEvents = nullptr;
  h.answer = answer;
  h.popup = popup;
  h.onModal = modal;
  return true;
}

void HeadlessUser::WatchLongWork(Step& step) {
  auto looks = std::make_shared<int>(0);
  host().onDoEvents = [this, &step, looks] {
    // Steps done inside the road's step (in a modal window, or during the
    // work) give no looks of their own.
    if (depth_ != 1 || !LongWorkRuns(State().shellState)) return;
    ++depth_;
    choices_->During(*this, step, ++*looks);
    --depth_;
  };
}

// A left click as the mouse gives it: on a control that takes the focus
// the click moves it; on one that takes none the press gives it to a picture
// that holds it, if any; on a label the press and the release come before
// the click (the label's own look while it is pressed). While long work runs
// the press is refused, and the click with it.
void HeadlessUser::ClickOn(Control& c) {
  if (!c.CanTakeFocus()) GiveThePressFocus(c);
  if (c.Kind() == ControlKind::Label && !LongWorkRuns(State().shellState)) {
    c.mouseDown(kLeftButton, 0, kClickX, kClickY);
    c.mouseUp(kLeftButton, 0, kClickX, kClickY);
  }
  c.click();
}

void HeadlessUser::Do(Step& step) {
  FormMain& main = Main();
  RoadHost& h = host();
  switch (step.act) {
    case Act::kClick:
      // The colour chooser that a colour label brings up gets the step's
      // colour, the file dialogs that the click brings up (the test data
      // editor's Save and Open) the step's file; none, they are cancelled.
      if (ClickOfColourLabel(step)) {
        if (!step.text.empty()) h.colourAnswers.assign(1, ColourOfText(step.text));
      } else if (!step.text.empty()) {
        h.saveAnswers.assign(1, folders_.File(step.text).string());
        h.openAnswers.assign(1, folders_.File(step.text).string());
      }
      ClickOn(*ControlOf(main, step));
      h.saveAnswers.clear();
      h.openAnswers.clear();
      h.colourAnswers.clear();
      break;
    case Act::kScroll: {
      // Clicks on its arrows, which give it the focus, while it is not at the value.
      auto& bar = static_cast<ScrollBar&>(*ControlOf(main, step));
      if (bar.Value() != std::stoi(step.text)) GiveThePressFocus(bar);
      bar.SetValue(std::stoi(step.text));
      break;
    }
    case Act::kType: {
      auto& box = static_cast<TextBox&>(*ControlOf(main, step));
      // The click into the box that gives it the focus is the user's input:
      // refused while long work runs, it leaves the focus where it was.
      if (!box.ParentForm().AdmitsUserInput({.control = &box, .starts = true})) break;
      // A box with a Click of its own gets the click that real input gives it.
      if (box.onClick) ClickOn(box);
      else box.SetFocus();
      // A box that the question on entering it left (the user kept the
      // database set) takes no typing.
      if (!box.HasFocus()) break;
      box.typeText(step.text);
      // Then a click beside it, which leaves it only where that takes the
      // focus: a box on a frame stays in hand.
      if (Control* beside = ClickedBeside(main, box)) ClickOn(*beside);
      break;
    }
    case Act::kLeave:
      if (Control* beside = ClickedBeside(main, *main.ActiveControl())) ClickOn(*beside);
      break;
    case Act::kRightClick: {
      Control& c = *ControlOf(main, step);
      GiveThePressFocus(c);
      c.mouseDown(kRightButton, 0, kClickX, kClickY);
      break;
    }
    case Act::kMenu:
      // A command that opens a file dialog is given the step's file.
      if (!step.text.empty()) {
        h.saveAnswers.assign(1, folders_.File(step.text).string());
        h.openAnswers.assign(1, folders_.File(step.text).string());
      }
      MenuItemOf(main, step)->click();
      h.saveAnswers.clear();
      h.openAnswers.clear();
      break;
    case Act::kFolder: {
      DirList& list = main.dataService().Dir1;
      // The user's double click on the list, refused while long work runs.
      if (!main.AdmitsUserInput({.control = &list, .starts = true})) break;
      const std::string target = (folders_.root() / step.text).lexically_normal().string();
      // Its presses give it the focus, where it is not on the folder yet.
      if (!SameFolder(list.Path(), target)) GiveThePressFocus(list);
      list.SetPath(target);
      break;
    }
    case Act::kSaveJob:
    case Act::kReport:
      h.saveAnswers.assign(1, folders_.File(step.text).string());
      MenuItemOf(main, step)->click();
      h.saveAnswers.clear();
      break;
    case Act::kPrint:
      // Every save dialog the command brings up (a PDF a document, a bitmap)
      // is given a name of the road's folder.
      for (const std::string& name : PrintFileNames(step, kPrintFilesMost)) h.saveAnswers.push_back(folders_.File(name).string());
      MenuItemOf(main, step)->click();
      h.saveAnswers.clear();
      break;
    case Act::kKey: {
      // A click into the control, as the user gives the key to it.
      Control& c = *ControlOf(main, step);
      ClickOn(c);
      // A box that the question on entering it left takes no key.
      if (c.HasFocus()) c.keyDown(KeyCodeOf(step.text));
      break;
    }
    case Act::kMove: {
      // To the middle of the picture, in its own scale.
      auto& picture = static_cast<PictureBox&>(*ControlOf(main, step));
      const Surface& s = picture.surface();
      picture.mouseMove(0, 0, static_cast<float>(s.ScaleLeft() + s.ScaleWidth() / 2),
                        static_cast<float>(s.ScaleTop() + s.ScaleHeight() / 2));
      break;
    }
    case Act::kOpenJob:
      h.openAnswers.assign(1, folders_.File(step.text).string());
      MenuItemOf(main, step)->click();
      // Its file dialog took the file: the Open ran.
      if (h.openAnswers.empty()) jobsOpened_.push_back(step.text);
      h.openAnswers.clear();
      break;
    case Act::kCloseBox:
      main.close();
      break;
  }
}

}  // namespace roads
