/*
 * Whether a probabilistic analysis counts damage below the fatigue limit.
 */
#include "engine/analysis_records.h"
#include "engine/damage.h"
#include "program_state.h"

bool CountsBelowFatigueLimit(const ProgramState& s) {
  return s.analysisOptions.AnalysisKind == analysis_kind::kProbabilistic && s.mcsSettings.NeglectFatigueLimit != 0;
}
