#include "analysis/gaps.hpp"

#include <array>
#include <cmath>

namespace vornix {

GapHistogram GapsBetweenWins(std::span<const SpinValue> spins, const WheelOrder& order,
                             int pocketCount, int maxGap) {
  GapHistogram histogram;
  histogram.maxGap = maxGap < 1 ? 1 : maxGap;
  const auto bins = static_cast<std::size_t>(histogram.maxGap);
  histogram.observed.assign(bins, 0);
  histogram.expected.assign(bins, 0.0);

  const PocketWeights weights = PocketWeightsOf(order, pocketCount);
  std::array<std::int64_t, kSpinValueCount> lastWin{};  // spin number of the last win, 0: none
  std::array<std::int64_t, kSpinValueCount> closed{};   // gaps closed per number
  std::int64_t spin = 0;
  double sum = 0;
  for (const SpinValue value : spins) {
    if (!IsSpinValue(value)) continue;
    ++spin;
    const auto v = static_cast<std::size_t>(value);
    if (weights[v] == 0) continue;
    if (lastWin[v] != 0) {
      const std::int64_t gap = spin - lastWin[v];
      ++histogram
            .observed[static_cast<std::size_t>(gap < histogram.maxGap ? gap : histogram.maxGap) -
                      1];
      ++closed[v];
      sum += static_cast<double>(gap);
    }
    lastWin[v] = spin;
  }

  double expectedSum = 0;
  for (int v = 0; v < kSpinValueCount; ++v) {
    const auto index = static_cast<std::size_t>(v);
    const std::int64_t n = closed[index];
    if (n == 0) continue;
    histogram.gaps += n;
    const double p = static_cast<double>(weights[index]) / pocketCount;
    const double q = 1 - p;
    expectedSum += static_cast<double>(n) / p;
    double chance = p;  // of gap g, starting at g = 1
    for (std::size_t g = 0; g + 1 < bins; ++g) {
      histogram.expected[g] += static_cast<double>(n) * chance;
      chance *= q;
    }
    // The last bin takes the tail, q^(maxGap-1), computed directly rather than as a
    // difference that would lose its digits.
    histogram.expected[bins - 1] += static_cast<double>(n) * std::pow(q, histogram.maxGap - 1);
  }
  if (histogram.gaps > 0) {
    histogram.meanObserved = sum / static_cast<double>(histogram.gaps);
    histogram.meanExpected = expectedSum / static_cast<double>(histogram.gaps);
  }
  return histogram;
}

}  // namespace vornix
