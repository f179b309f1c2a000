// Roads that the generator once found failing, kept as they were printed
// shortened (road_text.h): each must now keep every promise, with the same
// checks as the generated roads. A road found failing is added here with
// its mend.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "roads/road_run.h"
#include "roads/road_text.h"

namespace roads {
namespace {

struct FoundRoad {
  const char* name;  // what went wrong on it
  const char* road;  // as the runner printed it
};

const FoundRoad kFoundRoads[] = {
    {"LowerEndOfALoadLevelMasterCurveShownAsSettled",
     // The lower end of the master curve showed the batch's range while the
     // calculation and the job took the typed range it was settled to.
     R"(road of seed 70297, 13 steps:
  1. click chk_beta_distrib "Distribution"
  2. click Cmd_analysis_next "&Next"
  3. menu mnu_loading "&Analysis > &Loading Data..."
  4. folder list to "beta"
  5. click cmd_data_do "&OK"
  6. click cmd_data_do "&OK"
  7. click Cmd_Load_Db_Next "&Next"
  8. click Cmd_Load_Db_Next "&Next"
  9. click Cmd_Load_Db_OK "&Select"
  10. menu mnu_target "&Analysis > Define &Problem..."
  11. type "150" into DTSmaxt(1)
  12. click chk_master "Master Curve"
  13. click cmd_analysis_done "&OK"
)"},
};

void PrintTo(const FoundRoad& r, std::ostream* os) { *os << r.name; }

class FoundRoadTest : public ::testing::TestWithParam<FoundRoad> {};

TEST_P(FoundRoadTest, KeepsThePromises) {
  const Road road = ReadRoad(GetParam().road);
  const RoadOutcome o = ReplayRoad(road);
  EXPECT_EQ(o.skipped, 0) << "a step of the road is no longer within reach:\n" << Describe(o.road);
  std::string found;
  for (const Failure& f : o.failures) found += "\n[" + f.check + "] " + f.what;
  EXPECT_FALSE(o.failure) << found << "\n" << Describe(o.road);
}

INSTANTIATE_TEST_SUITE_P(Roads, FoundRoadTest, ::testing::ValuesIn(kFoundRoads),
                         [](const ::testing::TestParamInfo<FoundRoad>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace roads
