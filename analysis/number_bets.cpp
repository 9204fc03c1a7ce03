#include "analysis/number_bets.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace vornix {
namespace {

NumberBet Named(std::string name, std::vector<SpinValue> listing) {
  NumberBet bet;
  bet.name = std::move(name);
  for (const SpinValue v : listing) bet.members.set(static_cast<std::size_t>(v));
  bet.listing = std::move(listing);
  return bet;
}

}  // namespace

const std::vector<NumberBet>& ClassicNamedBets() {
  static const std::vector<NumberBet> bets = {
      Named("Voisins du z\u00e9ro",
            {22, 18, 29, 7, 28, 12, 35, 3, 26, 0, 32, 15, 19, 4, 21, 2, 25}),
      Named("Tiers du cylindre", {27, 13, 36, 11, 30, 8, 23, 10, 5, 24, 16, 33}),
      Named("Orphelins", {1, 20, 14, 31, 9, 17, 34, 6}),
      Named("Jeu z\u00e9ro", {12, 35, 3, 26, 0, 32, 15}),
  };
  return bets;
}

std::vector<NumberBet> NeighbourBets(const WheelOrder& order, int pocketCount) {
  std::vector<NumberBet> bets;
  if (pocketCount <= 0) return bets;
  bets.reserve(static_cast<std::size_t>(pocketCount));
  for (int centre = 0; centre < pocketCount; ++centre) {
    std::vector<SpinValue> listing;
    for (int offset = -2; offset <= 2; ++offset) {
      const int position = ((centre + offset) % pocketCount + pocketCount) % pocketCount;
      listing.push_back(order[position]);
    }
    NumberBet bet = Named("Neighbours of " + SpinText(order[centre]), std::move(listing));
    bet.position = centre;
    bets.push_back(std::move(bet));
  }
  return bets;
}

std::vector<BetCounter> CountOver(std::span<const NumberBet> bets,
                                  std::span<const SpinValue> spins) {
  // 16-bit counters, like the table's: a record never holds more than SpinLimit spins.
  spins = LastSpins(spins, StatisticsStore::SpinLimit);
  const std::size_t betCount = bets.size();

  // A spin changes only the bets it wins (five to seven of the 41 the window shows), so
  // each value gets the list of the bets it wins, and every bet keeps the spin number of
  // its last win as the store does: a loss writes nothing, and Miss comes from the total.
  std::array<std::uint32_t, kSpinValueCount + 1> firstWinner{};
  std::vector<std::uint32_t> winners;
  for (int v = 0; v < kSpinValueCount; ++v) {
    firstWinner[static_cast<std::size_t>(v)] = static_cast<std::uint32_t>(winners.size());
    for (std::size_t i = 0; i < betCount; ++i) {
      if (bets[i].members[static_cast<std::size_t>(v)]) {
        winners.push_back(static_cast<std::uint32_t>(i));
      }
    }
  }
  firstWinner[kSpinValueCount] = static_cast<std::uint32_t>(winners.size());

  struct Lane {
    std::int32_t lastWin = 0;        // spin number of the last win, 0 before the first
    std::int32_t longestClosed = 0;  // longest run of misses that a win has ended
    std::int32_t count = 0;
  };
  std::vector<Lane> lanes(betCount);
  std::int32_t spinNumber = 0;
  for (const SpinValue spin : spins) {
    if (!IsSpinValue(spin)) continue;
    ++spinNumber;
    const auto value = static_cast<std::size_t>(spin);
    const std::uint32_t end = firstWinner[value + 1];
    for (std::uint32_t w = firstWinner[value]; w < end; ++w) {
      Lane& lane = lanes[winners[w]];
      lane.longestClosed = std::max(lane.longestClosed, spinNumber - 1 - lane.lastWin);
      lane.lastWin = spinNumber;
      ++lane.count;
    }
  }

  std::vector<BetCounter> counters(betCount);
  for (std::size_t i = 0; i < betCount; ++i) {
    const Lane& lane = lanes[i];
    const std::int32_t miss = spinNumber - lane.lastWin;
    counters[i] = BetCounter{static_cast<std::int16_t>(miss),
                             static_cast<std::int16_t>(std::max(lane.longestClosed, miss)),
                             static_cast<std::int16_t>(lane.count)};
  }
  return counters;
}

std::vector<BetFigures> FiguresOver(std::span<const NumberBet> bets,
                                    std::span<const SpinValue> spins, const WheelOrder& order,
                                    int pocketCount) {
  const PocketWeights weights = PocketWeightsOf(order, pocketCount);
  const std::vector<BetCounter> counters = CountOver(bets, spins);
  std::vector<BetFigures> figures;
  figures.reserve(bets.size());
  spins = LastSpins(spins, StatisticsStore::SpinLimit);
  int counted = 0;
  for (const SpinValue spin : spins) counted += IsSpinValue(spin) ? 1 : 0;
  // The longest-miss chance costs a pass over every spin, and depends on p and Max. Miss
  // alone: the neighbour bets of a standard wheel share one p and often a Max. Miss, so
  // each pair is worked out once and handed on, the same figure to the last bit.
  struct Known {
    double p;
    std::int16_t maxMiss;
    std::optional<double> chance;
  };
  std::vector<Known> known;
  known.reserve(bets.size());
  for (std::size_t i = 0; i < bets.size(); ++i) {
    const double p = WinChance(bets[i].members, weights, pocketCount);
    const std::int16_t maxMiss = counters[i].MaxMiss;
    const auto same = std::find_if(known.begin(), known.end(), [&](const Known& k) {
      return k.p == p && k.maxMiss == maxMiss;
    });
    if (same == known.end()) {
      figures.push_back(FiguresOf(p, counters[i], counted));
      known.push_back({p, maxMiss, figures.back().chanceOfMaxMiss});
    } else {
      figures.push_back(FiguresOf(p, counters[i], counted, same->chance));
    }
  }
  return figures;
}

std::string ListingText(const NumberBet& bet) {
  std::string text;
  for (const SpinValue v : bet.listing) {
    text += ' ';
    text += SpinText(v);
  }
  return text;
}

}  // namespace vornix
