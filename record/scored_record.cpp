/*
 * Keeps the statistics, the listed history and the journal in step with the record. Apply changes
 * the record first, then counts one new spin or replays everything, queues the journal entry,
 * tells the observers and lastly writes. Intern queues new orders in the same buffer, and Adopt
 * swaps in a restored record along with its journal.
 */
#include "record/scored_record.hpp"

#include <algorithm>

#include "errors/error.hpp"
#include "record/journal_format.hpp"

namespace vornix {

std::uint32_t ScoredRecord::Intern(const WheelOrder& order, int pockets) {
  const std::size_t known = record_.Orders().size();
  const std::uint32_t index = record_.Intern(order, pockets);
  // The order waits in entries_ for the next Journalise, so it is written ahead of the change
  // whose spin first refers to it.
  if (record_.Orders().size() > known && journal_) AppendOrder(entries_, record_.Orders()[index]);
  return index;
}

bool ScoredRecord::Apply(const Change& change, bool urgent) {
  // Where the change falls, read before it applies: a removal or correction names its
  // spin's place.
  const std::size_t before = record_.size();
  if (!record_.Apply(change)) return false;
  RecordNotice notice;
  notice.what = change.kind;
  notice.revision = record_.revision();
  if (change.kind == ChangeKind::Spin) {
    const RecordedSpin& spin = change.spin;
    // Only a new spin can be added to the totals as they stand. Undoing or redoing one arrives as
    // another kind and takes the replay below.
    store_.RecordSpin(spin.value, record_.Orders()[spin.order].order);
    if (spin.listed) history_.Push(spin.value);
    notice.first = before;
    notice.count = 1;
    notice.spin = spin.value;
    notice.listed = spin.listed;
  } else {
    Rebuild();
    notice.everything = true;
    if (change.kind == ChangeKind::Remove || change.kind == ChangeKind::Correct) {
      notice.first = change.index;
      notice.count = 1;
    } else {
      notice.count = record_.size();
    }
  }
  if (journal_) AppendChange(entries_, change);
  // Observers hear of the change before the write because Journalise may throw, and the change is
  // already in force by then.
  if (!observers_.empty()) Tell(notice);
  if (journal_) Journalise(urgent);
  return true;
}

void ScoredRecord::Rebuild() {
  store_.ClearStore();
  history_.Clear();
  history_.Reserve(record_.size());
  const auto& orders = record_.Orders();
  for (const RecordedSpin& spin : record_.Spins()) {
    // Each spin is scored under its own order, so a record that spans several wheel orders replays
    // correctly.
    store_.RecordSpin(spin.value, orders[spin.order].order);
    if (spin.listed) history_.Push(spin.value);
  }
}

std::size_t ScoredRecord::Subscribe(RecordObserver observer) const {
  observers_.emplace_back(nextObserver_, std::move(observer));
  // Ids count up and are not reused when an observer leaves.
  return nextObserver_++;
}

void ScoredRecord::Unsubscribe(std::size_t id) const {
  std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

void ScoredRecord::Tell(const RecordNotice& notice) {
  for (const auto& [id, observer] : observers_) observer(notice);
}

void ScoredRecord::Journalise(bool urgent) {
  if (!journal_) {
    entries_.clear();
    return;
  }
  bool ok = true;
  if (!entries_.empty()) ok = journal_->Add(entries_, urgent, steady_());
  entries_.clear();
  if (ok && journal_->WantsCompaction()) ok = journal_->Compact(record_);
  if (!ok) {
    // The text is read before the journal that supplies it is destroyed. With the journal gone,
    // later changes still apply but are no longer written.
    const std::string text = journal_->FailureText();
    journal_.reset();
    throw Error(text);
  }
}

void ScoredRecord::FlushJournal() {
  if (journal_ && !journal_->Flush()) Journalise(true);
}

void ScoredRecord::FlushJournalIfDue() {
  if (journal_ && !journal_->FlushIfDue(steady_())) Journalise(true);
}

void ScoredRecord::CloseJournal() {
  journal_.reset();
  entries_.clear();
}

bool ScoredRecord::Adopt(Journal::Start& start) {
  CloseJournal();
  // Equality ignores the revision but includes orders and history, so a restored record without
  // spins can still be adopted.
  const bool adopt = !(start.record == vornix::Record{});
  if (adopt) {
    // The spins keep their own orders; the caller interns the one in force again.
    record_.Take(std::move(start.record));
    Rebuild();
    RecordNotice notice;
    notice.what = ChangeKind::Open;
    notice.count = record_.size();
    notice.revision = record_.revision();
    notice.everything = true;
    Tell(notice);
  }
  journal_ = std::move(start.journal);
  // Spins entered before the journal started are this record: keep them.
  if (journal_ && !adopt && !(record_ == vornix::Record{})) journal_->Compact(record_);
  return adopt;
}

}  // namespace vornix
