// One block spectrum listed in several orders, each order a batch taken as
// the job's loading and calculated: every drawing of it is one drawing. The
// loading diagram on the screen and on paper, the browser's preview, the
// spectrum shown as a distribution, and the damage bars over the cycles and
// over the stresses (each level's own damage and summed) come out the same
// in every order, the levels from the highest down, and each drawn bar
// stands at its level's stress and over its level's damage, measured in what
// was drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "loading/ui/block_loading_drawings.h"

namespace {

// Four levels of an upper stress of 240 MPa (from 60 MPa up), 54,132 cycles a block.
constexpr DrawnLevel kLevels[] = {{1, 2}, {0.7f, 130}, {0.45f, 4000}, {0.25f, 50000}};
// The orders the levels stand in: from the top, from the bottom up, mixed.
const std::vector<std::vector<int>> kOrders = {{0, 1, 2, 3}, {3, 2, 1, 0}, {2, 0, 3, 1}};

class SpectrumOrderDrawings : public SpectrumDrawings {
 protected:
  void SetUp() override {
    std::vector<DrawnBatch> batches;
    for (const std::vector<int>& order : kOrders) {
      DrawnBatch batch{{}, 240, 60, 54132};
      for (int i : order) batch.levels.push_back(kLevels[i]);
      batches.push_back(batch);
    }
    PutBatches(batches);
  }
};

TEST_F(SpectrumOrderDrawings, EveryOrderIsDrawnAsOneSpectrumFromTheHighestLevelDown) {
  const Drawings first = TakeCalculateAndDraw(1);
  for (size_t b = 1; b <= kOrders.size(); ++b) {
    SCOPED_TRACE("order " + std::to_string(b));
    const Drawings d = b == 1 ? first : TakeCalculateAndDraw(static_cast<int>(b));
    ASSERT_EQ(d.bars.size(), 8u);
    for (const auto& [name, bars] : d.bars)
      EXPECT_TRUE(SameLines(bars, first.bars.at(name))) << name << " differs from the first order's";
    EXPECT_TRUE(d.preview == first.preview) << "the browser's preview differs from the first order's";

    // The loading diagram's bars, from the highest level down: each as high
    // as its level's stress and as wide as its cycles.
    const std::vector<RecordedLine>& loading = d.bars.at("loading diagram");
    ASSERT_EQ(loading.size(), std::size(kLevels));
    const double top = loading[0].y2 - loading[0].y1, block = loading.back().x2 - loading[0].x1;
    for (size_t i = 0; i < loading.size(); ++i) {
      EXPECT_NEAR((loading[i].y2 - loading[i].y1) / top, kLevels[i].rel, 1e-6) << "bar " << i + 1;
      EXPECT_NEAR((loading[i].x2 - loading[i].x1) / block, kLevels[i].cycles / 54132, 1e-6) << "bar " << i + 1;
    }
    // The damage bars over the cycles: each over its own level's damage,
    // the highest level's first; summed, each reaches the sum down to it.
    const std::vector<RecordedLine>& damage = d.bars.at("damage bars over the cycles");
    const std::vector<RecordedLine>& summed = d.bars.at("damage bars over the cycles, summed");
    ASSERT_EQ(damage.size(), std::size(kLevels));
    ASSERT_EQ(summed.size(), std::size(kLevels));
    const auto height = [](const RecordedLine& g) { return g.y2 - g.y1; };
    const float largest = *std::max_element(d.damageFromTheTop.begin(), d.damageFromTheTop.end());
    const double tallest = height(*std::max_element(damage.begin(), damage.end(), [&](const auto& a, const auto& c) {
      return height(a) < height(c);
    }));
    const double damageBlock = damage.back().x2 - damage[0].x1;
    double sum = 0;
    for (size_t i = 0; i < damage.size(); ++i) {
      EXPECT_NEAR(height(damage[i]) / tallest, d.damageFromTheTop[i] / largest, 1e-5) << "bar " << i + 1;
      EXPECT_NEAR((damage[i].x2 - damage[i].x1) / damageBlock, kLevels[i].cycles / 54132, 1e-6) << "bar " << i + 1;
      sum += d.damageFromTheTop[i];
      EXPECT_NEAR(height(summed[i]) / height(summed.back()), sum / ui.state.results.TotalDamage, 1e-5)
          << "summed bar " << i + 1;
    }
  }
}

}  // namespace
