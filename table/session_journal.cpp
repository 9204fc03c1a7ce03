// Session::StartJournal, apart from the rest of the session: vornix-report, which keeps no
// journal, links the session without the journal's start.

#include "table/session.hpp"

namespace vornix {

JournalStarted Session::StartJournal(const std::string& folder, bool restore,
                                     std::string_view stem) {
  // The folder's lock is this table's own until it lets the journal go.
  scored_.CloseJournal();
  Journal::Start start = Journal::Open(folder, restore, stem);
  JournalStarted started{std::move(start.message), std::move(start.notice), start.record.size()};
  if (scored_.Adopt(start)) {
    // The spins keep their own orders; the one in force is interned again when needed.
    orderIndex_ = kNoOrder;
    staging_.Clear();
    historyVisible_ = true;
  }
  return started;
}

}  // namespace vornix
