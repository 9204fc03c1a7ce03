#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "analysis/bet_chances.hpp"

namespace vornix {

// The gaps between wins of single numbers against the geometric law. A gap is the
// number of spins from one win of a number to its next (1: it came twice in a row);
// only gaps that a second win closes count. For a number of chance p a gap of g has
// chance q^(g-1) p, so the gaps average 1/p.
struct GapHistogram {
  int maxGap = 0;                      // the last bin holds every gap of at least maxGap
  std::vector<std::int64_t> observed;  // bin g-1 for gap g = 1..maxGap
  std::vector<double> expected;        // the same bins under the geometric law, given the
                                       // number of gaps each number closed
  std::int64_t gaps = 0;
  double meanObserved = 0;  // 0 when there is no gap
  double meanExpected = 0;  // the mean of 1/p over the gaps counted
};

// Over the numbers with p > 0 on the wheel in force; maxGap is at least 1.
GapHistogram GapsBetweenWins(std::span<const SpinValue> spins, const WheelOrder& order,
                             int pocketCount, int maxGap);

// The gaps a fair wheel shows within a span of N spins. A gap of g needs a win, g - 1
// misses and a win, all inside the span, so a number of chance p shows on average
// (N - g) p^2 q^(g-1) gaps of g, and none of N or more: the geometric law, which ignores the
// span, expects long gaps that cannot occur. Exact, in O(numbers x maxGap).
struct SpanGapExpectation {
  int maxGap = 0;
  int spins = 0;
  std::vector<double> expected;  // bin g-1 for gap g; the last holds every gap >= maxGap
  double gaps = 0;               // the expected number of gaps in the span
  // The mean gap a fair wheel shows in the span: the expected sum of the gaps over their
  // expected number (0 when no gap can occur).
  double mean = 0;
};
SpanGapExpectation ExpectedGapsWithin(std::span<const double> chances, int spins, int maxGap);
// For the numbers on the wheel in force.
SpanGapExpectation ExpectedGapsWithin(const WheelOrder& order, int pocketCount, int spins,
                                      int maxGap);

}  // namespace vornix
