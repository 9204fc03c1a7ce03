#include "analysis/cusum.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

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

template <typename Spin>
void CusumMonitor::FeedSpans(std::span<const Spin> spins) {
  // Feed's steps for each spin, with the states' figures in local arrays and the spin
  // count in a register: the same sums in the same order, so the same S to the last bit.
  std::array<double, kSpinValueCount> s{}, max{}, hit{}, miss{};
  std::array<std::int64_t, kSpinValueCount> settled{};
  std::array<bool, kSpinValueCount> onWheel{};
  for (std::size_t v = 0; v < kSpinValueCount; ++v) {
    s[v] = states_[v].s;
    max[v] = states_[v].max;
    hit[v] = states_[v].hit;
    miss[v] = states_[v].miss;
    settled[v] = states_[v].settled;
    onWheel[v] = states_[v].onWheel;
  }
  std::int64_t count = spins_;
  for (const SpinValue spin : spins) {
    if (!IsSpinValue(spin)) continue;
    const auto v = static_cast<std::size_t>(spin);
    if (onWheel[v]) {
      const double before = AtLeastZero(s[v] + static_cast<double>(count - settled[v]) * miss[v]);
      s[v] = before + hit[v];
      settled[v] = count + 1;
      max[v] = std::max(max[v], s[v]);
    }
    ++count;
  }
  spins_ = count;
  for (std::size_t v = 0; v < kSpinValueCount; ++v) {
    states_[v].s = s[v];
    states_[v].max = max[v];
    states_[v].settled = settled[v];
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
