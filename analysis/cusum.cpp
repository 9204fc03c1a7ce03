#include "analysis/cusum.hpp"

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "analysis/bet_chances.hpp"

namespace vornix {
namespace {

// max(0, x), as std::max(0.0, x) gives it for every x (-0 and NaN give 0), without the
// branch that GCC makes of it: S hovers about 0 on a fair wheel, so the branch would be
// mispredicted on half the spins (a long run's CUSUM took four times as long).
inline double AtLeastZero(double x) {
#if defined(__SSE2__)
  return _mm_cvtsd_f64(_mm_max_sd(_mm_set_sd(x), _mm_setzero_pd()));
#else
  return std::max(0.0, x);
#endif
}

}  // namespace

double CusumThreshold(int pocketCount) {
  return pocketCount == 37 ? kCusumThreshold37 : kCusumThreshold38;
}

CusumMonitor::CusumMonitor(const WheelOrder& order, int pocketCount)
    : CusumMonitor(order, pocketCount, CusumThreshold(pocketCount)) {}

CusumMonitor::CusumMonitor(const WheelOrder& order, int pocketCount, double threshold)
    : threshold_(threshold) {
  const PocketWeights weights = PocketWeightsOf(order, pocketCount);
  for (int v = 0; v < kSpinValueCount; ++v) {
    const int w = weights[static_cast<std::size_t>(v)];
    if (w == 0) continue;
    State& state = states_[static_cast<std::size_t>(v)];
    const double p0 = static_cast<double>(w) / pocketCount;
    const double p1 = std::min(2 * p0, 1.0);
    state.onWheel = true;
    state.hit = std::log(p1 / p0);
    // Finite, so that no misses (0 x miss) add 0 rather than NaN.
    state.miss = p1 < 1 ? std::log((1 - p1) / (1 - p0)) : -std::numeric_limits<double>::max();
  }
}

double CusumMonitor::Settled(const State& state) const {
  const auto misses = static_cast<double>(spins_ - state.settled);
  return AtLeastZero(state.s + misses * state.miss);
}

bool CusumMonitor::Feed(SpinValue spin) {
  if (!IsSpinValue(spin)) return false;
  State& state = states_[static_cast<std::size_t>(spin)];
  // A spin off the wheel is a miss for every pocket.
  if (!state.onWheel) {
    ++spins_;
    return false;
  }
  const double before = Settled(state);
  ++spins_;
  const bool wasAlarm = before >= threshold_;
  state.s = before + state.hit;
  state.settled = spins_;
  state.max = std::max(state.max, state.s);
  return !wasAlarm && state.s >= threshold_;
}

void CusumMonitor::FeedAll(std::span<const SpinValue> spins) {
  FeedSpans(spins);
}
void CusumMonitor::FeedAll(std::span<const std::uint8_t> spins) {
  FeedSpans(spins);
}

namespace {

// Runs at least this long are fed in parts on threads of their own.
constexpr std::size_t kCusumApart = std::size_t{1} << 20;
constexpr std::size_t kCusumParts = 4;

// Every pocket's lazy state (S as of its last win, that win's count, the largest S) in local
// arrays, with each pocket's steps.
struct Lanes {
  std::array<double, kSpinValueCount> s{}, max{}, hit{}, miss{};
  std::array<std::int64_t, kSpinValueCount> settled{};
  std::array<bool, kSpinValueCount> onWheel{};
};

// S just before a win of the pocket at spin `count`: every miss since its last win settled at
// once. The one expression for it, so that every path gives the same S to the last bit.
inline double Before(const Lanes& lanes, std::size_t v, std::int64_t count) {
  return AtLeastZero(lanes.s[v] + static_cast<double>(count - lanes.settled[v]) * lanes.miss[v]);
}

// Feed's steps for each spin from spin number `count` on; returns the count after them.
template <typename Spin>
std::int64_t FeedLanes(std::span<const Spin> spins, std::int64_t count, Lanes& lanes) {
  for (const SpinValue spin : spins) {
    if (!IsSpinValue(spin)) continue;
    const auto v = static_cast<std::size_t>(spin);
    if (lanes.onWheel[v]) {
      lanes.s[v] = Before(lanes, v, count) + lanes.hit[v];
      lanes.settled[v] = count + 1;
      lanes.max[v] = std::max(lanes.max[v], lanes.s[v]);
    }
    ++count;
  }
  return count;
}

// A long run in parts: each part after the first is fed on a thread of its own from S = 0,
// then put right in order. A pocket's S from the true start and from 0 meet, to the last
// bit, at the first win where the true S had fallen to 0: the steps are the same and
// monotone in S (rounding included), so S from 0 is never above the true S, and from that
// win on both are the same. So the true S is fed on from each part's start only until every
// pocket has met (on a fair wheel, within its first wins); a pocket that never meets keeps
// the true S. The largest S of a part is the larger of the true one before the meeting and
// the one from 0 over the whole part, which is never above the true one before it.
template <typename Spin>
std::int64_t FeedLanesInParts(std::span<const Spin> spins, std::int64_t count, Lanes& lanes) {
  const std::size_t size = spins.size() / kCusumParts;
  auto part = [&](std::size_t i) {
    return spins.subspan(i * size, i + 1 < kCusumParts ? size : std::dynamic_extent);
  };
  // Each later part from S = 0, its spins numbered from 0: a pocket's S reads only the
  // spins between its wins, so the numbers are moved to the part's true start after.
  std::array<std::future<std::pair<Lanes, std::int64_t>>, kCusumParts> fromZero;
  for (std::size_t i = 1; i < kCusumParts; ++i) {
    fromZero[i] = std::async(std::launch::async, [&, i] {
      Lanes zero;
      zero.hit = lanes.hit;
      zero.miss = lanes.miss;
      zero.onWheel = lanes.onWheel;
      const std::int64_t counted = FeedLanes(part(i), 0, zero);
      return std::pair{zero, counted};
    });
  }
  count = FeedLanes(part(0), count, lanes);
  for (std::size_t i = 1; i < kCusumParts; ++i) {
    const auto [zero, counted] = fromZero[i].get();
    const std::int64_t start = count;
    // The pockets still apart: those that win in this part (one that does not keeps the
    // true S as it is); a pocket met takes the part's S from 0.
    std::array<bool, kSpinValueCount> apart{}, met{};
    int left = 0;
    for (std::size_t v = 0; v < kSpinValueCount; ++v) {
      apart[v] = lanes.onWheel[v] && zero.settled[v] != 0;
      left += apart[v] ? 1 : 0;
    }
    std::int64_t at = start;
    for (const SpinValue spin : part(i)) {
      if (left == 0) break;
      if (!IsSpinValue(spin)) continue;
      const auto v = static_cast<std::size_t>(spin);
      if (apart[v]) {
        const double before = Before(lanes, v, at);
        if (before == 0) {
          apart[v] = false;
          met[v] = true;
          --left;
        } else {
          lanes.s[v] = before + lanes.hit[v];
          lanes.settled[v] = at + 1;
          lanes.max[v] = std::max(lanes.max[v], lanes.s[v]);
        }
      }
      ++at;
    }
    for (std::size_t v = 0; v < kSpinValueCount; ++v) {
      if (!met[v]) continue;
      lanes.s[v] = zero.s[v];
      lanes.settled[v] = zero.settled[v] + start;
      lanes.max[v] = std::max(lanes.max[v], zero.max[v]);
    }
    count = start + counted;
  }
  return count;
}

}  // namespace

template <typename Spin>
void CusumMonitor::FeedSpans(std::span<const Spin> spins) {
  // Feed's steps for each spin, with the states' figures in local arrays and the spin
  // count in a register: the same sums in the same order, so the same S to the last bit.
  Lanes lanes;
  for (std::size_t v = 0; v < kSpinValueCount; ++v) {
    lanes.s[v] = states_[v].s;
    lanes.max[v] = states_[v].max;
    lanes.hit[v] = states_[v].hit;
    lanes.miss[v] = states_[v].miss;
    lanes.settled[v] = states_[v].settled;
    lanes.onWheel[v] = states_[v].onWheel;
  }
  spins_ = spins.size() >= kCusumApart ? FeedLanesInParts(spins, spins_, lanes)
                                       : FeedLanes(spins, spins_, lanes);
  for (std::size_t v = 0; v < kSpinValueCount; ++v) {
    states_[v].s = lanes.s[v];
    states_[v].max = lanes.max[v];
    states_[v].settled = lanes.settled[v];
  }
}

std::vector<CusumPocket> CusumMonitor::Pockets() const {
  std::vector<CusumPocket> pockets;
  for (int v = 0; v < kSpinValueCount; ++v) {
    const State& state = states_[static_cast<std::size_t>(v)];
    if (!state.onWheel) continue;
    const double s = Settled(state);
    pockets.push_back({v, s, state.max, s >= threshold_});
  }
  return pockets;
}

bool CusumMonitor::InAlarm(SpinValue number) const {
  if (!IsSpinValue(number)) return false;
  const State& state = states_[static_cast<std::size_t>(number)];
  return state.onWheel && Settled(state) >= threshold_;
}

CusumResult CusumOf(std::span<const SpinValue> spins, const WheelOrder& order, int pocketCount) {
  CusumMonitor monitor(order, pocketCount);
  monitor.FeedAll(spins);
  return {monitor.Pockets(), monitor.Threshold()};
}
CusumResult CusumOf(std::span<const std::uint8_t> spins, const WheelOrder& order, int pocketCount) {
  CusumMonitor monitor(order, pocketCount);
  monitor.FeedAll(spins);
  return {monitor.Pockets(), monitor.Threshold()};
}

}  // namespace vornix
