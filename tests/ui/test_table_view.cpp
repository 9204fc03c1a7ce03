// The table writes only the labels that the record's notices say changed: whatever the
// counter shown, the labels after any run of spins (clicked, or simulated and shown a
// frame later) read what the store holds, as after a render of everything; and the
// commands that write every label where the record tells of no change.

#include <QRandomGenerator>
#include <QtTest>

#include "manual_clock.hpp"
#include "statistics/bet_catalogue.hpp"
#include "ui/table_builder.hpp"
#include "window_fixture.hpp"

using vornix::DisplayMode;
using vornix::ui::testing::ManualClock;
using vornix::ui::testing::ShowTable;

namespace {

// The bet labels of a window, in catalogue order.
std::vector<QLabel*> BetLabels(const QWidget& window) {
  std::vector<QLabel*> labels;
  for (const vornix::Bet& bet : vornix::BetCatalogue()) {
    labels.push_back(window.findChild<QLabel*>(QString::fromStdString(bet.label)));
  }
  return labels;
}

// The labels that do not read the store's figure for the counter shown.
QStringList WrongLabels(const vornix::ui::MainWindow& window, const std::vector<QLabel*>& labels) {
  const vornix::Session& session = window.session();
  QStringList wrong;
  for (int i = 0; i < vornix::kBetCount; ++i) {
    const QLabel* label = labels[std::size_t(i)];
    const QString want =
        QString::number(session.Scored().Store().Field(i, window.viewState().Mode()));
    if (label->text() != want) wrong << label->objectName() + "=" + label->text();
  }
  return wrong;
}

}  // namespace

class TestTableView : public QObject {
  Q_OBJECT
 private slots:
  void clickedSpinsKeepEveryLabelTrue_data() {
    QTest::addColumn<QString>("counter");
    QTest::newRow("Miss") << "ShowMiss";
    QTest::newRow("Max. Miss") << "ShowMaxMiss";
    QTest::newRow("Count") << "ShowCount";
  }
  void clickedSpinsKeepEveryLabelTrue() {
    QFETCH(QString, counter);
    auto table = ShowTable();
    QVERIFY(table);
    table->ChooseWheel(vornix::WheelKind::American);
    table->Action(counter)->trigger();
    const std::vector<QLabel*> labels = BetLabels(table->window);
    std::vector<QPushButton*> buttons;
    for (int n = 0; n < vornix::kSpinValueCount; ++n) {
      buttons.push_back(table->Button(QStringLiteral("Btn%1").arg(n)));
    }
    QRandomGenerator draws(17);
    for (int spin = 0; spin < 400; ++spin) {
      buttons[std::size_t(draws.bounded(38))]->click();
      const QStringList wrong = WrongLabels(table->window, labels);
      QVERIFY2(wrong.isEmpty(),
               qPrintable(QString("after spin %1: %2").arg(spin).arg(wrong.mid(0, 8).join(", "))));
    }
  }

  // Many simulated spins between two frames: one frame brings every label up to date,
  // the counter changed in between included.
  void aFrameAfterManySpinsShowsThemAll_data() { clickedSpinsKeepEveryLabelTrue_data(); }
  void aFrameAfterManySpinsShowsThemAll() {
    QFETCH(QString, counter);
    vornix::Session session;
    auto own = std::make_unique<ManualClock>();
    ManualClock* clock = own.get();
    vornix::ui::MainWindow window(session, nullptr, std::move(own));
    window.show();
    session.SetIntervalMs(0);
    window.findChild<QAction*>("New1")->trigger();
    window.findChild<QAction*>(counter)->trigger();
    const std::vector<QLabel*> labels = BetLabels(window);
    for (int round = 0; round < 30; ++round) {
      QCOMPARE(clock->Tick(1 + round * 7), 1 + round * 7);
      window.RenderFrame();
      const QStringList wrong = WrongLabels(window, labels);
      QVERIFY2(
          wrong.isEmpty(),
          qPrintable(QString("after round %1: %2").arg(round).arg(wrong.mid(0, 8).join(", "))));
    }
  }

  // Clear all, New Simulation and an Open of a file that holds no spin write "0" into
  // every bet label and the spins label of a table that showed nothing yet, though the
  // record, empty before and after, tells of no change.
  void commandsOnAnEmptyTableWriteZeroEverywhere_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("Clear all") << "clear";
    QTest::newRow("New Simulation") << "new";
    QTest::newRow("Open of blank lines") << "open";
  }
  void commandsOnAnEmptyTableWriteZeroEverywhere() {
    QFETCH(QString, command);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto table = ShowTable();
    QVERIFY(table);
    const std::vector<QLabel*> labels = BetLabels(table->window);
    QCOMPARE(table->Label("LBr")->text(), QString());
    QCOMPARE(labels.front()->text(), QString());
    if (command == "clear") {
      table->Click("BtnClear");
    } else if (command == "new") {
      table->Action("New1")->trigger();
      table->Key(Qt::Key_Escape);  // stopped before its first tick
      QCOMPARE(table->session.Scored().Store().TotalSpins(), 0);
    } else {
      QFile file(dir.filePath("blank.vns"));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("\r\n\r\n");
      file.close();
      table->window.OpenFile(file.fileName());
    }
    QStringList wrong;
    for (const QLabel* label : labels) {
      if (label->text() != "0") wrong << label->objectName() + "=" + label->text();
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 8).join(", ")));
    QCOMPARE(table->Label("LBr")->text(), QString("0"));
  }
};

QTEST_MAIN(TestTableView)
#include "test_table_view.moc"
