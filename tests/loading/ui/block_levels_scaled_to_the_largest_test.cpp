// One block spectrum written in several ways, each a batch taken as the
// job's loading and calculated: with its largest level at 1, and rescaled
// (every level times c, the upper stress over c) so that its largest level
// stands above 1 or below it. Every drawing scales the spectrum to its
// largest level, so each is one drawing: the loading diagram on the screen
// and on paper, the browser's preview, the spectrum shown as a
// distribution, and the damage bars over the cycles and over the stresses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loading/ui/block_loading_drawings.h"

namespace {

// Four levels of 240 MPa down to 60 MPa, 54,132 cycles a block.
const std::vector<DrawnLevel> kLevels = {{1, 2}, {0.7f, 130}, {0.45f, 4000}, {0.25f, 50000}};
// The factors the levels are written with: 1, then the largest level at
// 1.5, 0.4 and 2.5.
constexpr double kFactors[] = {1, 1.5, 0.4, 2.5};

class RescaledSpectrumDrawings : public SpectrumDrawings {
 protected:
  void SetUp() override {
    std::vector<DrawnBatch> batches;
    for (const double c : kFactors) {
      DrawnBatch batch{{}, static_cast<float>(240 / c), 60, 54132};
      for (const DrawnLevel& l : kLevels) batch.levels.push_back({static_cast<float>(l.rel * c), l.cycles});
      batches.push_back(batch);
    }
    PutBatches(batches);
  }
};

TEST_F(RescaledSpectrumDrawings, EveryDrawingScalesTheSpectrumToItsLargestLevel) {
  const Drawings atOne = TakeCalculateAndDraw(1);
  ASSERT_EQ(atOne.bars.size(), 8u);
  for (size_t b = 2; b <= std::size(kFactors); ++b) {
    SCOPED_TRACE("the largest level at " + std::to_string(kFactors[b - 1]));
    const Drawings d = TakeCalculateAndDraw(static_cast<int>(b));
    for (const auto& [name, bars] : d.bars)
      EXPECT_TRUE(SameLines(bars, atOne.bars.at(name))) << name << " differs from the spectrum's at 1";
    EXPECT_TRUE(d.preview == atOne.preview) << "the browser's preview differs from the spectrum's at 1";
    ASSERT_EQ(d.damageFromTheTop.size(), atOne.damageFromTheTop.size());
    for (size_t i = 0; i < d.damageFromTheTop.size(); ++i)
      EXPECT_NEAR(d.damageFromTheTop[i], atOne.damageFromTheTop[i], 1e-5 * atOne.damageFromTheTop[i]) << i + 1;
  }
}

}  // namespace
