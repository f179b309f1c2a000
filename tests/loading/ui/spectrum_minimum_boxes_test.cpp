// A block spectrum's minimum (stresses typed as range and minimum, the mean
// stress accounted) gives every level the mean of the largest level. The
// spectrum's own box, the box of the spectrum shown as its distribution and
// Calculate judge a minimum alike, by that mean, whatever level the batch
// holds at 1.

#include <string>
#include <vector>

#include "loading/loading_value_checks.h"
#include "loading/ui/loading_inputs_fixture.h"

namespace {

class SpectrumMinimumBoxes : public LoadingInputs {
 protected:
  // Batch 3 of levels `levels` (relative to its upper stress), taken, with
  // a distribution of its own; range `upper` beside a minimum of 0.
  void UseSpectrum(const std::vector<float>& levels, float upper) {
    LoadingDatabase& db = state.loadingDatabase;
    LoadingData& l = state.loadingData;
    state.loadingDbState.SelectedLoadingBatch = 3;
    state.loadingDbState.LoadingSource = 1;
    db.BatchLevelCount[3] = static_cast<float>(levels.size());
    for (size_t i = 0; i < levels.size(); ++i) {
      db.BatchLevelStress[3][i + 1] = l.LevelStress[i + 1] = levels[i];
      db.BatchLevelCycles[3][i + 1] = l.LevelCycles[i + 1] = 10.0f;
    }
    l.SpectrumLevelCount = static_cast<int16_t>(levels.size());
    db.BatchQ[3] = 2;
    db.BatchR[3] = 4;
    db.BatchUpper[3] = upper;
    state.analysisOptions.MeanStressOption = mean_stress_option::kAccount;
    l.StressInputMode = 1;
    l.StressRange = l.StressRangeTo = l.MaxStressInput = upper;
    l.StressMinOrMean = l.StressMinOrMeanInput = 0;
    Show(loading_type::kSpectrum);
    if (lf.DTmeant.IsShowing()) {  // shown as a distribution before: back to the spectrum
      host.QueueMenuChoice("Display Loading &Spectrum");
      lf.Pic_Distr.mouseDown(kRightButton, 0, 100, 100);
    }
    ASSERT_TRUE(lf.SSmeant.IsShowing());
  }
  // The spectrum shown as its distribution, by the spectrum diagram's menu.
  void ShowAsDistribution() {
    host.QueueMenuChoice("Display Loading &Distribution");
    lf.Pic_Spectr.mouseDown(kRightButton, 0, 100, 100);
    ASSERT_TRUE(lf.DTmeant.IsShowing());
  }
};

TEST_F(SpectrumMinimumBoxes, EveryBoxJudgesAMinimumByTheMeanOfTheLargestLevel) {
  const char* negativeMean = "Sorry, No mean stress effect for Sm < 0.";
  const struct {
    std::vector<float> levels;
    float upper;
    const char* minimum;
    bool taken;  // the largest level's mean, its range / 2 + the minimum, not below 0
  } cases[] = {
      {{0.5f, 0.25f}, 200, "-60", false},  // the largest level's mean -10 (the upper stress's 40)
      {{0.5f, 0.25f}, 200, "-50", true},   // 0
      {{1.5f, 0.5f}, 120, "-70", true},    // +20 (the upper stress's -10)
      {{1.5f, 0.5f}, 120, "-80", true},    // +10
      {{1.5f, 0.5f}, 120, "-95", false},   // -5
      {{1.0f, 0.5f}, 100, "-50.001", true},  // short of 0 by a hair, which the range box takes too
  };
  for (const auto& c : cases) {
    for (const bool asDistribution : {false, true}) {
      SCOPED_TRACE(std::string("minimum ") + c.minimum + " beside levels " + std::to_string(c.levels[0]) +
                   " and " + std::to_string(c.levels[1]) + " over " + std::to_string(c.upper) +
                   (asDistribution ? ", shown as a distribution" : ", shown as a spectrum"));
      UseSpectrum(c.levels, c.upper);
      if (asDistribution) ShowAsDistribution();
      TextBox& minimum = asDistribution ? lf.DTmeant : lf.SSmeant;
      Forget();
      Enter(minimum, c.minimum);
      if (!c.taken) {
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(Last().text, negativeMean);
        EXPECT_EQ(state.loadingData.StressMinOrMean, 0.0f);
        EXPECT_TRUE(minimum.HasFocus());
        main.MoveFocus(nullptr);
        // Typed into the job, the minimum is refused by Calculate's check too.
        state.loadingData.StressMinOrMean = state.loadingData.StressMinOrMeanInput = std::stof(c.minimum);
        EXPECT_TRUE(RefusedLoadingValue(state).has_value());
        continue;
      }
      EXPECT_TRUE(host.messages.empty());
      EXPECT_FLOAT_EQ(state.loadingData.StressMinOrMean, std::stof(c.minimum));
      // The range box takes its own value beside it, and Calculate's check
      // takes the job.
      TextBox& range = asDistribution ? lf.DTSmaxt(1) : lf.SSmaxt(0);
      Enter(range, range.Text());
      EXPECT_TRUE(host.messages.empty()) << host.Transcript();
      EXPECT_FALSE(RefusedLoadingValue(state).has_value());
    }
  }
}

}  // namespace
