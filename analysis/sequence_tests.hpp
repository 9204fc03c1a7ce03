#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "analysis/exact_bands.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

// The dealer's signature: for consecutive spins in time order, the clockwise distance in
// pockets from the previous number to the next, 0..P-1. A dealer who releases the ball
// the same way every time leaves a peak at some distance; a fair wheel spreads them evenly.
//
// A number the wheel names twice is measured from its first pocket in the wheel order, and
// the expected counts allow for that (they are then not quite even); a spin whose number is
// not on the wheel breaks the chain: neither distance to or from it counts.
struct DealerSignature {
  std::vector<std::int64_t> counts;  // per distance 0..P-1
  std::vector<double> expected;      // per distance, for a fair wheel
  std::vector<CountBand> bands;      // per distance: the exact 95% band of its count
  std::int64_t pairs = 0;            // the distances counted
  int df = 0;                        // distances a fair wheel can show, less one
  std::optional<double> statistic;   // Pearson's chi^2; nothing without a pair
  // Nothing while some distance expects fewer than 5 (the chi^2 rule), as the bias test.
  std::optional<double> pValue;
  std::optional<int> mode;   // the most frequent distance (the least of equals)
  bool numberTwice = false;  // the wheel names some number twice
};

// `spins` oldest first; a long run may come as one byte a spin.
DealerSignature DealerSignatureOf(std::span<const SpinValue> spins, const WheelOrder& order,
                                  int pocketCount);
DealerSignature DealerSignatureOf(std::span<const std::uint8_t> spins, const WheelOrder& order,
                                  int pocketCount);

// The Wald-Wolfowitz runs test on a two-valued sequence (non-zero: the first kind): too few runs
// say the spins clump, too many that they alternate; either way they are not independent.
struct RunsTest {
  std::int64_t first = 0;   // n1: spins of the first kind
  std::int64_t second = 0;  // n2
  std::int64_t runs = 0;
  std::optional<double> expected;  // 2 n1 n2 / n + 1; nothing unless both kinds came
  std::optional<double> z;         // (runs - expected) / sd, no continuity correction
  std::optional<double> pValue;    // two-sided, from the normal law
};
RunsTest RunsTestOf(std::span<const std::uint8_t> sequence);

// Red against black (greens and numbers off the wheel left out) and high (19-36) against
// low (1-18), over spins oldest first.
RunsTest RedBlackRuns(std::span<const SpinValue> spins, const WheelOrder& order, int pocketCount);
RunsTest RedBlackRuns(std::span<const std::uint8_t> spins, const WheelOrder& order,
                      int pocketCount);
RunsTest HighLowRuns(std::span<const SpinValue> spins, const WheelOrder& order, int pocketCount);
RunsTest HighLowRuns(std::span<const std::uint8_t> spins, const WheelOrder& order, int pocketCount);

}  // namespace vornix
