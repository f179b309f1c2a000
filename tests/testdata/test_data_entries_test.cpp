#include "testdata/test_data_entries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "shell/unit_settings.h"

// A number typed into the test data editor is taken where its field holds
// it, in the unit on show; otherwise the reason names the bound crossed,
// and the value is left alone.
TEST(TestDataEntries, ANumberIsTakenWhereItsFieldHoldsItElseTheBoundIsNamed) {
  const float si = UnitsOf(UnitSystem::SI).StressUnitFactor;
  const float us = UnitsOf(UnitSystem::US).StressUnitFactor;  // ksi per MPa
  const struct {
    const char* text;
    float factor;
    const char* reason;
  } stresses[] = {
      {"250", si, ""},          {"-5", si, ""},
      {"3.4e38", si, ""},       {"3.5e38", si, "(Sig too big)"},
      {"3e38", us, "(Sig too big)"},  // a Single in ksi, none in MPa
      {"-1e39", si, "(|Sig| too big)"}, {"1e-50", si, "(Sig too small)"},
      {"-1e-400", si, "(|Sig| too small)"},
  };
  for (const auto& c : stresses) {
    float stress = -7;
    EXPECT_EQ(TestStressEntry(c.text, c.factor, stress), c.reason) << c.text;
    if (*c.reason) {
      EXPECT_EQ(stress, -7) << c.text;
    }
  }
  float stress = 0;
  ASSERT_EQ(TestStressEntry("50", us, stress), "");
  EXPECT_NEAR(stress, 344.75, 0.01);

  const struct {
    const char* text;
    const char* reason;
    int32_t life;
  } lives[] = {
      {"1234567", "", 1234567},  {"2.5", "", 2},           {"16777217", "", 16777216},  // through a Single
      {"2147483520", "", 2147483520}, {"2147483648", "(N > 2147483647)", -7},
      {"-3e9", "(N < -2147483648)", -7}, {"1e39", "(N > 2147483647)", -7},
      {"1e-50", "", 0},          {"1e-400", "", 0},      {"", "", 0},
  };
  for (const auto& c : lives) {
    int32_t life = -7;
    EXPECT_EQ(TestLifeEntry(c.text, life), c.reason) << c.text;
    EXPECT_EQ(life, c.life) << c.text;
  }

  const struct {
    int box;
    const char* text;
    float factor;
    const char* reason;
  } headers[] = {
      {1, "355", si, ""},           {1, "1e39", si, "(Sy too big)"}, {2, "-1e39", si, "(|Su| too big)"},
      {2, "3e38", us, "(Su too big)"}, {3, "1e-50", us, "(R too small)"}, {3, "3e38", us, ""},  // R has no unit
  };
  for (const auto& c : headers) {
    float value = -7;
    EXPECT_EQ(TestHeaderEntry(c.box, c.text, c.factor, value), c.reason) << c.box << " " << c.text;
    if (*c.reason) {
      EXPECT_EQ(value, -7) << c.text;
    }
  }
}
