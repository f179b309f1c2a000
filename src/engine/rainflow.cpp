#include "engine/rainflow.h"

#include <algorithm>
#include <cmath>

#include "platform/event_pump.h"

RainflowCounter::RainflowCounter(const float* history, int32_t n, float* stack, float* ranges, float* means)
    : history_(history), n_(std::max<int32_t>(n, 0)), stack_(stack), ranges_(ranges), means_(means) {
  done_ = n_ == 0;
}

// The counting state in locals while a stretch is counted. The point below a
// newly pushed one is always the point pushed before it (a cycle removes the
// two points under the top), and the range between the top two points is the
// later range of the last comparison: the first comparison after a push
// reads nothing from the stack.
struct RainflowCounter::Pass {
  float* const s;
  float* const ranges;
  float* const means;
  const float first;  // the block's first value
  int32_t top, c;
  float previous, topRange;
  bool bottomMoved;

  explicit Pass(const RainflowCounter& k)
      : s(k.stack_), ranges(k.ranges_), means(k.means_), first(k.history_[k.start_]), top(k.top_), c(k.cycles_),
        previous(top >= 1 ? s[top] : 0.0f), topRange(top >= 2 ? std::fabs(s[top] - s[top - 1]) : 0.0f),
        bottomMoved(k.bottomMoved_) {}

  void Store(RainflowCounter& k) const {
    k.top_ = top;
    k.cycles_ = c;
    k.bottomMoved_ = bottomMoved;
  }

  void Push(float z) {
    float b = previous;
    float d = std::fabs(z - b);
    float y = topRange;
    s[++top] = z;
    previous = z;
    topRange = d;
    if (top < 3) return;
    while (!(y > d)) {
      const float a = s[top - 2];
      ++c;
      ranges[c] = y;
      means[c] = (a + b) / 2.0f;
      s[top - 2] = z;
      top -= 2;
      if (top < 2) {  // z is the bottom now
        bottomMoved = bottomMoved || z != first;
        break;
      }
      b = s[top - 1];
      topRange = d = std::fabs(z - b);
      if (top < 3) break;
      y = std::fabs(b - s[top - 2]);
    }
  }
};

void RainflowCounter::CountStretch(int32_t from, int32_t to) {
  Pass pass(*this);
  reader_.Read(history_, from, to, [&pass](float z) { pass.Push(z); });
  pass.Store(*this);
}

namespace {

// The index of the history's first largest value.
int32_t FirstLargest(const float* h, int32_t n) {
  int32_t at = 1;
  for (int32_t j = 2; j <= n; ++j)
    if (h[j] > h[at]) at = j;
  return at;
}

}  // namespace

// The block read whole: the next block's first point, then the turning
// points the reader holds back. Begun at an extreme, the stack's bottom kept
// that value and the block closed on it: every range has been counted. Else
// the count starts again from the history's largest value.
void RainflowCounter::CloseBlock() {
  Pass pass(*this);
  reader_.Read(history_, start_, start_, [&pass](float z) { pass.Push(z); });
  for (int k = 0; k < reader_.HeldCount(); ++k) pass.Push(reader_.Held(k));
  pass.Store(*this);
  if (bottomMoved_ && start_ == 1) {
    const int32_t largest = FirstLargest(history_, n_);
    if (largest != start_) {
      StartAt(largest);
      return;
    }
  }
  done_ = true;
}

void RainflowCounter::StartAt(int32_t start) {
  start_ = start;
  reader_ = TurningPointReader();
  top_ = 0;
  read_ = 0;
  cycles_ = 0;
  bottomMoved_ = false;
}

bool RainflowCounter::CountOn(int32_t points) {
  if (done_) return true;
  const int32_t tail = n_ - start_ + 1;  // the points h(start..n); then h(1..start - 1)
  for (int32_t left = std::max<int32_t>(points, 1); left > 0 && read_ < n_;) {
    const int32_t next = read_ + 1;
    const int32_t from = next <= tail ? start_ + read_ : next - tail;
    const int32_t take = std::min(left, (next <= tail ? tail : n_) - read_);
    CountStretch(from, from + take - 1);
    read_ += take;
    left -= take;
  }
  if (read_ == n_) CloseBlock();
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
  while (!counter.CountOn(kStretch)) between();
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
