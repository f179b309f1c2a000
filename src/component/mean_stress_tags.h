#pragma once

struct ProgramState;

// The mean-stress tags (ResultsDisplay: MseTag, MseTag2) that the summary
// box, the reports, the diagram titles and the simulation results show.

// The tags of a job whose loading's mean stress is not taken: both read
// "MSE(-)  ".
inline constexpr const char* kMseNeglectedTag = "MSE(-)  ";

// The tags of a job whose mean-stress effect is accounted: MseTag "MSE(+): "
// with a feature specimen (the mean-stress notch factor follows it) or
// "MSE(+)" with a plain one, MseTag2 "MSE(+)". A distribution loading is
// worked out without its mean stress whatever the option, so its tags read
// kMseNeglectedTag: whatever sets the tags (the summary box, an input that
// refreshes the effective strengths) says the same of one job.
void SetAccountedMeanStressTags(ProgramState& s);
