// How soon a command queued behind a 1 ms simulation is handled, offscreen. The anchor
// is the same queued command behind a bare 1 ms timer that does nothing, in the same
// run: the figure to report is the window's latency as a ratio to the anchor's, and the
// spins the simulation counted meanwhile (counters "spins_behind").

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include "table/session.hpp"
#include "ui/main_window.hpp"

namespace {

QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_ui_responsiveness";
  static char* argv[] = {name, nullptr};
  // Never destroyed: a static application outlives the statics Qt keeps, and tearing it
  // down after them crashes at exit.
  static auto* const app = new QApplication(argc, argv);
  return *app;
}

// Queues `trigger` and runs the event loop until `handled` is set; the nanoseconds it
// took.
template <typename Trigger>
qint64 QueuedLatencyNs(QObject* target, Trigger trigger, bool& handled) {
  handled = false;
  QElapsedTimer clock;
  clock.start();
  QMetaObject::invokeMethod(target, trigger, Qt::QueuedConnection);
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (handled) loop.quit();
  });
  poll.start(0);
  if (!handled) loop.exec();
  return clock.nsecsElapsed();
}

// The anchor: a bare 1 ms timer ticking with nothing to do.
void BM_QueuedBehindBareTimer(benchmark::State& state) {
  App();
  QTimer ticker;
  ticker.setTimerType(Qt::PreciseTimer);
  ticker.start(1);
  QObject target;
  bool handled = false;
  for (auto _ : state) {
    const qint64 ns = QueuedLatencyNs(
        &target, [&] { handled = true; }, handled);
    state.SetIterationTime(static_cast<double>(ns) / 1e9);
  }
}
BENCHMARK(BM_QueuedBehindBareTimer)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

// A Counter command queued while the window simulates at 1 ms: the tick, its paced
// render and the painting all run in the same loop.
void BM_QueuedBehindSimulation(benchmark::State& state) {
  App();
  QTemporaryDir dir;
  QDir::setCurrent(dir.path());
  vornix::Session session;
  vornix::ui::MainWindow window(session);
  window.show();
  QApplication::processEvents();
  session.SetIntervalMs(0);
  window.findChild<QAction*>("New1")->trigger();
  QAction* showCount = window.findChild<QAction*>("ShowCount");
  bool handled = false;
  const auto connection = QObject::connect(showCount, &QAction::triggered, [&] { handled = true; });
  std::int64_t behind = 0;
  for (auto _ : state) {
    if (session.Scored().Store().TotalSpins() > 30000) {
      state.PauseTiming();
      window.findChild<QAction*>("New1")->trigger();
      state.ResumeTiming();
    }
    const int before = session.Scored().Store().TotalSpins();
    const qint64 ns = QueuedLatencyNs(
        showCount, [showCount] { showCount->trigger(); }, handled);
    behind += session.Scored().Store().TotalSpins() - before;
    state.SetIterationTime(static_cast<double>(ns) / 1e9);
  }
  QObject::disconnect(connection);
  state.counters["spins_behind"] =
      benchmark::Counter(static_cast<double>(behind), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_QueuedBehindSimulation)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

}  // namespace
