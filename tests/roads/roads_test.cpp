// A fixed set of generated user roads, one test each: every road is made
// step by step from its seed on a running program, and must keep the
// program's promises (road_run.h, end_checks.h). A failing road is printed with its seed; `scripts/roads 1 <seed>` runs it again and prints it
// shortened to the fewest steps that still fail.

#include <gtest/gtest.h>

#include <string>

#include "roads/road_run.h"

namespace roads {
namespace {

class GeneratedRoad : public ::testing::TestWithParam<uint64_t> {};

TEST_P(GeneratedRoad, KeepsThePromises) {
  const RoadOutcome o = MakeRoad(GetParam());
  if (!o.failure) return;
  std::string found;
  for (const Failure& f : o.failures) found += "\n[" + f.check + "] " + f.what;
  ADD_FAILURE() << "the road of seed " << GetParam() << " failed (shortened by: scripts/roads 1 " << GetParam() << "):"
                << found << "\n"
                << Describe(o.road);
}

// The seeds: as many as the tests' time allows (scripts/test runs them in
// both builds); scripts/roads runs thousands more.
constexpr uint64_t kFirstSeed = 1;
constexpr uint64_t kSeeds = 40;

INSTANTIATE_TEST_SUITE_P(Seeds, GeneratedRoad, ::testing::Range(kFirstSeed, kFirstSeed + kSeeds),
                         [](const ::testing::TestParamInfo<uint64_t>& info) { return std::to_string(info.param); });

// Roads that act while long work lets events through (a calculation, a
// history read, a job opened): each must still do so, and keep every promise.
class RoadActingDuringWork : public ::testing::TestWithParam<uint64_t> {};

TEST_P(RoadActingDuringWork, KeepsThePromises) {
  const RoadOutcome o = MakeRoad(GetParam());
  size_t during = 0;
  for (const Step& step : o.road.steps) during += step.during.size();
  EXPECT_GT(during, 0u) << "the road of seed " << GetParam() << " no longer acts during long work: pick another seed";
  std::string found;
  for (const Failure& f : o.failures) found += "\n[" + f.check + "] " + f.what;
  EXPECT_FALSE(o.failure) << "the road of seed " << GetParam() << " failed:" << found << "\n" << Describe(o.road);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RoadActingDuringWork, ::testing::Values(uint64_t{5027}, uint64_t{5023}, uint64_t{5243}),
                         [](const ::testing::TestParamInfo<uint64_t>& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace roads
