#include "record/journal_format.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

namespace vornix {
namespace {

constexpr std::size_t kEntryOverhead = journal_bytes::kEntryOverhead;
constexpr std::size_t kSpinBytes = journal_bytes::kSpin;
constexpr std::size_t kOrderBytes = journal_bytes::kOrder;
constexpr std::size_t kChangeBytes = journal_bytes::kChange;
constexpr std::size_t kTimeBytes = journal_bytes::kTime;

const std::array<std::uint32_t, 256>& CrcTable() {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  return table;
}

void PutU8(std::string& out, std::uint8_t v) {
  out.push_back(static_cast<char>(v));
}
void PutU16(std::string& out, std::uint16_t v) {
  PutU8(out, static_cast<std::uint8_t>(v));
  PutU8(out, static_cast<std::uint8_t>(v >> 8));
}
void PutU32(std::string& out, std::uint32_t v) {
  PutU16(out, static_cast<std::uint16_t>(v));
  PutU16(out, static_cast<std::uint16_t>(v >> 16));
}
void PutI16(std::string& out, std::int16_t v) {
  PutU16(out, static_cast<std::uint16_t>(v));
}

void PutSpin(std::string& out, const RecordedSpin& spin) {
  PutI16(out, spin.value);
  PutU8(out, spin.listed ? 1 : 0);
  PutU32(out, spin.order);
}

void PutOrder(std::string& out, const InternedOrder& order) {
  PutU8(out, static_cast<std::uint8_t>(order.pockets));
  for (const std::int16_t e : order.order.entries()) PutI16(out, e);
}

void PutI64(std::string& out, std::int64_t v) {
  PutU32(out, static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
  PutU32(out, static_cast<std::uint32_t>(static_cast<std::uint64_t>(v) >> 32));
}

// Whether a snapshot of `record` carries a section of times: only when some spin, in force
// or in the undo or redo history, has one.
bool HasTimes(const Record& record) {
  if (!record.Times().empty()) return true;
  for (const auto* history : {&record.UndoHistory(), &record.RedoHistory()}) {
    for (const RecordChange& change : *history) {
      if (change.time != kNoTime || !change.times.empty()) return true;
    }
  }
  return false;
}

// Where a snapshot's bytes go: a string, or pieces handed to a sink as they fill.
struct StringOut {
  std::string& bytes;
  std::string& out() { return bytes; }
  void Check() {}
};

template <typename Out>
void PutSpins(Out& w, const std::vector<RecordedSpin>& spins) {
  PutU32(w.out(), static_cast<std::uint32_t>(spins.size()));
  for (const RecordedSpin& spin : spins) {
    PutSpin(w.out(), spin);
    w.Check();
  }
}

// A list of times with its count, which is 0 (none) or its spins' count.
template <typename Out>
void PutTimes(Out& w, const EntryTimes& times) {
  PutU32(w.out(), static_cast<std::uint32_t>(times.size()));
  for (const EntryTime time : times) {
    PutI64(w.out(), time);
    w.Check();
  }
}

// The snapshot's payload: the orders, the spins in force, the undo and redo histories and,
// where some spin has a time, the times of all of them in the same order.
template <typename Out>
void PutSnapshot(Out& w, const Record& record) {
  std::string& out = w.out();
  PutU32(out, static_cast<std::uint32_t>(record.Orders().size()));
  for (const InternedOrder& order : record.Orders()) {
    PutOrder(out, order);
    w.Check();
  }
  PutSpins(w, record.Spins());
  for (const auto* history : {&record.UndoHistory(), &record.RedoHistory()}) {
    PutU32(out, static_cast<std::uint32_t>(history->size()));
    for (const RecordChange& change : *history) {
      PutU8(out, static_cast<std::uint8_t>(change.kind));
      PutU32(out, change.index);
      PutSpin(out, change.spin);
      PutSpins(w, change.spins);
    }
  }
  if (!HasTimes(record)) return;
  PutTimes(w, record.Times());
  for (const auto* history : {&record.UndoHistory(), &record.RedoHistory()}) {
    for (const RecordChange& change : *history) {
      PutI64(out, change.time);
      PutTimes(w, change.times);
    }
  }
}

// Writes one entry around what `payload` puts: the length is patched in afterwards.
template <typename PayloadFn>
void PutEntry(std::string& out, JournalEntry type, PayloadFn&& payload) {
  const std::size_t start = out.size();
  PutU8(out, static_cast<std::uint8_t>(type));
  PutU32(out, 0);
  payload();
  const auto length = static_cast<std::uint32_t>(out.size() - start - 5);
  for (int i = 0; i < 4; ++i) out[start + 1 + i] = static_cast<char>(length >> (8 * i));
  PutU32(out, Crc32(std::string_view(out).substr(start)));
}

}  // namespace

std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc) {
  const auto& table = CrcTable();
  crc = ~crc;
  for (const char ch : bytes) {
    crc = table[(crc ^ static_cast<std::uint8_t>(ch)) & 0xFF] ^ (crc >> 8);
  }
  return ~crc;
}

std::string JournalHeader(std::uint32_t version) {
  std::string out(kJournalMagic);
  PutU32(out, version);
  return out;
}

void AppendSnapshot(std::string& out, const Record& record) {
  PutEntry(out, JournalEntry::Snapshot, [&] {
    StringOut w{out};
    PutSnapshot(w, record);
  });
}

void AppendOrder(std::string& out, const InternedOrder& order) {
  PutEntry(out, JournalEntry::Order, [&] { PutOrder(out, order); });
}

void AppendChange(std::string& out, const Change& change) {
  switch (change.kind) {
    case ChangeKind::Spin:
      PutEntry(out, JournalEntry::Spin, [&] {
        PutSpin(out, change.spin);
        if (change.time != kNoTime) PutI64(out, change.time);
      });
      return;
    case ChangeKind::Remove:
      PutEntry(out, JournalEntry::Remove, [&] { PutU32(out, change.index); });
      return;
    case ChangeKind::Correct:
      PutEntry(out, JournalEntry::Correct, [&] {
        PutU32(out, change.index);
        PutI16(out, change.spin.value);
      });
      return;
    case ChangeKind::ClearAll:
    case ChangeKind::Open:
    case ChangeKind::NewSimulation:
    case ChangeKind::Paste:
      PutEntry(out, JournalEntry::Replace, [&] {
        PutU8(out, static_cast<std::uint8_t>(change.kind));
        StringOut w{out};
        PutSpins(w, change.spins);
        // One time a spin, without a count: the spins' count says how many.
        for (const EntryTime time : change.times) PutI64(out, time);
      });
      return;
    case ChangeKind::Undo:
      PutEntry(out, JournalEntry::Undo, [] {});
      return;
    case ChangeKind::Redo:
      PutEntry(out, JournalEntry::Redo, [] {});
      return;
  }
}

namespace {

// The bytes of the record's snapshot entry, so that the file is made at its size at once:
// grown by doubling, a full record's would hold twice its size and more as it moved.
std::size_t SnapshotEntryBytes(const Record& record) {
  std::size_t n =
      kEntryOverhead + 4 + record.Orders().size() * kOrderBytes + 4 + record.size() * kSpinBytes;
  for (const auto* history : {&record.UndoHistory(), &record.RedoHistory()}) {
    n += 4;
    for (const RecordChange& change : *history)
      n += kChangeBytes + change.spins.size() * kSpinBytes;
  }
  if (HasTimes(record)) {
    n += 4 + record.Times().size() * kTimeBytes;
    for (const auto* history : {&record.UndoHistory(), &record.RedoHistory()}) {
      for (const RecordChange& change : *history)
        n += journal_bytes::kChangeTimes + change.times.size() * kTimeBytes;
    }
  }
  return n;
}

}  // namespace

std::size_t JournalFileSize(const Record& record) {
  return kJournalHeaderSize + SnapshotEntryBytes(record);
}

namespace {

// How much the writer gathers before it hands it to the sink.
constexpr std::size_t kWritePiece = std::size_t{64} << 10;

// Bytes gathered a piece at a time; the checksum covers those passed while `counting`.
class PieceWriter {
 public:
  explicit PieceWriter(const JournalSink& sink) : sink_(sink) { buffer_.reserve(2 * kWritePiece); }

  std::string& out() { return buffer_; }
  // Hands the bytes on once a piece is full.
  void Check() {
    if (buffer_.size() >= kWritePiece) Pass();
  }
  void Pass() {
    if (error_ == 0 && !buffer_.empty()) {
      if (counting_) crc_ = Crc32(buffer_, crc_);
      error_ = sink_(buffer_);
    }
    buffer_.clear();
  }
  void Count(bool on) {
    Pass();
    counting_ = on;
  }
  std::uint32_t crc() const { return crc_; }
  int error() const { return error_; }

 private:
  const JournalSink& sink_;
  std::string buffer_;
  std::uint32_t crc_ = 0;
  bool counting_ = false;
  int error_ = 0;
};

}  // namespace

int WriteJournalFile(const Record& record, const JournalSink& sink) {
  PieceWriter w(sink);
  w.out() += JournalHeader();
  w.Count(true);
  std::string& out = w.out();
  PutU8(out, static_cast<std::uint8_t>(JournalEntry::Snapshot));
  PutU32(out, static_cast<std::uint32_t>(SnapshotEntryBytes(record) - kEntryOverhead));
  PutSnapshot(w, record);
  w.Count(false);
  PutU32(out, w.crc());
  w.Pass();
  return w.error();
}

std::string JournalFileFor(const Record& record) {
  std::string out;
  out.reserve(kJournalHeaderSize + SnapshotEntryBytes(record));
  out += JournalHeader();
  AppendSnapshot(out, record);
  return out;
}
}  // namespace vornix
