/*
 * Measures how far the numbers or sectors that came stray from their shares of the wheel, and
 * words the outcome. A SpinTally is made first; NumberBiasTest or SectorBiasTest groups it into
 * cells weighted by wheel positions, and both hand these to Test for the statistic, the p-value
 * and the furthest cells. Verdict and CellName then read only the finished ChiSquareResult, so a
 * p-value put in from elsewhere is worded the same way.
 */
#include "analysis/bias_test.hpp"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>

#include "analysis/bet_chances.hpp"
#include "analysis/figure_text.hpp"
#include "analysis/multiple_tests.hpp"

namespace vornix {
namespace {

// One cell's share of the wheel and what came in it.
struct Cell {
  // A spin value in the number test; in a sector test, the sector's index counted across all cuts.
  int cell;
  int weight;  // positions of the wheel that fall in the cell
  std::int32_t observed;
};

// Takes a result whose kind and neededSpins the caller has set, and fills in the rest. Each cell
// must have a weight above 0, since its expected count is a divisor.
ChiSquareResult Test(const std::vector<Cell>& cells, int pocketCount, ChiSquareResult result) {
  result.cells = static_cast<int>(cells.size());
  result.df = result.cells - 1;
  result.spins = 0;
  // Summed from the cells and not taken from the tally, so spins of values that are not on this
  // wheel do not count towards n.
  for (const Cell& c : cells) result.spins += c.observed;
  // With fewer than two cells there is nothing to compare, and with no spins each expectation
  // would be 0. From here on at least two cells share the wheel, so p < 1 and the z divisor is
  // above 0.
  if (result.df < 1 || result.spins == 0) return result;

  const double n = result.spins;
  double statistic = 0;
  std::vector<CellDeviation> deviations;
  deviations.reserve(cells.size());
  for (const Cell& c : cells) {
    const double p = static_cast<double>(c.weight) / pocketCount;
    const double expected = n * p;
    const double difference = c.observed - expected;
    // In 380 spins on 38 pockets a number is expected 10 times; if it came 20 times it adds 100 /
    // 10 = 10 here, and its z is 10 / sqrt(9.74), about 3.2.
    statistic += difference * difference / expected;
    deviations.push_back({c.cell, c.observed, expected, difference / std::sqrt(n * p * (1 - p))});
  }
  result.statistic = statistic;
  if (result.EnoughSpins()) result.pValue = ChiSquareUpperTail(statistic, result.df);

  // Which cell is furthest says nothing of its own significance: one of many cells is
  // always furthest. Its own test, where the verdict names it, is corrected for all cells.
  std::vector<std::optional<double>> own;
  // Made where the verdict may name the cell: a chi^2 tail below the level, or none, when
  // a Monte Carlo p-value may stand in for it.
  const bool named = !result.pValue || *result.pValue < kBiasLevel;
  if (named) {
    for (const Cell& c : cells) {
      own.push_back(
          TwoSidedBinomialP(result.spins, c.observed, static_cast<double>(c.weight) / pocketCount));
    }
  }
  // Indices are sorted rather than the deviations themselves, because `own` stays in cell order
  // and the same index must reach both. The stable sort leaves ties in cell order.
  std::vector<std::size_t> order(deviations.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return std::abs(deviations[a].z) > std::abs(deviations[b].z);
  });
  if (named && !order.empty()) {
    // Holm needs the p-values of all the cells, though only the furthest cell's adjusted one is
    // kept.
    result.furthestHolmPValue = HolmAdjusted(own)[order.front()];
  }
  std::vector<CellDeviation> furthest;
  for (std::size_t i = 0; i < order.size() && i < 5; ++i) furthest.push_back(deviations[order[i]]);
  result.furthest = std::move(furthest);
  return result;
}

int CutIndex(int cut) {
  // A cut outside 2 to 4 is pulled to the nearest one, so the index always fits the three cuts: 1
  // gives 0 and 9 gives 2.
  return std::clamp(cut, 2, 4) - 2;
}

std::string TimesText(std::int32_t observed, double expected) {
  const std::string of = DecimalText(expected) + " expected";
  if (observed == 0) return "never came, " + of;
  if (observed == 1) return "came once, " + of;
  return "came " + std::to_string(observed) + " times, " + of;
}

}  // namespace

SpinTally SpinTally::Of(const StatisticsStore& store) {
  SpinTally tally;
  for (int v = 0; v < kSpinValueCount; ++v) {
    // The store already counts wins per single-number bet, and such a bet wins exactly when its
    // number comes, so no replay of the spins is needed.
    tally.counts[static_cast<std::size_t>(v)] = store.Counter(BetFamily::Numbers, v).Count;
  }
  tally.spins = store.TotalSpins();
  return tally;
}

namespace {

template <typename Spin>
SpinTally TallyOf(std::span<const Spin> spins) {
  SpinTally tally;
  for (const SpinValue spin : spins) {
    // A value that is no spin is left out of the total too, so spins stays equal to the sum of the
    // counts.
    if (!IsSpinValue(spin)) continue;
    ++tally.counts[static_cast<std::size_t>(spin)];
    ++tally.spins;
  }
  return tally;
}

}  // namespace

SpinTally SpinTally::Of(std::span<const SpinValue> spins) {
  return TallyOf(spins);
}
SpinTally SpinTally::Of(std::span<const std::uint8_t> spins) {
  // Every byte value counted in four tallies, a byte to each in turn, so that a number that
  // comes twice running does not wait on its own count; bytes that are no spin value are
  // left out when the tallies are added up.
  std::array<std::array<std::int32_t, 256>, 4> lanes{};
  std::size_t i = 0;
  for (; i + 4 <= spins.size(); i += 4) {
    ++lanes[0][spins[i]];
    ++lanes[1][spins[i + 1]];
    ++lanes[2][spins[i + 2]];
    ++lanes[3][spins[i + 3]];
  }
  // The up to three bytes left over go to the first lane; the lanes are summed, so which one takes
  // them does not matter.
  for (; i < spins.size(); ++i) ++lanes[0][spins[i]];
  SpinTally tally;
  for (std::size_t v = 0; v < kSpinValueCount; ++v) {
    tally.counts[v] = lanes[0][v] + lanes[1][v] + lanes[2][v] + lanes[3][v];
    tally.spins += tally.counts[v];
  }
  return tally;
}

double ChiSquareUpperTail(double statistic, int df) {
  if (df < 1) return 1;
  // Written as a negation so that NaN also gives 1, as a statistic of 0 does.
  if (!(statistic > 0)) return 1;
  // The chi^2 tail is the regularised upper incomplete gamma function at half of each argument: df
  // = 2 and a statistic of 6 give e^-3, about 0.05.
  return boost::math::gamma_q(df / 2.0, statistic / 2.0);
}

ChiSquareResult NumberBiasTest(const SpinTally& tally, const WheelOrder& order, int pocketCount) {
  const PocketWeights weights = PocketWeightsOf(order, pocketCount);
  std::vector<Cell> cells;
  for (int v = 0; v < kSpinValueCount; ++v) {
    const auto index = static_cast<std::size_t>(v);
    if (weights[index] > 0) cells.push_back({v, weights[index], tally.counts[index]});
  }
  ChiSquareResult result;
  result.kind = ChiSquareResult::Cells::Numbers;
  // Five expected in a number that holds one pocket: 190 spins on 38 pockets. A number named twice
  // reaches five sooner.
  result.neededSpins = 5 * pocketCount;
  return Test(cells, pocketCount, result);
}

ChiSquareResult SectorBiasTest(const SpinTally& tally, const WheelOrder& order, int pocketCount,
                               int cut) {
  const int cutIndex = CutIndex(cut);
  const PocketWeights weights = PocketWeightsOf(order, pocketCount);
  const int first = kSectorCuts[static_cast<std::size_t>(cutIndex)].firstSector;
  const int count = kSectorCuts[static_cast<std::size_t>(cutIndex)].runCount;
  std::vector<Cell> all;
  // Every sector of the cut gets an entry, even if it stays empty, so that sector minus first is
  // its position in `all`.
  for (int s = first; s < first + count; ++s) all.push_back({s, 0, 0});
  for (int v = 0; v < kSpinValueCount; ++v) {
    const auto index = static_cast<std::size_t>(v);
    if (weights[index] == 0) continue;  // as in the number test: only values on the wheel
    Cell& cell =
        all[static_cast<std::size_t>(order.SectorOf(cutIndex, static_cast<SpinValue>(v)) - first)];
    cell.weight += weights[index];
    cell.observed += tally.counts[index];
  }
  std::vector<Cell> cells;
  // Zero means none found yet. The smallest weight sets the spins needed, rounded up: 9 of 38
  // pockets needs (190 + 8) / 9 = 22, as 21 spins would expect only 4.97.
  int smallest = 0;
  for (const Cell& c : all) {
    // A sector without pockets would expect 0 and divide by it; dropping it also lowers df by one.
    if (c.weight == 0) continue;
    cells.push_back(c);
    if (smallest == 0 || c.weight < smallest) smallest = c.weight;
  }
  ChiSquareResult result;
  result.kind = ChiSquareResult::Cells::Sectors;
  result.sectorCut = cutIndex + 2;
  // Five expected in the smallest sector: N * smallest / pockets >= 5.
  result.neededSpins = smallest == 0 ? 0 : (5 * pocketCount + smallest - 1) / smallest;
  return Test(cells, pocketCount, result);
}

std::string CellName(const ChiSquareResult& result, int cell) {
  if (result.kind == ChiSquareResult::Cells::Numbers) return SpinText(cell);
  const int cutIndex = CutIndex(result.sectorCut);
  return "sector " +
         std::to_string(cell - kSectorCuts[static_cast<std::size_t>(cutIndex)].firstSector + 1) +
         " of " + std::to_string(cutIndex + 2);
}

std::string Verdict(const ChiSquareResult& result) {
  if (result.df < 1) return "No bias test on this wheel";
  if (!result.pValue) {
    return "Too few spins for the bias test: " + std::to_string(result.spins) + " spins, " +
           std::to_string(result.neededSpins) + " needed";
  }
  const double p = *result.pValue;
  // The second condition guards the front() below.
  if (p >= kBiasLevel || result.furthest.empty()) {
    return "No sign of bias (" + PValueClause(p) + ")";
  }
  const CellDeviation& top = result.furthest.front();
  const std::string cells =
      std::to_string(result.cells) +
      (result.kind == ChiSquareResult::Cells::Numbers ? " numbers" : " sectors");
  // A missing corrected p-value counts as 1, so the cell is then called not significant. That can
  // also happen beside a small overall p, when the deviation is spread over many cells.
  const double own = result.furthestHolmPValue.value_or(1);
  const std::string alone =
      own < kBiasLevel ? "on its own " + PValueClause(own) + " after correction for " + cells
                       : "on its own not significant after correction for " + cells + " (" +
                             PValueClause(own) + ")";
  return "Possible bias (" + PValueClause(p) + "): furthest from its expectation is " +
         CellName(result, top.cell) + ", which " + TimesText(top.observed, top.expected) + "; " +
         alone;
}

// Doubles the smaller tail, where both tails include k itself. With n = 10 and p = 0.5, k = 0
// gives 2/1024, while k = 5 gives 2 * 0.623, which is capped at 1.
double TwoSidedBinomialP(std::int64_t n, std::int64_t k, double p) {
  if (n <= 0 || !(p > 0) || !(p < 1)) return 1;
  const boost::math::binomial_distribution<double> law(static_cast<double>(n), p);
  const double below = boost::math::cdf(law, static_cast<double>(k));
  // The complement at k - 1 is the chance of k or more. At k = 0 that chance is 1, and the law is
  // not defined at -1, so it is not asked.
  const double above =
      k <= 0 ? 1.0 : boost::math::cdf(boost::math::complement(law, static_cast<double>(k - 1)));
  return std::min(1.0, 2 * std::min(below, above));
}

}  // namespace vornix
