#pragma once

// Block spectra drawn from a seed, written into a loading database file as
// a user writes one by hand: levels relative to the batch's upper stress,
// whether or not one of them stands at 1. Each number is written with the
// digits that read back as the very Single, so that a test knows the
// stresses the program reads.

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "loading/loading_db_fixtures.h"
#include "roads/road_rng.h"

namespace generated_block_loading {

struct Level {
  float rel = 1.0f;     // relative to the batch's upper stress
  float cycles = 1.0f;  // a whole number of cycles a block
};

struct Spectrum {
  std::vector<Level> levels;
  float upper = 100.0f;  // the batch's upper stress (MPa)

  // The largest relative level (the upper level, wherever it is listed).
  float Largest() const {
    float top = levels.front().rel;
    for (const Level& l : levels) top = std::max(top, l.rel);
    return top;
  }
  float BlockCycles() const {
    double n = 0;
    for (const Level& l : levels) n += l.cycles;
    return static_cast<float>(n);
  }
};

// The text that reads back as `v`.
inline std::string Text(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(v));
  return buffer;
}

// `count` levels (1 .. 6 where 0), each of a relative stress in lo .. hi
// and 1 .. 100,000 cycles, over an upper stress in 50 .. 400 MPa.
inline Spectrum Draw(roads::RoadRng& rng, int count = 0, double lo = 0.05, double hi = 1.6) {
  Spectrum s;
  const int n = count > 0 ? count : rng.Between(1, 6);
  for (int i = 0; i < n; ++i) {
    Level l;
    l.rel = static_cast<float>(lo + (hi - lo) * rng.Unit());
    l.cycles = static_cast<float>(rng.Between(1, 100000));
    s.levels.push_back(l);
  }
  s.upper = static_cast<float>(50 + 350 * rng.Unit());
  return s;
}

// The same loading written otherwise: every level times c, the upper
// stress over c (each rounded to a Single, as the file is read).
inline Spectrum Rescaled(const Spectrum& s, double c) {
  Spectrum r = s;
  for (Level& l : r.levels) l.rel = static_cast<float>(l.rel * c);
  r.upper = static_cast<float>(s.upper / c);
  return r;
}

inline ldb_fixture::Batch BatchOf(const Spectrum& s, const std::string& name) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (const Level& l : s.levels) pairs.emplace_back(Text(l.rel), Text(l.cycles));
  return ldb_fixture::SpectrumBatch(name, std::move(pairs), Text(s.upper), "0", Text(s.BlockCycles()));
}

// A loading database file (marker -2) of the spectra (at most 20).
inline std::string DatabaseText(const std::vector<Spectrum>& spectra) {
  std::vector<ldb_fixture::Batch> batches;
  for (size_t i = 0; i < spectra.size(); ++i)
    batches.push_back(BatchOf(spectra[i], "Spectrum " + std::to_string(i + 1)));
  return ldb_fixture::DatabaseText(-2, batches);
}

}  // namespace generated_block_loading
