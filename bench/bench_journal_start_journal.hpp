// The journals the journal's benchmarks start on: the snapshot of a full record with the
// most undo history it keeps (100 Opens of full records), then Opens of full records
// until the file nears `limit`. `timed`: pastes instead of Opens, every spin with its time
// of entry, the most a journal holds.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "record/journal_format.hpp"
#include "record/record.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix::bench {

inline std::vector<RecordedSpin> FullRecord(std::mt19937& random) {
  std::vector<RecordedSpin> spins(Record::kSpinLimit);
  for (RecordedSpin& s : spins) s = {static_cast<SpinValue>(random() % 38), true, 0};
  return spins;
}

inline std::string FullJournal(std::size_t limit, bool timed = false) {
  std::mt19937 random(20261221);
  Record record;
  WheelOrder order;
  WheelOrder::Entries entries{};
  for (int i = 0; i < WheelOrder::kSize; ++i) entries[i] = static_cast<std::int16_t>(i);
  order.Assign(entries);
  record.Intern(order, 38);
  EntryTime time = 1'766'300'000'000;
  const auto full = [&] {
    time += 60'000;
    return timed ? Change::Replace(ChangeKind::Paste, FullRecord(random),
                                   EntryTimes(Record::kSpinLimit, time))
                 : Change::Replace(ChangeKind::Open, FullRecord(random));
  };
  for (std::size_t i = 0; i <= Record::kUndoKept; ++i) record.Apply(full());
  std::string bytes = JournalFileFor(record);
  for (;;) {
    std::string entry;
    AppendChange(entry, full());
    if (bytes.size() + entry.size() > limit) break;
    bytes += entry;
  }
  return bytes;
}

}  // namespace vornix::bench
