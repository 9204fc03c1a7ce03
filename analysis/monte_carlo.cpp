#include "analysis/monte_carlo.hpp"

#include <cmath>
#include <numeric>

namespace vornix {

MultinomialDraw::MultinomialDraw(std::span<const double> chances) : conditional_(chances.size()) {
  double rest = 0;
  for (std::size_t i = chances.size(); i-- > 0;) {
    rest += chances[i];
    conditional_[i] = rest > 0 ? chances[i] / rest : 0;
  }
}

void MultinomialDraw::Draw(std::int64_t n, std::mt19937_64& engine,
                           std::span<std::int64_t> counts) const {
  std::int64_t left = n;
  for (std::size_t i = 0; i < conditional_.size(); ++i) {
    const double p = conditional_[i];
    std::int64_t k = 0;
    if (left > 0 && p >= 1) {
      k = left;
    } else if (left > 0 && p > 0) {
      k = std::binomial_distribution<std::int64_t>(left, p)(engine);
    }
    counts[i] = k;
    left -= k;
  }
}

double MonteCarloPValue::StandardError() const {
  return replicates > 0 ? std::sqrt(pValue * (1 - pValue) / replicates) : 0;
}

double PearsonStatistic(std::span<const std::int64_t> observed, std::span<const double> chances,
                        std::int64_t n) {
  double statistic = 0;
  for (std::size_t i = 0; i < observed.size(); ++i) {
    const double expected = static_cast<double>(n) * chances[i];
    if (!(expected > 0)) continue;
    const double d = static_cast<double>(observed[i]) - expected;
    statistic += d * d / expected;
  }
  return statistic;
}

MonteCarloPValue MonteCarloChiSquare(std::span<const std::int64_t> observed,
                                     std::span<const double> chances,
                                     const MonteCarloOptions& options) {
  const std::int64_t n = std::accumulate(observed.begin(), observed.end(), std::int64_t{0});
  const double recorded = PearsonStatistic(observed, chances, n);
  // Equal statistics count as at least as extreme: allow for rounding in the sum.
  const double bar = recorded - 1e-9 * (1 + recorded);
  std::mt19937_64 engine(options.seed);
  const MultinomialDraw draw(chances);
  std::vector<std::int64_t> counts(chances.size());
  int extreme = 0;
  for (int r = 0; r < options.replicates; ++r) {
    draw.Draw(n, engine, counts);
    if (PearsonStatistic(counts, chances, n) >= bar) ++extreme;
  }
  MonteCarloPValue result;
  result.replicates = options.replicates;
  result.seed = options.seed;
  result.pValue = options.replicates > 0 ? static_cast<double>(extreme) / options.replicates : 1;
  return result;
}

}  // namespace vornix
