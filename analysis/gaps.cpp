#include "analysis/gaps.hpp"

#include <algorithm>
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

SpanGapExpectation ExpectedGapsWithin(std::span<const double> chances, int spins, int maxGap) {
  SpanGapExpectation e;
  e.maxGap = maxGap < 1 ? 1 : maxGap;
  e.spins = spins < 0 ? 0 : spins;
  e.expected.assign(static_cast<std::size_t>(e.maxGap), 0.0);
  double sum = 0;
  for (const double p : chances) {
    if (!(p > 0)) continue;
    const double q = 1 - p;
    double chance = p * p;  // p^2 q^(g-1), from g = 1
    for (int g = 1; g < e.spins; ++g) {
      const double gaps = static_cast<double>(e.spins - g) * chance;
      e.expected[static_cast<std::size_t>(std::min(g, e.maxGap) - 1)] += gaps;
      e.gaps += gaps;
      sum += gaps * g;
      chance *= q;
      // Once q^(g-1) is below 1e-24 the gaps still to come add less than one part in 10^18
      // to the sums (their share shrinks geometrically), far below a double's precision:
      // stopping there makes a long span cost a few thousand steps, not one per spin.
      if (chance < 1e-24 * p * p) break;
    }
  }
  if (e.gaps > 0) e.mean = sum / e.gaps;
  return e;
}

SpanGapExpectation ExpectedGapsWithin(const WheelOrder& order, int pocketCount, int spins,
                                      int maxGap) {
  const PocketWeights weights = PocketWeightsOf(order, pocketCount);
  std::vector<double> chances;
  for (const int w : weights) {
    if (w > 0) chances.push_back(static_cast<double>(w) / pocketCount);
  }
  return ExpectedGapsWithin(chances, spins, maxGap);
}

}  // namespace vornix
