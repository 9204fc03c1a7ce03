// The journal read entry by entry from a source that hands out its bytes as a file does:
// the same record as the bytes in memory give, read in pieces no larger than one entry or
// the read-ahead, a large entry a piece at a time and judged as a whole one; an entry
// larger than any this program writes judged without being read;
// a read that fails; and the largest record there is, read back and written no larger.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "record/journal.hpp"
#include "record/journal_format.hpp"
#include "record/record.hpp"
#include "tests/common/file_fixture.hpp"
#include "tests/common/parsed_wheel.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {
namespace {

using testing_wheel::Parsed;

constexpr std::size_t kReadAhead = std::size_t{64} << 10;

// Bytes handed out as a file hands them out: copied into the reader's buffer, which may
// be anything the reader chose. It notes what it was asked for and can fail a read.
class CopyingSource : public JournalSource {
 public:
  explicit CopyingSource(std::string bytes, std::uint64_t size = 0)
      : bytes_(std::move(bytes)), size_(size ? size : bytes_.size()) {}

  std::uint64_t Size() const override { return size_; }
  int Read(std::uint64_t offset, std::size_t n, std::string& buffer,
           std::string_view& bytes) override {
    largestRequest = std::max(largestRequest, n);
    requested += n;
    if (failAt && offset + n > *failAt) return EIO;
    // Past the bytes given, the file reads as zeros up to its size (a hole).
    const std::uint64_t end = std::min<std::uint64_t>(offset + n, size_);
    buffer.assign(static_cast<std::size_t>(end > offset ? end - offset : 0), '\0');
    if (offset < bytes_.size()) {
      const std::size_t have = std::min<std::size_t>(buffer.size(), bytes_.size() - offset);
      std::memcpy(buffer.data(), bytes_.data() + offset, have);
    }
    largestHeld = std::max(largestHeld, buffer.capacity());
    heldAtRead.push_back(buffer.capacity());
    bytes = buffer;
    return 0;
  }

  std::size_t largestRequest = 0;
  std::size_t largestHeld = 0;
  std::uint64_t requested = 0;
  std::vector<std::size_t> heldAtRead;  // the buffer's capacity at each read
  std::optional<std::uint64_t> failAt;  // a read that reaches this byte fails

 private:
  std::string bytes_;
  std::uint64_t size_;
};

bool SameContents(const JournalContents& a, const JournalContents& b) {
  return a.damage == b.damage && a.soundBytes == b.soundBytes && a.changes == b.changes &&
         a.record == b.record;
}

// A journal that runs over several read-aheads: a small snapshot, then many spins and
// undos of one byte-width or another, so that entries end at every offset within a
// read-ahead, and an Open of a full record now and then, larger than one read-ahead.
struct LongJournal {
  std::string bytes;
  Record record;
};

LongJournal MakeLongJournal() {
  LongJournal j;
  const std::uint32_t order = j.record.Intern(Parsed(kAmericanWheelString), 38);
  j.bytes = JournalFileFor(j.record);
  for (int i = 0; i < 24000; ++i) {
    const RecordedSpin spin{static_cast<SpinValue>(i % 38), i % 3 != 0, order};
    if (j.record.Apply(Change::Add(spin))) AppendChange(j.bytes, Change::Add(spin));
    if (i % 5 == 4 && j.record.Apply(Change::Undo())) AppendChange(j.bytes, Change::Undo());
    if (i % 7000 == 6999) {
      std::vector<RecordedSpin> full(Record::kSpinLimit, RecordedSpin{17, true, order});
      if (j.record.Apply(Change::Replace(ChangeKind::Open, full)))
        AppendChange(j.bytes, Change::Replace(ChangeKind::Open, full));
    }
  }
  return j;
}

TEST(JournalRead, InPiecesItGivesWhatTheWholeBytesGive) {
  const LongJournal j = MakeLongJournal();
  ASSERT_GT(j.bytes.size(), 8 * kReadAhead);
  const JournalContents whole = ReadJournal(j.bytes);
  ASSERT_EQ(whole.damage, JournalDamage::None);
  ASSERT_TRUE(whole.record == j.record);

  CopyingSource source(j.bytes);
  int error = -1;
  const JournalContents pieces = ReadJournal(source, &error);
  EXPECT_EQ(error, 0);
  EXPECT_TRUE(SameContents(pieces, whole));
  // Never more than the read-ahead or one entry at once (the largest here is an Open of
  // a full record), and every byte read about once.
  const std::size_t largestEntry = 9 + 1 + 4 + Record::kSpinLimit * 7;
  EXPECT_LE(source.largestRequest, std::max(kReadAhead, largestEntry));
  EXPECT_LT(source.requested, 2 * j.bytes.size());
}

TEST(JournalRead, CutAroundEachReadAheadItKeepsEveryWholeEntry) {
  const LongJournal j = MakeLongJournal();
  for (std::size_t edge = kReadAhead; edge < j.bytes.size(); edge += kReadAhead) {
    for (const std::size_t cut : {edge - 1, edge, edge + 1}) {
      const std::string prefix = j.bytes.substr(0, cut);
      CopyingSource source(prefix);
      int error = -1;
      const JournalContents read = ReadJournal(source, &error);
      EXPECT_EQ(error, 0);
      EXPECT_TRUE(SameContents(read, ReadJournal(prefix))) << "cut at " << cut;
    }
  }
}

// A full record's snapshot, many read-aheads long, is read a read-ahead at a time like
// every entry after it: no read asks for more, and no buffer grows past it.
TEST(JournalRead, ALargeEntryIsReadThroughTheReadAheadAlone) {
  Record record;
  const std::uint32_t order = record.Intern(Parsed(kEuropeanWheelString), 37);
  for (int n = 0; n < 20; ++n) {
    record.Apply(Change::Replace(
        ChangeKind::Open,
        std::vector<RecordedSpin>(Record::kSpinLimit, RecordedSpin{5, true, order})));
  }
  std::string bytes = JournalFileFor(record);
  const std::size_t snapshot = bytes.size() - kJournalHeaderSize;
  ASSERT_GT(snapshot, 40 * kReadAhead);
  for (int i = 0; i < 30000; ++i) {
    const RecordedSpin spin{static_cast<SpinValue>(i % 37), true, order};
    if (record.Apply(Change::Remove(0)) && record.Apply(Change::Add(spin))) {
      AppendChange(bytes, Change::Remove(0));
      AppendChange(bytes, Change::Add(spin));
    }
  }
  CopyingSource source(bytes);
  int error = -1;
  const JournalContents read = ReadJournal(source, &error);
  ASSERT_EQ(read.damage, JournalDamage::None);
  EXPECT_TRUE(read.record == record);
  EXPECT_LE(source.largestRequest, kReadAhead);
  ASSERT_GT(source.heldAtRead.size(), 40u);
  for (std::size_t i = 0; i < source.heldAtRead.size(); ++i) {
    EXPECT_LE(source.heldAtRead[i], 2 * kReadAhead) << "read " << i;
  }
}

// A snapshot read in pieces is judged as a whole one: cut or damaged on either side of
// each piece's edge, in its payload or its checksum, it gives no record, torn where the
// file ends too soon and damaged where a byte is wrong; the entries after a sound one
// are read on.
TEST(JournalRead, ASnapshotInPiecesIsJudgedAtEveryEdge) {
  Record record;
  const std::uint32_t order = record.Intern(Parsed(kEuropeanWheelString), 37);
  for (int n = 0; n < 3; ++n) {
    record.Apply(Change::Replace(
        ChangeKind::Open,
        std::vector<RecordedSpin>(Record::kSpinLimit - n,
                                  RecordedSpin{static_cast<SpinValue>(n), true, order})));
  }
  record.Apply(Change::Undo());
  const std::string sound = JournalFileFor(record);
  const std::size_t end = sound.size();
  ASSERT_GT(end, 10 * kReadAhead);
  Record after = record;
  const RecordedSpin spin{7, true, order};
  ASSERT_TRUE(after.Apply(Change::Add(spin)));
  std::string bytes = sound;
  AppendChange(bytes, Change::Add(spin));

  const auto read = [](const std::string& b) {
    CopyingSource source(b);
    int error = -1;
    JournalContents contents = ReadJournal(source, &error);
    EXPECT_EQ(error, 0);
    EXPECT_LE(source.largestRequest, kReadAhead);
    return contents;
  };
  const JournalContents whole = read(bytes);
  EXPECT_EQ(whole.damage, JournalDamage::None);
  EXPECT_EQ(whole.changes, 1u);
  EXPECT_TRUE(whole.record == after);

  std::vector<std::size_t> places{kJournalHeaderSize + 5, end - 5, end - 4, end - 1};
  for (std::size_t edge = kJournalHeaderSize + kReadAhead + 5; edge < end; edge += kReadAhead) {
    for (const std::size_t at : {edge - 1, edge, edge + 1}) places.push_back(at);
  }
  for (const std::size_t at : places) {
    const JournalContents cut = read(bytes.substr(0, at));
    EXPECT_EQ(cut.damage, JournalDamage::Torn) << "cut at " << at;
    EXPECT_EQ(cut.soundBytes, kJournalHeaderSize) << "cut at " << at;
    EXPECT_TRUE(cut.record == Record{}) << "cut at " << at;

    std::string flipped = bytes;
    flipped[at] = static_cast<char>(flipped[at] ^ 0x10);
    const JournalContents wrong = read(flipped);
    EXPECT_EQ(wrong.damage, JournalDamage::Corrupt) << "flipped at " << at;
    EXPECT_EQ(wrong.soundBytes, kJournalHeaderSize) << "flipped at " << at;
    EXPECT_TRUE(wrong.record == Record{}) << "flipped at " << at;
  }
  // Cut after the snapshot, within the change: the snapshot holds.
  const JournalContents torn = read(bytes.substr(0, end + 3));
  EXPECT_EQ(torn.damage, JournalDamage::Torn);
  EXPECT_EQ(torn.soundBytes, end);
  EXPECT_TRUE(torn.record == record);
}

// A change larger than a read-ahead (an Open of a full record) read in pieces does
// nothing to the record unless its checksum is right.
TEST(JournalRead, ALargeChangeWithAWrongChecksumChangesNothing) {
  Record record;
  const std::uint32_t order = record.Intern(Parsed(kAmericanWheelString), 38);
  std::string bytes = JournalFileFor(record);
  const std::size_t sound = bytes.size();
  const Change open =
      Change::Replace(ChangeKind::Open,
                      std::vector<RecordedSpin>(Record::kSpinLimit, RecordedSpin{3, false, order}));
  AppendChange(bytes, open);
  ASSERT_GT(bytes.size() - sound, kReadAhead);
  for (const std::size_t at : {bytes.size() - 1, sound + kReadAhead, sound + 20}) {
    std::string flipped = bytes;
    flipped[at] = static_cast<char>(flipped[at] ^ 0x01);
    CopyingSource source(flipped);
    int error = -1;
    const JournalContents read = ReadJournal(source, &error);
    EXPECT_EQ(read.damage, JournalDamage::Corrupt) << "flipped at " << at;
    EXPECT_EQ(read.soundBytes, sound) << "flipped at " << at;
    EXPECT_EQ(read.changes, 0u) << "flipped at " << at;
    EXPECT_TRUE(read.record == record) << "flipped at " << at;
  }
}

Record LargestRecord(std::size_t orders);

// The file written a piece at a time is the file made whole, byte for byte, and no piece
// is much larger than the read-ahead; a sink that fails gets nothing more.
TEST(JournalWrite, InPiecesItWritesTheSameBytes) {
  Record small;
  const std::uint32_t order = small.Intern(Parsed(kAmericanWheelString), 38);
  for (int i = 0; i < 100; ++i)
    small.Apply(Change::Add(RecordedSpin{static_cast<SpinValue>(i % 38), true, order}));
  small.Apply(Change::Undo());
  Record redo;
  const std::uint32_t o = redo.Intern(Parsed(kEuropeanWheelString), 37);
  for (int n = 0; n < 4; ++n) {
    redo.Apply(Change::Replace(
        ChangeKind::Open,
        std::vector<RecordedSpin>(Record::kSpinLimit - 3 * n,
                                  RecordedSpin{static_cast<SpinValue>(n), n % 2 == 0, o})));
  }
  redo.Apply(Change::Undo());
  redo.Apply(Change::Undo());
  const struct {
    const char* name;
    Record record;
  } cases[] = {{"empty", Record{}},
               {"small", small},
               {"redo", redo},
               {"largest", LargestRecord(journal_bytes::kSnapshotOrders)}};
  for (const auto& c : cases) {
    std::string written;
    std::size_t largest = 0;
    const int error = WriteJournalFile(c.record, [&](std::string_view piece) {
      largest = std::max(largest, piece.size());
      written.append(piece);
      return 0;
    });
    EXPECT_EQ(error, 0) << c.name;
    const std::string whole = JournalFileFor(c.record);
    EXPECT_TRUE(written == whole) << c.name;
    EXPECT_EQ(JournalFileSize(c.record), whole.size()) << c.name;
    EXPECT_LE(largest, kReadAhead + journal_bytes::kOrder) << c.name;
  }
  int calls = 0;
  EXPECT_EQ(WriteJournalFile(redo, [&](std::string_view) { return ++calls == 3 ? ENOSPC : 0; }),
            ENOSPC);
  EXPECT_EQ(calls, 3);
}

// An entry whose length says more than any entry this program writes: damaged when the
// file holds that many bytes, torn when it ends before; read in neither case.
struct OversizeCase {
  std::string name;
  std::uint32_t length;     // what the entry's length field says
  std::uint64_t fileBytes;  // how long the file is (zeros past the entry's head)
  bool afterSnapshot;       // the entry follows a sound snapshot
  JournalDamage damage;
};

void PrintTo(const OversizeCase& c, std::ostream* os) {
  *os << c.name;
}

class OversizeEntry : public testing::TestWithParam<OversizeCase> {};

TEST_P(OversizeEntry, IsJudgedWithoutBeingRead) {
  const OversizeCase& c = GetParam();
  Record record;
  record.Intern(Parsed(kAmericanWheelString), 38);
  std::string bytes = c.afterSnapshot ? JournalFileFor(record) : JournalHeader();
  const std::size_t sound = bytes.size();
  bytes.push_back(static_cast<char>(JournalEntry::Snapshot));
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(c.length >> (8 * i)));
  CopyingSource source(bytes, c.fileBytes);
  int error = -1;
  const JournalContents read = ReadJournal(source, &error);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(read.damage, c.damage);
  EXPECT_EQ(read.soundBytes, c.afterSnapshot ? sound : kJournalHeaderSize);
  EXPECT_TRUE(read.record == (c.afterSnapshot ? record : Record{}));
  EXPECT_LE(source.largestRequest, kReadAhead);
}

constexpr auto kLargest = static_cast<std::uint32_t>(kMaxJournalEntryBytes - 9);
constexpr std::uint64_t kHuge = std::uint64_t{60} << 20;

INSTANTIATE_TEST_SUITE_P(
    Lengths, OversizeEntry,
    testing::Values(OversizeCase{"OneByteTooLongAsTheSnapshot", kLargest + 1, kHuge, false,
                                 JournalDamage::Corrupt},
                    OversizeCase{"OneByteTooLongAfterTheSnapshot", kLargest + 1, kHuge, true,
                                 JournalDamage::Corrupt},
                    OversizeCase{"FourGigabytes", 0xFFFFFFF0u, kHuge, true, JournalDamage::Torn},
                    OversizeCase{"LongerThanTheFile", kLargest + 1, kMaxJournalEntryBytes, true,
                                 JournalDamage::Torn}),
    [](const auto& info) { return info.param.name; });

// A read that fails gives the error and no record, wherever it fails: the start then
// says the journal cannot be read and leaves it as it is.
TEST(JournalRead, AReadThatFailsGivesItsErrorAndNoRecord) {
  const LongJournal j = MakeLongJournal();
  for (const std::uint64_t at :
       {std::uint64_t{0}, std::uint64_t{kJournalHeaderSize}, std::uint64_t{3 * kReadAhead + 7},
        std::uint64_t{j.bytes.size() - 1}}) {
    CopyingSource source(j.bytes);
    source.failAt = at;
    int error = 0;
    const JournalContents read = ReadJournal(source, &error);
    EXPECT_EQ(error, EIO) << "failing at " << at;
    EXPECT_TRUE(read.record == Record{}) << "failing at " << at;
  }
}

// ---- The largest record

// Every order the snapshot makes room for, a full record and the most undo history kept,
// each change a whole full record, every spin with its time of entry.
Record LargestRecord(std::size_t orders) {
  std::vector<InternedOrder> interned;
  for (std::size_t i = 0; i < orders; ++i) {
    WheelOrder::Entries entries{};
    for (int p = 0; p < WheelOrder::kSize; ++p) {
      entries[p] = static_cast<std::int16_t>((p + i) % WheelOrder::kSize);
    }
    entries[0] = static_cast<std::int16_t>(i % 38);
    WheelOrder order;
    order.Assign(entries);
    interned.push_back(InternedOrder{order, 38});
  }
  const std::vector<RecordedSpin> full(Record::kSpinLimit, RecordedSpin{36, true, 1});
  const EntryTimes times(Record::kSpinLimit, 1'766'300'000'000);
  std::deque<RecordChange> undo(Record::kUndoKept,
                                RecordChange{ChangeKind::Paste, 0, {}, full, kNoTime, times});
  Record record;
  EXPECT_TRUE(record.Assign(std::move(interned), full, std::move(undo), {}, times));
  return record;
}

TEST(JournalRead, TheLargestRecordFitsTheLargestEntryAndReadsBack) {
  const Record record = LargestRecord(journal_bytes::kSnapshotOrders);
  const std::string bytes = JournalFileFor(record);
  EXPECT_LE(bytes.size() - kJournalHeaderSize, kMaxJournalEntryBytes);
  EXPECT_LE(bytes.size(), Journal::kMaxFileBytes);
  CopyingSource source(bytes);
  int error = -1;
  const JournalContents read = ReadJournal(source, &error);
  EXPECT_EQ(read.damage, JournalDamage::None);
  EXPECT_TRUE(read.record == record);
}

// A record whose snapshot the reader would refuse is never written: the journal stops with
// a message instead, and the file it had stays whole.
class JournalWriteLimit : public testing_files::TempDirTest {};

TEST_F(JournalWriteLimit, ASnapshotLargerThanTheReaderTakesIsNotWritten) {
  // Enough orders past the room kept for them to outgrow the largest entry.
  const Record record = LargestRecord(journal_bytes::kSnapshotOrders + 500);
  ASSERT_GT(JournalFileFor(record).size() - kJournalHeaderSize, kMaxJournalEntryBytes);
  const std::string folder = Path("data").string();
  Journal::Start start = Journal::Open(folder, true);
  ASSERT_TRUE(start.journal) << start.message;
  const std::string before = testing_files::ReadBytes(Path("data") / Journal::kFileName);
  EXPECT_FALSE(start.journal->Compact(record));
  EXPECT_NE(start.journal->FailureText().find("cannot be compacted: File too large"),
            std::string::npos)
      << start.journal->FailureText();
  EXPECT_EQ(testing_files::ReadBytes(Path("data") / Journal::kFileName), before);
  start.journal.reset();
  EXPECT_EQ(testing_files::Names(Path("data")), std::set<std::string>{Journal::kFileName});
}

}  // namespace
}  // namespace vornix
