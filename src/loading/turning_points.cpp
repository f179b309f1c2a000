#include "loading/turning_points.h"

#include <algorithm>

#include "loading/selected_batch.h"
#include "program_state.h"

int32_t RepeatedHistoryCycles(const std::vector<float>& history, int32_t n) {
  n = std::clamp<int32_t>(n, 0, history.empty() ? 0 : static_cast<int32_t>(history.size()) - 1);
  if (n == 0) return 0;
  const float* h = history.data();
  TurningPointReader reader;
  int32_t kept = 0;
  auto keep = [&kept](float) { ++kept; };
  reader.Read(h, 1, n, keep);
  reader.Read(h, 1, 1, keep);  // the next block's first point closes the round
  if (reader.HeldCount() < 2) return 0;  // one value held throughout
  // The round's turning points: the points read, but h(1) only once, and not
  // at all where the last leg and the first run the same way through it.
  int32_t j = 2;
  while (j <= n && h[j] == h[1]) ++j;
  if (j > n) return 0;  // no value other than h(1) (a value that equals nothing)
  const bool firstLegRises = h[j] > h[1];
  const bool lastLegRises = reader.Held(1) > reader.Held(0);
  const int32_t points = kept + reader.HeldCount() - (firstLegRises == lastLegRises ? 2 : 1);
  return points / 2;
}

int32_t HistoryCyclesPerBlock(const ProgramState& s) {
  return RepeatedHistoryCycles(s.loadingData.HistoryPoints, HistoryPointsInUse(s));
}
