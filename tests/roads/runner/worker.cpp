#include "roads/runner/worker.h"

#include <chrono>
#include <cstdio>
#include <iostream>

#include "roads/road_run.h"
#include "roads/road_shrink.h"

namespace roads {

std::string Escaped(const std::string& text) {
  std::string e;
  for (char c : text) {
    if (c == '\n') e += "\\n";
    else if (c == '\t') e += "\\t";
    else if (c == '\\') e += "\\\\";
    else e += c;
  }
  return e;
}

std::string Unescaped(const std::string& text) {
  std::string u;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      u += text[i];
      continue;
    }
    const char c = text[++i];
    u += c == 'n' ? '\n' : c == 't' ? '\t' : c;
  }
  return u;
}

int RunRoads(uint64_t first, uint64_t end, uint64_t stride) {
  for (uint64_t seed = first; seed < end; seed += stride) {
    std::cout << "B " << seed << std::endl;
    const auto start = std::chrono::steady_clock::now();
    const RoadOutcome o = MakeRoad(seed);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    for (const Failure& f : o.failures) std::cout << "F " << seed << " " << f.check << "\t" << Escaped(f.what) << "\n";
    std::cout << "R " << seed << " " << (o.failure ? "fail" : "ok") << " " << o.road.steps.size() << " " << o.skipped << " "
              << (o.calculated ? 1 : 0) << " " << ms;
    for (const std::string& word : o.profile) std::cout << " " << word;
    std::cout << std::endl;
  }
  return 0;
}

int ShortenRoads(const std::vector<uint64_t>& seeds) {
  for (uint64_t seed : seeds) {
    std::cout << "B " << seed << std::endl;
    const RoadOutcome o = MakeRoad(seed);
    if (!o.failure) {
      std::cout << "S " << seed << " 0\tnone\tthe road no longer fails\t" << Escaped(Describe(o.road)) << std::endl;
      continue;
    }
    const Shortened s = Shorten(o.road, *o.failure);
    std::cout << "S " << seed << " " << s.replays << "\t" << s.failure.check << "\t" << Escaped(s.failure.what) << "\t"
              << Escaped(Describe(s.road)) << std::endl;
  }
  return 0;
}

}  // namespace roads
