#include "statistics/bet_catalogue.hpp"

#include <algorithm>

namespace vornix {
namespace {

constexpr std::array<int, 18> kRed = {1,  3,  5,  7,  9,  12, 14, 16, 18,
                                      19, 21, 23, 25, 27, 30, 32, 34, 36};

bool IsRed(int n) {
  return std::find(kRed.begin(), kRed.end(), n) != kRed.end();
}

// Members of Doubles bet k: k = 5m + r, r in 1..5, b = 3m.
bool DoubleHolds(int k, int s) {
  const int m = (k - 1) / 5;
  const int r = (k - 1) % 5 + 1;
  const int b = 3 * m;
  static constexpr int kFirst[] = {0, 1, 2, 1, 2, 3};
  static constexpr int kSecond[] = {0, 2, 3, 4, 5, 6};
  return s == b + kFirst[r] || s == b + kSecond[r];
}

bool FourHolds(int k, int s) {
  const int j = (k + 1) / 2;
  const int low = (k % 2 == 1) ? 3 * j - 2 : 3 * j - 1;  // lower or upper corner
  return s == low || s == low + 1 || s == low + 3 || s == low + 4;
}

std::array<Bet, kBetCount> BuildCatalogue() {
  std::array<Bet, kBetCount> bets;
  std::size_t i = 0;
  auto add = [&](BetFamily f, int n, std::string label) {
    bets[i++] = Bet{f, n, std::move(label)};
  };
  for (int n = 0; n <= 37; ++n) add(BetFamily::Numbers, n, "Ln" + std::to_string(n));
  for (int k = 1; k <= 57; ++k) add(BetFamily::Doubles, k, "Ln2_" + std::to_string(k));
  add(BetFamily::ZeroPair, 1, "Ln2_0");
  add(BetFamily::FiveNumbers, 1, "Ln12345");
  for (int k = 1; k <= 22; ++k) add(BetFamily::Fours, k, "L4_" + std::to_string(k));
  for (int k = 1; k <= 12; ++k) add(BetFamily::Columns, k, "L" + std::to_string(k) + "c");
  for (int k = 1; k <= 11; ++k) add(BetFamily::TwoColumns, k, "L2_" + std::to_string(k));
  for (int k = 1; k <= 3; ++k) add(BetFamily::Rows, k, "Lr" + std::to_string(k));
  for (int k = 1; k <= 3; ++k) add(BetFamily::Dozens, k, "L" + std::to_string(k) + "rd");
  add(BetFamily::RedBlack, 1, "Lred");
  add(BetFamily::RedBlack, 2, "Lblack");
  add(BetFamily::OddEven, 1, "Lodd");
  add(BetFamily::OddEven, 2, "Leven");
  add(BetFamily::LowHigh, 1, "L1to18");
  add(BetFamily::LowHigh, 2, "L19to36");
  for (int cut = 2; cut <= 4; ++cut) {
    for (int s = 1; s <= cut; ++s) {
      add(BetFamily::Sectors, static_cast<int>(i) - kTableBetCount + 1,
          "LSec" + std::to_string(cut) + "_" + std::to_string(s));
    }
  }
  return bets;
}

}  // namespace

const std::array<Bet, kBetCount>& BetCatalogue() {
  static const std::array<Bet, kBetCount> catalogue = BuildCatalogue();
  return catalogue;
}

std::optional<int> CatalogueIndex(BetFamily family, int number) {
  const auto& bets = BetCatalogue();
  for (int i = 0; i < kBetCount; ++i) {
    if (bets[static_cast<std::size_t>(i)].family == family &&
        bets[static_cast<std::size_t>(i)].number == number) {
      return i;
    }
  }
  return std::nullopt;
}

std::optional<int> CatalogueIndexOfLabel(std::string_view label) {
  const auto& bets = BetCatalogue();
  for (int i = 0; i < kBetCount; ++i) {
    if (bets[static_cast<std::size_t>(i)].label == label) return i;
  }
  return std::nullopt;
}

int FamilySize(BetFamily family) {
  switch (family) {
    case BetFamily::Numbers:
      return 38;
    case BetFamily::ZeroPair:
    case BetFamily::FiveNumbers:
      return 1;
    case BetFamily::Doubles:
      return 57;
    case BetFamily::Fours:
      return 22;
    case BetFamily::Columns:
      return 12;
    case BetFamily::TwoColumns:
      return 11;
    case BetFamily::Rows:
    case BetFamily::Dozens:
      return 3;
    case BetFamily::RedBlack:
    case BetFamily::OddEven:
    case BetFamily::LowHigh:
      return 2;
    case BetFamily::Sectors:
      return 9;
  }
  return 0;
}

std::string_view FamilyName(BetFamily family) {
  switch (family) {
    case BetFamily::Numbers:
      return "Numbers";
    case BetFamily::ZeroPair:
      return "ZeroPair";
    case BetFamily::FiveNumbers:
      return "FiveNumbers";
    case BetFamily::Doubles:
      return "Doubles";
    case BetFamily::Fours:
      return "Fours";
    case BetFamily::Columns:
      return "Columns";
    case BetFamily::TwoColumns:
      return "TwoColumns";
    case BetFamily::Rows:
      return "Rows";
    case BetFamily::Dozens:
      return "Dozens";
    case BetFamily::RedBlack:
      return "RedBlack";
    case BetFamily::OddEven:
      return "OddEven";
    case BetFamily::LowHigh:
      return "LowHigh";
    case BetFamily::Sectors:
      return "Sectors";
  }
  return "";
}

bool TableBetWins(BetFamily family, int number, SpinValue spin) {
  const int s = spin;
  const bool zero = s == 0 || s == kDoubleZero;
  switch (family) {
    case BetFamily::Numbers:
      return s == number;
    case BetFamily::ZeroPair:
      return zero;
    case BetFamily::FiveNumbers:
      return zero || (s >= 1 && s <= 3);
    case BetFamily::Doubles:
      return !zero && DoubleHolds(number, s);
    case BetFamily::Fours:
      return !zero && FourHolds(number, s);
    case BetFamily::Columns:
      return !zero && 3 * number - 3 < s && s <= 3 * number;
    case BetFamily::TwoColumns:
      return !zero && 3 * number - 2 <= s && s <= 3 * number + 3;
    case BetFamily::Rows:
      return !zero && (s - 1) % 3 + 1 == number;
    case BetFamily::Dozens:
      return !zero && (s - 1) / 12 + 1 == number;
    case BetFamily::RedBlack:
      return !zero && IsRed(s) == (number == 1);
    case BetFamily::OddEven:
      return !zero && ((s & 1) == 1) == (number == 1);
    case BetFamily::LowHigh:
      return !zero && (s <= 18) == (number == 1);
    case BetFamily::Sectors:
      return false;
  }
  return false;
}

}  // namespace vornix
