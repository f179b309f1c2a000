#include "shell/long_work.h"

#include <gtest/gtest.h>

#include "program_state.h"
#include "support/fake_host.h"

TEST(CommandDuringWork, OnlyLookingBrakeSaveAndExitGetThroughWork) {
  using namespace long_work;
  struct Case {
    int16_t work;
    UserCommand command;
    DuringWork effect;
  };
  const Case cases[] = {
      // No work: everything runs.
      {kNone, {"mnu_start", 0}, DuringWork::Runs},
      {kNone, {"SNmt"}, DuringWork::Runs},
      // Open, typing, the data services and the problem definition are refused.
      {kCalculation, {"mnu_start", 0}, DuringWork::Refused},
      {kSimulation, {"mnu_start", 0}, DuringWork::Refused},
      {kJobFile, {"mnu_start", 0}, DuringWork::Refused},
      {kPrint, {"mnu_start", 0}, DuringWork::Refused},
      {kCalculation, {"SNmt"}, DuringWork::Refused},
      {kSimulation, {"cmd_data_next"}, DuringWork::Refused},
      {kCalculation, {"mnu_target"}, DuringWork::Refused},
      {kSimulation, {"mnu_calculate"}, DuringWork::Refused},
      {kCalculation, {""}, DuringWork::Refused},
      {kSimulation, {kWindowClosed}, DuringWork::Refused},
      // Brake is the simulation's own; the options' Run is not.
      {kSimulation, {"cmd_MCS_opt", 1}, DuringWork::Runs},
      {kSimulation, {"cmd_MCS_opt", 0}, DuringWork::Refused},
      {kCalculation, {"cmd_MCS_opt", 1}, DuringWork::Refused},
      // Looking only.
      {kSimulation, {"mnu_about"}, DuringWork::Runs},
      {kCalculation, {"cmd_about"}, DuringWork::Runs},
      {kPrint, {"mnu_hlp_ind"}, DuringWork::Runs},
      {kCalculation, {"mnu_file", -1, true}, DuringWork::Runs},
      {kSimulation, {"scroll_CLO", -1, false, true}, DuringWork::Runs},
      // Save waits; Exit and the main window's close box stop the work and end.
      {kCalculation, {"mnu_start", 1}, DuringWork::Waits},
      {kJobFile, {"mnu_start", 1}, DuringWork::Waits},
      {kSimulation, {"mnu_start", 2}, DuringWork::StopsWorkThenEnds},
      {kHistoryRead, {kMainWindowClosed}, DuringWork::StopsWorkThenEnds},
      // The browser's read stops when the browser goes: its Close. Open is
      // refused there as in other work.
      {kHistoryRead, {"Cmd_Load_Db_Cancel"}, DuringWork::Runs},
      {kHistoryRead, {"mnu_start", 0}, DuringWork::Refused},
      {kHistoryRead, {"Cmd_Load_Db_Next"}, DuringWork::Refused},
      // Once the history is read and the browser gone.
      {kTakenBatchShown, {"mnu_start", 0}, DuringWork::Refused},
      {kTakenBatchShown, {"mnu_start", 1}, DuringWork::Waits},
      {kCalculation, {"Cmd_Load_Db_Cancel"}, DuringWork::Refused},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CommandDuringWork(c.work, c.command), c.effect)
        << "work " << c.work << ", " << c.command.name << "(" << c.command.index << ")";
}

TEST(LongWork, NestedWorkKeepsTheOuterMarkAndExitBrakes) {
  ProgramState s;
  {
    const LongWork outer(s.shellState, long_work::kJobFile);
    EXPECT_TRUE(outer.Outermost());
    {
      const LongWork inner(s.shellState, long_work::kHistoryRead);
      EXPECT_FALSE(inner.Outermost());
      EXPECT_EQ(s.shellState.LongWork, long_work::kHistoryRead);
    }
    EXPECT_EQ(s.shellState.LongWork, long_work::kJobFile);
    FakeHost host;
    EXPECT_TRUE(RequestEndAfterWork(s, host));
    EXPECT_TRUE(host.messages.empty());
  }
  EXPECT_FALSE(LongWorkRuns(s.shellState));
  EXPECT_TRUE(WorkToStop(s.shellState));
  EXPECT_EQ(s.mcsSettings.BrakeRequested, -1);
}

TEST(RequestEndAfterWork, AsksFirstWhereTheFatigueDatabaseHoldsChangesAndCancelLeavesTheWorkGoing) {
  struct Case {
    bool changed;
    bool endAskedBefore;
    int answer;  // 0: no question expected
    bool ends;
  };
  const Case cases[] = {
      {false, false, 0, true},
      {true, false, kAnswerOK, true},
      {true, false, kAnswerCancel, false},
      // A second Exit during the same work: the first was answered.
      {true, true, 0, true},
  };
  for (const Case& c : cases) {
    ProgramState s;
    s.fatigueDbState.FatigueBatchCount = 1;
    s.fatigueDbState.FatigueDbModified = c.changed ? 1 : 0;
    s.shellState.EndAfterWork = c.endAskedBefore ? 1 : 0;
    const LongWork work(s.shellState, long_work::kSimulation);
    FakeHost host;
    if (c.answer) host.QueueAnswer(c.answer);
    EXPECT_EQ(RequestEndAfterWork(s, host), c.ends) << c.changed << c.endAskedBefore << c.answer;
    ASSERT_EQ(host.messages.size(), c.answer ? 1u : 0u);
    if (c.answer) {
      EXPECT_EQ(host.messages[0].text, "Changes in the Fatigue Database will be lost!  ");
      EXPECT_EQ(host.messages[0].title, "Exit Program");
      EXPECT_EQ(host.messages[0].buttons, MsgButtons::OKCancel);
    }
    EXPECT_EQ(WorkToStop(s.shellState), c.ends);
    EXPECT_EQ(s.mcsSettings.BrakeRequested == -1, c.ends) << "the work stops only when the program is to end";
    // The end after the work asks nothing more.
    if (!c.ends) continue;
    EXPECT_TRUE(MayEndProgram(s, host));
    EXPECT_EQ(host.messages.size(), c.answer ? 1u : 0u);
  }
}
