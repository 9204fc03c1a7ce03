#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "statistics/bet_catalogue.hpp"

namespace vornix {
namespace {

struct Expected {
  std::string label;
  BetFamily family;
  int number;
};

// The labels in the order of the display table, each with its family and bet number.
std::vector<Expected> DisplayOrder() {
  std::vector<Expected> e;
  auto s = [](int n) { return std::to_string(n); };
  for (int n = 0; n <= 37; ++n) e.push_back({"Ln" + s(n), BetFamily::Numbers, n});
  for (int k = 1; k <= 57; ++k) e.push_back({"Ln2_" + s(k), BetFamily::Doubles, k});
  e.push_back({"Ln2_0", BetFamily::ZeroPair, 1});
  e.push_back({"Ln12345", BetFamily::FiveNumbers, 1});
  for (int k = 1; k <= 22; ++k) e.push_back({"L4_" + s(k), BetFamily::Fours, k});
  for (int k = 1; k <= 12; ++k) e.push_back({"L" + s(k) + "c", BetFamily::Columns, k});
  for (int k = 1; k <= 11; ++k) e.push_back({"L2_" + s(k), BetFamily::TwoColumns, k});
  for (int k = 1; k <= 3; ++k) e.push_back({"Lr" + s(k), BetFamily::Rows, k});
  for (int k = 1; k <= 3; ++k) e.push_back({"L" + s(k) + "rd", BetFamily::Dozens, k});
  e.push_back({"Lred", BetFamily::RedBlack, 1});
  e.push_back({"Lblack", BetFamily::RedBlack, 2});
  e.push_back({"Lodd", BetFamily::OddEven, 1});
  e.push_back({"Leven", BetFamily::OddEven, 2});
  e.push_back({"L1to18", BetFamily::LowHigh, 1});
  e.push_back({"L19to36", BetFamily::LowHigh, 2});
  int sector = 1;
  for (int cut = 2; cut <= 4; ++cut) {
    for (int k = 1; k <= cut; ++k) {
      e.push_back({"LSec" + s(cut) + "_" + s(k), BetFamily::Sectors, sector++});
    }
  }
  return e;
}

TEST(BetCatalogue, HoldsAllBetsInDisplayOrder) {
  const auto expected = DisplayOrder();
  ASSERT_EQ(expected.size(), 163u);
  ASSERT_EQ(BetCatalogue().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Bet& bet = BetCatalogue()[i];
    EXPECT_EQ(bet.label, expected[i].label) << "entry " << i;
    EXPECT_EQ(bet.family, expected[i].family) << bet.label;
    EXPECT_EQ(bet.number, expected[i].number) << bet.label;
  }
}

TEST(BetCatalogue, LooksUpEveryBetByFamilyAndNumberAndByLabel) {
  for (int i = 0; i < kBetCount; ++i) {
    const Bet& bet = BetCatalogue()[static_cast<std::size_t>(i)];
    EXPECT_EQ(CatalogueIndex(bet.family, bet.number), i) << bet.label;
    EXPECT_EQ(CatalogueIndexOfLabel(bet.label), i) << bet.label;
  }
  EXPECT_FALSE(CatalogueIndex(BetFamily::Fours, 23));
  EXPECT_FALSE(CatalogueIndex(BetFamily::Rows, 0));
  EXPECT_FALSE(CatalogueIndexOfLabel("Ln38"));
  EXPECT_FALSE(CatalogueIndexOfLabel("LBr"));
  EXPECT_FALSE(CatalogueIndexOfLabel("ln5"));
}

TEST(BetCatalogue, FamilySizesAndNames) {
  struct Row {
    BetFamily family;
    int size;
    const char* name;
  };
  const Row rows[] = {{BetFamily::Numbers, 38, "Numbers"},
                      {BetFamily::ZeroPair, 1, "ZeroPair"},
                      {BetFamily::FiveNumbers, 1, "FiveNumbers"},
                      {BetFamily::Doubles, 57, "Doubles"},
                      {BetFamily::Fours, 22, "Fours"},
                      {BetFamily::Columns, 12, "Columns"},
                      {BetFamily::TwoColumns, 11, "TwoColumns"},
                      {BetFamily::Rows, 3, "Rows"},
                      {BetFamily::Dozens, 3, "Dozens"},
                      {BetFamily::RedBlack, 2, "RedBlack"},
                      {BetFamily::OddEven, 2, "OddEven"},
                      {BetFamily::LowHigh, 2, "LowHigh"},
                      {BetFamily::Sectors, 9, "Sectors"}};
  int total = 0;
  for (const Row& row : rows) {
    int inCatalogue = 0;
    for (const Bet& bet : BetCatalogue()) inCatalogue += bet.family == row.family;
    EXPECT_EQ(FamilySize(row.family), row.size) << row.name;
    EXPECT_EQ(inCatalogue, row.size) << row.name;
    EXPECT_EQ(FamilyName(row.family), row.name);
    total += row.size;
  }
  EXPECT_EQ(total, kBetCount);
}

}  // namespace
}  // namespace vornix
