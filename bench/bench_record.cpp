// The record's costs at a full record (SpinLimit spins): one undo, redo or correction
// (each a replay of the whole record), a hand spin with the journal on, and a start that
// restores a journal of SpinLimit spins. Each has its anchor in the same run: a plain
// replay of SpinLimit spins into a fresh store, a spin with the journal off and a bare
// write() of the same bytes, a bare read of the journal file.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "files/file_io.hpp"
#include "record/journal.hpp"
#include "record/journal_format.hpp"
#include "statistics/statistics_store.hpp"
#include "table/session.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

std::vector<SpinValue> RandomSpins(int n) {
  std::mt19937 rng(11);
  std::vector<SpinValue> spins;
  for (int i = 0; i < n; ++i) spins.push_back(static_cast<SpinValue>(rng() % 38));
  return spins;
}

// A private folder, removed at the end.
class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "vornix-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

 private:
  fs::path dir_;
};

// A session holding a full record entered by hand, on the American wheel.
void Fill(Session& s) {
  s.SelectWheel(WheelKind::American);
  for (const SpinValue v : RandomSpins(StatisticsStore::SpinLimit)) s.EnterSpin(v);
}

// A journal of a full record entered by hand, one entry a spin, in the folder's "journal"
// folder, which it returns. The session is gone by then, so the journal is closed.
std::string WriteFullJournal(const Folder& folder) {
  const std::string dir = folder.Path("journal");
  Session s;
  s.StartJournal(dir, false);
  Fill(s);
  return dir;
}

// Anchor: a plain replay of SpinLimit spins into a fresh store.
void BM_ReplayIntoFreshStore(benchmark::State& state) {
  WheelOrder order;
  order = ParseWheelString(kAmericanWheelString).value();
  const auto spins = RandomSpins(StatisticsStore::SpinLimit);
  for (auto _ : state) {
    StatisticsStore store;
    for (const SpinValue v : spins) store.RecordSpin(v, order);
    benchmark::DoNotOptimize(store.TotalSpins());
  }
}
BENCHMARK(BM_ReplayIntoFreshStore)->Unit(benchmark::kMillisecond);

// Undo, then redo, of the last spin of a full record: two replays a round.
void BM_UndoRedoAtFullRecord(benchmark::State& state) {
  Session s;
  Fill(s);
  for (auto _ : state) {
    s.Undo();
    s.Redo();
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_UndoRedoAtFullRecord)->Unit(benchmark::kMillisecond);

// A correction of a spin in the middle of a full record, to and fro.
void BM_CorrectAtFullRecord(benchmark::State& state) {
  Session s;
  Fill(s);
  const std::size_t row = StatisticsStore::SpinLimit / 2;
  bool flip = false;
  for (auto _ : state) {
    s.CorrectSpin(row, (flip = !flip) ? "36" : "35");
  }
}
BENCHMARK(BM_CorrectAtFullRecord)->Unit(benchmark::kMillisecond);

// A hand spin with the journal off (journal:0) and on (journal:1), and with the journal
// off and one observer of the record told of each spin (journal:2). The record is
// cleared, outside the timing, before it reaches the limit.
void BM_HandSpin(benchmark::State& state) {
  Folder folder;
  Session s;
  s.SelectWheel(WheelKind::American);
  if (state.range(0) == 1) s.StartJournal(folder.Path("journal"), false);
  std::uint64_t told = 0;
  if (state.range(0) == 2)
    s.Scored().Subscribe([&told](const RecordNotice& n) { told += n.count; });
  const auto spins = RandomSpins(1024);
  std::size_t i = 0;
  for (auto _ : state) {
    if (s.Scored().Store().TotalSpins() >= StatisticsStore::SpinLimit - 1) {
      state.PauseTiming();
      s.ClearAll();
      state.ResumeTiming();
    }
    s.EnterSpin(spins[i++ & 1023]);
  }
  benchmark::DoNotOptimize(told);
}
BENCHMARK(BM_HandSpin)->ArgName("journal")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Anchor of the journal's cost: a bare write() of one spin's entry to a file.
void BM_BareWriteOfASpinEntry(benchmark::State& state) {
  Folder folder;
  std::string entry;
  AppendChange(entry, Change::Add(RecordedSpin{17, true, 0}));
  const int fd = ::open(folder.Path("bare").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  for (auto _ : state) {
    benchmark::DoNotOptimize(::write(fd, entry.data(), entry.size()));
  }
  ::close(fd);
  state.counters["entry_bytes"] = static_cast<double>(entry.size());
}
BENCHMARK(BM_BareWriteOfASpinEntry)->Unit(benchmark::kMicrosecond);

// A start on a journal of SpinLimit hand spins, one entry each: lock, read, replay of the
// entries into the record, one replay into the store, and the compacted journal written.
void BM_RestoreFullJournal(benchmark::State& state) {
  Folder folder;
  const std::string dir = WriteFullJournal(folder);
  const std::string original = ReadWholeFile(dir + "/" + Journal::kFileName).value();
  std::size_t restored = 0;
  for (auto _ : state) {
    state.PauseTiming();
    WriteFileAtomically(dir + "/" + Journal::kFileName, original);
    state.ResumeTiming();
    Session s;
    s.SelectWheel(WheelKind::American);
    restored = s.StartJournal(dir, true).restoredSpins;
  }
  state.counters["spins"] = static_cast<double>(restored);
  state.counters["journal_bytes"] = static_cast<double>(original.size());
}
BENCHMARK(BM_RestoreFullJournal)->Unit(benchmark::kMillisecond);

// The reading alone, without the start's lock and file writes.
void BM_ReadFullJournal(benchmark::State& state) {
  Folder folder;
  const std::string dir = WriteFullJournal(folder);
  const std::string path = dir + "/" + Journal::kFileName;
  for (auto _ : state) {
    const auto read = ReadWholeFile(path);
    benchmark::DoNotOptimize(ReadJournal(read.value()).record.size());
  }
}
BENCHMARK(BM_ReadFullJournal)->Unit(benchmark::kMillisecond);

// Anchor of the start: a bare read of the same file.
void BM_BareReadOfTheJournal(benchmark::State& state) {
  Folder folder;
  const std::string dir = WriteFullJournal(folder);
  const std::string path = dir + "/" + Journal::kFileName;
  for (auto _ : state) benchmark::DoNotOptimize(ReadWholeFile(path).value().size());
}
BENCHMARK(BM_BareReadOfTheJournal)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vornix
