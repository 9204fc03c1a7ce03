// A whole simulation at the fastest pace: from New Simulation until the store is full,
// then thousands of ticks more, with the history saved and opened again at the end. The
// ticks come from a clock the test drives, with the window's events handled between
// them as the event loop would; one short run on the real 1 ms timer shows that the
// program's own clock drives the same path, and that a command queued behind its ticks
// is handled.

#include <sys/resource.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "manual_clock.hpp"
#include "table/table_files.hpp"
#include "window_fixture.hpp"

using vornix::StatisticsStore;
using vornix::ui::testing::ManualClock;
using vornix::ui::testing::ShowTable;
using vornix::ui::testing::WorkingFolder;

namespace {

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Runs the real event loop (QTest::qWait sleeps between its passes, which would hold a
// 1 ms timer back) until `done` holds or the time is up; says whether it held.
template <typename Predicate>
bool RunUntil(Predicate done, int timeoutMs) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  poll.start(5);
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  if (!done()) loop.exec();
  return done();
}

void RunFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

std::vector<vornix::BetCounter> Counters(const vornix::Session& session) {
  std::vector<vornix::BetCounter> counters;
  for (int i = 0; i < vornix::kBetCount; ++i)
    counters.push_back(session.Scored().Store().Counter(i));
  return counters;
}

// A session and its window on a clock of the test's, shown and active.
struct ClockedTable {
  vornix::Session session;
  ManualClock* clock = nullptr;
  std::unique_ptr<vornix::ui::MainWindow> window;

  ClockedTable() {
    auto own = std::make_unique<ManualClock>();
    clock = own.get();
    window = std::make_unique<vornix::ui::MainWindow>(session, nullptr, std::move(own));
  }
  QLabel* Label(const QString& name) const { return window->findChild<QLabel*>(name); }
  QStringList Rows() const {
    QStringList rows;
    const QAbstractItemModel* model = window->findChild<QListView*>("ListBox1")->model();
    for (int r = 0; r < model->rowCount(); ++r) rows << model->index(r, 0).data().toString();
    return rows;
  }
};

}  // namespace

class LongSimulation : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QVERIFY(dir_.Enter()); }

  void runsToTheLimitAndStaysSteady() {
    ClockedTable table;
    table.window->show();
    table.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(table.window.get()));
    vornix::Session& session = table.session;
    session.SetIntervalMs(0);
    table.window->findChild<QAction*>("New1")->trigger();
    QCOMPARE(table.clock->IntervalMs(), 1u);
    QVERIFY(table.clock->Running());

    // Each tick counted and listed once, none lost, with the window's own events (its
    // deferred frames, a command of the user's) handled between them.
    QAction* showCount = table.window->findChild<QAction*>("ShowCount");
    int handledAt = -1;
    const auto connection = connect(showCount, &QAction::triggered, this,
                                    [&] { handledAt = session.Scored().Store().TotalSpins(); });
    int previous = 0;
    while (session.Scored().Store().TotalSpins() < StatisticsStore::SpinLimit) {
      if (previous == 2000) {
        QMetaObject::invokeMethod(showCount, &QAction::trigger, Qt::QueuedConnection);
      }
      QCOMPARE(table.clock->Tick(250), 250);
      QCoreApplication::processEvents();
      const int now = session.Scored().Store().TotalSpins();
      QCOMPARE(now, std::min(previous + 250, int(StatisticsStore::SpinLimit)));
      QCOMPARE(session.Scored().History().size(), std::size_t(now));
      previous = now;
    }
    disconnect(connection);
    QCOMPARE(handledAt, 2250);
    QCOMPARE(table.Label("TextCount")->isVisible(), true);
    const long rssAtFull = PeakRssKb();

    // At the limit the ticks go on and change nothing, and memory stays where it was.
    for (int round = 0; round < 20; ++round) {
      QCOMPARE(table.clock->Tick(250), 250);
      QCoreApplication::processEvents();
    }
    QVERIFY(table.clock->Running());
    QCOMPARE(session.Scored().Store().TotalSpins(), StatisticsStore::SpinLimit);
    QCOMPARE(session.Scored().History().size(), std::size_t(StatisticsStore::SpinLimit));
    const long growthKb = PeakRssKb() - rssAtFull;
    QVERIFY2(growthKb < 2048, qPrintable(QString("peak RSS grew by %1 kB").arg(growthKb)));
    // The frame that was put off behind the ticks comes by itself.
    QVERIFY(RunUntil([&] { return table.Label("LBr")->text() == "32767"; }, 5000));
    QVERIFY(table.Label("StaticText1")->isVisible());
    QCOMPARE(table.Rows().size(), StatisticsStore::SpinLimit);

    // What was saved replays to the same counters and the same table.
    QTest::mouseClick(table.window->findChild<QPushButton*>("BtnStop"), Qt::LeftButton);
    QVERIFY(!table.clock->Running());
    QCOMPARE(table.clock->Tick(), 0);
    const auto simulated = Counters(session);
    const QString newest = table.Rows().front();
    const std::string path = dir_.filePath("long.vns").toStdString();
    SaveHistoryFile(session, path);
    OpenHistoryFile(session, path);
    table.window->Render();
    QCOMPARE(session.Scored().Store().TotalSpins(), StatisticsStore::SpinLimit);
    QVERIFY(Counters(session) == simulated);
    QCOMPARE(table.Rows().size(), StatisticsStore::SpinLimit);
    QCOMPARE(table.Rows().front(), newest);
    const auto& bets = vornix::BetCatalogue();
    for (int i = 0; i < vornix::kBetCount; ++i) {
      QCOMPARE(table.Label(QString::fromStdString(bets[std::size_t(i)].label))->text(),
               QString::number(simulated[std::size_t(i)].Count));
    }
  }

  // About a second on the program's own 1 ms timer.
  void realTimerDrivesTheSimulation() {
    auto table = ShowTable();
    QVERIFY(table);
    vornix::Session& session = table->session;
    session.SetIntervalMs(0);
    table->Action("New1")->trigger();
    QCOMPARE(table->Timer1()->interval(), 1);
    QVERIFY(table->Timer1()->isActive());

    // A command queued behind the running ticks is handled, and the ticks go on around
    // it: each one counted and listed once, none lost. (How soon it is handled is a
    // figure of bench/bench_ui_responsiveness, not a pass or fail.)
    QVERIFY(RunUntil([&] { return session.Scored().Store().TotalSpins() > 50; }, 60000));
    int handledAt = -1;
    QAction* showCount = table->Action("ShowCount");
    const auto connection = connect(showCount, &QAction::triggered, this,
                                    [&] { handledAt = session.Scored().Store().TotalSpins(); });
    QElapsedTimer running;
    running.start();
    int previous = session.Scored().Store().TotalSpins();
    for (int round = 0; round < 20 || running.elapsed() < 1000; ++round) {
      handledAt = -1;
      const int queuedAt = session.Scored().Store().TotalSpins();
      QMetaObject::invokeMethod(showCount, &QAction::trigger, Qt::QueuedConnection);
      QVERIFY(RunUntil([&] { return handledAt >= 0; }, 5000));
      QVERIFY(handledAt >= queuedAt);
      QVERIFY(RunUntil([&] { return session.Scored().Store().TotalSpins() > previous; }, 5000));
      const int now = session.Scored().Store().TotalSpins();
      QCOMPARE(session.Scored().History().size(), std::size_t(now));
      previous = now;
    }
    disconnect(connection);
    QCOMPARE(table->Label("TextCount")->isVisible(), true);
    QVERIFY(RunUntil([&] { return table->Label("LBr")->text().toInt() >= previous; }, 5000));

    table->Click("BtnStop");
    QVERIFY(!table->Timer1()->isActive());
    const int stoppedAt = session.Scored().Store().TotalSpins();
    RunFor(20);
    QCOMPARE(session.Scored().Store().TotalSpins(), stoppedAt);
  }

 private:
  WorkingFolder dir_;
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  LongSimulation test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_long_simulation.moc"
