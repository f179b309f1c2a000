#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

struct ProgramState;

// A stress history counts as its turning points: a run of equal values is
// one point; the first and the last point stay; every other point stays only
// where the history turns (it is higher than both neighbours, or lower than
// both). A point between a peak and a valley, or a value held for several
// samples, would otherwise close small cycles of its own and split the real
// ranges, giving far too long a life.
//
// The reader reduces the history as it reads it, in one pass and in as many
// stretches as wanted, keeping no more than the last two points kept: each
// kept point is handed on as soon as two more kept points are known to
// follow it, so that whoever takes them knows which are the last two; those
// stay held until the whole history has been read.
class TurningPointReader {
 public:
  // Reads points from .. to of the history h (the next ones, in order),
  // calling keep(p) for every kept point that has two kept points after it.
  template <typename Keep>
  void Read(const float* h, int32_t from, int32_t to, Keep&& keep);

  // The kept points not yet handed on: none before the first point is read,
  // then 1 or 2 (the last two of the history, once it has been read whole).
  int HeldCount() const { return held_; }
  float Held(int k) const { return k == 0 ? pending_ : candidate_; }

 private:
  int held_ = 0;
  float pending_ = 0.0f;    // the latest point kept (the first, or a turning point)
  float candidate_ = 0.0f;  // the end of the leg after it so far (held_ == 2)
  bool rising_ = false;     // the leg's direction
};

template <typename Keep>
void TurningPointReader::Read(const float* h, int32_t from, int32_t to, Keep&& keep) {
  int32_t j = from;
  if (held_ == 0 && j <= to) {
    pending_ = h[j++];
    held_ = 1;
  }
  // Until a value differs from the first, the first leg has no direction.
  while (held_ == 1 && j <= to) {
    const float v = h[j++];
    if (v != pending_) {
      candidate_ = v;
      rising_ = v > pending_;
      held_ = 2;
    }
  }
  if (held_ < 2) return;
  // The legs are read as rising and falling legs in turn, so that no point
  // tests the direction.
  float pending = pending_, candidate = candidate_;
  // One leg in the direction `up`: its end moves on while the history goes on
  // (or holds its value); where it turns, the end is a turning point and the
  // point kept before it has this one and the history's last point after it.
  // False when the stretch ends within the leg.
  auto leg = [&](auto up) {
    for (; j <= to; ++j) {
      const float v = h[j];
      if (up ? v >= candidate : v <= candidate) {
        candidate = v;
        continue;
      }
      keep(pending);
      pending = candidate;
      candidate = v;
      ++j;
      return true;
    }
    return false;
  };
  // A falling leg under way first; then rising and falling legs in turn, to
  // the leg within which the stretch ends.
  bool rising = rising_ || leg(std::false_type{});
  while (rising) {
    if (!leg(std::true_type{})) break;
    if (!leg(std::false_type{})) rising = false;
  }
  pending_ = pending;
  candidate_ = candidate;
  rising_ = rising;
}

// Rainflow cycles of one block of the history h(1 .. n) repeated block after
// block: one for every two turning points of the closed round h(1 .. n),
// h(1) (where the history runs on through h(1) from the last leg into the
// first, h(1) is no turning point of the round). Elements beyond the history
// held are not read.
int32_t RepeatedHistoryCycles(const std::vector<float>& history, int32_t n);

// Cycles of one block of the selected batch's history (RepeatedHistoryCycles):
// the cycles its rainflow count gives.
int32_t HistoryCyclesPerBlock(const ProgramState& s);
