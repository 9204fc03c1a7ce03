/*
 * Pins, character for character, the text shown to a player for bets and their figures. Bets are
 * found by label through Index, and the resulting index goes to BetWords for the name alone or to
 * BetTooltip for the name, counters and odds. A tooltip also depends on the spin count, the wheel
 * order and its pocket count, so the tests pair each order with 37 or 38 pockets. The figure
 * tables then fix the rounding and cut-offs of the number formatters on their own, each table run
 * by its own fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "analysis/bet_words.hpp"
#include "analysis/figure_text.hpp"
#include "tests/analysis/wheels.hpp"

namespace vornix::test {
namespace {

// ---------------------------------------------------------------------------------------
// Bets in words

struct WordsCase {
  // Serves both as the key given to Index and as the test's name suffix, so each label must be
  // unique and hold only letters, digits and underscores, as GoogleTest demands.
  std::string label;
  std::string words;
};

class BetInWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(BetInWords, NamesTheBetAsAPlayerWould) {
  EXPECT_EQ(BetWords(Index(GetParam().label)), GetParam().words);
}

// The cases favour first and last members, where a slip in the numbering shows. Street n covers
// 3n-2 to 3n, so L5c is 13-14-15; six line n starts at the same number and runs six long, so L2_5
// is 13 to 18. Six lines are written with an en dash, Low and High with a plain hyphen.
INSTANTIATE_TEST_SUITE_P(
    Analysis, BetInWords,
    ::testing::Values(
        WordsCase{"Ln17", "Number 17"}, WordsCase{"Ln0", "Number 0"},
        WordsCase{"Ln37", "Number 00"}, WordsCase{"Ln2_29", "Split 17 / 20"},
        WordsCase{"Ln2_1", "Split 1 / 2"}, WordsCase{"Ln2_57", "Split 35 / 36"},
        WordsCase{"Ln2_0", "Split 0 / 00"}, WordsCase{"Ln12345", "Five numbers 0-00-1-2-3"},
        WordsCase{"L4_1", "Corner 1-2-4-5"}, WordsCase{"L4_22", "Corner 32-33-35-36"},
        WordsCase{"L5c", "Street 13-14-15"}, WordsCase{"L12c", "Street 34-35-36"},
        WordsCase{"L2_5", "Six line 13\u201318"}, WordsCase{"L2_11", "Six line 31\u201336"},
        WordsCase{"Lr1", "Bottom row (2 to 1)"}, WordsCase{"Lr3", "Top row (2 to 1)"},
        WordsCase{"L1rd", "1st dozen"}, WordsCase{"L2rd", "2nd dozen"},
        WordsCase{"L3rd", "3rd dozen"}, WordsCase{"Lred", "Red"}, WordsCase{"Lblack", "Black"},
        WordsCase{"Lodd", "Odd"}, WordsCase{"Leven", "Even"}, WordsCase{"L1to18", "Low (1-18)"},
        WordsCase{"L19to36", "High (19-36)"}, WordsCase{"LSec2_2", "Sector 2 of 2"},
        WordsCase{"LSec3_2", "Sector 2 of 3"}, WordsCase{"LSec4_1", "Sector 1 of 4"}),
    [](const auto& info) { return info.param.label; });

// ---------------------------------------------------------------------------------------
// Tooltips, written out

TEST(BetTooltip, OfASplitGivesItsNumbersCountersAndFigures) {
  // 950 spins: 50 expected, 95% band 50 +- 13.49; (18/19)^12 = 52.27%; a run of 60 in
  // 950 spins has chance 88.27% (computed separately over the chain of run lengths).
  EXPECT_EQ(BetTooltip(Index("Ln2_29"), BetCounter{12, 60, 30}, 950, American(), 38),
            "Split 17 / 20\n"
            "Numbers: 17 20\n"
            "Miss 12, Max. Miss 60, Count 30\n"
            "Expected gap between wins: 19 spins\n"
            "Count 30 against 50 expected (95% band 36.5 to 63.5)\n"
            "Chance of the current miss: 52.3%\n"
            "Chance of the longest miss: 88.3%");
}

TEST(BetTooltip, OfASectorListsItsPockets) {
  // Twelve of 38 pockets give a gap of 38/12 = 3.2 and 5 * 12/38 = 1.6 expected wins. The band
  // would start at 1.58 - 2.04, below zero, so its lower end is held at 0. A miss of 0 has chance
  // (26/38)^0 = 100%.
  EXPECT_EQ(BetTooltip(Index("LSec3_2"), BetCounter{0, 3, 2}, 5, American(), 38),
            "Sector 2 of 3: 0 3 4 7 12 15 19 21 26 28 32 35\n"
            "Miss 0, Max. Miss 3, Count 2\n"
            "Expected gap between wins: 3.2 spins\n"
            "Count 2 against 1.6 expected (95% band 0 to 3.6)\n"
            "Chance of the current miss: 100%\n"
            "Chance of the longest miss: 52.3%");
}

TEST(BetTooltip, OfASectorThatLosesARepeatedNumberSaysWhatItWinsOn) {
  // 17 is listed in sector 3 of 3 too, but the earlier sector takes every 17.
  const std::string tip = BetTooltip(Index("LSec3_3"), BetCounter{}, 0, SeventeenTwice(), 37);
  // Only the part before the counters is compared. The listing keeps 17 because its pocket lies in
  // this sector, while the "Wins on" line leaves it out.
  EXPECT_EQ(tip.substr(0, tip.find("\nMiss")),
            "Sector 3 of 3: 6 8 10 11 13 17 23 25 27 30 34 36\n"
            "Wins on: 6 8 10 11 13 23 25 27 30 34 36");
  // Eleven winning pockets give 37/11 = 3.4; counting the listed 17 as well would give 37/12 =
  // 3.1.
  EXPECT_NE(tip.find("Expected gap between wins: 3.4 spins"), std::string::npos) << tip;
}

TEST(BetTooltip, OfABetThatCannotWinSaysSo) {
  // The 37-pocket wheel has no 00. With no winning pocket there is no finite gap to quote, so the
  // text ends here, without the band or chances.
  EXPECT_EQ(BetTooltip(Index("Ln37"), BetCounter{5, 5, 0}, 5, European(), 37),
            "Number 00\n"
            "Miss 5, Max. Miss 5, Count 0\n"
            "This bet cannot win on the wheel in force.");
  // 20 has no pocket on this wheel, so the sentence must appear for an ordinary number too, and
  // even before the first spin.
  EXPECT_NE(BetTooltip(Index("Ln20"), BetCounter{}, 0, SeventeenTwice(), 37)
                .find("This bet cannot win on the wheel in force."),
            std::string::npos);
}

TEST(BetTooltip, OfAnUnusualMissSaysSoAndThatSpinsAreIndependent) {
  const std::string expected =
      "Red\n"
      "Numbers: 1 3 5 7 9 12 14 16 18 19 21 23 25 27 30 32 34 36\n"
      "Miss 6, Max. Miss 6, Count 0\n"
      "Expected gap between wins: 2.1 spins\n"
      "Count 0 against 2.8 expected (95% band 0.4 to 5.2)\n"
      "Chance of the current miss: 2.1%\n"
      "Chance of the longest miss: 2.1%";
  const int red = Index("Lred");
  // Six misses in six spins make the current and the longest miss the same event, so both chances
  // are (20/38)^6 = 2.1%.
  const BetCounter counter{6, 6, 0};
  EXPECT_EQ(BetTooltip(red, counter, 6, American(), 38), expected);
  EXPECT_EQ(BetTooltip(red, counter, 6, American(), 38, HighlightLevel::OnePercent), expected);
  // 2.1% lies between the two levels: the 1% level above adds nothing, while the 5% level appends
  // the note after an otherwise unchanged text.
  EXPECT_EQ(BetTooltip(red, counter, 6, American(), 38, HighlightLevel::FivePercent),
            expected +
                "\nUnusual: below the 5% level. Each spin is independent: a long miss does "
                "not make a win more likely.");
}

// ---------------------------------------------------------------------------------------
// How figures are written

struct TextCase {
  // A fraction of 1 for PercentText, a probability for the p-value functions, a plain number for
  // DecimalText.
  double value;
  std::string text;
};

// The formatters share TextCase but need a fixture each, since a value table is bound to a whole
// fixture and would otherwise run against every formatter.
class Percent : public ::testing::TestWithParam<TextCase> {};
TEST_P(Percent, IsWrittenWithTwoSignificantDigitsBelowTen) {
  EXPECT_EQ(PercentText(GetParam().value), GetParam().text) << GetParam().value;
}
// From 10% up one decimal is kept, even a zero: 0.1 gives "10.0%". Only exact 0 and 1 read "0%"
// and "100%"; 0.9999 would round to 100.0%, so it is written as a bound.
INSTANTIATE_TEST_SUITE_P(Analysis, Percent,
                         ::testing::Values(TextCase{0, "0%"}, TextCase{1, "100%"},
                                           TextCase{0.9999, "> 99.9%"}, TextCase{0.531, "53.1%"},
                                           TextCase{0.1, "10.0%"}, TextCase{0.0421, "4.2%"},
                                           TextCase{0.0035, "0.35%"}, TextCase{0.000012, "0.0012%"},
                                           TextCase{0.0000000001, "< 0.0001%"}));

class PValue : public ::testing::TestWithParam<TextCase> {};
TEST_P(PValue, IsWrittenWithTwoSignificantDigits) {
  EXPECT_EQ(PValueText(GetParam().value), GetParam().text) << GetParam().value;
}
// Trailing zeros go, so 0.003 is not "0.0030". 1 - 1e-15 is still distinct from 1 as a double and
// must not read as certainty.
INSTANTIATE_TEST_SUITE_P(Analysis, PValue,
                         ::testing::Values(TextCase{0.41, "0.41"}, TextCase{0.003, "0.003"},
                                           TextCase{0.00314, "0.0031"}, TextCase{1, "1"},
                                           TextCase{0.05, "0.05"}, TextCase{0.00001, "< 0.0001"},
                                           // Near 1 two digits would read "1".
                                           TextCase{0.994, "0.99"}, TextCase{0.99623, "0.9962"},
                                           TextCase{0.9999, "0.9999"},
                                           TextCase{0.99999, "> 0.9999"},
                                           TextCase{1 - 1e-15, "> 0.9999"}));

class PValueInASentence : public ::testing::TestWithParam<TextCase> {};
TEST_P(PValueInASentence, ReadsLessThanRatherThanEqualsLessThan) {
  EXPECT_EQ(PValueClause(GetParam().value), GetParam().text) << GetParam().value;
}
// The bound is tested on the unrounded value: 0.0001 itself takes the equals sign, but 0.0000999,
// which two digits would round to 0.0001, takes "<". Unlike a percentage, an exact 0 is also given
// as a bound.
INSTANTIATE_TEST_SUITE_P(Analysis, PValueInASentence,
                         ::testing::Values(TextCase{0.41, "p = 0.41"}, TextCase{1, "p = 1"},
                                           TextCase{0.0001, "p = 0.0001"},
                                           TextCase{0.0000999, "p < 0.0001"},
                                           TextCase{1e-30, "p < 0.0001"}, TextCase{0, "p < 0.0001"},
                                           TextCase{0.999995, "p > 0.9999"}));

class Decimal : public ::testing::TestWithParam<TextCase> {};
TEST_P(Decimal, DropsTrailingZeros) {
  EXPECT_EQ(DecimalText(GetParam().value), GetParam().text) << GetParam().value;
}
// One decimal at most, and -0.01 must lose its sign when it rounds to zero, not read "-0".
INSTANTIATE_TEST_SUITE_P(Analysis, Decimal,
                         ::testing::Values(TextCase{25, "25"}, TextCase{18.5, "18.5"},
                                           TextCase{2.2353, "2.2"}, TextCase{0, "0"},
                                           TextCase{-0.01, "0"}, TextCase{138.947, "138.9"}));

}  // namespace
}  // namespace vornix::test
