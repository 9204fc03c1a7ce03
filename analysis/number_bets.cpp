#include "analysis/number_bets.hpp"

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
  std::vector<BetCounter> counters(bets.size());
  std::vector<NumberSet> members;
  members.reserve(bets.size());
  for (const NumberBet& bet : bets) members.push_back(bet.members);
  for (const SpinValue spin : spins) {
    if (!IsSpinValue(spin)) continue;
    const auto value = static_cast<std::size_t>(spin);
    for (std::size_t i = 0; i < counters.size(); ++i) counters[i].Score(members[i][value]);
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
  for (std::size_t i = 0; i < bets.size(); ++i) {
    figures.push_back(
        FiguresOf(WinChance(bets[i].members, weights, pocketCount), counters[i], counted));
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
