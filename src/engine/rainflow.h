#pragma once

#include <cstdint>
#include <vector>

#include "loading/turning_points.h"

class EventPump;

// Rainflow counting of a stress history h(1..n) as one block of the history
// repeated block after block (h(1..n), h(1..n), ...), reduced to its turning
// points as it is read (loading/turning_points.h). Every range of the block
// closes once a block, the largest included, and nothing is left over: this
// is the rainflow count of a repeating history (begun at its largest peak or
// deepest valley, ended there, every range a full cycle). A history begins
// at its largest or smallest value; then the block counts as h(1..n)
// followed by h(1), the first point of the next block.
//
// The points in play are kept on a stack. Each turning point is pushed;
// while at least three points are in play from the start on, the range Y
// between the third and second from the top is compared with the range X
// between the second and the top (both in Single): when Y is at most X, Y is
// one cycle, its two points leave play and the comparison repeats, else the
// next point is pushed. Equal ranges close; a range larger than the next
// never does. A Y that begins at the start point (at first the history's
// first point) does not close: the start stays open and the point after it
// becomes the start. What is in play when the block has been read (the
// residue) closes in the next block: it is counted round from its largest
// value, which is the history's largest value, to that value again. Begun
// at an extreme, a history's residue is that extreme and ranges each within
// the one before, which the round closes as h(1) would.
//
// Time is linear in n; the stack needs at most n places (the round of the
// residue takes its own, as many as the residue holds) and there are at
// most (n + 1) / 2 cycles.
class RainflowCounter {
 public:
  // history, stack, ranges and means are indexed from 1 (element 0 unused);
  // stack has room for n + 2 elements, ranges and means for MaxCycles(n) + 1.
  RainflowCounter(const float* history, int32_t n, float* stack, float* ranges, float* means);

  // Counts on over the next `points` points of the block (at least one);
  // returns true once the block has been counted whole.
  bool CountOn(int32_t points);
  bool Done() const { return done_; }
  int32_t Cycles() const { return cycles_; }

  static int32_t MaxCycles(int32_t n) { return n < 0 ? 0 : (n + 1) / 2; }

 private:
  template <typename Feed>
  float* Count(float* s, int32_t& top, Feed feed);
  void CountStretch(int32_t from, int32_t to);
  void CloseBlock();

  const float* history_;
  int32_t n_;
  float* stack_;
  float* ranges_;
  float* means_;
  TurningPointReader reader_;
  int32_t start_ = 1;   // stack_[start_] is the start; those below it stay open
  int32_t top_ = 0;     // stack_[start_ .. start_ + top_ - 1] are in play from the start on
  int32_t read_ = 0;    // points of the history read so far
  int32_t cycles_ = 0;
  bool done_ = false;
};

// Counts the whole history h(1..n) into ranges and means (index 1 .. cycles),
// sizing the three arrays as needed; returns the number of cycles.
int32_t CountRainflow(const std::vector<float>& history, int32_t n, std::vector<float>& stack,
                      std::vector<float>& ranges, std::vector<float>& means);
// The same, with a tick of `pump` after every stretch of the history, so that
// a long history lets pending events through while it is counted.
int32_t CountRainflow(const std::vector<float>& history, int32_t n, std::vector<float>& stack,
                      std::vector<float>& ranges, std::vector<float>& means, EventPump& pump);

// Grows the work arrays to the sizes a history of n points needs (never
// shrinks them: other users may keep more in them).
void SizeRainflowArrays(int32_t n, std::vector<float>& stack, std::vector<float>& ranges,
                        std::vector<float>& means);
