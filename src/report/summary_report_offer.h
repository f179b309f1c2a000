#pragma once

struct ProgramState;

// Whether the summary report may stand beside the simulation results in
// memory. The report tells the job in memory and the results view shows the
// results of the simulation that ran last, so the report goes with them only
// while the job as it stands would give those results: while what its runs
// read (SimulationInputsOf) is what the simulation's runs read. The units on
// show, the captions and texts of the job and a change undone leave it; any
// change of what the runs read takes it away. A results file opened has no
// report (it holds another job's lives, or this job's as it was, and only
// part of what the report tells of a job).
bool SummaryReportOffered(const ProgramState& s);
