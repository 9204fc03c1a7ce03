/*
 * Checks the bet catalogue against lists written out by hand: which bet stands at each index,
 * whether the lookups lead back to that index, how large the families are and which numbers are
 * red. kDisplayOrder holds the bets grouped by family, and DisplayOrder flattens it so that a
 * position in the result is the expected catalogue index. The family sizes are checked a second
 * time against a sentence that is parsed while the test runs. The red numbers come from the member
 * sets shared with the other tests.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bet_members.hpp"
#include "statistics/bet_catalogue.hpp"

namespace vornix {
namespace {

// What the catalogue should hold at one index; the index itself is the entry's position in the
// vector.
struct Expected {
  std::string label;
  BetFamily family;
  int number;
};

// The labels in the order of the display table, each with its bet number, written out.
struct Group {
  BetFamily family;
  std::vector<std::pair<const char*, int>> bets;
};
// The order of groups and of bets within them is part of what is tested, so an entry added in the
// middle shifts every later index. Numbers count from 0, the other families from 1. Don't read the
// number off the label: Ln2_0 is number 1 of its own family, and the sectors count on across their
// groups, so LSec3_1 is number 3.
const Group kDisplayOrder[] = {
    {BetFamily::Numbers,
     {{"Ln0", 0},   {"Ln1", 1},   {"Ln2", 2},   {"Ln3", 3},   {"Ln4", 4},   {"Ln5", 5},
      {"Ln6", 6},   {"Ln7", 7},   {"Ln8", 8},   {"Ln9", 9},   {"Ln10", 10}, {"Ln11", 11},
      {"Ln12", 12}, {"Ln13", 13}, {"Ln14", 14}, {"Ln15", 15}, {"Ln16", 16}, {"Ln17", 17},
      {"Ln18", 18}, {"Ln19", 19}, {"Ln20", 20}, {"Ln21", 21}, {"Ln22", 22}, {"Ln23", 23},
      {"Ln24", 24}, {"Ln25", 25}, {"Ln26", 26}, {"Ln27", 27}, {"Ln28", 28}, {"Ln29", 29},
      {"Ln30", 30}, {"Ln31", 31}, {"Ln32", 32}, {"Ln33", 33}, {"Ln34", 34}, {"Ln35", 35},
      {"Ln36", 36}, {"Ln37", 37}}},
    {BetFamily::Doubles,
     {{"Ln2_1", 1},   {"Ln2_2", 2},   {"Ln2_3", 3},   {"Ln2_4", 4},   {"Ln2_5", 5},
      {"Ln2_6", 6},   {"Ln2_7", 7},   {"Ln2_8", 8},   {"Ln2_9", 9},   {"Ln2_10", 10},
      {"Ln2_11", 11}, {"Ln2_12", 12}, {"Ln2_13", 13}, {"Ln2_14", 14}, {"Ln2_15", 15},
      {"Ln2_16", 16}, {"Ln2_17", 17}, {"Ln2_18", 18}, {"Ln2_19", 19}, {"Ln2_20", 20},
      {"Ln2_21", 21}, {"Ln2_22", 22}, {"Ln2_23", 23}, {"Ln2_24", 24}, {"Ln2_25", 25},
      {"Ln2_26", 26}, {"Ln2_27", 27}, {"Ln2_28", 28}, {"Ln2_29", 29}, {"Ln2_30", 30},
      {"Ln2_31", 31}, {"Ln2_32", 32}, {"Ln2_33", 33}, {"Ln2_34", 34}, {"Ln2_35", 35},
      {"Ln2_36", 36}, {"Ln2_37", 37}, {"Ln2_38", 38}, {"Ln2_39", 39}, {"Ln2_40", 40},
      {"Ln2_41", 41}, {"Ln2_42", 42}, {"Ln2_43", 43}, {"Ln2_44", 44}, {"Ln2_45", 45},
      {"Ln2_46", 46}, {"Ln2_47", 47}, {"Ln2_48", 48}, {"Ln2_49", 49}, {"Ln2_50", 50},
      {"Ln2_51", 51}, {"Ln2_52", 52}, {"Ln2_53", 53}, {"Ln2_54", 54}, {"Ln2_55", 55},
      {"Ln2_56", 56}, {"Ln2_57", 57}}},
    {BetFamily::ZeroPair, {{"Ln2_0", 1}}},
    {BetFamily::FiveNumbers, {{"Ln12345", 1}}},
    {BetFamily::Fours,
     {{"L4_1", 1},   {"L4_2", 2},   {"L4_3", 3},   {"L4_4", 4},   {"L4_5", 5},   {"L4_6", 6},
      {"L4_7", 7},   {"L4_8", 8},   {"L4_9", 9},   {"L4_10", 10}, {"L4_11", 11}, {"L4_12", 12},
      {"L4_13", 13}, {"L4_14", 14}, {"L4_15", 15}, {"L4_16", 16}, {"L4_17", 17}, {"L4_18", 18},
      {"L4_19", 19}, {"L4_20", 20}, {"L4_21", 21}, {"L4_22", 22}}},
    {BetFamily::Columns,
     {{"L1c", 1},
      {"L2c", 2},
      {"L3c", 3},
      {"L4c", 4},
      {"L5c", 5},
      {"L6c", 6},
      {"L7c", 7},
      {"L8c", 8},
      {"L9c", 9},
      {"L10c", 10},
      {"L11c", 11},
      {"L12c", 12}}},
    {BetFamily::TwoColumns,
     {{"L2_1", 1},
      {"L2_2", 2},
      {"L2_3", 3},
      {"L2_4", 4},
      {"L2_5", 5},
      {"L2_6", 6},
      {"L2_7", 7},
      {"L2_8", 8},
      {"L2_9", 9},
      {"L2_10", 10},
      {"L2_11", 11}}},
    {BetFamily::Rows, {{"Lr1", 1}, {"Lr2", 2}, {"Lr3", 3}}},
    {BetFamily::Dozens, {{"L1rd", 1}, {"L2rd", 2}, {"L3rd", 3}}},
    {BetFamily::RedBlack, {{"Lred", 1}, {"Lblack", 2}}},
    {BetFamily::OddEven, {{"Lodd", 1}, {"Leven", 2}}},
    {BetFamily::LowHigh, {{"L1to18", 1}, {"L19to36", 2}}},
    {BetFamily::Sectors,
     {{"LSec2_1", 1},
      {"LSec2_2", 2},
      {"LSec3_1", 3},
      {"LSec3_2", 4},
      {"LSec3_3", 5},
      {"LSec4_1", 6},
      {"LSec4_2", 7},
      {"LSec4_3", 8},
      {"LSec4_4", 9}}},
};

// Joins the groups end to end: Ln0 to Ln37 take indexes 0 to 37, Ln2_1 gets 38, and Ln2_0 comes
// after the 57 doubles at 38 + 57 = 95.
std::vector<Expected> DisplayOrder() {
  std::vector<Expected> e;
  for (const Group& group : kDisplayOrder) {
    for (const auto& [label, number] : group.bets) e.push_back({label, group.family, number});
  }
  return e;
}

TEST(BetCatalogue, HoldsAllBetsInDisplayOrder) {
  const auto expected = DisplayOrder();
  // Guards the handwritten list itself against a lost or doubled entry. The next check must stop
  // the test too, since the loop indexes both lists by the same i.
  ASSERT_EQ(expected.size(), 163u);
  ASSERT_EQ(BetCatalogue().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Bet& bet = BetCatalogue()[i];
    EXPECT_EQ(bet.label, expected[i].label) << "entry " << i;
    EXPECT_EQ(bet.family, expected[i].family) << bet.label;
    EXPECT_EQ(bet.number, expected[i].number) << bet.label;
  }
}

// Going from index to bet and back must give the same index. Two bets sharing a label would fail
// here, because one label can lead to only one index.
TEST(BetCatalogue, LooksUpEveryBetByFamilyAndNumberAndByLabel) {
  for (int i = 0; i < kBetCount; ++i) {
    const Bet& bet = BetCatalogue()[static_cast<std::size_t>(i)];
    EXPECT_EQ(CatalogueIndex(bet.family, bet.number), i) << bet.label;
    EXPECT_EQ(CatalogueIndexOfLabel(bet.label), i) << bet.label;
  }
  // Values just outside what exists: the fours end at 22, the rows start at 1 and the single
  // numbers end at Ln37. The last line shows that letter case counts in a label.
  EXPECT_FALSE(CatalogueIndex(BetFamily::Fours, 23));
  EXPECT_FALSE(CatalogueIndex(BetFamily::Rows, 0));
  EXPECT_FALSE(CatalogueIndexOfLabel("Ln38"));
  EXPECT_FALSE(CatalogueIndexOfLabel("LBr"));
  EXPECT_FALSE(CatalogueIndexOfLabel("ln5"));
}

// The families as the design names and counts them, in its own words and order.
TEST(BetCatalogue, FamiliesAsTheDesignCountsThem) {
  // The loop below relies on this form: a name, a space, the size in brackets, then a comma or
  // semicolon. The closing total has no opening bracket after it, which is what ends the loop.
  const std::string designed =
      "Numbers (38), ZeroPair (1), FiveNumbers (1), Doubles (57), Fours (22), Columns (12), "
      "TwoColumns (11), Rows (3), Dozens (3), RedBlack (2), OddEven (2), LowHigh (2), "
      "Sectors (9); 163 bets in all";
  std::map<std::string, int> sizes;
  std::size_t at = 0;
  // On the first pass at = 0 and open = 7, so the name is "Numbers"; close = 11 makes the size
  // text 11 - 7 - 2 = 2 characters long, "38". Skipping the comma and space then puts at on 14,
  // the start of "ZeroPair".
  for (std::size_t open; (open = designed.find(" (", at)) != std::string::npos;) {
    const std::size_t close = designed.find(')', open);
    sizes[designed.substr(at, open - at)] = std::stoi(designed.substr(open + 2, close - open - 2));
    at = designed.find_first_not_of(",; ", close + 1);
  }
  ASSERT_EQ(sizes.size(), 13u);

  // Every family of the catalogue is one of them, under its name and with its size, and
  // its bets stand together, numbered one after another.
  std::map<std::string, int> seen;
  for (std::size_t i = 0; i < BetCatalogue().size(); ++i) {
    const Bet& bet = BetCatalogue()[i];
    const std::string name(FamilyName(bet.family));
    ASSERT_TRUE(sizes.count(name)) << name;
    // True at the start of each run of one family. seen[name] reads as 0 until a bet of the family
    // has been counted, so a second run of the same family would have first true with a count
    // above 0 and fail the next check.
    const bool first = i == 0 || BetCatalogue()[i - 1].family != bet.family;
    EXPECT_EQ(first, seen[name] == 0) << bet.label << ": its family's bets are apart";
    if (!first) {
      EXPECT_EQ(bet.number, BetCatalogue()[i - 1].number + 1) << bet.label;
    }
    ++seen[name];
  }
  // Map equality compares names as well as counts, so a designed family with no bet in the
  // catalogue fails too.
  EXPECT_EQ(seen, sizes);
  for (const Bet& bet : BetCatalogue()) {
    EXPECT_EQ(FamilySize(bet.family), sizes[std::string(FamilyName(bet.family))]) << bet.label;
  }
  EXPECT_EQ(kBetCount, 163);
  // With 9 sectors this is 163 - 9 = 154.
  EXPECT_EQ(kTableBetCount, kBetCount - sizes["Sectors"]);  // the sectors come last
  EXPECT_EQ(BetCatalogue().back().family, BetFamily::Sectors);
}

TEST(BetCatalogue, RedNumbersAreTheMembersOfRed) {
  const auto& red = testing_members::TableBetMembers().at("Lred");
  // Runs over both zeros as well, neither of which may be red.
  for (int n = 0; n <= 37; ++n) EXPECT_EQ(IsRedNumber(n), red.count(n) == 1) << n;
}

}  // namespace
}  // namespace vornix
