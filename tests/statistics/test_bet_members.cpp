// Every table bet against every spin value: one spin into an empty store must win
// exactly the bets whose member sets hold it.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "bet_members.hpp"
#include "statistics/bet_catalogue.hpp"
#include "statistics/statistics_store.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {
namespace {

using testing_members::TableBetMembers;

// RecordSpin needs a wheel order with every spin. The checks in these tests leave the sector bets
// out, so the order has no part in the expected results.
WheelOrder American() {
  WheelOrder order;
  order = ParseWheelString(kAmericanWheelString).value();
  return order;
}

// Comparing the sets finds labels missing on either side. OneSpin loops over the expected table
// only, so a catalogue bet absent from that table would otherwise go untested without notice.
TEST(BetMembers, TheExpectedTablesNameEveryTableBet) {
  std::set<std::string> catalogue;
  for (const Bet& bet : BetCatalogue()) {
    if (bet.family != BetFamily::Sectors) catalogue.insert(bet.label);
  }
  std::set<std::string> expected;
  for (const auto& [label, members] : TableBetMembers()) expected.insert(label);
  EXPECT_EQ(catalogue, expected);
}

class OneSpin : public testing::TestWithParam<int> {};

// Each spin value gets a fresh store, so after one spin a counter has just two possible states:
// {0, 0, 1} for a win and {1, 1, 0} for a loss. For spin 37, Ln2_0 must show the first and Leven
// the second.
TEST_P(OneSpin, WinsExactlyTheBetsThatHoldIt) {
  const int spin = GetParam();
  StatisticsStore store;
  // Stops the test if the spin is refused, as the counters would then say nothing about the bets.
  ASSERT_TRUE(store.RecordSpin(static_cast<SpinValue>(spin), American()));
  for (const auto& [label, members] : TableBetMembers()) {
    const auto index = CatalogueIndexOfLabel(label);
    ASSERT_TRUE(index) << label;
    const bool won = members.count(spin) != 0;
    const BetCounter expected = won ? BetCounter{0, 0, 1} : BetCounter{1, 1, 0};
    const BetCounter got = store.Counter(*index);
    EXPECT_EQ(got, expected) << "spin " << SpinText(spin) << ", bet " << label << " should "
                             << (won ? "win" : "lose") << ": Miss " << got.Miss << " MaxMiss "
                             << got.MaxMiss << " Count " << got.Count;
  }
}

// The end of testing::Range is excluded, so this runs 0 to 37. The lambda gives each case a
// readable name; GoogleTest requires names that are unique and free of characters such as spaces.
INSTANTIATE_TEST_SUITE_P(AllSpinValues, OneSpin, testing::Range(0, 38),
                         [](const testing::TestParamInfo<int>& info) {
                           return info.param == 37 ? std::string("DoubleZero")
                                                   : "Spin" + std::to_string(info.param);
                         });

// The winners among the inside and outside bets for the spins that the table's corners
// and edges set apart, as a player lists them.
struct WinnersCase {
  // 0 to 37, where 37 stands for 00.
  int spin;
  std::set<std::string> winners;  // every winning bet but the single number and sectors
};

void PrintTo(const WinnersCase& c, std::ostream* os) {
  *os << "spin " << c.spin;
}

class Winners : public testing::TestWithParam<WinnersCase> {};

// Works from the catalogue's side: it gathers every bet whose Count became 1 and compares the
// whole set, so an extra winner fails as well as a missing one. The lists are written per spin and
// not taken from the member sets, which makes them a second check on both.
TEST_P(Winners, AreExactlyTheListedBets) {
  const WinnersCase& c = GetParam();
  StatisticsStore store;
  ASSERT_TRUE(store.RecordSpin(static_cast<SpinValue>(c.spin), American()));
  std::set<std::string> winners;
  for (int i = 0; i < kBetCount; ++i) {
    const Bet& bet = BetCatalogue()[static_cast<std::size_t>(i)];
    if (bet.family == BetFamily::Sectors || bet.family == BetFamily::Numbers) continue;
    if (store.Counter(i).Count == 1) winners.insert(bet.label);
  }
  EXPECT_EQ(winners, c.winners) << "spin " << SpinText(c.spin);
}

// 0 and 37 share their two bets and win nothing outside. 1 and 36 are corners of the table, 2 and
// 35 lie in the end streets, and 5 is an inner number with four doubles and four corner bets. 18
// and 19 sit on either side of the low/high border but in the same dozen.
INSTANTIATE_TEST_SUITE_P(
    EdgeSpins, Winners,
    testing::Values(WinnersCase{0, {"Ln2_0", "Ln12345"}}, WinnersCase{37, {"Ln2_0", "Ln12345"}},
                    WinnersCase{1,
                                {"Ln2_1", "Ln2_3", "L4_1", "L1c", "L2_1", "Ln12345", "Lodd",
                                 "L1to18", "Lred", "L1rd", "Lr1"}},
                    WinnersCase{2,
                                {"Ln2_1", "Ln2_2", "Ln2_4", "L4_1", "L4_2", "L1c", "L2_1",
                                 "Ln12345", "Leven", "L1to18", "Lblack", "L1rd", "Lr2"}},
                    WinnersCase{5,
                                {"Ln2_4", "Ln2_6", "Ln2_7", "Ln2_9", "L4_1", "L4_2", "L4_3", "L4_4",
                                 "L2c", "L2_1", "L2_2", "Lodd", "L1to18", "Lred", "L1rd", "Lr2"}},
                    WinnersCase{18,
                                {"Ln2_25", "Ln2_27", "Ln2_30", "L4_10", "L4_12", "L6c", "L2_5",
                                 "L2_6", "Leven", "L1to18", "Lred", "L2rd", "Lr3"}},
                    WinnersCase{19,
                                {"Ln2_28", "Ln2_31", "Ln2_33", "L4_11", "L4_13", "L7c", "L2_6",
                                 "L2_7", "Lodd", "L19to36", "Lred", "L2rd", "Lr1"}},
                    WinnersCase{35,
                                {"Ln2_54", "Ln2_56", "Ln2_57", "L4_21", "L4_22", "L12c", "L2_11",
                                 "Lodd", "L19to36", "Lblack", "L3rd", "Lr2"}},
                    WinnersCase{36,
                                {"Ln2_55", "Ln2_57", "L4_22", "L12c", "L2_11", "Leven", "L19to36",
                                 "Lred", "L3rd", "Lr3"}}));

// How many bets of a family one number wins follows from where it lies on the table.
TEST(BetMembers, EachNumberWinsAsManyBetsAsItsPlaceOnTheTableGives) {
  const WheelOrder order = American();
  for (int n = 1; n <= 36; ++n) {
    // A new store for each number, so that the sums below count the wins of this number alone.
    StatisticsStore store;
    ASSERT_TRUE(store.RecordSpin(static_cast<SpinValue>(n), order));
    auto wins = [&](BetFamily family) {
      // Bet numbers start at 0 for the single numbers and at 1 elsewhere, so the loop covers 0 to
      // 37 for Numbers and 1 to 57 for Doubles.
      const int first = family == BetFamily::Numbers ? 0 : 1;
      int won = 0;
      for (int k = first; k < first + FamilySize(family); ++k)
        won += store.Counter(family, k).Count;
      return won;
    };
    // Integer division puts three numbers in each street: 16, 17 and 18 all give 6.
    const int street = (n - 1) / 3 + 1;
    const bool edgeStreet = street == 1 || street == 12;
    const bool edgeRow = n % 3 == 1 || n % 3 == 0;  // bottom or top row
    const bool corner = n == 1 || n == 3 || n == 34 || n == 36;
    SCOPED_TRACE("number " + std::to_string(n));
    EXPECT_EQ(wins(BetFamily::Columns), 1);
    EXPECT_EQ(wins(BetFamily::TwoColumns), edgeStreet ? 1 : 2);
    // The corner case must come first, because a corner is also on an edge. Number 1 has two
    // neighbours (2 and 4), number 4 has three (1, 5 and 7) and number 5 has four (2, 4, 6 and 8).
    EXPECT_EQ(wins(BetFamily::Doubles), corner ? 2 : (edgeStreet || edgeRow ? 3 : 4));
    // Counts the blocks of four around a number: one for 1, two for 2 or 4, four for 5.
    EXPECT_EQ(wins(BetFamily::Fours), corner ? 1 : (edgeStreet || edgeRow ? 2 : 4));
    for (BetFamily family : {BetFamily::Rows, BetFamily::Dozens, BetFamily::RedBlack,
                             BetFamily::OddEven, BetFamily::LowHigh, BetFamily::Numbers}) {
      EXPECT_EQ(wins(family), 1) << FamilyName(family);
    }
    EXPECT_EQ(wins(BetFamily::ZeroPair), 0);
    // Of the numbers 1 to 36 only the first street belongs to this bet; its other two members are
    // the zeros, which this loop leaves out.
    EXPECT_EQ(wins(BetFamily::FiveNumbers), n <= 3 ? 1 : 0);
  }
}

}  // namespace
}  // namespace vornix
