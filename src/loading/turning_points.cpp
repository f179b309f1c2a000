#include "loading/turning_points.h"

#include <algorithm>

#include "loading/selected_batch.h"
#include "platform/runtime/whole_numbers.h"
#include "program_state.h"

int32_t TurningPointCount(const std::vector<float>& history, int32_t n) {
  n = std::clamp<int32_t>(n, 0, history.empty() ? 0 : static_cast<int32_t>(history.size()) - 1);
  TurningPointReader reader;
  int32_t kept = 0;
  reader.Read(history.data(), 1, n, [&kept](float) { ++kept; });
  return kept + reader.HeldCount();
}

bool HistoryCyclesPerBlock(const ProgramState& s, int32_t& cycles) {
  const int32_t points = TurningPointCount(s.loadingData.HistoryPoints, HistoryPointsInUse(s));
  return TryCLng((static_cast<double>(points) - 1.0) / 2.0, cycles);
}
