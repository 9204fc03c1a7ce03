// Times of entry: the record keeps the time each spin entered by hand was entered, in step
// with the spins through every change, the journal keeps them, and a journal written before
// there were times still reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "record/journal.hpp"
#include "record/journal_format.hpp"
#include "record/record.hpp"
#include "table/session.hpp"
#include "table/table_files.hpp"
#include "tests/common/file_fixture.hpp"
#include "tests/common/parsed_wheel.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {
namespace {

using testing_wheel::Parsed;

constexpr EntryTime kT0 = 1'766'300'000'000;  // a December morning of 2025, UTC

class RecordTimes : public testing::Test {
 protected:
  void SetUp() override { order_ = record_.Intern(Parsed(kAmericanWheelString), 38); }
  RecordedSpin Spin(int value) const {
    return RecordedSpin{static_cast<SpinValue>(value), true, order_};
  }
  void Add(int value, EntryTime time) {
    ASSERT_TRUE(record_.Apply(Change::Add(Spin(value), time)));
  }
  bool Apply(const Change& change) { return record_.Apply(change); }
  EntryTimes Times() const {
    EntryTimes times;
    for (std::size_t i = 0; i < record_.size(); ++i) times.push_back(record_.TimeOf(i));
    return times;
  }

  Record record_;
  std::uint32_t order_ = 0;
};

TEST_F(RecordTimes, KeepNoneWhileNoSpinHasATime) {
  Add(5, kNoTime);
  Add(6, kNoTime);
  EXPECT_TRUE(record_.Times().empty());
  Add(7, kT0);
  EXPECT_EQ(record_.Times(), (EntryTimes{kNoTime, kNoTime, kT0}));
  // Once the only spin with a time goes, so does the list.
  ASSERT_TRUE(Apply(Change::Undo()));
  EXPECT_TRUE(record_.Times().empty());
  ASSERT_TRUE(Apply(Change::Redo()));
  EXPECT_EQ(record_.Times(), (EntryTimes{kNoTime, kNoTime, kT0}));
  ASSERT_TRUE(Apply(Change::Remove(2)));
  EXPECT_TRUE(record_.Times().empty());
  // A record with no times equals one that never had any.
  Record plain;
  plain.Intern(Parsed(kAmericanWheelString), 38);
  ASSERT_TRUE(plain.Apply(Change::Add(Spin(5))));
  ASSERT_TRUE(plain.Apply(Change::Add(Spin(6))));
  EXPECT_EQ(record_.Spins(), plain.Spins());
  EXPECT_EQ(record_.Times(), plain.Times());
}

TEST_F(RecordTimes, MoveWithTheirSpinsThroughEveryChange) {
  Add(1, kT0);
  Add(2, kNoTime);
  Add(3, kT0 + 2000);
  Add(4, kT0 + 3000);
  struct Step {
    const char* what;
    Change change;
    EntryTimes after;
  };
  const Step steps[] = {
      {"removal of the second", Change::Remove(1), {kT0, kT0 + 2000, kT0 + 3000}},
      {"its undo puts it back with no time",
       Change::Undo(),
       {kT0, kNoTime, kT0 + 2000, kT0 + 3000}},
      {"removal of the first", Change::Remove(0), {kNoTime, kT0 + 2000, kT0 + 3000}},
      {"its undo puts its time back", Change::Undo(), {kT0, kNoTime, kT0 + 2000, kT0 + 3000}},
      {"a correction keeps the time",
       Change::Correct(2, 30),
       {kT0, kNoTime, kT0 + 2000, kT0 + 3000}},
      {"and its undo", Change::Undo(), {kT0, kNoTime, kT0 + 2000, kT0 + 3000}},
      {"Clear all", Change::Replace(ChangeKind::ClearAll), {}},
      {"its undo", Change::Undo(), {kT0, kNoTime, kT0 + 2000, kT0 + 3000}},
      {"its redo", Change::Redo(), {}},
      {"an Open has no times",
       Change::Replace(ChangeKind::Open, {Spin(8), Spin(9)}),
       {kNoTime, kNoTime}},
      {"a paste after it",
       Change::Replace(ChangeKind::Paste, {Spin(8), Spin(9), Spin(10)},
                       {kNoTime, kNoTime, kT0 + 9000}),
       {kNoTime, kNoTime, kT0 + 9000}},
      {"undoing the paste", Change::Undo(), {kNoTime, kNoTime}},
      {"undoing the Open", Change::Undo(), {}},
      {"undoing Clear all again", Change::Undo(), {kT0, kNoTime, kT0 + 2000, kT0 + 3000}},
  };
  for (const Step& step : steps) {
    ASSERT_TRUE(Apply(step.change)) << step.what;
    EXPECT_EQ(Times(), step.after) << step.what;
    EXPECT_EQ(record_.Times().empty(), std::all_of(step.after.begin(), step.after.end(),
                                                   [](EntryTime t) { return t == kNoTime; }))
        << step.what;
  }
  EXPECT_EQ(record_.Spins()[2].value, 3);
}

TEST_F(RecordTimes, RefusesTimesThatDoNotFit) {
  Add(1, kT0);
  const Record before = record_;
  const Change refused[] = {
      Change::Add(Spin(2), -1),
      Change::Replace(ChangeKind::Paste, {Spin(1), Spin(2)}, {kT0}),
      Change::Replace(ChangeKind::Paste, {Spin(1)}, {kT0, kT0}),
      Change::Replace(ChangeKind::Open, {Spin(1)}, {-5}),
      Change{ChangeKind::Remove, 0, {}, {}, kT0, {}},
      Change{ChangeKind::Correct, 0, {2, true, 0}, {}, kT0, {}},
      Change{ChangeKind::Undo, 0, {}, {}, kNoTime, {kT0}},
  };
  for (const Change& change : refused) {
    EXPECT_FALSE(Apply(change)) << ChangeKindCaption(change.kind);
    EXPECT_TRUE(record_ == before) << ChangeKindCaption(change.kind);
  }
  Record other;
  const std::vector<InternedOrder> orders = record_.Orders();
  EXPECT_FALSE(other.Assign(orders, {Spin(1), Spin(2)}, {}, {}, {kT0}));
  EXPECT_FALSE(other.Assign(orders, {Spin(1)}, {}, {}, {-kT0}));
  EXPECT_FALSE(
      other.Assign(orders, {}, {RecordChange{ChangeKind::Correct, 0, Spin(3), {}, kT0, {}}}, {}));
  EXPECT_TRUE(other.Assign(orders, {Spin(1)}, {}, {}, {kT0}));
}

// ---- The journal

// A record that uses times everywhere a time can stand: in force, in a removal, a spin and a
// paste kept for undo, and a redo.
Record TimedRecord() {
  Record r;
  const std::uint32_t am = r.Intern(Parsed(kAmericanWheelString), 38);
  const auto spin = [am](int v) { return RecordedSpin{static_cast<SpinValue>(v), true, am}; };
  EXPECT_TRUE(r.Apply(Change::Add(spin(17), kT0)));
  EXPECT_TRUE(r.Apply(Change::Add(spin(37))));
  EXPECT_TRUE(r.Apply(Change::Add(spin(4), kT0 + 60'000)));
  EXPECT_TRUE(r.Apply(Change::Remove(0)));
  EXPECT_TRUE(r.Apply(Change::Replace(ChangeKind::Paste, {spin(37), spin(4), spin(9), spin(9)},
                                      {kNoTime, kT0 + 60'000, kT0 + 90'000, kT0 + 90'000})));
  EXPECT_TRUE(r.Apply(Change::Correct(3, 12)));
  EXPECT_TRUE(r.Apply(Change::Add(spin(3), kT0 + 120'000)));
  EXPECT_TRUE(r.Apply(Change::Undo()));
  EXPECT_FALSE(r.Times().empty());
  return r;
}

TEST(JournalTimes, ASnapshotKeepsTheTimesOfTheRecordAndOfItsHistories) {
  Record last = TimedRecord();
  const JournalContents read = ReadJournal(JournalFileFor(last));
  ASSERT_EQ(read.damage, JournalDamage::None);
  EXPECT_TRUE(read.record == last);
  // Walking the histories gives the same times both ways.
  Record restored = read.record;
  while (last.CanUndo()) {
    ASSERT_TRUE(last.Apply(Change::Undo()) && restored.Apply(Change::Undo()));
    ASSERT_EQ(restored.Times(), last.Times());
  }
  while (last.CanRedo()) {
    ASSERT_TRUE(last.Apply(Change::Redo()) && restored.Apply(Change::Redo()));
    ASSERT_EQ(restored.Times(), last.Times());
  }
  // The file as written in pieces is the same bytes, of the size it says.
  std::string pieces;
  EXPECT_EQ(WriteJournalFile(last,
                             [&](std::string_view b) {
                               pieces += b;
                               return 0;
                             }),
            0);
  EXPECT_EQ(pieces, JournalFileFor(last));
  EXPECT_EQ(pieces.size(), JournalFileSize(last));
}

TEST(JournalTimes, EntriesAfterTheSnapshotKeepTheTimesAndAFlippedTimeIsDamage) {
  Record record;
  std::string bytes = JournalHeader();
  AppendSnapshot(bytes, record);
  const std::uint32_t am = record.Intern(Parsed(kAmericanWheelString), 38);
  AppendOrder(bytes, record.Orders()[am]);
  const auto apply = [&](const Change& change) {
    ASSERT_TRUE(record.Apply(change));
    AppendChange(bytes, change);
  };
  apply(Change::Add(RecordedSpin{17, true, am}, kT0));
  apply(Change::Add(RecordedSpin{5, true, am}));
  apply(Change::Replace(
      ChangeKind::Paste,
      {RecordedSpin{17, true, am}, RecordedSpin{5, true, am}, RecordedSpin{36, true, am}},
      {kT0, kNoTime, kT0 + 5000}));
  apply(Change::Correct(0, 18));
  apply(Change::Remove(1));
  apply(Change::Undo());
  const JournalContents read = ReadJournal(bytes);
  ASSERT_EQ(read.damage, JournalDamage::None);
  EXPECT_TRUE(read.record == record);
  EXPECT_EQ(read.record.Times(), (EntryTimes{kT0, kNoTime, kT0 + 5000}));

  // The first spin's entry ends in its time, then its checksum: a flipped bit there stops
  // the reading before that spin.
  const std::size_t firstSpinEnd = kJournalHeaderSize + journal_bytes::kEntryOverhead + 16 +
                                   journal_bytes::kEntryOverhead + journal_bytes::kOrder +
                                   journal_bytes::kEntryOverhead + journal_bytes::kSpin +
                                   journal_bytes::kTime;
  std::string bad = bytes;
  bad[firstSpinEnd - 4 - 1] ^= 0x40;
  const JournalContents damaged = ReadJournal(bad);
  EXPECT_EQ(damaged.damage, JournalDamage::Corrupt);
  EXPECT_EQ(damaged.record.size(), 0u);
}

// An entry as this program has always framed it: type, length, payload, checksum.
std::string Entry(std::uint8_t type, const std::string& payload) {
  std::string e(1, static_cast<char>(type));
  for (int i = 0; i < 4; ++i) e.push_back(static_cast<char>(payload.size() >> (8 * i)));
  e += payload;
  const std::uint32_t crc = Crc32(e);
  for (int i = 0; i < 4; ++i) e.push_back(static_cast<char>(crc >> (8 * i)));
  return e;
}

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (const int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// A journal as the first format wrote it, byte for byte: an empty snapshot, the American
// order, the spins 17 and 00, a correction of the first to 5, and a paste of 36 after them.
TEST(JournalTimes, AJournalOfTheFirstFormatStillReads) {
  std::string order = Bytes({38});
  // Held: the loop must not run over the entries of a temporary.
  const auto american = Parsed(kAmericanWheelString);
  for (const std::int16_t e : american.entries()) {
    order += Bytes({e & 0xFF, (e >> 8) & 0xFF});
  }
  const std::string bytes = std::string("VNXJRNL\x1a", 8) + Bytes({1, 0, 0, 0}) +
                            Entry(1, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})) +
                            Entry(2, order) + Entry(3, Bytes({17, 0, 1, 0, 0, 0, 0})) +
                            Entry(3, Bytes({37, 0, 1, 0, 0, 0, 0})) +
                            Entry(5, Bytes({0, 0, 0, 0, 5, 0})) +
                            Entry(6, Bytes({6, 3, 0, 0, 0, 5, 0,  1, 0, 0, 0, 0, 37,
                                            0, 1, 0, 0, 0, 0, 36, 0, 1, 0, 0, 0, 0}));
  const JournalContents read = ReadJournal(bytes);
  ASSERT_EQ(read.damage, JournalDamage::None);
  EXPECT_EQ(read.soundBytes, bytes.size());
  EXPECT_EQ(read.changes, 5u);
  ASSERT_EQ(read.record.size(), 3u);
  EXPECT_EQ(read.record.Spins()[0].value, 5);
  EXPECT_EQ(read.record.Spins()[1].value, kDoubleZero);
  EXPECT_EQ(read.record.Spins()[2].value, 36);
  EXPECT_TRUE(read.record.Times().empty());
  EXPECT_EQ(read.record.UndoText(), "Paste");
  // Such a record written again reads back the same.
  EXPECT_TRUE(ReadJournal(JournalFileFor(read.record)).record == read.record);
}

// A snapshot that alone passes the size at which the journal compacts (a long undo history
// of timed pastes of full records) is not rewritten after every spin that follows, only
// once they have made a log of some size.
class LargeTimedJournal : public testing_files::TempDirTest {};

TEST_F(LargeTimedJournal, IsCompactedOnceItsLogHasGrownNotAtEverySpin) {
  Record record;
  const std::uint32_t am = record.Intern(Parsed(kAmericanWheelString), 38);
  const std::vector<RecordedSpin> full(Record::kSpinLimit, RecordedSpin{17, true, am});
  for (int i = 0; i < 75; ++i) {
    ASSERT_TRUE(record.Apply(
        Change::Replace(ChangeKind::Paste, full, EntryTimes(Record::kSpinLimit, kT0 + i))));
  }
  ASSERT_GT(JournalFileSize(record), Journal::kCompactMaxBytes);
  Journal::Start start = Journal::Open(Path("data").string(), true);
  ASSERT_NE(start.journal, nullptr) << start.message;
  Journal& journal = *start.journal;
  ASSERT_TRUE(journal.Compact(record)) << journal.FailureText();
  ASSERT_TRUE(record.Apply(Change::Remove(0)));
  std::string entry;
  AppendChange(entry, Change::Remove(0));
  ASSERT_TRUE(journal.Add(entry, true, 0));
  EXPECT_FALSE(journal.WantsCompaction());
  std::size_t written = entry.size();
  while (written <= Journal::kCompactMinBytes) {
    ASSERT_FALSE(journal.WantsCompaction()) << written << " bytes after the snapshot";
    const Change paste = Change::Replace(ChangeKind::Paste, full,
                                         EntryTimes(Record::kSpinLimit, kT0 + 100 + written));
    ASSERT_TRUE(record.Apply(paste));
    entry.clear();
    AppendChange(entry, paste);
    ASSERT_TRUE(journal.Add(entry, true, 0));
    written += entry.size();
  }
  EXPECT_TRUE(journal.WantsCompaction());
}

// ---- The session: which spins get a time, and from which clock

class SessionTimes : public testing_files::TempDirTest {
 protected:
  std::unique_ptr<Session> Make() {
    auto s = std::make_unique<Session>(SystemTimeOfDayMs, SteadyMs, [this] { return now_; });
    s->SelectWheel(WheelKind::American);
    return s;
  }
  EntryTimes Times(const Session& s) const {
    EntryTimes times;
    for (std::size_t i = 0; i < s.Scored().Record().size(); ++i) {
      times.push_back(s.Scored().Record().TimeOf(i));
    }
    return times;
  }
  EntryTime now_ = kT0;
};

TEST_F(SessionTimes, HandEnteredAndPastedSpinsHaveTheClocksTimeAndOthersNone) {
  auto s = Make();
  s->EnterSpin(5);
  now_ += 30'000;
  s->EnterSpin(17);
  now_ += 30'000;
  ASSERT_TRUE(s->PasteSpins({1, 2}));
  EXPECT_EQ(Times(*s), (EntryTimes{kT0, kT0 + 30'000, kT0 + 60'000, kT0 + 60'000}));
  ASSERT_TRUE(s->CorrectSpin(0, "3"));
  EXPECT_EQ(Times(*s), (EntryTimes{kT0, kT0 + 30'000, kT0 + 60'000, kT0 + 60'000}));

  // A simulation's spins have none; a spin clicked while it runs has its time.
  s->NewSimulation();
  s->Run();
  s->Tick();
  s->Tick();
  now_ += 1000;
  s->EnterSpin(9);
  s->Stop();
  EXPECT_EQ(Times(*s), (EntryTimes{kNoTime, kNoTime, kT0 + 61'000}));

  // An opened file's spins have none, and a clock before the epoch gives none.
  const std::string file = Path("spins.vns").string();
  testing_files::WriteBytes(file, "1\n2\n");
  OpenHistoryFile(*s, file);
  EXPECT_TRUE(s->Scored().Record().Times().empty());
  now_ = -5;
  s->EnterSpin(4);
  ASSERT_TRUE(s->PasteSpins({6}));
  EXPECT_TRUE(s->Scored().Record().Times().empty());
}

TEST_F(SessionTimes, TheJournalBringsThemBackAfterARestart) {
  const std::string folder = Path("data").string();
  EntryTimes before;
  {
    auto s = Make();
    ASSERT_EQ(s->StartJournal(folder, true).problem, "");
    s->EnterSpin(5);
    now_ += 1000;
    ASSERT_TRUE(s->PasteSpins({7, 8}));
    now_ += 1000;
    s->EnterSpin(9);
    s->RemoveSpin(1);  // the 8
    before = Times(*s);
  }
  auto again = Make();
  ASSERT_EQ(again->StartJournal(folder, true).problem, "");
  EXPECT_EQ(Times(*again), before);
  EXPECT_EQ(before, (EntryTimes{kT0, kT0 + 1000, kT0 + 2000}));
  ASSERT_TRUE(again->Undo());
  EXPECT_EQ(Times(*again), (EntryTimes{kT0, kT0 + 1000, kT0 + 1000, kT0 + 2000}));
}

}  // namespace
}  // namespace vornix
