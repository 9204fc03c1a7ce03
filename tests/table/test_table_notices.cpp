// What a table's commands tell the record's observers: one notice for each command that
// changes the record, however many spins it moves (an Open of a whole file, a restored
// journal), and none for a command that changes nothing.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "files/history_file.hpp"
#include "table/session.hpp"
#include "table/table_files.hpp"
#include "tests/common/file_fixture.hpp"

namespace vornix {
namespace {

// Checks, command by command, which notices a Session's record sends to a subscriber. SetUp
// subscribes once and collects every notice in told_; During empties that list, runs one command
// and returns what it added, so notices from preparing a test do not count. The tables of cases
// run in order on the same session, each starting from the record that the one before it left, so
// cases cannot be moved or dropped without changing the counts after them. The last two tests do
// the same kind of check for a journal that is started or started again.
class TableNotices : public testing_files::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // The American wheel comes first because the cases use 37 and "00".
    s_.SelectWheel(WheelKind::American);
    s_.Scored().Subscribe([this](const RecordNotice& n) { told_.push_back(n); });
  }
  // The notices that `command` gave.
  std::vector<RecordNotice> During(const std::function<void()>& command) {
    told_.clear();
    command();
    return told_;
  }
  // Each call writes the same spins.vns, so a second call in one test would replace the file of
  // the first.
  std::string File(const std::vector<SpinValue>& newestFirst) {
    const std::string path = Path("spins.vns").string();
    testing_files::WriteBytes(path, FormatHistory(newestFirst));
    return path;
  }

  // A fixed number and a clock that the fixture holds still are passed in, so a simulated spin
  // depends neither on chance nor on the time of day.
  Session s_{[] { return 4321u; }, [this] { return now_; }};
  std::int64_t now_ = 0;
  std::vector<RecordNotice> told_;
};

TEST_F(TableNotices, EachCommandThatChangesTheRecordIsToldOnce) {
  std::vector<SpinValue> many;
  // The values run from 0 to 37 and start over, so double zeros are among them.
  for (int i = 0; i < 500; ++i) many.push_back(static_cast<SpinValue>(i % 38));
  const std::string path = File(many);
  struct Case {
    const char* what;
    std::function<void()> command;
    ChangeKind kind;
    // For a spin, a removal and a correction this is the one spin concerned; for the other kinds
    // it is the size of the record afterwards.
    std::size_t count;
    // False only for a spin added to the record, which an observer can take in by itself; true
    // where the whole record has to be read anew.
    bool everything;
  };
  // Traced through: Open replaces the clicked spin, giving 500 and not 501, the removal leaves
  // 499, and the correction, undo and redo keep that size. Clear all gives 0, its undo 499 again,
  // and the paste of three makes 502.
  const std::vector<Case> cases = {
      {"a clicked spin", [&] { s_.EnterSpin(17); }, ChangeKind::Spin, 1, false},
      {"Open of 500 spins", [&] { OpenHistoryFile(s_, path); }, ChangeKind::Open, 500, true},
      {"a removal", [&] { s_.RemoveSpin(0); }, ChangeKind::Remove, 1, true},
      {"a correction", [&] { s_.CorrectSpin(3, "00"); }, ChangeKind::Correct, 1, true},
      {"undo", [&] { s_.Undo(); }, ChangeKind::Undo, 499, true},
      {"redo", [&] { s_.Redo(); }, ChangeKind::Redo, 499, true},
      {"Clear all", [&] { s_.ClearAll(); }, ChangeKind::ClearAll, 0, true},
      {"undo of Clear all", [&] { s_.Undo(); }, ChangeKind::Undo, 499, true},
      {"a paste of three spins",
       [&] {
         s_.PasteSpins({3, 0, 36});
       },
       ChangeKind::Paste, 502, true},
      {"New Simulation", [&] { s_.NewSimulation(); }, ChangeKind::NewSimulation, 0, true},
      {"a tick", [&] { s_.Tick(); }, ChangeKind::Spin, 1, false},
      {"a spin clicked while the simulation runs", [&] { s_.EnterSpin(5); }, ChangeKind::Spin, 1,
       false},
  };
  for (const Case& c : cases) {
    const auto told = During(c.command);
    ASSERT_EQ(told.size(), 1u) << c.what;
    EXPECT_EQ(told[0].what, c.kind) << c.what;
    EXPECT_EQ(told[0].count, c.count) << c.what;
    EXPECT_EQ(told[0].everything, c.everything) << c.what;
    // The notice carries the revision that the record has after the command, not the one before
    // it.
    EXPECT_EQ(told[0].revision, s_.Scored().Record().revision()) << c.what;
  }
  // The simulation lists its own spins; a spin clicked meanwhile is counted, not listed.
  const auto tick = During([&] { s_.Tick(); });
  ASSERT_EQ(tick.size(), 1u);
  EXPECT_TRUE(tick[0].listed);
  const auto clicked = During([&] { s_.EnterSpin(9); });
  ASSERT_EQ(clicked.size(), 1u);
  EXPECT_FALSE(clicked[0].listed);
}

TEST_F(TableNotices, ACommandThatChangesNothingTellsNothing) {
  // One spin, so row 0 exists and row 1 does not, and correcting row 0 to "8" changes nothing.
  s_.EnterSpin(8);
  const struct {
    const char* what;
    std::function<void()> command;
  } cases[] = {
      {"a value that is no spin", [&] { s_.EnterSpin(38); }},
      {"a removal of a row that is not there", [&] { s_.RemoveSpin(1); }},
      {"a correction to the value it has", [&] { s_.CorrectSpin(0, "8"); }},
      {"redo with nothing undone", [&] { s_.Redo(); }},
      {"a tick while stopped", [&] { s_.Tick(); }},
      {"a wheel selected", [&] { s_.ClickWheel(WheelKind::European); }},
  };
  for (const auto& c : cases) EXPECT_TRUE(During(c.command).empty()) << c.what;

  // The record still holds the 8, so there is something to undo and to remove; both are refused
  // because the simulation runs.
  s_.Run();
  for (const auto& c : {std::function<void()>([&] { s_.Undo(); }),
                        std::function<void()>([&] { s_.RemoveSpin(0); })}) {
    EXPECT_TRUE(During(c).empty()) << "an edit while the simulation runs";
  }
  s_.Stop();
  // The first Clear all, outside During, empties the record. Only the second one is measured.
  s_.ClearAll();
  EXPECT_TRUE(During([&] { s_.ClearAll(); }).empty()) << "Clear all of an empty record";
}

TEST_F(TableNotices, ARestoredJournalIsToldOnceAsAWholeNewRecord) {
  const std::string folder = Path("journal").string();
  {
    Session before;
    before.SelectWheel(WheelKind::American);
    ASSERT_EQ(before.StartJournal(folder, true).problem, "");
    // This session ends with the block and lets go of the journal's lock, which the fixture's
    // session needs next.
    for (int v = 0; v < 300; ++v) before.EnterSpin(static_cast<SpinValue>(v % 37));
  }
  const std::uint64_t revision = s_.Scored().Record().revision();
  // The ASSERT inside the lambda leaves only the lambda, so the count of notices is checked
  // separately.
  const auto told = During([&] { ASSERT_EQ(s_.StartJournal(folder, true).problem, ""); });
  ASSERT_EQ(told.size(), 1u);
  EXPECT_TRUE(told[0].everything);
  EXPECT_EQ(told[0].count, 300u);
  // Restoring moves the revision on, so an observer that compares revisions sees that its copy is
  // out of date.
  EXPECT_GT(told[0].revision, revision);
  EXPECT_EQ(s_.Scored().Store().TotalSpins(), 300);
}

// A journal started again in its own folder: the table lets go of its lock first, so the
// start does not take the table for another copy of the program.
TEST_F(TableNotices, AJournalStartedAgainInItsFolderKeepsTheRecord) {
  const std::string folder = Path("journal").string();
  ASSERT_EQ(s_.StartJournal(folder, true).problem, "");
  for (const SpinValue v : {4, 5, 6}) s_.EnterSpin(v);
  const JournalStarted again = s_.StartJournal(folder, true);
  EXPECT_EQ(again.problem, "");
  EXPECT_TRUE(s_.Scored().Journalled());
  // The three spins are read back from the journal and take the place of those in memory: the
  // total below is 3, not 6.
  EXPECT_EQ(again.restoredSpins, 3u);
  EXPECT_EQ(s_.Scored().Store().TotalSpins(), 3);
}

}  // namespace
}  // namespace vornix
