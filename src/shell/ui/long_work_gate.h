#pragma once

#include <cstdint>

#include "shell/long_work.h"

class FormMain;

// Gives every window of the program the input gate of long work: while work
// runs, a user's command does what CommandDuringWork says (a refused one
// beeps), whether it comes by real input or from a control's own action.
void InstallLongWorkGate(FormMain& main);

// Marks a handler's long work for its lifetime. When the outermost work
// ends, a command that waited for it runs, or, after Exit during the work,
// the program ends. Make it at the head of the handler, so that it ends
// after everything the handler shows.
class LongWorkScope {
 public:
  LongWorkScope(FormMain& main, int16_t kind);
  ~LongWorkScope();
  LongWorkScope(const LongWorkScope&) = delete;
  LongWorkScope& operator=(const LongWorkScope&) = delete;

 private:
  FormMain& main_;
  LongWork work_;
};
