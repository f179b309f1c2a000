#include "roads/simulated_job.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "loading/selected_batch.h"
#include "montecarlo/mcs_results_file.h"
#include "montecarlo/mcs_results_messages.h"
#include "program_state.h"
#include "roads/road_user.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"

namespace roads {

namespace fs = std::filesystem;

namespace {

// The work file as a step left it: when it was written, and what it holds
// (a file written twice within the clock's step may be told by its lives).
std::optional<WorkFileSeen> WorkFileNow(RoadUser& user) {
  const fs::path path = user.State().mcsSettings.WorkDir + kMcsWorkFileName;
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(path, error);
  if (error) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return WorkFileSeen{time, bytes.str()};
}

// The points of the history that the job's runs read; none where its
// loading is no history.
std::vector<float> HistoryTheRunsRead(const ProgramState& s) {
  if (s.analysisOptions.LoadingType != loading_type::kHistory) return {};
  const std::vector<float>& held = s.loadingData.HistoryPoints;
  const int32_t n = HistoryPointsInUse(s);
  return n > 0 ? std::vector<float>(held.begin() + 1, held.begin() + 1 + n) : std::vector<float>{};
}

}  // namespace

std::string InputsDifference(const SimulationInputs& a, const SimulationInputs& b) {
  // d apart from the other options: a constant amplitude's report does not print it.
  AnalysisOptions otherOptions = b.analysis;
  otherOptions.DamageToFailure = a.analysis.DamageToFailure;
  const std::pair<const char*, bool> parts[] = {
      {"the material", a.material == b.material},
      {"the notch", a.component == b.component},
      {"d", a.analysis.DamageToFailure == b.analysis.DamageToFailure},
      {"the analysis options", a.analysis == otherOptions},
      {"the loading", a.loading == b.loading},
      {"the load to stress factor", a.loadToStressFactor == b.loadToStressFactor},
      {"the batch row", a.batchRow == b.batchRow},
      {"the random variables", a.drawn == b.drawn},
      {"the simulation options", a.options == b.options},
  };
  std::string differ;
  for (const auto& [name, same] : parts)
    if (!same) differ += (differ.empty() ? "" : ", ") + std::string(name);
  return differ;
}

bool SimulatedJob::WorkFileResultsOnShow(RoadUser& user) {
  const ProgramState& s = user.State();
  return user.Main().formShow().Visible() &&
         s.shellState.SecondWindowView == second_window_view::kSimulationResults &&
         fs::path(s.mcsResults.ResultsPath).filename() == kMcsWorkFileName;
}

SimulatedJob::Noted SimulatedJob::NoteOf(RoadUser& user) {
  return Noted{SimulationInputsOf(user.State()), HistoryTheRunsRead(user.State())};
}

void SimulatedJob::AfterStep(RoadUser& user) {
  std::optional<WorkFileSeen> now = WorkFileNow(user);
  const bool written = now && now != workFile_;
  workFile_ = std::move(now);
  // Whether lives were read back since the last step: their summary came.
  const std::vector<ShownMessage> shown = user.Messages();
  bool readBack = false;
  for (size_t i = std::min(messagesSeen_, shown.size()); i < shown.size(); ++i)
    readBack = readBack || shown[i].title == kMcsSummaryTitle;
  messagesSeen_ = shown.size();
  if (!written) return;
  // A simulation that ran put its first run's reference life on the main
  // window, braked or not.
  labelNoted_ = NoteOf(user);
  // A simulation stopped before its last run reads nothing back: the last
  // results stay, for Show Last to bring back.
  if (!readBack) return;
  // Lives that gave no result show none: Show Last has nothing to bring back.
  noted_.reset();
  if (WorkFileResultsOnShow(user)) noted_ = NoteOf(user);
}

std::string SimulatedJob::DifferenceFrom(const std::optional<Noted>& noted, RoadUser& user) {
  if (!noted) return "";
  std::string differ = InputsDifference(noted->inputs, SimulationInputsOf(user.State()));
  if (HistoryTheRunsRead(user.State()) != noted->history)
    differ += (differ.empty() ? "" : ", ") + std::string("the history's points");
  return differ;
}

std::string SimulatedJob::Difference(RoadUser& user) const { return DifferenceFrom(noted_, user); }

std::string SimulatedJob::LabelDifference(RoadUser& user) const { return DifferenceFrom(labelNoted_, user); }

}  // namespace roads
