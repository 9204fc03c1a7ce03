/*
 * Checks how pasted text becomes a list of spins. The parser splits it into pieces, keeps those
 * that spell a spin and reports the others with their place, holding both lists to a fixed size
 * while still counting the excess. Two helpers then work on the spins: one puts them oldest first,
 * the other finds the first one a wheel refuses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/spin_list.hpp"

namespace vornix {
namespace {

using Spins = std::vector<SpinValue>;

struct ListCase {
  const char* name;
  std::string text;
  Spins spins;
  std::vector<std::string> unread;
};

class SpinListTexts : public testing::TestWithParam<ListCase> {};

TEST_P(SpinListTexts, ReadsTheSpinsAndNamesWhatItCannotRead) {
  const ListCase& c = GetParam();
  const SpinList list = ParseSpinList(c.text);
  EXPECT_EQ(list.spins, c.spins);
  std::vector<std::string> unread;
  for (const UnreadToken& token : list.unread) unread.push_back(token.text);
  EXPECT_EQ(unread, c.unread);
  // The count equals the list's size only because these texts stay within the limit on kept
  // pieces.
  EXPECT_EQ(list.unreadCount, c.unread.size());
  EXPECT_EQ(list.spinsNotKept, 0u);
}

// Spelling matters: 05 and +3 are refused although their values are spins. Some literals are split
// after a hex escape because the escape would otherwise swallow a digit that follows it.
INSTANTIATE_TEST_SUITE_P(
    Clipboard, SpinListTexts,
    testing::Values(
        ListCase{"Empty", "", {}, {}}, ListCase{"OnlySeparators", " ,;\t\r\n\r\n ", {}, {}},
        ListCase{"Commas", "17,0,36", {17, 0, 36}, {}},
        ListCase{"EverySeparatorAndRuns", "1, 2;;3\t4\r\n5\r6\n7  8", {1, 2, 3, 4, 5, 6, 7, 8}, {}},
        ListCase{"DoubleZero", "00 0 00", {kDoubleZero, 0, kDoubleZero}, {}},
        ListCase{"NoBreakSpaces",
                 "12\xC2\xA0"
                 "5\xC2\xA0\xC2\xA0"
                 "9",
                 {12, 5, 9},
                 {}},
        ListCase{"ByteOrderMark",
                 "\xEF\xBB\xBF"
                 "3 4",
                 {3, 4},
                 {}},
        ListCase{"StrayWords", "Last spins: 5 red 32", {5, 32}, {"Last", "spins:", "red"}},
        ListCase{"NumbersNoWheelShows",
                 "37 05 -1 +3 360 1.5",
                 {},
                 {"37", "05", "-1", "+3", "360", "1.5"}},
        ListCase{"ControlBytesShownEscaped", "4 \x1b[31m 5", {4, 5}, {"\\x1b[31m"}}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST(SpinList, PlacesEachUnreadPieceByIndexLineAndColumn) {
  const SpinList list = ParseSpinList("1 x 2\r\n  yy,3\rz");
  // Stops here on a wrong size, since the lines below index into the list.
  ASSERT_EQ(list.unread.size(), 3u);
  EXPECT_EQ(list.unread[0], (UnreadToken{2, 1, 3, "x"}));
  EXPECT_EQ(list.unread[1], (UnreadToken{4, 2, 3, "yy"}));
  EXPECT_EQ(list.unread[2], (UnreadToken{6, 3, 1, "z"}));
}

TEST(SpinList, AHugeTextKeepsBoundedListsAndCountsTheRest) {
  std::string text;
  const std::size_t spins = kSpinListKept + 5;
  text.reserve(spins * 3 + kUnreadKept * 8);
  for (std::size_t i = 0; i < spins; ++i) text += "7,";
  for (std::size_t i = 0; i < kUnreadKept + 20; ++i) text += "word ";
  const SpinList list = ParseSpinList(text);
  EXPECT_EQ(list.spins.size(), kSpinListKept);
  // The text holds five spins more than are kept, and the excess is counted rather than lost
  // silently.
  EXPECT_EQ(list.spinsNotKept, 5u);
  EXPECT_EQ(list.unread.size(), kUnreadKept);
  EXPECT_EQ(list.unreadCount, kUnreadKept + 20);
}

TEST(SpinList, AVeryLongPieceIsQuotedCut) {
  const SpinList list = ParseSpinList("1 " + std::string(100000, 'a') + " 2");
  EXPECT_EQ(list.spins, (Spins{1, 2}));
  ASSERT_EQ(list.unread.size(), 1u);
  EXPECT_LT(list.unread[0].text.size(), 100u);
}

// The order describes how the text was written; the result runs from oldest to newest, so only a
// newest-first text is reversed.
TEST(SpinList, OldestFirstFollowsTheChosenOrder) {
  const Spins text = {3, 2, 1};
  EXPECT_EQ(OldestFirst(text, SpinListOrder::NewestFirst), (Spins{1, 2, 3}));
  EXPECT_EQ(OldestFirst(text, SpinListOrder::OldestFirst), (Spins{3, 2, 1}));
}

// The predicate accepts the numbers a wheel has. The result is a position counted from 0, so of
// the refused spins at 1 and 3 the answer is 1, and it is empty when none is refused.
TEST(SpinList, TheFirstNumberTheWheelLacksIsFound) {
  const auto european = [](SpinValue v) { return v != kDoubleZero; };
  EXPECT_EQ(FirstRefused(Spins{1, 2, 3}, european), std::nullopt);
  EXPECT_EQ(FirstRefused(Spins{1, kDoubleZero, 3, kDoubleZero}, european), 1u);
}

}  // namespace
}  // namespace vornix
