#include "analysis/cusum.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analysis/bet_chances.hpp"

namespace vornix {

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
  return std::max(0.0, state.s + misses * state.miss);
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

CusumResult CusumOf(std::span<const SpinValue> spins, const WheelOrder& order, int pocketCount) {
  CusumMonitor monitor(order, pocketCount);
  for (const SpinValue spin : spins) monitor.Feed(spin);
  return {monitor.Pockets(), monitor.Threshold()};
}

}  // namespace vornix
