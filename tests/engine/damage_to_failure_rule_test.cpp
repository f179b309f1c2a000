#include "engine/damage_to_failure_rule.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// d lies above 0 and below 10: each refusal names the bound crossed, at the
// bound with the comparison that takes it in.
TEST(DamageToFailureRefusal, NamesTheBoundCrossed) {
  const struct {
    double d;
    const char* reason;
  } cases[] = {
      {-1, "(DTF < 0)"},        {0, "(DTF <= 0)"},      {0.001, ""},
      {9.999, ""},              {10, "(DTF >=10)"},     {10.5, "(DTF >10)"},
      {INFINITY, "(DTF >10)"},  {-INFINITY, "(DTF < 0)"}, {std::nan(""), "(DTF too small)"},
  };
  for (const auto& c : cases) EXPECT_EQ(DamageToFailureRefusal(c.d), c.reason) << c.d;
}

}  // namespace
