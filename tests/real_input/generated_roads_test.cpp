// A few generated user roads done by real input: each road is made headless
// from its seed (tests/roads), then done again step by step through mouse
// and key events that Qt delivers, with the message boxes, popup menus,
// file dialogs and the random-variable dialog answered as the road recorded
// them; after every step the messages and the databases' folders are
// checked, and at the end the job is saved, opened in a program started
// anew and calculated: the same life, report and texts on show, and saved
// again, the same bytes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "real_input/real_road_user.h"
#include "roads/road_run.h"

namespace real_input {
namespace {

class GeneratedRoadByRealInput : public ::testing::TestWithParam<uint64_t> {};

TEST_P(GeneratedRoadByRealInput, KeepsThePromises) {
  const roads::RoadOutcome made = roads::MakeRoad(GetParam());
  const roads::RoadOutcome real = roads::ReplayRoad(
      made.road, [](const roads::RoadFolders& f) { return std::make_unique<RealRoadUser>(f, "made"); },
      roads::EndChecks{.shownValues = false, .sameProgram = false, .earlierLayouts = false});
  EXPECT_EQ(real.skipped, 0) << "steps within reach headless that real input found out of reach";
  std::string found;
  for (const roads::Failure& f : real.failures) found += "\n[" + f.check + "] " + f.what;
  EXPECT_TRUE(found.empty()) << "the road of seed " << GetParam() << " done by real input failed:" << found << "\n"
                             << roads::Describe(real.road);
}

// Roads whose jobs end on a history batch of the database (plain specimen,
// local approach), on a material set of the database (probabilistic), and on
// a master curve over a history batch in US units; a road through the
// test data editor (count, strengths, points typed, a value refused, a key
// in a cell); and a road with keys in the fatigue database's grid and the
// pointer moved over a picture.
INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedRoadByRealInput,
                         ::testing::Values(uint64_t{104}, uint64_t{49}, uint64_t{287}, uint64_t{214}, uint64_t{227}),
                         [](const ::testing::TestParamInfo<uint64_t>& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace real_input
