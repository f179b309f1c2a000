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

}  // namespace
}  // namespace roads
