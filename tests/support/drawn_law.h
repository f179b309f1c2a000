#pragma once

// What a random variable of the table draws, against what the
// random-variable dialog shows for it: for the tests of the files that hold
// random variables.

#include <cstdint>

#include "montecarlo/random_variable_edit.h"
#include "montecarlo/random_variate.h"

// The law the dialog shows for slot `slot` as it opens on it: the working
// record's type, A and B.
inline RandomVariablePanel ShownLaw(RandomVariableTable t, int16_t slot) {
  RandomVariablePanel p;
  OpenRandomVariable(t, p, slot);
  return p;
}

// The mean of `n` variates of slot `slot` with its bounds opened wide, so
// that it is the mean of the law the slot draws (1 for every law the dialog
// defines), from the endurance limit's first seed.
inline double DrawnMean(RandomVariableTable t, int16_t slot, int n = 100000) {
  t.RvXmin[slot] = -1e30f;
  t.RvXmax[slot] = 1e30f;
  t.RvLastUniform[slot] = 0.0f;
  double seed = 3413432.0, sum = 0.0;
  for (int i = 0; i < n; ++i) sum += GenerateRandomVariate(t, t.RvType[slot], slot, seed);
  return sum / n;
}
