#include "real_input/real_road_user.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <filesystem>

#include "material/ui/data_service_panel.h"
#include "montecarlo/ui/random_variable_dialog.h"
#include "roads/reach.h"
#include "roads/road_folders.h"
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
    : folders_(folders), program_(std::make_unique<RealProgram>(tag, RealProgram::Setup{}, kSeconds, folders.root())) {}

RealRoadUser::~RealRoadUser() = default;

std::unique_ptr<roads::RoadUser> RealRoadUser::StartAnew() {
  program_.reset();
  return std::make_unique<RealRoadUser>(folders_, "anew");
}

std::string RealRoadUser::TakeProblem() { return std::exchange(problem_, std::string()); }

std::vector<roads::ShownMessage> RealRoadUser::Messages() {
  std::vector<roads::ShownMessage> shown;
  if (program_)
    for (const Shown& s : program_->user.Messages()) shown.push_back({s.title, s.text, false, ""});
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

void RealRoadUser::QueueAnswers(Step& step) {
  User& user = program_->user;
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
  // its own answers come after the ones still queued there.
  QueueAnswers(step);
  try {
    Do(step);
  } catch (const std::exception& e) {
    problem_ += "real input could not do \"" + roads::Describe(step) + "\": " + e.what() + "\n";
  }
  program_->user.Wait(30);
  for (const std::string& left : program_->user.DropAnswers())
    problem_ += "\"" + roads::Describe(step) + "\" did not bring up what it brought up headless (" + left + ")\n";
  return true;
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
      if (Control* beside = box.Container()) user.Click(*beside);
      break;
    }
    case Act::kLeave: {
      Control* box = main.ActiveControl();
      if (Control* beside = box ? box->Container() : nullptr) user.Click(*beside);
      break;
    }
    case Act::kRightClick:
      user.Click(*roads::ControlOf(main, step), Qt::RightButton);
      break;
    case Act::kMenu:
    case Act::kSaveJob:
    case Act::kOpenJob:
    case Act::kReport:
      user.Choose(*roads::MenuItemOf(main, step));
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
