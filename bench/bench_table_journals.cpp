// The start of the tables' journals (TableSet::StartJournals), in process: five tables of
// a full record each (32767 spins) against one empty table, measured in the same run,
// the two starts taking turns so that both see the same machine. A table of a full record
// alone is measured too, to show what each further table adds, and the five tables with
// the four in the back deferred (listed, not restored: StartJournals' deferBack). Each
// start reads the index, restores every record (its statistics and history list rebuilt
// by replay) and writes each journal again as one snapshot, as the program's start does;
// the tables are then closed, as at the program's end.
//
// Counters: the median of each start in ms, and each as a ratio to the empty table's.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "record/journal_format.hpp"
#include "record/record.hpp"
#include "table/session.hpp"
#include "table/table_index.hpp"
#include "table/table_set.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "vornix-bench-tables-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    root_ = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
};

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The journal of a full record of random spins on the American wheel, as a snapshot (what
// every journal is after a start or a compaction).
std::string FullJournal(unsigned seed) {
  std::mt19937 random(seed);
  Record record;
  const auto parsed = ParseWheelString(kAmericanWheelString);
  if (!parsed) std::abort();
  record.Intern(*parsed, 38);
  std::vector<RecordedSpin> spins(Record::kSpinLimit);
  for (RecordedSpin& s : spins) s = {static_cast<SpinValue>(random() % 38), true, 0};
  record.Apply(Change::Replace(ChangeKind::Open, std::move(spins)));
  return JournalFileFor(record);
}

// A folder of `tables` tables, each with a full record, or of one empty table.
fs::path Folder(const fs::path& root, const std::string& name, int tables, bool full) {
  const fs::path folder = root / name;
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
  Write(folder / "record.vnj", full ? FullJournal(1) : JournalFileFor(Record{}));
  if (tables > 1) {
    TableIndex index;
    index.open.push_back({0, "First", std::nullopt, "", ""});
    for (int t = 1; t < tables; ++t) {
      const auto id = static_cast<std::uint32_t>(t);
      Write(folder / ("table-" + std::to_string(t) + ".vnj"), FullJournal(1 + id));
      index.open.push_back({id, "Table " + std::to_string(t + 1), WheelKind::American, "", ""});
    }
    index.nextId = static_cast<std::uint32_t>(tables);
    Write(folder / TableSet::kIndexName, FormatTableIndex(index));
  }
  return folder;
}

double StartMs(const fs::path& folder, std::size_t expectTables, bool defer = false) {
  const auto begin = std::chrono::steady_clock::now();
  {
    Session first;
    first.SelectWheel(WheelKind::American);
    TableSet tables(first, "First", [] { return std::make_unique<Session>(); });
    const std::vector<std::string> messages = tables.StartJournals(folder.string(), true, defer);
    if (!messages.empty() || tables.size() != expectTables) std::abort();
    benchmark::DoNotOptimize(tables.At(tables.size() - 1).Scored().Store().TotalSpins());
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begin;
  return took.count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void TableJournalsStart(benchmark::State& state) {
  const Scratch scratch;
  const fs::path empty = Folder(scratch.root(), "one_empty", 1, false);
  const fs::path one = Folder(scratch.root(), "one_full", 1, true);
  const fs::path five = Folder(scratch.root(), "five_full", 5, true);
  std::vector<double> emptyMs, oneMs, fiveMs, deferredMs;
  for (auto _ : state) {
    emptyMs.push_back(StartMs(empty, 1));
    oneMs.push_back(StartMs(one, 1));
    fiveMs.push_back(StartMs(five, 5));
    deferredMs.push_back(StartMs(five, 5, true));
  }
  const double anchor = Median(emptyMs);
  state.counters["one_empty_ms"] = anchor;
  state.counters["one_full_ms"] = Median(oneMs);
  state.counters["five_full_ms"] = Median(fiveMs);
  state.counters["one_full_to_empty"] = Median(oneMs) / anchor;
  state.counters["five_full_to_empty"] = Median(fiveMs) / anchor;
  state.counters["five_deferred_ms"] = Median(deferredMs);
  state.counters["five_deferred_to_empty"] = Median(deferredMs) / anchor;
}

BENCHMARK(TableJournalsStart)->Iterations(15)->Unit(benchmark::kMillisecond);

// With five tables open: a switch of the table in front (which the index keeps from the
// next write on) and a rename (the index written anew: a temporary file, fdatasync,
// rename, the folder synced), against a hand-entered spin with the journal on (one
// write() of its entry) in the same run, the three taking turns.
void TableSwitch(benchmark::State& state) {
  const Scratch scratch;
  const fs::path five = Folder(scratch.root(), "five_full", 5, true);
  Session first;
  first.SelectWheel(WheelKind::American);
  TableSet tables(first, "First", [] { return std::make_unique<Session>(); });
  if (!tables.StartJournals(five.string(), true).empty()) std::abort();
  Session& spins = tables.At(1);
  spins.ClearAll();
  std::vector<double> switchUs, renameUs, spinUs;
  std::size_t front = 0;
  int spin = 0;
  const auto time = [](std::vector<double>& into, const auto& what) {
    const auto begin = std::chrono::steady_clock::now();
    what();
    const auto end = std::chrono::steady_clock::now();
    into.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
  };
  for (auto _ : state) {
    front = (front + 1) % tables.size();
    time(switchUs, [&] { tables.SetFront(front); });
    time(renameUs, [&] { tables.Rename(2, spin % 2 ? "Left" : "Right"); });
    if (spins.Scored().Record().size() + 1 >= Record::kSpinLimit) spins.ClearAll();
    time(spinUs, [&] { spins.EnterSpin(static_cast<SpinValue>(spin++ % 37)); });
  }
  if (!tables.TakeMessages().empty()) std::abort();
  state.counters["switch_us"] = Median(switchUs);
  state.counters["rename_us"] = Median(renameUs);
  state.counters["journalled_spin_us"] = Median(spinUs);
  state.counters["switch_to_spin"] = Median(switchUs) / Median(spinUs);
  state.counters["rename_to_spin"] = Median(renameUs) / Median(spinUs);
}

BENCHMARK(TableSwitch)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vornix
