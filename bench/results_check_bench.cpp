// Cost of the check that runs after every command while results are on
// show, for a job on a stress history of 10,000 to 10,000,000 points with
// its three rainflow work arrays as long as a calculation leaves them
// (n + 2 values each):
//
// - a deterministic job whose life is on show: what the job reads gathered
//   and compared with the record its calculation kept;
// - a probabilistic job after its simulation: the same for what the runs
//   read, against the simulation's record (the main window's reference
//   life), and whether the summary report may stand beside the results.
//
// Figures in microseconds a command: the check must cost the same at every
// length, and far below what a user could notice.
//
//   build/test/bench/results_check_bench

#include <benchmark/benchmark.h>

#include "loading/history_file.h"
#include "montecarlo/calculation_inputs.h"
#include "program_state.h"
#include "random_walk.h"
#include "report/summary_report_offer.h"

namespace {

// A job on a history of n points as a calculation leaves it.
ProgramState HistoryJob(int32_t n) {
  ProgramState s;
  s.analysisOptions.LoadingType = loading_type::kHistory;
  s.loadingDatabase.BatchPointCount[0] = n;
  LoadingData& l = s.loadingData;
  TakeHistory(l, RandomWalk(n), n);
  l.SelectedHistoryLength = n;
  for (std::vector<float>* a : {&l.RainflowWork, &l.RainflowMeans, &l.RainflowRanges})
    a->assign(static_cast<std::size_t>(n) + 2, 1.0f);
  return s;
}

void DeterministicLifeOnShow(benchmark::State& state) {
  ProgramState s = HistoryJob(static_cast<int32_t>(state.range(0)));
  KeepCalculatedInputs(s);
  for (auto _ : state)
    if (CalculatedResultsOutdated(s)) state.SkipWithError("the results of the job as it stands judged outdated");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(DeterministicLifeOnShow)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMicrosecond);

void SimulationResultsOnShow(benchmark::State& state) {
  ProgramState s = HistoryJob(static_cast<int32_t>(state.range(0)));
  s.analysisOptions.AnalysisKind = analysis_kind::kProbabilistic;
  s.keptCalculation.Simulated = s.mcsResults.SimulatedInputs = SimulationInputsOf(s);
  for (auto _ : state)
    if (SimulatedResultsOutdated(s) || !SummaryReportOffered(s))
      state.SkipWithError("the simulation of the job as it stands judged another job's");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SimulationResultsOnShow)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
