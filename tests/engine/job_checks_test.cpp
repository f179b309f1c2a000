/*
 * Table-driven gtest cases for the loading and mean-stress checks. Each case builds a fresh
 * ProgramState, fills the selected batch's entries in loadingDatabase and their copies in
 * loadingData, then compares LoadingReadyFor or MeanStressQuestionWord with the expected value.
 * AskMeanStressQuestion runs against a FakeHost whose queued answer is returned when the message
 * is shown. The test then reads back the recorded messages and beeps, and the options the answer
 * changed.
 */
#include "engine/job_checks.h"

#include <gtest/gtest.h>

#include "program_state.h"
#include "support/fake_host.h"

namespace {

TEST(LoadingReadyFor, FollowsTheSelectedBatch) {
  struct Case {
    int type;
    int16_t source;
    int32_t points;
    float levels, r;
    bool ready;
  };
  // Read across: type 3 is ready with nothing set; type 2 needs levels and type 1 needs points;
  // type 4 is ready from source 2, but from source 1 only with a nonzero R (2.5); type 5 is
  // refused even with every count set.
  const Case cases[] = {
      {3, 1, 0, 0, 0, true},   {2, 1, 0, 0, 0, false},  {2, 1, 0, 4, 0, true},  {1, 1, 0, 4, 0, false},
      {1, 1, 1, 0, 0, true},   {4, 2, 0, 0, 0, true},   {4, 1, 0, 0, 0, false}, {4, 1, 0, 0, 2.5f, true},
      {5, 2, 9, 9, 9, false},
  };
  for (const Case& c : cases) {
    ProgramState s;
    s.loadingDbState.SelectedLoadingBatch = 7;
    s.loadingDbState.LoadingSource = c.source;
    s.loadingDatabase.BatchPointCount[7] = c.points;
    s.loadingDatabase.BatchLevelCount[7] = c.levels;
    s.loadingData.SpectrumLevelCount = static_cast<int16_t>(c.levels);  // as taking the batch copies them
    s.loadingDatabase.BatchR[7] = c.r;
    // The streamed type, source and points name the failing row, because the loop gives no index.
    EXPECT_EQ(LoadingReadyFor(c.type, s), c.ready) << c.type << " " << c.source << " " << c.points;
  }
}

// A batch taken as one loading type and used as another by the problem
// definition: a spectrum or a distribution of the batch waits while the
// batch's cycles per block are no count (its Select refuses the batch).
TEST(LoadingReadyFor, ASpectrumOrDistributionWaitsWhileTheBatchsCyclesPerBlockAreNoCount) {
  struct Case {
    int type;
    float blockCycles;
    bool ready;
  };
  // 3.0e9 lies above the int32 maximum of 2147483647 and -5 is negative; both keep types 2 and 4
  // waiting. 200000 and 0 let them through, and types 1 and 3 are ready whatever the field holds.
  const Case cases[] = {
      {2, 3.0e9f, false}, {4, 3.0e9f, false}, {2, -5.0f, false}, {1, 3.0e9f, true},
      {3, 3.0e9f, true},  {2, 200000, true},  {4, 0, true},
  };
  for (const Case& c : cases) {
    ProgramState s;
    s.loadingDbState.SelectedLoadingBatch = 7;
    s.loadingDbState.LoadingSource = 1;
    s.loadingDatabase.BatchPointCount[7] = 9;
    s.loadingDatabase.BatchLevelCount[7] = 4;
    s.loadingData.SpectrumLevelCount = 4;
    s.loadingDatabase.BatchR[7] = 2.5f;
    s.loadingDatabase.BatchBlockCycles[7] = c.blockCycles;
    EXPECT_EQ(LoadingReadyFor(c.type, s), c.ready) << c.type << " " << c.blockCycles;
  }
}

TEST(LoadingReadyFor, ABatchNumberOutsideTheDatabaseFitsOnlyConstantAmplitude) {
  // Each number lies outside the database, so no batch counts can back a loading type; only type
  // 3, which needs none, stays ready.
  for (int16_t batch : {-1, 21, 25}) {
    ProgramState s;
    s.loadingDbState.SelectedLoadingBatch = batch;
    s.loadingDbState.LoadingSource = 1;
    EXPECT_TRUE(LoadingReadyFor(3, s)) << batch;
    for (int type : {1, 2, 4}) EXPECT_FALSE(LoadingReadyFor(type, s)) << batch << " " << type;
  }
}

TEST(MeanStressQuestionWord, AskedOnlyWhereBatchAndOptionDisagree) {
  struct Case {
    int16_t type, option;
    float su;
    int32_t points;
    int16_t answered;
    const char* word;
  };
  // For types 2 and 4, the word is "Without" where option 2 meets a batch with Su 0 or 1, and
  // "With" where option 1 meets Su 400. No points, an earlier answer, or type 3 give an empty
  // word.
  const Case cases[] = {
      {2, 2, 0.0f, 1, 0, "Without"}, {2, 2, 1.0f, 1, 0, "Without"}, {4, 2, 0.0f, 1, 0, ""},
      {2, 1, 400.0f, 1, 0, "With"},  {4, 1, 400.0f, 1, 0, "With"},  {2, 2, 400.0f, 1, 0, ""},
      {2, 2, 0.0f, 0, 0, ""},        {2, 2, 0.0f, 1, 1, ""},        {3, 1, 400.0f, 1, 0, ""},
  };
  for (const Case& c : cases) {
    ProgramState s;
    s.analysisOptions.LoadingType = c.type;
    s.analysisOptions.MeanStressOption = c.option;
    s.loadingDbState.SelectedLoadingBatch = 1;
    s.loadingDatabase.BatchSu[1] = c.su;
    s.loadingDatabase.BatchPointCount[1] = c.points;
    s.results.MseQuestionAnswered = c.answered;
    EXPECT_EQ(MeanStressQuestionWord(s), c.word) << c.type << " " << c.option << " " << c.su;
  }
}

TEST(AskMeanStressQuestion, YesMarksTheBatchNoNeglectsTheMeanStress) {
  struct Case {
    float su;
    int answer;
    MeanStressAnswer result;
    int16_t option, answered;
  };
  const Case cases[] = {
      {400.0f, 0, MeanStressAnswer::NotAsked, 2, 0},
      {0.0f, kAnswerYes, MeanStressAnswer::Yes, 2, 1},
      {0.0f, kAnswerNo, MeanStressAnswer::No, 1, 0},
  };
  for (const Case& c : cases) {
    ProgramState s;
    FakeHost host;
    s.analysisOptions.LoadingType = 2;
    s.loadingDbState.SelectedLoadingBatch = 1;
    s.loadingDatabase.BatchSu[1] = c.su;
    s.loadingDatabase.BatchPointCount[1] = 1;
    // Answer 0 queues nothing; with Su 400 no question is expected, so the host is never asked.
    if (c.answer) host.QueueAnswer(c.answer);
    EXPECT_EQ(AskMeanStressQuestion(s, host), c.result) << c.answer;
    EXPECT_EQ(s.analysisOptions.MeanStressOption, c.option);
    EXPECT_EQ(s.results.MseQuestionAnswered, c.answered);
    // ASSERT ends the case before messages[0] is read when the count is wrong.
    ASSERT_EQ(host.messages.size(), c.answer ? 1u : 0u);
    if (!c.answer) continue;
    EXPECT_EQ(host.messages[0].text, "Data Without Mean Stress Effect!\r          Continue?");
    EXPECT_EQ(host.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(host.messages[0].icon, MsgIcon::Question);
    EXPECT_EQ(host.messages[0].defaultButton, 2);
    EXPECT_EQ(host.messages[0].title, "Current Data Batch");
    EXPECT_EQ(host.beeps, 1);
  }
}

}  // namespace
