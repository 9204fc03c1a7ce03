#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "record/record.hpp"

namespace vornix {

// The journal keeps the record across a close or a crash. It is a binary file: a header
// (magic, format version), then entries, each a type byte, a 32-bit payload length, the
// payload and a CRC-32 of the three. The first entry is a snapshot of the whole record
// with its undo history; every later entry is one change, replayed through
// Record::Apply. All numbers are little-endian.
//
// Version 2 adds the times of entry: a spin entry may end with its time, a replacement with
// the times of its spins, a snapshot with the times of the record and of its undo and redo
// histories. Each is written only where some spin has a time, so a journal of version 1,
// which never has them, reads as it always did.
inline constexpr std::uint32_t kJournalVersion = 2;
inline constexpr std::size_t kJournalHeaderSize = 12;
inline constexpr std::string_view kJournalMagic("VNXJRNL\x1a", 8);

enum class JournalEntry : std::uint8_t {
  Snapshot = 1,
  Order = 2,  // interns the next wheel order
  Spin = 3,
  Remove = 4,
  Correct = 5,
  Replace = 6,
  Undo = 7,
  Redo = 8,
};

std::string JournalHeader(std::uint32_t version = kJournalVersion);

// Each appends one entry to `out`.
void AppendSnapshot(std::string& out, const Record& record);
void AppendOrder(std::string& out, const InternedOrder& order);
// One entry per change: a spin, a removal, a correction, a replacement of the whole record
// (Clear all, Open, New Simulation), an undo or a redo.
void AppendChange(std::string& out, const Change& change);

// A whole journal file for `record`: the header and its snapshot.
std::string JournalFileFor(const Record& record);
// Its size in bytes, known before it is made.
std::size_t JournalFileSize(const Record& record);
// Where a journal's bytes go, a piece at a time: 0, or the errno of a write that failed.
using JournalSink = std::function<int(std::string_view)>;
// Puts the same bytes as JournalFileFor through `sink` in pieces of about 64 KiB, never
// holding the whole file. 0, or the first error the sink gave (nothing more goes to it).
int WriteJournalFile(const Record& record, const JournalSink& sink);

enum class JournalDamage {
  None,
  Foreign,  // no journal header: another program's file
  Newer,    // a journal of a newer format, left unread
  Torn,     // the last entry ends before its length says
  Corrupt,  // an entry whose checksum, type or contents are wrong
};

struct JournalContents {
  Record record;
  JournalDamage damage = JournalDamage::None;
  std::size_t soundBytes = 0;  // the sound prefix that `record` was read from
  std::size_t changes = 0;     // entries applied after the snapshot
  std::uint32_t version = 0;   // of a newer journal
};

// The sizes of what an entry holds, as they are written.
namespace journal_bytes {
inline constexpr std::size_t kEntryOverhead = 1 + 4 + 4;  // type, length, checksum
inline constexpr std::size_t kSpin = 2 + 1 + 4;           // value, listed, order
inline constexpr std::size_t kOrder = 1 + 2 * WheelOrder::kSize;
inline constexpr std::size_t kChange = 1 + 4 + kSpin + 4;  // kind, index, spin, count
inline constexpr std::size_t kTime = 8;                    // a time of entry
inline constexpr std::size_t kChangeTimes = kTime + 4;     // a change's time, its times' count
// Room for this many wheel orders in a snapshot. A record interns one for each wheel in
// force when a spin is entered, so a real one holds a handful; one with more is not
// written, and autosave stops with a message.
inline constexpr std::size_t kSnapshotOrders = 4096;
}  // namespace journal_bytes

// The largest entry a journal of this program holds: the snapshot of a full record with
// the most undo history it keeps. The spins in force and in the undo and redo histories
// together number at most kUndoKept + 1 full records (whole-record changes beyond
// kUndoKept are dropped first, and undo and redo only move spins between the record and
// its history), in at most kUndoDepth changes; each of those spins may have a time. About
// 50 MB. The reader reads no entry larger than this, and the writer writes none.
inline constexpr std::size_t kMaxJournalEntryBytes =
    journal_bytes::kEntryOverhead + 4 + journal_bytes::kSnapshotOrders * journal_bytes::kOrder + 4 +
    (Record::kUndoKept + 1) * Record::kSpinLimit * (journal_bytes::kSpin + journal_bytes::kTime) +
    4 + 4 + 4 + Record::kUndoDepth * (journal_bytes::kChange + journal_bytes::kChangeTimes);

// Where a journal's bytes come from: a file, read a piece at a time, or bytes in memory.
class JournalSource {
 public:
  virtual ~JournalSource() = default;
  // How many bytes there are.
  virtual std::uint64_t Size() const = 0;
  // Up to `n` bytes from `offset` (fewer only where the bytes end, none past it), put in
  // `bytes`: a view of `buffer`, which the source may fill, or of its own memory. 0, or
  // the errno of a read that failed.
  virtual int Read(std::uint64_t offset, std::size_t n, std::string& buffer,
                   std::string_view& bytes) = 0;
};

// Reads a journal entry by entry: the header first, then each entry through a buffer of
// at most 64 KiB, a larger entry a piece at a time with its checksum computed as it comes. Gives
// the record as the sound part gives it, and what, if anything, stopped the reading. Never throws;
// any bytes at all give a record that obeys its rules. `error` gets the errno of a read that
// failed, and the contents are then empty.
JournalContents ReadJournal(JournalSource& source, int* error);
// The same for bytes in memory.
JournalContents ReadJournal(std::string_view bytes);

std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

}  // namespace vornix
