#pragma once

#include <string>

struct ProgramState;

// Whether the summary report may stand beside the simulation results in
// memory. The report tells the job in memory and the results view shows the
// results of the simulation that ran last, so the report goes with them only
// while the job is the one that simulation ran: as the report tells it, in
// the same words and values. A results file opened has no report (it holds
// another job's lives, or this job's as it was, and only part of what the
// report tells of a job); a job changed after its simulation has none until
// it is as it was again or is simulated anew.

// The job as the summary report tells it: its lines from the subject to the
// options, with a probabilistic single case's simulation options, in the
// file's and in the printer's wording. The window texts the report copies
// are taken as the job holds them (the notch factors' wordings; the
// printer's lines give the value of the notch box).
std::string ReportedJobOf(const ProgramState& s);

// Notes the job in memory as the one whose simulation's lives were just read
// back (McsResults::ReportedJob).
void NoteSimulatedJob(ProgramState& s);

// Whether the summary report is offered beside the simulation results in
// memory: only where their lives are a simulation's of the job in memory, as
// the report tells it.
bool SummaryReportOffered(const ProgramState& s);
