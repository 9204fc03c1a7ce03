// Several tables in one window: bringing another table with a full record to the front
// (its 163 labels, its list of 32767 rows, the strip, the paint), beside the anchors
// measured in the same loop, a full repaint of the same window and a bare QLabel::setText
// with a new text.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <random>

#include "bench/private_folders.hpp"
#include "table/session.hpp"
#include "ui/main_window.hpp"
#include "ui/table_pane.hpp"
#include "ui/table_tabs.hpp"

namespace {

QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_window_tables";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}

void Fill(vornix::Session& session, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pocket(0, 37);
  std::vector<vornix::SpinValue> spins(vornix::Record::kSpinLimit);
  for (auto& spin : spins) spin = static_cast<vornix::SpinValue>(pocket(random));
  session.PasteSpins(spins);
}

// Two tables of 32767 spins each; every iteration brings the other one to the front and
// lets the window paint it. The anchors run in the same loop, so each ratio compares
// figures of the same moment of a shared machine.
void BM_TableSwitchAtFullRecords(benchmark::State& state) {
  App();
  vornix::Session first;
  vornix::ui::MainWindow window(first);
  window.show();
  QApplication::processEvents();
  vornix::ui::TableTabs& tables = window.Tables();
  tables.NewTable();
  Fill(first, 7);
  Fill(tables.PaneAt(1).session, 11);
  window.Render();
  QApplication::processEvents();
  QLabel label;
  label.resize(49, 17);
  std::int64_t switchNs = 0;
  std::int64_t repaintNs = 0;
  std::int64_t setTextNs = 0;
  int text = 0;
  QElapsedTimer clock;
  for (auto _ : state) {
    clock.start();
    tables.Step(1);
    window.repaint();  // the paint the switch asked for, now
    switchNs += clock.nsecsElapsed();

    clock.start();
    window.repaint();
    repaintNs += clock.nsecsElapsed();

    clock.start();
    label.setText(QString::number(++text));
    setTextNs += clock.nsecsElapsed();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["switch_ms"] = switchNs / n / 1e6;
  state.counters["repaint_ms"] = repaintNs / n / 1e6;
  state.counters["ratio_to_repaint"] = static_cast<double>(switchNs) / repaintNs;
  state.counters["ratio_to_setText"] = static_cast<double>(switchNs) / setTextNs;
  state.counters["frames_of_16ms"] = switchNs / n / 16e6;
}
BENCHMARK(BM_TableSwitchAtFullRecords)->Unit(benchmark::kMillisecond);

}  // namespace
