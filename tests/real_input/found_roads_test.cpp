// The roads once found failing (roads/found_roads.h) and the roads to seldom
// reached handlers (roads/seldom_roads.h) done by real input:
// every step through mouse and key events that Qt delivers, the message
// boxes, popups, file dialogs and the random-variable dialog answered as
// the road done headless records them, then saved, opened in a program
// started anew and compared as the generated roads by real input are (the
// colour chooser answered through its own box of the colour's name).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "real_input/real_road_user.h"
#include "roads/found_roads.h"
#include "roads/road_run.h"
#include "roads/road_text.h"
#include "roads/seldom_roads.h"

namespace real_input {
namespace {

class FoundRoadByRealInput : public ::testing::TestWithParam<roads::FoundRoad> {};

TEST_P(FoundRoadByRealInput, KeepsThePromises) {
  // The road as done headless: a shortened road's step may hold an answer
  // from the road it was cut from that no message box of its own takes.
  const roads::Road road = roads::ReplayRoad(roads::ReadRoad(GetParam().road)).road;
  const roads::RoadOutcome real = roads::ReplayRoad(
      road,
      [](const roads::RoadFolders& f) { return std::make_unique<RealRoadUser>(f, "made"); },
      roads::EndChecks{.shownValues = false, .sameProgram = false, .earlierLayouts = false});
  EXPECT_EQ(real.skipped, 0) << "steps of the road that real input found out of reach";
  std::string found;
  for (const roads::Failure& f : real.failures) found += "\n[" + f.check + "] " + f.what;
  EXPECT_TRUE(found.empty()) << "done by real input it failed:" << found << "\n" << roads::Describe(real.road);
}

std::string NameOf(const ::testing::TestParamInfo<roads::FoundRoad>& info) { return std::string(info.param.name); }

INSTANTIATE_TEST_SUITE_P(Roads, FoundRoadByRealInput, ::testing::ValuesIn(roads::FoundRoads()), NameOf);
INSTANTIATE_TEST_SUITE_P(Seldom, FoundRoadByRealInput, ::testing::ValuesIn(roads::SeldomRoads()), NameOf);

}  // namespace
}  // namespace real_input
