// Several tables in one window: a start that restores five tables of 32767 spins each
// from their journals, until the window has painted, beside a start with one empty
// table in the same loop; bringing another table with a full record to the front (its 163
// labels, its list of 32767 rows, the strip, the paint), beside the anchors measured in
// the same loop, a full repaint of the same window and a bare QLabel::setText with a new
// text.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "bench/child_runs.hpp"
#include "bench/private_folders.hpp"
#include "table/session.hpp"
#include "table/table_set.hpp"
#include "ui/main_window.hpp"
#include "ui/table_pane.hpp"
#include "ui/table_tabs.hpp"

namespace {

QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_window_tables";
  static char* argv[] = {name, nullptr};
  // Never destroyed: a static application outlives the statics Qt keeps, and tearing it
  // down after them crashes at exit.
  static auto* const app = new QApplication(argc, argv);
  return *app;
}

// A full record on the wheel in force (American when none was chosen, as a start without
// a settings file chooses).
void Fill(vornix::Session& session, unsigned seed) {
  if (!session.Wheel().selected) session.SelectWheel(vornix::WheelKind::American);
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pocket(0, 37);
  std::vector<vornix::SpinValue> spins(vornix::Record::kSpinLimit);
  for (auto& spin : spins) spin = static_cast<vornix::SpinValue>(pocket(random));
  if (!session.PasteSpins(spins)) std::abort();
}

namespace fs = std::filesystem;

// A journal folder of `tables` tables of 32767 spins each, as a start leaves it (each
// record kept as one snapshot).
fs::path TablesFolder(const fs::path& root, int tables) {
  const fs::path folder = root / ("tables-" + std::to_string(tables));
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::owner_all);
  const auto make = [] { return std::make_unique<vornix::Session>(); };
  {
    vornix::Session first;
    vornix::TableSet set(first, "Table 1", make);
    set.StartJournals(folder.string(), true);
    for (int i = 1; i < tables; ++i) set.Add("", vornix::WheelKind::American);
    for (std::size_t i = 0; i < set.size(); ++i) Fill(set.At(i), static_cast<unsigned>(i + 1));
    set.FlushJournals();
  }
  vornix::Session first;
  vornix::TableSet again(first, "Table 1", make);
  again.StartJournals(folder.string(), true);
  return folder;
}

// A copy of `folder` that a start may take and rewrite.
fs::path FreshCopy(const fs::path& folder, const fs::path& root, int n) {
  const fs::path copy = root / ("start-" + std::to_string(n));
  fs::remove_all(copy);
  if (fs::exists(folder)) {
    fs::copy(folder, copy, fs::copy_options::recursive);
  } else {
    fs::create_directories(copy);
  }
  fs::permissions(copy, fs::perms::owner_all);
  return copy;
}

// When the watched window first paints, from a clock started before.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(const QElapsedTimer& clock) : clock_(clock) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && ns_ < 0) ns_ = clock_.nsecsElapsed();
    return QObject::eventFilter(watched, event);
  }
  std::int64_t ns() const { return ns_; }

 private:
  const QElapsedTimer& clock_;
  std::int64_t ns_ = -1;
};

// One start: the window made, its journals started as its first showing starts them,
// until its first paint. The tables left for later are then restored, untimed, and
// checked.
std::int64_t TimedStart(const fs::path& folder, std::size_t expectedTables, bool full = false) {
  QElapsedTimer clock;
  clock.start();
  vornix::Session session;
  vornix::ui::MainWindow window(session);
  FirstPaint painted(clock);
  window.installEventFilter(&painted);
  window.SetJournalFolder(QString::fromStdString(folder.string()));
  window.show();
  while (painted.ns() < 0) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  while (window.Tables().RestoringInBack()) QApplication::processEvents();
  if (window.Tables().Count() != expectedTables) {
    std::fprintf(stderr, "%zu tables, %zu expected\n", window.Tables().Count(), expectedTables);
    std::abort();
  }
  for (std::size_t i = 0; i < window.Tables().Count(); ++i) {
    const std::size_t spins = window.Tables().PaneAt(i).session.Scored().History().size();
    if (spins != (expectedTables > 1 || full ? vornix::Record::kSpinLimit : 0)) {
      std::fprintf(stderr, "table %zu: %zu spins\n", i, spins);
      std::abort();
    }
  }
  return painted.ns();
}

void BM_StartRestoringFiveFullTables(benchmark::State& state) {
  App();
  const fs::path root =
      fs::temp_directory_path() /
      ("vornix-bench-tables-" + std::to_string(QCoreApplication::applicationPid()));
  const fs::path five = TablesFolder(root, 5);
  const fs::path one = TablesFolder(root, 1);
  const fs::path none = root / "none";
  std::vector<double> fiveMs;
  std::vector<double> oneMs;
  std::vector<double> emptyMs;
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path a = FreshCopy(five, root, ++n);
    const fs::path b = FreshCopy(one, root, ++n);
    const fs::path c = FreshCopy(none, root, ++n);
    state.ResumeTiming();
    fiveMs.push_back(TimedStart(a, 5) / 1e6);
    oneMs.push_back(TimedStart(b, 1, true) / 1e6);
    emptyMs.push_back(TimedStart(c, 1) / 1e6);
  }
  fs::remove_all(root);
  // Medians: a shared machine's load comes in bursts.
  const double fiveMedian = vornix::bench::Median(fiveMs);
  const double oneMedian = vornix::bench::Median(oneMs);
  const double emptyMedian = vornix::bench::Median(emptyMs);
  state.counters["five_full_median_ms"] = fiveMedian;
  state.counters["one_empty_median_ms"] = emptyMedian;
  state.counters["ratio_to_one_empty"] = fiveMedian / emptyMedian;
  // The second anchor: one table of 32767 spins, what the start must restore before its
  // first paint in any case.
  state.counters["one_full_median_ms"] = oneMedian;
  state.counters["ratio_to_one_full"] = fiveMedian / oneMedian;
}
BENCHMARK(BM_StartRestoringFiveFullTables)->Iterations(15)->Unit(benchmark::kMillisecond);

// The program's whole start, process and all, to its first painted window: with the
// journals of five full tables to restore against an empty journal folder, in turns. Each
// start restores the tables and keeps them as it found them, so every round starts alike.
void BM_ColdStartRestoringFiveFullTables(benchmark::State& state) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const fs::path root =
      fs::temp_directory_path() / ("vornix-bench-cold-" + std::to_string(::getpid()));
  const fs::path five = TablesFolder(root, 5);
  const fs::path none = root / "none";
  fs::create_directories(none);
  fs::permissions(none, fs::perms::owner_all);
  std::vector<double> fiveMs;
  std::vector<double> emptyMs;
  for (auto _ : state) {
    std::vector<vornix::bench::ChildRuns> runs;
    if (!vornix::bench::RunPaired(
            5,
            {{VORNIX_FIRST_PAINT_PROBE, five.string()}, {VORNIX_FIRST_PAINT_PROBE, none.string()}},
            runs)) {
      state.SkipWithError("a start failed");
      break;
    }
    fiveMs.insert(fiveMs.end(), runs[0].ms.begin(), runs[0].ms.end());
    emptyMs.insert(emptyMs.end(), runs[1].ms.begin(), runs[1].ms.end());
    state.SetIterationTime(vornix::bench::Median(runs[0].ms) / 1e3);
  }
  fs::remove_all(root);
  const double fiveMedian = vornix::bench::Median(fiveMs);
  const double emptyMedian = vornix::bench::Median(emptyMs);
  state.counters["five_full_median_ms"] = fiveMedian;
  state.counters["one_empty_median_ms"] = emptyMedian;
  state.counters["ratio_to_one_empty"] = fiveMedian / emptyMedian;
}
BENCHMARK(BM_ColdStartRestoringFiveFullTables)
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// Two tables of 32767 spins each; every iteration brings the other one to the front and
// lets the window paint it. The anchors run in the same loop, so each ratio compares
// figures of the same moment of a shared machine.
// Arg 1: the tables kept in journals, so that each switch writes the index (the table
// in front) as well.
void BM_TableSwitchAtFullRecords(benchmark::State& state) {
  App();
  const fs::path root =
      fs::temp_directory_path() /
      ("vornix-bench-switch-" + std::to_string(QCoreApplication::applicationPid()));
  // Removed after the window, which holds the folder until it goes.
  struct Removed {
    fs::path path;
    ~Removed() { fs::remove_all(path); }
  } removed{root};
  fs::create_directories(root / "journals");
  fs::permissions(root / "journals", fs::perms::owner_all);
  vornix::Session first;
  vornix::ui::MainWindow window(first);
  if (state.range(0) == 1)
    window.SetJournalFolder(QString::fromStdString((root / "journals").string()));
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
BENCHMARK(BM_TableSwitchAtFullRecords)
    ->ArgName("journals")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
