#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <vector>

#include "analysis/binomial_draw.hpp"

namespace vornix {

// Every Monte Carlo figure is drawn from std::mt19937_64 with a fixed, shown seed, so a
// figure reads the same on every run. The engine's output is fixed by the C++ standard and
// the draws are this program's own (binomial_draw.hpp), so a seed gives the same figures on
// every toolchain. std::binomial_distribution's algorithm belongs to each standard library,
// and libstdc++'s took five times as long here.
inline constexpr std::uint64_t kDefaultSeed = 20260101;
inline constexpr int kDefaultReplicates = 10000;

// The replicates are drawn in blocks of this many, each block from its own engine seeded by
// (seed, block), so a figure is the same whether the blocks run one after the other or on
// several threads. The threads share the blocks out as each comes free: one that starts late
// or is held up by the machine does fewer of them instead of holding up the rest.
inline constexpr int kMonteCarloBlock = 100;

struct MonteCarloOptions {
  std::uint64_t seed = kDefaultSeed;
  int replicates = kDefaultReplicates;
  int threads = 1;  // the threads the blocks may run on
};

// The engine of one block, and the number of blocks of `replicates`.
std::mt19937_64 BlockEngine(std::uint64_t seed, int block);
int MonteCarloBlocks(int replicates);

using StatisticOfReplicates = std::function<void(std::mt19937_64&, std::span<double>)>;

// The statistic of every replicate under the null hypothesis, in the order drawn:
// `statistic(engine, values)` draws as many replicates as `values` holds, in order, and
// gives each its statistic; the blocks run on up to options.threads threads, a statistic
// made for each block by makeStatistic. The same `what` (the test, its cells, its spins) with the
// same seed and number of replicates gives the same replicates, so they are kept for the
// process's life (the last 64 kinds): many files of one length on one wheel draw them once.
// `what` must name everything the statistic depends on.
std::shared_ptr<const std::vector<double>> NullStatistics(
    std::vector<double> what, const MonteCarloOptions& options,
    const std::function<StatisticOfReplicates()>& makeStatistic);

// The share of the null replicates at or above `bar` (allowing for rounding in the sums).
double ShareAtLeast(const std::vector<double>& replicates, double bar);

// Whole count vectors of `n` spins over cells of the given chances (summing to 1), drawn
// as conditional binomials: the cost grows with the cells, not with n. A few vectors are
// drawn side by side, cell by cell: their draws do not wait on one another, so the
// processor overlaps them and makes their setups in vector instructions.
class MultinomialDraw {
 public:
  static constexpr std::size_t kSideBySide = BinomialDraw::kSideBySide;

  explicit MultinomialDraw(std::span<const double> chances);
  std::size_t Cells() const { return cells_.size(); }
  // Fills `counts` with whole vectors one after the other, Cells() counts each: as many as
  // it holds, at most kSideBySide.
  void Draw(std::int64_t n, std::mt19937_64& engine, std::span<std::int64_t> counts) const;

 private:
  std::vector<BinomialDraw> cells_;  // of p_i / (p_i + ... + p_last)
};

// The statistic of replicates that are whole count vectors of `n` spins over cells of the
// given chances: `of(counts)` gives one vector's. The vectors are drawn side by side.
StatisticOfReplicates CountVectorStatistic(std::span<const double> chances, std::int64_t n,
                                           std::function<double(std::span<const std::int64_t>)> of);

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
