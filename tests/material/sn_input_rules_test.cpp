#include "material/sn_input_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "material/fatigue_db_edit.h"

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

// No check lets an infinity or NaN through; NaN (a typed number other than 0
// that does not fit) gets the reason of a lower bound it lies below, or is
// too small where the bound is 0 or lies around it.
TEST(SnInputRules, InfinitiesAndNaNAreRefusedByEveryCheck) {
  const struct {
    const char* what;
    std::string (*check)(double);
    const char* reasonOfNaN;
  } checks[] = {
      {"m", SnExponentRefusal, "(m < 1)"},
      {"No", EnduranceCyclesRefusal, "(No < 1e5)"},
      {"Pn", SurvivalProbabilityRefusal, "(Pn too small)"},
      {"r", StressRatioRefusal, "(r too small)"},
      {"Se", [](double v) { return EnduranceLimitRefusal(v, true, 0, 100, 200); }, " (Se too small)"},
      {"Se max", [](double v) { return EnduranceLimitRefusal(v, true, 1, 100, 200); }, " (Se too small)"},
      {"t", ThicknessRefusal, "(t too small)"},
      {"k", ThicknessExponentRefusal, "(k too small)"},
      {"Sy", [](double v) { return YieldStrengthRefusal(v, 500); }, "(Sy too small)"},
      {"Su", [](double v) { return UltimateStrengthRefusal(v, 300); }, "(Su too small)"},
      {"E", YoungModulusRefusal, "(E <10000)"},
  };
  for (const auto& c : checks) {
    EXPECT_EQ(c.check(kNaN), c.reasonOfNaN) << c.what;
    EXPECT_NE(c.check(kInf), "") << c.what;
    EXPECT_NE(c.check(-kInf), "") << c.what;
  }
  // the Semax/Semin relation with a bound that is NaN
  EXPECT_EQ(EnduranceLimitRefusal(150, true, 0, 100, kNaN), " (Semax < Semin)");
  EXPECT_EQ(EnduranceLimitRefusal(150, true, 1, kNaN, 200), " (Semax < Semin)");
  EXPECT_EQ(YieldStrengthRefusal(300, kNaN), "(Sy > Su)");
}

// Each check names the bound the value crosses: past it with the bound's
// own comparison, at a bound the input does not take with the comparison
// that takes the bound in; the value just inside is taken.
TEST(SnInputRules, EachReasonNamesTheBoundAsTheValueCrossesIt) {
  const struct {
    const char* what;
    std::string (*check)(double);
    double value;
    const char* reason;
  } cases[] = {
      {"m", SnExponentRefusal, 0.5, "(m < 1)"},
      {"m", SnExponentRefusal, 1, "(m <= 1)"},
      {"m", SnExponentRefusal, 1.01, ""},
      {"No", EnduranceCyclesRefusal, 99999, "(No < 1e5)"},
      {"No", EnduranceCyclesRefusal, 1e5, ""},
      {"No", EnduranceCyclesRefusal, 1e21, "(No > 1e20)"},
      {"Pn", SurvivalProbabilityRefusal, -1, "(Pn <= 0)"},
      {"Pn", SurvivalProbabilityRefusal, 0, "(Pn <= 0)"},
      {"Pn", SurvivalProbabilityRefusal, 100, "(Pn >=100)"},
      {"Pn", SurvivalProbabilityRefusal, 99.9, ""},
      {"r", StressRatioRefusal, -1.01, "(| r | > 1) "},
      {"r", StressRatioRefusal, -1, ""},
      {"r", StressRatioRefusal, 1, "(r >= 1)"},
      {"r", StressRatioRefusal, 1.5, "(| r | > 1) "},
      {"Se", [](double v) { return EnduranceLimitRefusal(v, false, 0, 0, 0); }, -5, " (Se < 0)"},
      {"Se", [](double v) { return EnduranceLimitRefusal(v, false, 0, 0, 0); }, 0, " (Se <= 0)"},
      {"Se min", [](double v) { return EnduranceLimitRefusal(v, true, 0, 100, 200); }, 200, ""},
      {"Se min", [](double v) { return EnduranceLimitRefusal(v, true, 0, 100, 200); }, 201, " (Semax < Semin)"},
      {"t", ThicknessRefusal, -1, "(t < 0)"},
      {"t", ThicknessRefusal, 0, "(t <= 0)"},
      {"k", ThicknessExponentRefusal, -0.5, "(k < 0)"},
      {"k", ThicknessExponentRefusal, 0, "(k <= 0)"},
      {"k", ThicknessExponentRefusal, 0.99, ""},
      {"k", ThicknessExponentRefusal, 1, "(k >= 1)"},
      {"k", ThicknessExponentRefusal, 1.5, "(k > 1)"},
      {"Sy", [](double v) { return YieldStrengthRefusal(v, 500); }, 0, "(Sy <= 0)"},
      {"Sy", [](double v) { return YieldStrengthRefusal(v, 500); }, 500, "(Sy >= Su)"},
      {"Sy", [](double v) { return YieldStrengthRefusal(v, 500); }, 501, "(Sy > Su)"},
      {"Su", [](double v) { return UltimateStrengthRefusal(v, 300); }, -1, "(Su < 0)"},
      {"Su", [](double v) { return UltimateStrengthRefusal(v, 300); }, 0, "(Su <= 0)"},
      {"Su", [](double v) { return UltimateStrengthRefusal(v, 300); }, 300, "(Sy >= Su)"},
      {"Su", [](double v) { return UltimateStrengthRefusal(v, 300); }, 299, "(Sy > Su)"},
      {"E", YoungModulusRefusal, 9999, "(E <10000)"},
      {"E", YoungModulusRefusal, 10000, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.check(c.value), c.reason) << c.what << " = " << c.value;
}

TEST(FatigueDbCellRefusal, InfinitiesAndNaNAreRefusedInEveryRow) {
  const FatigueDatabase db;  // an empty set: no Su or Sy to compare with
  for (FdbRow row : {FdbRow::Se, FdbRow::No, FdbRow::M, FdbRow::R, FdbRow::Pn, FdbRow::Sy, FdbRow::Su})
    for (double v : {kInf, -kInf, kNaN})
      EXPECT_NE(FatigueDbCellRefusal(row, v, db, 1, 1, UnitSettings{}), "") << static_cast<int>(row) << " " << v;
}

// The lowest yield strength the file keeps is named in the units on show:
// in ksi to the mask the editor shows its stresses with.
TEST(FatigueDbYieldStrengthRefusal, NamesTheLowestBoundInTheUnitsOnShow) {
  struct Case {
    UnitSystem units;
    double sy;  // MPa
    const char* reason;
  };
  const Case cases[] = {
      {UnitSystem::SI, 9.99, "(Sy < 10 MPa)"},    {UnitSystem::US, 9.99, "(Sy < 1.45 ksi)"},
      {UnitSystem::US, 6.895, "(Sy < 1.45 ksi)"}, {UnitSystem::SI, 0, "(Sy <= 0)"},
      {UnitSystem::US, -1, "(Sy <= 0)"},          {UnitSystem::SI, 10, ""},
      {UnitSystem::US, 10, ""},
  };
  FatigueDatabase db;
  db.FdbSu[1][1] = 510;
  for (const Case& c : cases) {
    const UnitSettings u = UnitsOf(c.units);
    EXPECT_EQ(FatigueDbYieldStrengthRefusal(c.sy, u), c.reason) << c.sy << " " << u.StressUnit;
    EXPECT_EQ(FatigueDbCellRefusal(FdbRow::Sy, c.sy, db, 1, 1, u), c.reason) << c.sy << " " << u.StressUnit;
  }
}

// With two Se boxes, an end typed as the other end reads is that end, so that
// equal ends shown in ksi take back their own texts and stay equal; an end
// that reads otherwise is taken as typed.
TEST(EnduranceLimitEnd, AnEndTypedAsTheOtherEndReadsIsThatEnd) {
  constexpr float kKsi = 0.1450326f;
  const float typed725 = static_cast<float>(2.0 * 7.25 / kKsi);  // 99.98 MPa, shown "7.25"
  ASSERT_LT(typed725, 100.0f);
  ASSERT_EQ(EnduranceLimitText(100.0f, kKsi), "7.25");
  const struct {
    const char* what;
    float se;
    bool two;
    int index;
    float from, to, factor, taken;
    bool refused;
  } cases[] = {
      {"max typed as the min reads", typed725, true, 1, 100, 100, kKsi, 100, false},
      {"min typed as the max reads", 100.02f, true, 0, 99.99f, 100, kKsi, 100, false},
      {"max that reads below the min", 99.0f, true, 1, 100, 100, kKsi, 99.0f, true},
      {"max above the min", typed725, true, 1, 90, 100, kKsi, typed725, false},
      {"min typed below the max it reads as", typed725, true, 0, 100, 100, kKsi, 100, false},
      {"min below the max", typed725, true, 0, 100, 110, kKsi, typed725, false},
      {"one box", typed725, false, 0, 100, 100, kKsi, typed725, false},
      {"SI, below by what the box shows", 99.99f, true, 1, 100, 100, 1.0f, 99.99f, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EnduranceLimitEnd(c.se, c.two, c.index, c.from, c.to, c.factor), c.taken) << c.what;
    EXPECT_EQ(EnduranceLimitRefusal(c.taken, c.two, c.index, c.from, c.to) != "", c.refused) << c.what;
  }
}
