// The print steps of the roads done by real input: the print commands of
// the main window write their PDF and bitmap through the platform's file
// dialogs into the road's folder, print setup goes through the platform's
// print dialog, and what was written holds what the program shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "real_input/real_road_user.h"
#include "roads/print_checks.h"
#include "roads/road_run.h"
#include "roads/road_text.h"

namespace real_input {
namespace {

TEST(PrintingRoadByRealInput, KeepsThePromises) {
  const roads::RoadOutcome real = roads::ReplayRoad(
      roads::ReadRoad(roads::kPrintingRoad),
      [](const roads::RoadFolders& f) { return std::make_unique<RealRoadUser>(f, "printing"); },
      roads::EndChecks{.shownValues = false, .sameProgram = false, .earlierLayouts = false});
  EXPECT_EQ(real.skipped, 0) << "steps of the road that real input found out of reach";
  std::string found;
  for (const roads::Failure& f : real.failures) found += "\n[" + f.check + "] " + f.what;
  EXPECT_TRUE(found.empty()) << "done by real input it failed:" << found << "\n" << roads::Describe(real.road);
}

}  // namespace
}  // namespace real_input
