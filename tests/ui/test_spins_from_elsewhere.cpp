// Edit > Paste Spins and File > Import Spins from the window: what the player does, the
// spins that enter (one change, one undo), and what is refused.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include "folder_fixture.hpp"
#include "modal_driver.hpp"
#include "table/session.hpp"
#include "ui/main_window.hpp"
#include "window_fixture.hpp"

using vornix::test::ChooseFile;
using vornix::test::ModalDriver;
using vornix::ui::testing::ShowTable;
using vornix::ui::testing::WorkingFolder;

namespace {

// QVERIFY returns only from this helper, so a missing or disabled button records a failure and
// leaves the dialog unclicked while the calling step carries on.
void ClickOk(QWidget* dialog, const char* name) {
  auto* ok = dialog->findChild<QPushButton*>(name);
  QVERIFY(ok);
  QVERIFY(ok->isEnabled());
  ok->click();
}

}  // namespace

// Each test queues its dialog steps on a ModalDriver before it triggers the action, because a
// modal dialog holds up the code after the trigger until it closes. The window is a local of the
// test, so it is gone before cleanup() drops the folder.
class TestSpinsFromElsewhere : public QObject {
  Q_OBJECT
  std::unique_ptr<WorkingFolder> dir_;

 private slots:
  // Test mode points QStandardPaths at separate test locations, away from the user's own settings
  // and data.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() {
    dir_ = std::make_unique<WorkingFolder>();
    QVERIFY(dir_->Enter());
  }
  void cleanup() { dir_.reset(); }

  void ctrlVShowsTheListAndEntersItAsOneChange() {
    auto t = ShowTable();
    QVERIFY(t);
    // A spin entered by hand comes first, so that the undo below can be seen to stop at the paste.
    t->Click("Btn5");
    QGuiApplication::clipboard()->setText("Last spins: 17, 00\n3");
    ModalDriver driver;
    QString unread;
    // Acted on once it is active, as a player would: a dialog closed before its activation
    // arrives keeps it while hidden.
    driver.ThenWhen(
        "PasteDialog", [](QWidget* d) { return d->isActiveWindow(); },
        [&](QWidget* d) {
          // Read while the dialog is still open, since OK closes it. The property lookup by name
          // spares the test the widget's class.
          unread = d->findChild<QWidget*>("PasteUnread")->property("plainText").toString();
          ClickOk(d, "PasteOk");
        });
    t->Key(Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY2(driver.Done(), qPrintable(driver.Failure()));
    QVERIFY2(driver.Failure().isEmpty(), qPrintable(driver.Failure()));
    QVERIFY(unread.contains("Last"));
    // The text lists the newest first: 17 is the newest spin, 3 the oldest of the three.
    QTRY_COMPARE(t->Rows(), QStringList({"17", "00", "3", "5"}));
    QCOMPARE(t->Label("LBr")->text(), QString("4"));
    QCOMPARE(t->Action("Undo1")->text(), QString("&Undo Paste"));
    // The shortcut needs the main window active again, and activation arrives through the event
    // loop after the dialog closes.
    QTRY_VERIFY(t->window.isActiveWindow());
    t->Key(Qt::Key_Z, Qt::ControlModifier);
    // One undo takes out all three pasted spins and leaves the 5.
    QTRY_COMPARE(t->Rows(), QStringList({"5"}));
  }

  void aCancelledPasteEntersNothing() {
    auto t = ShowTable();
    QVERIFY(t);
    QGuiApplication::clipboard()->setText("1 2 3");
    ModalDriver driver;
    driver.Then("PasteDialog", [](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    t->Action("PasteSpins1")->trigger();
    QVERIFY2(driver.Done(), qPrintable(driver.Failure()));
    QVERIFY(t->Rows().isEmpty());
    // Revision 0 says the record was never touched, which an empty list alone would not show.
    QCOMPARE(t->session.Scored().Record().revision(), std::uint64_t{0});
  }

  void pasteWaitsWhileTheSimulationRuns() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Click("BtnRun");
    QVERIFY(!t->Action("PasteSpins1")->isEnabled());
    t->Click("BtnStop");
    QVERIFY(t->Action("PasteSpins1")->isEnabled());
  }

  void importTakesTheColumnChosen() {
    QFile file(dir_->filePath("board.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The times contain digits too, so reading the wrong column would give other rows than 4, 00,
    // 36.
    file.write("Time;Number\n12:03;4\n12:02;00\n12:01;36\n");
    file.close();
    auto t = ShowTable();
    QVERIFY(t);
    ModalDriver driver;
    // The second step presses OK without touching the column, so the dialog's own preselection is
    // what gets imported.
    driver.Then("ImportDialog1", [&](QWidget* d) { ChooseFile(d, dir_->filePath("board.csv")); })
        .Then("ImportDialog", [](QWidget* d) { ClickOk(d, "ImportOk"); });
    t->Action("ImportSpins1")->trigger();
    QVERIFY2(driver.Done(), qPrintable(driver.Failure()));
    QVERIFY2(driver.Failure().isEmpty(), qPrintable(driver.Failure()));
    QCOMPARE(t->Rows(), QStringList({"4", "00", "36"}));
    // An import is undone under the same name as a paste.
    QCOMPARE(t->Action("Undo1")->text(), QString("&Undo Paste"));
  }

  void importOfAFileItCannotReadSaysSo_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "nothing.csv"
                             << "Cannot open file %1.";
    QTest::newRow("too large") << "huge.csv"
                               << "%1 is larger than 8388608 bytes.";
  }
  void importOfAFileItCannotReadSaysSo() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    // Only the large file is created; the "missing" row relies on the fresh folder being empty.
    if (name == "huge.csv") {
      QFile file(dir_->filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
      // 9 << 20 is 9437184 bytes, above the 8388608 (8 << 20) named in the message.
      QVERIFY(file.resize(9 << 20));  // sparse: no bytes written
    }
    auto t = ShowTable();
    QVERIFY(t);
    QString said;
    ModalDriver driver;
    driver.Then("ImportDialog1", [&](QWidget* d) { ChooseFile(d, dir_->filePath(name)); })
        .Then("GeneralErrorBox", [&](QWidget* box) {
          // The text is copied before accept() closes the box, and compared once the trigger has
          // returned.
          said = static_cast<QMessageBox*>(box)->text();
          static_cast<QMessageBox*>(box)->accept();
        });
    t->Action("ImportSpins1")->trigger();
    QVERIFY2(driver.Done(), qPrintable(driver.Failure()));
    // The %1 of the row's message becomes the full path, not the bare file name.
    QCOMPARE(said, message.arg(dir_->filePath(name)));
    QVERIFY(t->Rows().isEmpty());
  }
};

QTEST_MAIN(TestSpinsFromElsewhere)
#include "test_spins_from_elsewhere.moc"
