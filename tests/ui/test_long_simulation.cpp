// A whole simulation at the fastest pace: from New Simulation until the store is full,
// then five seconds more, with the history saved and opened again at the end.

#include <sys/resource.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "window_fixture.hpp"

using vornix::StatisticsStore;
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
  for (int i = 0; i < vornix::kBetCount; ++i) counters.push_back(session.Store().Counter(i));
  return counters;
}

}  // namespace

class LongSimulation : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { QVERIFY(dir_.Enter()); }

  void runsToTheLimitAndStaysSteady() {
    auto table = ShowTable();
    QVERIFY(table);
    vornix::Session& session = table->session;
    session.ApplyDelay("0");
    table->Action("New1")->trigger();
    QCOMPARE(table->Timer1()->interval(), 1);
    QVERIFY(table->Timer1()->isActive());

    // A command queued behind the running ticks is handled, and the ticks go on around
    // it: each one counted and listed once, none lost. (How soon it is handled is a
    // figure of bench/bench_ui_responsiveness, not a pass or fail.)
    QVERIFY(RunUntil([&] { return session.Store().TotalSpins() > 2000; }, 60000));
    int handledAt = -1;
    QAction* showCount = table->Action("ShowCount");
    const auto connection = connect(showCount, &QAction::triggered, this,
                                    [&] { handledAt = session.Store().TotalSpins(); });
    int previous = session.Store().TotalSpins();
    for (int round = 0; round < 20; ++round) {
      handledAt = -1;
      const int queuedAt = session.Store().TotalSpins();
      QMetaObject::invokeMethod(showCount, &QAction::trigger, Qt::QueuedConnection);
      QVERIFY(RunUntil([&] { return handledAt >= 0; }, 5000));
      QVERIFY(handledAt >= queuedAt);
      RunFor(7);
      const int now = session.Store().TotalSpins();
      QVERIFY2(now > previous, qPrintable(QString("%1 after %2").arg(now).arg(previous)));
      QCOMPARE(session.History().size(), std::size_t(now));
      previous = now;
    }
    disconnect(connection);
    QCOMPARE(table->Label("TextCount")->isVisible(), true);

    // A 1 ms simulation fills the store in well under a minute; allow for slow builds.
    QVERIFY(RunUntil([&] { return session.Store().TotalSpins() == StatisticsStore::SpinLimit; },
                     240000));
    QCOMPARE(session.History().size(), std::size_t(StatisticsStore::SpinLimit));
    const long rssAtFull = PeakRssKb();

    // At the limit the ticks go on and change nothing, and memory stays where it was.
    RunFor(5000);
    QVERIFY(table->Timer1()->isActive());
    QVERIFY(table->Label("StaticText1")->isVisible());
    QCOMPARE(session.Store().TotalSpins(), StatisticsStore::SpinLimit);
    QCOMPARE(session.History().size(), std::size_t(StatisticsStore::SpinLimit));
    const long growthKb = PeakRssKb() - rssAtFull;
    QVERIFY2(growthKb < 2048, qPrintable(QString("peak RSS grew by %1 kB").arg(growthKb)));
    QVERIFY(RunUntil([&] { return table->Label("LBr")->text() == "32767"; }, 5000));
    QCOMPARE(table->Rows().size(), StatisticsStore::SpinLimit);

    // What was saved replays to the same counters and the same table.
    table->Click("BtnStop");
    const auto simulated = Counters(session);
    const QString newest = table->Rows().front();
    const std::string path = dir_.filePath("long.vns").toStdString();
    session.Save(path);
    session.Open(path);
    table->window.Render();
    QCOMPARE(session.Store().TotalSpins(), StatisticsStore::SpinLimit);
    QVERIFY(Counters(session) == simulated);
    QCOMPARE(table->Rows().size(), StatisticsStore::SpinLimit);
    QCOMPARE(table->Rows().front(), newest);
    const auto& bets = vornix::BetCatalogue();
    for (int i = 0; i < vornix::kBetCount; ++i) {
      QCOMPARE(table->Label(QString::fromStdString(bets[std::size_t(i)].label))->text(),
               QString::number(simulated[std::size_t(i)].Count));
    }
  }

 private:
  WorkingFolder dir_;
};

int main(int argc, char** argv) {
  // This one runs for a minute or more by design.
  qputenv("QTEST_FUNCTION_TIMEOUT", "600000");
  QApplication app(argc, argv);
  LongSimulation test;
  return QTest::qExec(&test, argc, argv);
}

#include "test_long_simulation.moc"
