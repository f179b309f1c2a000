// The roads runner (scripts/roads): runs N generated user roads from a seed
// on every core and reports the failing ones shortened.
//   roads [N] [seed] [--jobs J] [--shorten-per-kind K | --shorten-all | --no-shortening]
//         [--road-seconds S]
//   roads --replay <file>   does the road printed in <file> again as it stands
//                           (ROADS_TRACE=1 prints its steps) and prints how it failed
// A seed left out is drawn at random (and printed). The workers are this
// executable started again with --run or --shorten (runner/worker.h).

#include <unistd.h>

#include <QApplication>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "roads/runner/pool.h"
#include "roads/runner/worker.h"

namespace {

int Worker(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  const std::string mode = argv[1];
  if (mode == "--replay" && argc == 3) return roads::ReplayRoadFile(argv[2]);
  if (mode == "--run" && argc == 5)
    return roads::RunRoads(std::stoull(argv[2]), std::stoull(argv[3]), std::stoull(argv[4]));
  std::vector<uint64_t> seeds;
  for (int i = 2; i < argc; ++i) seeds.push_back(std::stoull(argv[i]));
  return roads::ShortenRoads(seeds);
}

std::string Self(const char* argv0) {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string(argv0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && (std::string(argv[1]) == "--run" || std::string(argv[1]) == "--shorten" ||
                   std::string(argv[1]) == "--replay"))
    return Worker(argc, argv);
  roads::PoolOptions o;
  o.self = Self(argv[0]);
  o.jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  bool seedGiven = false;
  std::vector<std::string> plain;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--jobs" && i + 1 < argc) o.jobs = std::max(1, std::atoi(argv[++i]));
    else if (a == "--shorten-all") o.shortenPerCheck = -1;
    else if (a == "--no-shortening") o.shortenPerCheck = 0;
    else if (a == "--shorten-per-kind" && i + 1 < argc) o.shortenPerCheck = std::max(0, std::atoi(argv[++i]));
    else if (a == "--road-seconds" && i + 1 < argc) o.roadSeconds = std::max(1, std::atoi(argv[++i]));
    else if (!a.empty() && a[0] != '-') plain.push_back(a);
    else {
      std::cerr << "usage: roads [N] [seed] [--jobs J] [--shorten-per-kind K | --shorten-all | --no-shortening]"
                   " [--road-seconds S]\n";
      return 2;
    }
  }
  if (!plain.empty()) o.count = std::stoull(plain[0]);
  if (plain.size() > 1) {
    o.seed = std::stoull(plain[1]);
    seedGiven = true;
  }
  if (!seedGiven) o.seed = std::random_device{}() % 1000000000u;
  std::cout << "roads " << o.count << " " << o.seed << " on " << o.jobs << " workers" << std::endl;
  return roads::RunPool(o);
}
