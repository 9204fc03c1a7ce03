#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "wheel/spin_value.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

// One spin of the record: its value, the wheel order it was scored under (an index into
// the record's interned orders) and whether the history list shows it. A spin clicked
// while the simulation timer runs is counted but not listed, and stays so on replay.
struct RecordedSpin {
  SpinValue value = 0;
  bool listed = true;
  std::uint32_t order = 0;

  friend bool operator==(const RecordedSpin&, const RecordedSpin&) = default;
};

// When a spin was entered by hand (clicked, typed, pasted, imported): milliseconds since
// the epoch, UTC. Simulated and opened spins have none (kNoTime).
using EntryTime = std::int64_t;
inline constexpr EntryTime kNoTime = 0;

// The times of a list of spins, in step with it: empty when none of them has a time (so a
// record of simulated or opened spins keeps no times at all), else one a spin, kNoTime
// where a spin has none.
using EntryTimes = std::vector<EntryTime>;

// A wheel order as spins refer to it: its entries and how many of them the wheel draws
// (37 or 38), which says which numbers it holds.
struct InternedOrder {
  WheelOrder order;
  int pockets = 38;

  bool Holds(SpinValue value) const;
};

// What a change does. The first seven are what an entry of the undo history reverses; Undo
// and Redo walk that history. The values up to Paste are written in journals: new kinds go
// after Paste, before Undo, which no journal entry names by its value.
enum class ChangeKind : std::uint8_t {
  Spin,           // a spin added at the newest end
  Remove,         // a spin taken out
  Correct,        // a spin's value changed in place
  ClearAll,       // the whole record replaced by nothing
  Open,           // the whole record replaced by a file's spins
  NewSimulation,  // the whole record cleared to start a simulation
  Paste,          // spins from outside (a pasted text, an imported file) added as one change
  Undo,
  Redo,
};
// The kinds an entry of the undo history holds: Spin to Paste.
inline constexpr int kChangeKindCount = 7;

// ClearAll, Open, NewSimulation and Paste: the record becomes a given list of spins (for
// Paste, the spins in force with the new ones after them), so that one undo takes the
// whole change back.
constexpr bool ReplacesRecord(ChangeKind kind) {
  return kind == ChangeKind::ClearAll || kind == ChangeKind::Open ||
         kind == ChangeKind::NewSimulation || kind == ChangeKind::Paste;
}

// One change to the record, as a value: what the window asked for, what the journal
// writes and what a caption names. Record::Apply is the only way a record changes.
struct Change {
  ChangeKind kind = ChangeKind::Spin;
  std::uint32_t index = 0;          // Remove, Correct: the spin's place, oldest first
  RecordedSpin spin;                // Spin: the spin; Correct: `spin.value` is the new value
  std::vector<RecordedSpin> spins;  // ClearAll, Open, NewSimulation: the record to be
  EntryTime time = kNoTime;         // Spin: when it was entered
  EntryTimes times = {};            // the replacements: the times of `spins`
  // A field that the kind does not use keeps its default; Apply refuses a change that
  // breaks this.

  static constexpr std::uint32_t kNoPlace = 0xFFFFFFFFu;

  static Change Add(RecordedSpin spin, EntryTime time = kNoTime) {
    return Change{ChangeKind::Spin, 0, spin, {}, time, {}};
  }
  static Change Remove(std::size_t index) {
    return Change{ChangeKind::Remove, static_cast<std::uint32_t>(index), {}, {}};
  }
  static Change Correct(std::size_t index, SpinValue value) {
    return Change{ChangeKind::Correct, static_cast<std::uint32_t>(index), {value, true, 0}, {}};
  }
  // ClearAll, Open or NewSimulation. Any other kind gives a change that Apply refuses.
  static Change Replace(ChangeKind kind, std::vector<RecordedSpin> spins = {},
                        EntryTimes times = {}) {
    return Change{
        kind, ReplacesRecord(kind) ? 0 : kNoPlace, {}, std::move(spins), kNoTime, std::move(times)};
  }
  static Change Undo() { return Change{ChangeKind::Undo, 0, {}, {}}; }
  static Change Redo() { return Change{ChangeKind::Redo, 0, {}, {}}; }

  friend bool operator==(const Change&, const Change&) = default;
};

// One entry of the undo history. Each kind keeps only what is not in force now, so
// applying, undoing and redoing are swaps: for a correction `spin.value` is the other
// value, for a replacement `spins` is the other record.
struct RecordChange {
  ChangeKind kind = ChangeKind::Spin;
  std::uint32_t index = 0;  // Remove, Correct: the spin's place, oldest first
  RecordedSpin spin;        // Spin, Remove: the spin; Correct: the value not in force
  std::vector<RecordedSpin> spins;
  EntryTime time = kNoTime;  // Spin, Remove: the spin's time
  EntryTimes times = {};     // the replacements: the times of `spins`

  friend bool operator==(const RecordChange&, const RecordChange&) = default;
};

// The record of spins since the last Clear all, oldest first, with the wheel orders they
// were scored under, the undo history of every change to it and a revision that every
// applied change raises. It never touches the statistics: ScoredRecord rebuilds those.
//
// Apply checks what it is given and returns false, changing nothing, when it cannot
// apply, so a damaged journal replayed through it cannot leave the record in a state that
// no sequence of commands could reach. A copy is a snapshot of the record's state.
class Record {
 public:
  static constexpr std::size_t kSpinLimit = 32767;
  // At least this many changes can always be undone...
  static constexpr std::size_t kUndoKept = 100;
  // ... and up to this many, while the replaced records they keep hold at most
  // kUndoPayloadLimit spins in all.
  static constexpr std::size_t kUndoDepth = 1000;
  static constexpr std::size_t kUndoPayloadLimit = 262144;
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  const std::vector<RecordedSpin>& Spins() const { return spins_; }
  const std::vector<InternedOrder>& Orders() const { return orders_; }
  // When each spin was entered: empty while no spin has a time, else one a spin. A
  // correction keeps the spin's time; undo, redo and removal move it with its spin.
  const EntryTimes& Times() const { return times_; }
  EntryTime TimeOf(std::size_t index) const {
    return index < times_.size() ? times_[index] : kNoTime;
  }
  std::size_t size() const { return spins_.size(); }
  // Raised by every applied change (and by Assign); never by a refused one.
  std::uint64_t revision() const { return revision_; }

  // The index of an order equal to this one, added when there is none. Interning is no
  // change to the record: it is not undone, and orders stay for the record's life.
  std::uint32_t Intern(const WheelOrder& order, int pockets);
  bool IsNewOrder(std::uint32_t index) const { return index + 1 == orders_.size(); }

  // The one way the record changes. A spin that is no spin or names no order, a place
  // that does not exist, a correction to a value the spin's own wheel does not hold or
  // to the value it has, an undo or redo with nothing to walk: false, nothing changes.
  bool Apply(const Change& change);

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  // What the next Undo or Redo reverses, e.g. "spin 17", "Clear all"; empty when none.
  std::string UndoText() const;
  std::string RedoText() const;

  // The spins the history list shows, and the record index of list row `row` (0 is the
  // newest listed spin); npos when there is no such row.
  std::size_t ListedCount() const;
  std::size_t IndexOfRow(std::size_t row) const;

  const std::deque<RecordChange>& UndoHistory() const { return undo_; }
  const std::deque<RecordChange>& RedoHistory() const { return redo_; }

  // Takes a whole state at once, as a journal's snapshot holds it. Refuses, changing
  // nothing, a state that breaks the record's rules (a spin that is no spin, an order
  // that does not exist, more spins than the limit, times out of step with their spins).
  bool Assign(std::vector<InternedOrder> orders, std::vector<RecordedSpin> spins,
              std::deque<RecordChange> undo, std::deque<RecordChange> redo, EntryTimes times = {});

  // Takes another record's whole state (a restored journal's) as one more revision of
  // this one.
  void Take(Record&& other) {
    const std::uint64_t next = revision_ + 1;
    *this = std::move(other);
    revision_ = next;
  }

  // The same spins, orders and undo history; the revision is how it got there, not what
  // it holds.
  friend bool operator==(const Record& a, const Record& b) {
    return a.spins_ == b.spins_ && a.times_ == b.times_ && a.undo_ == b.undo_ &&
           a.redo_ == b.redo_ && a.orders_.size() == b.orders_.size() && a.SameOrders(b);
  }

 private:
  bool Add(RecordedSpin spin, EntryTime time);
  bool Remove(std::size_t index);
  bool Correct(std::size_t index, SpinValue value);
  bool Replace(ChangeKind kind, std::vector<RecordedSpin> spins, EntryTimes times);
  bool Undo();
  bool Redo();
  bool SameOrders(const Record& other) const;
  bool Sound(const RecordedSpin& spin) const;
  bool Sound(const std::vector<RecordedSpin>& spins) const;
  bool Sound(const RecordChange& change) const;
  // The time of the spin just put at `index`, and the time of the spin just taken from
  // there: times_ stays empty while no spin has a time.
  void PutTime(std::size_t index, EntryTime time);
  EntryTime TakeTime(std::size_t index);
  // Applies `change` to the record, or reverses it (every kind is its own inverse once
  // the change holds what is not in force). False, changing nothing, if it does not fit.
  bool Swap(RecordChange& change, bool forward);
  void Push(RecordChange change);

  std::vector<RecordedSpin> spins_;
  EntryTimes times_;
  std::vector<InternedOrder> orders_;
  std::deque<RecordChange> undo_;
  std::deque<RecordChange> redo_;
  std::size_t undoPayload_ = 0;  // spins kept by the replacements in undo_
  std::uint64_t revision_ = 0;
};

// What a change is called in the Edit menu's captions: "spin 17", "removal of spin 5",
// "correction of 00 to 5" (`previous` is the value a correction replaces), "Clear all".
std::string ChangeText(const Change& change, SpinValue previous = 0);

// Times fit their spins: none, or one a spin, none before the epoch.
bool TimesFit(const EntryTimes& times, std::size_t spins);
// Spins an hour over the spins [first, end) that have a time: how many they are over the
// hours from the earliest of their times to the latest. None when fewer than two have a
// time, or when all of them were entered at one moment (a single paste).
std::optional<double> SpinsPerHour(const EntryTimes& times, std::size_t first, std::size_t end);

// Times where no spin has one are no times at all: emptied, so that equal records compare
// equal.
void DropEmptyTimes(EntryTimes& times);

const char* ChangeKindCaption(ChangeKind kind);

}  // namespace vornix
