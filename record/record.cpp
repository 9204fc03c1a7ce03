/*
 * Keeps the spins, an optional list of entry times in step with them, and two histories of
 * reversible entries. Apply checks that the fields a kind does not use are at their defaults, then
 * hands the change to one private method per kind. Removals, corrections and replacements pass
 * through Swap, which leaves in the entry whatever the record just lost, and Push then files it
 * for undo. Undo and Redo run the same Swap on the newest entry and move it to the other history.
 * Assign instead checks a whole state in a separate Record and moves it in at the end.
 */
#include "record/record.hpp"

#include <algorithm>
#include <utility>

namespace vornix {

bool InternedOrder::Holds(SpinValue value) const {
  if (!IsSpinValue(value)) return false;
  // Only the drawn entries count: with 37 pockets, a value sitting in entry 37 is not held. The
  // clamp keeps the loop inside the array for any pocket count.
  const int n = std::clamp(pockets, 0, WheelOrder::kSize);
  for (int p = 0; p < n; ++p) {
    if (order[p] == value) return true;
  }
  return false;
}

const char* ChangeKindCaption(ChangeKind kind) {
  switch (kind) {
    case ChangeKind::Spin:
      return "spin";
    case ChangeKind::Remove:
      return "removal";
    case ChangeKind::Correct:
      return "correction";
    case ChangeKind::ClearAll:
      return "Clear all";
    case ChangeKind::Open:
      return "Open";
    case ChangeKind::NewSimulation:
      return "New Simulation";
    case ChangeKind::Paste:
      return "Paste";
    case ChangeKind::Undo:
      return "undo";
    case ChangeKind::Redo:
      return "redo";
  }
  return "change";
}

// Equal entries with a different pocket count are two orders, since the count decides which
// numbers are held. New orders go at the end, so indexes already stored in spins stay valid.
std::uint32_t Record::Intern(const WheelOrder& order, int pockets) {
  for (std::size_t i = 0; i < orders_.size(); ++i) {
    if (orders_[i].pockets == pockets && orders_[i].order == order) {
      return static_cast<std::uint32_t>(i);
    }
  }
  orders_.push_back(InternedOrder{order, pockets});
  return static_cast<std::uint32_t>(orders_.size() - 1);
}

bool TimesFit(const EntryTimes& times, std::size_t spins) {
  if (!times.empty() && times.size() != spins) return false;
  // kNoTime is 0 and passes, so a list may mix timed and untimed spins.
  return std::none_of(times.begin(), times.end(), [](EntryTime t) { return t < 0; });
}

void DropEmptyTimes(EntryTimes& times) {
  if (std::all_of(times.begin(), times.end(), [](EntryTime t) { return t == kNoTime; })) {
    // Swapping with a temporary gives the storage back as well, which clear() need not do.
    EntryTimes().swap(times);
  }
}

std::optional<double> SpinsPerHour(const EntryTimes& times, std::size_t first, std::size_t end) {
  // An empty time list makes the range empty, so the answer is none. Times need not rise with the
  // index, hence the search for both extremes. Times 1,000, 1,801,000 and 3,601,000 span one hour
  // and give 3 spins an hour.
  end = std::min(end, times.size());
  std::size_t timed = 0;
  EntryTime earliest = 0;
  EntryTime latest = 0;
  for (std::size_t i = first; i < end; ++i) {
    const EntryTime t = times[i];
    if (t == kNoTime) continue;
    if (timed == 0 || t < earliest) earliest = t;
    if (timed == 0 || t > latest) latest = t;
    ++timed;
  }
  // Equal extremes would divide by zero.
  if (timed < 2 || latest <= earliest) return std::nullopt;
  constexpr double kMsPerHour = 3'600'000.0;
  return static_cast<double>(timed) / (static_cast<double>(latest - earliest) / kMsPerHour);
}

void Record::PutTime(std::size_t index, EntryTime time) {
  if (time == kNoTime && times_.empty()) return;
  // The spin is already in spins_, so size() - 1 is the number of spins before it. When a fourth
  // spin is the first with a time, three kNoTime entries are filled in and its time is then
  // inserted at index 3.
  if (times_.empty()) times_.assign(spins_.size() - 1, kNoTime);
  times_.insert(times_.begin() + static_cast<std::ptrdiff_t>(index), time);
}

EntryTime Record::TakeTime(std::size_t index) {
  if (times_.empty()) return kNoTime;
  const EntryTime time = times_[index];
  times_.erase(times_.begin() + static_cast<std::ptrdiff_t>(index));
  // Taking out an untimed spin cannot leave a timed list without times, so the scan runs only
  // after a real time has gone.
  if (time != kNoTime) DropEmptyTimes(times_);
  return time;
}

bool Record::Sound(const RecordedSpin& spin) const {
  // The order check is what lets other code index orders_ with a spin's order without testing it
  // again.
  return IsSpinValue(spin.value) && spin.order < orders_.size();
}

bool Record::Sound(const std::vector<RecordedSpin>& spins) const {
  if (spins.size() > kSpinLimit) return false;
  return std::all_of(spins.begin(), spins.end(), [&](const RecordedSpin& s) { return Sound(s); });
}

bool Record::Sound(const RecordChange& change) const {
  // Undo and Redo are commands that walk the history, so they are refused as entries of it.
  if (static_cast<int>(change.kind) >= kChangeKindCount) return false;
  switch (change.kind) {
    case ChangeKind::ClearAll:
    case ChangeKind::Open:
    case ChangeKind::NewSimulation:
    case ChangeKind::Paste:
      // A whole-record change uses no single spin: its `spin` names no wheel order, and a
      // record with no order yet can hold such a change.
      return Sound(change.spins) && change.time == kNoTime &&
             TimesFit(change.times, change.spins.size());
    // A correction leaves the spin's time in the record, so its entry must carry none. The index
    // is not checked here: whether it fits depends on the record at the moment the entry is
    // walked, and Swap tests it then.
    case ChangeKind::Correct:
      return Sound(change.spin) && change.spins.empty() && change.time == kNoTime &&
             change.times.empty();
    default:
      return Sound(change.spin) && change.spins.empty() && change.time >= 0 && change.times.empty();
  }
}

// Each case tests limits and places before it touches anything, so a false result leaves both the
// record and the entry as they were.
bool Record::Swap(RecordChange& change, bool forward) {
  switch (change.kind) {
    case ChangeKind::Spin:
      if (forward) {
        if (spins_.size() >= kSpinLimit) return false;
        spins_.push_back(change.spin);
        PutTime(spins_.size() - 1, change.time);
      } else {
        if (spins_.empty()) return false;
        change.spin = spins_.back();
        spins_.pop_back();
        // After pop_back, size() is the old index of the spin just taken: with five spins it is
        // now 4, and times_ still has its entry 4.
        change.time = TakeTime(spins_.size());
      }
      return true;
    case ChangeKind::Remove:
      if (forward) {
        if (change.index >= spins_.size()) return false;
        change.spin = spins_[change.index];
        spins_.erase(spins_.begin() + change.index);
        change.time = TakeTime(change.index);
      } else {
        // Unlike removal, reinsertion accepts an index equal to size(): taking spin 4 out of five
        // leaves four, and undoing that inserts at 4, the end.
        if (change.index > spins_.size() || spins_.size() >= kSpinLimit) return false;
        spins_.insert(spins_.begin() + change.index, change.spin);
        PutTime(change.index, change.time);
      }
      return true;
    case ChangeKind::Correct:
      if (change.index >= spins_.size()) return false;
      // Exchanging the values is its own inverse, so the direction does not matter. The spin's
      // order and listed flag stay in place.
      std::swap(spins_[change.index].value, change.spin.value);
      return true;
    case ChangeKind::ClearAll:
    case ChangeKind::Open:
    case ChangeKind::NewSimulation:
    case ChangeKind::Paste:
      spins_.swap(change.spins);
      times_.swap(change.times);
      return true;
    case ChangeKind::Undo:
    case ChangeKind::Redo:
      break;
  }
  return false;
}

void Record::Push(RecordChange change) {
  // A new change starts from the present state, so the undone entries no longer fit it and are
  // dropped.
  redo_.clear();
  undoPayload_ += change.spins.size();
  undo_.push_back(std::move(change));
  // Oldest entries go first. If each entry keeps 5,000 spins, 100 of them hold 500,000, above the
  // payload limit, yet all stay; the 101st pushes out one. Past kUndoDepth entries are dropped
  // whatever they hold.
  while (undo_.size() > kUndoDepth ||
         (undo_.size() > kUndoKept && undoPayload_ > kUndoPayloadLimit)) {
    undoPayload_ -= undo_.front().spins.size();
    undo_.pop_front();
  }
}

bool Record::Add(RecordedSpin spin, EntryTime time) {
  if (!Sound(spin) || time < 0 || spins_.size() >= kSpinLimit) return false;
  spins_.push_back(spin);
  PutTime(spins_.size() - 1, time);
  // The entry's index stays 0 because Swap adds and takes this kind at the newest end without
  // reading it.
  Push(RecordChange{ChangeKind::Spin, 0, spin, {}, time, {}});
  return true;
}

bool Record::Remove(std::size_t index) {
  RecordChange change{ChangeKind::Remove, static_cast<std::uint32_t>(index), {}, {}};
  // Swap fills the entry with the removed spin and its time, which a later undo puts back.
  if (index >= spins_.size() || !Swap(change, true)) return false;
  Push(std::move(change));
  return true;
}

bool Record::Correct(std::size_t index, SpinValue value) {
  if (index >= spins_.size()) return false;
  const RecordedSpin& spin = spins_[index];
  // The value is tested against the order this spin was scored under, which may differ from that
  // of other spins.
  if (spin.value == value || !orders_[spin.order].Holds(value)) return false;
  RecordChange change{ChangeKind::Correct, static_cast<std::uint32_t>(index), spin, {}};
  // The entry goes into Swap with the new value and comes out with the old one: correcting 17 to 5
  // leaves 5 in the record and 17 in the entry.
  change.spin.value = value;
  Swap(change, true);
  Push(std::move(change));
  return true;
}

bool Record::Replace(ChangeKind kind, std::vector<RecordedSpin> spins, EntryTimes times) {
  if (!ReplacesRecord(kind)) return false;
  if (!Sound(spins) || !TimesFit(times, spins.size())) return false;
  DropEmptyTimes(times);
  RecordChange change{kind, 0, {}, std::move(spins), kNoTime, std::move(times)};
  // The entry brings the new record in and takes the old one out, so Push counts the replaced
  // spins. Clearing 500 spins enters with an empty list and adds 500 to the payload.
  Swap(change, true);
  Push(std::move(change));
  return true;
}

bool Record::Undo() {
  if (undo_.empty()) return false;
  // The swap puts the spins in force into the entry: what it kept until now is what
  // leaves the count.
  const std::size_t kept = undo_.back().spins.size();
  if (!Swap(undo_.back(), false)) return false;
  undoPayload_ -= kept;
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  return true;
}

bool Record::Redo() {
  if (redo_.empty() || !Swap(redo_.back(), true)) return false;
  // Counted after the swap, when the entry again holds the replaced record. Entries in redo_ are
  // not part of undoPayload_.
  undoPayload_ += redo_.back().spins.size();
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  return true;
}

bool Record::Apply(const Change& change) {
  const bool noSpin = change.spin == RecordedSpin{};
  const bool noSpins = change.spins.empty() && change.times.empty();
  const bool noTime = change.time == kNoTime;
  bool applied = false;
  switch (change.kind) {
    case ChangeKind::Spin:
      applied = change.index == 0 && noSpins && Add(change.spin, change.time);
      break;
    case ChangeKind::Remove:
      applied = noSpin && noSpins && noTime && Remove(change.index);
      break;
    case ChangeKind::Correct:
      applied = noSpins && noTime && Correct(change.index, change.spin.value);
      break;
    case ChangeKind::ClearAll:
    case ChangeKind::Open:
    case ChangeKind::NewSimulation:
    case ChangeKind::Paste:
      applied =
          change.index == 0 && noSpin && noTime && Replace(change.kind, change.spins, change.times);
      break;
    case ChangeKind::Undo:
    case ChangeKind::Redo:
      applied = change.index == 0 && noSpin && noSpins && noTime &&
                (change.kind == ChangeKind::Undo ? Undo() : Redo());
      break;
  }
  // The revision is raised here once for any kind, so an undo also moves it forward, not back.
  if (applied) ++revision_;
  return applied;
}

std::string ChangeText(const Change& change, SpinValue previous) {
  switch (change.kind) {
    case ChangeKind::Spin:
      return "spin " + SpinText(change.spin.value);
    case ChangeKind::Remove:
      return "removal of spin " + SpinText(change.spin.value);
    case ChangeKind::Correct:
      return "correction of " + SpinText(previous) + " to " + SpinText(change.spin.value);
    default:
      return ChangeKindCaption(change.kind);
  }
}

namespace {

// An entry of the undo history as the change it stands for, going from `from` to `to`
// when it is a correction.
std::string Describe(const RecordChange& entry, SpinValue from, SpinValue to) {
  Change change{entry.kind, entry.index, entry.spin, {}, kNoTime, {}};
  // The entry's own value may be the old one, so the caption takes the new value from the caller.
  if (entry.kind == ChangeKind::Correct) change.spin.value = to;
  return ChangeText(change, from);
}

}  // namespace

std::string Record::UndoText() const {
  if (undo_.empty()) return {};
  const RecordChange& change = undo_.back();
  // A correction in force holds the old value in the change and the new one in the record.
  SpinValue now = 0;
  if (change.kind == ChangeKind::Correct && change.index < spins_.size()) {
    now = spins_[change.index].value;
  }
  return Describe(change, change.spin.value, now);
}

std::string Record::RedoText() const {
  if (redo_.empty()) return {};
  const RecordChange& change = redo_.back();
  SpinValue now = 0;
  if (change.kind == ChangeKind::Correct && change.index < spins_.size()) {
    now = spins_[change.index].value;
  }
  // The reverse of UndoText: once a correction is undone, the record holds the old value and the
  // entry the new one. Both captions for 17 corrected to 5 therefore read "correction of 17 to 5".
  return Describe(change, now, change.spin.value);
}

std::size_t Record::ListedCount() const {
  return static_cast<std::size_t>(
      std::count_if(spins_.begin(), spins_.end(), [](const RecordedSpin& s) { return s.listed; }));
}

std::size_t Record::IndexOfRow(std::size_t row) const {
  // Walks from the newest spin, skipping unlisted ones. With spins 0 and 2 listed and 1 not, row 0
  // gives 2, row 1 gives 0 and row 2 gives npos.
  for (std::size_t i = spins_.size(); i-- > 0;) {
    if (!spins_[i].listed) continue;
    if (row == 0) return i;
    --row;
  }
  return npos;
}

bool Record::Assign(std::vector<InternedOrder> orders, std::vector<RecordedSpin> spins,
                    std::deque<RecordChange> undo, std::deque<RecordChange> redo,
                    EntryTimes times) {
  Record next;
  // The orders must be in place first, because Sound checks each spin's order index against them.
  next.orders_ = std::move(orders);
  for (const InternedOrder& o : next.orders_) {
    if (o.pockets != 37 && o.pockets != 38) return false;
  }
  if (!next.Sound(spins) || !TimesFit(times, spins.size())) return false;
  for (auto* history : {&undo, &redo}) {
    if (history->size() > kUndoDepth) return false;
    for (RecordChange& change : *history) {
      if (!next.Sound(change)) return false;
      DropEmptyTimes(change.times);
    }
  }
  DropEmptyTimes(times);
  next.spins_ = std::move(spins);
  next.times_ = std::move(times);
  next.undo_ = std::move(undo);
  next.redo_ = std::move(redo);
  for (const RecordChange& change : next.undo_) next.undoPayload_ += change.spins.size();
  // Continues this record's own count, so the revision differs from the one before the state was
  // taken.
  next.revision_ = revision_ + 1;
  *this = std::move(next);
  return true;
}

bool Record::SameOrders(const Record& other) const {
  // Relies on both records having equally many orders; operator== compares the sizes before it
  // calls this.
  for (std::size_t i = 0; i < orders_.size(); ++i) {
    if (orders_[i].pockets != other.orders_[i].pockets ||
        !(orders_[i].order == other.orders_[i].order)) {
      return false;
    }
  }
  return true;
}

}  // namespace vornix
