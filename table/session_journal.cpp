// Session::StartJournal, apart from the rest of the session: vornix-report, which keeps no
// journal, links the session without the journal's start.

#include "table/session.hpp"

namespace vornix {

std::string Session::StartJournal(const std::string& folder, bool restore) {
  journal_.journal.reset();
  entries_.clear();
  Journal::Start start = Journal::Open(folder, restore);
  restoredSpins_ = start.record.size();
  journalNotice_ = start.notice;
  const bool adopt = !(start.record == SpinRecord{});
  if (adopt) {
    // The spins keep their own orders; the one in force is interned again when needed.
    record_ = std::move(start.record);
    orderIndex_ = kNoOrder;
    staging_.Clear();
    historyVisible_ = true;
    Rebuild();
  }
  journal_.journal = std::move(start.journal);
  // Spins entered before the journal started are this session's record: keep them.
  if (journal_.get() && !adopt && !(record_ == SpinRecord{})) journal_->Compact(record_);
  return start.message;
}

}  // namespace vornix
