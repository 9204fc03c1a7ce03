// End-to-end figures, each beside its floor measured in the same run: a cold start of the
// program to its first painted window against a plain Qt window of like contents, and
// vornix-report as a process on a full history file against a minimal line counter;
// with each child's peak memory. Then the naive replay that refreshes the window after
// every spin, for comparison with Open.
//
// The children run under bench/child_launcher.cpp, alternating in pairs; the ratios
// compare medians.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench/child_runs.hpp"
#include "bench/private_folders.hpp"
#include "table/session.hpp"
#include "table/table_files.hpp"
#include "ui/main_window.hpp"

namespace {

using vornix::bench::ChildRuns;
using vornix::bench::Median;
using vornix::bench::RunPaired;

QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_e2e_window";
  static char* argv[] = {name, nullptr};
  // Never destroyed: a static application outlives the statics Qt keeps, and tearing it
  // down after them crashes at exit.
  static auto* const app = new QApplication(argc, argv);
  return *app;
}

// Runs the subject and its floor in pairs; the benchmark's time is the subject's.
void ReportPaired(benchmark::State& state, int roundsPerIteration,
                  const std::vector<std::string>& subject, const std::vector<std::string>& floor,
                  const char* floorName) {
  std::vector<double> subjectMs;
  std::vector<double> floorMs;
  long subjectKb = 0;
  long floorKb = 0;
  for (auto _ : state) {
    std::vector<ChildRuns> runs;
    if (!RunPaired(roundsPerIteration, {subject, floor}, runs)) {
      state.SkipWithError("a child process failed");
      return;
    }
    double total = 0;
    for (const double ms : runs[0].ms) total += ms;
    state.SetIterationTime(total / 1000.0);
    subjectMs.insert(subjectMs.end(), runs[0].ms.begin(), runs[0].ms.end());
    floorMs.insert(floorMs.end(), runs[1].ms.begin(), runs[1].ms.end());
    subjectKb = std::max(subjectKb, runs[0].peakKb);
    floorKb = std::max(floorKb, runs[1].peakKb);
  }
  const double subjectMedian = Median(subjectMs);
  const double floorMedian = Median(floorMs);
  state.counters["median_ms"] = subjectMedian;
  state.counters[std::string(floorName) + "_median_ms"] = floorMedian;
  state.counters[std::string("ratio_to_") + floorName] = subjectMedian / floorMedian;
  state.counters["peak_MiB"] = static_cast<double>(subjectKb) / 1024.0;
  state.counters[std::string(floorName) + "_peak_MiB"] = static_cast<double>(floorKb) / 1024.0;
}

std::string HistoryFile(const QTemporaryDir& dir, int spins) {
  vornix::Session session;
  std::mt19937 random(11);
  std::uniform_int_distribution<int> pocket(0, 37);
  for (int i = 0; i < spins; ++i) session.EnterSpin(static_cast<vornix::SpinValue>(pocket(random)));
  const std::string path = dir.filePath(QString("spins%1.vns").arg(spins)).toStdString();
  SaveHistoryFile(session, path);
  return path;
}

// Start to the first painted main window, per run; each iteration is 5 pairs.
void BM_ColdStartToFirstPaint(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dir;  // an empty working directory: no settings file
  const QByteArray cwd = QDir::currentPath().toLocal8Bit();
  QDir::setCurrent(dir.path());
  ReportPaired(state, 5, {VORNIX_FIRST_PAINT_PROBE}, {VORNIX_PLAIN_WINDOW_PROBE}, "plain_window");
  QDir::setCurrent(QString::fromLocal8Bit(cwd));
}
BENCHMARK(BM_ColdStartToFirstPaint)->Iterations(8)->Unit(benchmark::kMillisecond)->UseManualTime();

// vornix-report --format json on a 32767-line file, per run; each iteration is 20 pairs.
void BM_ReportProcessOnFullFile(benchmark::State& state) {
  QTemporaryDir dir;
  const std::string path = HistoryFile(dir, vornix::StatisticsStore::SpinLimit);
  ReportPaired(state, 20, {VORNIX_REPORT_PROGRAM, "--format", "json", path},
               {VORNIX_LINE_COUNTER, path}, "line_counter");
}
BENCHMARK(BM_ReportProcessOnFullFile)
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// What Open would cost if it rendered the window after every replayed spin: per spin,
// with the full file's cost as a counter.
void BM_NaiveReplayRenderingEverySpin(benchmark::State& state) {
  App();
  QTemporaryDir dir;
  vornix::Session session;
  vornix::ui::MainWindow window(session);
  window.show();
  QApplication::processEvents();
  std::mt19937 random(5);
  std::uniform_int_distribution<int> pocket(0, 37);
  const bool paint = state.range(0) != 0;
  for (auto _ : state) {
    if (session.Scored().Store().TotalSpins() >= vornix::StatisticsStore::SpinLimit)
      session.ClearAll();
    session.EnterSpin(static_cast<vornix::SpinValue>(pocket(random)));
    window.Render();
    if (paint) window.repaint();
  }
  // Seconds for a whole file of SpinLimit spins at this cost per spin.
  state.counters["full_file_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) / vornix::StatisticsStore::SpinLimit,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NaiveReplayRenderingEverySpin)
    ->ArgName("paint")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
