#include "analysis/exact_bands.hpp"

#include <array>
#include <boost/math/distributions/beta.hpp>
#include <boost/math/distributions/binomial.hpp>
#include <optional>

#include "analysis/bet_chances.hpp"

namespace vornix {

std::int64_t BinomialQuantile(std::int64_t n, double p, double level) {
  if (n <= 0 || !(p > 0)) return 0;
  if (p >= 1) return n;
  const boost::math::binomial_distribution<double> law(static_cast<double>(n), p);
  // The cdf rises with k: search for its first step to `level`.
  std::int64_t low = 0, high = n;
  while (low < high) {
    const std::int64_t mid = low + (high - low) / 2;
    if (boost::math::cdf(law, static_cast<double>(mid)) >= level) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  return low;
}

CountBand BinomialBand(std::int64_t n, double p) {
  // Every pocket of a wheel of distinct numbers has the same band, and so has every
  // distance of the dealer's signature: each search of the cdf is made once, not 37 times.
  struct Made {
    std::int64_t n = -1;
    double p = 0;
    CountBand band;
  };
  thread_local std::array<Made, 4> made{};
  thread_local std::size_t next = 0;
  for (const Made& m : made) {
    if (m.n == n && m.p == p) return m.band;
  }
  const CountBand band{BinomialQuantile(n, p, 0.025), BinomialQuantile(n, p, 0.975)};
  made[next] = {n, p, band};
  next = (next + 1) % made.size();
  return band;
}

ChanceInterval ClopperPearson(std::int64_t k, std::int64_t n) {
  ChanceInterval interval;
  if (n <= 0) return interval;
  const auto kd = static_cast<double>(k), nd = static_cast<double>(n);
  if (k > 0) interval.low = boost::math::ibeta_inv(kd, nd - kd + 1, 0.025);
  if (k < n) interval.high = boost::math::ibeta_inv(kd + 1, nd - kd, 0.975);
  return interval;
}

double PosteriorAbove(std::int64_t k, std::int64_t n, double edge) {
  const auto kd = static_cast<double>(k), nd = static_cast<double>(n);
  return boost::math::ibetac(kd + 1, nd - kd + 1, edge);
}

std::vector<PocketFigures> PocketFiguresOf(const SpinTally& tally, const WheelOrder& order,
                                           int pocketCount) {
  const PocketWeights weights = PocketWeightsOf(order, pocketCount);
  std::int64_t n = 0;
  for (int v = 0; v < kSpinValueCount; ++v) {
    if (weights[static_cast<std::size_t>(v)] > 0) n += tally.counts[static_cast<std::size_t>(v)];
  }
  std::vector<PocketFigures> pockets;
  // The band depends on the pocket's chance alone: on most wheels one for all of them.
  std::array<std::optional<CountBand>, kSpinValueCount + 1> bandOfWeight{};
  for (int v = 0; v < kSpinValueCount; ++v) {
    const auto index = static_cast<std::size_t>(v);
    const int weight = weights[index];
    if (weight == 0) continue;
    const double p = static_cast<double>(weight) / pocketCount;
    PocketFigures f;
    f.number = v;
    f.count = tally.counts[index];
    f.expected = static_cast<double>(n) * p;
    auto& band = bandOfWeight[static_cast<std::size_t>(weight)];
    if (!band) band = BinomialBand(n, p);
    f.band = *band;
    f.interval = ClopperPearson(f.count, n);
    f.pEdge = PosteriorAbove(f.count, n, kStraightUpBreakEven);
    pockets.push_back(f);
  }
  return pockets;
}

}  // namespace vornix
