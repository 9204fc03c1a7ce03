// Options > Sequential monitoring: the numbers in CUSUM alarm carry a corner on their
// buttons, following every change of the record and the wheel in force; the choice is
// kept in the program's preferences.
#include <QFile>
#include <QSettings>
#include <QtTest>
#include <random>
#include <vector>

#include "analysis/cusum.hpp"
#include "ui/help_window.hpp"
#include "ui/number_button.hpp"
#include "ui/preferences.hpp"
#include "window_fixture.hpp"

using vornix::ui::NumberButton;
using vornix::ui::testing::kPrivateUserFolders;
using vornix::ui::testing::ShowTable;
using vornix::ui::testing::Table;
using vornix::ui::testing::WorkingFolder;

namespace {

constexpr char kItem[] = "SequentialMonitoring1";

NumberButton* ButtonOf(const Table& t, int n) {
  return t.Find<NumberButton>(QStringLiteral("Btn%1").arg(n));
}

// The numbers whose buttons carry the alarm's corner, and those whose descriptions say so.
QList<int> Marked(const Table& t) {
  QList<int> marked;
  for (int n = 0; n < vornix::kSpinValueCount; ++n) {
    if (ButtonOf(t, n)->Alarmed()) marked << n;
  }
  return marked;
}
QList<int> Described(const Table& t) {
  QList<int> described;
  for (int n = 0; n < vornix::kSpinValueCount; ++n) {
    if (ButtonOf(t, n)->accessibleDescription().contains("Monitoring alarm")) described << n;
  }
  return described;
}

// What the report's monitor says of the record's spins on the wheel in force.
QList<int> AlarmsOfRecord(const Table& t) {
  std::vector<vornix::SpinValue> spins;
  for (const auto& spin : t.session.Scored().Record().Spins()) spins.push_back(spin.value);
  const auto result = vornix::CusumOf(spins, t.session.Wheel().order, t.session.Wheel().Pockets());
  QList<int> alarms;
  for (const auto& pocket : result.pockets) {
    if (pocket.alarm) alarms << pocket.number;
  }
  return alarms;
}

}  // namespace

class TestSequentialAlarms : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    QApplication::setApplicationName("Vornix");
    QVERIFY(dir_.Enter());
    const QString preferences = QSettings("Vornix", "Vornix").fileName();
    QVERIFY2(preferences.startsWith(kPrivateUserFolders.config()), qPrintable(preferences));
  }
  void init() { QSettings("Vornix", "Vornix").clear(); }

  void monitoringIsOffAtFirstAndMarksNothing();
  void anAlarmMarksThatButtonOnlyAndTellsTheScreenReader();
  void offHidesTheMarksAndOnBringsThemBack();
  void undoClearAllAndOpenTakeTheMarksAlong();
  void alarmsFollowTheWheelInForce();
  void spinBySpinTheMarksAreTheRecordsAlarms();
  void theChoiceIsKeptInThePreferences();
  void theMarkIsDrawnInsideTheLastSpinsBand();
  void theHelpNamesTheMenuItemAndTheMark();

 private:
  WorkingFolder dir_;
};

void TestSequentialAlarms::monitoringIsOffAtFirstAndMarksNothing() {
  auto t = ShowTable();
  QVERIFY(t);
  QVERIFY(t->Action(kItem)->isCheckable());
  QVERIFY(!t->Action(kItem)->isChecked());
  for (int i = 0; i < 20; ++i) t->Click("Btn17");
  QVERIFY(Marked(*t).isEmpty());
  QVERIFY(Described(*t).isEmpty());
}

void TestSequentialAlarms::anAlarmMarksThatButtonOnlyAndTellsTheScreenReader() {
  auto t = ShowTable();
  QVERIFY(t);
  t->Action(kItem)->trigger();
  QVERIFY(t->Action(kItem)->isChecked());
  // Each 17 adds ln 2 to its CUSUM: 11 in a row reach 7.62, under the 38-pocket
  // threshold of 7.79; the 12th reaches 8.32.
  for (int i = 0; i < 11; ++i) t->Click("Btn17");
  QVERIFY(Marked(*t).isEmpty());
  t->Click("Btn17");
  QCOMPARE(Marked(*t), QList<int>{17});
  QCOMPARE(Described(*t), QList<int>{17});
  // The last spin's words stay with the alarm's.
  QVERIFY(ButtonOf(*t, 17)->accessibleDescription().contains("The last spin."));
  t->Click("Btn5");
  QVERIFY(!ButtonOf(*t, 17)->accessibleDescription().contains("The last spin."));
  QCOMPARE(Described(*t), QList<int>{17});
  // Misses bring the CUSUM down: (8.32 - 7.79) / 0.0274 is 19 spins without a 17.
  for (int i = 0; i < 25; ++i) t->Click("Btn5");
  QVERIFY(!Marked(*t).contains(17));
  QVERIFY(!Described(*t).contains(17));
}

void TestSequentialAlarms::offHidesTheMarksAndOnBringsThemBack() {
  auto t = ShowTable();
  QVERIFY(t);
  t->Action(kItem)->trigger();
  for (int i = 0; i < 12; ++i) t->Click("Btn17");
  QCOMPARE(Marked(*t), QList<int>{17});
  t->Action(kItem)->trigger();
  QVERIFY(!t->Action(kItem)->isChecked());
  QVERIFY(Marked(*t).isEmpty());
  QVERIFY(Described(*t).isEmpty());
  // Spins while off count when it is on again.
  for (int i = 0; i < 12; ++i) t->Click("Btn9");
  t->Action(kItem)->trigger();
  QCOMPARE(Marked(*t), (QList<int>{9, 17}));
}

void TestSequentialAlarms::undoClearAllAndOpenTakeTheMarksAlong() {
  auto t = ShowTable();
  QVERIFY(t);
  t->Action(kItem)->trigger();
  for (int i = 0; i < 12; ++i) t->Click("Btn17");
  QCOMPARE(Marked(*t), QList<int>{17});
  t->Action("Undo1")->trigger();
  QVERIFY(Marked(*t).isEmpty());
  t->Action("Redo1")->trigger();
  QCOMPARE(Marked(*t), QList<int>{17});
  t->Click("BtnClear");
  QVERIFY(Marked(*t).isEmpty());
  QVERIFY(Described(*t).isEmpty());

  // A file of twelve 00s, newest first as every spin file is.
  QFile file(dir_.filePath("zeros.vns"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  for (int i = 0; i < 12; ++i) file.write("00\r\n");
  file.close();
  t->window.OpenFile(file.fileName());
  QCOMPARE(t->session.Scored().Record().size(), std::size_t{12});
  QCOMPARE(Marked(*t), QList<int>{37});
}

void TestSequentialAlarms::alarmsFollowTheWheelInForce() {
  auto t = ShowTable();
  QVERIFY(t);
  t->Action(kItem)->trigger();
  for (int i = 0; i < 12; ++i) t->Click("Btn37");
  QCOMPARE(Marked(*t), QList<int>{37});
  // 00 is no pocket of a European wheel: no alarm, though its spins stay in the record.
  t->ChooseWheel(vornix::WheelKind::European);
  QVERIFY(Marked(*t).isEmpty());
  QVERIFY(Described(*t).isEmpty());
  t->ChooseWheel(vornix::WheelKind::American);
  QCOMPARE(Marked(*t), QList<int>{37});
}

void TestSequentialAlarms::spinBySpinTheMarksAreTheRecordsAlarms() {
  auto t = ShowTable();
  QVERIFY(t);
  t->Action(kItem)->trigger();
  // A wheel that favours 8 and 23 enough to raise and drop alarms again and again, with
  // frames now after every spin and now after several, a wheel change and a removal.
  std::mt19937 random(7);
  std::vector<double> weights(38, 1.0);
  weights[8] = 2.2;
  weights[23] = 1.8;
  std::discrete_distribution<int> pocket(weights.begin(), weights.end());
  int alarmsSeen = 0;
  for (int i = 0; i < 3000; ++i) {
    t->session.EnterSpin(static_cast<vornix::SpinValue>(pocket(random)));
    if (i % 7 == 0 || i > 2900) {
      t->window.RenderFrame();
      QCOMPARE(Marked(*t), AlarmsOfRecord(*t));
      alarmsSeen += static_cast<int>(Marked(*t).size());
    }
    if (i == 1500) {
      t->ChooseWheel(vornix::WheelKind::European);
      QCOMPARE(Marked(*t), AlarmsOfRecord(*t));
    }
  }
  QVERIFY(alarmsSeen > 0);  // the case shows something
  t->window.Run([&] { t->session.RemoveSpin(0); });
  QCOMPARE(Marked(*t), AlarmsOfRecord(*t));
}

void TestSequentialAlarms::theChoiceIsKeptInThePreferences() {
  {
    auto t = ShowTable();
    QVERIFY(t);
    t->Action(kItem)->trigger();
  }
  QCOMPARE(QSettings("Vornix", "Vornix").value(vornix::ui::Preferences::kSequentialMonitoringKey),
           QVariant(true));
  {
    auto t = ShowTable();
    QVERIFY(t);
    QVERIFY(t->Action(kItem)->isChecked());
    for (int i = 0; i < 12; ++i) t->Click("Btn17");
    QCOMPARE(Marked(*t), QList<int>{17});
    t->Action(kItem)->trigger();
  }
  QCOMPARE(QSettings("Vornix", "Vornix").value(vornix::ui::Preferences::kSequentialMonitoringKey),
           QVariant(false));
  auto t = ShowTable();
  QVERIFY(t);
  QVERIFY(!t->Action(kItem)->isChecked());
}

void TestSequentialAlarms::theMarkIsDrawnInsideTheLastSpinsBand() {
  auto t = ShowTable();
  QVERIFY(t);
  t->Action(kItem)->trigger();
  for (int i = 0; i < 12; ++i) t->Click("Btn17");
  NumberButton* button = ButtonOf(*t, 17);
  const QImage image = button->grab().toImage();
  const QRect mark = button->AlarmMarkRect();
  QVERIFY(button->rect().contains(mark));
  const qreal ratio = image.devicePixelRatio();
  auto at = [&](QPoint p) { return image.pixelColor((QPointF(p) * ratio).toPoint()); };
  // The corner's upper right holds the mark, its lower left the face; the gold band runs
  // around both.
  QCOMPARE(at(mark.topRight() + QPoint(-1, 1)), vornix::ui::kAlarmMark);
  QVERIFY(at(mark.bottomLeft() + QPoint(1, -1)) != vornix::ui::kAlarmMark);
  QCOMPARE(at(QPoint(button->width() - 1, 0)), vornix::ui::kLastSpinMark);
}

void TestSequentialAlarms::theHelpNamesTheMenuItemAndTheMark() {
  auto t = ShowTable();
  QVERIFY(t);
  const QString item = t->Action(kItem)->text().remove('&');
  vornix::ui::HelpWindow help;  // registers the help's resource
  for (const char* name : {":/help/meaning.html", ":/help/menus.html"}) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll()).simplified();
    QVERIFY2(page.contains(item), name);
    QVERIFY2(page.contains("dark blue corner"), name);
  }
}

QTEST_MAIN(TestSequentialAlarms)
#include "test_sequential_alarms.moc"
