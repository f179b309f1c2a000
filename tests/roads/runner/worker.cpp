/*
 * The worker side of the runner. It runs roads, shortens failing ones or replays one from a file,
 * and prints one tagged line for each thing that happens; pool.cpp's Line reads these lines.
 * Escaped and Unescaped keep a failure's text or a printed road on one line and out of the
 * tab-separated fields.
 */
#include "roads/runner/worker.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "roads/road_run.h"
#include "roads/road_shrink.h"
#include "roads/road_text.h"

namespace roads {

// Newline, tab and backslash each become a backslash pair, so the text can break neither the line
// nor the tab-separated fields.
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

// Undoes Escaped. A backslash at the very end is kept, and any other escaped character stands for
// itself.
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
    // Flushed before the road starts, so that if the process then dies or hangs, the pool knows
    // which seed was at work.
    std::cout << "B " << seed << std::endl;
    const auto start = std::chrono::steady_clock::now();
    const RoadOutcome o = MakeRoad(seed);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    std::cout << "E " << seed;
    for (const std::string& event : o.events) std::cout << " " << event;
    std::cout << "\n";
    for (const Failure& f : o.failures) std::cout << "F " << seed << " " << f.check << "\t" << Escaped(f.what) << "\n";
    std::cout << "R " << seed << " " << (o.failure ? "fail" : "ok") << " " << o.road.steps.size() << " " << o.skipped << " "
              << (o.calculated ? 1 : 0) << " " << ms;
    for (const std::string& word : o.profile) std::cout << " " << word;
    // R comes last and is flushed; the pool takes it as the end of the road.
    std::cout << std::endl;
  }
  return 0;
}

int ShortenRoads(const std::vector<uint64_t>& seeds) {
  for (uint64_t seed : seeds) {
    std::cout << "B " << seed << std::endl;
    const RoadOutcome o = MakeRoad(seed);
    if (!o.failure) {
      // A road that no longer fails is reported with 0 replays and the check "none".
      std::cout << "S " << seed << " 0\tnone\tthe road no longer fails\t" << Escaped(Describe(o.road)) << std::endl;
      continue;
    }
    const Shortened s = Shorten(o.road, *o.failure);
    std::cout << "S " << seed << " " << s.replays << "\t" << s.failure.check << "\t" << Escaped(s.failure.what) << "\t"
              << Escaped(Describe(s.road)) << std::endl;
  }
  return 0;
}

int ReplayRoadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  Road road;
  try {
    // A file that cannot be opened leaves the stream failed, and that is reported in the same way
    // as text that is not a road, with status 2.
    if (!in) throw std::invalid_argument("it cannot be read");
    road = ReadRoad(text.str());
  } catch (const std::invalid_argument& e) {
    std::cerr << path << " holds no road: " << e.what() << "\n";
    return 2;
  }
  const RoadOutcome o = ReplayRoad(road);
  std::cout << Describe(o.road) << "steps done " << o.done << ", not within reach " << o.skipped << "\n";
  for (const Failure& f : o.failures) std::cout << "[" << f.check << "] after step " << f.step << ": " << f.what << "\n";
  std::cout << (o.failure ? "failed" : "kept every promise") << std::endl;
  // The result is 1 when a promise was broken and 0 when none was.
  return o.failure ? 1 : 0;
}

}  // namespace roads
