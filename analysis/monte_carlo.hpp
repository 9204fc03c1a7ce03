#pragma once

#include <cstdint>
#include <random>
#include <span>
#include <vector>

namespace vornix {

// Every Monte Carlo figure is drawn from std::mt19937_64 with a fixed, shown seed, so a
// figure reads the same on every run (libstdc++'s distributions are deterministic for a
// given engine and seed on one toolchain; another standard library may draw other values
// from the same seed, within the figure's standard error).
inline constexpr std::uint64_t kDefaultSeed = 20260101;
inline constexpr int kDefaultReplicates = 10000;

struct MonteCarloOptions {
  std::uint64_t seed = kDefaultSeed;
  int replicates = kDefaultReplicates;
};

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
