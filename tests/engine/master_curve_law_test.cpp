#include "engine/master_curve_law.h"

#include <gtest/gtest.h>

#include "program_state.h"
#include "support/fake_host.h"

namespace {

// Where the master-curve question is asked: the law menu in any master curve
// for a Weibull or log-normal; leaving a distribution batch for the keyboard
// only where the typed law's largest range would be a master curve's upper
// end.
TEST(MasterCurveLaw, WhereTheQuestionIsAsked) {
  struct Case {
    int16_t mode, parameter, type, source;
    int law;
    bool menuAsks, leavingAsks;
  } cases[] = {
      {2, 1, 4, 1, 2, true, true},     // a Weibull batch over the load level
      {2, 1, 4, 1, 3, true, true},     // a log-normal batch
      {2, 1, 4, 1, 1, false, false},   // Beta lies over the range it is given
      {2, 1, 4, 2, 2, true, false},    // already typed: no batch to leave
      {2, 1, 2, 1, 2, true, false},    // a spectrum shown as a distribution keeps its levels
      {2, 2, 4, 1, 2, true, false},    // over the endurance limit the range is not stepped
      {2, 3, 4, 1, 3, true, false},    // over Kt
      {1, 1, 4, 1, 2, false, false},   // a single case
  };
  for (const Case& c : cases) {
    ProgramState s;
    s.analysisOptions.AnalysisMode = c.mode;
    s.analysisOptions.MasterCurveParameter = c.parameter;
    s.analysisOptions.LoadingType = c.type;
    s.loadingDbState.LoadingSource = c.source;
    SCOPED_TRACE(testing::Message() << c.mode << "/" << c.parameter << " type " << c.type << " source " << c.source
                                    << " law " << c.law);
    EXPECT_EQ(MasterCurveRefusesLaw(s.analysisOptions, c.law), c.menuAsks);
    EXPECT_EQ(LeavingBatchRefusedByMasterCurve(s, c.law), c.leavingAsks);
  }
}

// Yes makes the job a single case at one endurance limit; No changes nothing.
TEST(MasterCurveLaw, YesMakesASingleCase) {
  for (const int answer : {kAnswerYes, kAnswerNo}) {
    ProgramState s;
    s.analysisOptions.AnalysisMode = 2;
    s.analysisOptions.MasterCurveParameter = 1;
    s.materialData.SeFrom = 100;
    s.materialData.SeTo = 300;
    FakeHost host;
    host.QueueAnswer(answer);
    const bool yes = answer == kAnswerYes;
    EXPECT_EQ(ConfirmSingleCaseForLaw(s, host), yes);
    ASSERT_EQ(host.messages.size(), 1u);
    const FakeHost::Message& m = host.messages[0];
    EXPECT_EQ(m.text,
              "Master Curve cannot be determined for Load parameter if Weibull or Log-normal distribution is "
              "selected.\rWould you lie to continue?");
    EXPECT_EQ(m.title, " Loading Data");
    EXPECT_EQ(m.buttons, MsgButtons::YesNo);
    EXPECT_EQ(m.icon, MsgIcon::Question);
    EXPECT_EQ(m.defaultButton, 1);
    EXPECT_EQ(s.analysisOptions.AnalysisMode, yes ? 1 : 2);
    EXPECT_EQ(s.materialData.SeTo, yes ? 100.0f : 300.0f) << "one endurance limit in a single case";
  }
}

}  // namespace
