#pragma once

// A worker of the roads runner: a process with the program's windows
// (offscreen) that runs roads and prints what it found, one line a fact, for
// the runner that started it (runner/pool.h):
//   B <seed>                                     a road begins
//   R <seed> <ok|fail> <steps> <skipped> <calc> <ms> <word...>  a road
//                                      ended, with the profile of its job
//   F <seed> <check>\t<what>                     the check that it failed
//   S <seed> <replays>\t<check>\t<what>\t<road>  a failing road shortened
// Texts have their line breaks written as "\n".

#include <cstdint>
#include <string>
#include <vector>

namespace roads {

// Roads `first`, `first + stride`, ... below `end`.
int RunRoads(uint64_t first, uint64_t end, uint64_t stride);
// Shortens the failing road of each seed.
int ShortenRoads(const std::vector<uint64_t>& seeds);
// Does the road printed in the file again and prints every failure found;
// 0 where it kept every promise, 1 where it failed, 2 where the file holds
// no road.
int ReplayRoadFile(const std::string& path);

std::string Escaped(const std::string& text);
std::string Unescaped(const std::string& text);

}  // namespace roads
