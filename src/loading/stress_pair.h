#pragma once

#include <cstdint>

struct LoadingData;

// The maximum and minimum stress of a stress pair given by a range and the
// input mode (1 range and minimum, 2 amplitude and mean): maximum = range /
// mode + minimum-or-mean, minimum = range / mode x (1 - mode) +
// minimum-or-mean, exchanged so that the maximum is not below the minimum.

struct StressPair {
  float max = 0.0f;
  float min = 0.0f;
};

// The pair of `range` with `minOrMean` under input mode `mode`.
StressPair StressPairOf(float range, float minOrMean, int16_t mode);

// The pair of the loading in use, from StressRange and StressMinOrMean:
// SpectrumSmax and SpectrumSmin, and their copies LoadSmax and LoadSmin.
void DeriveStressPair(LoadingData& loading);

// The pair of a loading typed without batch levels, from StressRangeTo and
// StressMinOrMeanInput: SpectrumSmax and SpectrumSmin only.
void DeriveTypedStressPair(LoadingData& loading);
