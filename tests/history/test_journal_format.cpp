// The journal's bytes: what a sound journal reads back as, and what the reader makes of
// a journal cut short at any byte, a flipped byte, another program's file and a newer
// format.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "record/journal_format.hpp"
#include "record/record.hpp"
#include "tests/common/parsed_wheel.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {
namespace {

using testing_wheel::Parsed;

// A journal written as the session writes one: a snapshot, then one entry per change,
// with the record as it stood after each entry and where each entry ends.
struct Written {
  std::string bytes;
  std::vector<Record> states;     // states[0]: the snapshot
  std::vector<std::size_t> ends;  // ends[i]: the end of the entry that led to states[i]
};

class JournalBuilder {
 public:
  explicit JournalBuilder(Record start = {}) : record_(std::move(start)) {
    w_.bytes = JournalHeader();
    AppendSnapshot(w_.bytes, record_);
    Mark();
  }
  std::uint32_t Order(std::string_view wheel, int pockets) {
    const std::size_t before = record_.Orders().size();
    const std::uint32_t index = record_.Intern(Parsed(wheel), pockets);
    if (record_.Orders().size() > before) {
      AppendOrder(w_.bytes, record_.Orders()[index]);
      Mark();
    }
    return index;
  }
  void Spin(int value, std::uint32_t order, bool listed = true) {
    Apply(Change::Add(RecordedSpin{static_cast<SpinValue>(value), listed, order}));
  }
  void Remove(std::size_t i) { Apply(Change::Remove(i)); }
  void Correct(std::size_t i, int v) { Apply(Change::Correct(i, static_cast<SpinValue>(v))); }
  void Replace(ChangeKind kind, std::vector<RecordedSpin> spins) {
    Apply(Change::Replace(kind, std::move(spins)));
  }
  void Undo() { Apply(Change::Undo()); }
  void Redo() { Apply(Change::Redo()); }
  // The record's change and its entry, as the session writes them.
  void Apply(const Change& change) {
    ASSERT_TRUE(record_.Apply(change));
    AppendChange(w_.bytes, change);
    Mark();
  }
  const Written& written() const { return w_; }
  const Record& record() const { return record_; }

 private:
  void Mark() {
    w_.states.push_back(record_);
    w_.ends.push_back(w_.bytes.size());
  }
  Record record_;
  Written w_;
};

// A journal that uses every kind of entry.
Written EveryEntry() {
  JournalBuilder b;
  const auto am = b.Order(kAmericanWheelString, 38);
  b.Spin(17, am);
  b.Spin(37, am);
  b.Spin(4, am, false);
  const auto eu = b.Order(kEuropeanWheelString, 37);
  b.Spin(0, eu);
  b.Correct(1, 5);
  b.Remove(2);
  b.Undo();
  b.Redo();
  b.Replace(ChangeKind::Open, {{1, true, am}, {2, true, eu}});
  b.Replace(ChangeKind::ClearAll, {});
  b.Undo();
  b.Replace(ChangeKind::NewSimulation, {});
  b.Spin(9, eu);
  b.Replace(ChangeKind::Paste, {{9, true, eu}, {3, true, eu}, {36, true, eu}});
  b.Undo();
  b.Undo();
  // Spins entered by hand keep their times of entry.
  constexpr EntryTime t = 1'766'300'000'000;
  b.Apply(Change::Add(RecordedSpin{21, true, eu}, t));
  b.Apply(Change::Replace(ChangeKind::Paste, {{21, true, eu}, {7, true, eu}, {8, true, am}},
                          {t, kNoTime, t + 4000}));
  b.Remove(0);
  b.Undo();
  b.Undo();
  return b.written();
}

TEST(JournalFormat, ASoundJournalReadsBackAsTheRecordItWrote) {
  const Written w = EveryEntry();
  const JournalContents read = ReadJournal(w.bytes);
  EXPECT_EQ(read.damage, JournalDamage::None);
  EXPECT_EQ(read.soundBytes, w.bytes.size());
  EXPECT_EQ(read.changes, w.states.size() - 1);
  EXPECT_TRUE(read.record == w.states.back());
}

TEST(JournalFormat, ASnapshotKeepsTheUndoHistoryBothWays) {
  const Written w = EveryEntry();
  const Record& last = w.states.back();
  ASSERT_TRUE(last.CanUndo() && last.CanRedo());
  const JournalContents read = ReadJournal(JournalFileFor(last));
  ASSERT_EQ(read.damage, JournalDamage::None);
  EXPECT_TRUE(read.record == last);

  // Undoing the restored record walks back through the same states as the original.
  Record a = last;
  Record b = read.record;
  while (a.CanUndo()) {
    ASSERT_EQ(a.UndoText(), b.UndoText());
    ASSERT_TRUE(a.Apply(Change::Undo()) && b.Apply(Change::Undo()));
    ASSERT_TRUE(a == b);
  }
  EXPECT_FALSE(b.CanUndo());
}

// A whole-record change on a record that has no wheel order yet (a journal can replay one)
// is kept by a snapshot like any other: its unused spin names no order.
TEST(JournalFormat, AWholeRecordChangeBeforeAnyOrderSurvivesASnapshot) {
  for (const ChangeKind kind :
       {ChangeKind::ClearAll, ChangeKind::Open, ChangeKind::NewSimulation, ChangeKind::Paste}) {
    Record record;
    ASSERT_TRUE(record.Apply(Change::Replace(kind)));
    ASSERT_TRUE(record.Orders().empty());
    const JournalContents read = ReadJournal(JournalFileFor(record));
    EXPECT_EQ(read.damage, JournalDamage::None) << ChangeKindCaption(kind);
    EXPECT_TRUE(read.record == record) << ChangeKindCaption(kind);
  }
}

TEST(JournalFormat, AJournalCutAtAnyByteRestoresEveryWholeEntryBeforeTheCut) {
  const Written w = EveryEntry();
  for (std::size_t cut = 0; cut < w.bytes.size(); ++cut) {
    const JournalContents read = ReadJournal(std::string_view(w.bytes).substr(0, cut));
    std::size_t whole = 0;  // how many entries end at or before the cut
    while (whole < w.ends.size() && w.ends[whole] <= cut) ++whole;
    if (whole == 0) {
      EXPECT_EQ(read.damage, JournalDamage::Torn) << "cut at " << cut;
      EXPECT_EQ(read.record.size(), 0u);
      continue;
    }
    const bool atEnd = w.ends[whole - 1] == cut;
    EXPECT_EQ(read.damage, atEnd ? JournalDamage::None : JournalDamage::Torn) << "cut at " << cut;
    EXPECT_EQ(read.soundBytes, w.ends[whole - 1]) << "cut at " << cut;
    EXPECT_TRUE(read.record == w.states[whole - 1]) << "cut at " << cut;
  }
}

TEST(JournalFormat, AFlippedByteStopsTheReadingAtItsEntry) {
  const Written w = EveryEntry();
  for (std::size_t at = kJournalHeaderSize; at < w.bytes.size(); ++at) {
    std::string bad = w.bytes;
    bad[at] = static_cast<char>(bad[at] ^ 0x10);
    const JournalContents read = ReadJournal(bad);
    std::size_t entry = 0;  // the entry that holds the flipped byte
    while (w.ends[entry] <= at) ++entry;
    ASSERT_NE(read.damage, JournalDamage::None) << "byte " << at;
    if (entry == 0) {
      EXPECT_EQ(read.record.size(), 0u) << "byte " << at;
      continue;
    }
    EXPECT_EQ(read.soundBytes, w.ends[entry - 1]) << "byte " << at;
    EXPECT_TRUE(read.record == w.states[entry - 1]) << "byte " << at;
  }
}

struct ForeignCase {
  const char* name;
  std::string bytes;
};

void PrintTo(const ForeignCase& c, std::ostream* os) {
  *os << c.name;
}

class ForeignFiles : public testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignFiles, AreNotReadAsAJournal) {
  const JournalContents read = ReadJournal(GetParam().bytes);
  EXPECT_EQ(read.damage, JournalDamage::Foreign);
  EXPECT_EQ(read.record.size(), 0u);
  EXPECT_FALSE(read.record.CanUndo());
}

std::string RandomBytes(unsigned seed, std::size_t n) {
  std::mt19937 gen(seed);
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(gen()));
  return s;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ForeignFiles,
    testing::Values(ForeignCase{"history_file", "00\r\n17\r\n5\r\n"},
                    ForeignCase{"settings_file",
                                "TRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n\r\n\r\n"
                                "TRUE\r\nFALSE\r\nFALSE\r\nFALSE\r\n"},
                    ForeignCase{"png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
                    ForeignCase{"random", RandomBytes(1, 4096)}, ForeignCase{"short_text", "VNY"},
                    ForeignCase{"magic_in_lower_case", "vnxjrnl"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JournalFormat, ANewerFormatIsLeftUnread) {
  std::string bytes = JournalHeader(kJournalVersion + 1);
  bytes += RandomBytes(2, 100);  // whatever a newer version writes
  const JournalContents read = ReadJournal(bytes);
  EXPECT_EQ(read.damage, JournalDamage::Newer);
  EXPECT_EQ(read.version, kJournalVersion + 1);
  EXPECT_EQ(read.record.size(), 0u);
}

TEST(JournalFormat, ShortOrEmptyFilesAreTornAtTheStart) {
  for (const std::string& bytes : {std::string(), JournalHeader().substr(0, 5), JournalHeader()}) {
    const JournalContents read = ReadJournal(bytes);
    EXPECT_EQ(read.damage, JournalDamage::Torn) << bytes.size() << " bytes";
    EXPECT_EQ(read.record.size(), 0u);
  }
  EXPECT_EQ(ReadJournal(JournalHeader(0) + JournalFileFor({}).substr(kJournalHeaderSize)).damage,
            JournalDamage::Corrupt);
}

TEST(JournalFormat, AWellFormedEntryThatDoesNotFitTheRecordIsDamage) {
  // Checksums right, contents impossible: each stops the reading where it stands.
  JournalBuilder b;
  const auto am = b.Order(kAmericanWheelString, 38);
  b.Spin(5, am);
  const Written& w = b.written();
  struct Bad {
    const char* what;
    std::string entry;
  };
  std::vector<Bad> bads;
  std::string e;
  AppendChange(e, Change::Remove(1));
  bads.push_back({"removal past the end", e});
  e.clear();
  AppendChange(e, Change::Correct(0, 40));
  bads.push_back({"correction to no pocket", e});
  e.clear();
  AppendChange(e, Change::Add(RecordedSpin{3, true, 9}));
  bads.push_back({"spin on an unknown order", e});
  e.clear();
  AppendChange(e, Change::Redo());
  bads.push_back({"redo with nothing undone", e});
  e.clear();
  // A replacement entry whose kind is a spin: read as a change it would add a spin 0.
  AppendChange(e, Change::Replace(ChangeKind::Open));
  e[5] = static_cast<char>(ChangeKind::Spin);
  {
    const std::uint32_t crc = Crc32(std::string_view(e).substr(0, e.size() - 4));
    for (int i = 0; i < 4; ++i) e[e.size() - 4 + i] = static_cast<char>(crc >> (8 * i));
  }
  bads.push_back({"replacement that names a spin", e});
  e.clear();
  AppendSnapshot(e, Record{});
  bads.push_back({"second snapshot", e});
  e.clear();
  AppendOrder(e, b.record().Orders()[am]);
  bads.push_back({"order named twice", e});
  for (const Bad& bad : bads) {
    std::string bytes = w.bytes + bad.entry;
    AppendChange(bytes,
                 Change::Add(RecordedSpin{6, true, am}));  // a sound entry after it is not read
    const JournalContents read = ReadJournal(bytes);
    EXPECT_EQ(read.damage, JournalDamage::Corrupt) << bad.what;
    EXPECT_EQ(read.soundBytes, w.bytes.size()) << bad.what;
    EXPECT_TRUE(read.record == b.record()) << bad.what;
  }
}

TEST(JournalFormat, TheChecksumIsTheStandardCrc32) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32(""), 0u);
}

}  // namespace
}  // namespace vornix
