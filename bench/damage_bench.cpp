// Speed of the damage calculation: constant amplitude, a 500-level spectrum,
// and stress histories (counting alone, and counting plus damage with the
// mean stress accounted): a random walk, a history of peaks and valleys only
// and a sampled one (points between the peaks, values held). Figures in
// million samples per second; for a history also the share of its cycles'
// damage that the damage sum keeps (D/exact).

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/damage.h"
#include "engine/rainflow.h"
#include "program_state.h"
#include "quiet_host.h"
#include "random_walk.h"

namespace {

// A deterministic job under nominal stress with the mean stress accounted.
ProgramState BaseJob() {
  ProgramState s;
  s.analysisOptions.StressApproach = 1;
  s.analysisOptions.NotchSensitivityMode = 1;
  s.analysisOptions.MeanStressOption = 2;
  s.componentData.SpecimenNotchFactor = 1.0f;
  s.componentData.Kf = 1.0f;
  s.mcsSettings.NeglectFatigueLimit = 1;
  s.materialData.SNExtensionRatio = 0.0f;  // no cut-off: every cycle does damage
  s.materialData.SNExtensionExponent = 5.0f;
  return s;
}

// The benchmarks' histories, by the benchmark's second argument.
enum HistoryKind { kRandomWalk, kTurningPoints, kSampled };

std::vector<float> HistoryOf(int64_t kind, int32_t n) {
  if (kind == kTurningPoints) return TurningPointWalk(n);
  if (kind == kSampled) return SampledWalk(n);
  return RandomWalk(n);
}

ProgramState HistoryJob(int32_t n, int64_t kind) {
  ProgramState s = BaseJob();
  s.analysisOptions.LoadingType = 1;
  s.loadingDbState.SelectedLoadingBatch = 1;
  s.loadingData.HistoryPoints = HistoryOf(kind, n);
  s.loadingDatabase.BatchPointCount[1] = n;
  s.loadingData.SelectedHistoryLength = n;
  s.loadingData.LoadSmax = 200.0f;
  s.loadingData.LoadSmin = -100.0f;
  return s;
}

void BM_ConstantAmplitude(benchmark::State& state) {
  ProgramState s = BaseJob();
  s.loadingData.StressRangeTo = 200.0f;
  s.loadingData.StressMinOrMeanInput = 20.0f;
  QuietHost host;
  for (auto _ : state) {
    CalcDamage(s, host);
    benchmark::DoNotOptimize(s.results.LifeBlocks);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_Spectrum500(benchmark::State& state) {
  ProgramState s = BaseJob();
  s.analysisOptions.LoadingType = 2;
  s.loadingData.StressRangeTo = 300.0f;
  s.loadingData.StressMinOrMeanInput = 20.0f;
  s.loadingData.SpectrumLevelCount = 500;
  for (int i = 1; i <= 500; ++i) {
    s.loadingData.LevelStress[i] = 1.0f - static_cast<float>(i - 1) / 500.0f;
    s.loadingData.LevelCycles[i] = static_cast<float>(i);
  }
  s.results.LevelDamage.assign(501, 0.0f);
  QuietHost host;
  for (auto _ : state) {
    CalcDamage(s, host);
    benchmark::DoNotOptimize(s.results.LifeBlocks);
  }
  state.SetItemsProcessed(state.iterations() * 500);
}

void BM_RainflowCounting(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  const std::vector<float> h = HistoryOf(state.range(1), n);
  std::vector<float> stack, ranges, means;
  int32_t cycles = 0;
  for (auto _ : state) {
    cycles = CountRainflow(h, n, stack, ranges, means);
    benchmark::DoNotOptimize(cycles);
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["cycles"] = cycles;
  state.counters["Msamples"] = benchmark::Counter(static_cast<double>(n) * state.iterations() / 1e6,
                                                    benchmark::Counter::kIsRate);
}

// The damage sum as the program keeps it over the sum in double of its
// cycles' own damages (LevelDamage): how much of the damage the sum keeps.
double KeptShareOfTheDamage(const ProgramState& s, int32_t n) {
  std::vector<float> stack, ranges, means;
  const int32_t cycles = CountRainflow(s.loadingData.HistoryPoints, n, stack, ranges, means);
  double exact = 0.0;
  for (int32_t j = 1; j <= cycles; ++j) exact += s.results.LevelDamage[static_cast<size_t>(j)];
  return s.results.TotalDamage / exact;
}

void BM_HistoryDamage(benchmark::State& state) {
  const auto n = static_cast<int32_t>(state.range(0));
  ProgramState s = HistoryJob(n, state.range(1));
  QuietHost host;
  CalcDamage(s, host);  // sizes the work arrays once, as the first run of a job does
  for (auto _ : state) {
    CalcDamage(s, host);
    benchmark::DoNotOptimize(s.results.LifeBlocks);
  }
  const LoadingData& ld = s.loadingData;
  const double extraFloats = static_cast<double>(ld.RainflowWork.capacity() + ld.RainflowRanges.capacity() +
                                                 ld.RainflowMeans.capacity() + s.results.LevelDamage.capacity());
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["Msamples"] = benchmark::Counter(static_cast<double>(n) * state.iterations() / 1e6,
                                                    benchmark::Counter::kIsRate);
  state.counters["floats/point"] = extraFloats / n;
  state.counters["aborted"] = s.results.CalcAborted;
  state.counters["D/exact"] = KeptShareOfTheDamage(s, n);
}

BENCHMARK(BM_ConstantAmplitude);
BENCHMARK(BM_Spectrum500);
// Arguments: the points, the history's kind (0 random walk, 1 turning points, 2 sampled).
void HistoryArgs(benchmark::internal::Benchmark* b) {
  for (int64_t kind : {kRandomWalk, kTurningPoints, kSampled})
    for (int64_t n : {100000, 1000000, 10000000}) b->Args({n, kind});
  b->ArgNames({"points", "kind"})->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_RainflowCounting)->Apply(HistoryArgs);
BENCHMARK(BM_HistoryDamage)->Apply(HistoryArgs);

}  // namespace
