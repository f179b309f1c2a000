#include "roads/end_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "component/ui/data_box_panel.h"
#include "engine/analysis_records.h"
#include "engine/ui/problem_definition_panel.h"
#include "loading/history_file.h"
#include "loading/loading_records.h"
#include "loading/selected_batch.h"
#include "loading/turning_points.h"
#include "loading/ui/loading_db_panel.h"
#include "loading/ui/loading_frames_panel.h"
#include "material/fatigue_db_changes.h"
#include "material/ui/data_service_panel.h"
#include "material/ui/fatigue_db_panel.h"
#include "material/ui/sn_frame_panel.h"
#include "montecarlo/mcs_results_file.h"
#include "montecarlo/ui/mcs_options_panel.h"
#include "program_state.h"
#include "roads/allowed_messages.h"
#include "roads/drawings_on_show.h"
#include "roads/fast_simulation_check.h"
#include "roads/hidden_inputs_check.h"
#include "roads/job_values.h"
#include "roads/older_layouts.h"
#include "roads/reach.h"
#include "roads/refused_on_show.h"
#include "roads/road_folders.h"
#include "roads/road_profile.h"
#include "roads/road_run.h"
#include "roads/road_user.h"
#include "roads/set_shown_check.h"
#include "roads/value_grids.h"
#include "roads/warranty_check.h"
#include "shell/ui/about_frame_panel.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "shell/ui/main_menus.h"
#include "shell/ui/settings_frame_panel.h"
#include "support/scoped_folder.h"
#include "support/turning_points_of.h"

namespace roads {

namespace fs = std::filesystem;

namespace {

Step Typed(const std::string& box, const std::string& text) {
  Step s;
  s.act = Act::kType;
  s.control = box;
  s.text = text;
  return s;
}

// The sample of the simulations that the checks run.
constexpr int32_t kChecksSample = 300;

Step Menu(const std::string& item, Window window = Window::kMain) {
  Step s;
  s.act = Act::kMenu;
  s.window = window;
  s.control = item;
  return s;
}

Step FileStep(Act act, const std::string& file, Window window = Window::kMain) {
  Step s;
  s.act = act;
  s.window = window;
  s.text = file;
  return s;
}

// The frames that may be up at the end of a road, each with the button that
// closes it, in the order they lie over each other.
struct Closer {
  const char* frame;
  Step close;
};

const std::vector<Closer>& Closers() {
  static const std::vector<Closer> closers = {
      {"frm_about", ClickStep("cmd_about")},
      {"Frm_MCS_opt", ClickStep("cmd_MCS_opt", 1)},
      {"frm_Fatigue_Dbase", ClickStep("cmd_Fatigue_Db_Cancel")},
      {"frm_Load_Dbase", ClickStep("Cmd_Load_Db_Cancel")},
      {"frm_data_serv", ClickStep("cmd_data_cancel")},
      {"frm_settings", ClickStep("cmd_settings_cancel")},
      {"frm_analysis", ClickStep("cmd_analysis_cancel")},
  };
  return closers;
}

// The input view up, idle, no frame over it and no box being edited.
bool InputViewUp(RoadUser& user) {
  FormMain& main = user.Main();
  if (WorkingWindow(main) != Working::kMain || !main.snInputs().frm_SN.IsShowing() || user.State().shellState.UiState != 1)
    return false;
  for (const Closer& c : Closers())
    if (main.Find(c.frame)->IsShowing()) return false;
  return dynamic_cast<TextBox*>(main.ActiveControl()) == nullptr;
}

// A spectrum shown as a distribution ("Display Loading &Distribution" of the
// spectrum diagram's menu) is a way of looking at the job, which its file
// does not hold: a program that opens the job shows the spectrum. The
// checks compare what each program shows of the job, so the view is turned
// back to the spectrum by the same menu before the texts are read.
bool SpectrumShownAsDistribution(RoadUser& user) {
  FormMain& main = user.Main();
  return user.State().analysisOptions.LoadingType == loading_type::kSpectrum &&
         main.loadingFrames().frm_Distr.IsShowing() && main.FramesInFront(&main.loadingFrames().frm_Distr).empty();
}

// Leads the program to its input view, idle; false where it cannot (a job
// whose loading is not ready keeps "&Run" off) or a step's check failed.
bool Settle(RoadRun& run, RoadUser& user) {
  for (int tries = 0; tries < 16; ++tries) {
    if (run.failure) return false;
    if (InputViewUp(user) && SpectrumShownAsDistribution(user)) {
      Step spectrum;
      spectrum.act = Act::kRightClick;
      spectrum.control = "Pic_Distr";
      spectrum.popup = "Display Loading &Spectrum";
      if (run.Do(user, spectrum) && !SpectrumShownAsDistribution(user)) continue;
      return !run.failure;
    }
    if (InputViewUp(user)) return true;
    Step leave;
    leave.act = Act::kLeave;
    if (run.Do(user, leave) && dynamic_cast<TextBox*>(user.Main().ActiveControl()) == nullptr) continue;
    Step back = Menu("mnu_back", Window::kSecond);
    if (run.Do(user, back)) continue;
    bool closed = false;
    for (const Closer& c : Closers()) {
      if (!user.Main().Find(c.frame)->IsShowing()) continue;
      Step close = c.close;
      if ((closed = run.Do(user, close))) break;
    }
    if (closed) continue;
    Step view = Menu("mnu_calculations");
    if (!run.Do(user, view)) break;
  }
  return false;
}

// What the user reads of a calculated job.
struct Calculated {
  bool viewUp = false;      // the input view could be reached
  std::string whyNot;       // where it could not: the box that keeps the focus and what it says
  bool calculable = false;
  std::string life;                   // the life label on show ("" none)
  std::vector<std::string> messages;  // what Calculate brought up
  bool randomStart = false;           // the simulation started at random
  std::string workFile;               // the simulation's work file (the lives, sorted) after it
  std::string report;                 // the summary report's bytes
  std::vector<std::string> texts;     // the texts on show in the main window
  std::vector<DrawingOnShow> drawings;  // the loading and damage diagrams on show
};

// Blanks at the end of a line are not seen: lines are compared without them.
std::string Trimmed(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

// A text on show as the user reads it: exactly, but for the blanks at
// its ends, which a box's mask adds after typing ("##.0# " gives "3.0 ")
// and a box filled by the program leaves out.
std::string Shown(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The endurance limit's caption on the S-N diagram is drawn as "Se = " and
// its prefix (ten blanks, " Min.  " or " Max. ") before the value, and set
// by its box as the prefix before "Se = " and the value: the box covers the
// value and the blanks, and the prefix stands on either side of "Se =". Read
// as "Se = [Min.|Max.] <value> <unit>" with single blanks; nothing else of
// it is left out.
std::string EnduranceLimitCaption(const std::string& caption) {
  std::istringstream in(caption);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (!words.empty() && (words.front() == "Min." || words.front() == "Max.") && words.size() >= 3 &&
      words[1] == "Se" && words[2] == "=")
    std::rotate(words.begin(), words.begin() + 1, words.begin() + 3);
  std::string joined;
  for (const std::string& w : words) joined += (joined.empty() ? "" : " ") + w;
  return joined;
}

// The texts on show in the main window, each as its control's name and
// text, with the window's caption and the unit menu's check marks.
std::vector<std::string> ShownTexts(RoadUser& user) {
  FormMain& main = user.Main();
  std::vector<std::string> texts{"caption: " + main.Caption()};
  for (const char* unit : {"mnu_SI", "mnu_US"})
    texts.push_back(std::string(unit) + (main.menu(unit).Checked() ? " checked" : " unchecked"));
  for (Control* c : main.Controls()) {
    if (!c->IsShowing() || !main.FramesInFront(c).empty()) continue;
    const std::string text = c->Name() == "SNSe" ? EnduranceLimitCaption(user.TextOf(*c)) : Shown(user.TextOf(*c));
    if (!text.empty()) texts.push_back(ElementName(c->Name(), c->Index()) + ": " + text);
  }
  return texts;
}

std::string Life(RoadUser& user) {
  const Label& life = user.Main().dataBox().Result;
  return life.IsShowing() ? user.TextOf(life) : "";
}

// Settles, then "&Calculate" with what follows: the simulation run where
// the job is probabilistic (the summary it shows, the results view's
// report, back to the main window), or the life and the summary report.
// `tag` names the report's file.
Calculated CalculateAndRead(RoadRun& run, RoadUser& user, const std::string& tag) {
  Calculated seen;
  const size_t shownBefore = user.Messages().size();
  if (!(seen.viewUp = Settle(run, user))) {
    if (auto* box = dynamic_cast<TextBox*>(user.Main().ActiveControl())) {
      seen.whyNot = ElementName(box->Name(), box->Index()) + " keeps the focus";
      const std::vector<ShownMessage> shown = user.Messages();
      if (shown.size() > shownBefore) seen.whyNot += ", refusing \"" + box->Text() + "\": " + shown.back().title + ": " + shown.back().text;
    }
    return seen;
  }
  const size_t before = user.Messages().size();
  Step calculate = Menu("mnu_calculate");
  seen.calculable = run.Do(user, calculate);
  McsOptionsPanel& options = user.Main().mcsOptions();
  if (seen.calculable && options.Frm_MCS_opt.IsShowing()) {
    seen.randomStart = user.State().mcsSettings.RandomStart != 0;
    // A large sample takes its time: the checks run a small one.
    if (user.State().mcsSettings.SimulationCount > kChecksSample) {
      Step sample = Typed("No_simult", std::to_string(kChecksSample));
      run.Do(user, sample);
    }
    const std::string workFile = user.State().mcsSettings.WorkDir + kMcsWorkFileName;
    std::filesystem::remove(workFile);
    Step ok = ClickStep("cmd_MCS_opt", 0);
    run.Do(user, ok);
    seen.workFile = FileBytes(workFile);
  }
  const std::vector<ShownMessage> shown = user.Messages();
  for (size_t i = before; i < shown.size(); ++i) seen.messages.push_back(shown[i].title + ": " + shown[i].text);
  const std::string report = tag + "_report.txt";
  const bool second = WorkingWindow(user.Main()) == Working::kSecond;
  Step print = FileStep(Act::kReport, report, second ? Window::kSecond : Window::kMain);
  if (run.Do(user, print)) seen.report = FileBytes(user.Folders().File(report));
  if (second) {
    Step back = Menu("mnu_back", Window::kSecond);
    run.Do(user, back);
  }
  seen.life = Life(user);
  seen.texts = ShownTexts(user);
  seen.drawings = DrawingsOnShow(user);
  return seen;
}

// How two programs that show one job, each calculated alike, draw it
// otherwise ("" where they do not): compared where both could calculate it
// or neither could, as the texts are.
std::string DrawnDifference(const Calculated& a, const Calculated& b, const char* aName, const char* bName) {
  if (!a.viewUp || !b.viewUp || a.calculable != b.calculable) return "";
  return DrawingsDifference(a.drawings, b.drawings, aName, bName);
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string t;
  for (const std::string& l : lines) t += "\n      " + l;
  return t;
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(Trimmed(line));
  return lines;
}

// Two lines read alike: the same characters, but for blanks at the end.
bool Alike(const std::string& x, const std::string& y) { return Trimmed(x) == Trimmed(y); }

bool AlikeLines(const std::vector<std::string>& x, const std::vector<std::string>& y) {
  if (x.size() != y.size()) return false;
  for (size_t i = 0; i < x.size(); ++i)
    if (!Alike(x[i], y[i])) return false;
  return true;
}

// Every difference between two calculations, the first first; "" where none.
std::string Difference(const Calculated& a, const Calculated& b, const char* aName, const char* bName) {
  std::ostringstream os;
  // A job whose input view the road could not reach is compared by its file only.
  if (!a.viewUp) return "";
  if (!b.viewUp)
    return std::string(bName) + ": the input view cannot be reached" + (b.whyNot.empty() ? "" : " (" + b.whyNot + ")");
  auto differs = [&](const std::string& what, const std::string& x, const std::string& y) {
    if (os.tellp() > 0) os << "\n";
    os << what << ":\n    " << aName << ": " << x << "\n    " << bName << ": " << y;
  };
  // A job that the first could not calculate (a refused value left "&Run"
  // off) is compared by what is on show only.
  const bool both = a.calculable && b.calculable;
  if (a.calculable && !b.calculable) differs("Calculate", "on", "off");
  if (both && a.life != b.life) differs("the life on show", "\"" + a.life + "\"", "\"" + b.life + "\"");
  // A simulation with a random start gives other lives every time.
  const bool repeatable = both && !a.randomStart && !b.randomStart;
  if (repeatable && !AlikeLines(a.messages, b.messages))
    differs("what Calculate brought up", Lines(a.messages), Lines(b.messages));
  if (repeatable && a.workFile != b.workFile) {
    const std::vector<std::string> x = LinesOf(a.workFile), y = LinesOf(b.workFile);
    size_t n = 0;
    while (n < x.size() && n < y.size() && x[n] == y[n]) ++n;
    differs("the simulation's work file " + std::string(kMcsWorkFileName) + ", line " + std::to_string(n + 1),
            n < x.size() ? x[n] : "(none)", n < y.size() ? y[n] : "(none)");
  }
  if (repeatable) {
    const std::vector<std::string> x = LinesOf(a.report), y = LinesOf(b.report);
    int shown = 0;
    for (size_t n = 0; n < std::max(x.size(), y.size()) && shown < 6; ++n) {
      const std::string u = n < x.size() ? x[n] : "(none)", v = n < y.size() ? y[n] : "(none)";
      if (Alike(u, v)) continue;
      differs("the summary report, line " + std::to_string(n + 1), u, v);
      ++shown;
    }
  }
  if (a.calculable == b.calculable && !AlikeLines(a.texts, b.texts)) {
    std::vector<std::string> onlyA, onlyB;
    for (const std::string& t : a.texts)
      if (std::find(b.texts.begin(), b.texts.end(), t) == b.texts.end()) onlyA.push_back(t);
    for (const std::string& t : b.texts)
      if (std::find(a.texts.begin(), a.texts.end(), t) == a.texts.end()) onlyB.push_back(t);
    differs("the texts on show", Lines(onlyA), Lines(onlyB));
  }
  return os.str();
}

// A job on a strain batch asks again, when it is opened, whether the strain
// is taken as pseudostress: the user who opens their job goes on (Yes).
bool OnAStrainBatch(RoadUser& user) {
  return user.State().loadingDbState.LoadingSource == 1 && user.State().loadingUnits.LoadQuantity == "Strain ";
}

// ---- the history in memory replaced for a calculation, then put back

// The records of the calculation whose results are on show.
struct ShownCalculation {
  Results results;
  LifeResults lifeResults;
};

ShownCalculation ShownCalculationOf(RoadUser& user) { return {user.State().results, user.State().lifeResults}; }

// The history put back after a calculation of another one, which left that
// other history's results on show: the job is calculated again, so that the
// results on show are the job's as the checks after every step expect
// (results_on_show.h). Nothing where the other history gave what the job gave.
void BackToTheJobsResults(RoadRun& run, RoadUser& user, const ShownCalculation& job) {
  const ProgramState& s = user.State();
  if (run.failure || (s.results == job.results && s.lifeResults == job.lifeResults)) return;
  // A master curve's screen covers the input view, whose Calculate it keeps off.
  if (user.Main().Find("frm_master")->IsShowing()) {
    Step view = Menu("mnu_calculations");
    if (!run.Do(user, view)) return;
  }
  CalculateAndRead(run, user, "history_put_back");
}

// ---- a stress history counts as its turning points

// A job calculated on a stress history that is not made of turning points
// alone (points between the peaks, values held) shows, calculated again with
// the history in memory replaced by its turning points (the tests' own
// reduction), what it showed: the life, the messages, the report, the
// simulation's work file and the texts on show. The batch's point count is
// left as it is, the program counting the points held within it, so that
// what states the count reads alike. The history is then put back as it was
// (BackToTheJobsResults).
// A simulation with a random start, which gives other lives every time, is
// not repeated.
MaybeFailure TurningPointsGiveTheLife(RoadRun& run, RoadUser& user, const Calculated& calculated) {
  ProgramState& s = user.State();
  if (!calculated.viewUp || !calculated.calculable || calculated.randomStart ||
      s.analysisOptions.LoadingType != loading_type::kHistory)
    return std::nullopt;
  std::vector<float>& held = s.loadingData.HistoryPoints;
  const int32_t n = HistoryPointsInUse(s);
  if (n <= 0) return std::nullopt;
  const std::vector<float> history(held.begin() + 1, held.begin() + 1 + n);
  std::vector<float> turning = TurningPointsOf(history);
  const size_t points = turning.size();
  if (points == history.size()) return std::nullopt;
  // A master curve's screen covers the input view, whose Calculate it keeps off.
  if (user.Main().Find("frm_master")->IsShowing()) {
    Step view = Menu("mnu_calculations");
    if (!run.Do(user, view)) return std::nullopt;
  }
  turning.insert(turning.begin(), 0.0f);  // element 0, before the history's points
  std::vector<float> kept = PutHistoryPoints(s.loadingData, std::move(turning));
  const ShownCalculation job = ShownCalculationOf(user);
  const Calculated reduced = CalculateAndRead(run, user, "turning_points");
  PutHistoryPoints(user.State().loadingData, std::move(kept));
  BackToTheJobsResults(run, user, job);
  if (run.failure) return std::nullopt;
  const std::string diff = Difference(calculated, reduced, "the history", "its turning points");
  if (diff.empty()) return std::nullopt;
  return Failure{"turning-points", "the history given as its turning points (" + std::to_string(points) +
                                       " of " + std::to_string(n) + " points) gives another calculation; " + diff,
                 0};
}

// ---- a history's life is that of the history repeated

// The block turned round to begin at the history's other extreme: at its
// first deepest valley where it begins at its largest value, else at its
// first largest peak. Empty where the history holds one value only.
std::vector<float> BegunAtTheOtherExtreme(const std::vector<float>& history) {
  const auto [low, high] = std::minmax_element(history.begin(), history.end());
  if (*low == *high) return {};
  std::vector<float> turned = history;
  const auto from = turned.begin() + (history.front() == *high ? low - history.begin() : high - history.begin());
  std::rotate(turned.begin(), from, turned.end());
  return turned;
}

// A deterministic job on a stress history gives the life of the same history
// repeated, begun at its other extreme (the history in memory turned round;
// the life as the program keeps it, within the rounding that another order
// of summing the cycles' damage brings: the sum in Double, a rounding of
// 2^-53 a cycle, then the total and the life each rounded to Single). The
// history is then put back as it was (BackToTheJobsResults).
MaybeFailure OtherExtremeGivesTheLife(RoadRun& run, RoadUser& user, const Calculated& calculated) {
  ProgramState& s = user.State();
  if (!calculated.viewUp || !calculated.calculable ||
      s.analysisOptions.AnalysisKind != analysis_kind::kDeterministic ||
      s.analysisOptions.LoadingType != loading_type::kHistory)
    return std::nullopt;
  std::vector<float>& held = s.loadingData.HistoryPoints;
  const int32_t n = HistoryPointsInUse(s);
  if (n <= 0) return std::nullopt;
  std::vector<float> turned = BegunAtTheOtherExtreme(std::vector<float>(held.begin() + 1, held.begin() + 1 + n));
  if (turned.empty()) return std::nullopt;
  if (user.Main().Find("frm_master")->IsShowing()) {
    Step view = Menu("mnu_calculations");
    if (!run.Do(user, view)) return std::nullopt;
  }
  const float life = s.results.LifeBlocks;
  const double cycles = HistoryCyclesPerBlock(s);
  std::vector<float> other = held;
  std::copy(turned.begin(), turned.end(), other.begin() + 1);
  std::vector<float> kept = PutHistoryPoints(s.loadingData, std::move(other));
  const ShownCalculation job = ShownCalculationOf(user);
  const Calculated otherCalculated = CalculateAndRead(run, user, "other_extreme");
  const float otherLife = user.State().results.LifeBlocks;
  PutHistoryPoints(user.State().loadingData, std::move(kept));
  BackToTheJobsResults(run, user, job);
  if (run.failure || !otherCalculated.calculable) return std::nullopt;
  const double rounding = 4 * 0x1p-24 + 2 * cycles * 0x1p-53;
  if (life == otherLife || std::fabs(static_cast<double>(otherLife) / life - 1) <= rounding) return std::nullopt;
  std::ostringstream os;
  os << "the history begun at its other extreme (" << turned.front() << ") gives the life " << otherLife
     << " blocks against " << life << " (" << cycles << " cycles a block)";
  return Failure{"other-extreme", os.str(), 0};
}

// ---- the same loading typed the other way

// A deterministic single case of a constant amplitude or block spectrum
// with the mean stress accounted, calculated, then switched by its Mean
// Stress label (the spectrum's, or the one of the spectrum shown as its
// distribution) to the other input mode, which keeps the loading on show,
// and calculated again: the same life, within the Single rounding of the
// converted minimum or mean, which the mean-stress factor and the S-N
// curve's exponent can magnify. The label is clicked again to go back.
MaybeFailure OtherInputModeGivesTheLife(RoadRun& run, RoadUser& user, const Calculated& calculated) {
  const ProgramState& s = user.State();
  const AnalysisOptions& ao = s.analysisOptions;
  if (!calculated.viewUp || !calculated.calculable || ao.AnalysisKind != analysis_kind::kDeterministic ||
      ao.AnalysisMode != analysis_mode::kSingleCase || ao.MeanStressOption != mean_stress_option::kAccount ||
      (ao.LoadingType != loading_type::kSpectrum && ao.LoadingType != loading_type::kConstantAmplitude))
    return std::nullopt;
  LoadingFramesPanel& lf = user.Main().loadingFrames();
  const char* label = InReach(user.Main(), lf.SSmean) ? "SSmean" : InReach(user.Main(), lf.DTmean) ? "DTmean" : nullptr;
  if (!label) return std::nullopt;
  const float life = s.results.LifeBlocks;
  const int16_t mode = s.loadingData.StressInputMode;
  const ShownCalculation job = ShownCalculationOf(user);
  Step click = ClickStep(label);
  if (!run.Do(user, click)) return std::nullopt;
  const Calculated other = CalculateAndRead(run, user, "other_input_mode");
  const float otherLife = user.State().results.LifeBlocks;
  if (run.failure) return std::nullopt;
  Step back = ClickStep(label);
  if (!run.Do(user, back)) return std::nullopt;
  BackToTheJobsResults(run, user, job);
  if (run.failure) return std::nullopt;
  const bool infinite = life >= 1e29f, otherInfinite = otherLife >= 1e29f;
  if (other.calculable && infinite == otherInfinite &&
      (life == otherLife || std::fabs(static_cast<double>(otherLife) / life - 1) <= 1e-4))
    return std::nullopt;
  std::ostringstream os;
  os << "the loading switched by " << label << " from "
     << (mode == 1 ? "range and minimum to amplitude and mean" : "amplitude and mean to range and minimum")
     << (other.calculable ? " gives the life " : " is refused by Calculate, against the life ")
     << (other.calculable ? otherLife : life) << " blocks" << (other.calculable ? " against " : "");
  if (other.calculable) os << life;
  return Failure{"other-input-mode", os.str(), 0};
}

// ---- the job as the road left it, before Calculate

// The file of the job as the road left it.
constexpr const char* kLeftJob = "as_left.sns";

// The input view as the user reads it before Calculate: the texts on show,
// without the life and scatter factor of a calculation done on the road,
// which a job opened comes without.
std::vector<std::string> InputViewTexts(RoadUser& user) {
  std::vector<std::string> texts = ShownTexts(user);
  std::erase_if(texts, [](const std::string& t) { return t.starts_with("Result: ") || t.starts_with("ScattFact: "); });
  return texts;
}

// The input view of the job as the road left it, and whether it was reached
// and the job saved ("" texts where not).
struct LeftJob {
  bool saved = false;
  bool strainBatch = false;
  std::vector<std::string> texts;
};

// Settles and reads the input view, then saves the job before the checks
// calculate it: Calculate may change what the view shows (a history's
// extremes, scaled through a master curve's range), so that the job saved
// after it does not show what the user saved before it.
LeftJob SaveTheJobAsLeft(RoadRun& run, RoadUser& made) {
  LeftJob left;
  if (!Settle(run, made)) return left;
  // A master curve calculated on the road covers the input view with its
  // screen, a result as the life is; the job opened shows its input view.
  if (made.Main().Find("frm_master")->IsShowing()) {
    Step view = Menu("mnu_calculations");
    if (!run.Do(made, view) || !Settle(run, made)) return left;
  }
  left.texts = InputViewTexts(made);
  left.strainBatch = OnAStrainBatch(made);
  Step save = FileStep(Act::kSaveJob, kLeftJob);
  left.saved = run.Do(made, save) && !FileBytes(made.Folders().File(kLeftJob)).empty();
  return left;
}

// The job saved as the road left it, opened in a program started anew,
// shows the input view the road left.
MaybeFailure CheckTheJobAsLeft(RoadRun& run, RoadUser& made, const LeftJob& left) {
  if (!left.saved) return std::nullopt;
  std::unique_ptr<RoadUser> anew = made.StartAnew();
  anew->AnswerOthersByDefault();
  Step open = FileStep(Act::kOpenJob, kLeftJob);
  if (left.strainBatch) open.answers = {"Yes"};
  if (!run.Do(*anew, open) || !Settle(run, *anew)) return std::nullopt;
  const std::vector<std::string> opened = InputViewTexts(*anew);
  if (AlikeLines(left.texts, opened)) return std::nullopt;
  std::vector<std::string> onlyLeft, onlyOpened;
  for (const std::string& t : left.texts)
    if (std::find(opened.begin(), opened.end(), t) == opened.end()) onlyLeft.push_back(t);
  for (const std::string& t : opened)
    if (std::find(left.texts.begin(), left.texts.end(), t) == left.texts.end()) onlyOpened.push_back(t);
  return Failure{"reopen", "the job as the road left it, saved and opened anew, shows other texts before Calculate:\n    left: " +
                               Lines(onlyLeft) + "\n    opened anew: " + Lines(onlyOpened), 0};
}

// ---- what is on show is what is in use

// A relative rounding where the box shows 0: the largest factor from a
// shown unit to the program's (inches to mm).
constexpr double kLargestUnitFactor = 25.4;

// The value boxes on show in the main window's input view.
std::vector<TextBox*> ValueBoxes(RoadUser& user) {
  std::vector<TextBox*> boxes;
  FormMain& main = user.Main();
  for (Control* c : main.Controls()) {
    auto* box = dynamic_cast<TextBox*>(c);
    double value = 0, half = 0;
    if (box && !box->Locked() && InReach(main, *box) && GridOf(user.State(), box->Name(), box->Index()) &&
        ShownRounding(box->Text(), value, half))
      boxes.push_back(box);
  }
  return boxes;
}

// Calculate stopped on a refused value. The simulation's "Sorry,
// Insufficient number of random variables." refuses no value: a box that
// refuses its own text in such a job is a box's fault.
bool Refused(const Calculated& c) {
  for (const std::string& m : c.messages)
    if (m.find("Sorry, ") != std::string::npos && m.find("Insufficient number of random variables") == std::string::npos)
      return true;
  return false;
}

// One value on show retyped with its own text by `steps` (the last types
// it): the value in use was the value shown (within `relative` of it, or
// `absolute` near 0), so that the job stays within that and the calculation
// stays `base`'s where it has to. `stop` where the checks cannot go on.
struct Retyped {
  bool stop = false;
  MaybeFailure failure;
};
Retyped RetypeAsShown(RoadRun& run, RoadUser& user, const char* program, Calculated& base, const std::string& name,
                      const std::string& shown, std::vector<Step> steps, double relative, double absolute,
                      bool opened) {
  const std::string before = JobText(user.State());
  const size_t messages = user.Messages().size();
  const std::optional<LoadingValueRefusal> calculateRefuses = RefusedLoadingValue(user.State());
  for (Step& step : steps)
    if (!run.Do(user, step)) return {true, std::nullopt};
  const std::vector<ShownMessage> after = user.Messages();
  // A job holding a value that its box refuses (the definition changed
  // after it was typed) is refused by Calculate as well: its boxes are
  // not retyped.
  size_t refusal = messages;
  while (refusal < after.size() && after[refusal].question) ++refusal;
  // After Open no box refuses its own value: Open refuses the file or opens
  // the job so that every box takes what it shows.
  if (refusal < after.size() && !opened && Refused(base)) return {true, std::nullopt};
  // A value on show that Calculate refuses with this box's own message: the
  // value judged is the value on show.
  if (refusal < after.size() && !opened && !steps.empty() &&
      RefusedAsCalculateRefuses(calculateRefuses, steps.back().control, steps.back().index, after[refusal]))
    return {true, std::nullopt};
  if (refusal < after.size())
    return {true, Failure{"shown-value", std::string("in the ") + program + " program, " + name + " refuses its own text \"" +
                                             shown + "\": " + after[refusal].title + ": " + after[refusal].text}};
  const JobDifference d = CompareJobs(before, JobText(user.State()), relative * 1.001 + 1e-6, absolute);
  Calculated again = CalculateAndRead(run, user, std::string(program) + "_shown");
  if (run.failure) return {true, std::nullopt};
  // The job the very same: the very same calculation. An item changed
  // beyond the box's rounding (an item that keeps what was typed last):
  // the value in use was what the box showed only where the calculation
  // stays the same. Within the rounding the calculation may differ.
  if (base.calculable && again.calculable && (!d.any || !d.beyond.empty())) {
    const std::string diff = Difference(base, again, "as it was", "retyped");
    if (!diff.empty() && d.beyond.empty())
      return {true, Failure{"shown-value", std::string("in the ") + program + " program, retyping " + name + "'s own text \"" +
                                               shown + "\" changes nothing of the job but the calculation; " + diff}};
    if (!diff.empty())
      return {true, Failure{"shown-value", std::string("in the ") + program + " program, " + name + " shows \"" + shown +
                                               "\", but the value in use was another: retyped, " + d.beyond + "; " + diff}};
  }
  base = again;
  return {};
}

Step TypedInto(const TextBox& box, const std::string& text) {
  Step retype = Typed(box.Name(), text);
  retype.index = box.Index();
  // A box whose value belongs to a database set asks whether the set is
  // to be given up: kept, the box is not retyped.
  retype.answers = {"No"};
  return retype;
}

// The loading scaling factor k of a job over a history that works at one k
// (a probabilistic job, a single case), on show in its label ("Scaling
// Factor  k = 2.0"), which opens the history's factor for typing: its
// number, as the label shows it.
std::string ShownScalingFactor(RoadUser& user) {
  const ProgramState& s = user.State();
  const Label& label = user.Main().loadingFrames().SHscal(0);
  if (s.analysisOptions.LoadingType != loading_type::kHistory || !InReach(user.Main(), label)) return "";
  const std::string caption = user.TextOf(label);
  const size_t at = caption.find("k = ");
  return at == std::string::npos ? "" : Shown(caption.substr(at + 4));
}

MaybeFailure ShownValues(RoadRun& run, RoadUser& user, const char* program, bool opened) {
  Calculated base = CalculateAndRead(run, user, std::string(program) + "_shown");
  if (run.failure || !base.viewUp) return std::nullopt;
  for (TextBox* box : ValueBoxes(user)) {
    if (!Settle(run, user)) return std::nullopt;
    if (!InReach(user.Main(), *box)) continue;
    const std::string shown = box->Text();
    double value = 0, half = 0;
    if (!ShownRounding(shown, value, half)) continue;
    const Retyped r = RetypeAsShown(run, user, program, base, ElementName(box->Name(), box->Index()), shown,
                                    {TypedInto(*box, shown)}, RoundingOfWhatFollows(user.State(), *box, value, half),
                                    half * kLargestUnitFactor, opened);
    if (r.stop) return r.failure;
  }
  // The factor k on show is the one the simulation scales the history by:
  // its label opened and its number typed as the history's factor (a factor
  // has no unit: near 0 too it is within the label's own rounding).
  if (!Settle(run, user)) return std::nullopt;
  const std::string k = ShownScalingFactor(user);
  double value = 0, half = 0;
  if (k.empty() || !ShownRounding(k, value, half)) return std::nullopt;
  const TextBox& box = user.Main().loadingFrames().SHscalt(0);
  return RetypeAsShown(run, user, program, base, "the scaling factor's label SHscal(0)", k,
                       {ClickStep("SHscal", 0), TypedInto(box, k)}, value != 0 ? half / std::fabs(value) : 0, half,
                       opened)
      .failure;
}

// ---- a job on a database set gives the life of the set's numbers typed in

// A number as typed, every digit a Single holds.
std::string TypedNumber(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9G", value);
  return text;
}

// The job takes its S-N curve from a database set (among them a fit of test
// data taken into the database): the set given up and its numbers typed
// into the S-N boxes, the job gives the same life. In SI units, where the
// typed numbers are the set's very numbers, and for a deterministic job of
// one endurance limit.
MaybeFailure SetNumbersTyped(RoadRun& run, RoadUser& user) {
  const std::vector<std::string> profile = ProfileOf(user.State());
  for (const char* word : {"probabilistic", "master-curve", "US"})
    if (std::find(profile.begin(), profile.end(), word) != profile.end()) return std::nullopt;
  if (user.State().materialData.MaterialSource != 1 || user.Main().snInputs().SNset(1).IsShowing()) return std::nullopt;
  const Calculated onSet = CalculateAndRead(run, user, "on_set");
  if (run.failure || !onSet.calculable || onSet.life.empty() || user.State().materialData.MaterialSource != 1)
    return std::nullopt;
  const MaterialData md = user.State().materialData;
  struct Typed {
    const char* box;
    int index;
    double value;
  };
  const Typed typed[] = {{"SNset", 0, md.SeFrom / 2.0},  {"SNNot", -1, static_cast<double>(md.EnduranceCycles)},
                         {"SNmt", -1, md.SNExponent},   {"SNPnt", -1, md.SurvivalProbability},
                         {"SNrt", -1, md.SNStressRatio}, {"SNtht", 2, md.DataSy},
                         {"SNtht", 3, md.DataSu}};
  std::string numbers;
  for (const Typed& t : typed) {
    if (!Settle(run, user)) return std::nullopt;
    Step type;
    type.act = Act::kType;
    type.control = t.box;
    type.index = t.index;
    type.text = TypedNumber(t.value);
    type.answers = {"Yes"};  // the set given up for the numbers typed
    const size_t before = user.Messages().size();
    if (!run.Do(user, type)) return std::nullopt;
    for (size_t i = before; i < user.Messages().size(); ++i)
      if (user.Messages()[i].text.rfind("Sorry, ", 0) == 0) return std::nullopt;
    numbers += (numbers.empty() ? "" : ", ") + ElementName(t.box, t.index) + " " + type.text;
  }
  const Calculated typedIn = CalculateAndRead(run, user, "typed_in");
  if (run.failure || !typedIn.calculable) return std::nullopt;
  if (typedIn.life == onSet.life) return std::nullopt;
  return Failure{"set-typed", "the job on its database set shows the life \"" + onSet.life + "\", its numbers typed in (" +
                                  numbers + ") \"" + typedIn.life + "\"", 0};
}

// The databases in memory looked at through the data services: each dialog
// opened on the job's folder, Browse chosen where it is offered and the
// database listed; the checks after every step (folder_checks.h) compare
// the folder on show with the database listed. Closed again by Settle.
void LookAtTheDatabases(RoadRun& run, RoadUser& user) {
  for (const char* service : {"mnu_fatigue", "mnu_loading"}) {
    if (!Settle(run, user)) return;
    Step open = Menu(service);
    if (!run.Do(user, open)) continue;
    Step browse = ClickStep("chk_Input_Dbase");
    if (!run.Do(user, browse)) continue;
    Step ok = ClickStep("cmd_data_do");
    run.Do(user, ok);
  }
  Settle(run, user);
}

}  // namespace

namespace {

std::vector<Failure> CheckTheJob(RoadRun& run, RoadUser& made, EndChecks which) {
  made.AnswerOthersByDefault();
  std::vector<Failure> found;
  // A failure of a step's own checks ends the checks; the others are noted
  // and the checks go on, so that one fault does not hide the next.
  auto ended = [&] {
    if (run.failure) found.insert(found.begin(), *run.failure);
    return found;
  };
  // The job as the road left it, saved before Calculate, then calculated and saved.
  const LeftJob left = SaveTheJobAsLeft(run, made);
  if (run.failure) return ended();
  const Calculated saved = CalculateAndRead(run, made, "made");
  if (run.failure) return ended();
  run.calculated = saved.calculable;
  Step save = FileStep(Act::kSaveJob, "final.sns");
  if (!run.Do(made, save)) return ended();
  const std::string savedBytes = FileBytes(made.Folders().File("final.sns"));
  if (savedBytes.empty()) return ended();
  if (which.shownValues)
    if (auto f = HiddenInputsFault(made)) found.push_back(*f);
  if (auto f = TurningPointsGiveTheLife(run, made, saved)) found.push_back(*f);
  if (run.failure) return ended();
  if (auto f = OtherExtremeGivesTheLife(run, made, saved)) found.push_back(*f);
  if (run.failure) return ended();
  if (which.shownValues)
    if (auto f = OtherInputModeGivesTheLife(run, made, saved)) found.push_back(*f);
  if (run.failure) return ended();
  // Headless only, as the retyping: two more simulations.
  if (which.shownValues)
    if (auto f = FastSimulationAgrees(run, made, [&] { return Settle(run, made); })) found.push_back(*f);
  if (run.failure) return ended();
  if (which.shownValues)
    if (auto f = ShownValues(run, made, "first", false)) found.push_back(*f);
  if (run.failure) return ended();
  if (which.shownValues)
    if (auto f = SetNumbersTyped(run, made)) found.push_back(*f);
  if (run.failure) return ended();

  // Opened in a program started anew and saved again straight away (before
  // Calculate, which may change what a job holds, such as the life unit):
  // the same bytes, but for a set gone from the database file of the job's
  // folder, whose S-N data Open keeps as typed in. Before it, a program
  // started there whose warranty is declined ends without a trace.
  // Whether the job is on a strain batch is asked before any program is
  // started anew, which ends the one that made it under real input.
  const bool strainBatch = OnAStrainBatch(made);
  if (auto f = DeclinedStartFault(made)) found.push_back(*f);
  std::unique_ptr<RoadUser> anew = made.StartAnew();
  anew->AnswerOthersByDefault();
  Step open = FileStep(Act::kOpenJob, "final.sns");
  if (strainBatch) open.answers = {"Yes"};
  if (!run.Do(*anew, open)) return ended();
  if (const std::string set = SetShownFault(made.Folders().File("final.sns"), anew->State()); !set.empty())
    found.push_back(Failure{"set-shown", "the job opened anew " + set, 0});
  Step resave = FileStep(Act::kSaveJob, "final_again.sns");
  run.Do(*anew, resave);
  if (run.failure) return ended();
  const std::string again = FileBytes(made.Folders().File("final_again.sns"));
  const bool setGone = JobSetGoneFromItsFile(made.Folders().File("final.sns"));
  const std::vector<std::string> d = ResaveDifferences(savedBytes, again, setGone);
  if (!d.empty()) {
    std::string what = "the job opened anew and saved again is another file: " + d.front();
    for (size_t i = 1; i < d.size(); ++i) what += "\n  and " + d[i];
    found.push_back(Failure{"resave", what, 0});
  }
  if (which.earlierLayouts) {
    const std::vector<Failure> earlier = CheckEarlierLayouts(run, made, "final.sns");
    found.insert(found.end(), earlier.begin(), earlier.end());
    if (run.failure) return ended();
  }
  // Calculated: what the program that made it showed.
  const Calculated opened = CalculateAndRead(run, *anew, "anew");
  if (run.failure) return ended();
  const std::string diff = Difference(saved, opened, "made", "opened anew");
  if (!diff.empty()) found.push_back(Failure{"reopen", diff, 0});
  if (const std::string drawn = DrawnDifference(saved, opened, "made", "opened anew"); !drawn.empty())
    found.push_back(Failure{"drawn", "the job opened anew and calculated draws another loading or damage: " + drawn, 0});
  if (which.shownValues)
    if (auto f = ShownValues(run, *anew, "new", true)) found.push_back(*f);
  if (run.failure) return ended();
  LookAtTheDatabases(run, *anew);
  if (run.failure) return ended();
  anew.reset();
  if (auto f = CheckTheJobAsLeft(run, made, left)) found.push_back(*f);
  if (run.failure) return ended();

  // The last test data file saved, opened in the editor of a program started anew.
  if (auto f = run.testData.CheckOpenedAnew(run, made)) found.push_back(*f);
  if (run.failure) return ended();

  // Opened again in the program that made it.
  if (!saved.viewUp || !which.sameProgram) return ended();
  Settle(run, made);
  Step reopen = FileStep(Act::kOpenJob, "final.sns");
  // Opening a job on a set of the database there drops a database edited
  // and not saved: the user who opens it agrees ("Changes in Fatigue
  // Database will be lost." has Cancel for its default, which keeps the job
  // on show unopened, and there would be nothing opened to compare); and
  // takes a strain history again. Each answer only where its question comes.
  const bool changesLost = made.State().materialData.MaterialSource == 1 &&
                           FatigueDbHasUnsavedChanges(made.State().fatigueDbState);
  reopen.answers.clear();
  if (changesLost) reopen.answers.push_back("OK");
  if (strainBatch) reopen.answers.push_back("Yes");
  if (reopen.answers.empty()) reopen.answers = {"OK"};
  if (!run.Do(made, reopen)) return ended();
  const Calculated reopened = CalculateAndRead(run, made, "reopened");
  if (run.failure) return ended();
  const std::string same = Difference(opened, reopened, "opened anew", "opened in the program that made it");
  if (!same.empty()) found.push_back(Failure{"same-program", same, 0});
  if (const std::string drawn = DrawnDifference(opened, reopened, "opened anew", "opened in the program that made it");
      !drawn.empty())
    found.push_back(Failure{"drawn", "the job opened again in the program that made it draws otherwise: " + drawn, 0});
  LookAtTheDatabases(run, made);
  return ended();
}

}  // namespace

std::vector<Failure> CheckTheEnd(RoadRun& run, RoadUser& made, EndChecks which) {
  run.AtTheEnd();
  std::vector<Failure> found = CheckTheJob(run, made, which);
  if (!run.failure) CheckResultsFiles(run, made, run.savedViews, found);
  return found;
}

}  // namespace roads
