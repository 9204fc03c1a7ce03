#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/bias_test.hpp"
#include "analysis/monte_carlo.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

// The scan of every arc of neighbouring pockets: for every length L from 2 to half the
// pockets and every start on the wheel in force, z = (count - N s) / sqrt(N s (1 - s)),
// where s is the arc's share of the wheel (L / P when no number is named twice). A sector
// test depends on where the wheel string starts; the scan does not.
struct ArcScanResult {
  // The arc with the largest z (shortest first, then the first start in wheel order).
  std::vector<int> numbers;  // its numbers in wheel order, each named once
  int length = 0;            // L: the pockets it spans
  int start = 0;             // its first position in the wheel order
  std::int64_t count = 0;
  double expected = 0;
  std::optional<double> z;  // nothing without spins or without an arc of two pockets
  // The chance that a fair wheel shows an arc with a z this large somewhere, by Monte
  // Carlo over whole count vectors.
  std::optional<double> pValue;
  int replicates = 0;
  std::uint64_t seed = 0;
};

ArcScanResult ArcScan(const SpinTally& tally, const WheelOrder& order, int pocketCount,
                      const MonteCarloOptions& options);

}  // namespace vornix
