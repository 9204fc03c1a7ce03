// End-to-end figures: a cold start of the program to its first painted window (with the
// child's peak RSS), vornix-report as a process on a full history file, and the naive
// replay that refreshes the window after every spin, for comparison with Open.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <string>
#include <vector>

#include "history/session.hpp"
#include "ui/main_window.hpp"

extern char** environ;

namespace {

// The window reads the user's preferences (its zoom among them): measure it as designed,
// in private folders that the programs started from here inherit.
void UsePrivateUserFolders() {
  static QTemporaryDir userFolders;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(userFolders.filePath("config")));
  qputenv("XDG_DATA_HOME", QFile::encodeName(userFolders.filePath("data")));
}

QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  UsePrivateUserFolders();
  static int argc = 1;
  static char name[] = "bench_e2e_window";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

// Runs a program to its end; returns its peak RSS in kB, or -1 when it failed.
long RunChild(std::vector<std::string> args, const char* output = "/dev/null") {
  UsePrivateUserFolders();
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_TRUNC, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return -1;
  }
  return usage.ru_maxrss;
}

std::string HistoryFile(const QTemporaryDir& dir, int spins) {
  vornix::Session session;
  std::mt19937 random(11);
  std::uniform_int_distribution<int> pocket(0, 37);
  for (int i = 0; i < spins; ++i) session.EnterSpin(static_cast<vornix::SpinValue>(pocket(random)));
  const std::string path = dir.filePath(QString("spins%1.vns").arg(spins)).toStdString();
  session.Save(path);
  return path;
}

void BM_ColdStartToFirstPaint(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir dir;  // an empty working directory: no settings file
  const QByteArray cwd = QDir::currentPath().toLocal8Bit();
  QDir::setCurrent(dir.path());
  long peakKb = 0;
  for (auto _ : state) {
    const long kb = RunChild({VORNIX_FIRST_PAINT_PROBE});
    if (kb < 0) {
      state.SkipWithError("the program did not start");
      break;
    }
    peakKb = std::max(peakKb, kb);
  }
  QDir::setCurrent(QString::fromLocal8Bit(cwd));
  state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_ColdStartToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReportProcessOnFullFile(benchmark::State& state) {
  QTemporaryDir dir;
  const std::string path = HistoryFile(dir, vornix::StatisticsStore::SpinLimit);
  long peakKb = 0;
  for (auto _ : state) {
    const long kb = RunChild({VORNIX_REPORT_PROGRAM, "--format", "json", path});
    if (kb < 0) {
      state.SkipWithError("vornix-report failed");
      break;
    }
    peakKb = std::max(peakKb, kb);
  }
  state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
}
BENCHMARK(BM_ReportProcessOnFullFile)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    if (session.Store().TotalSpins() >= vornix::StatisticsStore::SpinLimit) session.ClearAll();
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
