#pragma once

// What a road's job was at its end, in short words, for the runner's count
// of what the roads reach: "US", "master-curve", "over-Se", "probabilistic",
// "history", "spectrum", "constant", "distribution", "loading-db",
// "batch-kept" (its selection given up by another folder's database read),
// "material-db", "mean-stress", "plain", "local", "notch-sensitivity".

#include <string>
#include <vector>

struct ProgramState;

namespace roads {

std::vector<std::string> ProfileOf(const ProgramState& s);

}  // namespace roads
