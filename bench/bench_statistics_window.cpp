// The statistics window's costs, offscreen, over a full record of 32767 random spins:
// one render of each page (every figure built afresh and handed to its chart or table),
// the same with the paint that follows, a render when nothing changed (what each frame of
// the table costs it while the window is open) and one while the window is hidden. The
// anchors, measured in the same run: the table's counters replayed from the record, the
// repaint of a bare widget of the same size, and of a bare chart and a bare table of the
// same size and contents as the pages hold.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>
#include <random>

#include "analysis/bet_chances.hpp"
#include "table/session.hpp"
#include "ui/statistics_window.hpp"

namespace {

using vornix::ui::StatisticsWindow;

QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_statistics_window";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

struct FullRecord {
  vornix::Session session;
  StatisticsWindow window{session};
  explicit FullRecord(vornix::WheelKind wheel = vornix::WheelKind::European) {
    session.SelectWheel(wheel);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pocket(0, vornix::PocketCount(wheel) - 1);
    while (session.Store().TotalSpins() < vornix::StatisticsStore::SpinLimit) {
      session.EnterSpin(session.Order()[pocket(random)]);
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
  const std::vector<vornix::SpinValue> spins = full.session.History().NewestFirst();
  const std::vector<vornix::SpinValue> oldestFirst(spins.rbegin(), spins.rend());
  for (auto _ : state) {
    benchmark::DoNotOptimize(vornix::CountersOver(oldestFirst, full.session.Order()));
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
                    StatisticsWindow::kGapsPage, StatisticsWindow::kNamedBetsPage},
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
    ->DenseRange(StatisticsWindow::kFrequencyPage, StatisticsWindow::kNamedBetsPage)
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

}  // namespace
