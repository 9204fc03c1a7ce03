// What observers of the record are told: one notice per applied change, after the
// statistics and the history list are up to date, and nothing for a refused change.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "record/journal_format.hpp"
#include "record/scored_record.hpp"
#include "tests/common/parsed_wheel.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {
namespace {

using testing_wheel::Parsed;

// A notice with what the observer could read when it was told.
struct Told {
  // The three values are copied during the callback. Reading them after Apply returns would hide a
  // notice that was sent too early.
  RecordNotice notice;
  int totalSpins;
  std::size_t listed;
};

class ScoredRecordTest : public testing::Test {
 protected:
  // The American order is interned first and the European second. The journal test repeats this
  // order, because a spin carries the id it got here.
  void SetUp() override {
    american_ = scored_.Intern(Parsed(kAmericanWheelString), 38);
    european_ = scored_.Intern(Parsed(kEuropeanWheelString), 37);
    // The observer captures this and is never unsubscribed. That holds because scored_ is a member
    // of the same fixture, so no change can be applied to it once the fixture is gone.
    scored_.Subscribe([this](const RecordNotice& n) {
      told_.push_back({n, scored_.Store().TotalSpins(), scored_.History().size()});
    });
  }
  // Makes a spin on the American order, where the values run from 0 to 37 and 37 is the double
  // zero.
  RecordedSpin Spin(int value, bool listed = true) const {
    return RecordedSpin{static_cast<SpinValue>(value), listed, american_};
  }
  // Applies a change and returns the one notice it gave.
  RecordNotice ApplyOne(const Change& change) {
    // Drops the notices of earlier changes, so the size check below counts this change alone.
    told_.clear();
    EXPECT_TRUE(scored_.Apply(change)) << ChangeText(change);
    EXPECT_EQ(told_.size(), 1u) << ChangeText(change);
    // A function that returns a value cannot use ASSERT, so the missing notice is handled by hand:
    // the failure is already noted, and the default notice keeps told_[0] from being read out of
    // an empty vector.
    if (told_.empty()) return {};
    // The store counts unlisted spins too, so it is held against the full size of the record,
    // while the history list is held against the listed spins.
    EXPECT_EQ(told_[0].totalSpins, static_cast<int>(scored_.Record().size()))
        << "told before the statistics were rebuilt";
    EXPECT_EQ(told_[0].listed, scored_.Record().ListedCount())
        << "told before the history list was rebuilt";
    EXPECT_EQ(told_[0].notice.revision, scored_.Record().revision());
    return told_[0].notice;
  }

  ScoredRecord scored_;
  std::uint32_t american_ = 0;
  std::uint32_t european_ = 0;
  std::vector<Told> told_;
};

// The cases run in order on one record and lean on each other. Three spins are added, one is
// corrected, one removed, which leaves two; undo brings the third back, hence count 3, and redo
// takes it away again, hence count 2. An added spin is told by its own index; undo, redo and the
// replacements are told as the whole record from 0.
TEST_F(ScoredRecordTest, EveryChangeIsToldOnceWithWhatAndWhichSpins) {
  struct Case {
    const char* what;
    std::function<Change()> change;
    ChangeKind kind;
    std::size_t first, count;
    // False just for the appended spins, where an observer can update by the one new spin. A
    // correction or a removal sets it although first and count name a single spin.
    bool everything;
  };
  const std::vector<Case> cases = {
      {"spin 17", [&] { return Change::Add(Spin(17)); }, ChangeKind::Spin, 0, 1, false},
      {"spin 00", [&] { return Change::Add(Spin(37)); }, ChangeKind::Spin, 1, 1, false},
      {"unlisted spin", [&] { return Change::Add(Spin(4, false)); }, ChangeKind::Spin, 2, 1, false},
      {"correction", [] { return Change::Correct(1, 5); }, ChangeKind::Correct, 1, 1, true},
      {"removal", [] { return Change::Remove(0); }, ChangeKind::Remove, 0, 1, true},
      {"undo", [] { return Change::Undo(); }, ChangeKind::Undo, 0, 3, true},
      {"redo", [] { return Change::Redo(); }, ChangeKind::Redo, 0, 2, true},
      {"Open",
       [&] {
         return Change::Replace(ChangeKind::Open, {Spin(1), Spin(2), Spin(3), Spin(9)});
       },
       ChangeKind::Open, 0, 4, true},
      {"Clear all", [] { return Change::Replace(ChangeKind::ClearAll); }, ChangeKind::ClearAll, 0,
       0, true},
      {"New Simulation", [] { return Change::Replace(ChangeKind::NewSimulation); },
       ChangeKind::NewSimulation, 0, 0, true},
  };
  // The revision has to rise with each case, undo included: going back to older contents does not
  // bring back the older number.
  std::uint64_t revision = scored_.Record().revision();
  for (const Case& c : cases) {
    const RecordNotice n = ApplyOne(c.change());
    EXPECT_EQ(n.what, c.kind) << c.what;
    EXPECT_EQ(n.first, c.first) << c.what;
    EXPECT_EQ(n.count, c.count) << c.what;
    EXPECT_EQ(n.everything, c.everything) << c.what;
    EXPECT_GT(n.revision, revision) << c.what;
    revision = n.revision;
  }
}

TEST_F(ScoredRecordTest, ANewSpinIsToldWithItsValueAndWhetherTheListShowsIt) {
  for (const int value : {0, 37, 36, 12}) {
    for (const bool listed : {true, false}) {
      const RecordNotice n = ApplyOne(Change::Add(Spin(value, listed)));
      EXPECT_EQ(n.spin, value);
      EXPECT_EQ(n.listed, listed);
      EXPECT_FALSE(n.everything);
    }
  }
}

// Starts from two spins, an American 7 at 0 and a European 9 at 1, and each case breaks one rule
// against them.
TEST_F(ScoredRecordTest, ARefusedChangeTellsNothingAndKeepsTheRevision) {
  ASSERT_TRUE(scored_.Apply(Change::Add(Spin(7))));
  ASSERT_TRUE(scored_.Apply(Change::Add(RecordedSpin{9, true, european_})));
  const Record before = scored_.Record();
  const std::uint64_t revision = before.revision();
  // Builds malformed changes by hand, since the factory functions give an added spin no place and
  // an undo no spins.
  Change spinWithAPlace = Change::Add(Spin(3));
  spinWithAPlace.index = 1;
  Change undoWithSpins = Change::Undo();
  undoWithSpins.spins = {Spin(1)};
  struct Case {
    const char* what;
    Change change;
  };
  // Pocket 38 is one past the American range, index 2 is one past the end, and 37 does not exist
  // on the 37 pockets of the European order. A correction that changes nothing is refused as well,
  // so it cannot leave an empty step to undo.
  const std::vector<Case> cases = {
      {"no such pocket", Change::Add(RecordedSpin{38, true, american_})},
      {"no such order", Change::Add(RecordedSpin{5, true, 99})},
      {"removal past the end", Change::Remove(2)},
      {"correction to the value it has", Change::Correct(0, 7)},
      {"00 on a European spin", Change::Correct(1, 37)},
      {"redo with nothing undone", Change::Redo()},
      {"a replacement that names a spin", Change::Replace(ChangeKind::Spin)},
      {"a replacement that names an undo", Change::Replace(ChangeKind::Undo)},
      {"a spin that names a place", spinWithAPlace},
      {"an undo that carries spins", undoWithSpins},
  };
  // The two spins of the setup were told, so they are cleared before counting.
  told_.clear();
  for (const Case& c : cases) {
    EXPECT_FALSE(scored_.Apply(c.change)) << c.what;
    EXPECT_TRUE(scored_.Record() == before) << c.what;
    EXPECT_EQ(scored_.Record().revision(), revision) << c.what;
  }
  EXPECT_TRUE(told_.empty());
  EXPECT_EQ(scored_.Store().TotalSpins(), 2);
}

TEST_F(ScoredRecordTest, AFullRecordRefusesTheNextSpinSilently) {
  // One Open fills the record in a single change instead of applying a change for each spin.
  std::vector<RecordedSpin> full(Record::kSpinLimit, Spin(5));
  ASSERT_TRUE(scored_.Apply(Change::Replace(ChangeKind::Open, full)));
  told_.clear();
  EXPECT_FALSE(scored_.Apply(Change::Add(Spin(6))));
  EXPECT_TRUE(told_.empty());
  // Ties the two limits together: the record's kSpinLimit spins must come out as exactly the
  // store's SpinLimit.
  EXPECT_EQ(scored_.Store().TotalSpins(), StatisticsStore::SpinLimit);
}

// The fixture's own observer stays subscribed, so ApplyOne still sees its one notice while the
// second observer falls silent.
TEST_F(ScoredRecordTest, AnObserverThatLeftIsToldNoMore) {
  int second = 0;
  const std::size_t id = scored_.Subscribe([&](const RecordNotice&) { ++second; });
  ApplyOne(Change::Add(Spin(1)));
  EXPECT_EQ(second, 1);
  scored_.Unsubscribe(id);
  ApplyOne(Change::Add(Spin(2)));
  EXPECT_EQ(second, 1);
}

// The journal writes the change as the record applied it: replaying the entries gives
// the same record, undo history and all.
TEST_F(ScoredRecordTest, TheJournalEntriesOfTheChangesReplayToTheSameRecord) {
  // Interned in the same order as in SetUp, so the ids inside the spins name the same wheel orders
  // when the journal is read. The snapshot of this still empty record is where the replay starts.
  Record mirror;
  mirror.Intern(Parsed(kAmericanWheelString), 38);
  mirror.Intern(Parsed(kEuropeanWheelString), 37);
  std::string bytes = JournalHeader();
  AppendSnapshot(bytes, mirror);
  for (const Change& change :
       {Change::Add(Spin(3)), Change::Add(Spin(37, false)), Change::Correct(0, 8),
        Change::Replace(ChangeKind::Open, {Spin(1), Spin(2)}), Change::Undo(), Change::Remove(1),
        Change::Undo(), Change::Redo(), Change::Replace(ChangeKind::ClearAll)}) {
    // Each change is applied first and written after, and the assertion stops the test before a
    // refused change could reach the bytes.
    ASSERT_TRUE(scored_.Apply(change)) << ChangeText(change);
    AppendChange(bytes, change);
  }
  // The spins go 3; 3, 37; 8, 37; then 1, 2 by Open; undo gives 8, 37; the removal leaves 8; undo
  // and redo go there and back; Clear all leaves none.
  const JournalContents read = ReadJournal(bytes);
  EXPECT_EQ(read.damage, JournalDamage::None);
  EXPECT_TRUE(read.record == scored_.Record());
}

}  // namespace
}  // namespace vornix
