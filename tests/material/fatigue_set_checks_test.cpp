#include "material/fatigue_set_checks.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <string>

#include "material/fatigue_db_records.h"
#include "material/steel_sets.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

// A set is judged by the values the job would take from it: its Se as the
// endurance limit range, twice the amplitude in a Single. An Se of a
// hand-edited database beyond half the largest Single is finite, but its
// range is not: the job could not hold it.
TEST(FatigueSetRefusal, JudgesTheEnduranceLimitAsTheRangeTheJobHolds) {
  struct Case {
    float se;
    const char* reason;
    float range;
  };
  const Case cases[] = {
      {2e38f, " (Se too big)", kInf},
      {FLT_MAX, " (Se too big)", kInf},
      {1.7e38f, "", 3.4e38f},
      {FLT_MAX / 2, "", FLT_MAX},
      {80.0f, "", 160.0f},
      {0.0f, " (Se <= 0)", 0.0f},
  };
  for (const Case& c : cases) {
    FatigueDatabase db;
    PutFatigueBatch(db, 1, "Steels", {{"S355", c.se, 3.5f, 355.0f, 510.0f, 2000000}});
    std::string title;
    EXPECT_EQ(FatigueSetRefusal(db, 1, 1, title), c.reason) << c.se;
    if (*c.reason) {
      EXPECT_EQ(title, " Endurance Limit (Se)") << c.se;
    }
    EXPECT_EQ(SetEnduranceRange(c.se), c.range) << c.se;
  }
}

}  // namespace
