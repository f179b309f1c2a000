#include "roads/road_run.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "roads/allowed_messages.h"
#include "roads/colour_steps.h"
#include "roads/end_steps.h"
#include "roads/end_checks.h"
#include "roads/folder_checks.h"
#include "roads/headless_user.h"
#include "roads/job_values.h"
#include "roads/older_layouts.h"
#include "roads/print_checks.h"
#include "roads/road_folders.h"
#include "roads/road_profile.h"
#include "roads/program_end.h"
#include "roads/road_generator.h"
#include "roads/road_user.h"
#include "roads/set_shown_check.h"
#include "roads/simulated_job.h"
#include "roads/typed_cells_check.h"
#include "support/scoped_folder.h"

namespace roads {

namespace {
// ROADS_TRACE set: every step is printed as it is done or skipped, with the
// message boxes it brought up.
bool Tracing() {
  static const bool on = std::getenv("ROADS_TRACE") != nullptr;
  return on;
}
// A message box that the step or one of the steps done during its work
// may bring up.
bool AllowedAfterStepOrDuringIt(const Step& step, const BeforeStep& state, const ShownMessage& m) {
  if (!AllowingRule(step, state, m).empty()) return true;
  for (const Step& d : step.during)
    if (!AllowingRule(d, state, m).empty()) return true;
  return false;
}

// The folders as the step left them, or as one of the steps done during its
// work may have left them (each step's own promises; the steps done during
// the work are done inside the step).
MaybeFailure FolderFaultOfStepOrDuringIt(RoadUser& user, const FolderScene& scene, const Step& step,
                                         const std::vector<ShownMessage>& said) {
  MaybeFailure fault = FolderFault(user, scene, step, said);
  for (size_t i = 0; fault && i < step.during.size(); ++i)
    if (!FolderFault(user, scene, step.during[i], said)) return std::nullopt;
  return fault;
}

}  // namespace

bool RoadRun::Do(RoadUser& user, Step& step) {
  // A program that has ended takes no more steps.
  if (failure || user.ProgramEnded()) return false;
  if (!atTheEnd_) ++stepNumber_;
  const size_t before = user.Messages().size();
  const BeforeStep state = StateBeforeStep(user);
  const FolderScene scene = SceneBeforeStep(user);
  // The job before an Open, which an Open called off leaves as it was.
  const std::string jobBefore = step.act == Act::kOpenJob && !atTheEnd_ ? JobText(user.State()) : "";
  if (!atTheEnd_) typedBack.BeforeStep(user, step);
  const bool performed = user.Perform(step);
  if (Tracing()) {
    std::cerr << (atTheEnd_ ? "  check: " : "  step: ") << Describe(step) << (performed ? "" : "  (not within reach)") << "\n";
    const std::vector<ShownMessage> shown = user.Messages();
    for (size_t i = before; i < shown.size(); ++i) std::cerr << "    message: " << shown[i].title << ": " << shown[i].text << "\n";
  }
  if (!performed) {
    if (!atTheEnd_) ++skipped;
    return false;
  }
  if (!atTheEnd_) ++done;
  if (const std::string problem = user.TakeProblem(); !problem.empty()) failure = Failure{"real-input", problem, stepNumber_};
  const std::vector<ShownMessage> shown = user.Messages();
  for (size_t i = before; i < shown.size() && !failure; ++i) {
    if (AllowedAfterStepOrDuringIt(step, state, shown[i])) continue;
    failure = Failure{"message",
                      "\"" + shown[i].title + "\": \"" + shown[i].text + "\" after " +
                          (atTheEnd_ ? "the checks' step " : "") + "\"" + Describe(step) + "\"",
                      stepNumber_};
  }
  const std::vector<ShownMessage> said(shown.begin() + static_cast<long>(before), shown.end());
  const std::vector<std::string> afterEnds = user.TakeStatesAfterEnds();
  if (!failure && (failure = EndFault(user, step, said, afterEnds))) {
    failure->step = stepNumber_;
    failure->what += " (after \"" + Describe(step) + "\")";
  }
  if (!failure && (failure = TypedCellFault(user))) {
    failure->step = stepNumber_;
    failure->what += " (after \"" + Describe(step) + "\")";
  }
  // Once the program is gone there is nothing more to look at.
  if (user.ProgramEnded()) return !failure;
  if (!failure) {
    failure = FolderFaultOfStepOrDuringIt(user, scene, step, said);
    if (failure) {
      failure->step = stepNumber_;
      failure->what += " (after \"" + Describe(step) + "\")";
    }
  }
  // The checks at the end work in programs of their own: the road's last
  // simulation is the one its own steps ran.
  if (!atTheEnd_) simulatedJob.AfterStep(user);
  static const SimulatedJob kNoneNoted;
  const SimulatedJob& judged = atTheEnd_ ? kNoneNoted : simulatedJob;
  if (!failure && (failure = PrintFault(user, step, judged))) failure->step = stepNumber_;
  if (!failure && (failure = ReportOfferedFault(user, step, judged))) failure->step = stepNumber_;
  if (!failure && (failure = resultsOnShow.AfterStep(user, step, judged))) failure->step = stepNumber_;
  if (!failure && (failure = ColourFault(user, step))) failure->step = stepNumber_;
  if (!atTheEnd_) {
    // A typed value's message that asks nothing refuses it.
    const bool refused = std::any_of(said.begin(), said.end(), [](const ShownMessage& m) { return !m.question; });
    if (MaybeFailure f = typedBack.AfterStep(user, step, refused); f && !failure) failure = f, failure->step = stepNumber_;
  }
  const std::vector<std::string> opened = user.TakeJobsOpened();
  if (!failure && !atTheEnd_ && step.act == Act::kOpenJob && !CalledOffByARefusal(user, step, state, said, jobBefore))
    NoteOpenedJob(user, step, said);
  // A job that the long-work gate let Open read during the step's work must
  // be the job its file holds as well.
  for (const Step& d : step.during)
    if (!failure && !atTheEnd_ && d.act == Act::kOpenJob && std::find(opened.begin(), opened.end(), d.text) != opened.end())
      NoteOpenedJob(user, d, said);
  // A job saved on the road is there to open as earlier programs wrote it too.
  if (!failure && !atTheEnd_ && step.act == Act::kSaveJob)
    WriteEarlierLayoutFiles(user.Folders().root().string(), step.text);
  if (!failure && !atTheEnd_)
    if (std::optional<SavedResultsView> view = SavedView(user, step)) savedViews.push_back(*view);
  if (!failure && !atTheEnd_) testData.AfterStep(user, step);
  return !failure;
}

// A value in hand that Open stores before it replaces the job (one typed
// into a cell of the material database's editor) may be refused: the user
// stays in its cell and the Open is called off. It opened nothing where the
// user saw the refusal and the job is as it was before the step.
bool RoadRun::CalledOffByARefusal(RoadUser& user, const Step& step, const BeforeStep& before,
                                  const std::vector<ShownMessage>& said, const std::string& jobBefore) {
  const auto refusal = [&](const ShownMessage& m) {
    const std::string rule = AllowingRule(step, before, m);
    return rule == "refused value" || rule == "a text that is no number refused where it was typed";
  };
  return std::any_of(said.begin(), said.end(), refusal) && JobText(user.State()) == jobBefore;
}

void RoadRun::NoteOpenedJob(RoadUser& user, const Step& step, const std::vector<ShownMessage>& said) {
  // An Open the user called off (a question answered Cancel or No) opened nothing.
  for (const ShownMessage& m : said)
    if (m.question && (m.answer == "Cancel" || m.answer == "No")) return;
  // A job whose set is gone from the database of its folder opens with its
  // S-N data as typed in, which the message said (allowed_messages.h).
  bool givenUp = false;
  for (const ShownMessage& m : said) givenUp |= m.text.rfind("Can't restore the Fatigue Data", 0) == 0;
  // A job on a set of the database of its folder shows the set's values,
  // whatever the layout of its file.
  if (const std::string set = SetShownFault(user.Folders().File(step.text), user.State()); !set.empty())
    noted.push_back(Failure{"set-shown", "the job \"" + step.text + "\" " + set, stepNumber_});
  const std::string saved = FileBytes(user.Folders().File(step.text));
  if (EarlierLayoutRecords(saved) > 0) {
    const std::string what = OpenedToItsValues(saved, JobText(user.State()), givenUp);
    if (!what.empty())
      noted.push_back(Failure{"open",
                              "the job \"" + step.text +
                                  "\" of an earlier layout opens to other values than its file holds: " + what,
                              stepNumber_});
    return;
  }
  // (A file of this layout with its texts unquoted, as earlier programs
  // wrote them, opens to the name the program writes.)
  const std::string file = WithMaterialNameAsOpened(givenUp ? WithMaterialTypedIn(saved) : saved, givenUp);
  const std::string opened = JobText(user.State());
  if (opened == file) return;
  const JobDifference d = CompareJobs(file, opened, 0, 0);
  std::string what = "the job \"" + step.text + "\" opened in the program that saved it is another job than its file: " + d.beyond;
  for (size_t i = 1; i < d.items.size(); ++i) what += "\n  and " + d.items[i];
  noted.push_back(Failure{"open", what, stepNumber_});
}

namespace {

// A shortened road keeps each step's answers from the road it was cut from,
// where the step may have brought up more message boxes; and a road kept
// once it was mended may bring up a box where none came when it was made
// (a value now refused), which takes its default button: the road as done
// holds the answers its boxes took (the steps in a modal window keep their
// own).
void KeepAnswersGiven(Step& step, const std::vector<ShownMessage>& shown, size_t before) {
  if (!step.inner.empty() || !step.during.empty()) return;
  const size_t boxes = shown.size() - before;
  if (boxes < step.answers.size()) step.answers.resize(boxes);
  for (size_t i = before + step.answers.size(); i < shown.size(); ++i) step.answers.push_back(shown[i].answer);
}

// The checks at the end, from where the road left the program.
RoadOutcome Finish(RoadRun& run, RoadUser& user, Road road, const EndChecks& which = {}) {
  std::vector<Failure> failures;
  const std::vector<std::string> profile = ProfileOf(user.State());
  // A road whose steps ended the program has been checked as it ended.
  const bool ended = user.ProgramEnded();
  if (run.failure) failures.push_back(*run.failure);
  else if (!ended) failures = CheckTheEnd(run, user, which);
  if (failures.empty() && !ended) {
    const ProgramEnd end = ProgramEndOf(road.seed);
    const bool cancelFirst = CancelsFirst(road.seed);
    if (Tracing()) std::cerr << "  the program ends " << Describe(end) << (cancelFirst ? ", called off first" : "") << "\n";
    if (MaybeFailure f = CheckTheProgramEnds(user, end, cancelFirst)) failures.push_back(*f);
  }
  // What was noted on the way comes after a failure that ended the road and
  // before what the checks at the end found.
  failures.insert(failures.begin() + (run.failure ? 1 : 0), run.noted.begin(), run.noted.end());
  RoadOutcome o{std::move(road), std::nullopt, failures, run.done, run.skipped, run.calculated, profile, {}};
  if (!failures.empty()) o.failure = failures.front();
  return o;
}

}  // namespace

RoadOutcome MakeRoad(uint64_t seed, RoadLength length) {
  RoadFolders folders;
  HeadlessUser user(folders);
  RoadGenerator generator(seed, folders.root());
  Road road;
  road.seed = seed;
  int steps = generator.rng().Between(length.fewest, length.most);
  if (Tracing()) std::cerr << "  aims: " << generator.guide().Aims() << "\n";
  RoadRun run;
  user.UseChoices(&generator);
  for (int i = 0; i < steps && !run.failure && !user.ProgramEnded(); ++i) {
    Step step;
    if (!generator.NextStep(user.Main(), step)) break;
    if (generator.TypedBack()) ++steps;  // an extra step
    const bool done = run.Do(user, step);
    road.steps.push_back(step);
    for (const Step& d : step.during) generator.Done(user.Main(), d, std::filesystem::exists(folders.File(d.text)));
    generator.Done(user.Main(), step, std::filesystem::exists(folders.File(step.text)));
    (void)done;
  }
  user.UseChoices(nullptr);
  RoadOutcome o = Finish(run, user, std::move(road));
  for (const std::string& word : generator.guide().Reached()) o.profile.push_back(word);
  o.events = generator.events();
  return o;
}

RoadOutcome ReplayRoad(const Road& road) {
  return ReplayRoad(road, [](const RoadFolders& f) { return std::make_unique<HeadlessUser>(f); }, EndChecks{});
}

RoadOutcome ReplayRoad(const Road& road, const std::function<std::unique_ptr<RoadUser>(const RoadFolders&)>& start,
                       const EndChecks& which) {
  RoadFolders folders;
  std::unique_ptr<RoadUser> user = start(folders);
  RoadRun run;
  Road done = road;
  for (Step& step : done.steps) {
    if (run.failure || user->ProgramEnded()) break;
    const size_t before = user->Messages().size();
    run.Do(*user, step);
    KeepAnswersGiven(step, user->Messages(), before);
  }
  return Finish(run, *user, std::move(done), which);
}

}  // namespace roads
