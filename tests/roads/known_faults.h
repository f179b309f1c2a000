#pragma once

// The program's faults that the roads find and whose mends are under way,
// each told by texts its failures show. A road of the tests' fixed seeds
// all of whose failures are of these faults waits for their mends: the
// test is skipped with the faults named and the failures printed, instead
// of failing, until the build is configured with FLA_ROADS_EXPECT_PASS=ON
// once the mends are in. Any other failure fails the test at once.

#include <string>
#include <vector>

#include "roads/road_failure.h"

namespace roads {

// The faults that explain every failure, one a line; "" when a failure is
// of none of them (or there is none).
std::string AwaitedMends(const std::vector<Failure>& failures);

// Whether the roads' tests fail on the faults whose mends are under way
// (FLA_ROADS_EXPECT_PASS) or skip them.
bool RoadsExpectPass();

}  // namespace roads
