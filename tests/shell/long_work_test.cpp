#include "shell/long_work.h"

#include <gtest/gtest.h>

#include "program_state.h"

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
      // The browser's read stops when the browser goes: its Cancel and Open.
      {kHistoryRead, {"Cmd_Load_Db_Cancel"}, DuringWork::Runs},
      {kHistoryRead, {"mnu_start", 0}, DuringWork::Runs},
      {kHistoryRead, {"Cmd_Load_Db_Next"}, DuringWork::Refused},
      // Once the history is read and the browser gone, Open waits for nothing.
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
    RequestEndAfterWork(s);
  }
  EXPECT_FALSE(LongWorkRuns(s.shellState));
  EXPECT_TRUE(WorkToStop(s.shellState));
  EXPECT_EQ(s.mcsSettings.BrakeRequested, -1);
}
