// The main window's simulation and timer: New simulation, Stop, the display catching up,
// the ticks while a dialog is open, and what the wheel and Speed dialogs change at once.

#include <QAbstractSpinBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <climits>

#include "statistics/bet_catalogue.hpp"
#include "ui/table_label.hpp"
#include "ui/table_layout.hpp"
#include "window_fixture.hpp"
#include "window_labels.hpp"

using vornix::BetCatalogue;
using vornix::WheelKind;
using vornix::ui::testing::LabelName;
using vornix::ui::testing::ModalCatcher;
using vornix::ui::testing::ShowTable;
using vornix::ui::testing::Table;
using vornix::ui::testing::Total;
using vornix::ui::testing::VerifyEveryLabelReads;
using vornix::ui::testing::VerifyLabelsMatchSession;
using vornix::ui::testing::WorkingFolder;

class TestWindowTimer : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setApplicationName("Vornix");
    // No settings file may leak in from wherever the tests run.
    QVERIFY(dir_.Enter());
  }

  void newSimulationRunsAndClearAllStopsIt() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Click("Btn3");
    t->Key(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(t->Timer1()->isActive());
    QVERIFY(t->Button("BtnStop")->isVisible());
    QVERIFY(t->Label("StaticText1")->isVisible());
    QCOMPARE(t->Label("LBr")->text(), QString("0"));
    QVERIFY(t->Rows().isEmpty());

    t->session.SetIntervalMs(0);
    t->window.Render();
    QCOMPARE(t->Timer1()->interval(), 1);
    QTRY_VERIFY(Total(*t) >= 20);
    // A number clicked while the simulation runs counts but is not listed.
    const int before = Total(*t);
    t->Click("Btn17");
    QVERIFY(Total(*t) > before);
    QCOMPARE(t->Rows().size(), Total(*t) - 1);
    VerifyLabelsMatchSession(*t);

    t->Click("BtnClear");
    QVERIFY(!t->Timer1()->isActive());
    QVERIFY(!t->Button("BtnStop")->isVisible());
    QVERIFY(!t->Label("StaticText1")->isVisible());
    VerifyEveryLabelReads(*t, "0");
    QTest::qWait(30);
    QCOMPARE(t->Label("LBr")->text(), QString("0"));
    QVERIFY(t->Rows().isEmpty());
    // After the stop, clicked numbers are listed again.
    t->Click("Btn17");
    QCOMPARE(t->Rows(), QStringList({"17"}));
  }

  void fastSimulationDisplayCatchesUp() {
    auto t = ShowTable();
    QVERIFY(t);
    t->session.SetIntervalMs(0);
    t->Key(Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY(Total(*t) >= 50);
    // When the ticks stop coming, the last of them still reaches the window. (Stopped
    // behind the window's back: a command would render at once.)
    t->session.Stop();
    t->Timer1()->stop();
    QTRY_COMPARE(t->Label("LBr")->text(),
                 QString::fromStdString(t->window.viewState().TotalText(t->session)));
    QCOMPARE(t->Rows().size(), Total(*t));
    VerifyLabelsMatchSession(*t);
    // A command shows the state at once.
    t->Click("BtnRun");
    QTest::qWait(50);
    t->Key(Qt::Key_Escape);
    QCOMPARE(t->Label("LBr")->text(),
             QString::fromStdString(t->window.viewState().TotalText(t->session)));
    QCOMPARE(t->Rows().first(), QString::fromStdString(t->session.Scored().History().Text(0)));
    VerifyLabelsMatchSession(*t);
  }

  void escapePressesStopWhileItShows() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Click("Btn8");
    t->Key(Qt::Key_Escape);
    QVERIFY(!t->Timer1()->isActive());
    QVERIFY(!t->Button("BtnStop")->isVisible());
    QCOMPARE(t->Rows(), QStringList({"8"}));

    t->Click("BtnRun");
    QVERIFY(t->Timer1()->isActive());
    QVERIFY(t->Button("BtnStop")->isVisible());
    QCOMPARE(t->Rows(), QStringList({"8"}));  // Run keeps the record
    // Esc works wherever the focus is.
    t->List("ListBox1")->setFocus();
    t->Key(Qt::Key_Escape);
    QVERIFY(!t->Timer1()->isActive());
    QVERIFY(t->Button("BtnStop")->isVisible());
    QVERIFY(t->Label("StaticText1")->isVisible());
    t->Click("BtnRun");
    QVERIFY(t->Timer1()->isActive());
    t->Click("BtnStop");
    QVERIFY(!t->Timer1()->isActive());
  }

  // Whether a command restarts the running count-down, read from the count-down itself:
  // it only ever goes down unless the timer starts again. The waits only let it run
  // down far enough that a restart shows.
  void timerRestartsOnlyWhenItShould() {
    auto t = ShowTable();
    QVERIFY(t);
    QTimer* timer = t->Timer1();
    t->Key(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(timer->isActive());
    QTest::qWait(300);
    // Run while running keeps the running count-down.
    int before = timer->remainingTime();
    t->Click("BtnRun");
    QVERIFY(timer->isActive());
    QVERIFY(timer->remainingTime() <= before);
    // New Simulation while running starts a full interval again.
    before = timer->remainingTime();
    t->Action("New1")->trigger();
    QVERIFY(timer->isActive());
    QVERIFY2(timer->remainingTime() > before,
             qPrintable(QString("%1 after, %2 before").arg(timer->remainingTime()).arg(before)));
    QCOMPARE(Total(*t), 0);

    // A new interval starts a full count-down of its own.
    QTest::qWait(300);
    before = timer->remainingTime();
    t->session.SetIntervalMs(3000);
    t->window.Render();
    QCOMPARE(timer->interval(), 3000);
    QVERIFY(timer->remainingTime() > before);
    // The same interval again changes nothing.
    QTest::qWait(200);
    before = timer->remainingTime();
    t->session.SetIntervalMs(3000);
    t->window.Render();
    QVERIFY(timer->remainingTime() <= before);

    // The longest delay the dialog takes is longer than a timer can wait: it waits as
    // long as it can and keeps running.
    t->session.SetIntervalMs(4294967000u);
    t->window.Render();
    QCOMPARE(timer->interval(), INT_MAX);
    QVERIFY(timer->isActive());
  }

  void ticksGoOnWhileADialogIsOpen() {
    auto t = ShowTable();
    QVERIFY(t);
    t->session.SetIntervalMs(0);
    t->Action("New1")->trigger();
    int atOpen = -1;
    int atClose = -1;
    // The spins counted while the box is open; the display may follow a frame later. The
    // box stays a second, so that a machine busy with other work still gives many ticks;
    // without them the count would stay where it was when the box opened.
    ModalCatcher catcher(1000, [&] { atClose = t->session.Scored().Store().TotalSpins(); });
    QTimer::singleShot(0, &catcher, [&] { atOpen = t->session.Scored().Store().TotalSpins(); });
    t->Action("About1")->trigger();  // modal: returns when the catcher closes it
    QCOMPARE(catcher.dialogs, 1);
    QVERIFY2(
        atClose >= atOpen + 5,
        qPrintable(QString("%1 at the box's opening, %2 at its close").arg(atOpen).arg(atClose)));
    t->Click("BtnStop");
    QVERIFY(Total(*t) >= atClose);
    QCOMPARE(Total(*t), int(t->session.Scored().Store().TotalSpins()));
    QCOMPARE(t->Rows().size(), Total(*t));
  }

  void wheelChosenInTheDialogChangesTheTableAtOnce() {
    auto t = ShowTable();
    QVERIFY(t);
    bool doubleZeroWhileOpen = true;
    int btn0TopWhileOpen = 0;
    ModalCatcher catcher(0, [&] {
      auto* european = t->window.wheelDialog()->findChild<QAbstractButton*>("RadioButton2");
      QVERIFY(european);
      european->click();
      doubleZeroWhileOpen = t->Button("Btn37")->isVisible();
      btn0TopWhileOpen = t->Button("Btn0")->y();
    });
    t->Action("Roulettewhell1")->trigger();
    QCOMPARE(catcher.dialogs, 1);
    QVERIFY(!doubleZeroWhileOpen);
    QCOMPARE(btn0TopWhileOpen, 98);
  }

  void speedDialogSetsTheTimerInterval() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Key(Qt::Key_N, Qt::ControlModifier);
    QTest::qWait(200);
    ModalCatcher catcher(0, [&] {
      QWidget* delay = t->Find("Delay");
      auto* edit = delay->findChild<QAbstractSpinBox*>("SpinEdit1");
      QVERIFY(edit);
      edit->findChild<QLineEdit*>()->setText("2");
      delay->findChild<QAbstractButton*>("BitBtn1")->click();
    });
    t->Action("Delay1")->trigger();
    QCOMPARE(catcher.dialogs, 1);
    QCOMPARE(t->Timer1()->interval(), 2000);
    // The new interval counts from the OK.
    QVERIFY(t->Timer1()->isActive());
    QVERIFY(t->Timer1()->remainingTime() > 1900);
  }

 private:
  WorkingFolder dir_;
};

QTEST_MAIN(TestWindowTimer)
#include "test_window_timer.moc"
