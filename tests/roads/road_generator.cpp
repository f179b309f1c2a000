#include "roads/road_generator.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "montecarlo/ui/random_variable_dialog.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_box.h"
#include "program_state.h"
#include "roads/colour_steps.h"
#include "roads/end_steps.h"
#include "roads/offered_steps.h"
#include "roads/print_and_key_steps.h"
#include "roads/reach.h"
#include "roads/test_data_roads.h"
#include "roads/value_grids.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"

namespace roads {

namespace {
// How often a typed value is one that the box refuses.
constexpr double kRefusedValueShare = 0.08;
// How often a typed value is typed back in the step after it: the text its
// box showed before.
constexpr double kTypedBackShare = 0.3;
// How often a popup menu is closed without a choice.
constexpr double kNoPopupChoiceShare = 0.1;
// The most steps done in the random-variable dialog before OK or Cancel.
constexpr int kDialogStepsMost = 4;
// How often the dialog ends with OK.
constexpr double kDialogOkShare = 0.8;
// How often the user acts at a look of long work at the events, at the
// first looks only (most work on the roads' jobs looks once or twice); and
// the most steps done then.
constexpr double kDuringWorkShare = 0.5;
constexpr int kDuringWorkLooks = 4;
constexpr int kDuringWorkStepsMost = 2;
}  // namespace

std::string RoadGenerator::Value(FormMain& main, const Step& step) {
  const ValueGrid* grid = GridOf(main.state(), step.control, step.index);
  if (!grid) return "";
  const bool refused = !grid->refused.empty() && rng_.Chance(kRefusedValueShare);
  const std::vector<std::string>& values = refused ? grid->refused : grid->taken;
  return values[rng_.Below(values.size())];
}

std::string RoadGenerator::TestDataFile(const Step& step) {
  if (step.control == "cmd_CLO_Del") return "tests_" + std::to_string(++testDataSaves_) + ".sft";
  if (savedTestData_.empty()) return "";
  return savedTestData_[rng_.Below(savedTestData_.size())];
}

bool RoadGenerator::NextStep(FormMain& main, Step& step) {
  typing_.reset();
  typedBackGiven_ = false;
  // A value typed back: the box's text before the road's last step.
  if (std::optional<Step> back = std::exchange(typedBack_, std::nullopt); back && typedBackRng_.Chance(kTypedBackShare) &&
                                                                          WithinReach(main, *back)) {
    step = *back;
    typedBackGiven_ = true;
    return true;
  }
  std::vector<Offer> offers = Offered(main, savedJobs_, savedResults_);
  if (offers.empty()) return false;
  guide_.Lean(main, offers, savedJobs_);
  std::vector<double> weights;
  for (const Offer& o : offers) weights.push_back(o.weight);
  step = offers[rng_.Pick(weights)].step;
  FillIn(main, step, guide_.JobToOpen());
  // The text the box shows now, to type back in the next step.
  if (step.act == Act::kType)
    if (const auto* box = dynamic_cast<const TextBox*>(ControlOf(main, step)); box && !box->Text().empty()) {
      typing_ = step;
      typing_->text = box->Text();
      typing_->answers.clear();
    }
  return true;
}

void RoadGenerator::FillIn(FormMain& main, Step& step, const std::string& jobToOpen) {
  switch (step.act) {
    case Act::kType: step.text = Value(main, step); break;
    case Act::kSaveJob: step.text = "job_" + std::to_string(++saves_) + ".sns"; break;
    case Act::kOpenJob: step.text = jobToOpen.empty() ? savedJobs_[rng_.Below(savedJobs_.size())] : jobToOpen; break;
    case Act::kReport: step.text = "report_" + std::to_string(++reports_) + ".txt"; break;
    case Act::kClick:
      if (ClickOfTestDataFile(step)) step.text = TestDataFile(step);
      if (ClickOfColourLabel(step)) step.text = ChosenColour(rng_);
      break;
    case Act::kScroll: {
      const auto* bar = static_cast<const ScrollBar*>(ControlOf(main, step));
      step.text = std::to_string(rng_.Between(bar->Min(), bar->Max()));
      break;
    }
    case Act::kPrint: step.text = PrintFileName(step, ++prints_); break;
    case Act::kMenu:
      if (step.text == kResultsToSave) step.text = "results_" + std::to_string(++resultsSaved_) + ".psn";
      else if (step.text == kResultsToOpen) step.text = savedResults_[rng_.Below(savedResults_.size())];
      break;
    default: break;
  }
}

void RoadGenerator::Done(FormMain& main, const Step& step, bool fileWritten) {
  // A typed step's box may get its text back next (not after work let
  // other steps through).
  if (typing_ && step.during.empty() && step.act == Act::kType && step.control == typing_->control &&
      step.index == typing_->index && step.window == typing_->window)
    typedBack_ = std::exchange(typing_, std::nullopt);
  if (step.act == Act::kSaveJob && fileWritten) {
    savedJobs_.push_back(step.text);
    // Its cuts to the earlier layouts (road_run.h), where they were written.
    for (const std::string& cut : EarlierLayoutFiles(step.text))
      if (std::filesystem::exists(root_ / cut)) savedJobs_.push_back(cut);
  }
  if (ClickOfTestDataFile(step) && !step.text.empty() && std::filesystem::exists(root_ / step.text) &&
      std::find(savedTestData_.begin(), savedTestData_.end(), step.text) == savedTestData_.end())
    savedTestData_.push_back(step.text);
  if (step.act == Act::kMenu && step.control == "mnu_an_list" && fileWritten) savedResults_.push_back(step.text);
  if (step.act == Act::kClick && step.control == "cmd_MCS_opt" && step.index == 0) {
    events_.push_back("simulation-started");
    // Complete: its results on show, whatever message it ended with.
    if (main.state().shellState.SecondWindowView == second_window_view::kSimulationResults && main.formShow().Visible())
      events_.push_back("simulation-complete");
    for (const std::string& text : stepSaid_)
      if (text.rfind("Sorry, Insufficient number of random variables.", 0) == 0)
        events_.push_back("simulation-without-variables");
  }
  // The program asked to end: at once or during the step's work, called off or gone.
  for (const Step& d : step.during)
    if (AsksTheEnd(d)) events_.push_back("end-asked-during-work");
  if (AsksTheEnd(step)) {
    events_.push_back("end-asked");
    events_.push_back(main.IsLoaded() ? "end-called-off" : "program-ended");
  }
  NoteTheBatch(main, step);
  stepSaid_.clear();
  guide_.Done(main, step, fileWritten);
}

void RoadGenerator::NoteTheBatch(FormMain& main, const Step& step) {
  const LoadingDbState& l = main.state().loadingDbState;
  const bool givenUp = l.LoadingSource == 1 && l.SelectedLoadingBatch == 0;
  if (selectedBefore_ > 0 && givenUp) events_.push_back("batch-selection-given-up");
  if (sourceBefore_ == 1 && l.LoadingSource == 2) events_.push_back("batch-left-for-keyboard");
  if (givenUp && step.act == Act::kMenu && step.control == "mnu_calculate") events_.push_back("given-up-batch-calculated");
  selectedBefore_ = l.SelectedLoadingBatch;
  sourceBefore_ = l.LoadingSource;
}

void RoadGenerator::During(HeadlessUser& user, Step& step, int look) {
  if (!step.during.empty() || look > kDuringWorkLooks || !rng_.Chance(kDuringWorkShare)) return;
  step.duringAt = look;
  const int count = rng_.Between(1, kDuringWorkStepsMost);
  for (int i = 0; i < count; ++i) {
    std::vector<Offer> offers = Offered(user.Main(), savedJobs_);
    if (offers.empty()) break;
    guide_.LeanDuringWork(user.Main(), offers);
    std::vector<double> weights;
    for (const Offer& o : offers) weights.push_back(o.weight);
    Step d = offers[rng_.Pick(weights)].step;
    FillIn(user.Main(), d, "");
    if (user.PerformDuringWork(d)) step.during.push_back(d);
  }
  if (step.during.empty()) step.duringAt = 0;
}

int RoadGenerator::Answer(const FakeHost::Message& m, Step& step, size_t) {
  const std::vector<int> offered = Answers(m.buttons, m.defaultButton);
  // The default button twice as often as each other one.
  std::vector<double> weights(offered.size(), 1.0);
  weights[0] = 2.0;
  const int answer = offered[rng_.Pick(weights)];
  stepSaid_.push_back(m.text);
  step.answers.push_back(AnswerName(answer));
  return answer;
}

int RoadGenerator::Popup(const std::vector<PopupMenuItem>& items, Step& step) {
  std::vector<size_t> choosable;
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].visible && items[i].enabled && !items[i].separator) choosable.push_back(i);
  if (choosable.empty() || rng_.Chance(kNoPopupChoiceShare)) {
    step.popup = kNoChoice;
    return -1;
  }
  const size_t chosen = choosable[rng_.Below(choosable.size())];
  step.popup = items[chosen].caption;
  return static_cast<int>(chosen);
}

void RoadGenerator::InModal(HeadlessUser& user, Step& step) {
  events_.push_back("dialog-opened");
  const int count = rng_.Between(0, kDialogStepsMost);
  for (int i = 0; i < count && WorkingWindow(user.Main()) == Working::kDialog; ++i) {
    std::vector<Offer> offers = Offered(user.Main(), {});
    std::vector<double> weights;
    for (const Offer& o : offers)
      weights.push_back(o.step.control == "cmd_ok" || o.step.control == "cmd_cancel" ? 0 : o.weight);
    double total = 0;
    for (double w : weights) total += w;
    if (total <= 0) break;
    Step inner = offers[rng_.Pick(weights)].step;
    if (inner.act == Act::kType) inner.text = Value(user.Main(), inner);
    if (user.PerformInModal(inner)) step.inner.push_back(inner);
  }
  if (WorkingWindow(user.Main()) != Working::kDialog) return;
  Step close;
  close.act = Act::kClick;
  close.window = Window::kSecond;
  close.control = rng_.Chance(kDialogOkShare) ? "cmd_ok" : "cmd_cancel";
  // A dialog opened to look only (from the material database) has OK off: its "E&xit".
  if (!WithinReach(user.Main(), close)) close.control = "cmd_cancel";
  if (user.PerformInModal(close)) step.inner.push_back(close);
  if (WorkingWindow(user.Main()) != Working::kDialog)
    events_.push_back(close.control == "cmd_ok" ? "dialog-ok" : "dialog-cancel");
}

}  // namespace roads
