// The frame pacer alone: when a tick renders at once and when it waits, for frames of
// known cost at known times. No clock, no widgets.

#include <QtTest>

#include "ui/frame_pacer.hpp"

using vornix::ui::FramePacer;

class TestFramePacer : public QObject {
  Q_OBJECT

 private slots:
  void firstTickRendersAtOnce() {
    FramePacer pacer;
    QCOMPARE(pacer.DelayBeforeRender(0), 0);
    QCOMPARE(pacer.DelayBeforeRender(123456), 0);
  }

  void delayAfterAFrame_data() {
    QTest::addColumn<qint64>("renderNs");
    QTest::addColumn<qint64>("laterNs");  // painting and list layout after the render
    QTest::addColumn<qint64>("tickMs");   // time of the tick, the frame rendered at 1000
    QTest::addColumn<qint64>("delay");
    // Cheap frames: never closer than 40 ms.
    QTest::newRow("cheap, 1 ms on") << qint64(100000) << qint64(0) << qint64(1001) << qint64(39);
    QTest::newRow("cheap, 39 ms on") << qint64(100000) << qint64(0) << qint64(1039) << qint64(1);
    QTest::newRow("cheap, 40 ms on") << qint64(100000) << qint64(0) << qint64(1040) << qint64(0);
    QTest::newRow("cheap, late") << qint64(100000) << qint64(0) << qint64(5000) << qint64(0);
    // A 4 ms frame wants 160 ms between frames, a fortieth of the time drawing.
    QTest::newRow("4 ms frame, 10 ms on")
        << qint64(4000000) << qint64(0) << qint64(1010) << qint64(150);
    QTest::newRow("4 ms frame, 160 ms on")
        << qint64(4000000) << qint64(0) << qint64(1160) << qint64(0);
    // Dearer frames come at least every 200 ms.
    QTest::newRow("10 ms frame, 10 ms on")
        << qint64(10000000) << qint64(0) << qint64(1010) << qint64(190);
    QTest::newRow("10 ms frame, 200 ms on")
        << qint64(10000000) << qint64(0) << qint64(1200) << qint64(0);
    // The painting counts as much as the render.
    QTest::newRow("1 ms render + 3 ms paint")
        << qint64(1000000) << qint64(3000000) << qint64(1000) << qint64(160);
    // A clock that went back does not hold the frame.
    QTest::newRow("clock went back") << qint64(10000000) << qint64(0) << qint64(900) << qint64(0);
  }

  void delayAfterAFrame() {
    QFETCH(qint64, renderNs);
    QFETCH(qint64, laterNs);
    QFETCH(qint64, tickMs);
    QFETCH(qint64, delay);
    FramePacer pacer;
    pacer.Rendered(1000, renderNs);
    pacer.AddFrameCost(laterNs);
    QCOMPARE(pacer.DelayBeforeRender(tickMs), delay);
  }

  void aNewRenderForgetsTheOldCost() {
    FramePacer pacer;
    pacer.Rendered(0, 3000000);  // 3 ms: 120 ms gap
    QCOMPARE(pacer.FrameGapMs(), 120);
    pacer.Rendered(500, 1000000);
    QCOMPARE(pacer.FrameGapMs(), 40);
    QCOMPARE(pacer.DelayBeforeRender(520), 20);
    // Negative costs (a clock glitch) add nothing.
    pacer.AddFrameCost(-100000000);
    QCOMPARE(pacer.FrameGapMs(), 40);
  }

  // A stream of 1 ms ticks behind 5 ms frames: renders come every 200 ms, and the
  // deferred frame, asked again when due, renders.
  void fastTicksRenderAtTheFrameRate() {
    FramePacer pacer;
    QList<qint64> renders;
    qint64 dueAt = -1;
    for (qint64 now = 0; now <= 800; ++now) {
      const bool due = dueAt >= 0 && now >= dueAt;
      if (dueAt < 0 || due) {
        const qint64 delay = pacer.DelayBeforeRender(now);
        if (delay == 0) {
          pacer.Rendered(now, 5000000);
          renders << now;
          dueAt = -1;
        } else {
          dueAt = now + delay;
        }
      }
    }
    QCOMPARE(renders, QList<qint64>({0, 200, 400, 600, 800}));
  }
};

QTEST_APPLESS_MAIN(TestFramePacer)
#include "test_frame_pacer.moc"
