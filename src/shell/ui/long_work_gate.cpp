#include "shell/ui/long_work_gate.h"

#include "program_state.h"
#include "shell/ui/about_frame_panel.h"
#include "shell/ui/form_main.h"
#include "shell/ui/form_show.h"
#include "shell/ui/warranty_dialog.h"
#include "shell/user_messages.h"

namespace {

UserCommand CommandOf(const FormMain& main, const UserInput& in) {
  if (in.closedWindow) return {in.closedWindow == &main ? kMainWindowClosed : kWindowClosed};
  if (in.menu) return {in.menu->Name(), in.menu->Index(), !in.menu->Items().empty()};
  if (in.control) {
    const ControlKind kind = in.control->Kind();
    const bool scrollBar = kind == ControlKind::HScrollBar || kind == ControlKind::VScrollBar;
    return {in.control->Name(), in.control->Index(), false, scrollBar};
  }
  return {};
}

bool AdmitDuringWork(FormMain& main, const UserInput& in) {
  ProgramState& s = main.state();
  ShellState& shell = s.shellState;
  if (!LongWorkRuns(shell)) return true;
  const UserCommand command = CommandOf(main, in);
  switch (CommandDuringWork(shell.LongWork, command)) {
    case DuringWork::Runs:
      return true;
    case DuringWork::Waits:
      shell.CommandAfterWork = std::string(command.name);
      shell.CommandAfterWorkIndex = static_cast<int16_t>(command.index);
      return false;
    case DuringWork::StopsWorkThenEnds:
      RequestEndAfterWork(s, main.host());
      return false;
    case DuringWork::Refused:
      if (in.starts) BeepIfEnabled(shell, main.host());
      return false;
  }
  return false;
}

// The menu command that waited for the work, chosen again now.
void RunWaitingCommand(FormMain& main) {
  ShellState& shell = main.state().shellState;
  if (shell.CommandAfterWork.empty()) return;
  const std::string name = shell.CommandAfterWork;
  const int index = shell.CommandAfterWorkIndex;
  shell.CommandAfterWork.clear();
  shell.CommandAfterWorkIndex = -1;
  main.menu(name, index).click();
}

// The input gate: long work's rule, then About's (a command let through
// after the work About opened over has ended takes the window from it).
bool AdmitUserInput(FormMain& main, const UserInput& in) {
  if (!AdmitDuringWork(main, in)) return false;
  if (in.starts) main.about().CommandComes(in, CommandOf(main, in));
  return true;
}

}  // namespace

void InstallLongWorkGate(FormMain& main) {
  const auto gate = [&main](const UserInput& in) { return AdmitUserInput(main, in); };
  main.inputGate = gate;
  main.formShow().inputGate = gate;
  main.dialog().inputGate = gate;
}

LongWorkScope::LongWorkScope(FormMain& main, int16_t kind) : main_(main), work_(main.state().shellState, kind) {}

LongWorkScope::~LongWorkScope() {
  if (!work_.Outermost()) return;
  ShellState& shell = main_.state().shellState;
  shell.LongWork = long_work::kNone;  // the work has ended before what follows it runs
  if (WorkToStop(shell)) {
    shell.CommandAfterWork.clear();
    main_.Unload();  // asks nothing: the user answered when the end was chosen
    shell.EndAfterWork = 0;
    return;
  }
  RunWaitingCommand(main_);
}
