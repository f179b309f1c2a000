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
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "diagrams/damage_diagram.h"
#include "engine/damage.h"
#include "loading/batch_selection.h"
#include "loading/ui/loading_db_panel.h"
#include "loading/ui/loading_diagram_fixture.h"
#include "loading/ui/loading_services.h"

namespace {

constexpr int32_t kPurple = 0x800080, kDamageOutline = 0x404080;

struct Level {
  float rel, cycles;
};
// Four levels of an upper stress of 240 MPa (from 60 MPa up), 54,132 cycles a block.
constexpr Level kLevels[] = {{1, 2}, {0.7f, 130}, {0.45f, 4000}, {0.25f, 50000}};
// The orders the levels stand in: from the top, from the bottom up, mixed.
const std::vector<std::vector<int>> kOrders = {{0, 1, 2, 3}, {3, 2, 1, 0}, {2, 0, 3, 1}};

// What one order's drawings put on paper or screen: the bars (or outline
// segments) of each drawing by name, and the preview's pixels.
struct Drawings {
  std::map<std::string, std::vector<RecordedLine>> bars;
  std::vector<int32_t> preview;
  std::vector<float> damageFromTheTop;  // the levels' damages, highest stress first
};

class SpectrumOrderDrawings : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramState& s = ui.state;
    LoadingDatabase& db = s.loadingDatabase;
    for (size_t b = 1; b <= kOrders.size(); ++b) {
      db.BatchQuantity[b] = "Stress ";
      db.BatchName[b] = "Spectrum " + std::to_string(b);
      db.BatchLevelCount[b] = static_cast<float>(std::size(kLevels));
      for (size_t j = 1; j <= std::size(kLevels); ++j) {
        const Level& l = kLevels[kOrders[b - 1][j - 1]];
        db.BatchLevelStress[b][j] = l.rel;
        db.BatchLevelCycles[b][j] = l.cycles;
      }
      db.BatchUpper[b] = 240;
      db.BatchLower[b] = 60;
      db.BatchBlockCycles[b] = 54132;
      db.BatchBlockTime[b] = 60;
    }
    s.loadingDbState.LoadingBatchCount = static_cast<int16_t>(kOrders.size());
    // A plain specimen's S-N curve without a notch: Se 150 MPa (range) at
    // 1E+7 cycles, m = 6, m' = 9, the mean stress neglected.
    s.analysisOptions.StressApproach = 1;
    s.analysisOptions.NotchSensitivityMode = 1;
    s.analysisOptions.MeanStressOption = 1;
    s.componentData.SpecimenNotchFactor = s.componentData.Kf = s.materialData.KtInput = 1.0f;
    s.mcsSettings.NeglectFatigueLimit = 0;
    MaterialData& md = s.materialData;
    md.SeFrom = md.SeTo = 150.0f;
    md.EnduranceCycles = 10000000;
    md.SNExponent = 6.0f;
    md.SNExtensionExponent = 9.0f;
    md.SNExtensionRatio = 0.0f;
  }

  // Batch b taken as the job's block spectrum and calculated, then drawn.
  Drawings TakeCalculateAndDraw(int b) {
    ProgramState& s = ui.state;
    s.analysisOptions.LoadingType = loading_type::kSpectrum;
    s.loadingDbState.BrowsedLoadingBatch = static_cast<int16_t>(b);
    EXPECT_EQ(TakeBrowsedBatch(s, ui.host), BatchTaking::Taken);
    CalcDamage(s, ui.host);
    EXPECT_EQ(s.results.CalcAborted, 0);
    Drawings d;
    std::vector<int> fromTheTop(std::size(kLevels));
    for (size_t j = 0; j < fromTheTop.size(); ++j) fromTheTop[j] = static_cast<int>(j) + 1;
    std::stable_sort(fromTheTop.begin(), fromTheTop.end(), [&](int a, int c) {
      return s.loadingDatabase.BatchLevelStress[b][a] > s.loadingDatabase.BatchLevelStress[b][c];
    });
    for (int j : fromTheTop) d.damageFromTheTop.push_back(s.results.LevelDamage[j]);

    for (const bool paper : {false, true}) {
      RecordingSurface spectrum(kPageWidth, 9000, paper);
      DrawSpectrumDiagram(ui.main, spectrum, b);
      d.bars[paper ? "loading diagram on paper" : "loading diagram"] =
          RecordedLines(spectrum, kPurple, paper ? Surface::kSegment : Surface::kBox);
      RecordingSurface distribution(kPageWidth, 9000, paper);
      DrawDistributionDiagram(ui.main, distribution, b);
      d.bars[paper ? "shown as a distribution on paper" : "shown as a distribution"] =
          RecordedLines(distribution, kPurple, Surface::kBox);
    }
    for (const int16_t mode : {0, 1}) {
      s.resultsDisplay.DamageDisplayMode = mode;
      for (const bool overStresses : {false, true}) {
        RecordingSurface screen(9000, 6000);
        const DamageDiagramView view{SurfaceKind::Screen, !overStresses, overStresses, "Results:  Damage", 9000, 6000};
        DrawDamageBars(s, screen, view);
        const std::string name = std::string("damage bars over the ") + (overStresses ? "stresses" : "cycles") +
                                 (mode == 1 ? ", summed" : "");
        d.bars[name] = RecordedLines(screen, kDamageOutline, Surface::kBox);
      }
    }
    s.resultsDisplay.DamageDisplayMode = 0;

    PictureBox& pic = ui.main.loadingDb().Pic_SpectrSH;
    pic.SetBackColor(0xFFFFFF);
    DrawSpectrumPreview(ui.main, b);
    for (double y = 0; y < pic.Height(); y += 15)
      for (double x = 0; x < pic.Width(); x += 15) d.preview.push_back(pic.surface().Point(x, y));
    return d;
  }

  LoadingUi ui;
};

bool SameLines(const std::vector<RecordedLine>& a, const std::vector<RecordedLine>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!Near(a[i].x1, b[i].x1) || !Near(a[i].y1, b[i].y1) || !Near(a[i].x2, b[i].x2) || !Near(a[i].y2, b[i].y2))
      return false;
  }
  return true;
}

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
