#include "loading/level_count.h"

#include <algorithm>

#include "program_state.h"

void SettleLevelCount(ProgramState& s) {
  LoadingData& ld = s.loadingData;
  const int16_t type = s.analysisOptions.LoadingType;
  if (type == loading_type::kHistory || type == loading_type::kDistribution) return;
  ld.LevelCount = type == loading_type::kConstantAmplitude ? int16_t{1}
                                                            : std::clamp<int16_t>(ld.SpectrumLevelCount, 0, kLevelMax);
}
