#include <gtest/gtest.h>

#include <random>
#include <span>
#include <string>
#include <vector>

#include "analysis/gaps.hpp"
#include "analysis/number_bets.hpp"
#include "tests/analysis/wheels.hpp"

namespace vornix::test {
namespace {

// ---------------------------------------------------------------------------------------
// Classic named sets

TEST(ClassicNamedBets, AreTheFourSetsInWheelOrder) {
  const auto& bets = ClassicNamedBets();
  ASSERT_EQ(bets.size(), 4u);
  EXPECT_EQ(bets[0].name, "Voisins du z\u00e9ro");
  EXPECT_EQ(ListingText(bets[0]), " 22 18 29 7 28 12 35 3 26 0 32 15 19 4 21 2 25");
  EXPECT_EQ(bets[1].name, "Tiers du cylindre");
  EXPECT_EQ(ListingText(bets[1]), " 27 13 36 11 30 8 23 10 5 24 16 33");
  EXPECT_EQ(bets[2].name, "Orphelins");
  EXPECT_EQ(ListingText(bets[2]), " 1 20 14 31 9 17 34 6");
  EXPECT_EQ(bets[3].name, "Jeu z\u00e9ro");
  EXPECT_EQ(ListingText(bets[3]), " 12 35 3 26 0 32 15");
}

TEST(ClassicNamedBets, SplitTheSingleZeroWheelAndTakeTheirChanceFromTheWheelInForce) {
  const auto& bets = ClassicNamedBets();
  // Voisins, Tiers and Orphelins share out the 37 pockets; Jeu zero lies inside Voisins.
  EXPECT_EQ((bets[0].members | bets[1].members | bets[2].members).count(), 37u);
  EXPECT_EQ((bets[0].members & bets[1].members).count(), 0u);
  EXPECT_EQ((bets[0].members & bets[2].members).count(), 0u);
  EXPECT_EQ((bets[1].members & bets[2].members).count(), 0u);
  EXPECT_EQ((bets[3].members & ~bets[0].members).count(), 0u);

  const std::vector<SpinValue> none;
  const auto european = FiguresOver(bets, none, European(), 37);
  EXPECT_DOUBLE_EQ(european[0].p, 17.0 / 37);
  EXPECT_DOUBLE_EQ(european[1].p, 12.0 / 37);
  EXPECT_DOUBLE_EQ(european[2].p, 8.0 / 37);
  EXPECT_DOUBLE_EQ(european[3].p, 7.0 / 37);
  const auto american = FiguresOver(bets, none, American(), 38);
  EXPECT_DOUBLE_EQ(american[0].p, 17.0 / 38);
}

TEST(NumberBets, AreCountedLikeTableBets) {
  // Orphelins over 1, 5, 5, 17, 0, 0, 0: wins on 1 and 17.
  const std::vector<SpinValue> spins = {1, 5, 5, 17, 0, 0, 0};
  const auto counters = CountOver(ClassicNamedBets(), spins);
  EXPECT_EQ(counters[2], (BetCounter{3, 3, 2}));
  // Jeu zero: wins on the three 0s at the end.
  EXPECT_EQ(counters[3], (BetCounter{0, 4, 3}));
  const auto figures = FiguresOver(ClassicNamedBets(), spins, European(), 37);
  EXPECT_EQ(figures[2].spins, 7);
  EXPECT_NEAR(*figures[2].chanceOfMiss, (29.0 / 37) * (29.0 / 37) * (29.0 / 37), 1e-15);
}

// The plain rule, bet by bet and spin by spin, as the table scores one label: what the
// counters over a sequence must agree with, whatever shortcut the count takes.
std::vector<BetCounter> ScoredOneByOne(std::span<const NumberBet> bets,
                                       std::span<const SpinValue> spins) {
  if (spins.size() > static_cast<std::size_t>(StatisticsStore::SpinLimit)) {
    spins = spins.last(static_cast<std::size_t>(StatisticsStore::SpinLimit));
  }
  std::vector<BetCounter> counters(bets.size());
  for (const SpinValue spin : spins) {
    if (spin < 0 || spin >= kSpinValueCount) continue;
    for (std::size_t i = 0; i < bets.size(); ++i) {
      counters[i].Score(bets[i].members[static_cast<std::size_t>(spin)]);
    }
  }
  return counters;
}

struct CountCase {
  const char* name;
  bool american;
  int length;
  unsigned seed;
  int strayEvery;    // every so many spins a value that is no spin; 0 for none
  int repeatNumber;  // -1, or a number that every spin of the sequence is
};

void PrintTo(const CountCase& c, std::ostream* os) {
  *os << c.name;
}

class CountOverModel : public testing::TestWithParam<CountCase> {};

TEST_P(CountOverModel, GivesTheCountersOfTheSpinBySpinRule) {
  const CountCase& c = GetParam();
  const WheelOrder& order = c.american ? American() : European();
  const int pockets = c.american ? 38 : 37;
  std::vector<NumberBet> bets = ClassicNamedBets();
  for (NumberBet& bet : NeighbourBets(order, pockets)) bets.push_back(std::move(bet));

  std::mt19937 random(c.seed);
  std::uniform_int_distribution<int> pocket(0, pockets - 1);
  const SpinValue strays[] = {-1, 38, 99, -32768};
  std::vector<SpinValue> spins;
  for (int i = 0; i < c.length; ++i) {
    if (c.strayEvery > 0 && i % c.strayEvery == 0) {
      spins.push_back(strays[static_cast<std::size_t>(i / c.strayEvery) % 4]);
    } else {
      spins.push_back(c.repeatNumber >= 0 ? static_cast<SpinValue>(c.repeatNumber)
                                          : order[pocket(random)]);
    }
  }

  const std::vector<BetCounter> expected = ScoredOneByOne(bets, spins);
  const std::vector<BetCounter> counters = CountOver(bets, spins);
  ASSERT_EQ(counters.size(), bets.size());
  for (std::size_t i = 0; i < bets.size(); ++i) {
    EXPECT_EQ(counters[i], expected[i])
        << bets[i].name << ": Miss " << counters[i].Miss << "/" << expected[i].Miss
        << ", Max. Miss " << counters[i].MaxMiss << "/" << expected[i].MaxMiss << ", Count "
        << counters[i].Count << "/" << expected[i].Count;
  }

  // Bets that share p but not Max. Miss (neighbour bets) each get the chance of their own.
  const std::vector<BetFigures> figures = FiguresOver(bets, spins, order, pockets);
  int counted = 0;
  for (const SpinValue spin : LastSpins(spins, StatisticsStore::SpinLimit)) {
    counted += spin >= 0 && spin < kSpinValueCount ? 1 : 0;
  }
  for (std::size_t i = 0; i < bets.size(); ++i) {
    EXPECT_EQ(figures[i].counter, expected[i]) << bets[i].name;
    EXPECT_EQ(figures[i].chanceOfMaxMiss,
              ChanceOfLongestMiss(figures[i].p, expected[i].MaxMiss, counted))
        << bets[i].name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, CountOverModel,
    testing::Values(CountCase{"Empty", false, 0, 1, 0, -1}, CountCase{"OneSpin", true, 1, 2, 0, -1},
                    CountCase{"SingleZero", false, 2000, 3, 0, -1},
                    CountCase{"DoubleZero", true, 5000, 4, 0, -1},
                    CountCase{"StrayValuesAreLeftOut", true, 3000, 5, 7, -1},
                    CountCase{"FullRecord", false, StatisticsStore::SpinLimit, 6, 0, -1},
                    // Only the last SpinLimit spins count, strays among them.
                    CountCase{"LongerThanARecord", true, 40000, 7, 11, -1},
                    // Bets that never win miss the whole record; 0's bets win every spin.
                    CountCase{"OneNumberThroughout", false, StatisticsStore::SpinLimit, 8, 0, 0},
                    CountCase{"DoubleZeroThroughout", true, 500, 9, 0, 37}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------
// Neighbours

TEST(NeighbourBets, AreTheNumberAndTwoPocketsEitherSide) {
  const auto bets = NeighbourBets(European(), 37);
  ASSERT_EQ(bets.size(), 37u);
  EXPECT_EQ(bets[18].name, "Neighbours of 0");
  EXPECT_EQ(ListingText(bets[18]), " 3 26 0 32 15");
  // They wrap round the wheel's own pockets: position 37 of a European order is no pocket.
  EXPECT_EQ(bets[0].name, "Neighbours of 5");
  EXPECT_EQ(ListingText(bets[0]), " 23 10 5 24 16");
  EXPECT_EQ(ListingText(bets[36]), " 8 23 10 5 24");

  const auto american = NeighbourBets(American(), 38);
  ASSERT_EQ(american.size(), 38u);
  EXPECT_EQ(american[0].name, "Neighbours of 00");
  EXPECT_EQ(ListingText(american[0]), " 23 10 00 5 24");
  const std::vector<SpinValue> none;
  EXPECT_DOUBLE_EQ(FiguresOver(american, none, American(), 38)[0].p, 5.0 / 38);
}

TEST(NeighbourBets, OfARepeatedNumberWeighItsPocketsTwice) {
  // 17 at positions 5 and 26: the neighbours of position 5 are 33 1 17 14 31, and 17's
  // two pockets count: 6 of 37.
  const auto bets = NeighbourBets(SeventeenTwice(), 37);
  EXPECT_EQ(ListingText(bets[5]), " 33 1 17 14 31");
  EXPECT_EQ(bets[26].name, "Neighbours of 17");
  const std::vector<SpinValue> none;
  EXPECT_DOUBLE_EQ(FiguresOver(bets, none, SeventeenTwice(), 37)[5].p, 6.0 / 37);
}

// ---------------------------------------------------------------------------------------
// Gaps between wins

TEST(GapsBetweenWins, CountEachClosedGapOnce) {
  // 17 at spins 1, 3 and 4 (gaps 2 and 1); 5 at spins 2 and 9 (gap 7, in the last bin of
  // four); 0 once (no gap).
  const std::vector<SpinValue> spins = {17, 5, 17, 17, 0, 1, 2, 3, 5};
  const GapHistogram h = GapsBetweenWins(spins, European(), 37, 4);
  EXPECT_EQ(h.gaps, 3);
  EXPECT_EQ(h.observed, (std::vector<std::int64_t>{1, 1, 0, 1}));
  EXPECT_DOUBLE_EQ(h.meanObserved, 10.0 / 3);
  EXPECT_DOUBLE_EQ(h.meanExpected, 37.0);
  // Three gaps of a number with p = 1/37: 3/37 of length 1, then 36/37 of that for each
  // longer one; the last bin holds the rest, 3 (36/37)^3.
  const double p = 1.0 / 37, q = 36.0 / 37;
  EXPECT_NEAR(h.expected[0], 3 * p, 1e-15);
  EXPECT_NEAR(h.expected[1], 3 * q * p, 1e-15);
  EXPECT_NEAR(h.expected[2], 3 * q * q * p, 1e-15);
  EXPECT_NEAR(h.expected[3], 3 * q * q * q, 1e-15);
}

TEST(GapsBetweenWins, ExpectAsManyGapsAsWereClosed) {
  std::vector<SpinValue> spins;
  for (int i = 0; i < 3000; ++i) spins.push_back(static_cast<SpinValue>((i * 7) % 38));
  const GapHistogram h = GapsBetweenWins(spins, American(), 38, 100);
  double expected = 0;
  std::int64_t observed = 0;
  for (std::size_t g = 0; g < h.expected.size(); ++g) {
    expected += h.expected[g];
    observed += h.observed[g];
  }
  EXPECT_EQ(observed, h.gaps);
  EXPECT_NEAR(expected, static_cast<double>(h.gaps), 1e-6);
  // Every number comes every 38 spins in this sequence.
  EXPECT_EQ(h.observed[37], h.gaps);
}

TEST(GapsBetweenWins, LeaveOutANumberThatIsNotOnTheWheel) {
  const std::vector<SpinValue> spins = {37, 37, 37};
  const GapHistogram h = GapsBetweenWins(spins, European(), 37, 10);
  EXPECT_EQ(h.gaps, 0);
  EXPECT_DOUBLE_EQ(h.meanObserved, 0.0);
}

}  // namespace
}  // namespace vornix::test
