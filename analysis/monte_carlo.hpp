#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <vector>

namespace vornix {

// Every Monte Carlo figure is drawn from std::mt19937_64 with a fixed, shown seed, so a
// figure reads the same on every run. The engine's output is fixed by the C++ standard; the
// binomial draws are Boost.Random's (BTRD), the same code on every toolchain for one Boost
// version (1.74 in Debian 12). std::binomial_distribution's algorithm belongs to each
// standard library: libstdc++'s is deterministic for one toolchain, and five times slower
// here (300 against 57 ns a draw).
inline constexpr std::uint64_t kDefaultSeed = 20260101;
inline constexpr int kDefaultReplicates = 10000;

// The replicates are drawn in this many fixed chunks, each from its own engine seeded by
// (seed, chunk), so a figure is the same whether the chunks run one after the other or on
// several threads.
inline constexpr int kMonteCarloChunks = 16;

struct MonteCarloOptions {
  std::uint64_t seed = kDefaultSeed;
  int replicates = kDefaultReplicates;
  int threads = 1;  // the threads the chunks may run on
};

// The engine of one chunk, and the replicates it draws (they add up to `replicates`).
std::mt19937_64 ChunkEngine(std::uint64_t seed, int chunk);
int ChunkReplicates(int replicates, int chunk);

// The statistic of every replicate under the null hypothesis, ascending: `statistic(engine)`
// draws one replicate and returns its statistic; the chunks run on up to options.threads
// threads. The same `what` (the test, its cells, its spins) with the same seed and number
// of replicates gives the same replicates, so they are kept for the process's life (the last
// 64 kinds): many files of one length on one wheel draw them once. `what` must name
// everything the statistic depends on.
std::shared_ptr<const std::vector<double>> NullStatistics(
    std::vector<double> what, const MonteCarloOptions& options,
    const std::function<std::function<double(std::mt19937_64&)>()>& makeStatistic);

// The share of the null replicates at or above `bar` (allowing for rounding in the sums).
double ShareAtLeast(const std::vector<double>& ascending, double bar);

// A whole count vector of `n` spins over cells of the given chances (summing to 1), drawn
// as conditional binomials: the cost grows with the cells, not with n.
class MultinomialDraw {
 public:
  explicit MultinomialDraw(std::span<const double> chances);
  // Fills `counts` (one per chance).
  void Draw(std::int64_t n, std::mt19937_64& engine, std::span<std::int64_t> counts) const;

 private:
  std::vector<double> conditional_;  // p_i / (p_i + ... + p_last)
};

// A Monte Carlo p-value: the share of replicates at least as extreme as the record, and
// its standard error sqrt(p (1 - p) / R).
struct MonteCarloPValue {
  double pValue = 1;
  int replicates = 0;
  std::uint64_t seed = 0;
  double StandardError() const;
};

// Pearson's chi^2 of `observed` against n p for cells of chance `chances`, and its p-value
// by Monte Carlo under those chances: what a small sample gets in place of the chi^2 tail.
double PearsonStatistic(std::span<const std::int64_t> observed, std::span<const double> chances,
                        std::int64_t n);
MonteCarloPValue MonteCarloChiSquare(std::span<const std::int64_t> observed,
                                     std::span<const double> chances,
                                     const MonteCarloOptions& options);

}  // namespace vornix
