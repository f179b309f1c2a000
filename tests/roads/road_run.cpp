#include "roads/road_run.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "roads/allowed_messages.h"
#include "roads/end_checks.h"
#include "roads/folder_checks.h"
#include "roads/headless_user.h"
#include "roads/road_folders.h"
#include "roads/road_profile.h"
#include "roads/road_generator.h"
#include "roads/road_user.h"

namespace roads {

namespace {
// ROADS_TRACE set: every step is printed as it is done or skipped, with the
// message boxes it brought up.
bool Tracing() {
  static const bool on = std::getenv("ROADS_TRACE") != nullptr;
  return on;
}
}  // namespace

bool RoadRun::Do(RoadUser& user, Step& step) {
  if (failure) return false;
  if (!atTheEnd_) ++stepNumber_;
  const size_t before = user.Messages().size();
  const BeforeStep state = StateBeforeStep(user.Main());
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
    if (!AllowingRule(step, state, shown[i]).empty()) continue;
    failure = Failure{"message",
                      "\"" + shown[i].title + "\": \"" + shown[i].text + "\" after " +
                          (atTheEnd_ ? "the checks' step " : "") + "\"" + Describe(step) + "\"",
                      stepNumber_};
  }
  if (!failure) {
    failure = FolderFault(user);
    if (failure) {
      failure->step = stepNumber_;
      failure->what += " (after \"" + Describe(step) + "\")";
    }
  }
  return !failure;
}

namespace {

// The checks at the end, from where the road left the program.
RoadOutcome Finish(RoadRun& run, RoadUser& user, Road road, const EndChecks& which = {}) {
  std::vector<Failure> failures;
  const std::vector<std::string> profile = ProfileOf(user.State());
  if (run.failure) failures.push_back(*run.failure);
  else failures = CheckTheEnd(run, user, which);
  RoadOutcome o{std::move(road), std::nullopt, failures, run.done, run.skipped, run.calculated, profile};
  if (!failures.empty()) o.failure = failures.front();
  return o;
}

}  // namespace

RoadOutcome MakeRoad(uint64_t seed, RoadLength length) {
  RoadFolders folders;
  HeadlessUser user(folders);
  RoadGenerator generator(seed);
  Road road;
  road.seed = seed;
  const int steps = generator.rng().Between(length.fewest, length.most);
  RoadRun run;
  user.UseChoices(&generator);
  for (int i = 0; i < steps && !run.failure; ++i) {
    Step step;
    if (!generator.NextStep(user.Main(), step)) break;
    const bool done = run.Do(user, step);
    road.steps.push_back(step);
    generator.Done(step, std::filesystem::exists(folders.File(step.text)));
    (void)done;
  }
  user.UseChoices(nullptr);
  return Finish(run, user, std::move(road));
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
    if (run.failure) break;
    run.Do(*user, step);
  }
  return Finish(run, *user, std::move(done), which);
}

}  // namespace roads
