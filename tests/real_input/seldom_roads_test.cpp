// The roads to seldom reached handlers (roads/seldom_roads.h) done by real
// input, as the roads once found failing are (found_roads_test.cpp): the
// colour chooser answered through its own box of the colour's name.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "real_input/real_road_user.h"
#include "roads/road_run.h"
#include "roads/road_text.h"
#include "roads/seldom_roads.h"

namespace real_input {
namespace {

class SeldomRoadByRealInput : public ::testing::TestWithParam<roads::FoundRoad> {};

TEST_P(SeldomRoadByRealInput, KeepsThePromises) {
  const roads::Road road = roads::ReplayRoad(roads::ReadRoad(GetParam().road)).road;
  const roads::RoadOutcome real = roads::ReplayRoad(
      road, [](const roads::RoadFolders& f) { return std::make_unique<RealRoadUser>(f, "made"); },
      roads::EndChecks{.shownValues = false, .sameProgram = false});
  EXPECT_EQ(real.skipped, 0) << "steps of the road that real input found out of reach";
  std::string found;
  for (const roads::Failure& f : real.failures) found += "\n[" + f.check + "] " + f.what;
  EXPECT_TRUE(found.empty()) << "done by real input it failed:" << found << "\n" << roads::Describe(real.road);
}

INSTANTIATE_TEST_SUITE_P(Roads, SeldomRoadByRealInput, ::testing::ValuesIn(roads::SeldomRoads()),
                         [](const ::testing::TestParamInfo<roads::FoundRoad>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace real_input
