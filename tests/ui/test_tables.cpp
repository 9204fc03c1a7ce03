// Several tables in one window: each keeps its own wheel, record and undo history; typed
// spins, clicks and the Edit menu go to the table in front; the tab bar shows only with
// two tables or more; a table with spins asks before it closes and comes back when
// reopened; the keys step through the tables.

#include <QDir>
#include <QInputDialog>
#include <QMessageBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include "modal_driver.hpp"
#include "table/table_set.hpp"
#include "table/table_settings.hpp"
#include "ui/table_pane.hpp"
#include "ui/table_tabs.hpp"
#include "window_fixture.hpp"

using vornix::WheelKind;
using vornix::test::ModalDriver;
using vornix::test::Press;
using vornix::ui::TableTabs;
using vornix::ui::testing::ShowTable;
using vornix::ui::testing::Table;

namespace {

QStringList History(const vornix::Session& session) {
  QStringList texts;
  for (const auto spin : session.Scored().History().NewestFirst()) {
    texts << QString::fromStdString(vornix::SpinText(spin));
  }
  return texts;
}

QTabBar* Bar(const Table& t) {
  return t.Find<QTabBar>("TableTabs");
}

}  // namespace

// Three tables kept in `folder`: the first with 17, the second on the European wheel
// with 5 and 8, the third with 3; `front` in front when the window closes.
void ThreeTablesIn(const QString& folder, std::size_t front) {
  QVERIFY(QDir().mkpath(folder));
  vornix::Session session;
  vornix::ui::MainWindow window(session);
  window.SetJournalFolder(folder);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  TableTabs& tables = window.Tables();
  QTest::mouseClick(window.findChild<QPushButton*>("Btn17"), Qt::LeftButton);
  tables.NewTable();
  window.session().ClickWheel(WheelKind::European);
  emit window.wheelDialog()->wheelSelected();
  for (const char* b : {"Btn5", "Btn8"}) {
    QTest::mouseClick(window.findChild<QPushButton*>(b), Qt::LeftButton);
  }
  tables.NewTable();
  QTest::mouseClick(window.findChild<QPushButton*>("Btn3"), Qt::LeftButton);
  tables.ShowTable(front);
  window.close();
}

class TestTables : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName("Vornix"); }

  // One table: no bar, the window as designed. Two: the bar shows above the table, which
  // keeps its size, and the window grows by the bar's height; back to one, back to the
  // designed size.
  void barShowsOnlyWithTwoTables() {
    auto t = ShowTable();
    QVERIFY(t);
    QTabBar* bar = Bar(*t);
    QVERIFY(bar);
    QVERIFY(!bar->isVisible());
    QVERIFY(!t->Action("CloseTable1")->isEnabled());
    QVERIFY(!t->Action("ReopenTable1")->isEnabled());
    QWidget* client = t->Find("ClientArea");
    const QSize window = t->window.size();
    const QSize clientSize = client->size();

    t->Action("NewTable1")->trigger();
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(bar->count(), 2);
    QCOMPARE(bar->tabText(0), QString("Table 1"));
    QCOMPARE(bar->tabText(1), QString("Table 2"));
    // The number is the window's to show, in its language: the index keeps no name.
    QVERIFY(t->window.Tables().Set().InfoAt(1).name.empty());
    QCOMPARE(bar->currentIndex(), 1);
    auto* band = t->Find<QToolBar>("TableTabsBand");
    QVERIFY(band->height() > 0);
    QTRY_COMPARE(client->size(), clientSize);
    QCOMPARE(t->window.size(), window + QSize(0, band->height()));
    QVERIFY(client->geometry().top() >= band->geometry().bottom());

    // An empty table closes without a question.
    ModalDriver driver;  // no step: any box is a failure
    t->Action("CloseTable1")->trigger();
    QTRY_VERIFY(!bar->isVisible());
    QTRY_COMPARE(t->window.size(), window);
    QCOMPARE(client->size(), clientSize);
    QVERIFY2(driver.Failure().isEmpty(), qPrintable(driver.Failure()));
  }

  // Clicks, typed spins and the wheel dialog act on the table in front; each table shows
  // its own record and wheel when it comes to the front.
  void twoTablesKeepTheirOwnWheelsAndRecords() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Click("Btn17");
    t->Click("Btn37");
    t->Action("NewTable1")->trigger();
    TableTabs& tables = t->window.Tables();
    QCOMPARE(tables.Count(), std::size_t{2});
    const vornix::Session& second = tables.PaneAt(1).session;
    QCOMPARE(&t->window.session(), &second);
    QCOMPARE(second.Wheel().selected, std::optional<WheelKind>(WheelKind::American));
    // As the wheel dialog chooses, on the table in front.
    t->window.session().ClickWheel(WheelKind::European);
    emit t->window.wheelDialog()->wheelSelected();
    QVERIFY(t->Button("Btn37")->isHidden());
    t->Click("Btn5");
    t->Key(Qt::Key_3);
    t->Key(Qt::Key_2);
    QCOMPARE(History(second), (QStringList{"32", "5"}));
    QCOMPARE(t->Rows(), (QStringList{"32", "5"}));
    QCOMPARE(t->Label("LBr")->text(), QString("2"));

    t->Key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(&t->window.session(), &t->session);
    QCOMPARE(History(t->session), (QStringList{"00", "17"}));
    QCOMPARE(t->Rows(), (QStringList{"00", "17"}));
    QVERIFY(!t->Button("Btn37")->isHidden());
    QCOMPARE(t->session.Wheel().selected, std::optional<WheelKind>(WheelKind::American));
    QCOMPARE(second.Wheel().selected, std::optional<WheelKind>(WheelKind::European));
    // The set keeps the second table's wheel for its index.
    QCOMPARE(tables.Set().InfoAt(1).wheel, std::optional<WheelKind>(WheelKind::European));
    t->Click("Btn8");
    QCOMPARE(History(t->session), (QStringList{"8", "00", "17"}));
    QCOMPARE(History(second), (QStringList{"32", "5"}));
  }

  // Undo and Redo are the front table's, and each table keeps its own history of changes.
  void undoIsPerTable() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Click("Btn17");
    t->Click("Btn5");
    t->Action("NewTable1")->trigger();
    const vornix::Session& second = t->window.Tables().PaneAt(1).session;
    QVERIFY(!t->Action("Undo1")->isEnabled());
    t->Click("Btn8");
    t->Key(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(History(second).isEmpty());
    QCOMPARE(History(t->session), (QStringList{"5", "17"}));
    QVERIFY(t->Action("Redo1")->isEnabled());

    t->Key(Qt::Key_PageUp, Qt::ControlModifier);
    QVERIFY(!t->Action("Redo1")->isEnabled());
    QVERIFY(t->Action("Undo1")->isEnabled());
    t->Action("Undo1")->trigger();
    QCOMPARE(History(t->session), QStringList{"17"});
    QCOMPARE(t->Rows(), QStringList{"17"});

    t->Key(Qt::Key_PageDown, Qt::ControlModifier);
    QVERIFY(!t->Action("Undo1")->isEnabled());
    t->Action("Redo1")->trigger();
    QCOMPARE(History(second), QStringList{"8"});
    QCOMPARE(History(t->session), QStringList{"17"});
  }

  // A table with spins asks; No keeps it, Yes closes it and keeps its record for Reopen
  // Closed Table, which brings it back with its name and spins. The first table, the one
  // of VNX.INI, cannot be closed.
  void aTableWithSpinsAsksBeforeClosingAndComesBack() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("NewTable1")->trigger();
    t->Click("Btn9");
    t->Click("Btn10");
    TableTabs& tables = t->window.Tables();
    {
      ModalDriver driver;
      QString question;
      driver.Then("CloseTableBox", [&question](QWidget* box) {
        question = qobject_cast<QMessageBox*>(box)->text();
        Press(box, QMessageBox::No);
      });
      t->Key(Qt::Key_W, Qt::ControlModifier);
      QVERIFY2(driver.Done() && driver.Failure().isEmpty(), qPrintable(driver.Failure()));
      QVERIFY2(question.contains("Table 2") && question.contains("2 spins"), qPrintable(question));
    }
    QCOMPARE(tables.Count(), std::size_t{2});
    QCOMPARE(History(t->window.session()), (QStringList{"10", "9"}));
    {
      ModalDriver driver;
      driver.Then("CloseTableBox", [](QWidget* box) { Press(box, QMessageBox::Yes); });
      t->Action("CloseTable1")->trigger();
      QVERIFY2(driver.Done() && driver.Failure().isEmpty(), qPrintable(driver.Failure()));
    }
    QCOMPARE(tables.Count(), std::size_t{1});
    QCOMPARE(&t->window.session(), &t->session);
    QVERIFY(!Bar(*t)->isVisible());
    QVERIFY(!t->Action("CloseTable1")->isEnabled());
    QVERIFY(t->Action("ReopenTable1")->isEnabled());

    t->Action("ReopenTable1")->trigger();
    QCOMPARE(tables.Count(), std::size_t{2});
    QCOMPARE(Bar(*t)->currentIndex(), 1);
    QCOMPARE(Bar(*t)->tabText(1), QString("Table 2"));
    QCOMPARE(History(t->window.session()), (QStringList{"10", "9"}));
    QCOMPARE(t->Rows(), (QStringList{"10", "9"}));
    QVERIFY(!t->Action("ReopenTable1")->isEnabled());

    // The first table stays open whatever is asked.
    t->Key(Qt::Key_PageUp, Qt::ControlModifier);
    QVERIFY(!t->Action("CloseTable1")->isEnabled());
    t->Key(Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(tables.Count(), std::size_t{2});
  }

  // Past the most tables the window keeps open, New Table says so and adds none.
  void noMoreThanTheMostTables() {
    auto t = ShowTable();
    QVERIFY(t);
    TableTabs& tables = t->window.Tables();
    while (tables.Count() < vornix::TableSet::kMaxTables) t->Action("NewTable1")->trigger();
    QString said;
    ModalDriver driver;
    driver.Then("GeneralErrorBox", [&said](QWidget* box) {
      said = qobject_cast<QMessageBox*>(box)->text();
      Press(box, QMessageBox::Ok);
    });
    t->Action("NewTable1")->trigger();
    QVERIFY2(driver.Done() && driver.Failure().isEmpty(), qPrintable(driver.Failure()));
    QCOMPARE(said, QString("No more than 32 tables can be open at once."));
    QCOMPARE(tables.Count(), vornix::TableSet::kMaxTables);
    QCOMPARE(Bar(*t)->count(), int(vornix::TableSet::kMaxTables));
  }

  // From the middle of three tables, each key twice: the second step goes round the end.
  void keysStepThroughTheTables_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    const int ctrl = int(Qt::ControlModifier);
    const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl << 2 << 0;
    QTest::newRow("Ctrl+PgDown") << int(Qt::Key_PageDown) << ctrl << 2 << 0;
    QTest::newRow("Ctrl+Shift+Tab") << int(Qt::Key_Backtab) << ctrlShift << 0 << 2;
    QTest::newRow("Ctrl+PgUp") << int(Qt::Key_PageUp) << ctrl << 0 << 2;
  }

  void keysStepThroughTheTables() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, first);
    QFETCH(int, second);
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("NewTable1")->trigger();
    t->Action("NewTable1")->trigger();
    TableTabs& tables = t->window.Tables();
    Bar(*t)->setCurrentIndex(1);
    QCOMPARE(&t->window.session(), &tables.PaneAt(1).session);
    // The first press on the window, the second on the history list, which keeps its
    // own keys otherwise.
    QListView* history = t->List("ListBox1");
    for (const int expected : {first, second}) {
      if (expected == first) {
        t->Key(key, Qt::KeyboardModifiers(modifiers));
      } else {
        history->setFocus();
        QTest::keyClick(history, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
      }
      QCOMPARE(Bar(*t)->currentIndex(), expected);
      QCOMPARE(tables.FrontIndex(), std::size_t(expected));
      QCOMPARE(&t->window.session(), &tables.PaneAt(std::size_t(expected)).session);
      QCOMPARE(tables.Set().Front(), std::size_t(expected));
    }
  }

  // A running simulation stops when its table goes to the back: Stop and Esc are the front
  // table's only.
  void aTableGoingBackStopsItsSimulation() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Click("BtnRun");
    QVERIFY(t->session.Simulation().Running());
    t->Action("NewTable1")->trigger();
    QVERIFY(!t->session.Simulation().Running());
    QVERIFY(!t->Timer1()->isActive());
    QVERIFY(t->Button("BtnStop")->isHidden());
    QVERIFY(!t->Button("BtnRun")->isHidden());
  }

  // A double-click on a tab renames it: one line, a "&" shown as itself. A tab dragged
  // elsewhere takes its table with it.
  void tabsAreRenamedAndMoved() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("NewTable1")->trigger();
    t->Click("Btn4");
    QTabBar* bar = Bar(*t);
    TableTabs& tables = t->window.Tables();
    {
      ModalDriver driver;
      driver.Then("RenameTableDialog", [](QWidget* dialog) {
        auto* prompt = qobject_cast<QInputDialog*>(dialog);
        QVERIFY(prompt);
        QCOMPARE(prompt->textValue(), QString("Table 2"));
        prompt->setTextValue("  Red & Black\nsecond line");
        prompt->accept();
      });
      QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
      QVERIFY2(driver.Done() && driver.Failure().isEmpty(), qPrintable(driver.Failure()));
    }
    QCOMPARE(tables.Set().InfoAt(1).name, std::string("Red & Black"));
    QCOMPARE(bar->tabText(1), QString("Red && Black"));

    bar->moveTab(1, 0);
    QCOMPARE(tables.Set().InfoAt(0).name, std::string("Red & Black"));
    QCOMPARE(History(tables.PaneAt(0).session), QStringList{"4"});
    QCOMPARE(&tables.PaneAt(1).session, &t->session);
    QCOMPARE(tables.FrontIndex(), std::size_t{0});
    QCOMPARE(tables.Set().Front(), std::size_t{0});
    t->Click("Btn6");
    QCOMPARE(History(tables.PaneAt(0).session), (QStringList{"6", "4"}));
    QVERIFY(History(t->session).isEmpty());
  }

  // Every table's journal and the index beside them: the next start brings back the
  // tables as tabs, in their order, with their names, wheels and records, and the table
  // that was in front in front again.
  void tablesComeBackFromTheirJournals() {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Vornix");
    ThreeTablesIn(folder, 1);
    vornix::Session session;
    vornix::ui::MainWindow window(session);
    window.SetJournalFolder(folder);
    vornix::ui::testing::ModalCatcher catcher;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TableTabs& tables = window.Tables();
    QTRY_COMPARE(tables.Count(), std::size_t{3});
    auto* bar = window.findChild<QTabBar*>("TableTabs");
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->tabText(0), QString("Table 1"));
    QCOMPARE(bar->tabText(2), QString("Table 3"));
    QCOMPARE(bar->currentIndex(), 1);
    QCOMPARE(&window.session(), &tables.PaneAt(1).session);
    QCOMPARE(History(session), QStringList{"17"});
    QCOMPARE(History(tables.PaneAt(1).session), (QStringList{"8", "5"}));
    // The table in the back comes back after the first paint.
    QTRY_COMPARE(History(tables.PaneAt(2).session), QStringList{"3"});
    QCOMPARE(tables.PaneAt(1).session.Wheel().selected,
             std::optional<WheelKind>(WheelKind::European));
    QVERIFY(window.findChild<QPushButton*>("Btn37")->isHidden());
    const QAbstractItemModel* rows = window.findChild<QListView*>("ListBox1")->model();
    QCOMPARE(rows->rowCount(), 2);
    QCOMPARE(rows->index(0, 0).data().toString(), QString("8"));
    QTRY_COMPARE(window.findChild<QLabel*>("RestoreNotice")->text(), QString("Restored 4 spins"));
    QTest::qWait(50);
    QCOMPARE(catcher.box.count, 0);
  }

  // VNX.INI describes the first table: Exit from another table in front writes the first
  // table's wheel, with the families the window shows.
  void exitWritesTheFirstTablesWheel() {
    vornix::ui::testing::WorkingFolder dir;
    QVERIFY(dir.Enter());
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("NewTable1")->trigger();
    t->window.session().ClickWheel(WheelKind::European);
    emit t->window.wheelDialog()->wheelSelected();
    t->Key(Qt::Key_F4);
    t->Action("Exit1")->trigger();
    const auto settings = vornix::TableSettings(QDir::currentPath().toStdString()).Read();
    QVERIFY(settings);
    QCOMPARE(settings->wheelsSelected, std::vector<WheelKind>{WheelKind::American});
    QVERIFY(!settings->familyShown[2]);
  }

  // The highlight level is each table's own: a new table starts at the level of the one
  // in front, and each shows its own again when it comes back.
  void eachTableKeepsItsHighlightLevel() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("Highlight5")->trigger();
    t->Action("NewTable1")->trigger();
    QVERIFY(t->Action("Highlight5")->isChecked());
    t->Action("HighlightOff")->trigger();
    QCOMPARE(t->window.Highlight(), vornix::HighlightLevel::Off);
    t->Key(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(t->window.Highlight(), vornix::HighlightLevel::FivePercent);
    QVERIFY(t->Action("Highlight5")->isChecked());
    t->Key(Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(t->Action("HighlightOff")->isChecked());
  }

  // The start leaves the tables in the back for after its first paint; one that comes to
  // the front or is closed before that is restored first, so its record shows, and a
  // close asks as it asks of any table with spins.
  void aTableLeftForLaterIsRestoredWhenWanted() {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Vornix");
    ThreeTablesIn(folder, 0);
    vornix::Session session;
    vornix::ui::MainWindow window(session);
    window.SetJournalFolder(folder);
    window.show();  // the first showing starts the journals; nothing painted yet
    TableTabs& tables = window.Tables();
    QCOMPARE(tables.Count(), std::size_t{3});
    QCOMPARE(History(session), QStringList{"17"});
    QVERIFY(tables.Set().Pending(1));
    QVERIFY(tables.Set().Pending(2));
    tables.ShowTable(2);
    QCOMPARE(History(window.session()), QStringList{"3"});
    const QAbstractItemModel* rows = window.findChild<QListView*>("ListBox1")->model();
    QCOMPARE(rows->rowCount(), 1);
    QCOMPARE(window.findChild<QLabel*>("LBr")->text(), QString("1"));
    QVERIFY(tables.Set().Pending(1));
    {
      ModalDriver driver;
      driver.Then("CloseTableBox", [](QWidget* box) { Press(box, QMessageBox::No); });
      tables.CloseTable(1);
      QVERIFY2(driver.Done() && driver.Failure().isEmpty(), qPrintable(driver.Failure()));
    }
    QCOMPARE(History(tables.PaneAt(1).session), (QStringList{"8", "5"}));
    QCOMPARE(tables.Count(), std::size_t{3});
  }

  // The counter and the families shown are the window's: a new table shows its labels
  // with them, and a change made there holds for the first table too.
  void theViewIsTheSameOnEveryTable() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Click("Btn17");
    t->Key(Qt::Key_F9);
    t->Key(Qt::Key_F4);
    QVERIFY(t->Label("L4_1")->isHidden());
    t->Action("NewTable1")->trigger();
    t->Click("Btn5");
    QVERIFY(t->Label("L4_1")->isHidden());
    QCOMPARE(t->Label("Ln5")->text(), QString("1"));  // Count
    QCOMPARE(t->Label("Ln17")->text(), QString("0"));
    QVERIFY(t->Action("ShowCount")->isChecked());
    t->Key(Qt::Key_F7);
    t->Key(Qt::Key_F4);
    t->Key(Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(!t->Label("L4_1")->isHidden());
    QCOMPARE(t->Label("Ln17")->text(), QString("0"));  // Miss, in the first table
    QCOMPARE(t->Label("Ln5")->text(), QString("1"));
    QVERIFY(t->Action("ShowMiss")->isChecked());
  }
};

QTEST_MAIN(TestTables)
#include "test_tables.moc"
