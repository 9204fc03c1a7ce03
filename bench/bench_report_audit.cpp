// vornix-report's auditor's figures as a process, each beside its anchor in the same run
// (children alternated by bench/child_launcher.cpp, medians, each child's peak memory):
//   --stats on a full file against the plain report;
//   a file of 10^7 lines against a full file (32767 lines), plain;
//   --stats --all-spins on the 10^7 lines against the line counter on the same file;
//   --stats over many full files at once (one thread per core) against the same run held
//   to one core (taskset -c 0) and against wc -l over the files.
// VORNIX_BENCH_FILES sets the number of files of the last (1000 unless set).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/full_spin_file.hpp"
#include "history/history_file.hpp"

extern char** environ;

namespace {

struct ChildRuns {
  std::vector<double> ms;
  long peakKb = 0;
};

bool RunLauncher(int rounds, const std::vector<std::vector<std::string>>& programs,
                 std::vector<ChildRuns>& runs) {
  std::vector<std::string> args = {VORNIX_CHILD_LAUNCHER, std::to_string(rounds)};
  for (const auto& program : programs) {
    args.emplace_back("--");
    args.insert(args.end(), program.begin(), program.end());
  }
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int fds[2];
  if (pipe(fds) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return false;
  }
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
  close(fds[0]);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return false;
  }
  runs.assign(programs.size(), {});
  std::istringstream lines(output);
  std::size_t index = 0;
  long long ns = 0;
  long kb = 0;
  int code = 0;
  int seen = 0;
  while (lines >> index >> ns >> kb >> code) {
    if (code != 0 || index >= runs.size()) return false;
    runs[index].ms.push_back(static_cast<double>(ns) / 1e6);
    runs[index].peakKb = std::max(runs[index].peakKb, kb);
    ++seen;
  }
  return seen == rounds * static_cast<int>(programs.size());
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The subject (first) against each anchor, `rounds` rounds an iteration.
void Compare(benchmark::State& state, int rounds, const std::vector<std::string>& subject,
             const std::vector<std::pair<std::string, std::vector<std::string>>>& anchors) {
  std::vector<std::vector<std::string>> programs = {subject};
  for (const auto& anchor : anchors) programs.push_back(anchor.second);
  std::vector<std::vector<double>> ms(programs.size());
  std::vector<long> kb(programs.size(), 0);
  for (auto _ : state) {
    std::vector<ChildRuns> runs;
    if (!RunLauncher(rounds, programs, runs)) {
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
