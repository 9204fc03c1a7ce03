// The statistics window's costs, offscreen, over a full record of 32767 random spins:
// one render of each page (every figure built afresh and handed to its chart or table),
// the same with the paint that follows, a render when nothing changed (what each frame of
// the table costs it while the window is open) and one while the window is hidden. The
// anchors, measured in the same run: the table's counters replayed from the record, the
// repaint of a bare widget of the same size, and of a bare chart and a bare table of the
// same size and contents as the pages hold.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <random>

#include "analysis/bet_chances.hpp"
#include "bench/private_folders.hpp"
#include "table/session.hpp"
#include "ui/main_window.hpp"
#include "ui/statistics_window.hpp"

namespace {

using vornix::ui::StatisticsWindow;

QApplication& App() {
  static vornix::bench::PrivateFolders folders;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_statistics_window";
  static char* argv[] = {name, nullptr};
  // Never destroyed: a static application outlives the statics Qt keeps, and tearing it
  // down after them crashes at exit.
  static auto* const app = new QApplication(argc, argv);
  return *app;
}

struct FullRecord {
  vornix::Session session;
  StatisticsWindow window{session};
  explicit FullRecord(vornix::WheelKind wheel = vornix::WheelKind::European) {
    session.SelectWheel(wheel);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pocket(0, vornix::PocketCount(wheel) - 1);
    while (session.Scored().Store().TotalSpins() < vornix::StatisticsStore::SpinLimit) {
      session.EnterSpin(session.Wheel().order[pocket(random)]);
    }
    window.show();
    QApplication::processEvents();
  }
  void ShowPage(int page) {
    window.findChild<QTabWidget*>("StatisticsPages")->setCurrentIndex(page);
    QApplication::processEvents();
  }
};

// The anchor: a bare widget of the statistics window's size, repainted at once.
void BM_BareWidgetRepaint(benchmark::State& state) {
  App();
  QWidget widget;
  widget.resize(920, 600);
  widget.show();
  QApplication::processEvents();
  for (auto _ : state) widget.repaint();
}
BENCHMARK(BM_BareWidgetRepaint)->Unit(benchmark::kMicrosecond);

// The anchor for the figures: the table's own counters rebuilt from the full record, one
// RecordSpin per spin.
void BM_ReplayRecord(benchmark::State& state) {
  App();
  FullRecord full;
  const std::vector<vornix::SpinValue> spins = full.session.Scored().History().NewestFirst();
  const std::vector<vornix::SpinValue> oldestFirst(spins.rbegin(), spins.rend());
  for (auto _ : state) {
    benchmark::DoNotOptimize(vornix::CountersOver(oldestFirst, full.session.Wheel().order));
  }
}
BENCHMARK(BM_ReplayRecord)->Unit(benchmark::kMicrosecond);

// The anchor for a chart page: Qt Charts' own cost for one bar series of 37 bars.
void BM_BareChartRepaint(benchmark::State& state) {
  App();
  auto* set = new QBarSet("Count");
  for (int i = 0; i < 37; ++i) set->append(880 + i % 7);
  auto* series = new QBarSeries;
  series->append(set);
  auto* chart = new QChart;
  chart->addSeries(series);
  chart->createDefaultAxes();
  QChartView view(chart);
  view.resize(920, 600);
  view.show();
  QApplication::processEvents();
  for (auto _ : state) view.viewport()->repaint();
}
BENCHMARK(BM_BareChartRepaint)->Unit(benchmark::kMicrosecond);

// The anchor for a table page: a plain table of the named bets' 41 rows and 9 columns.
void BM_BareTableRepaint(benchmark::State& state) {
  App();
  QStandardItemModel model(41, 9);
  for (int r = 0; r < 41; ++r) {
    for (int c = 0; c < 9; ++c) model.setItem(r, c, new QStandardItem(QString::number(r * c)));
  }
  QTableView view;
  view.setModel(&model);
  view.resize(920, 600);
  view.show();
  QApplication::processEvents();
  for (auto _ : state) view.repaint();
}
BENCHMARK(BM_BareTableRepaint)->Unit(benchmark::kMicrosecond);

// One render of a page at a full record, figures built afresh; with paint: the page's
// repaint that follows.
void BM_RenderPage(benchmark::State& state) {
  App();
  FullRecord full;
  const int page = static_cast<int>(state.range(0));
  const bool paint = state.range(1) != 0;
  full.ShowPage(page);
  for (auto _ : state) {
    full.window.Invalidate();
    full.window.Render();
    if (paint) full.window.repaint();
  }
}
BENCHMARK(BM_RenderPage)
    ->ArgNames({"page", "paint"})
    ->ArgsProduct({{StatisticsWindow::kFrequencyPage, StatisticsWindow::kBiasPage,
                    StatisticsWindow::kGapsPage, StatisticsWindow::kNamedBetsPage,
                    StatisticsWindow::kSignaturePage},
                   {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The repaint of a page alone, its figures unchanged.
void BM_RepaintPage(benchmark::State& state) {
  App();
  FullRecord full;
  full.ShowPage(static_cast<int>(state.range(0)));
  for (auto _ : state) full.window.repaint();
}
BENCHMARK(BM_RepaintPage)
    ->ArgName("page")
    ->DenseRange(StatisticsWindow::kFrequencyPage, StatisticsWindow::kSignaturePage)
    ->Unit(benchmark::kMicrosecond);

// A render that finds the record as it was: the cost of every table frame while the
// window is open and nothing new has come.
void BM_RenderUnchanged(benchmark::State& state) {
  App();
  FullRecord full;
  full.window.Render();
  for (auto _ : state) full.window.Render();
}
BENCHMARK(BM_RenderUnchanged)->Unit(benchmark::kMicrosecond);

// A render while the window is hidden: nothing at all.
void BM_RenderHidden(benchmark::State& state) {
  App();
  FullRecord full;
  full.window.hide();
  for (auto _ : state) {
    full.window.Invalidate();
    full.window.Render();
  }
}
BENCHMARK(BM_RenderHidden)->Unit(benchmark::kNanosecond);

// The Gaps page as a simulation sees it: one spin more, then the page's render and its
// repaint, 400 times from a record of `spins` spins. The anchor, timed in the same loop:
// one replay of the same record into the table's counters (CountersOver). Gives the
// render with its repaint, and the render alone, as multiples of that replay.
void BM_GapsPageAsSpinsCome(benchmark::State& state) {
  App();
  const int length = static_cast<int>(state.range(0));
  vornix::Session session;
  session.SelectWheel(vornix::WheelKind::European);
  std::mt19937 random(11);
  std::uniform_int_distribution<int> pocket(0, 36);
  const auto spin = [&] { session.EnterSpin(session.Wheel().order[pocket(random)]); };
  while (session.Scored().Store().TotalSpins() < length) spin();
  StatisticsWindow window(session);
  window.show();
  window.findChild<QTabWidget*>("StatisticsPages")->setCurrentIndex(StatisticsWindow::kGapsPage);
  QApplication::processEvents();
  double pageNs = 0;
  double renderNs = 0;
  double replayNs = 0;
  std::int64_t updates = 0;
  for (auto _ : state) {
    spin();
    QElapsedTimer clock;
    clock.start();
    window.Render();
    const auto rendered = clock.nsecsElapsed();
    window.repaint();
    const auto painted = clock.nsecsElapsed();
    const auto& recorded = session.Scored().Record().Spins();
    std::vector<vornix::SpinValue> spins(recorded.size());
    for (std::size_t i = 0; i < recorded.size(); ++i) spins[i] = recorded[i].value;
    clock.restart();
    benchmark::DoNotOptimize(vornix::CountersOver(spins, session.Wheel().order));
    replayNs += static_cast<double>(clock.nsecsElapsed());
    renderNs += static_cast<double>(rendered);
    pageNs += static_cast<double>(painted);
    ++updates;
    state.SetIterationTime(static_cast<double>(painted) / 1e9);
  }
  state.counters["page_us"] = pageNs / updates / 1e3;
  state.counters["replay_us"] = replayNs / updates / 1e3;
  state.counters["x_replay"] = pageNs / replayNs;
  state.counters["render_x_replay"] = renderNs / replayNs;
}
BENCHMARK(BM_GapsPageAsSpinsCome)
    ->ArgName("spins")
    ->Arg(37)
    ->Arg(370)
    ->Arg(3700)
    ->Arg(32000)
    ->Iterations(400)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Counts events of one type that reach the objects it watches.
class EventCounter : public QObject {
 public:
  explicit EventCounter(QEvent::Type type) : type_(type) {}
  int count = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == type_) ++count;
    return QObject::eventFilter(watched, event);
  }

 private:
  QEvent::Type type_;
};

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A simulation at a 1 ms interval with the statistics window open on its Frequencies page
// (open:1, opened as the menu opens it, from its module) or not opened (open:0), from a
// record of 20000 spins, against
// the ticks of a bare 1 ms QTimer: rounds of each in turn, so both see the same machine.
// Also the process's CPU time a second of each.
void BM_SimulationWithStatisticsOpen(benchmark::State& state) {
  App();
  QCoreApplication::addLibraryPath(QStringLiteral(VORNIX_STATISTICS_MODULE_DIR));
  constexpr int kRounds = 4;
  constexpr int kRoundMs = 1000;
  qint64 spins = 0;
  qint64 simulatedMs = 0;
  double simulatedCpu = 0;
  qint64 ticks = 0;
  qint64 bareMs = 0;
  double bareCpu = 0;
  EventCounter statisticsPaints(QEvent::UpdateRequest);
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      {
        vornix::Session session;
        vornix::ui::MainWindow window(session);
        window.show();
        std::mt19937 random(7);
        std::uniform_int_distribution<int> pocket(0, 37);
        for (int i = 0; i < 20000; ++i) {
          session.EnterSpin(static_cast<vornix::SpinValue>(pocket(random)));
        }
        window.Render();
        if (state.range(0) != 0) {
          window.findChild<QAction*>("Statistics1")->trigger();
          if (!window.statisticsWindow()) {
            state.SkipWithError("the statistics module was not found");
            return;
          }
        }
        QApplication::processEvents();
        session.SetIntervalMs(0);
        session.Run();
        window.Render();
        QApplication::processEvents();
        if (window.statisticsWindow())
          window.statisticsWindow()->installEventFilter(&statisticsPaints);
        const int before = session.Scored().Store().TotalSpins();
        const double cpu = ProcessCpuSeconds();
        QElapsedTimer clock;
        clock.start();
        QEventLoop loop;
        QTimer::singleShot(kRoundMs, &loop, &QEventLoop::quit);
        loop.exec();
        simulatedMs += clock.elapsed();
        simulatedCpu += ProcessCpuSeconds() - cpu;
        spins += session.Scored().Store().TotalSpins() - before;
        if (window.statisticsWindow())
          window.statisticsWindow()->removeEventFilter(&statisticsPaints);
        session.Stop();
        window.Render();
      }
      QApplication::processEvents();

      QTimer bare;
      bare.setTimerType(Qt::PreciseTimer);
      bare.setInterval(1);
      QObject::connect(&bare, &QTimer::timeout, [&ticks] { ++ticks; });
      const double cpu = ProcessCpuSeconds();
      QElapsedTimer clock;
      clock.start();
      bare.start();
      QEventLoop loop;
      QTimer::singleShot(kRoundMs, &loop, &QEventLoop::quit);
      loop.exec();
      bareMs += clock.elapsed();
      bareCpu += ProcessCpuSeconds() - cpu;
    }
  }
  const double spinsPerSecond = spins * 1000.0 / simulatedMs;
  const double ticksPerSecond = ticks * 1000.0 / bareMs;
  state.counters["spins_per_s"] = spinsPerSecond;
  state.counters["bare_1ms_timer_per_s"] = ticksPerSecond;
  state.counters["ratio_to_bare_timer"] = spinsPerSecond / ticksPerSecond;
  state.counters["cpu_ratio_to_bare_timer"] = (simulatedCpu / simulatedMs) / (bareCpu / bareMs);
  state.counters["statistics_paints_per_s"] = statisticsPaints.count * 1000.0 / simulatedMs;
}
BENCHMARK(BM_SimulationWithStatisticsOpen)
    ->ArgName("open")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
