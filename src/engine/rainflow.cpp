#include "engine/rainflow.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/event_pump.h"
#include "platform/runtime/sng.h"

RainflowCounter::RainflowCounter(const float* history, int32_t n, float* stack, float* ranges,
                                 float* means)
    : history_(history), n_(std::max<int32_t>(n, 0)), stack_(stack), ranges_(ranges), means_(means) {}

namespace {

// X of the comparison: the later range d times 1.005, rounded to Single.
inline float LaterRange(float d) { return Sng(static_cast<double>(d) * 1.005); }

}  // namespace

// The bulk of the history: every turning point but the last two, where the
// counting can neither end nor reach the closing point, so neither is checked.
void RainflowCounter::CountBulk(int32_t stop) {
  float* const s = stack_;
  float* const ranges = ranges_;
  float* const means = means_;
  int32_t top = top_;
  int32_t c = cycles_;
  // The point below a newly pushed one is always the point pushed before it
  // (a cycle removes the two points under the top), and the range between
  // the top two points is the later range of the last comparison: the first
  // comparison after a push reads nothing from the stack.
  float previous = top >= 1 ? s[top] : 0.0f;
  float topRange = top >= 2 ? std::fabs(s[top] - s[top - 1]) : 0.0f;
  reader_.Read(history_, next_, stop, [&](float z) {
    float b = previous;
    float d = std::fabs(z - b);
    float y = topRange;
    s[++top] = z;
    previous = z;
    topRange = d;
    if (top < 3) return;
    float x = LaterRange(d);
    while (!(y > x)) {
      const float a = s[top - 2];
      ++c;
      ranges[c] = y;
      means[c] = (a + b) / 2.0f;
      s[top - 2] = z;
      top -= 2;
      if (top < 2) break;
      b = s[top - 1];
      topRange = d = std::fabs(z - b);
      if (top < 3) break;
      y = std::fabs(b - s[top - 2]);
      x = LaterRange(d);
    }
  });
  next_ = stop + 1;
  top_ = top;
  cycles_ = c;
}

// The history read whole: its last turning points (held back by the reader)
// and the closing point 0, with the end of the counting checked after every
// cycle.
void RainflowCounter::CountLastPoints() {
  float* const s = stack_;
  int32_t top = top_;
  int32_t c = cycles_;
  const int held = reader_.HeldCount();
  const int32_t kept = 2 * c + top + held;  // every turning point: counted, in play and held
  for (int k = 0; k <= held && !done_; ++k) {
    s[++top] = k < held ? reader_.Held(k) : 0.0f;
    while (top >= 3) {
      const float a = s[top - 2];
      const float b = s[top - 1];
      const float z = s[top];
      const float y = std::fabs(b - a);
      if (y > LaterRange(std::fabs(z - b))) break;
      ++c;
      ranges_[c] = y;
      means_[c] = (a + b) / 2.0f;
      s[top - 2] = z;
      top -= 2;
      if (kept - 2 * c < 3) {
        done_ = true;
        break;
      }
    }
  }
  done_ = true;  // the closing point is used up: the rest is residue
  top_ = top;
  cycles_ = c;
}

bool RainflowCounter::CountUpTo(int32_t until) {
  if (done_) return true;
  const int32_t stop = std::min(until, n_);
  if (next_ <= stop) CountBulk(stop);
  if (next_ > n_) CountLastPoints();
  return done_;
}

namespace {

// Grows the three work arrays to what a history of n points needs, each
// array by `grow(array, size)`.
template <typename Grow>
void SizeArrays(int32_t n, std::vector<float>& stack, std::vector<float>& ranges, std::vector<float>& means,
                Grow grow) {
  n = std::max<int32_t>(n, 0);
  const size_t cycleSize = static_cast<size_t>(RainflowCounter::MaxCycles(n)) + 1;
  grow(stack, static_cast<size_t>(n) + 2);
  grow(ranges, cycleSize);
  grow(means, cycleSize);
}

// Counts the points of h(1..n) that the history holds, in stretches of
// 65536 points with `between` after each, the arrays grown by `grow`.
template <typename Grow, typename Between>
int32_t CountInStretches(const std::vector<float>& history, int32_t n, std::vector<float>& stack,
                         std::vector<float>& ranges, std::vector<float>& means, Grow grow, Between between) {
  n = std::clamp<int32_t>(n, 0, history.empty() ? 0 : static_cast<int32_t>(history.size()) - 1);
  SizeArrays(n, stack, ranges, means, grow);
  RainflowCounter counter(history.data(), n, stack.data(), ranges.data(), means.data());
  constexpr int32_t kStretch = 1 << 16;
  for (int32_t until = kStretch; !counter.CountUpTo(until); until += std::min(kStretch, INT32_MAX - until)) between();
  return counter.Cycles();
}

void GrowAtOnce(std::vector<float>& a, size_t size) {
  if (a.size() < size) a.resize(size, 0.0f);
}

}  // namespace

void SizeRainflowArrays(int32_t n, std::vector<float>& stack, std::vector<float>& ranges,
                        std::vector<float>& means) {
  SizeArrays(n, stack, ranges, means, GrowAtOnce);
}

int32_t CountRainflow(const std::vector<float>& history, int32_t n, std::vector<float>& stack,
                      std::vector<float>& ranges, std::vector<float>& means) {
  return CountInStretches(history, n, stack, ranges, means, GrowAtOnce, [] {});
}

int32_t CountRainflow(const std::vector<float>& history, int32_t n, std::vector<float>& stack,
                      std::vector<float>& ranges, std::vector<float>& means, EventPump& pump) {
  // Work arrays of millions of points are first touched piece by piece too.
  return CountInStretches(
      history, n, stack, ranges, means, [&pump](std::vector<float>& a, size_t size) { GrowInPieces(a, size, pump); },
      [&pump] { pump.Tick(); });
}
