#pragma once

// The runner of scripts/roads: N roads from a seed, run by one worker
// process per core (runner/worker.h), with a progress line; a worker that
// crashes or hangs is reported with its road's seed and replaced. The
// failing roads are then shortened, and the report prints each shortened
// road with its seed (`roads 1 <seed>` runs that road again).

#include <cstdint>
#include <string>

namespace roads {

struct PoolOptions {
  std::string self;        // the runner's own executable, started as the workers
  uint64_t count = 1000;   // roads
  uint64_t seed = 1;       // the first road's seed
  int jobs = 1;            // workers
  int shortenPerCheck = 3; // failing roads shortened for each kind of failure (-1 every one)
  int roadSeconds = 300;   // a road that takes longer hangs
};

// 0 when no road failed.
int RunPool(const PoolOptions& options);

}  // namespace roads
