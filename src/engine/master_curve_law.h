#pragma once

#include "platform/host.h"

struct AnalysisOptions;
struct ProgramState;

// A master curve is not determined over a Weibull or log-normal loading:
// the question that offers a single case instead, and where it is asked.

// The distribution law `law` (1 Beta, 2 Weibull, 3 log-normal) chosen in the
// diagram's law menu asks the question: a Weibull or log-normal in a master
// curve.
bool MasterCurveRefusesLaw(const AnalysisOptions& options, int law);

// Leaving the database batch for keyboard input asks it too when the loading
// is a distribution of the batch that would then be a typed Weibull or
// log-normal of `law` in a master curve over the load level: the largest
// range of a typed one follows from Q and R, which the master curve's upper
// end cannot be.
bool LeavingBatchRefusedByMasterCurve(const ProgramState& s, int law);

// "Master Curve cannot be determined ..." Yes/No with Yes as default. Yes
// makes the job a single case at one endurance limit and returns true; No
// leaves everything as it was and returns false.
bool ConfirmSingleCaseForLaw(ProgramState& s, Host& host);
