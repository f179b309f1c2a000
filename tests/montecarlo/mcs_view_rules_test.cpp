// The rules of the results view's boxes, on a result in memory.

#include "montecarlo/mcs_view_rules.h"

#include <gtest/gtest.h>

#include "platform/runtime/typed_number.h"
#include "program_state.h"
#include "support/fake_host.h"

namespace {

// A Pf above the share of the lives the law stands for is refused and
// corrected to a Pf the box takes: 0.001 below the share, or the share
// itself when nearly every life never fails; the level stays below 1 and
// the corrected text, committed, is taken.
TEST(EnterFailureProbability, APfAboveTheShareIsCorrectedToOneTheBoxTakes) {
  const struct {
    int32_t lives, failing;
    int16_t fit;
    double correctedPf;
    const char* text;
  } cases[] = {
      {1000, 200, 1, 0.199, "0.199"},          // no fit: 0.001 below the share
      {1000, 200, 2, 0.199, "0.199"},          // a fit over its tail
      {20000, 15, 1, 15.0 / 20000, "0.00075"},  // the share itself
      {100000, 30, 3, 30.0 / 100000, "0.0003"},
  };
  for (const auto& c : cases) {
    ProgramState s;
    McsResults& r = s.mcsResults;
    s.mcsSettings.SimulationsDone = c.lives;
    r.UsableLifeCount = c.failing;
    r.TailLifeCount = c.failing;
    r.LifeFitKind = c.fit;
    const float share = static_cast<float>(c.failing) / c.lives;
    const ResultsBoxEntry refused = EnterFailureProbability(s, share * 2);
    EXPECT_FALSE(refused.accepted) << c.lives;
    EXPECT_EQ(refused.message.rfind("Sorry, Data Incorrect! (Pf > ", 0), 0u) << refused.message;
    EXPECT_NEAR(1.0 - r.ProbabilityLevel, c.correctedPf, 1e-9) << c.lives;
    EXPECT_LT(r.ProbabilityLevel, 1.0) << c.lives;
    EXPECT_EQ(refused.text, c.text) << c.lives;
    EXPECT_TRUE(EnterFailureProbability(s, TypedSingle(refused.text).value_or(0.0f)).accepted) << c.text;
  }
}

// "No Fit" chosen after a fit keeps the reliability pair within the sample
// and says which value it corrected and the bound it crossed: a Pf below
// one life in N - 1 (1/999 = 1.001E-3), or a life below the shortest (80
// blocks, 4.0E+4 cycles at 500 cycles a block).
TEST(ChooseLifeFit, NoFitNamesTheValueItCorrectsAndItsBound) {
  const struct {
    int16_t mode;
    double level;
    float life;
    const char* says;
    double correctedLevel;
    float correctedLife;
  } cases[] = {
      {0, 1.0 - 1e-5, 0.0f, "Data out-of-range!\rInput corrected. (Pf < 1.001E-3)", 1.0 - 1.0 / 999, 0.0f},
      {1, 0.9, 50.0f, "Data out-of-range!\rInput corrected. (Tr < 4.0E+4)", 0.9, 80.08f},
      {0, 0.99, 0.0f, nullptr, 0.99, 0.0f},  // within the sample: nothing said
  };
  for (const auto& c : cases) {
    ProgramState s;
    FakeHost host;
    McsResults& r = s.mcsResults;
    s.mcsSettings.SimulationsDone = 1000;
    s.resultsDisplay.LifeUnitFactor = 500.0f;
    s.mcsDisplay.ReliabilityInputMode = c.mode;
    r.LifeFitKind = 3;
    r.SampleMin = 80.0f;
    r.ProbabilityLevel = c.level;
    r.LifeAtReliability = c.life;
    ChooseLifeFit(s, host, 0);
    ASSERT_EQ(host.messages.size(), c.says ? 1u : 0u) << host.Transcript();
    if (c.says) {
      EXPECT_EQ(host.messages[0].text, c.says);
      EXPECT_EQ(host.messages[0].title, "MCS Simulation");
    }
    EXPECT_DOUBLE_EQ(r.ProbabilityLevel, c.correctedLevel);
    if (c.mode == 1) {
      EXPECT_FLOAT_EQ(r.LifeAtReliability, c.correctedLife);
    }
  }
}

}  // namespace
