#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

#include "record/journal_format.hpp"

namespace vornix {
namespace {

constexpr std::size_t kEntryOverhead = journal_bytes::kEntryOverhead;
constexpr std::size_t kSpinBytes = journal_bytes::kSpin;
constexpr std::size_t kOrderBytes = journal_bytes::kOrder;
constexpr std::size_t kChangeBytes = journal_bytes::kChange;
constexpr std::size_t kTimeBytes = journal_bytes::kTime;

// How much the reader asks its source for at once: entries smaller than this are read
// many at a time, a larger one in pieces of this size.
constexpr std::size_t kReadAhead = std::size_t{64} << 10;

// The source's bytes from `base` on, as far as the last read reached.
class Window {
 public:
  explicit Window(JournalSource& source) : source_(source), size_(source.Size()) {}

  std::uint64_t size() const { return size_; }

  // The `n` bytes from `pos` in `bytes`, fewer where the source ends: a view that the next
  // call may end. 0, or the errno of a read that failed.
  int Bytes(std::uint64_t pos, std::size_t n, std::string_view& bytes) {
    if (pos >= base_ && n <= view_.size() && pos - base_ <= view_.size() - n) {
      bytes = view_.substr(static_cast<std::size_t>(pos - base_), n);
      return 0;
    }
    const std::uint64_t rest = size_ - std::min(pos, size_);
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(std::max(n, kReadAhead), rest));
    // A large entry's buffer goes once that entry has been read.
    if (want <= kReadAhead && buffer_.capacity() > 2 * kReadAhead) std::string().swap(buffer_);
    base_ = pos;
    view_ = {};
    if (const int error = source_.Read(pos, want, buffer_, view_)) {
      view_ = {};
      return error;
    }
    if (view_.size() > want) view_ = view_.substr(0, want);
    bytes = view_.substr(0, std::min(n, view_.size()));
    return 0;
  }

 private:
  JournalSource& source_;
  const std::uint64_t size_;
  std::uint64_t base_ = 0;
  std::string_view view_;
  std::string buffer_;
};

// Reads little-endian fields; any read past the end sets `ok` false and yields 0. An
// entry's payload is either bytes in memory, whole, or read from the source a piece of
// kReadAhead at a time, with the entry's checksum computed as the pieces come.
class Reader {
 public:
  explicit Reader(std::string_view data) : data_(data) {}
  // The `length` bytes from `pos` of `window`; `crc` is the checksum of the entry's
  // bytes before them.
  Reader(Window& window, std::uint64_t pos, std::size_t length, std::uint32_t crc)
      : window_(&window), next_(pos), left_(length), crc_(crc) {}

  bool ok() const { return ok_; }
  std::size_t remaining() const { return data_.size() - pos_ + left_; }

  std::uint8_t U8() {
    if (!Need(1)) return 0;
    if (pos_ == data_.size() && !Refill()) {
      ok_ = false;
      return 0;
    }
    return static_cast<std::uint8_t>(data_[pos_++]);
  }
  std::uint16_t U16() {
    const std::uint16_t lo = U8();
    return static_cast<std::uint16_t>(lo | (U8() << 8));
  }
  std::uint32_t U32() {
    const std::uint32_t lo = U16();
    return lo | (static_cast<std::uint32_t>(U16()) << 16);
  }
  std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
  std::int64_t I64() {
    const std::uint64_t lo = U32();
    return static_cast<std::int64_t>(lo | (static_cast<std::uint64_t>(U32()) << 32));
  }
  bool Need(std::size_t n) {
    if (!ok_ || remaining() < n) ok_ = false;
    return ok_;
  }

  // Every byte read, and the entry whole: for a payload read in pieces, its checksum is
  // also right. What a change does to the record waits for this.
  bool Whole() { return ok_ && remaining() == 0 && (window_ == nullptr || Seal() == Sealed::Good); }

  enum class Sealed { Good, Short, Wrong, Failed };
  // Reads what is left of the entry and its checksum: Short when the source ended
  // sooner than its size said, Failed when a read failed (`error`).
  Sealed Seal() {
    if (sealed_) return *sealed_;
    data_ = {};
    pos_ = 0;
    while (left_ > 0 && Refill()) data_ = {};
    std::string_view tail;
    if (error_ == 0 && !short_) error_ = window_->Bytes(next_, 4, tail);
    if (error_ != 0) {
      sealed_ = Sealed::Failed;
    } else if (short_ || tail.size() < 4) {
      sealed_ = Sealed::Short;
    } else {
      Reader crc(tail);
      sealed_ = crc.U32() == crc_ ? Sealed::Good : Sealed::Wrong;
    }
    return *sealed_;
  }
  int error() const { return error_; }

 private:
  // The next piece of the payload; false when there is none.
  bool Refill() {
    if (window_ == nullptr || left_ == 0 || error_ != 0) return false;
    const std::size_t want = std::min(left_, kReadAhead);
    std::string_view piece;
    if ((error_ = window_->Bytes(next_, want, piece)) != 0) {
      left_ = 0;
      return false;
    }
    if (piece.size() < want) {
      short_ = true;
      left_ = 0;
    } else {
      left_ -= want;
    }
    crc_ = Crc32(piece, crc_);
    next_ += piece.size();
    data_ = piece;
    pos_ = 0;
    return !piece.empty();
  }

  std::string_view data_;
  std::size_t pos_ = 0;
  bool ok_ = true;
  Window* window_ = nullptr;
  std::uint64_t next_ = 0;
  std::size_t left_ = 0;
  std::uint32_t crc_ = 0;
  int error_ = 0;
  bool short_ = false;
  std::optional<Sealed> sealed_;
};

RecordedSpin ReadSpin(Reader& in) {
  RecordedSpin spin;
  spin.value = in.I16();
  const std::uint8_t listed = in.U8();
  if (listed > 1) in.Need(static_cast<std::size_t>(-1));  // only 0 and 1 are written
  spin.listed = listed == 1;
  spin.order = in.U32();
  return spin;
}

std::vector<RecordedSpin> ReadSpins(Reader& in) {
  const std::uint32_t n = in.U32();
  // The count must fit the bytes that are there before anything is reserved for it.
  if (n > Record::kSpinLimit || !in.Need(std::size_t{n} * kSpinBytes)) {
    in.Need(static_cast<std::size_t>(-1));
    return {};
  }
  std::vector<RecordedSpin> spins;
  spins.reserve(n);
  for (std::uint32_t i = 0; i < n; ++i) spins.push_back(ReadSpin(in));
  return spins;
}

// `n` times, one a spin; the record judges what they say.
EntryTimes ReadTimes(Reader& in, std::size_t n) {
  if (!in.Need(n * kTimeBytes)) return {};
  EntryTimes times;
  times.reserve(n);
  for (std::size_t i = 0; i < n; ++i) times.push_back(in.I64());
  return times;
}

// A list of times with its count, which is 0 or `spins`.
EntryTimes ReadCountedTimes(Reader& in, std::size_t spins) {
  const std::uint32_t n = in.U32();
  if (n != 0 && n != spins) {
    in.Need(static_cast<std::size_t>(-1));
    return {};
  }
  return ReadTimes(in, n);
}

InternedOrder ReadOrder(Reader& in) {
  InternedOrder order;
  order.pockets = in.U8();
  WheelOrder::Entries entries{};
  for (auto& e : entries) e = in.I16();
  order.order.Assign(entries);
  return order;
}

RecordChange ReadChange(Reader& in) {
  RecordChange change;
  const std::uint8_t kind = in.U8();
  if (kind >= kChangeKindCount) in.Need(static_cast<std::size_t>(-1));
  change.kind = static_cast<ChangeKind>(kind < kChangeKindCount ? kind : 0);
  change.index = in.U32();
  change.spin = ReadSpin(in);
  change.spins = ReadSpins(in);
  return change;
}

std::deque<RecordChange> ReadChanges(Reader& in) {
  const std::uint32_t n = in.U32();
  if (n > Record::kUndoDepth || !in.Need(std::size_t{n} * kChangeBytes)) {
    in.Need(static_cast<std::size_t>(-1));
    return {};
  }
  std::deque<RecordChange> changes;
  for (std::uint32_t i = 0; i < n && in.ok(); ++i) changes.push_back(ReadChange(in));
  return changes;
}

bool ReadSnapshot(Reader& in, Record& record) {
  const std::uint32_t orderCount = in.U32();
  if (!in.Need(std::size_t{orderCount} * kOrderBytes)) return false;
  std::vector<InternedOrder> orders;
  orders.reserve(orderCount);
  for (std::uint32_t i = 0; i < orderCount; ++i) orders.push_back(ReadOrder(in));
  std::vector<RecordedSpin> spins = ReadSpins(in);
  std::deque<RecordChange> undo = ReadChanges(in);
  std::deque<RecordChange> redo = ReadChanges(in);
  // A journal of version 1 ends here; a later one goes on with times where any spin has one.
  EntryTimes times;
  if (in.ok() && in.remaining() > 0) {
    times = ReadCountedTimes(in, spins.size());
    for (auto* history : {&undo, &redo}) {
      for (RecordChange& change : *history) {
        change.time = in.I64();
        change.times = ReadCountedTimes(in, change.spins.size());
      }
    }
  }
  if (!in.Whole()) return false;
  return record.Assign(std::move(orders), std::move(spins), std::move(undo), std::move(redo),
                       std::move(times));
}

// Applies one change entry; false when it is malformed or does not fit the record.
bool ApplyEntry(JournalEntry type, Reader& in, Record& record) {
  bool applied = false;
  switch (type) {
    case JournalEntry::Order: {
      const InternedOrder order = ReadOrder(in);
      if (!in.Whole() || (order.pockets != 37 && order.pockets != 38)) {
        return false;
      }
      const std::size_t before = record.Orders().size();
      record.Intern(order.order, order.pockets);
      // The writer names each order once: an order met again is no journal of ours.
      applied = record.Orders().size() == before + 1;
      break;
    }
    case JournalEntry::Spin: {
      const RecordedSpin spin = ReadSpin(in);
      // Version 1 has no time; a later journal writes one for a spin entered by hand.
      const EntryTime time = in.remaining() == kTimeBytes ? in.I64() : kNoTime;
      applied = in.Whole() && record.Apply(Change::Add(spin, time));
      break;
    }
    case JournalEntry::Remove: {
      const std::uint32_t index = in.U32();
      applied = in.Whole() && record.Apply(Change::Remove(index));
      break;
    }
    case JournalEntry::Correct: {
      const std::uint32_t index = in.U32();
      const std::int16_t value = in.I16();
      applied = in.Whole() && record.Apply(Change::Correct(index, value));
      break;
    }
    case JournalEntry::Replace: {
      const std::uint8_t kind = in.U8();
      std::vector<RecordedSpin> spins = ReadSpins(in);
      // Times, one a spin, follow where any spin has one.
      EntryTimes times;
      if (in.ok() && in.remaining() > 0) times = ReadTimes(in, spins.size());
      applied = in.Whole() && kind < kChangeKindCount &&
                ReplacesRecord(static_cast<ChangeKind>(kind)) &&
                record.Apply(Change::Replace(static_cast<ChangeKind>(kind), std::move(spins),
                                             std::move(times)));
      break;
    }
    case JournalEntry::Undo:
      applied = in.Whole() && record.Apply(Change::Undo());
      break;
    case JournalEntry::Redo:
      applied = in.Whole() && record.Apply(Change::Redo());
      break;
    case JournalEntry::Snapshot:
      return false;
  }
  return applied && in.ok() && in.remaining() == 0;
}

}  // namespace

namespace {

// Judges the header; false, with the damage set, when the entries after it are not to
// be read.
bool ReadHeader(std::string_view bytes, JournalContents& result) {
  if (bytes.size() < kJournalHeaderSize) {
    // A header cut short is a journal torn at its start; anything else is not ours.
    const bool ourStart = kJournalMagic.substr(0, std::min(bytes.size(), kJournalMagic.size())) ==
                          bytes.substr(0, std::min(bytes.size(), kJournalMagic.size()));
    result.damage = ourStart ? JournalDamage::Torn : JournalDamage::Foreign;
    return false;
  }
  if (bytes.substr(0, kJournalMagic.size()) != kJournalMagic) {
    result.damage = JournalDamage::Foreign;
    return false;
  }
  Reader header(bytes.substr(kJournalMagic.size(), 4));
  const std::uint32_t version = header.U32();
  if (version > kJournalVersion) {
    result.damage = JournalDamage::Newer;
    result.version = version;
    return false;
  }
  if (version == 0) {
    result.damage = JournalDamage::Corrupt;
    return false;
  }
  return true;
}

// Bytes in memory, handed out in place.
class BytesSource : public JournalSource {
 public:
  explicit BytesSource(std::string_view bytes) : bytes_(bytes) {}
  std::uint64_t Size() const override { return bytes_.size(); }
  int Read(std::uint64_t offset, std::size_t n, std::string&, std::string_view& bytes) override {
    bytes = offset < bytes_.size() ? bytes_.substr(static_cast<std::size_t>(offset), n)
                                   : std::string_view();
    return 0;
  }

 private:
  std::string_view bytes_;
};

}  // namespace

JournalContents ReadJournal(JournalSource& source, int* error) {
  JournalContents result;
  Window window(source);
  std::string_view bytes;
  if ((*error = window.Bytes(0, kJournalHeaderSize, bytes)) != 0) return {};
  if (!ReadHeader(bytes, result)) return result;

  std::uint64_t pos = kJournalHeaderSize;
  result.soundBytes = pos;
  bool snapshotRead = false;
  while (pos < window.size()) {
    const std::uint64_t rest = window.size() - pos;
    if ((*error = window.Bytes(pos, 5, bytes)) != 0) return {};
    Reader head(bytes);
    const std::uint8_t type = head.U8();
    const std::uint32_t length = head.U32();
    if (!head.ok() || rest < kEntryOverhead || rest - kEntryOverhead < length) {
      result.damage = JournalDamage::Torn;
      break;
    }
    // An entry larger than any this program writes is not read at all.
    const std::size_t size = kEntryOverhead + length;
    if (size > kMaxJournalEntryBytes) {
      result.damage = JournalDamage::Corrupt;
      break;
    }
    const auto entry = static_cast<JournalEntry>(type);
    // Reads the entry's payload from `payload` into the record; false when it is wrong.
    const auto take = [&](Reader& payload) {
      bool good = false;
      if (!snapshotRead) {
        good = entry == JournalEntry::Snapshot && ReadSnapshot(payload, result.record);
        snapshotRead = good;
      } else if (type >= static_cast<std::uint8_t>(JournalEntry::Order) &&
                 type <= static_cast<std::uint8_t>(JournalEntry::Redo)) {
        good = ApplyEntry(entry, payload, result.record);
        if (good) ++result.changes;
      }
      return good;
    };
    if (size > kReadAhead) {
      // A large entry (a full record's snapshot) is read a piece at a time, and judged as
      // a whole one would be: torn, then its checksum, then its contents.
      Reader payload(window, pos + 5, length, Crc32(bytes.substr(0, 5)));
      const bool good = take(payload);
      const Reader::Sealed sealed = payload.Seal();
      if (sealed == Reader::Sealed::Failed) {
        *error = payload.error();
        return {};
      }
      if (sealed != Reader::Sealed::Good || !good) {
        result.damage =
            sealed == Reader::Sealed::Short ? JournalDamage::Torn : JournalDamage::Corrupt;
        break;
      }
    } else {
      if ((*error = window.Bytes(pos, size, bytes)) != 0) return {};
      if (bytes.size() < size) {
        // The file ended sooner than its size said.
        result.damage = JournalDamage::Torn;
        break;
      }
      Reader tail(bytes.substr(5 + length, 4));
      if (Crc32(bytes.substr(0, 5 + length)) != tail.U32()) {
        result.damage = JournalDamage::Corrupt;
        break;
      }
      Reader payload(bytes.substr(5, length));
      if (!take(payload)) {
        result.damage = JournalDamage::Corrupt;
        break;
      }
    }
    pos += size;
    result.soundBytes = static_cast<std::size_t>(pos);
  }
  if (!snapshotRead && result.damage == JournalDamage::None) result.damage = JournalDamage::Torn;
  return result;
}

JournalContents ReadJournal(std::string_view bytes) {
  BytesSource source(bytes);
  int error = 0;
  return ReadJournal(source, &error);
}

}  // namespace vornix
