/*
 * Corrects p-values for being read many at a time, and works out how many highlights chance alone
 * would leave. Ascending ranks the p-values present; both adjustments walk that ranking, in
 * opposite directions, and write back at the original indices, so results line up with the input.
 * CorrectedUnusual reads the Holm values against the highlight's threshold.
 */
#include "analysis/multiple_tests.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "analysis/bet_chances.hpp"

namespace vornix {
namespace {

// The indices of the present p-values, smallest p first (ties in input order).
std::vector<std::size_t> Ascending(std::span<const std::optional<double>> p) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i]) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return *p[a] < *p[b]; });
  return order;
}

}  // namespace

std::vector<std::optional<double>> HolmAdjusted(std::span<const std::optional<double>> p) {
  std::vector<std::optional<double>> adjusted(p.size());
  const std::vector<std::size_t> order = Ascending(p);
  const auto m = static_cast<double>(order.size());
  double running = 0;
  for (std::size_t j = 0; j < order.size(); ++j) {
    // For 0.01, 0.03, 0.04 the products are 0.03, 0.06, 0.04; the running maximum lifts the last
    // to 0.06, so a larger p never gets a smaller adjusted value.
    running = std::max(running, std::min(1.0, (m - static_cast<double>(j)) * *p[order[j]]));
    adjusted[order[j]] = running;
  }
  return adjusted;
}

std::vector<std::optional<double>> BenjaminiHochbergQ(std::span<const std::optional<double>> p) {
  std::vector<std::optional<double>> q(p.size());
  const std::vector<std::size_t> order = Ascending(p);
  const auto m = static_cast<double>(order.size());
  double running = 1;
  // From the largest p down, so each q is the least over its own and later ranks: 0.01, 0.03, 0.04
  // give 0.03, 0.04, 0.04.
  for (std::size_t j = order.size(); j-- > 0;) {
    running = std::min(running, std::min(1.0, m * *p[order[j]] / static_cast<double>(j + 1)));
    q[order[j]] = running;
  }
  return q;
}

double ExpectedUnusualLabels(std::span<const double> chances, int spins, HighlightLevel level) {
  double expected = 0;
  for (const double p : chances) {
    const std::optional<int> from = UnusualMissFrom(p, level);
    if (!from || *from > spins) continue;
    // Expected counts add up even where bets overlap, so the bets need not be independent.
    expected += std::pow(1 - p, *from);
  }
  return expected;
}

std::vector<bool> CorrectedUnusual(std::span<const std::optional<double>> chancesOfMiss,
                                   HighlightLevel level) {
  std::vector<bool> unusual(chancesOfMiss.size(), false);
  const std::optional<double> threshold = HighlightThreshold(level);
  if (!threshold) return unusual;
  const auto adjusted = HolmAdjusted(chancesOfMiss);
  for (std::size_t i = 0; i < adjusted.size(); ++i) {
    unusual[i] = adjusted[i] && *adjusted[i] < *threshold;
  }
  return unusual;
}

}  // namespace vornix
