#pragma once

#include <cstddef>
#include <cstdint>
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
inline constexpr std::uint32_t kJournalVersion = 1;
inline constexpr std::size_t kJournalHeaderSize = 12;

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

// Reads a journal's bytes: the record as the sound part gives it, and what, if anything,
// stopped the reading. Never throws; any bytes at all give a record that obeys its rules.
JournalContents ReadJournal(std::string_view bytes);

std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

}  // namespace vornix
