#pragma once

// Block spectra put into the loading database in memory, each taken as the
// job's loading by Select, calculated and drawn: what every drawing of it
// put on screen or paper, for tests that hold one spectrum written in
// several ways to one drawing.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "diagrams/damage_diagram.h"
#include "engine/damage.h"
#include "loading/batch_selection.h"
#include "loading/ui/loading_db_panel.h"
#include "loading/ui/loading_diagram_fixture.h"
#include "loading/ui/loading_services.h"

inline constexpr int32_t kSpectrumPurple = 0x800080, kDamageOutline = 0x404080;

struct DrawnLevel {
  float rel, cycles;
};

// A batch: its levels (relative to its upper stress) as listed, its upper
// and lower stress (MPa) and its cycles a block.
struct DrawnBatch {
  std::vector<DrawnLevel> levels;
  float upper = 240, lower = 60, blockCycles = 0;
};

// What one batch's drawings put on paper or screen: the bars (or outline
// segments) of each drawing by name, and the preview's pixels.
struct Drawings {
  std::map<std::string, std::vector<RecordedLine>> bars;
  std::vector<int32_t> preview;
  std::vector<float> damageFromTheTop;  // the levels' damages, highest stress first
};

class SpectrumDrawings : public ::testing::Test {
 protected:
  // The batches as rows 1, 2, ... of the database, and a plain specimen's
  // S-N curve without a notch: Se 150 MPa (range) at 1E+7 cycles, m = 6,
  // m' = 9, the mean stress neglected.
  void PutBatches(const std::vector<DrawnBatch>& batches) {
    ProgramState& s = ui.state;
    LoadingDatabase& db = s.loadingDatabase;
    for (size_t b = 1; b <= batches.size(); ++b) {
      const DrawnBatch& batch = batches[b - 1];
      db.BatchQuantity[b] = "Stress ";
      db.BatchName[b] = "Spectrum " + std::to_string(b);
      db.BatchLevelCount[b] = static_cast<float>(batch.levels.size());
      for (size_t j = 1; j <= batch.levels.size(); ++j) {
        db.BatchLevelStress[b][j] = batch.levels[j - 1].rel;
        db.BatchLevelCycles[b][j] = batch.levels[j - 1].cycles;
      }
      db.BatchUpper[b] = batch.upper;
      db.BatchLower[b] = batch.lower;
      db.BatchBlockCycles[b] = batch.blockCycles;
      db.BatchBlockTime[b] = 60;
    }
    s.loadingDbState.LoadingBatchCount = static_cast<int16_t>(batches.size());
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
    std::vector<int> fromTheTop(static_cast<size_t>(s.loadingData.LevelCount));
    for (size_t j = 0; j < fromTheTop.size(); ++j) fromTheTop[j] = static_cast<int>(j) + 1;
    std::stable_sort(fromTheTop.begin(), fromTheTop.end(), [&](int a, int c) {
      return s.loadingDatabase.BatchLevelStress[b][a] > s.loadingDatabase.BatchLevelStress[b][c];
    });
    for (int j : fromTheTop) d.damageFromTheTop.push_back(s.results.LevelDamage[j]);

    for (const bool paper : {false, true}) {
      RecordingSurface spectrum(kPageWidth, 9000, paper);
      DrawSpectrumDiagram(ui.main, spectrum);
      d.bars[paper ? "loading diagram on paper" : "loading diagram"] =
          RecordedLines(spectrum, kSpectrumPurple, paper ? Surface::kSegment : Surface::kBox);
      RecordingSurface distribution(kPageWidth, 9000, paper);
      DrawDistributionDiagram(ui.main, distribution);
      d.bars[paper ? "shown as a distribution on paper" : "shown as a distribution"] =
          RecordedLines(distribution, kSpectrumPurple, Surface::kBox);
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

// Two drawings' lines alike, within a hundredth of a twip.
inline bool SameLines(const std::vector<RecordedLine>& a, const std::vector<RecordedLine>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (!Near(a[i].x1, b[i].x1) || !Near(a[i].y1, b[i].y1) || !Near(a[i].x2, b[i].x2) || !Near(a[i].y2, b[i].y2))
      return false;
  }
  return true;
}
