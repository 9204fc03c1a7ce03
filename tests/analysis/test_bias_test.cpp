#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "analysis/bias_test.hpp"
#include "tests/analysis/wheels.hpp"

namespace vornix::test {
namespace {

// ---------------------------------------------------------------------------------------
// The chi^2 tail against published critical values

struct CriticalValue {
  int df;
  double statistic;
  double level;
};

class ChiSquareTail : public ::testing::TestWithParam<CriticalValue> {};

TEST_P(ChiSquareTail, MatchesTheTablesCriticalValue) {
  const CriticalValue& c = GetParam();
  EXPECT_NEAR(ChiSquareUpperTail(c.statistic, c.df), c.level, c.level * 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Analysis, ChiSquareTail,
                         ::testing::Values(
                             // The two wheels' tests at 5%, as the values are usually quoted.
                             CriticalValue{37, 52.19, 0.05}, CriticalValue{36, 51.00, 0.05},
                             CriticalValue{37, 52.192, 0.05}, CriticalValue{37, 59.893, 0.01},
                             CriticalValue{37, 69.346, 0.001}, CriticalValue{36, 50.998, 0.05},
                             CriticalValue{36, 58.619, 0.01}, CriticalValue{36, 67.985, 0.001},
                             CriticalValue{1, 3.841, 0.05}, CriticalValue{1, 6.635, 0.01},
                             CriticalValue{1, 10.828, 0.001}, CriticalValue{2, 5.991, 0.05},
                             CriticalValue{2, 9.210, 0.01}, CriticalValue{10, 18.307, 0.05},
                             CriticalValue{10, 23.209, 0.01}, CriticalValue{10, 29.588, 0.001},
                             CriticalValue{20, 31.410, 0.05}, CriticalValue{20, 37.566, 0.01},
                             CriticalValue{20, 45.315, 0.001}),
                         [](const auto& info) {
                           return "df" + std::to_string(info.param.df) + "_at_" +
                                  std::to_string(static_cast<int>(info.param.statistic * 1000));
                         });

TEST(ChiSquareTail, IsOneAtZero) {
  EXPECT_DOUBLE_EQ(ChiSquareUpperTail(0, 37), 1.0);
}

// ---------------------------------------------------------------------------------------
// The test over the numbers

// `each` spins of every value 0..pockets-1 (00 is 37, so 38 pockets hold it).
SpinTally Even(int each, int pockets) {
  SpinTally tally;
  for (int v = 0; v < pockets; ++v) tally.counts[static_cast<std::size_t>(v)] = each;
  tally.spins = each * pockets;
  return tally;
}

void Move(SpinTally& tally, int value, int by) {
  tally.counts[static_cast<std::size_t>(value)] += by;
  tally.spins += by;
}

TEST(NumberBiasTest, OfCountsThatMatchTheirExpectationFindsNothing) {
  const ChiSquareResult result = NumberBiasTest(Even(25, 38), American(), 38);
  EXPECT_EQ(result.cells, 38);
  EXPECT_EQ(result.df, 37);
  EXPECT_EQ(result.spins, 950);
  EXPECT_DOUBLE_EQ(*result.statistic, 0.0);
  EXPECT_DOUBLE_EQ(*result.pValue, 1.0);
  EXPECT_EQ(Verdict(result), "No sign of bias (p = 1)");
}

TEST(NumberBiasTest, NamesTheNumberFurthestFromItsExpectation) {
  // 950 spins, 25 expected each: 17 came 41 times, 5 came 10 times, 1 came 24 times, and
  // seven pairs of numbers are 8 above and 8 below. chi^2 = (256 + 225 + 1 + 14 * 64) / 25
  // = 55.12 on 37 degrees of freedom: between the 5% and the 1% critical values (52.19
  // and 59.89); p = 0.028 by a separate computation.
  SpinTally tally = Even(25, 38);
  Move(tally, 17, 16);
  Move(tally, 5, -15);
  Move(tally, 1, -1);
  for (const auto& [up, down] : std::vector<std::pair<int, int>>{
           {2, 3}, {4, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}, {15, 16}}) {
    Move(tally, up, 8);
    Move(tally, down, -8);
  }
  const ChiSquareResult result = NumberBiasTest(tally, American(), 38);
  EXPECT_EQ(result.spins, 950);
  EXPECT_NEAR(*result.statistic, 55.12, 1e-9);
  EXPECT_NEAR(*result.pValue, 0.02799304230723422, 1e-9);
  // 17 is furthest by z, but 5 (10 against 25) has the smaller exact p: Holm takes 5
  // first (38 x 0.00103) and 17 second, 37 x 0.003536 = 0.1308 (the tails summed exactly
  // with Python's fractions).
  ASSERT_TRUE(result.furthestHolmPValue);
  EXPECT_NEAR(*result.furthestHolmPValue, 0.13084735235916342, 1e-9);
  EXPECT_EQ(Verdict(result),
            "Possible bias (p = 0.028): furthest from its expectation is 17, which came 41 times, "
            "25 expected; on its own not significant after correction for 38 numbers (p = 0.13)");

  ASSERT_EQ(result.furthest.size(), 5u);
  EXPECT_EQ(result.furthest[0].cell, 17);
  EXPECT_EQ(result.furthest[0].observed, 41);
  EXPECT_DOUBLE_EQ(result.furthest[0].expected, 25.0);
  EXPECT_NEAR(result.furthest[0].z, 3.242954942141003, 1e-12);  // 16 / sqrt(950 p q)
  EXPECT_EQ(result.furthest[1].cell, 5);
  EXPECT_LT(result.furthest[1].z, 0);
  // Then the +-8 numbers, lowest first among equals.
  EXPECT_EQ(result.furthest[2].cell, 2);
  EXPECT_EQ(result.furthest[3].cell, 3);
  EXPECT_EQ(result.furthest[4].cell, 4);
}

TEST(TwoSidedBinomialP, IsTwiceTheSmallerExactTail) {
  struct Case {
    std::int64_t n, k;
    double p;
    double expected;  // 2 min(P(X <= k), P(X >= k)), at most 1: the pmf summed exactly
  };
  for (const Case& c :
       {Case{950, 41, 1.0 / 38, 0.003536414928626038},
        Case{950, 10, 1.0 / 38, 0.0010346796747943742},
        Case{440, 180, 12.0 / 38, 4.621577674391025e-05},
        Case{10, 0, 0.5, 0.001953125},                          // 2 / 2^10
        Case{10, 10, 0.5, 0.001953125}, Case{10, 5, 0.5, 1.0},  // both tails past one half
        Case{0, 0, 0.5, 1.0}}) {
    EXPECT_NEAR(TwoSidedBinomialP(c.n, c.k, c.p), c.expected, 1e-12 + 1e-9 * c.expected)
        << c.n << " " << c.k;
  }
}

TEST(NumberBiasTest, WritesAVeryLowPValueAsLessThan) {
  // 17 came 225 times where 1150 / 38 = 30.3 were expected: chi^2 is over 1000.
  SpinTally tally = Even(25, 38);
  Move(tally, 17, 200);
  const ChiSquareResult result = NumberBiasTest(tally, American(), 38);
  ASSERT_LT(*result.pValue, 0.0001);
  EXPECT_EQ(Verdict(result),
            "Possible bias (p < 0.0001): furthest from its expectation is 17, which came 225 "
            "times, 30.3 expected; on its own p < 0.0001 after correction for 38 numbers");
}

TEST(NumberBiasTest, SaysTooFewSpinsBelowFivePerPocket) {
  SpinTally tally = Even(5, 38);
  Move(tally, 17, -1);  // 189 spins, 190 needed
  const ChiSquareResult few = NumberBiasTest(tally, American(), 38);
  EXPECT_FALSE(few.EnoughSpins());
  EXPECT_TRUE(few.statistic.has_value());
  EXPECT_FALSE(few.pValue.has_value());
  EXPECT_EQ(Verdict(few), "Too few spins for the bias test: 189 spins, 190 needed");

  Move(tally, 17, 1);
  EXPECT_TRUE(NumberBiasTest(tally, American(), 38).pValue.has_value());

  const ChiSquareResult none = NumberBiasTest(SpinTally{}, European(), 37);
  EXPECT_FALSE(none.statistic.has_value());
  EXPECT_EQ(Verdict(none), "Too few spins for the bias test: 0 spins, 185 needed");
}

TEST(NumberBiasTest, OnTheSingleZeroWheelLeavesOutSpinsOfDoubleZero) {
  SpinTally tally = Even(10, 37);
  Move(tally, 37, 50);  // a replayed file can bring 00
  const ChiSquareResult result = NumberBiasTest(tally, European(), 37);
  EXPECT_EQ(result.cells, 37);
  EXPECT_EQ(result.df, 36);
  EXPECT_EQ(result.spins, 370);
  EXPECT_DOUBLE_EQ(*result.statistic, 0.0);
}

TEST(NumberBiasTest, HoldsARepeatedNumberAgainstItsDoubleWeight) {
  // 17 has two pockets and 20 none: 370 spins expect 20 of 17 and 10 of each other.
  // 17 came 20 times, 20 never, 0 came 20 times and 1 not at all.
  SpinTally tally = Even(10, 37);
  Move(tally, 17, 10);
  Move(tally, 20, -10);
  Move(tally, 0, 10);
  Move(tally, 1, -10);
  const ChiSquareResult result = NumberBiasTest(tally, SeventeenTwice(), 37);
  EXPECT_EQ(result.cells, 36);
  EXPECT_EQ(result.df, 35);
  EXPECT_EQ(result.spins, 370);
  // Only 0 (+10) and 1 (-10) are off: (100 + 100) / 10.
  EXPECT_NEAR(*result.statistic, 20.0, 1e-9);
}

TEST(NumberBiasTest, IsNotMadeOnAWheelOfOneNumber) {
  const WheelOrder zeros = Parsed("");
  SpinTally tally;
  Move(tally, 0, 500);
  const ChiSquareResult result = NumberBiasTest(tally, zeros, 38);
  EXPECT_EQ(result.df, 0);
  EXPECT_FALSE(result.statistic.has_value());
  EXPECT_EQ(Verdict(result), "No bias test on this wheel");
}

// ---------------------------------------------------------------------------------------
// The test per sector cut

TEST(SectorBiasTest, HoldsEachSectorAgainstItsSize) {
  // Every number 10 times on the American wheel: the sectors of 13, 12 and 13 pockets
  // came 130, 120 and 130 times, just as expected.
  const ChiSquareResult even = SectorBiasTest(Even(10, 38), American(), 38, 3);
  EXPECT_EQ(even.sectorCut, 3);
  EXPECT_EQ(even.df, 2);
  EXPECT_EQ(even.spins, 380);
  EXPECT_NEAR(*even.statistic, 0.0, 1e-12);

  // 60 more spins of 0, which lies in sector 2 of 3 (12 pockets): 440 spins expect
  // 440 * 12/38 there and got 180.
  SpinTally tally = Even(10, 38);
  Move(tally, 0, 60);
  const ChiSquareResult biased = SectorBiasTest(tally, American(), 38, 3);
  const double e1 = 440.0 * 13 / 38, e2 = 440.0 * 12 / 38;
  const double expected = 2 * (130 - e1) * (130 - e1) / e1 + (180 - e2) * (180 - e2) / e2;
  EXPECT_NEAR(*biased.statistic, expected, 1e-9);
  EXPECT_EQ(biased.furthest.front().cell, 3);  // sector index of sector 2 of 3
  EXPECT_EQ(Verdict(biased).substr(0, 15), "Possible bias (");
  // Its own two-sided p, 4.62e-5, times 3 (exact tails in Python's fractions).
  EXPECT_NEAR(*biased.furthestHolmPValue, 0.00013864733023173073, 1e-12);
  EXPECT_NE(Verdict(biased).find("): furthest from its expectation is sector 2 of 3, which came "
                                 "180 times, 138.9 expected; on its own p = 0.00014 after "
                                 "correction for 3 sectors"),
            std::string::npos)
      << Verdict(biased);
}

TEST(SectorBiasTest, NeedsFiveExpectedInTheSmallestSector) {
  // Cut into 4 on the European wheel: the smallest sectors have 9 pockets, so 21 spins
  // (21 * 9 / 37 = 5.1) are the least.
  EXPECT_EQ(SectorBiasTest(SpinTally{}, European(), 37, 4).neededSpins, 21);
  EXPECT_EQ(SectorBiasTest(SpinTally{}, American(), 38, 2).neededSpins, 10);
}

TEST(SpinTally, OfASequenceCountsEachValue) {
  const std::vector<SpinValue> spins = {17, 0, 37, 17};
  const SpinTally tally = SpinTally::Of(spins);
  EXPECT_EQ(tally.spins, 4);
  EXPECT_EQ(tally.counts[17], 2);
  EXPECT_EQ(tally.counts[37], 1);

  StatisticsStore store;
  for (const SpinValue spin : spins) store.RecordSpin(spin, American());
  EXPECT_EQ(SpinTally::Of(store).counts, tally.counts);
  EXPECT_EQ(SpinTally::Of(store).spins, 4);
}

TEST(SpinTally, OfBytesIsTheTallyOfTheSameValues) {
  // Runs of every length round four (the bytes are counted four at a time), the same number
  // running on, and bytes that are no spin value (38 and above), which are left out.
  std::vector<std::uint8_t> bytes;
  for (int i = 0; i < 203; ++i) bytes.push_back(static_cast<std::uint8_t>((i * 7) % 41));
  bytes.insert(bytes.end(), 9, 5);
  bytes.push_back(255);
  for (const std::size_t length : {0, 1, 2, 3, 4, 5, 8, 203, 212, 213}) {
    const auto run = std::span<const std::uint8_t>(bytes).first(length);
    const std::vector<SpinValue> values(run.begin(), run.end());
    const SpinTally a = SpinTally::Of(run);
    const SpinTally b = SpinTally::Of(values);
    EXPECT_EQ(a.counts, b.counts) << length;
    EXPECT_EQ(a.spins, b.spins) << length;
  }
  const SpinTally all = SpinTally::Of(std::span<const std::uint8_t>(bytes));
  EXPECT_EQ(all.counts[5], 5 + 9);     // 5 = 7 i mod 41 for i = 12, 53, 94, 135, 176
  EXPECT_EQ(all.spins, 203 - 15 + 9);  // 38, 39 and 40 come five times each in 203
}

}  // namespace
}  // namespace vornix::test
