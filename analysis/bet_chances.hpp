#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <span>

#include "statistics/bet_catalogue.hpp"
#include "statistics/bet_counter.hpp"
#include "statistics/statistics_store.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

// A set of spin values (0..37, 37 is "00").
using NumberSet = std::bitset<kSpinValueCount>;

// How many of the wheel's positions (the first `pocketCount` entries of the order) hold
// each spin value. A custom wheel that names a number twice gives it weight 2.
using PocketWeights = std::array<int, kSpinValueCount>;
PocketWeights PocketWeightsOf(const WheelOrder& order, int pocketCount);

// The spin values that win catalogue bet `index`. Table bets do not depend on the wheel;
// a sector takes the values its membership rule gives it on `order` (the last sector of
// a cut also takes values that are not on the wheel at all).
NumberSet BetMembers(int index, const WheelOrder& order);

// p: the share of the wheel's positions whose number is in `members`.
double WinChance(const NumberSet& members, const PocketWeights& weights, int pocketCount);

// p of every catalogue bet on the wheel in force, in catalogue order.
std::array<double, kBetCount> WinChances(const WheelOrder& order, int pocketCount);

// q^miss: the chance that a bet of chance p misses `miss` spins in a row by luck alone.
// Nothing when p = 0: such a bet cannot win, so its misses say nothing about luck.
std::optional<double> ChanceOfMiss(double p, int miss);

// The chance that somewhere in `spins` spins a bet of chance p has a run of at least
// `maxMiss` misses in a row. Exact, by the longest-run recurrence, in O(spins) time and
// memory (about 1 ns a spin). 1 when maxMiss is 0; nothing when p = 0.
std::optional<double> ChanceOfLongestMiss(double p, int maxMiss, int spins);

// Count expected in `spins` spins, and the half width of its 95% band (1.96 standard
// deviations of the binomial count).
struct ExpectedCount {
  double expected = 0;
  double halfWidth = 0;
  // A count cannot fall below 0, so the band's lower end stops there.
  double Lower() const { return expected - halfWidth < 0 ? 0 : expected - halfWidth; }
  double Upper() const { return expected + halfWidth; }
  bool Holds(double count) const { return count >= Lower() && count <= Upper(); }
};
ExpectedCount ExpectedCountOf(double p, int spins);

// Everything the window, the report and the tooltips say about one bet: its counters
// after `spins` spins and the figures for a chance p.
struct BetFigures {
  double p = 0;
  BetCounter counter;
  int spins = 0;
  std::optional<double> expectedGap;      // 1/p spins between wins; nothing when p = 0
  std::optional<double> chanceOfMiss;     // q^Miss
  std::optional<double> chanceOfMaxMiss;  // a run of at least Max. Miss in `spins`
  ExpectedCount expected;

  bool CanWin() const { return p > 0; }
};
BetFigures FiguresOf(double p, const BetCounter& counter, int spins);
// The same with the longest-miss chance already known for this p, Max. Miss and `spins`.
BetFigures FiguresOf(double p, const BetCounter& counter, int spins,
                     std::optional<double> chanceOfMaxMiss);

// The figures of every catalogue bet of a store, on the wheel in force. With `threads` above
// 1 the bets are shared out over that many threads (this one among them): the same figures.
std::array<BetFigures, kBetCount> FiguresOf(const StatisticsStore& store, const WheelOrder& order,
                                            int pocketCount, int threads = 1);

// The counters of every bet over a sequence of spins (oldest first), as the table would
// show them after entering just these spins on `order`: the figures over the last N
// spins of a record come from its last N spins replayed here.
StatisticsStore CountersOver(std::span<const SpinValue> spins, const WheelOrder& order);

// The last `n` spins of a sequence (all of them when it is shorter, or for n <= 0).
inline std::span<const SpinValue> LastSpins(std::span<const SpinValue> spins, int n) {
  if (n <= 0 || static_cast<std::size_t>(n) >= spins.size()) return spins;
  return spins.last(static_cast<std::size_t>(n));
}

}  // namespace vornix
