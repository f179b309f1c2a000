#include "roads/typed_back_check.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <regex>

#include "engine/master_curve_law.h"
#include "loading/selected_batch.h"
#include "material/sn_input_rules.h"
#include "montecarlo/calculation_inputs.h"
#include "montecarlo/simulation_inputs.h"
#include "roads/hidden_inputs_check.h"
#include "roads/job_values.h"
#include "roads/reach.h"
#include "roads/road_user.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"
#include "support/fake_host.h"

namespace roads {

namespace {

// The results view's boxes of a simulation's lives and probabilities, each
// worked out from the one typed (a Pf from a life, a life from a Pf) and
// shown rounded: no value of the job.
bool SimulationQueryBox(const Step& step) { return step.control == "Res_probT"; }

// A text on show as the user reads it: without the blanks at its ends,
// which a box's mask adds after typing ("##.0# " gives "3.0 ").
std::string Shown(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A test point not given shows in its cell of the test data grid as an
// empty cell, or as 0 through the cell's mask where the diagram's redraw
// wrote the rows: both as empty.
std::string PointCellText(const Control& c, const std::string& text) {
  if (c.Name() != "txt_CLOx" && c.Name() != "txt_CLOn") return text;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  return !text.empty() && end && *end == '\0' && v == 0 ? "" : text;
}

// The controls whose texts are the results of a calculation.
bool ResultText(const std::string& line) {
  return line.starts_with("Result: ") || line.starts_with("ScattFact: ") || line.starts_with("report offered") ||
         line.starts_with("Pic_Dam: ") || line.starts_with("Pic_Rel: ");
}

// Another box has the focus: the typed step's click leaves it, which does
// what leaving it does (takes a value typed, puts a box away), and typing
// back does not undo that; nor does it undo the taking of a text typed
// before into the box itself, which still holds it.
bool BoxInHand(FormMain& main, const TextBox& typed) {
  for (Form* form : {static_cast<Form*>(&main), static_cast<Form*>(&main.formShow())}) {
    const auto* box = dynamic_cast<const TextBox*>(form->ActiveControl());
    if (box && (box != &typed || box->Typed())) return true;
  }
  return false;
}

// Two texts on show alike within the rounding of a value typed back: the
// same words, and numbers that differ by at most `relative` of the larger
// one (or `absolute` near 0).
bool AlikeWithin(const std::string& a, const std::string& b, double relative, double absolute) {
  static const std::regex number(R"([-+]?[0-9]*\.?[0-9]+([Ee][-+]?[0-9]+)?)");
  const std::sregex_token_iterator end;
  std::vector<std::string> wordsA(std::sregex_token_iterator(a.begin(), a.end(), number, -1), end);
  std::vector<std::string> wordsB(std::sregex_token_iterator(b.begin(), b.end(), number, -1), end);
  std::vector<std::string> numbersA(std::sregex_token_iterator(a.begin(), a.end(), number), end);
  std::vector<std::string> numbersB(std::sregex_token_iterator(b.begin(), b.end(), number), end);
  if (wordsA != wordsB || numbersA.size() != numbersB.size()) return false;
  for (size_t i = 0; i < numbersA.size(); ++i) {
    const double x = std::stod(numbersA[i]), y = std::stod(numbersB[i]);
    if (std::fabs(x - y) > std::max(relative * std::max(std::fabs(x), std::fabs(y)), absolute)) return false;
  }
  return true;
}

// The job as it was before the typed step, with what the questions the user
// answered on the way change by themselves: a set or batch given up for
// typed values (its numbers stay, its name goes), a master curve given up
// for a typed law (a single case).
ProgramState AsItWasWithTheAnswers(const ProgramState& before, const ProgramState& after) {
  ProgramState expected = before;
  if (before.materialData.MaterialSource != 2 && after.materialData.MaterialSource == 2) GiveUpMaterialSet(expected);
  if (before.loadingDbState.LoadingSource != 2 && after.loadingDbState.LoadingSource == 2)
    LeaveBatchLawForKeyboard(expected);
  if (before.analysisOptions.AnalysisMode != after.analysisOptions.AnalysisMode) {
    FakeHost yes;
    yes.QueueAnswer(kAnswerYes);
    ConfirmSingleCaseForLaw(expected, yes);
  }
  return expected;
}

// What a click into a cell puts in hand, the click's, not the value's: the
// material database editor's marks of the set (the marker beside its
// column, its scatter label), and the test data editor's buttons, which a
// click into a point's cell turns to the cells' commands (Insert, Delete,
// Close, Fit).
bool SelectionMark(const std::string& line) {
  for (const char* mark :
       {"refer_pic(", "dN_distr(3): ", "cmd_CLO_open: ", "cmd_CLO_Del: ", "cmd_CLO_canc: ", "cmd_CLO_OK: "})
    if (line.starts_with(mark)) return true;
  return false;
}

// The first value the calculation reads (by the fields of its input
// record, InputFields) that differs between `expected` and `after` beyond
// `relative` of the larger number (or `absolute` near 0), as "field: after
// instead of expected"; "" none.
std::string InputBeyond(const ProgramState& expected, const ProgramState& after, double relative, double absolute) {
  const CalculationInputs inputs = CalculationInputsOf(expected);
  for (const InputField& f : InputFields()) {
    const std::string x = f.text(expected), y = f.text(after);
    if (x == y || AlikeWithin(x, y, relative, absolute)) continue;
    // A member the calculation does not read is no input.
    ProgramState probe = expected;
    if (f.change(probe, 0) && CalculationInputsOf(probe) == inputs) continue;
    return std::string(f.name) + ": " + y + " instead of " + x;
  }
  return "";
}

// A box opened to type one value (the history's single scaling factor,
// opened by a click on the history's caption) is put away when it is left
// with its value taken, whatever the value: where the typed box is no
// longer on show, its going is the leaving's, not the value's.
void DropBoxPutAway(std::vector<std::string>& before, const std::vector<std::string>& now, const std::string& box) {
  const auto ofBox = [&](const std::string& line) { return line.starts_with(box + ": "); };
  if (std::none_of(now.begin(), now.end(), ofBox)) std::erase_if(before, ofBox);
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string t;
  for (const std::string& l : lines) t += "\n      " + l;
  return t;
}

}  // namespace

std::vector<std::string> WindowTexts(RoadUser& user) {
  FormMain& main = user.Main();
  std::vector<std::string> texts;
  const auto look = [&](Form& form) {
    for (Control* c : form.Controls())
      if (c->IsShowing() && form.FramesInFront(c).empty())
        texts.push_back(ElementName(c->Name(), c->Index()) + ": " + PointCellText(*c, Shown(user.TextOf(*c))));
  };
  look(main);
  if (main.formShow().Visible()) look(main.formShow());
  texts.push_back(std::string("report offered: ") + (main.menus().mnu_report.IsEnabledInMenu() ? "yes" : "no"));
  return texts;
}

void TypedBackCheck::BeforeStep(RoadUser& user, const Step& step) {
  now_.reset();
  if (step.act != Act::kType || !step.during.empty()) return;
  const auto* box = dynamic_cast<const TextBox*>(ControlOf(user.Main(), step));
  if (!box || BoxInHand(user.Main(), *box)) return;
  now_ = TypedScene{step, box->Text(), user.State(), WindowTexts(user)};
}

MaybeFailure TypedBackCheck::AfterStep(RoadUser& user, const Step& step, bool refused) {
  std::optional<TypedScene> was = std::move(last_);
  last_ = std::move(now_);
  now_.reset();
  if (last_) last_->step = step;  // as done: with its answers and choices
  if (last_ && !user.ProgramEnded())
    last_->changedTheJob = !(CalculationInputsOf(last_->state) == CalculationInputsOf(user.State())) ||
                           !(SimulationInputsOf(last_->state) == SimulationInputsOf(user.State()));
  // Only the two typings: no other step of the user's on the way (a popup's
  // choice, steps in a modal window or during long work).
  const auto typingOnly = [](const Step& s) {
    return s.act == Act::kType && s.during.empty() && s.inner.empty() && (s.popup.empty() || s.popup == kNoChoice);
  };
  if (!was || !last_ || !typingOnly(step) || !typingOnly(was->step)) return std::nullopt;
  if (step.control != was->step.control || step.index != was->step.index || step.window != was->step.window ||
      step.text != was->boxText || refused || SimulationQueryBox(step) || user.ProgramEnded())
    return std::nullopt;
  // A text typed back that a question answered No or Cancel turned away
  // (the points it would delete) is not taken: the box keeps the other.
  for (const std::string& answer : step.answers)
    if (answer == "No" || answer == "Cancel") return std::nullopt;
  const std::string box = ElementName(step.control, step.index);
  const std::string where = box + " typed \"" + was->step.text + "\", then its \"" + step.text + "\" back: ";
  const ProgramState& after = user.State();
  const ProgramState expected = AsItWasWithTheAnswers(was->state, after);
  // The job within the rounding of the text typed back.
  double value = 0, half = 0;
  const auto* textBox = dynamic_cast<const TextBox*>(ControlOf(user.Main(), step));
  const bool rounded = textBox && ShownRounding(step.text, value, half);
  const double relative = rounded ? RoundingOfWhatFollows(expected, *textBox, value, half) : 0;
  const bool same = CalculationInputsOf(expected) == CalculationInputsOf(after);
  const double within = same ? 0 : relative * 1.001 + 1e-6;
  const double near0 = same || !rounded ? 0 : half * 25.4;
  if (!same)
    if (const std::string beyond = InputBeyond(expected, after, within, near0); !beyond.empty())
      return Failure{"typed-back", where + "the job is not as it was: " + beyond, 0};
  // What is on show: every text as it was, the results too where the job is
  // the very same and was so in between. What a question gave up shows
  // otherwise by itself (a name, a typed Weibull's largest range): there
  // the job alone is judged.
  if (expected.jobTexts.MaterialName != was->state.jobTexts.MaterialName ||
      expected.jobTexts.LoadingName != was->state.jobTexts.LoadingName)
    return std::nullopt;
  const bool resultsKept = same && !was->changedTheJob;
  const auto judged = [&](const std::string& line) {
    return (resultsKept || !ResultText(line)) && !SelectionMark(line);
  };
  std::vector<std::string> before, now;
  std::copy_if(was->shown.begin(), was->shown.end(), std::back_inserter(before), judged);
  const std::vector<std::string> shown = WindowTexts(user);
  std::copy_if(shown.begin(), shown.end(), std::back_inserter(now), judged);
  DropBoxPutAway(before, now, box);
  if (before.size() == now.size() &&
      std::equal(before.begin(), before.end(), now.begin(),
                 [&](const std::string& x, const std::string& y) { return AlikeWithin(x, y, within, near0); }))
    return std::nullopt;
  std::vector<std::string> onlyBefore, onlyNow;
  for (const std::string& t : before)
    if (std::find(now.begin(), now.end(), t) == now.end()) onlyBefore.push_back(t);
  for (const std::string& t : now)
    if (std::find(before.begin(), before.end(), t) == before.end()) onlyNow.push_back(t);
  return Failure{"typed-back", where + "what is on show is not as it was" +
                                   (same ? "" : " (the job within the rounding of the text typed back)") +
                                   ":\n    before: " + Lines(onlyBefore) + "\n    after: " + Lines(onlyNow),
                 0};
}

}  // namespace roads
