#include "analysis/monte_carlo.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <boost/random/binomial_distribution.hpp>
#include <cmath>
#include <numeric>
#include <thread>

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
      k = boost::random::binomial_distribution<std::int64_t, double>(left, p)(engine);
    }
    counts[i] = k;
    left -= k;
  }
}

std::mt19937_64 ChunkEngine(std::uint64_t seed, int chunk) {
  std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                         static_cast<std::uint32_t>(chunk)};
  return std::mt19937_64(sequence);
}

int ChunkReplicates(int replicates, int chunk) {
  return replicates / kMonteCarloChunks + (chunk < replicates % kMonteCarloChunks ? 1 : 0);
}

int CountOverChunks(const MonteCarloOptions& options,
                    const std::function<int(int, std::mt19937_64&, int)>& chunk) {
  std::array<int, kMonteCarloChunks> counts{};
  auto run = [&](int c) {
    std::mt19937_64 engine = ChunkEngine(options.seed, c);
    counts[static_cast<std::size_t>(c)] = chunk(c, engine, ChunkReplicates(options.replicates, c));
  };
  const int threads = std::clamp(options.threads, 1, kMonteCarloChunks);
  if (threads == 1) {
    for (int c = 0; c < kMonteCarloChunks; ++c) run(c);
  } else {
    std::atomic<int> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
      pool.emplace_back([&] {
        for (int c; (c = next.fetch_add(1)) < kMonteCarloChunks;) run(c);
      });
    }
    for (std::thread& thread : pool) thread.join();
  }
  return std::accumulate(counts.begin(), counts.end(), 0);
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
  const MultinomialDraw draw(chances);
  const int extreme = CountOverChunks(options, [&](int, std::mt19937_64& engine, int replicates) {
    std::vector<std::int64_t> counts(chances.size());
    int found = 0;
    for (int r = 0; r < replicates; ++r) {
      draw.Draw(n, engine, counts);
      if (PearsonStatistic(counts, chances, n) >= bar) ++found;
    }
    return found;
  });
  MonteCarloPValue result;
  result.replicates = options.replicates;
  result.seed = options.seed;
  result.pValue = options.replicates > 0 ? static_cast<double>(extreme) / options.replicates : 1;
  return result;
}

}  // namespace vornix
