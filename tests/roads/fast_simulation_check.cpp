#include "roads/fast_simulation_check.h"

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "engine/analysis_records.h"
#include "montecarlo/mcs_results_messages.h"
#include "montecarlo/ui/mcs_options_panel.h"
#include "program_state.h"
#include "roads/reach.h"
#include "roads/road.h"
#include "roads/road_run.h"
#include "roads/road_user.h"
#include "shell/ui/form_main.h"

namespace roads {

namespace {

// The sample of the two simulations (the end checks' own).
constexpr int32_t kSample = 300;
constexpr int kRandomStartBox = 0, kFastBox = 3;

Step Menu(const std::string& item, Window window = Window::kMain) {
  Step s;
  s.act = Act::kMenu;
  s.window = window;
  s.control = item;
  return s;
}

// What a simulation brought: whether it ran (O&K pressed), whether the
// results view came up, what the damage calculation said, the summary's
// line of the 1-cycle lives, and the lives read back (in ascending order).
struct Simulated {
  bool ran = false;
  bool results = false;
  std::vector<std::string> said;
  std::string oneCycle;
  std::vector<float> lives;
};

// The simulation options up by Calculate, their algorithm box offered;
// false where they do not come up or the box is greyed (the options are
// then cancelled).
bool OptionsUp(RoadRun& run, RoadUser& user, const std::function<bool()>& settle) {
  if (!settle()) return false;
  Step calculate = Menu("mnu_calculate");
  McsOptionsPanel& options = user.Main().mcsOptions();
  if (!run.Do(user, calculate) || !options.Frm_MCS_opt.IsShowing()) return false;
  if (options.chk_StartNo(kFastBox).IsEnabledInForm()) return true;
  Step cancel = ClickStep("cmd_MCS_opt", 1);
  run.Do(user, cancel);
  return false;
}

// Check box `index` of the options set to `value`, by a click where it differs.
bool SetBox(RoadRun& run, RoadUser& user, int index, int value) {
  if (user.Main().mcsOptions().chk_StartNo(index).Value() == value) return true;
  Step click = ClickStep("chk_StartNo", index);
  return run.Do(user, click) && user.Main().mcsOptions().chk_StartNo(index).Value() == value;
}

// The line of the summary of the lives that counts the 1-cycle lives.
std::string OneCycleLine(const std::string& summary) {
  std::istringstream in(summary);
  for (std::string line; std::getline(in, line, '\r');)
    if (line.find("1 cycle Life") != std::string::npos) return line;
  return "";
}

// The job simulated with the algorithm box at `fast`, without a random start.
Simulated Simulate(RoadRun& run, RoadUser& user, const std::function<bool()>& settle, int fast) {
  Simulated out;
  if (!OptionsUp(run, user, settle)) return out;
  if (!SetBox(run, user, kRandomStartBox, 0) || !SetBox(run, user, kFastBox, fast)) {
    Step cancel = ClickStep("cmd_MCS_opt", 1);
    run.Do(user, cancel);
    return out;
  }
  if (user.State().mcsSettings.SimulationCount > kSample) {
    Step sample;
    sample.act = Act::kType;
    sample.control = "No_simult";
    sample.text = std::to_string(kSample);
    if (!run.Do(user, sample)) return out;
  }
  const size_t before = user.Messages().size();
  Step ok = ClickStep("cmd_MCS_opt", 0);
  if (!run.Do(user, ok)) return out;
  out.ran = true;
  const std::vector<ShownMessage> shown = user.Messages();
  for (size_t i = before; i < shown.size(); ++i) {
    const ShownMessage& m = shown[i];
    if (m.title == "Loading Data" || m.title == "  Damage Calculation") out.said.push_back(m.title + ": " + m.text);
    if (m.title == kMcsSummaryTitle) out.oneCycle = OneCycleLine(m.text);
  }
  out.results = WorkingWindow(user.Main()) == Working::kSecond;
  if (!out.results) return out;
  const ProgramState& s = user.State();
  const auto n = static_cast<size_t>(s.mcsSettings.SimulationsDone);
  const std::vector<float>& lives = s.mcsResults.SimulatedLives;
  if (lives.size() > n) out.lives.assign(lives.begin() + 1, lives.begin() + 1 + static_cast<std::ptrdiff_t>(n));
  Step back = Menu("mnu_back", Window::kSecond);
  run.Do(user, back);
  return out;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string t;
  for (const std::string& l : lines) t += "\n      " + l;
  return lines.empty() ? " (nothing)" : t;
}

// Equal lives: the same Single, or within the rounding of the equivalent's
// products and quotients (each a Single).
bool SameLife(float plain, float fast) {
  return plain == fast || std::fabs(static_cast<double>(fast) / plain - 1.0) < 1e-6;
}

// How the fast simulation differs from the plain one; "" where it agrees.
std::string Difference(const Simulated& fast, const Simulated& plain, bool exact) {
  std::ostringstream os;
  if (fast.said != plain.said)
    os << "the damage calculation says, with the fast algorithm:" << Lines(fast.said) << "\n    without it:"
       << Lines(plain.said);
  else if (fast.oneCycle != plain.oneCycle)
    os << "the runs that crack at once: with the fast algorithm \"" << fast.oneCycle << "\", without it \""
       << plain.oneCycle << "\"";
  else if (exact && fast.results != plain.results)
    os << "one level: the results view comes up " << (fast.results ? "with" : "without") << " the fast algorithm only";
  else if (exact && fast.lives.size() != plain.lives.size())
    os << "one level: " << fast.lives.size() << " lives with the fast algorithm, " << plain.lives.size()
       << " without it";
  for (size_t i = 0; exact && os.tellp() == 0 && i < plain.lives.size(); ++i)
    if (!SameLife(plain.lives[i], fast.lives[i]))
      os << "one level: life " << i + 1 << " in order is " << fast.lives[i] << " with the fast algorithm, "
         << plain.lives[i] << " without it";
  return os.str();
}

}  // namespace

MaybeFailure FastSimulationAgrees(RoadRun& run, RoadUser& user, const std::function<bool()>& settle) {
  const ProgramState& s = user.State();
  if (s.analysisOptions.AnalysisKind != analysis_kind::kProbabilistic) return std::nullopt;
  const int randomStart = s.mcsSettings.RandomStart == 1, fastLeft = s.mcsSettings.FastSimulation == 1;
  const Simulated fast = Simulate(run, user, settle, 1);
  const Simulated plain = fast.ran ? Simulate(run, user, settle, 0) : Simulated{};
  const bool exact = s.analysisOptions.LoadingType == loading_type::kSpectrum && s.loadingData.LevelCount == 1;
  // The options as the road left them.
  const McsSettings& now = s.mcsSettings;
  if ((now.RandomStart != randomStart || now.FastSimulation != fastLeft) && OptionsUp(run, user, settle)) {
    SetBox(run, user, kRandomStartBox, randomStart);
    SetBox(run, user, kFastBox, fastLeft);
    Step cancel = ClickStep("cmd_MCS_opt", 1);
    run.Do(user, cancel);
  }
  if (run.failure || !fast.ran || !plain.ran) return std::nullopt;
  const std::string d = Difference(fast, plain, exact);
  if (d.empty()) return std::nullopt;
  return Failure{"fast-simulation", "the job simulated on the same draws with and without the fast algorithm: " + d,
                 0};
}

}  // namespace roads
