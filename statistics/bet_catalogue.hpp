#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "wheel/sectors.hpp"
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

struct FamilyInfo {
  BetFamily family;
  std::string_view name;
  int size;         // how many bets it has
  int firstNumber;  // the number of its first bet; the others follow one by one
};

// Every family, in the order the catalogue lists them (Doubles come before ZeroPair, as
// their labels do on the table). The catalogue, the family sizes and the bet counts all
// come from this table.
inline constexpr std::array<FamilyInfo, 13> kFamilies = {{
    {BetFamily::Numbers, "Numbers", 38, 0},
    {BetFamily::Doubles, "Doubles", 57, 1},
    {BetFamily::ZeroPair, "ZeroPair", 1, 1},
    {BetFamily::FiveNumbers, "FiveNumbers", 1, 1},
    {BetFamily::Fours, "Fours", 22, 1},
    {BetFamily::Columns, "Columns", 12, 1},
    {BetFamily::TwoColumns, "TwoColumns", 11, 1},
    {BetFamily::Rows, "Rows", 3, 1},
    {BetFamily::Dozens, "Dozens", 3, 1},
    {BetFamily::RedBlack, "RedBlack", 2, 1},
    {BetFamily::OddEven, "OddEven", 2, 1},
    {BetFamily::LowHigh, "LowHigh", 2, 1},
    {BetFamily::Sectors, "Sectors", kSectorCount, 1},
}};

constexpr const FamilyInfo& FamilyInfoOf(BetFamily family) {
  return *std::find_if(kFamilies.begin(), kFamilies.end(),
                       [family](const FamilyInfo& info) { return info.family == family; });
}

// Number of bets in a family.
constexpr int FamilySize(BetFamily family) {
  return FamilyInfoOf(family).size;
}
constexpr std::string_view FamilyName(BetFamily family) {
  return FamilyInfoOf(family).name;
}

inline constexpr int kBetCount = [] {
  int count = 0;
  for (const FamilyInfo& info : kFamilies) count += info.size;
  return count;
}();
// Every bet but the sectors has a member set that does not depend on the wheel. The
// sectors come last in the catalogue.
inline constexpr int kTableBetCount = kBetCount - FamilySize(BetFamily::Sectors);
static_assert(kFamilies.back().family == BetFamily::Sectors);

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

// The eighteen red numbers of the table; the other numbers but 0 and 00 are black.
constexpr bool IsRedNumber(int n) {
  constexpr std::array<int, 18> kRed = {1,  3,  5,  7,  9,  12, 14, 16, 18,
                                        19, 21, 23, 25, 27, 30, 32, 34, 36};
  return std::find(kRed.begin(), kRed.end(), n) != kRed.end();
}

// Whether a spin wins a table bet (every family but Sectors, which depend on the wheel).
bool TableBetWins(BetFamily family, int number, SpinValue spin);

}  // namespace vornix
