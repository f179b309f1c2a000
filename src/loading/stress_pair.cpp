/*
 * Turns a stress range and a minimum or mean into a maximum and minimum stress and stores them in
 * the loading record. DeriveStressPair also copies them to LoadSmax and LoadSmin.
 */
#include "loading/stress_pair.h"

#include <utility>

#include "loading/loading_records.h"

namespace {

void SetPair(LoadingData& l, float range, float minOrMean) {
  const StressPair pair = StressPairOf(range, minOrMean, l.StressInputMode);
  l.SpectrumSmax = pair.max;
  l.SpectrumSmin = pair.min;
}

}  // namespace

StressPair StressPairOf(float range, float minOrMean, int16_t mode) {
  const float m = mode;
  const float part = range / m;
  // Mode 2, range 100, mean 10: part 50, max 60, min -40.
  StressPair pair{part + minOrMean, part * (1 - m) + minOrMean};
  if (pair.max < pair.min) std::swap(pair.max, pair.min);
  return pair;
}

void DeriveStressPair(LoadingData& l) {
  SetPair(l, l.StressRange, l.StressMinOrMean);
  l.LoadSmax = l.SpectrumSmax;
  l.LoadSmin = l.SpectrumSmin;
}

void DeriveTypedStressPair(LoadingData& l) { SetPair(l, l.StressRangeTo, l.StressMinOrMeanInput); }
