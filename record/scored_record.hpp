#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "record/journal.hpp"
#include "record/record.hpp"
#include "record/spin_history.hpp"
#include "statistics/statistics_store.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

// What an observer of the record is told after each applied change, once.
struct RecordNotice {
  ChangeKind what = ChangeKind::Spin;
  // Which spins, oldest first: the new spin, the spin removed or corrected (its place
  // before the change), or the whole record after a replacement, undo or redo.
  std::size_t first = 0;
  std::size_t count = 0;
  std::uint64_t revision = 0;
  // A new spin: its value. Only the bets it wins change Count and Max. Miss; every other
  // bet's Miss moves by one.
  SpinValue spin = 0;
  // A new spin: whether the history list shows it (it is a new row at the top).
  bool listed = false;
  // Anything may have changed (every kind but a new spin): read the whole state again.
  bool everything = false;
};

using RecordObserver = std::function<void(const RecordNotice&)>;

// The record with what is derived from it and kept with it: the statistics of its spins,
// the history list of its listed spins, and the journal that keeps it across a crash.
// Every change goes through Apply, which changes the record, brings the statistics and
// the list up to date (a new spin is counted, anything else is replayed from the record),
// tells each observer, and hands the change to the journal.
class ScoredRecord {
 public:
  explicit ScoredRecord(MonotonicClock steady = SteadyMs) : steady_(std::move(steady)) {}
  ScoredRecord(const ScoredRecord&) = delete;
  ScoredRecord& operator=(const ScoredRecord&) = delete;

  const vornix::Record& Record() const { return record_; }
  const StatisticsStore& Store() const { return store_; }
  const SpinHistory& History() const { return history_; }

  // The index of the record's copy of a wheel order, interned (and journalled) when new.
  std::uint32_t Intern(const WheelOrder& order, int pockets);

  // False, changing nothing and telling no one, when the record refuses the change. A
  // journal write that fails ends the journal and throws its text (Error), after the
  // change has been applied and told. `urgent`: the journal writes it at once, else
  // within its flush interval (simulated spins).
  bool Apply(const Change& change, bool urgent = true);

  // Observers are told in the order they subscribed. One must not subscribe or
  // unsubscribe another while it is being told. Listening changes nothing in the record,
  // so a reader that holds it const may listen.
  std::size_t Subscribe(RecordObserver observer) const;
  void Unsubscribe(std::size_t id) const;

  // ---- The journal
  // Takes a started journal and, when it restored a record, that record in place of this
  // one (told as one replacement); a record kept here instead goes into the new journal.
  // True when the restored record was taken.
  bool Adopt(Journal::Start& start);
  bool Journalled() const { return journal_ != nullptr; }
  // Writes what waits and lets the journal's folder go, so that a start can take it.
  void CloseJournal();
  // Writes entries still waiting (simulated spins); throws as Apply does on failure.
  void FlushJournal();
  // Writes waiting entries once their flush interval has passed.
  void FlushJournalIfDue();

 private:
  void Rebuild();
  void Tell(const RecordNotice& notice);
  void Journalise(bool urgent);

  vornix::Record record_;
  StatisticsStore store_;
  SpinHistory history_;
  MonotonicClock steady_;
  std::unique_ptr<Journal> journal_;
  std::string entries_;  // journal entries of the change under way
  mutable std::vector<std::pair<std::size_t, RecordObserver>> observers_;
  mutable std::size_t nextObserver_ = 0;
};

}  // namespace vornix
