#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "statistics/statistics_store.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

// How often each spin value came in a run of spins.
struct SpinTally {
  std::array<std::int32_t, kSpinValueCount> counts{};
  std::int32_t spins = 0;

  // The Counts of the Numbers family: every spin since the last Clear all.
  static SpinTally Of(const StatisticsStore& store);
  // A sequence of spins, e.g. the last N of a record.
  static SpinTally Of(std::span<const SpinValue> spins);
  static SpinTally Of(std::span<const std::uint8_t> spins);  // one byte a spin
};

// The chance of the upper tail of chi^2 with `df` degrees of freedom at `statistic`
// (regularised upper incomplete gamma function Q(df/2, statistic/2)).
double ChiSquareUpperTail(double statistic, int df);

// The level below which the verdict speaks of a possible bias.
inline constexpr double kBiasLevel = 0.05;

// One cell of a test: a spin value (number test) or a sector index 0..8 (sector test).
struct CellDeviation {
  int cell = 0;
  std::int32_t observed = 0;
  double expected = 0;
  double z = 0;  // (observed - expected) / sqrt(N p q)
};

// Pearson's chi^2 of observed counts against N p over the cells with p > 0.
struct ChiSquareResult {
  enum class Cells { Numbers, Sectors };
  Cells kind = Cells::Numbers;
  int sectorCut = 0;             // for Sectors: 2, 3 or 4
  int cells = 0;                 // cells with p > 0
  int df = 0;                    // cells - 1
  std::int32_t spins = 0;        // N: the spins that fell in those cells
  std::int32_t neededSpins = 0;  // the least N for which the test is made
  // Nothing when N = 0 or df < 1.
  std::optional<double> statistic;
  // Nothing unless the test is made: df >= 1 and N >= neededSpins.
  std::optional<double> pValue;
  // Up to five cells furthest from their expectation (largest |z| first, then the lower
  // cell); empty when there is no statistic.
  std::vector<CellDeviation> furthest;
  // The first of `furthest` tested on its own (TwoSidedBinomialP), Holm-adjusted over all
  // the cells; made only where the verdict may name it (no chi^2 tail, or one below the
  // level).
  std::optional<double> furthestHolmPValue;

  bool EnoughSpins() const { return spins >= neededSpins; }
};

// The test over the numbers of the wheel in force: too few spins while N < 5 x pockets.
// Spins of a value that is not on the wheel (00 on a 37-pocket wheel) are left out.
ChiSquareResult NumberBiasTest(const SpinTally& tally, const WheelOrder& order, int pocketCount);

// The test for the sectors of one cut (2, 3 or 4): each counted spin is given to its
// sector by the membership rule on `order`, and counts are held against sector size.
// Too few spins while any sector expects fewer than 5.
ChiSquareResult SectorBiasTest(const SpinTally& tally, const WheelOrder& order, int pocketCount,
                               int cut);

// The plain verdict: "No sign of bias (p = 0.41)", "Too few spins for the bias test: 120
// spins, 190 needed", "No bias test on this wheel" when fewer than two cells can win, or
// where the test finds a possible bias, the cell furthest from its expectation with its
// own significance corrected for all the cells: "Possible bias (p = 0.003): furthest from
// its expectation is 17, which came 41 times, 25 expected; on its own p = 0.012 after
// correction for 37 numbers", or "...; on its own not significant after correction for 37
// numbers (p = 0.46)".
std::string Verdict(const ChiSquareResult& result);

// The exact two-sided p-value of k wins in n tries of chance p: twice the smaller tail
// (P(X <= k), P(X >= k)), at most 1.
double TwoSidedBinomialP(std::int64_t n, std::int64_t k, double p);

// The name of a cell as the verdict writes it: "17", "00", "sector 2 of 3".
std::string CellName(const ChiSquareResult& result, int cell);

}  // namespace vornix
