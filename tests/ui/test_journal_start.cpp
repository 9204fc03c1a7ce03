// What the window says when its journal starts in an odd place: a lock that a crashed
// copy left is taken over with a short notice, and a start without a data folder (no
// HOME) says why it keeps no journal.

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "record/journal.hpp"
#include "record/journal_folder.hpp"
#include "table/session.hpp"
#include "ui/main_window.hpp"
#include "window_fixture.hpp"

using vornix::ui::testing::ModalCatcher;

// Both tests follow one order: give the window its journal folder, set up the catcher for message
// boxes, then show the window and look at what it says and whether the session is journalled.
class TestJournalStart : public QObject {
  Q_OBJECT
  QTemporaryDir home_;

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    // Both settings hold for the whole process, so they are made before the first window can look
    // for its folders.
    qputenv("XDG_CONFIG_HOME", home_.filePath("config").toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
  }

  void aLockLeftByACrashIsTakenOverWithANotice() {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Vornix");
    QVERIFY(QDir().mkpath(folder));
    // The stream is a temporary: it closes at the end of this statement, so the text is in the
    // lock file before the window meets it.
    std::ofstream(QDir(folder).filePath(vornix::Journal::kLockName).toStdString()) << "garbage";
    vornix::Session session;
    vornix::ui::MainWindow window(session);
    window.SetJournalFolder(folder);
    ModalCatcher catcher;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(session.Scored().Journalled());
    auto* notice = window.findChild<QLabel*>("RestoreNotice");
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QString("Old lock replaced"));
    QVERIFY2(notice->toolTip().contains("no running copy of Vornix held"),
             qPrintable(notice->toolTip()));
    // A box opened from the event loop would come only after a moment. Without this wait a count
    // of 0 would prove little.
    QTest::qWait(50);
    QCOMPARE(catcher.box.count, 0);
  }

  void noDataFolderSaysWhyAndKeepsNoJournal() {
    // A null first argument and "/" as the second yield no path but a problem text, which is
    // handed to the window below.
    const vornix::DataFolder data = vornix::JournalFolderFor(nullptr, "/", "Vornix");
    QVERIFY(data.path.empty());
    vornix::Session session;
    vornix::ui::MainWindow window(session);
    window.SetJournalFolder(QString(), QString::fromStdString(data.problem));
    ModalCatcher catcher;
    window.show();
    // Runs the event loop until the box has been counted or the time is up, since it need not open
    // within show().
    QTRY_COMPARE(catcher.box.count, 1);
    QVERIFY2(catcher.box.text.contains("HOME is the root folder"), qPrintable(catcher.box.text));
    QVERIFY2(catcher.box.text.contains("without autosave"), qPrintable(catcher.box.text));
    QCOMPARE(catcher.box.icon, QMessageBox::Critical);
    QVERIFY(!session.Scored().Journalled());
  }
};

QTEST_MAIN(TestJournalStart)
#include "test_journal_start.moc"
