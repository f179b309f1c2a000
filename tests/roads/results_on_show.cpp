#include "roads/results_on_show.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <tuple>
#include <utility>

#include "component/ui/data_box_panel.h"
#include "diagrams/ui/result_frames_panel.h"
#include "engine/damage.h"
#include "engine/job_checks.h"
#include "engine/life_text.h"
#include "engine/master_curve.h"
#include "platform/runtime/date_time.h"
#include "program_state.h"
#include "report/summary_report.h"
#include "report/ui/report_services.h"
#include "roads/reach.h"
#include "roads/road_user.h"
#include "roads/simulated_job.h"
#include "shell/ui/form_main.h"
#include "shell/ui/main_menus.h"
#include "support/fake_host.h"

namespace roads {

namespace {

// The records that show, lay out or edit, which no calculation reads: two
// states that differ only in them give the same calculation.
constexpr auto kViewRecords =
    std::make_tuple(&ProgramState::shellState, &ProgramState::resultsDisplay, &ProgramState::colourSettings,
                    &ProgramState::layoutScales, &ProgramState::mcsDisplay, &ProgramState::randomVariablePanel,
                    &ProgramState::fatigueDbEditState, &ProgramState::testDataSet);

ProgramState WithoutViewRecords(const ProgramState& s) {
  ProgramState key = s;
  const ProgramState fresh;
  std::apply([&](auto... member) { ((key.*member = fresh.*member), ...); }, kViewRecords);
  return key;
}

void TakeViewRecords(const ProgramState& from, ProgramState& to) {
  std::apply([&](auto... member) { ((to.*member = from.*member), ...); }, kViewRecords);
}

// A host that no one sees: the questions of a calculation get the answers
// the user gave the program (its record of them), every other box its
// default button; the calculation never lets events through.
class QuietHost : public FakeHost {
 public:
  explicit QuietHost(int16_t overloadAnswer) : overloadAnswer_(overloadAnswer) { yieldIntervalMs = 1 << 30; }
  int MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon, int defaultButton,
             const std::string& title) override {
    // The mean-stress question: Calculate goes on only where the user said Yes.
    if (text.find("Mean Stress Effect!") != std::string::npos) QueueAnswer(kAnswerYes);
    // The local overload: as the user answered it at the last calculation.
    else if (text.rfind("Attention! Local stress", 0) == 0 && overloadAnswer_ != 0) QueueAnswer(overloadAnswer_);
    return FakeHost::MsgBox(text, buttons, icon, defaultButton, title);
  }

 private:
  int16_t overloadAnswer_;
};

// A Single as a figure that tells it from its neighbours.
std::string Figure(float v) {
  std::ostringstream os;
  os << std::setprecision(9) << v;
  return os.str();
}

// The first place where two rows of figures (index 1 ..) differ, as
// "at i of count: on show, afresh"; "" where they agree.
std::string FirstDifference(const std::vector<float>& shown, const std::vector<float>& fresh, size_t count) {
  for (size_t i = 1; i <= count; ++i) {
    const float a = i < shown.size() ? shown[i] : 0.0f;
    const float b = i < fresh.size() ? fresh[i] : 0.0f;
    if (a == b) continue;
    return "at " + std::to_string(i) + " of " + std::to_string(count) + ": " + Figure(a) + " on show, " + Figure(b) +
           " afresh";
  }
  return "";
}

std::vector<float> MasterRow(const std::array<float, kMasterPointsMax + 1>& row, int count) {
  return std::vector<float>(row.begin(), row.begin() + count + 1);
}

bool Probabilistic(const ProgramState& s) { return s.analysisOptions.AnalysisKind == analysis_kind::kProbabilistic; }

// Whether the main window offers its summary report (Print Summary with
// its printer or its file command) to the user working in it.
bool MainReportOffered(FormMain& main) {
  MainMenus& m = main.menus();
  return WorkingWindow(main) == Working::kMain && InReach(m.mnu_report) && (InReach(m.mnu_pdoc) || InReach(m.mnu_pfile));
}

// The first line where two reports differ, "" where they are the same.
std::string ReportDifference(const ReportLines& shown, const ReportLines& fresh) {
  if (shown.error != fresh.error) return "stops with \"" + shown.error + "\", afresh with \"" + fresh.error + "\"";
  const size_t n = std::max(shown.lines.size(), fresh.lines.size());
  for (size_t i = 0; i < n; ++i) {
    const std::string a = i < shown.lines.size() ? shown.lines[i] : "(none)";
    const std::string b = i < fresh.lines.size() ? fresh.lines[i] : "(none)";
    if (a != b) return "reads \"" + a + "\" where the job afresh gives \"" + b + "\"";
  }
  return "";
}

}  // namespace

FreshResults CalculateAfresh(const ProgramState& s) {
  auto c = std::make_shared<ProgramState>(s);
  QuietHost host(s.results.LocalOverloadAnswer);
  // As Calculate prepares the calculation.
  PrepareCalculation(*c);
  if (AskMeanStressQuestion(*c, host) == MeanStressAnswer::NotAsked) c->results.CrackMessageShown = 0;
  c->results.CalcAborted = 0;
  CalcDamage(*c, host);
  FreshResults r;
  r.calculated = c->results.CalcAborted == 0;
  FillLifeByUnit(*c, c->analysisOptions.LifeUnit);
  r.lifeCaption = c->results.InfiniteLifeFlag == 1 ? kInfiniteLifeCaption : FiniteLifeCaption(*c);
  r.lifeBlocks = c->results.LifeBlocks;
  r.totalDamage = c->results.TotalDamage;
  r.levelDamage = c->results.LevelDamage;
  const int points = MasterPointCount(c->analysisOptions);
  r.masterLife = MasterRow(c->lifeResults.MasterLife, points);
  r.masterParam = MasterRow(c->lifeResults.MasterParam, points);
  r.state = std::move(c);
  return r;
}

const FreshResults& ResultsOnShow::Fresh(const ProgramState& s) {
  ProgramState key = WithoutViewRecords(s);
  if (!key_ || !(*key_ == key)) {
    fresh_ = CalculateAfresh(s);
    key_ = std::make_unique<ProgramState>(std::move(key));
  }
  return fresh_;
}

namespace {

// A figure on show that is not the job's: which, and how it differs.
struct Found {
  std::string figure;
  std::string how;
};
using MaybeFound = std::optional<Found>;

MaybeFound LifeLabelFault(const std::string& caption, const FreshResults& fresh) {
  if (!fresh.calculated) return Found{"the life label", "shows \"" + caption + "\", and the job calculated afresh gives no life"};
  if (caption == fresh.lifeCaption) return std::nullopt;
  return Found{"the life label", "shows \"" + caption + "\", the job calculated afresh \"" + fresh.lifeCaption + "\""};
}

MaybeFound DamageBarsFault(const Results& shown, const FreshResults& fresh) {
  const std::string figure = "the damage diagram";
  if (!fresh.calculated) return Found{figure, "shows bars, and the job calculated afresh gives no damage"};
  const size_t bars = std::max(shown.LevelDamage.size(), fresh.levelDamage.size()) - 1;
  if (const std::string d = FirstDifference(shown.LevelDamage, fresh.levelDamage, bars); !d.empty())
    return Found{figure, "shows other damage bars: " + d};
  if (shown.TotalDamage == fresh.totalDamage) return std::nullopt;
  return Found{figure, "shows the damage sum " + Figure(shown.TotalDamage) + ", afresh " + Figure(fresh.totalDamage)};
}

MaybeFound MasterCurveFault(const ProgramState& s, const FreshResults& fresh) {
  const std::string figure = "the master curve";
  if (!fresh.calculated) return Found{figure, "shows points, and the job calculated afresh gives none"};
  const int points = MasterPointCount(s.analysisOptions);
  const std::vector<float> life = MasterRow(s.lifeResults.MasterLife, points);
  if (const std::string d = FirstDifference(life, fresh.masterLife, points); !d.empty())
    return Found{figure, "shows other lives: " + d};
  const std::vector<float> param = MasterRow(s.lifeResults.MasterParam, points);
  if (const std::string d = FirstDifference(param, fresh.masterParam, points); !d.empty())
    return Found{figure, "shows other values of its parameter: " + d};
  return std::nullopt;
}

// The report offered (the file's variant, which gives every figure) against
// the report of the job calculated afresh, with the same captions and date.
MaybeFound ReportFault(FormMain& main, const ProgramState& s, const FreshResults& fresh) {
  const std::string figure = "the summary report offered";
  if (!fresh.calculated) return Found{figure, "tells a life, and the job calculated afresh gives none"};
  const ReportCaptions captions = ReportCaptionsOf(main);
  const std::string date = DateText(main.host().LocalTime());
  ProgramState shown = s;
  ProgramState afresh = *fresh.state;
  TakeViewRecords(s, afresh);
  const std::string d = ReportDifference(SummaryReportLines(shown, captions, date, ReportVariant::File),
                                         SummaryReportLines(afresh, captions, date, ReportVariant::File));
  if (d.empty()) return std::nullopt;
  return Found{figure, d};
}

// A simulation's results: a deterministic life is none of them, and the
// runs of the job as it stands read what the simulation's read: the life
// label's, the last simulation that ran (braked too); the report's, the
// last one whose lives were read back.
MaybeFound SimulationFault(RoadUser& user, bool lifeShown, const SimulatedJob& job) {
  const std::string caption = lifeShown ? user.TextOf(user.Main().dataBox().Result) : "";
  if (caption.rfind("Fatigue life:", 0) == 0)
    return Found{"the life label", "shows a deterministic life \"" + caption + "\" for a probabilistic job"};
  if (const std::string other = lifeShown ? job.LabelDifference(user) : job.Difference(user); !other.empty())
    return Found{lifeShown ? "the life label" : "the summary report offered",
                 "tells a simulation whose runs read other values of " + other + " than the job's would"};
  return std::nullopt;
}

}  // namespace

MaybeFailure ResultsOnShow::AfterStep(RoadUser& user, const Step& step, const SimulatedJob& job) {
  FormMain& main = user.Main();
  const ProgramState& s = user.State();
  ResultFramesPanel& rf = main.results();
  const bool lifeShown = main.dataBox().Result.IsShowing();
  const bool barsShown = rf.Pic_Dam.IsShowing();
  const bool masterShown = rf.frm_master.IsShowing() && rf.pic_master.IsShowing();
  const bool reportOffered = MainReportOffered(main);
  if (!lifeShown && !barsShown && !masterShown && !reportOffered) {
    agreed_.reset();
    return std::nullopt;
  }
  MaybeFound found;
  if (Probabilistic(s)) {
    found = SimulationFault(user, lifeShown, job);
  } else {
    const FreshResults& fresh = Fresh(s);
    if (!found && lifeShown) found = LifeLabelFault(user.TextOf(main.dataBox().Result), fresh);
    if (!found && barsShown) found = DamageBarsFault(s.results, fresh);
    if (!found && masterShown) found = MasterCurveFault(s, fresh);
    if (!found && reportOffered) found = ReportFault(main, s, fresh);
  }
  if (!found) {
    agreed_ = SimulationInputsOf(s);
    return std::nullopt;
  }
  std::string what = found->figure + " is not what the job as it stands gives\n  " + found->figure + " " + found->how;
  if (agreed_)
    if (const std::string changed = InputsDifference(*agreed_, SimulationInputsOf(s)); !changed.empty())
      what += "\n  changed since the results on show last agreed with the job: " + changed;
  what += "\n  (after \"" + Describe(step) + "\")";
  return Failure{"results", what, 0};
}

}  // namespace roads
