#pragma once

#include <optional>
#include <span>
#include <vector>

#include "analysis/highlight.hpp"

namespace vornix {

// Holm's step-down adjustment of p-values tested together: the family-wise chance of any
// false alarm stays below the level at which an adjusted p-value is read. Missing p-values
// (a test not made) stay missing and do not count among the tests.
std::vector<std::optional<double>> HolmAdjusted(std::span<const std::optional<double>> p);

// Benjamini-Hochberg q-values: reading them at a level keeps the expected share of false
// discoveries among those flagged below it (for many wheels audited at once).
std::vector<std::optional<double>> BenjaminiHochbergQ(std::span<const std::optional<double>> p);

// The number of labels that a fair wheel would leave highlighted at `level` after `spins`
// spins, for bets of the given chances: the sum over bets of the chance that the current
// miss has reached the highlight's threshold (q^m once at least m spins were made).
double ExpectedUnusualLabels(std::span<const double> chances, int spins, HighlightLevel level);

// The highlight corrected for all labels: a label is unusual when its Holm-adjusted chance
// of the current miss (over every bet that can win) is below the level. One entry per
// chance; a bet that cannot win (nothing) is never unusual.
std::vector<bool> CorrectedUnusual(std::span<const std::optional<double>> chancesOfMiss,
                                   HighlightLevel level);

}  // namespace vornix
