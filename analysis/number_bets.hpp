#pragma once

#include <span>
#include <string>
#include <vector>

#include "analysis/bet_chances.hpp"

namespace vornix {

// A bet on a set of numbers that has no label on the table: the classic named sets of the
// single-zero wheel and the neighbours of a number on the wheel. They are counted over a
// sequence of spins by the table's own counter rule.
struct NumberBet {
  std::string name;  // "Voisins du zéro", "Neighbours of 17" (UTF-8)
  NumberSet members;
  std::vector<SpinValue> listing;  // the members in the order they are written out
  int position = -1;               // neighbours: the wheel position of the centre
};

// Voisins du zéro, Tiers du cylindre, Orphelins and Jeu zéro, each listed in the order
// of the single-zero wheel. Their members are fixed; their p follows the wheel in force.
const std::vector<NumberBet>& ClassicNamedBets();

// One bet per position of the wheel in force: the number there and the two pockets
// either side (positions wrap round the first `pocketCount` entries), listed in wheel
// order. A number the wheel holds twice has two such bets.
std::vector<NumberBet> NeighbourBets(const WheelOrder& order, int pocketCount);

// The counters of each bet after the spins (oldest first), scored like a table bet; of a
// longer sequence only the last SpinLimit spins count, as no record holds more.
std::vector<BetCounter> CountOver(std::span<const NumberBet> bets,
                                  std::span<const SpinValue> spins);

// The figures of each bet after the spins, p taken from the wheel in force.
std::vector<BetFigures> FiguresOver(std::span<const NumberBet> bets,
                                    std::span<const SpinValue> spins, const WheelOrder& order,
                                    int pocketCount);

// The members as a text, each after a space like the sector listings: " 22 18 29".
std::string ListingText(const NumberBet& bet);

}  // namespace vornix
