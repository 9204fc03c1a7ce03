/*
 * Pins down when a run of misses counts as unusual. One function judges a chance against a level's
 * threshold, and another gives the first miss count whose chance falls below it. Fixed cases check
 * that count, and a sweep over three wheels checks that both functions switch at the same miss.
 */
#include <gtest/gtest.h>

#include "analysis/bet_chances.hpp"
#include "analysis/highlight.hpp"
#include "tests/analysis/wheels.hpp"

namespace vornix::test {
namespace {

TEST(HighlightLevel, NamesRoundTripAndOffHasNoThreshold) {
  for (const HighlightLevel level : kHighlightLevels) {
    // An empty optional equals no level, so a name that cannot be read back fails here too.
    EXPECT_EQ(HighlightLevelFromName(HighlightLevelName(level)), level);
  }
  EXPECT_FALSE(HighlightThreshold(HighlightLevel::Off));
  EXPECT_DOUBLE_EQ(*HighlightThreshold(HighlightLevel::TenthPercent), 0.001);
  EXPECT_FALSE(HighlightLevelFromName("2%"));
  EXPECT_FALSE(HighlightLevelFromName(""));
}

TEST(IsUnusualMiss, IsStrictlyBelowTheLevelAndNeverForABetThatCannotWin) {
  EXPECT_TRUE(IsUnusualMiss(0.0499, HighlightLevel::FivePercent));
  // The limit itself does not count: at 5%, a chance of exactly 0.05 is still ordinary.
  EXPECT_FALSE(IsUnusualMiss(0.05, HighlightLevel::FivePercent));
  EXPECT_FALSE(IsUnusualMiss(0.0001, HighlightLevel::Off));
  EXPECT_FALSE(IsUnusualMiss(std::nullopt, HighlightLevel::TenthPercent));
}

// Holds a win chance, a level and the least miss with q^miss below it, where q = 1 - p. For p =
// 18/38 at 5%, q^4 is about 0.077 and q^5 about 0.040, so the answer is 5.
struct FromCase {
  double p;
  HighlightLevel level;
  int miss;
};

class UnusualFrom : public ::testing::TestWithParam<FromCase> {};

TEST_P(UnusualFrom, IsTheFirstMissBelowTheLevel) {
  const FromCase& c = GetParam();
  EXPECT_EQ(UnusualMissFrom(c.p, c.level), c.miss);
}

// Worked out separately as the least m with q^m below the level.
INSTANTIATE_TEST_SUITE_P(Analysis, UnusualFrom,
                         ::testing::Values(FromCase{18.0 / 38, HighlightLevel::FivePercent, 5},
                                           FromCase{18.0 / 38, HighlightLevel::OnePercent, 8},
                                           FromCase{18.0 / 38, HighlightLevel::TenthPercent, 11},
                                           FromCase{1.0 / 38, HighlightLevel::FivePercent, 113},
                                           FromCase{1.0 / 38, HighlightLevel::OnePercent, 173},
                                           FromCase{1.0 / 38, HighlightLevel::TenthPercent, 260},
                                           FromCase{1.0 / 37, HighlightLevel::FivePercent, 110},
                                           FromCase{1.0 / 37, HighlightLevel::OnePercent, 169},
                                           FromCase{1.0 / 37, HighlightLevel::TenthPercent, 253},
                                           FromCase{2.0 / 38, HighlightLevel::FivePercent, 56},
                                           FromCase{2.0 / 38, HighlightLevel::TenthPercent, 128},
                                           FromCase{1.0, HighlightLevel::FivePercent, 1}));

TEST(UnusualMissFrom, AgreesWithTheChanceForEveryBetAndMiss) {
  for (const auto& [order, pockets] :
       {std::pair{&American(), 38}, std::pair{&European(), 37}, std::pair{&SeventeenTwice(), 37}}) {
    const auto chances = WinChances(*order, pockets);
    for (const HighlightLevel level : kHighlightLevels) {
      for (const double p : chances) {
        const auto from = UnusualMissFrom(p, level);
        // The latest start among the fixed cases is 260, so 400 runs well past it.
        for (int miss = 0; miss <= 400; ++miss) {
          // Without a start the left side is false at every miss, so no chance may be judged
          // unusual either.
          ASSERT_EQ(from && miss >= *from, IsUnusualMiss(ChanceOfMiss(p, miss), level))
              << "p " << p << " miss " << miss;
        }
      }
    }
  }
}

// At p = 1e-9 it takes about 6.9e9 misses to fall below 0.001, more than a 32-bit int can count.
TEST(UnusualMissFrom, IsNothingWhenOffOrTheBetCannotWin) {
  EXPECT_FALSE(UnusualMissFrom(1.0 / 38, HighlightLevel::Off));
  EXPECT_FALSE(UnusualMissFrom(0.0, HighlightLevel::FivePercent));
  // A chance so small that no record could reach its level.
  EXPECT_FALSE(UnusualMissFrom(1e-9, HighlightLevel::TenthPercent));
}

}  // namespace
}  // namespace vornix::test
