#include "loading/level_count.h"

#include <gtest/gtest.h>

#include "program_state.h"

namespace {

// A constant amplitude is one level, a spectrum its own levels within the
// loading's rows; a history or distribution keeps what it has.
TEST(SettleLevelCount, FollowsTheLoadingType) {
  struct Case {
    int16_t type, spectrumLevels, settled;
  };
  const Case cases[] = {{2, 3, 3}, {2, 600, 500}, {2, -2, 0}, {3, 3, 1}, {1, 3, 7}, {4, 3, 7}};
  for (const Case& c : cases) {
    ProgramState s;
    s.analysisOptions.LoadingType = c.type;
    s.loadingData.SpectrumLevelCount = c.spectrumLevels;
    s.loadingData.LevelCount = 7;  // left by an earlier loading
    SettleLevelCount(s);
    EXPECT_EQ(s.loadingData.LevelCount, c.settled) << c.type << " " << c.spectrumLevels;
  }
}

}  // namespace
