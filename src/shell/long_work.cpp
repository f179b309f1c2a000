#include "shell/long_work.h"

#include "material/fatigue_db_changes.h"
#include "program_state.h"

namespace {

inline constexpr int16_t kAnyWork = -1;

constexpr const char* kExitTitle = "Exit Program";
constexpr const char* kChangesLostAtExit = "Changes in the Fatigue Database will be lost!  ";

struct DuringWorkRow {
  std::string_view name;
  int index;
  int16_t work;  // kAnyWork for every kind
  DuringWork effect;
};

// The commands that do something else than refuse while work runs; every
// command not named here is refused.
constexpr DuringWorkRow kDuringWork[] = {
    // Looking only: the About box and its OK, the help.
    {"mnu_about", -1, kAnyWork, DuringWork::Runs},
    {"cmd_about", -1, kAnyWork, DuringWork::Runs},
    {"mnu_hlp_ind", -1, kAnyWork, DuringWork::Runs},
    // Save writes the job as it stands once the work has ended.
    {"mnu_start", 1, kAnyWork, DuringWork::Waits},
    // Exit, and the main window's close box.
    {"mnu_start", 2, kAnyWork, DuringWork::StopsWorkThenEnds},
    {kMainWindowClosed, -1, kAnyWork, DuringWork::StopsWorkThenEnds},
    // The simulation's Brake.
    {"cmd_MCS_opt", 1, long_work::kSimulation, DuringWork::Runs},
    // The browser's reading of a history (Select, Show) stops when the
    // browser goes: its Close. Open is refused there as in other work: run
    // inside the read, it would read its job's batch while the read still
    // holds the browser.
    {"Cmd_Load_Db_Cancel", -1, long_work::kHistoryRead, DuringWork::Runs},
};

}  // namespace

DuringWork CommandDuringWork(int16_t work, const UserCommand& command) {
  if (work == long_work::kNone || command.menuTitle || command.scrollBar) return DuringWork::Runs;
  for (const DuringWorkRow& row : kDuringWork)
    if (row.name == command.name && row.index == command.index && (row.work == kAnyWork || row.work == work))
      return row.effect;
  return DuringWork::Refused;
}

bool MayEndProgram(const ProgramState& s, Host& host) {
  if (WorkToStop(s.shellState)) return true;
  return MayLoseFatigueDbChanges(s, host, kExitTitle, kChangesLostAtExit);
}

bool RequestEndAfterWork(ProgramState& s, Host& host) {
  if (!MayEndProgram(s, host)) return false;
  s.shellState.EndAfterWork = 1;
  s.mcsSettings.BrakeRequested = -1;
  return true;
}
