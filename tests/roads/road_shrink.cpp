#include "roads/road_shrink.h"

#include <algorithm>

#include "roads/road_run.h"

namespace roads {

namespace {

class Shrinker {
 public:
  Shrinker(const Failure& failure, int budget) : kind_(KindOf(failure)), budget_(budget) {}

  // Whether the road with only the steps `keep` fails the same check.
  bool Fails(const Road& full, const std::vector<size_t>& keep, Failure& found) {
    Road r;
    r.seed = full.seed;
    for (size_t i : keep) r.steps.push_back(full.steps[i]);
    return Fails(r, found);
  }

  bool Fails(const Road& r, Failure& found) {
    if (budget_ <= 0) return false;
    --budget_;
    ++replays;
    const RoadOutcome o = ReplayRoad(r);
    if (!o.failure || KindOf(*o.failure) != kind_) return false;
    found = *o.failure;
    return true;
  }

  int replays = 0;

 private:
  std::string kind_;
  int budget_;
};

// The steps done during a step's work that the failure needs: each left
// out in turn, the last first, where the road still fails without it.
void DropStepsDuringWork(Shrinker& shrinker, Road& road, Failure& found) {
  for (Step& step : road.steps) {
    for (size_t j = step.during.size(); j-- > 0;) {
      Road fewer = road;
      Step& cut = fewer.steps[static_cast<size_t>(&step - road.steps.data())];
      cut.during.erase(cut.during.begin() + static_cast<long>(j));
      if (cut.during.empty()) cut.duringAt = 0;
      if (shrinker.Fails(fewer, found)) step = cut;
    }
  }
}

}  // namespace

Shortened Shorten(const Road& road, const Failure& failure, int replays) {
  Shrinker shrinker(failure, replays);
  std::vector<size_t> keep(road.steps.size());
  for (size_t i = 0; i < keep.size(); ++i) keep[i] = i;
  Failure found = failure;
  // Steps after the one where the failure was found play no part.
  if (failure.step > 0 && failure.step < keep.size()) keep.resize(failure.step);
  // ddmin: leave out chunks of the steps, finer and finer.
  size_t chunks = 2;
  while (keep.size() >= 2) {
    const size_t size = (keep.size() + chunks - 1) / chunks;
    bool reduced = false;
    for (size_t start = 0; start < keep.size(); start += size) {
      std::vector<size_t> rest;
      for (size_t i = 0; i < keep.size(); ++i)
        if (i < start || i >= start + size) rest.push_back(keep[i]);
      if (!rest.empty() && shrinker.Fails(road, rest, found)) {
        keep = rest;
        chunks = std::max<size_t>(chunks - 1, 2);
        reduced = true;
        break;
      }
    }
    if (!reduced) {
      if (chunks >= keep.size()) break;
      chunks = std::min(keep.size(), chunks * 2);
    }
  }
  Shortened s;
  s.road.seed = road.seed;
  for (size_t i : keep) s.road.steps.push_back(road.steps[i]);
  DropStepsDuringWork(shrinker, s.road, found);
  // The failure as the shortened road fails (replayed once more where the
  // search ended on a road that did not fail).
  const RoadOutcome last = ReplayRoad(s.road);
  ++shrinker.replays;
  s.failure = last.failure && KindOf(*last.failure) == KindOf(failure) ? *last.failure : found;
  s.replays = shrinker.replays;
  return s;
}

}  // namespace roads
