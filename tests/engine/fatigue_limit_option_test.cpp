// "Neglect the Fatigue Limit" is a simulation's option, shown in its options
// at each Calculate. A deterministic job shows no such option: whatever the
// option holds (1 at start-up, or as a simulation left it), a loading wholly
// below the endurance limit lives infinitely there, as in a simulation that
// respects the limit; only a simulation that neglects it counts the loading
// on the S-N curve's extension.

#include <gtest/gtest.h>

#include <string>

#include "engine/calc_numbers.h"
#include "engine/damage.h"
#include "engine/engine_jobs.h"
#include "support/fake_host.h"

namespace {

// Each loading type with its largest range 80 MPa, below Se = 100 MPa.
ProgramState BelowTheLimit(int16_t loadingType) {
  ProgramState s = PlainJob();
  s.analysisOptions.LoadingType = loadingType;
  s.loadingData.StressRangeTo = 80.0f;
  switch (loadingType) {
    case 1:
      s = HistoryJob({0, 80, 0, 50, 0});
      break;
    case 2:
      s.loadingData.SpectrumLevelCount = 2;
      s.loadingData.LevelStress[1] = 1.0f;
      s.loadingData.LevelCycles[1] = 1.0f;
      s.loadingData.LevelStress[2] = 0.5f;
      s.loadingData.LevelCycles[2] = 10.0f;
      s.loadingData.CyclesPerBlock = 11;
      break;
    case 4:
      s.loadingData.DistributionType = 1;
      s.loadingData.DistQ = 1.0f;
      s.loadingData.DistR = 1.0f;
      break;
    default:
      break;
  }
  return s;
}

TEST(FatigueLimitOption, CountsBelowTheLimitOnlyInASimulationThatNeglectsIt) {
  for (const int16_t type : {1, 2, 3, 4}) {
    SCOPED_TRACE("loading type " + std::to_string(type));
    struct Case {
      const char* what;
      int16_t kind, neglect;
      bool infinite;
    };
    const Case cases[] = {
        {"deterministic, the option at its start-up value", 1, 1, true},
        {"deterministic, the option cleared", 1, 0, true},
        {"a simulation's first run that respects the limit", 2, 0, true},
        {"a simulation's first run that neglects the limit", 2, 1, false},
    };
    for (const Case& c : cases) {
      ProgramState s = BelowTheLimit(type);
      if (c.kind == 2) NeglectTheFatigueLimit(s);  // a simulation's first run, its Se in place
      s.analysisOptions.AnalysisKind = c.kind;
      s.mcsSettings.NeglectFatigueLimit = c.neglect;
      FakeHost host;
      CalcDamage(s, host);
      ASSERT_EQ(s.results.CalcAborted, 0) << c.what;
      EXPECT_EQ(s.results.LifeBlocks >= calc::kInfiniteFrom, c.infinite) << c.what << ": " << s.results.LifeBlocks;
    }
  }
}

}  // namespace
