// The main window's costs, offscreen: opening a full history file until the labels and
// the list show its final state, one simulated tick with the window's update, a frame
// beside a plain window's, what the label texts keep in memory, the pace a 1 ms
// simulation keeps in the real event loop beside a bare 1 ms timer; a change of zoom.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/private_folders.hpp"
#include "table/session.hpp"
#include "table/table_files.hpp"
#include "ui/accessibility.hpp"
#include "ui/control_names.hpp"
#include "ui/main_window.hpp"
#include "ui/table_label.hpp"
#include "ui/table_layout.hpp"

namespace {

QApplication& App() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "bench_window";
  static char* argv[] = {name, nullptr};
  // Never destroyed: a static application outlives the statics Qt keeps, and tearing it
  // down after them crashes at exit.
  static auto* const app = new QApplication(argc, argv);
  return *app;
}

// A history file of `spins` random spins, written as Save writes it.
std::string HistoryFile(const QTemporaryDir& dir, int spins) {
  vornix::Session session;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> pocket(0, 37);
  for (int i = 0; i < spins; ++i) session.EnterSpin(static_cast<vornix::SpinValue>(pocket(random)));
  const std::string path = dir.filePath(QString("spins%1.vns").arg(spins)).toStdString();
  SaveHistoryFile(session, path);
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
  // The Counter menu's item of `mode`, as a click on it.
  void ShowCounter(vornix::DisplayMode mode) {
    window.findChild<QAction*>(vornix::ui::names::kCounterItems[static_cast<std::size_t>(mode)])
        ->trigger();
  }
};

// What the table labels keep of the texts they have drawn: 40000 different numbers drawn
// by one label in each of the table's three number fonts, as long Count-mode simulations
// draw them. The figure is the growth of the live heap beside the heap at the start.
// First of this program's benchmarks, before any other has drawn a table.
void BM_LabelTextsRetained(benchmark::State& state) {
  App();
  double startHeap = 0;
  double grownBy = 0;
  for (auto _ : state) {
    startHeap = static_cast<double>(mallinfo2().uordblks);
    for (const QFont& font : {vornix::ui::TableFont(vornix::ui::kWindowFontPx),
                              vornix::ui::TableFont(vornix::ui::kOutsideLabelPx, true),
                              vornix::ui::TableFont(vornix::ui::kOutsideCaptionPx, true)}) {
      vornix::ui::TableLabel label;
      label.setFont(font);
      label.resize(49, 20);
      QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
      for (int n = 0; n < 40000; ++n) {
        label.setText(QString::number(n));
        label.render(&image);
      }
    }
    grownBy = static_cast<double>(mallinfo2().uordblks) - startHeap;
  }
  state.counters["retained_MiB"] = grownBy / (1 << 20);
  state.counters["ratio_to_start_heap"] = grownBy / startHeap;
}
BENCHMARK(BM_LabelTextsRetained)->Iterations(1)->Unit(benchmark::kMillisecond);

// Open of a 32767-line file: the replay, then one render of the final state.
void BM_OpenFullFile(benchmark::State& state) {
  App();
  QTemporaryDir dir;
  const std::string path = HistoryFile(dir, vornix::StatisticsStore::SpinLimit);
  ShownWindow shown;
  const bool paint = state.range(0) != 0;
  for (auto _ : state) {
    OpenHistoryFile(shown.session, path);
    shown.window.Render();
    if (paint) ShownWindow::Paint();
  }
  if (shown.session.Scored().Store().TotalSpins() != vornix::StatisticsStore::SpinLimit) {
    state.SkipWithError("the file was not replayed to its end");
  }
}
BENCHMARK(BM_OpenFullFile)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A spin clicked at a full record (30000 to 32767 spins) with the frame it renders, in
// Miss (every label changes) and in Count (only the bets it wins): its cost beside the
// anchor, one QLabel::setText with a new text on as many labels as the spin changed,
// measured in the same iterations. Counters: the spin's and the anchor's ns, their
// ratio, and the labels changed.
void BM_SpinRenderAtFullRecord(benchmark::State& state) {
  App();
  QTemporaryDir dir;
  const std::string path = HistoryFile(dir, 30000);
  ShownWindow shown;
  const bool count = state.range(0) != 0;
  auto refill = [&] {
    OpenHistoryFile(shown.session, path);
    shown.ShowCounter(count ? vornix::DisplayMode::Count : vornix::DisplayMode::Miss);
    shown.window.Render();
    ShownWindow::Paint();
  };
  refill();
  std::vector<std::unique_ptr<QLabel>> anchors;
  for (int i = 0; i < vornix::kBetCount; ++i) anchors.push_back(std::make_unique<QLabel>());
  std::mt19937 random(11);
  std::uniform_int_distribution<int> pocket(0, 37);
  const auto* buttons = &shown.window;
  std::vector<QPushButton*> numbers;
  for (int n = 0; n < vornix::kSpinValueCount; ++n) {
    numbers.push_back(buttons->findChild<QPushButton*>(QStringLiteral("Btn%1").arg(n)));
  }
  double spinNs = 0;
  double anchorNs = 0;
  double changed = 0;
  std::int64_t spins = 0;
  int text = 0;
  for (auto _ : state) {
    if (shown.session.Scored().Store().TotalSpins() >= vornix::StatisticsStore::SpinLimit) {
      state.PauseTiming();
      refill();
      state.ResumeTiming();
    }
    const auto spin = static_cast<vornix::SpinValue>(pocket(random));
    const int labels =
        count ? shown.session.Scored().Store().BetsWonBy(spin, shown.session.Wheel().order).count
              : vornix::kBetCount;
    QElapsedTimer clock;
    clock.start();
    numbers[static_cast<std::size_t>(spin)]->click();
    spinNs += static_cast<double>(clock.nsecsElapsed());
    clock.restart();
    for (int i = 0; i < labels; ++i)
      anchors[static_cast<std::size_t>(i)]->setText(QString::number(++text));
    anchorNs += static_cast<double>(clock.nsecsElapsed());
    changed += labels;
    ++spins;
  }
  const auto n = static_cast<double>(spins);
  state.counters["spin_ns"] = spinNs / n;
  state.counters["anchor_ns"] = anchorNs / n;
  state.counters["ratio"] = spinNs / anchorNs;
  state.counters["labels_changed"] = changed / n;
}
BENCHMARK(BM_SpinRenderAtFullRecord)
    ->ArgName("count")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// One tick of a running simulation with its render, the history list holding 30000 to
// 32767 rows. With paint: the frame that follows, as when every tick is painted.
void BM_TickWithWindowUpdate(benchmark::State& state) {
  App();
  QTemporaryDir dir;
  const std::string path = HistoryFile(dir, 30000);
  ShownWindow shown;
  const bool paint = state.range(0) != 0;
  auto refill = [&] {
    OpenHistoryFile(shown.session, path);
    shown.session.Run();
    shown.window.Render();
    ShownWindow::Paint();
  };
  refill();
  for (auto _ : state) {
    if (shown.session.Scored().Store().TotalSpins() >= vornix::StatisticsStore::SpinLimit) {
      state.PauseTiming();
      refill();
      state.ResumeTiming();
    }
    shown.session.Tick();
    shown.window.RenderFrame();
    if (paint) ShownWindow::Paint();
  }
}
BENCHMARK(BM_TickWithWindowUpdate)->ArgName("paint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What the names and descriptions for screen readers add to a spin: the render names
// LBr's new total and describes the two number buttons the last-spin mark moved between
// (the bet labels are named only when a screen reader asks). Measured in turn with the
// tick and render they are part of, in one loop; `names_x_tick` is their share.
void BM_AccessibleNamesOfASpin(benchmark::State& state) {
  App();
  QTemporaryDir dir;
  const std::string path = HistoryFile(dir, 30000);
  ShownWindow shown;
  auto refill = [&] {
    OpenHistoryFile(shown.session, path);
    shown.session.Run();
    shown.window.Render();
    ShownWindow::Paint();
  };
  refill();
  auto* lbr = shown.window.findChild<QLabel*>("LBr");
  auto* from = shown.window.findChild<QWidget*>("Btn5");
  auto* to = shown.window.findChild<QWidget*>("Btn17");
  std::int64_t tickNs = 0;
  std::int64_t namesNs = 0;
  int n = 0;
  QElapsedTimer clock;
  for (auto _ : state) {
    if (shown.session.Scored().Store().TotalSpins() >= vornix::StatisticsStore::SpinLimit) {
      state.PauseTiming();
      refill();
      state.ResumeTiming();
    }
    clock.start();
    shown.session.Tick();
    shown.window.RenderFrame();
    tickNs += clock.nsecsElapsed();
    clock.start();
    lbr->setAccessibleName(vornix::ui::TotalName(QString::number(30000 + (++n % 2000))));
    from->setAccessibleDescription(vornix::ui::NumberButtonDescription(5, (n & 1) != 0));
    to->setAccessibleDescription(vornix::ui::NumberButtonDescription(17, (n & 1) == 0));
    namesNs += clock.nsecsElapsed();
  }
  state.counters["tick_us"] =
      benchmark::Counter(static_cast<double>(tickNs) / 1e3, benchmark::Counter::kAvgIterations);
  state.counters["names_us"] =
      benchmark::Counter(static_cast<double>(namesNs) / 1e3, benchmark::Counter::kAvgIterations);
  state.counters["names_x_tick"] =
      tickNs > 0 ? static_cast<double>(namesNs) / static_cast<double>(tickNs) : 0.0;
}
BENCHMARK(BM_AccessibleNamesOfASpin)->Unit(benchmark::kMicrosecond);

// The floor of a frame: a plain window of 163 filled labels, each given a new number
// and painted, as the table's labels are after a render.
void BM_PlainLabelsFrame(benchmark::State& state) {
  App();
  QWidget window;
  window.resize(920, 470);
  std::vector<QLabel*> labels;
  for (int i = 0; i < vornix::kBetCount; ++i) {
    auto* label = new QLabel(&window);
    label->setGeometry(8 + (i % 20) * 44, 8 + (i / 20) * 40, 42, 20);
    label->setAutoFillBackground(true);
    label->setAlignment(Qt::AlignCenter);
    labels.push_back(label);
  }
  window.show();
  QApplication::processEvents();
  int value = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ++value;
    state.ResumeTiming();
    for (std::size_t i = 0; i < labels.size(); ++i) {
      labels[i]->setText(QString::number((value * 37 + static_cast<int>(i)) % 32768));
    }
    QApplication::processEvents();
  }
}
BENCHMARK(BM_PlainLabelsFrame)->Unit(benchmark::kMillisecond);

// The render and paint of one frame of a fast simulation: 50 ticks since the last one,
// in Miss mode (small numbers that recur) and Count mode (numbers that keep growing).
void BM_FrameAfterFiftyTicks(benchmark::State& state) {
  App();
  QTemporaryDir dir;
  const std::string path = HistoryFile(dir, 30000);
  ShownWindow shown;
  const auto mode = static_cast<vornix::DisplayMode>(state.range(0));
  auto refill = [&] {
    OpenHistoryFile(shown.session, path);
    shown.ShowCounter(mode);
    shown.session.Run();
    shown.window.Render();
    ShownWindow::Paint();
  };
  refill();
  for (auto _ : state) {
    state.PauseTiming();
    if (shown.session.Scored().Store().TotalSpins() >= vornix::StatisticsStore::SpinLimit - 50)
      refill();
    for (int i = 0; i < 50; ++i) shown.session.Tick();
    state.ResumeTiming();
    shown.window.RenderFrame();
    ShownWindow::Paint();
  }
}
BENCHMARK(BM_FrameAfterFiftyTicks)
    ->ArgName("mode")
    ->Arg(static_cast<int>(vornix::DisplayMode::Miss))
    ->Arg(static_cast<int>(vornix::DisplayMode::Count))
    ->Unit(benchmark::kMillisecond);

// One table label drawing a new number per paint, beside a plain QLabel doing the same:
// numbers that recur within a few hundred (as Miss shows them) and numbers that keep
// growing (as Count shows them over a long run).
void BM_LabelPaint(benchmark::State& state) {
  App();
  const bool table = state.range(0) != 0;
  const int distinct = static_cast<int>(state.range(1));
  std::unique_ptr<QLabel> label =
      table ? std::make_unique<vornix::ui::TableLabel>() : std::make_unique<QLabel>();
  label->setFont(vornix::ui::TableFont(vornix::ui::kWindowFontPx));
  label->setAlignment(Qt::AlignCenter);
  label->resize(49, 20);
  QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
  int n = 0;
  for (auto _ : state) {
    label->setText(QString::number(n));
    label->render(&image);
    n = n + 1 < distinct ? n + 1 : 0;
  }
}
BENCHMARK(BM_LabelPaint)
    ->ArgNames({"table", "distinct"})
    ->ArgsProduct({{0, 1}, {300, 40000}})
    ->Unit(benchmark::kMicrosecond);

// Counts events of one type that reach one widget.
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

// Spins a second that a simulation at a 1 ms interval records in the event loop, with a
// full history list, against the ticks a second of a bare 1 ms QTimer: rounds of each in
// turn, so both see the same machine. Also the window's paints (each update request
// paints what changed) and its frames (paints of the total, which changes with every
// render) a second. With the journal off (journal:0) and on (journal:1).
void BM_OneMillisecondSimulation(benchmark::State& state) {
  App();
  QTemporaryDir dir;
  const std::string path = HistoryFile(dir, 28000);
  constexpr int kRounds = 4;
  constexpr int kRoundMs = 1000;
  qint64 spins = 0;
  qint64 simulatedMs = 0;
  qint64 ticks = 0;
  qint64 bareMs = 0;
  EventCounter windowPaints(QEvent::UpdateRequest);
  EventCounter framePaints(QEvent::Paint);
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      {
        ShownWindow shown;
        if (state.range(0) != 0) {
          shown.session.StartJournal(dir.filePath(QString("journal%1").arg(round)).toStdString(),
                                     false);
        }
        OpenHistoryFile(shown.session, path);
        shown.session.SetIntervalMs(0);
        shown.window.Render();
        shown.session.Run();
        shown.window.Render();
        ShownWindow::Paint();
        auto* total = shown.window.findChild<QWidget*>("LBr");
        shown.window.installEventFilter(&windowPaints);
        total->installEventFilter(&framePaints);
        const int before = shown.session.Scored().Store().TotalSpins();
        QElapsedTimer clock;
        clock.start();
        QEventLoop loop;
        QTimer::singleShot(kRoundMs, &loop, &QEventLoop::quit);
        loop.exec();
        simulatedMs += clock.elapsed();
        spins += shown.session.Scored().Store().TotalSpins() - before;
        shown.window.removeEventFilter(&windowPaints);
        total->removeEventFilter(&framePaints);
        shown.session.Stop();
        shown.window.Render();
      }
      QApplication::processEvents();

      QTimer bare;
      bare.setTimerType(Qt::PreciseTimer);
      bare.setInterval(1);
      QObject::connect(&bare, &QTimer::timeout, [&ticks] { ++ticks; });
      QElapsedTimer clock;
      clock.start();
      bare.start();
      QEventLoop loop;
      QTimer::singleShot(kRoundMs, &loop, &QEventLoop::quit);
      loop.exec();
      bareMs += clock.elapsed();
    }
  }
  const double spinsPerSecond = spins * 1000.0 / simulatedMs;
  const double ticksPerSecond = ticks * 1000.0 / bareMs;
  state.counters["spins_per_s"] = spinsPerSecond;
  state.counters["bare_1ms_timer_per_s"] = ticksPerSecond;
  state.counters["ratio_to_bare_timer"] = spinsPerSecond / ticksPerSecond;
  state.counters["paints_per_s"] = windowPaints.count * 1000.0 / simulatedMs;
  state.counters["frames_per_s"] = framePaints.count * 1000.0 / simulatedMs;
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
  // The offscreen screen is narrower than the table: a common desktop's, on which 125% fits.
  shown.window.SetScreenSpace([] { return QRect(0, 0, 1920, 1080); });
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
