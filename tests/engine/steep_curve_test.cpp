// A steeper S-N curve never gives a longer life at an overload: for every
// loading type, from m = 3 up to the largest exponent the S-N inputs take,
// the life at a fixed overload falls or stays, and never becomes infinite
// where the cycles to failure lie below what a Single holds.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "engine/counted_cycles.h"
#include "engine/damage.h"
#include "engine/engine_jobs.h"
#include "loading/scaling_factor.h"
#include "material/sn_input_rules.h"
#include "support/fake_host.h"

namespace {

// The overload: ranges up to 1200 MPa (an amplitude of 600) on a curve of
// Se 100 MPa (range; 50 as the amplitude), Su 2000, Sy 1000.
void Overloaded(ProgramState& s) {
  s.materialData.SuUsed = 2000.0f;
  s.materialData.SyUsed = 1000.0f;
  s.loadingData.StressRangeTo = 1200.0f;
  s.loadingData.CyclesPerBlock = 1;
}

ProgramState ConstantAmplitude() {
  ProgramState s = PlainJob();
  s.analysisOptions.LoadingType = 3;
  Overloaded(s);
  return s;
}

ProgramState ConstantAmplitudeAtAMean() {
  ProgramState s = ConstantAmplitude();
  s.analysisOptions.MeanStressOption = 2;
  s.loadingData.StressMinOrMeanInput = 100.0f;
  return s;
}

ProgramState Spectrum() {
  ProgramState s = ConstantAmplitude();
  s.analysisOptions.LoadingType = 2;
  const float levels[][2] = {{1.0f, 1.0f}, {0.5f, 10.0f}, {0.25f, 100.0f}};
  for (int i = 1; i <= 3; ++i) {
    s.loadingData.LevelStress[i] = levels[i - 1][0];
    s.loadingData.LevelCycles[i] = levels[i - 1][1];
  }
  s.loadingData.SpectrumLevelCount = 3;
  s.loadingData.CyclesPerBlock = 111;
  return s;
}

ProgramState History() {
  ProgramState s = HistoryJob({0, 1200, 300, 900, 0, 600});
  Overloaded(s);
  return s;
}

ProgramState HistoryAtItsMeans() {
  ProgramState s = History();
  s.analysisOptions.MeanStressOption = 2;
  return s;
}

ProgramState Distribution(int16_t type, float q, float r) {
  ProgramState s = ConstantAmplitude();
  s.analysisOptions.LoadingType = 4;
  s.loadingDbState.LoadingSource = 2;
  s.loadingData.DistributionType = type;
  s.loadingData.DistQ = q;
  s.loadingData.DistR = r;
  s.loadingData.CyclesPerBlock = 1000;
  return s;
}

ProgramState Beta() { return Distribution(1, 2.0f, 3.0f); }
ProgramState Weibull() { return Distribution(2, 0.3f, 1.2f); }
ProgramState LogNormal() { return Distribution(3, -1.0f, 0.5f); }

// The life in blocks as Calculate gets it.
float CalculatedLife(ProgramState& s, Host& host) {
  CalcDamage(s, host);
  return s.results.LifeBlocks;
}

// The life in blocks of a history as a simulation's later run gets it, from
// the cycles counted once.
float HistoryRunLife(ProgramState& s, Host& host) {
  s.loadingData.HistoryScaleUsed = SingleCaseHistoryScale(s.loadingData);
  s.results.NotchedEnduranceRange = s.materialData.SeFrom / s.results.KfUsed;
  CountedCycles cycles;
  cycles.Count(s, host);
  HistoryPoint hp;
  EXPECT_TRUE(SetUpHistoryPoint(s, cycles.Ranges(), cycles.Means(), cycles.Cycles(), cycles.RangeMax(), true, hp));
  CountedCycles::Scratch scratch;
  LoopTotals t;
  EXPECT_TRUE(cycles.SumDamage(hp, s.materialData.EnduranceCycles, scratch, t));
  StoreHistoryLife(s, cycles.Cycles(), t);
  return s.results.LifeBlocks;
}

// m = 3, 3.5 .. 100, then growing by half up to the largest exponent the S-N
// inputs take.
std::vector<float> Exponents() {
  std::vector<float> m;
  for (float e = 3.0f; e <= 100.0f; e += 0.5f) m.push_back(e);
  for (double e = 150.0; e < FLT_MAX; e *= 1.5) m.push_back(static_cast<float>(e));
  m.push_back(FLT_MAX);
  return m;
}

TEST(SteepCurve, TheLifeAtAnOverloadNeverRisesAsTheCurveSteepens) {
  ASSERT_EQ(SnExponentRefusal(FLT_MAX), "") << "the largest exponent taken";
  struct Case {
    const char* what;
    ProgramState (*job)();
    float (*life)(ProgramState&, Host&);
  };
  const Case cases[] = {
      {"constant amplitude", ConstantAmplitude, CalculatedLife},
      {"constant amplitude at a mean, accounted", ConstantAmplitudeAtAMean, CalculatedLife},
      {"block spectrum", Spectrum, CalculatedLife},
      {"history", History, CalculatedLife},
      {"history at its means, accounted", HistoryAtItsMeans, CalculatedLife},
      {"history, a simulation's run", History, HistoryRunLife},
      {"Beta distribution", Beta, CalculatedLife},
      {"Weibull distribution", Weibull, CalculatedLife},
      {"log-normal distribution", LogNormal, CalculatedLife},
  };
  for (const Case& c : cases) {
    // the first exponent at which the case fails, if any
    float before = FLT_MAX;
    for (const float m : Exponents()) {
      ProgramState s = c.job();
      s.materialData.SNExponent = m;
      s.materialData.SNExtensionExponent = m;
      FakeHost host;
      const float life = c.life(s, host);
      const bool sound = s.results.CalcAborted == 0 && s.results.InfiniteLifeFlag == 0 && life >= 0.0f &&
                         life < 1e29f && life <= before;
      if (!sound) {
        ADD_FAILURE() << c.what << ", m " << m << ": " << life << " blocks after " << before
                      << (s.results.InfiniteLifeFlag ? ", infinite" : "") << host.Transcript();
        break;
      }
      before = life;
    }
  }
}

// Where a steep curve takes the closed form's terms (d No Se^m, S^m, the
// Gamma factors) beyond double, the life is still Miner's sum over the law:
// d No (Se / S)^m / E[s^m], the moment by the standard library's log-Gamma
// (Beta: B(Q + m, R) / B(Q, R); Weibull: Q^m Gamma(1 + m / R)).
TEST(SteepCurve, ADistributionsLifeBeyondDoubleTermsIsMinersSumOverItsLaw) {
  struct Case {
    const char* what;
    int16_t type;
    double q, r, m;
    float S;
    int16_t neglectLimit;
  };
  const Case cases[] = {
      {"Beta, just above the limit", 1, 2.0, 3.0, 200.0, 105.0f, 0},
      {"Weibull, the limit neglected", 2, 0.3, 1.2, 200.0, 10.5f, 1},
      {"log-normal, just above the limit", 3, -0.5, 0.05, 200.0, 105.0f, 0},
  };
  for (const Case& c : cases) {
    ProgramState s = Distribution(c.type, static_cast<float>(c.q), static_cast<float>(c.r));
    s.loadingData.StressRangeTo = c.S;
    NeglectTheFatigueLimit(s, c.neglectLimit);
    s.materialData.SNExponent = s.materialData.SNExtensionExponent = static_cast<float>(c.m);
    FakeHost host;
    CalcDamage(s, host);
    // ln E[s^m] of the law as its density is drawn.
    const double lnMoment = c.type == 1   ? std::lgamma(c.q + c.m) + std::lgamma(c.q + c.r) - std::lgamma(c.q) -
                                              std::lgamma(c.q + c.r + c.m)
                            : c.type == 2 ? c.m * std::log(c.q) + std::lgamma(1.0 + c.m / c.r)
                                          : c.m * c.q + c.m * c.m * c.r * c.r / 2.0;
    const double expected = std::exp(std::log(2e6) + c.m * std::log(100.0 / c.S) - lnMoment);
    ASSERT_GT(expected, 1e6) << c.what;
    EXPECT_EQ(s.results.InfiniteLifeFlag, 0) << c.what;
    EXPECT_NEAR(s.results.LifeCycles / expected, 1.0, 1e-3) << c.what << ": " << s.results.LifeCycles << " against "
                                                            << expected;
  }
}

}  // namespace
