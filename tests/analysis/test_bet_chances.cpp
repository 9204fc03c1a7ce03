/*
 * Checks the chances computed for roulette bets against figures reached by another road: counted
 * pockets, closed formulas, full enumeration and a step-by-step chain. Win chances come first,
 * because the other formulas take p as input; the chances of misses, the expected count and its
 * band follow. The last tests feed spins into a store and check that its counters, joined with the
 * wheel's chances, give the same figures whether computed at once, shared over threads or replayed
 * from a window. Results per bet sit in arrays whose positions come from looking up the bet's
 * label.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "analysis/bet_chances.hpp"
#include "tests/analysis/wheels.hpp"

namespace vornix::test {
namespace {

// ---------------------------------------------------------------------------------------
// p: the share of the wheel's positions that win the bet

struct ChanceCase {
  // Selects the wheel through WheelNamed and also begins the generated test name.
  const char* wheel;
  std::string label;
  int wins;  // pockets that win it
  // Divisor of the expected share, also handed to WinChances, so it must be the pocket count of
  // the named wheel.
  int pockets;
};

// Names are matched exactly and anything else yields the seventeen-twice wheel, so a further wheel
// needs its own branch before the last return.
const WheelOrder& WheelNamed(std::string_view name) {
  if (name == "american") return American();
  if (name == "european") return European();
  return SeventeenTwice();
}

class WinChanceOfBet : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(WinChanceOfBet, IsTheShareOfWinningPockets) {
  const ChanceCase& c = GetParam();
  const auto chances = WinChances(WheelNamed(c.wheel), c.pockets);
  EXPECT_DOUBLE_EQ(chances[static_cast<std::size_t>(Index(c.label))],
                   static_cast<double>(c.wins) / c.pockets);
}

// Where 00 is missing, a bet that covers it loses one pocket: Ln12345 falls from 5 to 4 and Ln2_0
// from 2 to 1. With 20 replaced by a second 17, one pocket moves from even to odd and from the
// high half to the low: 18 becomes 19 for Lodd and L1to18, and 17 for Leven and L19to36.
INSTANTIATE_TEST_SUITE_P(
    Analysis, WinChanceOfBet,
    ::testing::Values(
        ChanceCase{"american", "Ln17", 1, 38}, ChanceCase{"american", "Ln37", 1, 38},
        ChanceCase{"american", "Ln2_29", 2, 38}, ChanceCase{"american", "Ln2_0", 2, 38},
        ChanceCase{"american", "Ln12345", 5, 38}, ChanceCase{"american", "L4_1", 4, 38},
        ChanceCase{"american", "L5c", 3, 38}, ChanceCase{"american", "L2_5", 6, 38},
        ChanceCase{"american", "Lred", 18, 38}, ChanceCase{"american", "L2rd", 12, 38},
        ChanceCase{"american", "Lr1", 12, 38}, ChanceCase{"american", "LSec2_1", 19, 38},
        ChanceCase{"american", "LSec3_2", 12, 38}, ChanceCase{"american", "LSec4_4", 10, 38},
        // 00 is no pocket of the single-zero wheel.
        ChanceCase{"european", "Ln37", 0, 37}, ChanceCase{"european", "Ln0", 1, 37},
        ChanceCase{"european", "Ln2_0", 1, 37}, ChanceCase{"european", "Ln12345", 4, 37},
        ChanceCase{"european", "LSec2_2", 18, 37}, ChanceCase{"european", "LSec3_3", 12, 37},
        ChanceCase{"european", "Lodd", 18, 37},
        // A repeated number weighs twice; the number it replaced cannot win.
        ChanceCase{"seventeen-twice", "Ln17", 2, 37}, ChanceCase{"seventeen-twice", "Ln20", 0, 37},
        ChanceCase{"seventeen-twice", "Ln2_29", 2, 37},  // 17 / 20
        ChanceCase{"seventeen-twice", "Lodd", 19, 37},
        ChanceCase{"seventeen-twice", "Leven", 17, 37},
        ChanceCase{"seventeen-twice", "L1to18", 19, 37},
        ChanceCase{"seventeen-twice", "L19to36", 17, 37}),
    [](const auto& info) {
      std::string name = std::string(info.param.wheel) + "_" + info.param.label;
      for (char& ch : name) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so
        // seventeen-twice must lose its hyphen. Names must also be unique, so a wheel and label
        // pair may be listed only once.
        if (ch == '-') ch = '_';
      }
      return name;
    });

TEST(WinChances, OfEachFamilyAddUpToTheWholeWheel) {
  // Each spin value on the wheel wins exactly one sector of each cut and one number.
  for (const auto& [order, pockets] :
       {std::pair{&American(), 38}, std::pair{&European(), 37}, std::pair{&SeventeenTwice(), 37}}) {
    const auto chances = WinChances(*order, pockets);
    double numbers = 0;
    // The loop runs to 37 on all three wheels: 00 adds 0 on the 37-pocket ones. On
    // seventeen-twice, number 17 adds 2/37 and number 20 adds nothing, which still makes 1.
    for (int n = 0; n <= 37; ++n)
      numbers += chances[static_cast<std::size_t>(Index("Ln" + std::to_string(n)))];
    EXPECT_NEAR(numbers, 1.0, 1e-12);
    // The sum holds with a repeated number too, since both its pockets are credited to one sector:
    // 14 + 12 + 11 = 37.
    for (const auto& cut : {std::vector<std::string>{"LSec2_1", "LSec2_2"},
                            std::vector<std::string>{"LSec3_1", "LSec3_2", "LSec3_3"},
                            std::vector<std::string>{"LSec4_1", "LSec4_2", "LSec4_3", "LSec4_4"}}) {
      double sum = 0;
      for (const auto& label : cut) sum += chances[static_cast<std::size_t>(Index(label))];
      EXPECT_NEAR(sum, 1.0, 1e-12) << cut.front() << " on " << pockets << " pockets";
    }
  }
}

TEST(WinChances, OfASectorFollowTheMembershipRuleForARepeatedNumber) {
  // 17 stands at positions 5 (sector 1 of 3) and 26 (sector 3 of 3). The last sector is
  // never tested, so every 17 goes to sector 1: it wins 13 + 1 positions, sector 3 only
  // 11 of its 12.
  const auto chances = WinChances(SeventeenTwice(), 37);
  EXPECT_DOUBLE_EQ(chances[static_cast<std::size_t>(Index("LSec3_1"))], 14.0 / 37);
  EXPECT_DOUBLE_EQ(chances[static_cast<std::size_t>(Index("LSec3_2"))], 12.0 / 37);
  EXPECT_DOUBLE_EQ(chances[static_cast<std::size_t>(Index("LSec3_3"))], 11.0 / 37);
}

// ---------------------------------------------------------------------------------------
// Chance of the current miss

TEST(ChanceOfMiss, IsQToThePowerOfTheMiss) {
  EXPECT_DOUBLE_EQ(*ChanceOfMiss(0.5, 3), 0.125);
  // q is 1 - p, so this is 0.25 squared. A miss of 0 gives 1 whatever the p above zero, and a sure
  // bet gives 0 once it has missed.
  EXPECT_DOUBLE_EQ(*ChanceOfMiss(0.75, 2), 0.0625);
  EXPECT_DOUBLE_EQ(*ChanceOfMiss(1.0 / 38, 0), 1.0);
  EXPECT_NEAR(*ChanceOfMiss(1.0 / 19, 12), 0.5226691292146822, 1e-15);
  EXPECT_DOUBLE_EQ(*ChanceOfMiss(1.0, 4), 0.0);
}

TEST(ChanceOfMiss, IsUndefinedForABetThatCannotWin) {
  // The plain power would give 1 here, as q is 1; the empty result keeps an impossible bet apart
  // from a certain event.
  EXPECT_FALSE(ChanceOfMiss(0.0, 0).has_value());
  EXPECT_FALSE(ChanceOfMiss(0.0, 17).has_value());
  EXPECT_FALSE(ChanceOfLongestMiss(0.0, 17, 40).has_value());
}

// ---------------------------------------------------------------------------------------
// Chance of the longest miss, against enumerating every sequence of wins and losses

double BruteForceLongestMiss(double p, int m, int n) {
  double chance = 0;
  // Bit i of the pattern is spin i, set for a win. With p 0.5, m 2 and n 3, three of the eight
  // patterns hold two misses in a row, which gives 0.375. The work doubles with each added spin,
  // and n must stay below the bit width of unsigned long.
  for (unsigned long pattern = 0; pattern < (1ul << n); ++pattern) {
    int run = 0;
    int longest = 0;
    int wins = 0;
    for (int i = 0; i < n; ++i) {
      if (pattern >> i & 1) {
        ++wins;
        run = 0;
      } else {
        longest = std::max(longest, ++run);
      }
    }
    // With m 0 all patterns count and their weights add up to 1; for n 0 the single empty pattern
    // does the same.
    if (longest >= m) chance += std::pow(p, wins) * std::pow(1 - p, n - wins);
  }
  return chance;
}

TEST(ChanceOfLongestMiss, AgreesWithEnumerationOfEverySequence) {
  for (const double p : {0.5, 1.0 / 3, 2.0 / 38, 18.0 / 37, 0.9}) {
    for (int n = 0; n <= 14; ++n) {
      // Going to n + 1 takes in both ends: no miss required, and a run longer than the spins.
      for (int m = 0; m <= n + 1; ++m) {
        const double expected = BruteForceLongestMiss(p, m, n);
        EXPECT_NEAR(*ChanceOfLongestMiss(p, m, n), expected, 1e-12 + 1e-12 * expected)
            << "p " << p << ", longest miss " << m << ", spins " << n;
      }
    }
  }
}

TEST(ChanceOfLongestMiss, KeepsItsDigitsWhenFarBelowOne) {
  // A run of at least n-1 misses in n spins: all n miss, or only the first or only the
  // last spin wins: q^n + 2 p q^(n-1) = q^(n-1) (1 + p). About 7e-24 here, so a chance
  // taken as 1 minus the chance of no run would come out as 0.
  const double p = 1.0 / 38;
  const int n = 2000;
  const double exact = std::pow(1 - p, n - 1) * (1 + p);
  // The tolerance scales with the figure, because a fixed 1e-12 would accept 0 in place of 7e-24.
  EXPECT_NEAR(*ChanceOfLongestMiss(p, n - 1, n), exact, exact * 1e-9);
  EXPECT_NEAR(*ChanceOfLongestMiss(p, n, n), std::pow(1 - p, n), std::pow(1 - p, n) * 1e-12);
}

// The chance over the chain of current run lengths: O(n m), a different road to the
// same figure.
double RunLengthChain(double p, int m, int n) {
  std::vector<double> run(static_cast<std::size_t>(m), 0.0);  // chance of each current run
  // Before the first spin the run is surely 0. This write needs m to be at least 1, so the chain
  // cannot be asked about a longest miss of 0.
  run[0] = 1;
  double reached = 0;
  for (int i = 0; i < n; ++i) {
    // A separate vector keeps the chances before and after the spin apart; updating in place would
    // let one spin lengthen a run twice.
    std::vector<double> next(run.size(), 0.0);
    for (std::size_t r = 0; r < run.size(); ++r) {
      next[0] += run[r] * p;
      if (r + 1 == run.size()) {
        // A miss from run m - 1 completes the run, and that chance leaves the chain for good, so
        // no sequence is counted twice. With p 0.5, m 2 and n 3, reached grows from 0 to 0.25 to
        // 0.375, as in the enumeration.
        reached += run[r] * (1 - p);
      } else {
        next[r + 1] += run[r] * (1 - p);
      }
    }
    run.swap(next);
  }
  return reached;
}

TEST(ChanceOfLongestMiss, MatchesARunLengthChainAtLengthsEnumerationCannotReach) {
  EXPECT_NEAR(*ChanceOfLongestMiss(1.0 / 19, 60, 950), 0.882742821979812, 1e-12);
  for (const double p : {1.0 / 38, 2.0 / 37, 12.0 / 38, 18.0 / 38}) {
    for (const int m : {1, 2, 3, 4, 5, 7, 16, 40, 111, 250}) {
      // The lengths gather just past m and around 2m + 1, the first length where two separate runs
      // of m fit with a win between them.
      for (const int n : {m + 1, m + 2, m + 3, m + 4, m + 5, 2 * m + 1, 2 * m + 2, 3001}) {
        const double expected = RunLengthChain(p, m, n);
        EXPECT_NEAR(*ChanceOfLongestMiss(p, m, n), expected, 1e-12 + 1e-10 * expected)
            << "p " << p << ", longest miss " << m << ", spins " << n;
      }
    }
  }
}

TEST(ChanceOfLongestMiss, IsOneForNoMissAndZeroForALongerRunThanSpins) {
  EXPECT_DOUBLE_EQ(*ChanceOfLongestMiss(1.0 / 38, 0, 0), 1.0);
  EXPECT_DOUBLE_EQ(*ChanceOfLongestMiss(1.0 / 38, 0, 32767), 1.0);
  EXPECT_DOUBLE_EQ(*ChanceOfLongestMiss(1.0 / 38, 11, 10), 0.0);
  EXPECT_DOUBLE_EQ(*ChanceOfLongestMiss(1.0, 1, 10), 0.0);  // a sure bet never misses
}

TEST(ChanceOfLongestMiss, StaysAProbabilityAtAFullRecord) {
  for (const double p : {1.0 / 38, 2.0 / 37, 18.0 / 38}) {
    for (const int m : {1, 5, 20, 200, 400, 1000, 32767}) {
      const double chance = *ChanceOfLongestMiss(p, m, 32767);
      // Zero must be allowed: at p 1/38 and m 32767 the only sequence is all misses, and its
      // chance is too small for a double.
      EXPECT_GE(chance, 0.0);
      EXPECT_LE(chance, 1.0);
    }
  }
  // Ten misses in a row of an even-money bet are near certain somewhere in a full
  // record; a number's run of 1000 is not.
  EXPECT_GT(*ChanceOfLongestMiss(18.0 / 38, 10, 32767), 0.999);
  // Runs of m begin about n p q^m times. For 20 misses that is 32767 * 0.474 * 0.526^20, about
  // 0.04, close under the bound; for 10 misses it is about 25.
  EXPECT_LT(*ChanceOfLongestMiss(18.0 / 38, 20, 32767), 0.05);
  EXPECT_LT(*ChanceOfLongestMiss(1.0 / 38, 1000, 32767), 0.001);
}

// ---------------------------------------------------------------------------------------
// Expected count and its band

TEST(ExpectedCount, IsNpWithAHalfWidthOf196StandardDeviations) {
  const ExpectedCount red = ExpectedCountOf(18.0 / 38, 3800);
  EXPECT_DOUBLE_EQ(red.expected, 1800.0);
  EXPECT_NEAR(red.halfWidth, 60.3276, 1e-4);  // 1.96 * sqrt(3800 * 18/38 * 20/38)
  // The upper edge is 1860.33, so 1860 is the last whole count inside the band.
  EXPECT_TRUE(red.Holds(1800 + 60));
  EXPECT_FALSE(red.Holds(1800 + 61));

  const ExpectedCount split = ExpectedCountOf(1.0 / 19, 950);
  EXPECT_DOUBLE_EQ(split.expected, 50.0);
  EXPECT_NEAR(split.halfWidth, 13.48964515158903, 1e-12);
}

TEST(ExpectedCount, BandStopsAtZero) {
  // Expected is 0.263 and the half-width about 0.992, so the unclipped lower edge would be near
  // -0.73.
  const ExpectedCount few = ExpectedCountOf(1.0 / 38, 10);
  EXPECT_LT(few.expected - few.halfWidth, 0.0);
  EXPECT_DOUBLE_EQ(few.Lower(), 0.0);
  EXPECT_TRUE(few.Holds(0));
}

// ---------------------------------------------------------------------------------------
// Figures of a store and of a window over a record

TEST(FiguresOfStore, TakeEachBetsCountersAndTheWheelsChance) {
  StatisticsStore store;
  for (const SpinValue spin : {5, 1, 2, 3, 5}) store.RecordSpin(spin, European());
  const auto figures = FiguresOf(store, European(), 37);
  const BetFigures& five = figures[static_cast<std::size_t>(Index("Ln5"))];
  // The last spin won, so the current miss is 0; spins 1, 2 and 3 make the longest miss of 3;
  // there were 2 wins.
  EXPECT_EQ(five.counter, (BetCounter{0, 3, 2}));
  EXPECT_EQ(five.spins, 5);
  EXPECT_DOUBLE_EQ(five.p, 1.0 / 37);
  EXPECT_DOUBLE_EQ(*five.expectedGap, 37.0);
  EXPECT_DOUBLE_EQ(*five.chanceOfMiss, 1.0);
  const BetFigures& doubleZero = figures[static_cast<std::size_t>(Index("Ln37"))];
  EXPECT_FALSE(doubleZero.CanWin());
  EXPECT_FALSE(doubleZero.expectedGap || doubleZero.chanceOfMiss || doubleZero.chanceOfMaxMiss);
  EXPECT_DOUBLE_EQ(doubleZero.expected.expected, 0.0);
}

TEST(FiguresOfStore, SharedOutOverThreadsTheyAreTheSameFigures) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> pocket(0, 37);
  StatisticsStore store;
  for (int i = 0; i < 5000; ++i)
    store.RecordSpin(static_cast<SpinValue>(pocket(random)), American());
  const auto one = FiguresOf(store, American(), 38);
  for (const int threads : {2, 4, 7, 400}) {
    const auto shared = FiguresOf(store, American(), 38, threads);
    for (std::size_t i = 0; i < one.size(); ++i) {
      EXPECT_EQ(shared[i].counter, one[i].counter) << i;
      // Equality is exact, and two empty optionals count as equal: the number of threads may not
      // change even the last digit.
      EXPECT_EQ(shared[i].chanceOfMaxMiss, one[i].chanceOfMaxMiss)
          << threads << " threads, bet " << i;
      EXPECT_EQ(shared[i].chanceOfMiss, one[i].chanceOfMiss) << i;
      EXPECT_EQ(shared[i].p, one[i].p) << i;
    }
  }
}

TEST(CountersOver, TheLastNSpinsGiveTheCountersOfAFreshEntryOfThoseSpins) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pocket(0, 37);
  std::vector<SpinValue> record(500);
  for (auto& spin : record) spin = static_cast<SpinValue>(pocket(random));

  const auto window = LastSpins(record, 100);
  ASSERT_EQ(window.size(), 100u);
  // The window points into the record itself, starting at 500 - 100, so the record must outlive
  // it.
  EXPECT_EQ(window.data(), record.data() + 400);
  StatisticsStore fresh;
  // The fresh store knows nothing of the first 400 spins, so a miss already running at that point
  // starts again from 0.
  for (std::size_t i = 400; i < record.size(); ++i) fresh.RecordSpin(record[i], American());
  const StatisticsStore replayed = CountersOver(window, American());
  EXPECT_EQ(replayed.TotalSpins(), 100);
  for (int i = 0; i < kBetCount; ++i) EXPECT_EQ(replayed.Counter(i), fresh.Counter(i)) << i;

  // A length of 0 means the whole record, and a length beyond the record is cut to it.
  EXPECT_EQ(LastSpins(record, 0).size(), 500u);
  EXPECT_EQ(LastSpins(record, 1000).size(), 500u);
}

}  // namespace
}  // namespace vornix::test
