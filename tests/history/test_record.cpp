// The record and its undo history on their own: captions, the rows of the history list,
// what is refused, and how far back undo reaches.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record/record.hpp"
#include "tests/common/parsed_wheel.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {
namespace {

using testing_wheel::Parsed;

class RecordTest : public testing::Test {
 protected:
  void SetUp() override {
    american_ = record_.Intern(Parsed(kAmericanWheelString), 38);
    european_ = record_.Intern(Parsed(kEuropeanWheelString), 37);
  }
  RecordedSpin Spin(int value, bool listed = true) const {
    return RecordedSpin{static_cast<SpinValue>(value), listed, american_};
  }
  std::vector<int> Values() const {
    std::vector<int> v;
    for (const RecordedSpin& s : record_.Spins()) v.push_back(s.value);
    return v;
  }

  Record record_;
  std::uint32_t american_ = 0;
  std::uint32_t european_ = 0;
};

TEST_F(RecordTest, InterningGivesOneIndexPerOrderAndPocketCount) {
  EXPECT_NE(american_, european_);
  EXPECT_EQ(record_.Intern(Parsed(kAmericanWheelString), 38), american_);
  EXPECT_EQ(record_.Intern(Parsed(kEuropeanWheelString), 37), european_);
  // The same entries drawn from 37 pockets are another wheel: it holds no 00.
  const std::uint32_t americanOf37 = record_.Intern(Parsed(kAmericanWheelString), 37);
  EXPECT_NE(americanOf37, american_);
  EXPECT_EQ(record_.Orders().size(), 3u);
}

TEST_F(RecordTest, CaptionsNameWhatUndoAndRedoReverse) {
  EXPECT_EQ(record_.UndoText(), "");
  EXPECT_EQ(record_.RedoText(), "");
  ASSERT_TRUE(record_.Apply(Change::Add(Spin(17))));
  EXPECT_EQ(record_.UndoText(), "spin 17");
  ASSERT_TRUE(record_.Apply(Change::Add(Spin(37))));
  EXPECT_EQ(record_.UndoText(), "spin 00");
  ASSERT_TRUE(record_.Apply(Change::Correct(1, 5)));
  EXPECT_EQ(record_.UndoText(), "correction of 00 to 5");
  ASSERT_TRUE(record_.Apply(Change::Remove(0)));
  EXPECT_EQ(record_.UndoText(), "removal of spin 17");
  ASSERT_TRUE(record_.Apply(Change::Replace(ChangeKind::Open, {Spin(1), Spin(2)})));
  EXPECT_EQ(record_.UndoText(), "Open");
  ASSERT_TRUE(record_.Apply(Change::Replace(ChangeKind::ClearAll)));
  EXPECT_EQ(record_.UndoText(), "Clear all");
  ASSERT_TRUE(record_.Apply(Change::Replace(ChangeKind::NewSimulation)));
  EXPECT_EQ(record_.UndoText(), "New Simulation");

  const std::vector<std::string> undone = {
      "New Simulation",        "Clear all", "Open",   "removal of spin 17",
      "correction of 00 to 5", "spin 00",   "spin 17"};
  for (const std::string& caption : undone) {
    EXPECT_EQ(record_.UndoText(), caption);
    ASSERT_TRUE(record_.Apply(Change::Undo()));
    EXPECT_EQ(record_.RedoText(), caption);
  }
  EXPECT_FALSE(record_.CanUndo());
  EXPECT_FALSE(record_.Apply(Change::Undo()));
  EXPECT_TRUE(record_.Spins().empty());
}

TEST_F(RecordTest, UndoAndRedoRestoreEachStateExactly) {
  std::vector<std::vector<RecordedSpin>> states{record_.Spins()};
  ASSERT_TRUE(record_.Apply(Change::Add(Spin(5))));
  states.push_back(record_.Spins());
  ASSERT_TRUE(record_.Apply(Change::Add(Spin(8, false))));
  states.push_back(record_.Spins());
  ASSERT_TRUE(record_.Apply(Change::Add(RecordedSpin{0, true, european_})));
  states.push_back(record_.Spins());
  ASSERT_TRUE(record_.Apply(Change::Correct(0, 36)));
  states.push_back(record_.Spins());
  ASSERT_TRUE(record_.Apply(Change::Remove(1)));
  states.push_back(record_.Spins());
  ASSERT_TRUE(record_.Apply(Change::Replace(ChangeKind::ClearAll)));
  states.push_back(record_.Spins());
  ASSERT_TRUE(record_.Apply(Change::Replace(ChangeKind::Open, {Spin(3), Spin(4), Spin(5)})));
  states.push_back(record_.Spins());

  for (std::size_t i = states.size() - 1; i-- > 0;) {
    ASSERT_TRUE(record_.Apply(Change::Undo()));
    EXPECT_EQ(record_.Spins(), states[i]) << "after undoing to state " << i;
  }
  for (std::size_t i = 1; i < states.size(); ++i) {
    ASSERT_TRUE(record_.Apply(Change::Redo()));
    EXPECT_EQ(record_.Spins(), states[i]) << "after redoing to state " << i;
  }
  EXPECT_FALSE(record_.Apply(Change::Redo()));
}

TEST_F(RecordTest, ANewChangeDropsWhatCouldBeRedone) {
  record_.Apply(Change::Add(Spin(1)));
  record_.Apply(Change::Add(Spin(2)));
  record_.Apply(Change::Undo());
  EXPECT_TRUE(record_.CanRedo());
  record_.Apply(Change::Add(Spin(3)));
  EXPECT_FALSE(record_.CanRedo());
  EXPECT_EQ(Values(), (std::vector<int>{1, 3}));
}

TEST_F(RecordTest, RowsCountOnlyListedSpinsNewestFirst) {
  // Oldest first: 10, 11 (not listed), 12, 13 (not listed), 14.
  for (int v = 10; v <= 14; ++v) record_.Apply(Change::Add(Spin(v, v % 2 == 0)));
  EXPECT_EQ(record_.ListedCount(), 3u);
  EXPECT_EQ(record_.IndexOfRow(0), 4u);
  EXPECT_EQ(record_.IndexOfRow(1), 2u);
  EXPECT_EQ(record_.IndexOfRow(2), 0u);
  EXPECT_EQ(record_.IndexOfRow(3), Record::npos);
}

TEST_F(RecordTest, RefusesWhatCannotApplyAndChangesNothing) {
  record_.Apply(Change::Add(Spin(7)));
  record_.Apply(Change::Add(RecordedSpin{9, true, european_}));
  const Record before = record_;

  EXPECT_FALSE(record_.Apply(Change::Add(RecordedSpin{38, true, american_})));  // no such pocket
  EXPECT_FALSE(record_.Apply(Change::Add(RecordedSpin{-1, true, american_})));
  EXPECT_FALSE(record_.Apply(Change::Add(RecordedSpin{5, true, 99})));  // no such order
  EXPECT_FALSE(record_.Apply(Change::Remove(2)));
  EXPECT_FALSE(record_.Apply(Change::Correct(2, 5)));
  EXPECT_FALSE(record_.Apply(Change::Correct(0, 7)));   // the value it has
  EXPECT_FALSE(record_.Apply(Change::Correct(1, 37)));  // a European wheel holds no 00
  EXPECT_FALSE(record_.Apply(Change::Correct(0, 38)));
  EXPECT_FALSE(record_.Apply(Change::Replace(ChangeKind::Spin)));
  EXPECT_FALSE(record_.Apply(Change::Replace(ChangeKind::Open, {RecordedSpin{5, true, 42}})));
  EXPECT_FALSE(record_.Apply(Change::Replace(
      ChangeKind::Open, std::vector<RecordedSpin>(Record::kSpinLimit + 1, Spin(1)))));
  EXPECT_FALSE(record_.Apply(Change::Redo()));
  EXPECT_TRUE(record_ == before);

  // On an American wheel the same correction to 00 is fine.
  EXPECT_TRUE(record_.Apply(Change::Correct(0, 37)));
}

TEST_F(RecordTest, TheLimitHoldsForSpinsAndForUndoingARemoval) {
  ASSERT_TRUE(record_.Apply(
      Change::Replace(ChangeKind::Open, std::vector<RecordedSpin>(Record::kSpinLimit, Spin(1)))));
  EXPECT_FALSE(record_.Apply(Change::Add(Spin(2))));
  ASSERT_TRUE(record_.Apply(Change::Remove(0)));
  ASSERT_TRUE(record_.Apply(Change::Add(Spin(2))));
  // Undoing the spin and then the removal brings back exactly the full record.
  ASSERT_TRUE(record_.Apply(Change::Undo()));
  ASSERT_TRUE(record_.Apply(Change::Undo()));
  EXPECT_EQ(record_.size(), Record::kSpinLimit);
  EXPECT_EQ(record_.Spins().back(), Spin(1));
}

TEST_F(RecordTest, AtLeastTheLastHundredChangesCanBeUndone) {
  for (int i = 0; i < 150; ++i) record_.Apply(Change::Add(Spin(i % 37)));
  int undone = 0;
  while (record_.Apply(Change::Undo())) ++undone;
  EXPECT_EQ(undone, 150);
  EXPECT_TRUE(record_.Spins().empty());
}

TEST_F(RecordTest, WholeRecordsKeptForUndoStayBounded) {
  // Each Open keeps the full record it replaced: the oldest are let go beyond the
  // hundred that are always kept, so memory stays bounded.
  const std::vector<RecordedSpin> full(Record::kSpinLimit, Spin(3));
  for (int i = 0; i < 130; ++i) ASSERT_TRUE(record_.Apply(Change::Replace(ChangeKind::Open, full)));
  EXPECT_GE(record_.UndoHistory().size(), Record::kUndoKept);
  EXPECT_LT(record_.UndoHistory().size(), 130u);
  int undone = 0;
  while (record_.Apply(Change::Undo())) ++undone;
  EXPECT_GE(undone, 100);
}

// Undoing an Open puts the opened spins back into its entry: what the entry kept before
// (the short record it replaced) is what leaves the bound on kept spins. Counting the
// opened spins instead wrapped the count, and every later change then cut the history to
// a hundred, so a record restored from its journal (which counts afresh) kept more.
TEST_F(RecordTest, UndoingAnOpenKeepsTheCountOfKeptSpinsRight) {
  for (int i = 0; i < 150; ++i) record_.Apply(Change::Add(Spin(i % 37)));
  const std::vector<RecordedSpin> opened(3000, Spin(7));
  ASSERT_TRUE(record_.Apply(Change::Replace(ChangeKind::Open, opened)));
  ASSERT_TRUE(record_.Apply(Change::Undo()));
  ASSERT_TRUE(record_.Apply(Change::Redo()));
  ASSERT_TRUE(record_.Apply(Change::Undo()));
  ASSERT_TRUE(record_.Apply(Change::Add(Spin(9))));
  EXPECT_EQ(record_.UndoHistory().size(), 151u);

  Record assigned;
  ASSERT_TRUE(assigned.Assign(record_.Orders(), record_.Spins(), record_.UndoHistory(),
                              record_.RedoHistory()));
  ASSERT_TRUE(record_.Apply(Change::Add(Spin(10))));
  ASSERT_TRUE(assigned.Apply(Change::Add(Spin(10))));
  EXPECT_TRUE(assigned == record_);
}

TEST_F(RecordTest, AssignRefusesAStateThatBreaksTheRules) {
  Record other;
  std::vector<InternedOrder> orders{InternedOrder{Parsed(kAmericanWheelString), 38}};
  EXPECT_TRUE(other.Assign(orders, {RecordedSpin{5, true, 0}}, {}, {}));
  EXPECT_EQ(other.size(), 1u);
  EXPECT_FALSE(other.Assign(orders, {RecordedSpin{5, true, 1}}, {}, {}));
  EXPECT_FALSE(other.Assign(orders, {RecordedSpin{40, true, 0}}, {}, {}));
  EXPECT_FALSE(other.Assign({InternedOrder{Parsed(kAmericanWheelString), 12}}, {}, {}, {}));
  std::deque<RecordChange> badUndo{RecordChange{ChangeKind::Open, 0, {}, {{1, true, 7}}}};
  EXPECT_FALSE(other.Assign(orders, {}, badUndo, {}));
  EXPECT_EQ(other.size(), 1u) << "a refused state leaves the record as it was";
}

}  // namespace
}  // namespace vornix
