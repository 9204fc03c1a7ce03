#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "wheel/spin_value.hpp"

namespace vornix {

enum class BetFamily {
  Numbers,
  ZeroPair,
  FiveNumbers,
  Doubles,
  Fours,
  Columns,
  TwoColumns,
  Rows,
  Dozens,
  RedBlack,
  OddEven,
  LowHigh,
  Sectors,
};

inline constexpr int kBetCount = 163;
// Every bet but the sectors has a member set that does not depend on the wheel.
inline constexpr int kTableBetCount = kBetCount - 9;

struct Bet {
  BetFamily family;
  int number;         // the number in the label's name: 0..37 for Numbers, 1.. for the rest
  std::string label;  // the label's control name, e.g. "Ln2_12"
};

// All 163 bets in display order: Ln0..Ln37, Ln2_1..Ln2_57, Ln2_0, Ln12345, L4_1..L4_22,
// L1c..L12c, L2_1..L2_11, Lr1..Lr3, L1rd..L3rd, Lred, Lblack, Lodd, Leven, L1to18,
// L19to36, LSec2_1..LSec4_4. The sectors are the last nine.
const std::array<Bet, kBetCount>& BetCatalogue();

// Index of a bet in the catalogue; nothing for a family and number that name no bet.
std::optional<int> CatalogueIndex(BetFamily family, int number);
std::optional<int> CatalogueIndexOfLabel(std::string_view label);

// Number of bets in a family.
int FamilySize(BetFamily family);
std::string_view FamilyName(BetFamily family);

// Whether a spin wins a table bet (every family but Sectors, which depend on the wheel).
bool TableBetWins(BetFamily family, int number, SpinValue spin);

}  // namespace vornix
