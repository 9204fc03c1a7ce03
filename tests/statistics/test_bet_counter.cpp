/*
 * Checks how one spin changes a bet's counter: a win clears Miss and adds to Count, a loss adds to
 * Miss and raises MaxMiss only when the current run has become longer than it. Each ScoreCase is
 * one run of the parameterised test, with the counter before and after a single Score call.
 */
#include <gtest/gtest.h>

#include "statistics/bet_counter.hpp"

namespace vornix {
namespace {

struct ScoreCase {
  const char* what;
  BetCounter before;
  bool won;
  BetCounter after;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScoreCase; failures then show the case's text.
void PrintTo(const ScoreCase& c, std::ostream* os) {
  *os << c.what;
}

class ScoreRule : public testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreRule, ChangesTheCounterAsTheRuleSays) {
  const ScoreCase& c = GetParam();
  BetCounter counter = c.before;
  counter.Score(c.won);
  EXPECT_EQ(counter, c.after) << c.what << ": got Miss " << counter.Miss << ", MaxMiss "
                              << counter.MaxMiss << ", Count " << counter.Count;
}

// {Miss, MaxMiss, Count}
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreRule,
    testing::Values(
        ScoreCase{"first win", {0, 0, 0}, true, {0, 0, 1}},
        ScoreCase{"first loss", {0, 0, 0}, false, {1, 1, 0}},
        ScoreCase{"a win clears Miss but keeps MaxMiss", {4, 7, 3}, true, {0, 7, 4}},
        ScoreCase{"a win right after a win", {0, 2, 5}, true, {0, 2, 6}},
        ScoreCase{"a loss below the longest run leaves MaxMiss", {2, 7, 3}, false, {3, 7, 3}},
        ScoreCase{"a loss that equals the longest run", {6, 7, 3}, false, {7, 7, 3}},
        ScoreCase{"a loss that makes a new longest run", {7, 7, 3}, false, {8, 8, 3}},
        ScoreCase{"a win never lowers MaxMiss", {7, 7, 0}, true, {0, 7, 1}},
        ScoreCase{
            "the largest run a full store can reach", {32766, 32766, 0}, false, {32767, 32767, 0}},
        ScoreCase{"the largest count a full store can reach", {0, 0, 32766}, true, {0, 0, 32767}}));

// Three different values, so that a mode reading the wrong field can't pass.
TEST(BetCounterField, ReadsTheFieldOfEachDisplayMode) {
  const BetCounter counter{3, 9, 4};
  EXPECT_EQ(counter.Field(DisplayMode::Miss), 3);
  EXPECT_EQ(counter.Field(DisplayMode::MaxMiss), 9);
  EXPECT_EQ(counter.Field(DisplayMode::Count), 4);
}

TEST(BetCounterField, StartsAtZero) {
  const BetCounter counter;
  EXPECT_EQ(counter, (BetCounter{0, 0, 0}));
}

}  // namespace
}  // namespace vornix
