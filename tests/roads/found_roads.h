#pragma once

// Roads that the generator once found failing, kept as they were printed
// shortened (road_text.h), with the mend they led to. Each must keep every
// promise, done headless (roads/found_roads_test.cpp) and by real input
// (real_input/found_roads_test.cpp). A road found failing is added here
// with its mend.

#include <ostream>
#include <vector>

namespace roads {

struct FoundRoad {
  const char* name;  // what the mended program now does on it
  const char* road;  // as the runner printed it
};

const std::vector<FoundRoad>& FoundRoads();

inline void PrintTo(const FoundRoad& r, std::ostream* os) { *os << r.name; }

}  // namespace roads
