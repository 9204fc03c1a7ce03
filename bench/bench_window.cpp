// The main window's costs, offscreen: opening a full history file until the labels and
// the list show its final state, one simulated tick with the window's update, and the
// pace a 1 ms simulation keeps in the real event loop; a change of zoom.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <random>
#include <string>

#include "history/session.hpp"
#include "ui/main_window.hpp"

namespace {

QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The window reads the user's preferences (its zoom among them): measure it as
  // designed, in private folders that the programs it starts inherit.
  static QTemporaryDir userFolders;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(userFolders.filePath("config")));
  qputenv("XDG_DATA_HOME", QFile::encodeName(userFolders.filePath("data")));
  static int argc = 1;
  static char name[] = "bench_window";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

// A history file of `spins` random spins, written as Save writes it.
std::string HistoryFile(const QTemporaryDir& dir, int spins) {
  vornix::Session session;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pocket(0, 37);
  for (int i = 0; i < spins; ++i) session.EnterSpin(static_cast<vornix::SpinValue>(pocket(random)));
  const std::string path = dir.filePath(QString("spins%1.vns").arg(spins)).toStdString();
  session.Save(path);
  return path;
}

struct ShownWindow {
  vornix::Session session;
  vornix::ui::MainWindow window{session};
  ShownWindow() {
    window.show();
    QApplication::processEvents();
  }
  // Lets the window paint what the last render changed.
  static void Paint() { QApplication::processEvents(); }
};

// Open of a 32767-line file: the replay, then one render of the final state.
void BM_OpenFullFile(benchmark::State& state) {
  App();
  QTemporaryDir dir;
  const std::string path = HistoryFile(dir, vornix::StatisticsStore::SpinLimit);
  ShownWindow shown;
  const bool paint = state.range(0) != 0;
  for (auto _ : state) {
    shown.session.Open(path);
    shown.window.Render();
    if (paint) ShownWindow::Paint();
  }
  if (shown.session.Store().TotalSpins() != vornix::StatisticsStore::SpinLimit) {
    state.SkipWithError("the file was not replayed to its end");
  }
}
BENCHMARK(BM_OpenFullFile)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One tick of a running simulation with its render, the history list holding 30000 to
// 32767 rows. With paint: the frame that follows, as when every tick is painted.
void BM_TickWithWindowUpdate(benchmark::State& state) {
  App();
  QTemporaryDir dir;
  const std::string path = HistoryFile(dir, 30000);
  ShownWindow shown;
  const bool paint = state.range(0) != 0;
  auto refill = [&] {
    shown.session.Open(path);
    shown.session.Run();
    shown.window.Render();
    ShownWindow::Paint();
  };
  refill();
  for (auto _ : state) {
    if (shown.session.Store().TotalSpins() >= vornix::StatisticsStore::SpinLimit) {
      state.PauseTiming();
      refill();
      state.ResumeTiming();
    }
    shown.session.Tick();
    shown.window.Render();
    if (paint) ShownWindow::Paint();
  }
}
BENCHMARK(BM_TickWithWindowUpdate)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The render and paint of one frame of a fast simulation: 50 ticks since the last one.
void BM_FrameAfterFiftyTicks(benchmark::State& state) {
  App();
  QTemporaryDir dir;
  const std::string path = HistoryFile(dir, 30000);
  ShownWindow shown;
  shown.session.Open(path);
  shown.session.Run();
  shown.window.Render();
  ShownWindow::Paint();
  for (auto _ : state) {
    state.PauseTiming();
    if (shown.session.Store().TotalSpins() >= vornix::StatisticsStore::SpinLimit - 50) {
      shown.session.Open(path);
      shown.session.Run();
      shown.window.Render();
      ShownWindow::Paint();
    }
    for (int i = 0; i < 50; ++i) shown.session.Tick();
    state.ResumeTiming();
    shown.window.Render();
    ShownWindow::Paint();
  }
}
BENCHMARK(BM_FrameAfterFiftyTicks)->Unit(benchmark::kMillisecond);

// Spins a second that a simulation at a 1 ms interval records in the event loop, with
// a full history list, beside what a bare 1 ms QTimer manages on this machine; with the
// journal off (journal:0) and on (journal:1).
void BM_OneMillisecondSimulation(benchmark::State& state) {
  App();
  QTemporaryDir dir;
  const std::string path = HistoryFile(dir, 28000);
  constexpr int kRunMs = 3000;
  double spinsPerSecond = 0;
  double bareTimerPerSecond = 0;
  for (auto _ : state) {
    ShownWindow shown;
    if (state.range(0) != 0)
      shown.session.StartJournal(dir.filePath("journal").toStdString(), false);
    shown.session.Open(path);
    shown.session.ApplyDelay("0");
    shown.window.Render();
    shown.session.Run();
    shown.window.Render();
    const int before = shown.session.Store().TotalSpins();
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(kRunMs, &loop, &QEventLoop::quit);
    loop.exec();
    spinsPerSecond = (shown.session.Store().TotalSpins() - before) * 1000.0 / clock.elapsed();

    shown.session.Stop();
    shown.window.Render();
    int ticks = 0;
    QTimer bare;
    bare.setTimerType(Qt::PreciseTimer);
    bare.setInterval(1);
    QObject::connect(&bare, &QTimer::timeout, [&ticks] { ++ticks; });
    shown.window.hide();
    bare.start();
    clock.start();
    QTimer::singleShot(kRunMs, &loop, &QEventLoop::quit);
    loop.exec();
    bareTimerPerSecond = ticks * 1000.0 / clock.elapsed();
  }
  state.counters["spins_per_s"] = spinsPerSecond;
  state.counters["bare_1ms_timer_per_s"] = bareTimerPerSecond;
  state.counters["ratio_to_bare_timer"] = spinsPerSecond / bareTimerPerSecond;
}
BENCHMARK(BM_OneMillisecondSimulation)
    ->ArgName("journal")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// A change of zoom by one step, 100% to 125% and back, each with the paint that
// follows, beside the anchor: a full repaint of the same window at 100%.
void BM_ZoomChange(benchmark::State& state) {
  App();
  ShownWindow shown;
  for (int n : {17, 0, 5}) shown.session.EnterSpin(static_cast<vornix::SpinValue>(n));
  shown.window.Render();
  ShownWindow::Paint();
  auto* zoomIn = shown.window.findChild<QAction*>("ZoomIn1");
  auto* zoomOut = shown.window.findChild<QAction*>("ZoomOut1");
  if (!zoomIn || !zoomOut) {
    state.SkipWithError("no zoom commands");
    return;
  }
  for (auto _ : state) {
    zoomIn->trigger();
    ShownWindow::Paint();
    zoomOut->trigger();
    ShownWindow::Paint();
  }
  state.SetItemsProcessed(2 * state.iterations());  // two changes of zoom each
}
BENCHMARK(BM_ZoomChange)->Unit(benchmark::kMillisecond);

void BM_FullRepaintAnchor(benchmark::State& state) {
  App();
  ShownWindow shown;
  for (int n : {17, 0, 5}) shown.session.EnterSpin(static_cast<vornix::SpinValue>(n));
  shown.window.Render();
  ShownWindow::Paint();
  for (auto _ : state) shown.window.repaint();
}
BENCHMARK(BM_FullRepaintAnchor)->Unit(benchmark::kMillisecond);

}  // namespace
