// vornix-report's auditor's figures as a process, each beside its anchor in the same run
// (children alternated by bench/child_launcher.cpp, medians, each child's peak memory):
//   --stats on a full file against the plain report;
//   a file of 10^7 lines against a full file (32767 lines), plain;
//   --stats --all-spins on the 10^7 lines against the line counter on the same file;
//   --stats over many full files at once (one thread per core) against the same run held
//   to one core (taskset -c 0) and against wc -l over the files.
// VORNIX_BENCH_FILES sets the number of files of the last (1000 unless set).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/child_runs.hpp"
#include "bench/full_spin_file.hpp"
#include "files/history_file.hpp"

namespace {

using vornix::bench::ChildRuns;
using vornix::bench::Median;
using vornix::bench::RunPaired;

// The subject (first) against each anchor, `rounds` rounds an iteration.
void Compare(benchmark::State& state, int rounds, const std::vector<std::string>& subject,
             const std::vector<std::pair<std::string, std::vector<std::string>>>& anchors) {
  std::vector<std::vector<std::string>> programs = {subject};
  for (const auto& anchor : anchors) programs.push_back(anchor.second);
  std::vector<std::vector<double>> ms(programs.size());
  std::vector<long> kb(programs.size(), 0);
  for (auto _ : state) {
    std::vector<ChildRuns> runs;
    if (!RunPaired(rounds, programs, runs)) {
      state.SkipWithError("a child process failed");
      return;
    }
    double total = 0;
    for (const double t : runs[0].ms) total += t;
    state.SetIterationTime(total / 1000.0);
    for (std::size_t i = 0; i < runs.size(); ++i) {
      ms[i].insert(ms[i].end(), runs[i].ms.begin(), runs[i].ms.end());
      kb[i] = std::max(kb[i], runs[i].peakKb);
    }
  }
  const double subjectMs = Median(ms[0]);
  state.counters["median_ms"] = subjectMs;
  state.counters["peak_MiB"] = static_cast<double>(kb[0]) / 1024.0;
  for (std::size_t i = 0; i < anchors.size(); ++i) {
    const std::string& name = anchors[i].first;
    const double anchorMs = Median(ms[i + 1]);
    state.counters[name + "_ms"] = anchorMs;
    state.counters["x_" + name] = anchorMs > 0 ? subjectMs / anchorMs : 0;
    state.counters[name + "_peak_MiB"] = static_cast<double>(kb[i + 1]) / 1024.0;
    state.counters["peak_x_" + name] =
        kb[i + 1] > 0 ? static_cast<double>(kb[0]) / static_cast<double>(kb[i + 1]) : 0;
  }
}

// Files of random spins in a temporary folder, removed at exit.
class SpinFiles {
 public:
  SpinFiles() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vornix-audit-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
  }
  ~SpinFiles() { std::filesystem::remove_all(dir_); }

  std::string Write(const std::string& name, std::size_t spins, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> pocket(0, vornix::kSpinValueCount - 1);
    const std::string path = (dir_ / name).string();
    std::ofstream out(path, std::ios::binary);
    std::string chunk;
    for (std::size_t i = 0; i < spins; ++i) {
      chunk += vornix::SpinText(pocket(generator));
      chunk += "\r\n";
      if (chunk.size() > (1 << 20)) {
        out << chunk;
        chunk.clear();
      }
    }
    out << chunk;
    return path;
  }

 private:
  std::filesystem::path dir_;
};

SpinFiles& Files() {
  static SpinFiles files;
  return files;
}

const std::string& TenMillionLines() {
  static const std::string path = Files().Write("ten-million.vns", 10'000'000, 7);
  return path;
}

const std::vector<std::string>& ManyFiles() {
  static const std::vector<std::string> paths = [] {
    const char* env = std::getenv("VORNIX_BENCH_FILES");
    const int count = env ? std::max(1, std::atoi(env)) : 1000;
    std::vector<std::string> list;
    for (int i = 0; i < count; ++i) {
      list.push_back(Files().Write("w" + std::to_string(i) + ".vns",
                                   vornix::StatisticsStore::SpinLimit, 100 + i));
    }
    return list;
  }();
  return paths;
}

void BM_StatsAgainstPlain(benchmark::State& state) {
  const std::string full = vornix::bench::FullFile().path();
  Compare(state, 9, {VORNIX_REPORT_PROGRAM, "--stats", "--format", "json", full},
          {{"plain", {VORNIX_REPORT_PROGRAM, "--format", "json", full}}});
}
BENCHMARK(BM_StatsAgainstPlain)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_TenMillionLinesAgainstFull(benchmark::State& state) {
  const std::string full = vornix::bench::FullFile().path();
  Compare(state, 5, {VORNIX_REPORT_PROGRAM, "--format", "json", TenMillionLines()},
          {{"full_file", {VORNIX_REPORT_PROGRAM, "--format", "json", full}}});
}
BENCHMARK(BM_TenMillionLinesAgainstFull)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

void BM_AllSpinsAgainstLineCounter(benchmark::State& state) {
  Compare(state, 5,
          {VORNIX_REPORT_PROGRAM, "--stats", "--all-spins", "--format", "json", TenMillionLines()},
          {{"line_counter", {VORNIX_LINE_COUNTER, TenMillionLines()}}});
}
BENCHMARK(BM_AllSpinsAgainstLineCounter)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

void BM_ManyFilesOnAllCores(benchmark::State& state) {
  const std::vector<std::string>& files = ManyFiles();
  std::vector<std::string> all = {VORNIX_REPORT_PROGRAM, "--stats", "--format", "json"};
  all.insert(all.end(), files.begin(), files.end());
  std::vector<std::string> one = {"/usr/bin/taskset", "-c", "0"};
  one.insert(one.end(), all.begin(), all.end());
  std::vector<std::string> wc = {"/usr/bin/wc", "-l"};
  wc.insert(wc.end(), files.begin(), files.end());
  state.counters["files"] = static_cast<double>(files.size());
  Compare(state, 1, all, {{"one_core", one}, {"wc_l", wc}});
}
BENCHMARK(BM_ManyFilesOnAllCores)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

}  // namespace
