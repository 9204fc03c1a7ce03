// The tables of the window in memory: adding, naming, ordering, closing and reopening, with
// the first table (the caller's, the table of VNX.INI) never lost.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "table/session.hpp"
#include "table/table_set.hpp"
#include "tests/common/file_fixture.hpp"

namespace vornix {
namespace {

// Drives one TableSet on which StartJournals is never called, so closed tables and their records
// are kept in memory. The tests add tables through set_ and then address them by position, which
// changes with Move, Close and ReopenClosed, while an id stays with its table. The first table is
// a Session owned by the fixture; the set refers to it and treats it apart: it has id 0, cannot be
// closed, and its wheel is not kept by the set.
class TablesInMemory : public testing_files::WorkingDirTest {
 protected:
  void SetUp() override {
    WorkingDirTest::SetUp();
    first_ = std::make_unique<Session>();
    first_->SelectWheel(WheelKind::American);
    set_ = std::make_unique<TableSet>(*first_, "Main", [] { return std::make_unique<Session>(); });
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < set_->size(); ++i) names.push_back(set_->InfoAt(i).name);
    return names;
  }

  // Must stay declared before set_: members are destroyed in reverse order, so the set is gone
  // before the session it refers to.
  std::unique_ptr<Session> first_;
  std::unique_ptr<TableSet> set_;
};

TEST(TableName, IsOneTrimmedBoundedLineOfValidText) {
  struct Case {
    // The name ends at the first line break, even one at the very start, and U+2028 counts as a
    // break too. A tab becomes a space, and a byte that is not valid UTF-8 becomes the replacement
    // character EF BF BD. For 99 letters, a space and a z, the cut at 100 leaves a space at the
    // end, which is trimmed, so 99 remain.
    std::string typed, kept;
  } cases[] = {
      {"  Left wheel  ", "Left wheel"},
      {"Top\nsecond line", "Top"},
      {"\r\nall after a break", ""},
      {"tab\there", "tab here"},
      {"bad \xff byte", "bad \xEF\xBF\xBD byte"},
      {"cut \xC3", "cut \xEF\xBF\xBD"},
      {"Ro\xC3\xA4"
       "d",
       "Ro\xC3\xA4"
       "d"},
      {"line\xE2\x80\xA8"
       "sep",
       "line"},
      {std::string(150, 'x'), std::string(100, 'x')},
      // The bound counts characters, not bytes, and trims what the cut leaves at the end.
      {std::string(99, 'y') + " z", std::string(99, 'y')},
      {[] {
         std::string s;
         // Two bytes for each character: 120 characters are 240 bytes, and 100 characters or 200
         // bytes are kept. A bound of 100 bytes would keep only 50.
         for (int i = 0; i < 120; ++i) s += "\xC3\xA9";
         return s;
       }(),
       [] {
         std::string s;
         for (int i = 0; i < 100; ++i) s += "\xC3\xA9";
         return s;
       }()},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanTableName(c.typed), c.kept) << c.typed;
}

TEST_F(TablesInMemory, NewTablesTakeTheirWheelAndOwnRecord) {
  first_->EnterSpin(7);
  const auto second = set_->Add("Second", WheelKind::European);
  ASSERT_EQ(second, 1u);
  EXPECT_EQ(set_->size(), 2u);
  EXPECT_EQ(&set_->At(0), first_.get());
  EXPECT_EQ(set_->At(1).Wheel().selected, WheelKind::European);
  EXPECT_EQ(set_->InfoAt(1).wheel, WheelKind::European);
  // Id 0 belongs to the first table, so an added one must never get it.
  EXPECT_NE(set_->InfoAt(1).id, 0u);
  EXPECT_EQ(set_->At(1).Scored().Record().size(), 0u);
  set_->At(1).EnterSpin(0);
  set_->At(1).EnterSpin(5);
  EXPECT_EQ(first_->Scored().Record().size(), 1u);
  EXPECT_EQ(set_->At(1).Scored().Record().size(), 2u);
}

TEST_F(TablesInMemory, CustomWheelOfTheFrontTableIsCopied) {
  const std::string order = std::string(kEuropeanWheelString);
  // Only the first table, which is in front, has this custom wheel. The new table's session starts
  // without it, so Add has to copy the text.
  first_->SetCustomWheel(WheelKind::CustomE, order);
  first_->SelectWheel(WheelKind::CustomE);
  const auto i = set_->Add("Custom", WheelKind::CustomE);
  ASSERT_TRUE(i);
  EXPECT_EQ(set_->At(*i).Wheel().selected, WheelKind::CustomE);
  EXPECT_EQ(set_->InfoAt(*i).customE, order);
}

TEST_F(TablesInMemory, CustomWheelThatDoesNotReadFallsBackToItsPreset) {
  first_->SetCustomWheel(WheelKind::CustomA, "not a wheel");
  const auto i = set_->Add("Broken", WheelKind::CustomA);
  ASSERT_TRUE(i);
  // CustomA falls back to American. Session and entry must agree on the wheel used, so the entry
  // does not keep the custom kind either.
  EXPECT_EQ(set_->At(*i).Wheel().selected, WheelKind::American);
  EXPECT_EQ(set_->InfoAt(*i).wheel, WheelKind::American);
  // The table is added all the same; the message, which quotes the text that did not read, is the
  // only sign of the fallback.
  const std::vector<std::string> told = set_->TakeMessages();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("not a wheel"), std::string::npos) << told[0];
}

TEST_F(TablesInMemory, RenameKeepsTheOldNameForAnEmptyOne) {
  set_->Add("B", WheelKind::American);
  set_->Rename(1, "  Night table\nignored");
  EXPECT_EQ(set_->InfoAt(1).name, "Night table");
  // Blanks alone are cleaned to an empty name, which counts as no new name.
  set_->Rename(1, " \t ");
  EXPECT_EQ(set_->InfoAt(1).name, "Night table");
  set_->Rename(7, "out of range");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Main", "Night table"}));
}

TEST_F(TablesInMemory, MoveKeepsTheFrontTableInFront) {
  set_->Add("B", WheelKind::American);
  set_->Add("C", WheelKind::American);
  set_->SetFront(2);
  // C goes from position 2 to 0 and the front index follows it, so the same table stays in front.
  set_->Move(2, 0);
  EXPECT_EQ(Names(), (std::vector<std::string>{"C", "Main", "B"}));
  EXPECT_EQ(set_->Front(), 0u);
  // Main goes from 1 to 2 and B moves up to 1. The front table C is not concerned and stays at 0.
  set_->Move(1, 2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"C", "B", "Main"}));
  EXPECT_EQ(&set_->At(2), first_.get());
  // The argument is an id, not a position: id 0 is the first table, wherever it stands.
  EXPECT_EQ(set_->PositionOf(0), 2u);
  EXPECT_EQ(set_->Front(), 0u);
  // A target past the end leaves the order as it is; it is not taken as a move to the last place.
  set_->Move(0, 9);
  EXPECT_EQ(Names(), (std::vector<std::string>{"C", "B", "Main"}));
}

TEST_F(TablesInMemory, TheFirstAndTheOnlyTableStayOpen) {
  EXPECT_FALSE(set_->CanClose(0));
  EXPECT_FALSE(set_->Close(0));
  set_->Add("B", WheelKind::American);
  // Main is no longer the only table here, so this refusal comes from its being the first.
  EXPECT_FALSE(set_->Close(0));
  EXPECT_FALSE(set_->Close(5));
  EXPECT_TRUE(set_->Close(1));
  EXPECT_EQ(set_->size(), 1u);
}

TEST_F(TablesInMemory, ClosingTheFrontTableBringsItsNeighbourForward) {
  set_->Add("B", WheelKind::American);
  set_->Add("C", WheelKind::American);
  set_->SetFront(2);
  // The front table is the last one, so the neighbour before it, B at position 1, comes to the
  // front.
  ASSERT_TRUE(set_->Close(2));
  EXPECT_EQ(set_->Front(), 1u);
  set_->Add("D", WheelKind::American);
  set_->SetFront(0);
  // The table closed stands behind the front one, so the front index must not move.
  ASSERT_TRUE(set_->Close(1));
  EXPECT_EQ(set_->Front(), 0u);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Main", "D"}));
}

TEST_F(TablesInMemory, ReopenBringsTheNewestClosedBackWithItsRecord) {
  set_->Add("B", WheelKind::European);
  set_->Add("C", WheelKind::American);
  set_->At(1).EnterSpin(3);
  set_->At(2).EnterSpin(4);
  set_->At(2).EnterSpin(5);
  ASSERT_TRUE(set_->Close(1));
  // The same position closes another table: with B gone, C has moved up to 1. C is therefore the
  // newest closed and the first to come back.
  ASSERT_TRUE(set_->Close(1));
  ASSERT_EQ(set_->Closed().size(), 2u);
  EXPECT_EQ(set_->Closed()[0].name, "C");
  EXPECT_EQ(set_->Closed()[1].name, "B");

  // A reopened table goes to the end of the row and not to its old place, so C comes to 1 and B to
  // 2.
  EXPECT_EQ(set_->ReopenClosed(), 1u);
  EXPECT_EQ(set_->InfoAt(1).name, "C");
  EXPECT_EQ(set_->At(1).Scored().Record().size(), 2u);
  EXPECT_EQ(set_->ReopenClosed(), 2u);
  EXPECT_EQ(set_->InfoAt(2).name, "B");
  EXPECT_EQ(set_->At(2).Wheel().selected, WheelKind::European);
  EXPECT_EQ(set_->At(2).Scored().Record().size(), 1u);
  EXPECT_FALSE(set_->ReopenClosed());
}

TEST_F(TablesInMemory, OpenAndClosedTablesAreBounded) {
  while (set_->size() < TableSet::kMaxTables) ASSERT_TRUE(set_->Add("t", WheelKind::American));
  EXPECT_FALSE(set_->Add("one too many", WheelKind::American));
  std::vector<std::uint32_t> closedIds;
  // Position 1 is closed again and again, as the others move up, until only the first table is
  // left.
  while (set_->size() > 1) {
    closedIds.push_back(set_->InfoAt(1).id);
    ASSERT_TRUE(set_->Close(1));
  }
  ASSERT_EQ(set_->Closed().size(), TableSet::kMaxClosed);
  // The newest closed first; the oldest past the bound are forgotten.
  EXPECT_EQ(set_->Closed().front().id, closedIds.back());
  // The oldest one still kept. With five closed and a bound of three, for example, it would be
  // closedIds[2], with 0 and 1 forgotten.
  EXPECT_EQ(set_->Closed().back().id, closedIds[closedIds.size() - TableSet::kMaxClosed]);
  // Every table ever made keeps an id of its own.
  const auto again = set_->Add("new", WheelKind::American);
  // Ids of forgotten tables are not given out again either, so an id never comes to mean another
  // table.
  for (const std::uint32_t id : closedIds) EXPECT_NE(set_->InfoAt(*again).id, id);
}

TEST_F(TablesInMemory, WheelChangedIsKeptForOtherTablesOnly) {
  set_->Add("B", WheelKind::American);
  set_->At(1).SelectWheel(WheelKind::European);
  set_->WheelChanged(1);
  EXPECT_EQ(set_->InfoAt(1).wheel, WheelKind::European);
  first_->SelectWheel(WheelKind::European);
  set_->WheelChanged(0);
  // The first table's wheel belongs to the caller, so the set keeps none for it, even when told of
  // a change.
  EXPECT_EQ(set_->InfoAt(0).wheel, std::nullopt);
}

}  // namespace
}  // namespace vornix
