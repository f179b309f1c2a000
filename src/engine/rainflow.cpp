#include "engine/rainflow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/event_pump.h"

RainflowCounter::RainflowCounter(const float* history, int32_t n, float* stack, float* ranges, float* means)
    : history_(history), n_(std::max<int32_t>(n, 0)), stack_(stack), ranges_(ranges), means_(means) {
  done_ = n_ == 0;
}

// Counts the points that `feed(push)` pushes, on the stack `s` (s[1] the
// start, the points below it open) holding `top` points from the start on;
// returns the stack from the start on. The state is kept in locals while
// the points are pushed. The point below a newly pushed one is always the
// point pushed before it (a cycle removes the two points under the top), and
// the range between the top two points is the later range of the last
// comparison: the first comparison after a push reads nothing from the stack.
template <typename Feed>
float* RainflowCounter::Count(float* s, int32_t& topInOut, Feed feed) {
  float* const ranges = ranges_;
  float* const means = means_;
  int32_t top = topInOut;
  int32_t c = cycles_;
  float previous = top >= 1 ? s[top] : 0.0f;
  float topRange = top >= 2 ? std::fabs(s[top] - s[top - 1]) : 0.0f;
  feed([&](float z) {
    float b = previous;
    float d = std::fabs(z - b);
    float y = topRange;
    s[++top] = z;
    previous = z;
    topRange = d;
    if (top < 3) return;
    while (!(y > d)) {
      if (top == 3) {  // Y begins at the start: the start stays open, the point after it starts
        ++s;
        --top;
        break;
      }
      const float a = s[top - 2];
      ++c;
      ranges[c] = y;
      means[c] = (a + b) / 2.0f;
      s[top - 2] = z;
      top -= 2;
      b = s[top - 1];
      topRange = d = std::fabs(z - b);
      if (top < 3) break;
      y = std::fabs(b - s[top - 2]);
    }
  });
  topInOut = top;
  cycles_ = c;
  return s;
}

void RainflowCounter::CountStretch(int32_t from, int32_t to) {
  const float* s = Count(stack_ + start_ - 1, top_, [&](auto push) { reader_.Read(history_, from, to, push); });
  start_ = static_cast<int32_t>(s - stack_) + 1;
}

namespace {

// The index of the first largest of the values p(1 .. m).
int32_t FirstLargest(const float* p, int32_t m) {
  int32_t at = 1;
  for (int32_t j = 2; j <= m; ++j)
    if (p[j] > p[at]) at = j;
  return at;
}

}  // namespace

// The block read whole: the turning points the reader holds back are
// pushed; the points still in play are the residue, the ranges that the end
// of the block leaves open. In the repeated history each of them closes
// once a block: they are the cycles of the residue counted round from its
// largest value to that value again (the history's largest value is in it),
// whatever point the history began at. Begun at its largest value, the
// history's residue is that value and ranges each within the one before.
void RainflowCounter::CloseBlock() {
  const float* s = Count(stack_ + start_ - 1, top_, [this](auto push) {
    for (int k = 0; k < reader_.HeldCount(); ++k) push(reader_.Held(k));
  });
  const int32_t m = static_cast<int32_t>(s - stack_) + top_;
  const int32_t from = FirstLargest(stack_, m);
  std::vector<float> round(static_cast<size_t>(m) + 2);  // indexed from 1
  std::copy(stack_ + from, stack_ + m + 1, round.begin() + 1);
  std::copy(stack_ + 1, stack_ + from + 1, round.begin() + 1 + (m - from + 1));
  // Begun at its largest value, the round closes every range it holds: its
  // start is a point beyond every range, which no range of the round leaves.
  std::vector<float> roundStack(static_cast<size_t>(m) + 3);
  int32_t top = 0;
  Count(roundStack.data(), top, [&round, m](auto push) {
    push(std::numeric_limits<float>::infinity());
    TurningPointReader reader;
    reader.Read(round.data(), 1, m + 1, push);
    for (int k = 0; k < reader.HeldCount(); ++k) push(reader.Held(k));
  });
  done_ = true;
}

bool RainflowCounter::CountOn(int32_t points) {
  if (done_) return true;
  const int32_t take = std::min(std::max<int32_t>(points, 1), n_ - read_);
  CountStretch(read_ + 1, read_ + take);
  read_ += take;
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
