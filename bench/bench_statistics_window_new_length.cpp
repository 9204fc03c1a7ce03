// The Bias test page after a new spin, at about 32,000 spins: a record of a length not seen
// before draws the arc scan's Monte Carlo replicates anew (the page's render in
// bench_statistics_window finds them drawn). The render shows every other figure and
// leaves the draws to a worker: page_x_replay is the render, shown_x_replay the time from
// the render's start until the worker's p-value is on the page. Against the anchor of the
// same run: the table's counters replayed from the record, one RecordSpin per spin.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTabWidget>
#include <algorithm>
#include <random>

#include "analysis/bet_chances.hpp"
#include "bench/private_folders.hpp"
#include "table/session.hpp"
#include "ui/statistics_window.hpp"

namespace {

using vornix::ui::StatisticsWindow;

QApplication& App() {
  static vornix::bench::PrivateFolders folders;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_statistics_window_new_length";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

void BM_BiasPageAtANewLengthAgainstReplay(benchmark::State& state) {
  App();
  const auto length = static_cast<int>(state.range(0));
  vornix::Session session;
  session.SelectWheel(vornix::WheelKind::European);
  StatisticsWindow window(session);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pocket(0, 36);
  auto fill = [&] {
    session.ClearAll();
    for (int i = 0; i < length; ++i) session.EnterSpin(session.Wheel().order[pocket(random)]);
  };
  fill();
  window.show();
  window.findChild<QTabWidget*>("StatisticsPages")->setCurrentIndex(StatisticsWindow::kBiasPage);
  QApplication::processEvents();
  QEventLoop waiting;
  QObject::connect(&window, &StatisticsWindow::MonteCarloShown, &waiting, &QEventLoop::quit);
  const auto waitForTheDraws = [&] {
    if (window.MonteCarloPending()) waiting.exec();
  };
  window.Render();
  waitForTheDraws();

  std::int64_t pageNs = 0;
  std::int64_t shownNs = 0;
  std::int64_t replayNs = 0;
  QElapsedTimer clock;
  for (auto _ : state) {
    if (session.Scored().Store().TotalSpins() >=
        std::min<int>(length + length / 2, vornix::StatisticsStore::SpinLimit)) {
      state.PauseTiming();
      fill();
      state.ResumeTiming();
    }
    session.EnterSpin(session.Wheel().order[pocket(random)]);
    clock.start();
    window.Render();
    pageNs += clock.nsecsElapsed();
    waitForTheDraws();
    shownNs += clock.nsecsElapsed();
    std::vector<vornix::SpinValue> spins;
    for (const auto& spin : session.Scored().Record().Spins()) spins.push_back(spin.value);
    clock.start();
    benchmark::DoNotOptimize(vornix::CountersOver(spins, session.Wheel().order));
    replayNs += clock.nsecsElapsed();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["page_us"] = static_cast<double>(pageNs) / n / 1e3;
  state.counters["replay_us"] = static_cast<double>(replayNs) / n / 1e3;
  state.counters["shown_us"] = static_cast<double>(shownNs) / n / 1e3;
  state.counters["page_x_replay"] = replayNs > 0 ? static_cast<double>(pageNs) / replayNs : 0;
  state.counters["shown_x_replay"] = replayNs > 0 ? static_cast<double>(shownNs) / replayNs : 0;
}
// About 32,000 spins, and two lengths where the tests of the numbers and the sectors get
// their chi^2 tails (1000) or not yet (100: their p-values are drawn too).
BENCHMARK(BM_BiasPageAtANewLengthAgainstReplay)
    ->Arg(32000)
    ->Arg(1000)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond);

}  // namespace
