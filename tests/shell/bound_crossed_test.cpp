#include <gtest/gtest.h>

#include "shell/user_messages.h"

namespace {

// A reason stays as it is for a value past the bound; at the bound its
// comparison takes the bound in, wherever the reason puts its blanks, and a
// reason that takes it in already, or compares nothing, stays as it is.
TEST(BoundCrossed, AtTheBoundTheComparisonTakesTheBoundIn) {
  const struct {
    double v, bound;
    const char* beyond;
    const char* reason;
  } cases[] = {
      {0.5, 1, "(m < 1)", "(m < 1)"},       {1, 1, "(m < 1)", "(m <= 1)"},
      {0, 0, " (Se < 0)", " (Se <= 0)"},    {10, 10, "(DTF >10)", "(DTF >=10)"},
      {0, 0, "(Q< 0)", "(Q<= 0)"},          {500, 500, "(Sy > Su)", "(Sy >= Su)"},
      {100, 100, "(Pn >=100)", "(Pn >=100)"}, {1, 1, "(RSF = 0)", "(RSF = 0)"},
  };
  for (const auto& c : cases) EXPECT_EQ(BoundCrossed(c.v, c.bound, c.beyond), c.reason) << c.beyond << " " << c.v;
}

}  // namespace
