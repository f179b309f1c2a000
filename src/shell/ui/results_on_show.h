#pragma once

class FormMain;

// What the screen shows of a calculation (the life, the damage bars, the
// master curve, the report's menu items) is the calculation of the job as
// it stands, or nothing. Once a command has been handled, in any window of
// the program, the results go if the job no longer reads what their
// calculation read; so no handler of an input needs to take them away.
void InstallResultsOnShowCheck(FormMain& main);

// Takes away results whose job has changed since they were calculated.
void TakeAwayOutdatedResults(FormMain& main);
