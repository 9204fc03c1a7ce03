// vornix-report on a full spin file: reading, checking and replaying 32767 lines, then
// formatting all 163 bets.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "bench/full_spin_file.hpp"
#include "files/file_io.hpp"
#include "files/history_file.hpp"
#include "report/report.hpp"
#include "statistics/statistics_store.hpp"
#include "table/session.hpp"

namespace {

using vornix::bench::FullFile;

// Runs the whole report in-process, once an iteration, with the format taken from the
// BENCHMARK_CAPTURE lines below. The file goes in by path, so the input stream stays empty.
void BM_ReportOnFullFile(benchmark::State& state, const char* format) {
  const std::vector<std::string> args = {"--format", format, FullFile().path()};
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Fresh streams each round keep one run's output from piling onto the next, so the byte count
    // is that of a single report.
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    if (vornix::RunReport(args, in, out, err) != 0) {
      // The report's own error text becomes the benchmark's message. SkipWithError does not leave
      // the loop by itself, hence the break.
      state.SkipWithError(err.str().c_str());
      break;
    }
    bytes = out.str().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["spins"] = vornix::StatisticsStore::SpinLimit;
  state.counters["output_bytes"] = static_cast<double>(bytes);
  // Counts spins rather than reports: 10 iterations give 327670 items, so the rate reads as spins
  // a second.
  state.SetItemsProcessed(state.iterations() * vornix::StatisticsStore::SpinLimit);
}

BENCHMARK_CAPTURE(BM_ReportOnFullFile, text, "text")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReportOnFullFile, csv, "csv")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReportOnFullFile, json, "json")->Unit(benchmark::kMicrosecond);

// The same through standard input, as in `vornix-report < file`.
void BM_ReportFromStream(benchmark::State& state) {
  // Read once, before the loop, so the file access stays out of the timing; binary mode keeps the
  // line ends as they are on disk.
  std::ifstream file(FullFile().path(), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  const std::string input = bytes.str();
  const std::vector<std::string> args = {"--format", "json"};
  for (auto _ : state) {
    // Reading uses a stream up, so each round needs a new one; its copy of the input is part of
    // the measured time.
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    if (vornix::RunReport(args, in, out, err) != 0) {
      state.SkipWithError(err.str().c_str());
      break;
    }
    benchmark::DoNotOptimize(out.str().size());
  }
  state.SetItemsProcessed(state.iterations() * vornix::StatisticsStore::SpinLimit);
}
BENCHMARK(BM_ReportFromStream)->Unit(benchmark::kMicrosecond);

// What the report's replay costs, against two anchors of the same run: reading the file
// alone, and counting its spins straight into a bare store. The report replays through
// the session, as Open does, which adds the history and staging lists.
void BM_AnchorReadFile(benchmark::State& state) {
  for (auto _ : state) {
    const auto read = vornix::ReadWholeFile(FullFile().path());
    benchmark::DoNotOptimize(read.value().data());
  }
}
BENCHMARK(BM_AnchorReadFile)->Unit(benchmark::kMicrosecond);

// Both replay benchmarks call this before their loops, so reading and parsing are not timed. A
// failed read or parse throws here, from value() or std::get.
vornix::HistoryContents ParsedFile() {
  const auto read = vornix::ReadWholeFile(FullFile().path());
  return std::get<vornix::HistoryContents>(vornix::ParseHistory(read.value()));
}

void BM_AnchorReplayIntoBareStore(benchmark::State& state) {
  const std::vector<vornix::SpinValue> spins = ParsedFile().Spins();
  vornix::WheelOrder order;
  order = vornix::ParseWheelString(vornix::kAmericanWheelString).value();
  for (auto _ : state) {
    vornix::StatisticsStore store;
    // The spins are newest first, so the walk goes backwards to record the oldest first: a list of
    // 5, 17, 0 is recorded as 0, 17, 5.
    for (auto spin = spins.rbegin(); spin != spins.rend(); ++spin) {
      store.RecordSpin(*spin, order);
    }
    benchmark::DoNotOptimize(store.TotalSpins());
  }
}
BENCHMARK(BM_AnchorReplayIntoBareStore)->Unit(benchmark::kMicrosecond);

void BM_ReplayThroughSession(benchmark::State& state) {
  const vornix::HistoryContents contents = ParsedFile();
  for (auto _ : state) {
    // A new session each round starts from an empty record; building it and selecting the wheel,
    // the same American one as the bare store's, are timed too.
    vornix::Session session;
    session.SelectWheel(vornix::WheelKind::American);
    session.Replay(contents);
    benchmark::DoNotOptimize(session.Scored().Store().TotalSpins());
  }
}
BENCHMARK(BM_ReplayThroughSession)->Unit(benchmark::kMicrosecond);

}  // namespace
