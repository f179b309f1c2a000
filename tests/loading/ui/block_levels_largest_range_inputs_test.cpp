// The SS box of a block spectrum shows and takes the spectrum's largest
// range, whether or not a level of its batch stands at 1: a batch rescaled
// (every level times c, the upper stress over c) shows what the batch with
// its largest level at 1 shows, and the same SS typed into either is the
// same loading.

#include <string>

#include "engine/damage.h"
#include "loading/batch_selection.h"
#include "loading/ui/loading_inputs_fixture.h"

namespace {

class LargestRangeInputs : public LoadingInputs {
 protected:
  // Batch b: levels 1, 0.6 and 0.3 (10, 990 and 99,000 cycles) of 240 MPa,
  // written with every level times c and the upper stress over c.
  void PutBatch(int b, float c) {
    LoadingDatabase& db = state.loadingDatabase;
    db.BatchQuantity[b] = "Stress ";
    db.BatchName[b] = "Spectrum";
    db.BatchLevelCount[b] = 3;
    const float rel[] = {1, 0.6f, 0.3f}, cycles[] = {10, 990, 99000};
    for (int j = 1; j <= 3; ++j) {
      db.BatchLevelStress[b][j] = rel[j - 1] * c;
      db.BatchLevelCycles[b][j] = cycles[j - 1];
    }
    db.BatchUpper[b] = 240 / c;
    db.BatchLower[b] = 72;
    db.BatchBlockCycles[b] = 100000;
    state.loadingDbState.LoadingBatchCount = static_cast<int16_t>(b);
  }
  // Batch b taken by Select as the job's block spectrum, its frame on show.
  void Take(int b) {
    state.analysisOptions.LoadingType = loading_type::kSpectrum;
    state.loadingDbState.BrowsedLoadingBatch = static_cast<int16_t>(b);
    ASSERT_EQ(TakeBrowsedBatch(state, host), BatchTaking::Taken);
    Show(loading_type::kSpectrum);
  }
};

TEST_F(LargestRangeInputs, TheSSBoxShowsAndTakesTheLargestRange) {
  PutBatch(1, 1);
  PutBatch(2, 1.5f);
  PutBatch(3, 0.4f);
  state.materialData.SeFrom = state.materialData.SeTo = 150;
  for (const int16_t mode : {2, 1}) {
    state.loadingData.StressInputMode = mode;
    std::string caption, text;
    float life = 0;
    for (int b = 1; b <= 3; ++b) {
      SCOPED_TRACE("batch " + std::to_string(b) + ", input mode " + std::to_string(mode));
      ASSERT_NO_FATAL_FAILURE(Take(b));
      if (b == 1) {
        caption = lf.SSmax(0).Caption();
        text = lf.SSmaxt(0).Text();
      }
      EXPECT_EQ(lf.SSmax(0).Caption(), caption) << "as taken";
      EXPECT_EQ(lf.SSmaxt(0).Text(), text) << "as taken";
      Enter(lf.SSmaxt(0), "150");
      EXPECT_EQ(lf.SSmaxt(0).Text(), "150.0");
      EXPECT_EQ(lf.SSmax(0).Caption(), "150.0  MPa");
      CalcDamage(state, host);
      ASSERT_EQ(state.results.CalcAborted, 0);
      if (b == 1) life = state.results.LifeBlocks;
      EXPECT_NEAR(state.results.LifeBlocks, life, 1e-5 * life) << "150 typed";
    }
  }
  EXPECT_TRUE(host.messages.empty()) << host.Transcript();
}

}  // namespace
