#pragma once

#include <cstdint>
#include <string_view>

#include "shell/shell_state.h"

class Host;
struct ProgramState;

// Work that lets events through while it runs (the window keeps painting,
// Brake and the progress need them): a calculation, a simulation, a stress
// history read, a job file opened or saved, a print. A command chosen
// meanwhile would run inside that work and change what it reads or writes,
// or show a result of no job: while it runs, the rule below decides what a
// user's command does.
namespace long_work {
inline constexpr int16_t kNone = 0;
inline constexpr int16_t kCalculation = 1;  // Calculate of a deterministic job
inline constexpr int16_t kSimulation = 2;   // the Monte Carlo simulation and its results
inline constexpr int16_t kHistoryRead = 3;  // the loading browser's Select or Show reading a stress history
inline constexpr int16_t kJobFile = 4;      // a job file opened or saved
inline constexpr int16_t kPrint = 5;        // printing, a bitmap or copy of the screen, a report
// The loading browser's Select showing the batch it has read: the browser,
// and its Close with it, are gone.
inline constexpr int16_t kTakenBatchShown = 6;
}  // namespace long_work

// What a user's command does while long work runs.
enum class DuringWork {
  Runs,               // it only looks, or it is the work's own control (Brake)
  Refused,            // nothing changes; the user hears the beep
  Waits,              // it runs as soon as the work has ended (Save writes the job as it then stands)
  StopsWorkThenEnds,  // Exit: the work stops as Brake stops it, then the program ends
};

// A user's command as the rule sees it: a menu item or control by name and
// index, a window's close box, or the bare window.
struct UserCommand {
  std::string_view name;  // the menu item or control; kMainWindowClosed, kWindowClosed, or "" for the bare window
  int index = -1;
  bool menuTitle = false;  // a menu that opens its items
  bool scrollBar = false;  // it only moves what is on show
};
inline constexpr std::string_view kMainWindowClosed = "(main window closed)";
inline constexpr std::string_view kWindowClosed = "(window closed)";

DuringWork CommandDuringWork(int16_t work, const UserCommand& command);

// Marks long work of one kind for its lifetime; work started inside other
// work keeps the outer kind's mark when it ends.
class LongWork {
 public:
  LongWork(ShellState& shell, int16_t kind) : shell_(shell), before_(shell.LongWork) { shell_.LongWork = kind; }
  ~LongWork() { shell_.LongWork = before_; }
  LongWork(const LongWork&) = delete;
  LongWork& operator=(const LongWork&) = delete;
  // Whether this is the outermost work: when it ends no work runs.
  bool Outermost() const { return before_ == long_work::kNone; }

 private:
  ShellState& shell_;
  int16_t before_;
};

// True while long work runs.
inline bool LongWorkRuns(const ShellState& shell) { return shell.LongWork != long_work::kNone; }

// The question before the program ends, where the fatigue database holds
// changes not saved: whether they may be lost (OK) or the program stays
// (Cancel). True when the program may end. An end that the user asked for
// during long work was answered then: the end that follows the work asks
// nothing.
bool MayEndProgram(const ProgramState& s, Host& host);

// Exit chosen during long work (or the main window's close box): the user
// is asked first (MayEndProgram), while the work waits; Cancel leaves the
// work going on as if nothing had been chosen. Otherwise the work is asked
// to stop (a simulation as by Brake, a history read as by closing the
// browser, a calculation at its next look at the events), and the program
// is to end once it has. True when the end is asked for.
bool RequestEndAfterWork(ProgramState& s, Host& host);
// Whether the work is to stop because the program is to end.
inline bool WorkToStop(const ShellState& shell) { return shell.EndAfterWork != 0; }
