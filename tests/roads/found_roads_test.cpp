// The roads once found failing (found_roads.h) and the roads to seldom
// reached handlers (seldom_roads.h), done headless with every check of the
// generated roads: each keeps every promise.

#include <gtest/gtest.h>

#include <string>

#include "roads/found_roads.h"
#include "roads/road_run.h"
#include "roads/road_text.h"
#include "roads/seldom_roads.h"

namespace roads {
namespace {

class FoundRoadTest : public ::testing::TestWithParam<FoundRoad> {};

TEST_P(FoundRoadTest, KeepsThePromises) {
  const RoadOutcome o = ReplayRoad(ReadRoad(GetParam().road));
  EXPECT_EQ(o.skipped, 0) << "a step of the road is no longer within reach:\n" << Describe(o.road);
  std::string found;
  for (const Failure& f : o.failures) found += "\n[" + f.check + "] " + f.what;
  EXPECT_FALSE(o.failure) << found << "\n" << Describe(o.road);
}

std::string NameOf(const ::testing::TestParamInfo<FoundRoad>& info) { return std::string(info.param.name); }

INSTANTIATE_TEST_SUITE_P(Roads, FoundRoadTest, ::testing::ValuesIn(FoundRoads()), NameOf);
INSTANTIATE_TEST_SUITE_P(Seldom, FoundRoadTest, ::testing::ValuesIn(SeldomRoads()), NameOf);

}  // namespace
}  // namespace roads
