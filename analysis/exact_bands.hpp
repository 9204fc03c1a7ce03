#pragma once

#include <cstdint>
#include <vector>

#include "analysis/bias_test.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

// The 95% band of a binomial count Bin(n, p) from its exact quantiles: `low` is the least k
// with P(X <= k) >= 0.025, `high` the least k with P(X <= k) >= 0.975. A fair count falls
// outside [low, high] with chance at most 5%, whatever n, where the normal band (mean +-
// 1.96 sd) can be far off for small n.
struct CountBand {
  std::int64_t low = 0;
  std::int64_t high = 0;
};
CountBand BinomialBand(std::int64_t n, double p);

// The smallest k with P(X <= k) >= level for X ~ Bin(n, p), level in (0, 1).
std::int64_t BinomialQuantile(std::int64_t n, double p, double level);

// The Clopper-Pearson 95% interval of a probability seen `k` times in `n` trials (both ends
// 0..1; the whole of [0, 1] when n = 0).
struct ChanceInterval {
  double low = 0;
  double high = 1;
};
ChanceInterval ClopperPearson(std::int64_t k, std::int64_t n);

// The chance that a pocket's probability exceeds `edge` after `k` wins in `n` spins, under
// a uniform prior: the upper tail of Beta(k + 1, n - k + 1) at `edge`.
double PosteriorAbove(std::int64_t k, std::int64_t n, double edge);

// A straight-up bet pays 35 to 1, so it breaks even for a pocket of probability 1/36.
inline constexpr double kStraightUpBreakEven = 1.0 / 36;

// What the Frequencies page and the report say of each number on the wheel in force.
struct PocketFigures {
  int number = 0;  // spin value (37 is 00)
  std::int64_t count = 0;
  double expected = 0;  // N p
  CountBand band;       // of the count, for a fair wheel
  ChanceInterval interval;
  double pEdge = 0;  // chance that its probability beats break-even
};

// One entry for every number on the wheel (p > 0), in spin-value order. A number the
// wheel names twice has twice the chance; spins of numbers not on the wheel are left out
// of N, as the bias test leaves them out.
std::vector<PocketFigures> PocketFiguresOf(const SpinTally& tally, const WheelOrder& order,
                                           int pocketCount);

}  // namespace vornix
