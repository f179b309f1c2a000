#include "real_input/real_road_user.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <QLineEdit>
#include <filesystem>
#include <memory>

#include "material/ui/data_service_panel.h"
#include "montecarlo/ui/random_variable_dialog.h"
#include "roads/colour_steps.h"
#include "roads/end_steps.h"
#include "roads/print_and_key_steps.h"
#include "roads/reach.h"
#include "roads/test_data_roads.h"
#include "platform/ui/scroll_bar.h"
#include "roads/road_folders.h"
#include "roads/road_program.h"
#include "shell/long_work.h"
#include "shell/ui/form_show.h"

namespace real_input {

namespace fs = std::filesystem;
using roads::Act;
using roads::Step;

namespace {
// Long roads and the checks after them take their time.
constexpr int kSeconds = 600;
}  // namespace

RealRoadUser::RealRoadUser(const roads::RoadFolders& folders, const std::string& tag)
    : folders_(folders), program_(std::make_unique<RealProgram>(tag, RealProgram::Setup{}, kSeconds, folders.root())) {
  // Long work lets events through at every piece, as it does headless.
  program_->host.yieldAtEveryPiece = true;
  program_->host.clock = [] { return roads::kRoadClock; };
  program_->main.onProgramEnd = [this] { ended_ = true; };
}

RealRoadUser::~RealRoadUser() = default;

std::unique_ptr<roads::RoadUser> RealRoadUser::StartAnew() {
  program_.reset();
  return std::make_unique<RealRoadUser>(folders_, "anew");
}

std::string RealRoadUser::TakeProblem() { return std::exchange(problem_, std::string()); }

std::vector<roads::ShownMessage> RealRoadUser::Messages() {
  std::vector<roads::ShownMessage> shown;
  if (program_)
    for (const Shown& s : program_->user.Messages()) {
      const std::string answer = shown.size() < answers_.size() ? answers_[shown.size()] : "";
      shown.push_back({s.title, s.text, !answer.empty(), answer});
    }
  return shown;
}

std::string RealRoadUser::TextOf(const Control& c) {
  QWidget* w = c.widget();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
  if (auto* box = dynamic_cast<const TextBox*>(&c)) return ShownText(const_cast<TextBox&>(*box));
  if (auto* group = qobject_cast<QGroupBox*>(w)) return Plain(group->title());
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    std::string text = Plain(button->text());
    if (button->isCheckable()) text += button->isChecked() ? " (x)" : " ( )";
    return text;
  }
  return "";
}

namespace {

// The keys of the roads, as Qt names them.
Qt::Key QtKey(const std::string& name) {
  if (name == "Up") return Qt::Key_Up;
  if (name == "Down") return Qt::Key_Down;
  return Qt::Key_Return;
}

bool QuestionAnswer(const std::string& a) { return a == "Yes" || a == "No"; }

// Whether the long-work gate refuses the step's menu command now: it then
// brings up no file dialog to answer.
bool RefusedDuringWork(FormMain& main, const Step& step) {
  const ShellState& shell = main.state().shellState;
  if (!LongWorkRuns(shell)) return false;
  const MenuItem* item = roads::MenuItemOf(main, step);
  return item && CommandDuringWork(shell.LongWork, {item->Name(), item->Index()}) == DuringWork::Refused;
}

}  // namespace

// A print command: the second window's question first (whether the main
// screen goes with the results), then the file dialogs of what it writes
// (a second PDF for the main screen printed with them), then its messages.
void RealRoadUser::QueuePrintAnswers(Step& step) {
  User& user = program_->user;
  size_t next = 0;
  const bool asks = step.window == roads::Window::kSecond && (step.control == "mnu_prt_form" || step.control == "mnu_tobmp");
  if (asks && !step.answers.empty() && QuestionAnswer(step.answers[0])) user.AnswerMessage(step.answers[next++]);
  const int files = asks && next == 1 && step.answers[0] == "Yes" && step.control == "mnu_prt_form" ? 2 : 1;
  for (const std::string& name : roads::PrintFileNames(step, files)) user.AnswerFileDialog(folders_.File(name).string());
  for (; next < step.answers.size(); ++next) user.AnswerMessage(step.answers[next]);
}

// The colour chooser: the colour typed into its box of the colour's
// "#rrggbb" name, then its OK pressed.
void RealRoadUser::AnswerColourChooser(const std::string& colour) {
  User& user = program_->user;
  user.AnswerDialog([&user, colour](QWidget* dialog) {
    QLineEdit* name = nullptr;
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
      if (!qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) && edit->isVisible()) name = edit;
    if (!name) throw std::runtime_error("the colour chooser has no box for the colour's name");
    user.Click(name);
    user.TypeOver(colour);
    user.PressButton(dialog, "OK");
  });
}

void RealRoadUser::QueueAnswers(Step& step) {
  User& user = program_->user;
  if (step.act == Act::kPrint) return QueuePrintAnswers(step);
  // Print setup opens the platform's print dialog, accepted with one copy
  // as the roads' host accepts it.
  if (step.act == Act::kMenu && (step.control == "mnu_propt" || step.control == "mnu_prtopt"))
    user.AnswerPrintDialog("1", "OK");
  if (RefusedDuringWork(Main(), step)) return;
  switch (step.act) {
    case Act::kSaveJob:
    case Act::kOpenJob:
    case Act::kReport:
      user.AnswerFileDialog(folders_.File(step.text).string());
      break;
    case Act::kMenu:
      if (!step.text.empty()) user.AnswerFileDialog(folders_.File(step.text).string());
      break;
    case Act::kRightClick:
      if (step.popup == roads::kNoChoice) user.ClosePopupByClickOn(roads::ControlOf(Main(), step)->widget());
      else if (!step.popup.empty()) user.AnswerPopup(Plain(QString::fromStdString(step.popup)));
      break;
    default:
      break;
  }
  // The random-variable dialog: its steps, and Cancel where they leave it up.
  if (!step.inner.empty()) {
    user.AnswerWindow([this, &step] {
      for (Step& inner : step.inner) Perform(inner);
      RandomVariableDialog& dialog = Main().formShow().randomVariables();
      if (roads::WorkingWindow(Main()) == roads::Working::kDialog && dialog.cmd_cancel.IsEnabledInForm())
        program_->user.Click(dialog.cmd_cancel);
    });
  }
  for (const std::string& answer : step.answers) user.AnswerMessage(answer);
  // The colour chooser of a colour label: the step's colour, or cancelled.
  if (roads::ClickOfColourLabel(step)) {
    if (step.text.empty()) user.CancelDialog();
    else AnswerColourChooser(step.text);
  }
  // The test data editor's file dialog comes after its question.
  if (roads::FileDialogsOfClick(step) > 0) {
    if (step.text.empty()) user.CancelFileDialog();
    else user.AnswerFileDialog(folders_.File(step.text).string());
  }
  // A popup that another step brought up: the law menu that a refused
  // distribution parameter opens after its message.
  if (step.act == Act::kRightClick) return;
  if (step.popup == roads::kNoChoice) user.ClosePopupByKey();
  else if (!step.popup.empty()) user.AnswerPopup(Plain(QString::fromStdString(step.popup)));
}

bool RealRoadUser::Perform(Step& step) {
  if (!program_ || !roads::WithinReach(Main(), step)) return false;
  program_->watchdog.Step(roads::Describe(step));
  // A step in the dialog runs inside the answer of the step that opened it:
  // its own answers come after the ones still queued there, which stay. A
  // step done during long work runs inside the step that started the work:
  // what it brings up comes before what the work brings up later, so it
  // answers with its own answers first, and those of the work wait.
  const bool duringWork = depth_ > 0 && LongWorkRuns(State().shellState);
  if (duringWork) program_->user.SetAsideAnswers();
  const size_t outer = depth_ > 0 && !duringWork ? program_->user.QueuedAnswers() : 0;
  QueueAnswers(step);
  if (depth_ == 0) WatchLongWork(step);
  ++depth_;
  try {
    Do(step);
  } catch (const std::exception& e) {
    problem_ += "real input could not do \"" + roads::Describe(step) + "\": " + e.what() + "\n";
  }
  --depth_;
  if (depth_ == 0) program_->host.beforeEvents = nullptr;
  program_->user.Wait(30);
  const std::vector<Shown> shown = program_->user.Messages();
  for (size_t n = 0; answers_.size() < shown.size(); ++n) answers_.push_back(n < step.answers.size() ? step.answers[n] : "");
  for (const std::string& left : program_->user.DropAnswers(outer))
    problem_ += "\"" + roads::Describe(step) + "\" did not bring up what it brought up headless (" + left + ")\n";
  if (duringWork) program_->user.TakeBackAnswers();
  if (roads::AsksTheEnd(step)) statesAfterEnds_.push_back(roads::StateAfterTheEndWasAsked(*this, duringWork));
  return true;
}

void RealRoadUser::WatchLongWork(Step& step) {
  if (step.during.empty()) return;
  auto looks = std::make_shared<int>(0);
  program_->host.beforeEvents = [this, &step, looks] {
    if (depth_ != 1 || !LongWorkRuns(State().shellState) || ++*looks != step.duringAt) return;
    ++depth_;
    for (Step& d : step.during) Perform(d);
    --depth_;
  };
}

void RealRoadUser::Do(Step& step) {
  FormMain& main = Main();
  User& user = program_->user;
  switch (step.act) {
    case Act::kClick:
      user.Click(*roads::ControlOf(main, step));
      break;
    case Act::kType: {
      Control& box = *roads::ControlOf(main, step);
      user.Click(box);
      // A box that the question on entering it left takes no typing.
      if (!box.HasFocus()) break;
      user.TypeOver(step.text);
      if (Control* beside = roads::ClickedBeside(main, box)) user.Click(*beside);
      break;
    }
    case Act::kKey: {
      Control& box = *roads::ControlOf(main, step);
      user.Click(box);
      if (!box.HasFocus()) break;
      user.Key(QtKey(step.text));
      break;
    }
    case Act::kMove: {
      Control& picture = *roads::ControlOf(main, step);
      user.Move(picture, picture.widget()->rect().center());
      break;
    }
    case Act::kPrint:
      user.Choose(*roads::MenuItemOf(main, step));
      break;
    case Act::kLeave: {
      Control* box = main.ActiveControl();
      if (Control* beside = box ? roads::ClickedBeside(main, *box) : nullptr) user.Click(*beside);
      break;
    }
    case Act::kRightClick:
      user.Click(*roads::ControlOf(main, step), Qt::RightButton);
      break;
    case Act::kScroll: {
      // Click by click on the arrow towards the value.
      auto& bar = static_cast<ScrollBar&>(*roads::ControlOf(main, step));
      const int target = std::stoi(step.text);
      const int width = bar.widget()->width(), height = bar.widget()->height();
      for (int clicks = 0; bar.Value() != target && clicks < 64; ++clicks)
        user.Click(bar, Qt::LeftButton, bar.Value() < target ? QPoint(width / 2, height - width / 2) : QPoint(width / 2, width / 2));
      break;
    }
    case Act::kOpenJob:
      // The long-work gate lets it through: its file dialog comes up.
      if (!RefusedDuringWork(main, step)) jobsOpened_.push_back(step.text);
      user.Choose(*roads::MenuItemOf(main, step));
      break;
    case Act::kMenu:
    case Act::kSaveJob:
    case Act::kReport:
      user.Choose(*roads::MenuItemOf(main, step));
      break;
    case Act::kCloseBox:
      user.CloseByTheCloseBox(main.widget());
      break;
    case Act::kFolder: {
      DirList& list = main.dataService().Dir1;
      const fs::path target = fs::weakly_canonical(folders_.root() / step.text);
      if (fs::path(list.Path()) == target) break;
      // Up to the road's folder by its entry, then down into the folder.
      if (fs::path(list.Path()) != fs::weakly_canonical(folders_.root()))
        user.OpenFolder(list, folders_.root().filename().string());
      if (target != fs::weakly_canonical(folders_.root())) user.OpenFolder(list, target.filename().string());
      break;
    }
  }
}

}  // namespace real_input
