// vornix-report as a process on a full history file: --stats against the plain report,
// run in turn in the same benchmark so that both see the same machine.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/full_spin_file.hpp"

extern char** environ;

namespace {

using vornix::bench::FullFile;

// Seconds the program took, or a negative number when it failed.
double Run(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return -1;
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReportProcess(benchmark::State& state, const char* format) {
  const std::string path = FullFile().path();
  double plain = 0;
  double stats = 0;
  for (auto _ : state) {
    const double a = Run({VORNIX_REPORT_PROGRAM, "--format", format, path});
    const double b = Run({VORNIX_REPORT_PROGRAM, "--stats", "--format", format, path});
    if (a < 0 || b < 0) {
      state.SkipWithError("vornix-report failed");
      break;
    }
    plain += a;
    stats += b;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["plain_ms"] = plain / n * 1e3;
  state.counters["stats_ms"] = stats / n * 1e3;
  state.counters["stats_x_plain"] = plain > 0 ? stats / plain : 0;
}
BENCHMARK_CAPTURE(BM_ReportProcess, json, "json")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ReportProcess, text, "text")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ReportProcess, csv, "csv")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
