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

}  // namespace vornix
