/*
 * Sets LevelCount by loading type: 1 for a constant amplitude, LoadingLevelCount for a spectrum; a
 * history or distribution leaves it untouched.
 */
#include "loading/level_count.h"

#include "loading/selected_batch.h"
#include "program_state.h"

void SettleLevelCount(ProgramState& s) {
  LoadingData& ld = s.loadingData;
  const int16_t type = s.analysisOptions.LoadingType;
  if (type == loading_type::kHistory || type == loading_type::kDistribution) return;
  ld.LevelCount = static_cast<int16_t>(type == loading_type::kConstantAmplitude ? 1 : LoadingLevelCount(s));
}
