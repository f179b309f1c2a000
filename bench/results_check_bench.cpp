// Cost of the check that runs after every command while results are on
// show: what the job reads gathered and compared with the record its
// calculation kept, for a history job after its calculation (its work
// arrays filled as a calculation leaves them). Figures in commands per
// second: the check stays far below the time a user's command takes.

#include <benchmark/benchmark.h>

#include "montecarlo/calculation_inputs.h"
#include "program_state.h"
#include "random_walk.h"

namespace {

void ResultsCheckOfAHistoryJob(benchmark::State& state) {
  ProgramState s;
  s.analysisOptions.LoadingType = loading_type::kHistory;
  s.loadingData.HistoryPoints = RandomWalk(static_cast<int32_t>(state.range(0)));
  s.loadingData.RainflowWork = s.loadingData.HistoryPoints;
  s.loadingData.RainflowRanges = s.loadingData.RainflowMeans =
      std::vector<float>(s.loadingData.HistoryPoints.size() / 2, 1.0f);
  KeepCalculatedInputs(s);
  for (auto _ : state) benchmark::DoNotOptimize(CalculatedResultsOutdated(s));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ResultsCheckOfAHistoryJob)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
