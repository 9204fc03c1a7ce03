/*
 * Builds the list of all bets once, finds a bet's place in it by family and number or by label,
 * and decides whether a spin wins a table bet. The table kFamilies drives both the building and
 * the offsets, so a bet's index is its family's offset plus its distance from the family's first
 * number. Reordering that table therefore moves every index taken from the catalogue.
 */
#include "statistics/bet_catalogue.hpp"

namespace vornix {
namespace {

// Members of Doubles bet k: k = 5m + r, r in 1..5, b = 3m.
bool DoubleHolds(int k, int s) {
  // For k = 7, m is 1, r is 2 and b is 3, so the members are 3 + 2 = 5 and 3 + 3 = 6. For k = 8, r
  // is 3 and the pair is 4 and 7.
  const int m = (k - 1) / 5;
  const int r = (k - 1) % 5 + 1;
  const int b = 3 * m;
  // Entry 0 is only a filler, since r starts at 1.
  static constexpr int kFirst[] = {0, 1, 2, 1, 2, 3};
  static constexpr int kSecond[] = {0, 2, 3, 4, 5, 6};
  return s == b + kFirst[r] || s == b + kSecond[r];
}

bool FourHolds(int k, int s) {
  const int j = (k + 1) / 2;
  // k = 3 gives j = 2 and low = 4, hence 4, 5, 7, 8; k = 4 has the same j but low = 5, hence 5, 6,
  // 8, 9.
  const int low = (k % 2 == 1) ? 3 * j - 2 : 3 * j - 1;  // lower or upper corner
  return s == low || s == low + 1 || s == low + 3 || s == low + 4;
}

// The control name of a bet's label.
std::string LabelOf(BetFamily family, int number) {
  const std::string n = std::to_string(number);
  switch (family) {
    case BetFamily::Numbers:
      return "Ln" + n;
    case BetFamily::Doubles:
      return "Ln2_" + n;
    case BetFamily::ZeroPair:
      return "Ln2_0";
    case BetFamily::FiveNumbers:
      return "Ln12345";
    case BetFamily::Fours:
      return "L4_" + n;
    case BetFamily::Columns:
      return "L" + n + "c";
    case BetFamily::TwoColumns:
      return "L2_" + n;
    case BetFamily::Rows:
      return "Lr" + n;
    case BetFamily::Dozens:
      return "L" + n + "rd";
    case BetFamily::RedBlack:
      return number == 1 ? "Lred" : "Lblack";
    case BetFamily::OddEven:
      return number == 1 ? "Lodd" : "Leven";
    case BetFamily::LowHigh:
      return number == 1 ? "L1to18" : "L19to36";
    case BetFamily::Sectors: {
      // "LSec" + the cut's number of runs + "_" + the run within the cut.
      const int sector = number - 1;
      // Bet numbers start at 1 and sectors at 0. In a cut with runCount 3 and firstSector 2, bet 3
      // is sector 2 and becomes "LSec3_1".
      const SectorCut& cut = kSectorCuts[static_cast<std::size_t>(CutOfSector(sector))];
      return "LSec" + std::to_string(cut.runCount) + "_" +
             std::to_string(sector - cut.firstSector + 1);
    }
  }
  return {};
}

// Where each family's bets begin in the catalogue.
constexpr std::array<int, kFamilies.size()> kFamilyOffsets = [] {
  std::array<int, kFamilies.size()> offsets{};
  int offset = 0;
  for (std::size_t f = 0; f < kFamilies.size(); ++f) {
    // Stored before the size is added, so the first family begins at 0.
    offsets[f] = offset;
    offset += kFamilies[f].size;
  }
  return offsets;
}();

// The family sizes must add up to kBetCount, as the index into the array is not checked.
std::array<Bet, kBetCount> BuildCatalogue() {
  std::array<Bet, kBetCount> bets;
  std::size_t i = 0;
  for (const FamilyInfo& info : kFamilies) {
    for (int n = info.firstNumber; n < info.firstNumber + info.size; ++n) {
      bets[i++] = Bet{info.family, n, LabelOf(info.family, n)};
    }
  }
  return bets;
}

}  // namespace

const std::array<Bet, kBetCount>& BetCatalogue() {
  // Built on the first call, which C++ makes thread-safe; the reference stays valid afterwards.
  static const std::array<Bet, kBetCount> catalogue = BuildCatalogue();
  return catalogue;
}

std::optional<int> CatalogueIndex(BetFamily family, int number) {
  for (std::size_t f = 0; f < kFamilies.size(); ++f) {
    const FamilyInfo& info = kFamilies[f];
    if (info.family != family) continue;
    // A number outside the family would otherwise give the index of a neighbouring family's bet.
    if (number < info.firstNumber || number >= info.firstNumber + info.size) return std::nullopt;
    return kFamilyOffsets[f] + number - info.firstNumber;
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

// Zero and double zero are ruled out family by family: without `!zero`, a 0 would count as even
// and as low.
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
      // Bet 2 covers 4 to 6; as a TwoColumns bet, 2 covers 4 to 9.
      return !zero && 3 * number - 3 < s && s <= 3 * number;
    case BetFamily::TwoColumns:
      return !zero && 3 * number - 2 <= s && s <= 3 * number + 3;
    case BetFamily::Rows:
      return !zero && (s - 1) % 3 + 1 == number;
    case BetFamily::Dozens:
      return !zero && (s - 1) / 12 + 1 == number;
    case BetFamily::RedBlack:
      // Comparing two truth values serves both sides: bet 1 wins when the test holds, the other
      // when it fails.
      return !zero && IsRedNumber(s) == (number == 1);
    case BetFamily::OddEven:
      return !zero && ((s & 1) == 1) == (number == 1);
    case BetFamily::LowHigh:
      return !zero && (s <= 18) == (number == 1);
    case BetFamily::Sectors:
      // A sector's pockets depend on the wheel order, which is not passed in here.
      return false;
  }
  return false;
}

}  // namespace vornix
