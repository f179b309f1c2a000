#include "component/mean_stress_tags.h"

#include <gtest/gtest.h>

#include <string>

#include "component/summary_values.h"
#include "engine/damage.h"
#include "program_state.h"
#include "support/fake_host.h"

namespace {

struct CaptionRecorder : CalcProgress {
  std::string caption;
  void ShowMeanStressCaption(const std::string& c) override { caption = c; }
};

// With the mean-stress effect accounted, every loading but a distribution
// takes the accounted tags; a distribution is worked out without its mean
// stress, and an input that refreshes the effective strengths (the notch
// factor or a strength retyped) says so as the summary box does.
TEST(MeanStressTags, AccountedTagsAsTheSummaryGivesThem) {
  struct Case {
    int16_t loading, specimen;
    const char *tag, *tag2;
  };
  const Case cases[] = {
      {1, 1, "MSE(+): ", "MSE(+)"},   {1, 2, "MSE(+)", "MSE(+)"},     {2, 1, "MSE(+): ", "MSE(+)"},
      {3, 1, "MSE(+): ", "MSE(+)"},   {3, 2, "MSE(+)", "MSE(+)"},     {4, 1, "MSE(-)  ", "MSE(-)  "},
      {4, 2, "MSE(-)  ", "MSE(-)  "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.loading) + "/" + std::to_string(c.specimen));
    ProgramState s;
    s.analysisOptions.LoadingType = c.loading;
    s.analysisOptions.MeanStressOption = 2;
    s.analysisOptions.SNDataSpecimen = c.specimen;
    s.resultsDisplay.MseTag = s.resultsDisplay.MseTag2 = "before";
    SetAccountedMeanStressTags(s);
    EXPECT_EQ(s.resultsDisplay.MseTag, c.tag);
    EXPECT_EQ(s.resultsDisplay.MseTag2, c.tag2);

    ProgramState typed = s, summary = s;
    typed.resultsDisplay = summary.resultsDisplay = ResultsDisplay{};
    FakeHost host;
    CaptionRecorder progress;
    CalcEffectiveStrengths(typed, host, progress);
    UpdateSummaryValues(summary);
    for (const ProgramState* after : {&typed, &summary}) {
      EXPECT_EQ(after->resultsDisplay.MseTag, c.tag);
      EXPECT_EQ(after->resultsDisplay.MseTag2, c.tag2);
    }
    EXPECT_EQ(progress.caption, c.tag);
  }
}

}  // namespace
