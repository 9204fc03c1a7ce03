// What Sequential monitoring costs the window: a spin of a 1 ms simulation with its frame,
// with monitoring on against the same with it off, in turn in one loop, so both see the
// same machine. The preferences go to a temporary folder.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <random>

#include "table/session.hpp"
#include "ui/main_window.hpp"

namespace {

QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_monitoring_window";
  static char* argv[] = {name, nullptr};
  // Never destroyed: a static application outlives the statics Qt keeps, and tearing it
  // down after them crashes at exit.
  static auto* const app = new QApplication(argc, argv);
  return *app;
}

void BM_SimulatedSpinMonitoringAgainstOff(benchmark::State& state) {
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  App();
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());

  vornix::Session offSession;
  vornix::Session onSession;
  vornix::ui::MainWindow off(offSession);
  vornix::ui::MainWindow on(onSession);
  on.findChild<QAction*>("SequentialMonitoring1")->setChecked(true);
  // A wheel with a favourite, so that alarms come and go while it runs.
  std::mt19937 random(3);
  std::vector<double> weights(38, 1.0);
  weights[17] = 2.0;
  std::discrete_distribution<int> pocket(weights.begin(), weights.end());
  for (int i = 0; i < 5000; ++i) {
    const auto spin = static_cast<vornix::SpinValue>(pocket(random));
    offSession.EnterSpin(spin);
    onSession.EnterSpin(spin);
  }
  off.Render();
  on.Render();

  std::int64_t offNs = 0;
  std::int64_t onNs = 0;
  QElapsedTimer clock;
  for (auto _ : state) {
    const auto spin = static_cast<vornix::SpinValue>(pocket(random));
    if (onSession.Scored().Store().TotalSpins() >= vornix::StatisticsStore::SpinLimit) {
      offSession.ClearAll();
      onSession.ClearAll();
      off.Render();
      on.Render();
    }
    clock.start();
    offSession.EnterSpin(spin);
    off.RenderFrame();
    offNs += clock.nsecsElapsed();
    clock.start();
    onSession.EnterSpin(spin);
    on.RenderFrame();
    onNs += clock.nsecsElapsed();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["off_us"] = static_cast<double>(offNs) / n / 1e3;
  state.counters["monitoring_us"] = static_cast<double>(onNs) / n / 1e3;
  state.counters["monitoring_x_off"] = offNs > 0 ? static_cast<double>(onNs) / offNs : 0;
}
BENCHMARK(BM_SimulatedSpinMonitoringAgainstOff)->Unit(benchmark::kMicrosecond);

}  // namespace
