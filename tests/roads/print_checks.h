#pragma once

// What a print step wrote holds what the program shows: the summary report
// printed (a PDF, where no printer is installed) shows every line of the
// report as the program makes it for the printer; a bitmap of a window has
// the window's size; a screen printed or copied is a PDF of one page. A
// summary report, printed or written to a file, stands beside no results
// file's results, beside a simulation's results only while the job's runs
// would read what that simulation's read (simulated_job.h), and gives no
// life of 0 cycles for a finite life.

#include "roads/road.h"
#include "roads/road_failure.h"

namespace roads {

class RoadUser;
class SimulatedJob;

// The failure (check "print") of what `step` (a print or the summary report
// to a file) wrote, none where it is right or wrote nothing (a command that
// beeped while the program was busy, or whose output failed with its
// message). `job` is the job of the last simulation noted on the road.
MaybeFailure PrintFault(RoadUser& user, const Step& step, const SimulatedJob& job);

// The failure (check "print") after `step` where the second window, worked
// in, offers its summary report, which tells the job in memory, beside the
// results of a results file opened, or beside a simulation's results where
// the runs of the job would no longer read what `job` noted of that
// simulation's runs.
MaybeFailure ReportOfferedFault(RoadUser& user, const Step& step, const SimulatedJob& job);

// A road that calculates a job and gives every print command of the main
// window, a key, print setup and the help (done headless and by real input).
extern const char* const kPrintingRoad;

}  // namespace roads
