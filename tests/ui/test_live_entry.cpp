// Live-table entry in the window: typed spins (main keys and keypad, the pause, Esc),
// the Edit menu (undo, redo, remove, correct), and a start that restores the record.
// Every window here keeps its journal, if any, in a private folder, and the settings go
// to a private configuration folder.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

#include "folder_fixture.hpp"
#include "input/typed_entry.hpp"
#include "record/journal.hpp"
#include "table/session.hpp"
#include "ui/main_window.hpp"
#include "ui/preferences.hpp"
#include "ui/table_layout.hpp"
#include "window_fixture.hpp"

using vornix::ui::testing::ModalCatcher;
using vornix::ui::testing::WorkingFolder;

namespace {

// A window whose session runs on the test's own steady clock, so the typed pause is a
// jump of `now`, never a wait.
struct LiveTable {
  std::int64_t now = 100000;
  vornix::Session session{[] { return 1u; }, [this] { return now; }};
  vornix::ui::MainWindow window{session};

  explicit LiveTable(const QString& journalFolder = QString()) {
    if (!journalFolder.isEmpty()) window.SetJournalFolder(journalFolder);
  }
  bool Show() {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
  }
  template <typename T = QWidget>
  T* Find(const QString& name) const {
    return window.findChild<T*>(name);
  }
  QAction* Action(const QString& name) const { return Find<QAction>(name); }
  QStringList Rows() const {
    QStringList rows;
    const QAbstractItemModel* model = Find<QListView>("ListBox1")->model();
    for (int r = 0; r < model->rowCount(); ++r) rows << model->index(r, 0).data().toString();
    return rows;
  }
  void Select(int row) {
    auto* list = Find<QListView>("ListBox1");
    list->setCurrentIndex(list->model()->index(row, 0));
  }
  // The typed pause runs out: the clock moves on and the window's timer fires.
  bool Pause() {
    auto* timer = Find<QTimer>("TypedTimer");
    if (!timer->isActive() || timer->interval() != vornix::TypedEntry::kPauseMs) return false;
    now += vornix::TypedEntry::kPauseMs;
    return QMetaObject::invokeMethod(timer, "timeout");
  }
  // Keys: a digit on the main keys; a..j the keypad's 0..9; E Return; N the keypad's
  // Enter; S Space; B Backspace; X Esc; ~ a pause of a second.
  bool Type(const QString& keys) {
    for (const QChar k : keys) {
      const char c = k.toLatin1();
      if (c >= '0' && c <= '9') {
        QTest::keyClick(&window, static_cast<Qt::Key>(Qt::Key_0 + (c - '0')));
      } else if (c >= 'a' && c <= 'j') {
        QTest::keyClick(&window, static_cast<Qt::Key>(Qt::Key_0 + (c - 'a')), Qt::KeypadModifier);
      } else if (c == 'E') {
        QTest::keyClick(&window, Qt::Key_Return);
      } else if (c == 'N') {
        QTest::keyClick(&window, Qt::Key_Enter, Qt::KeypadModifier);
      } else if (c == 'S') {
        QTest::keyClick(&window, Qt::Key_Space);
      } else if (c == 'B') {
        QTest::keyClick(&window, Qt::Key_Backspace);
      } else if (c == 'X') {
        QTest::keyClick(&window, Qt::Key_Escape);
      } else if (c == '~') {
        if (!Pause()) return false;
      }
    }
    return true;
  }
};

void WriteFile(const QString& path, const std::string& bytes) {
  std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace

class TestLiveEntry : public QObject {
  Q_OBJECT
  QTemporaryDir home_;

 private slots:
  void initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("XDG_DATA_HOME", home_.filePath("data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home_.filePath("config").toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
  }

  void typedKeys_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("pending");
    auto row = [](const char* name, const char* keys, QStringList rows, const char* pending = "") {
      QTest::newRow(name) << QString(keys) << rows << QString(pending);
    };
    row("4 to 9 at once", "59", {"9", "5"});
    row("two digits", "17", {"17"});
    row("keypad", "cha", {"27"}, "0");  // keypad 2, 7, 0
    row("double zero", "00", {"00"});
    row("keypad double zero", "aa", {"00"});
    row("waiting", "3", {}, "3");
    row("Return commits", "1E", {"1"});
    row("keypad Enter commits", "2N", {"2"});
    row("Space commits", "0S", {"0"});
    row("cannot follow", "38", {"8", "3"});
    row("Backspace drops", "1B5", {"5"});
    row("Esc drops", "2X", {});
    row("pause commits", "1~", {"1"});
    row("pause then digit", "3~6", {"6", "3"}, "");
    row("nothing waits", "ESB", {});
  }

  void typedKeys() {
    QFETCH(QString, keys);
    QFETCH(QStringList, rows);
    QFETCH(QString, pending);
    LiveTable t;
    QVERIFY(t.Show());
    QVERIFY(t.Type(keys));
    QCOMPARE(t.Rows(), rows);
    auto* shown = t.Find<QLabel>("TypedPending");
    QCOMPARE(shown->text(), pending);
    QCOMPARE(shown->isVisible(), !pending.isEmpty());
    // Typed spins take the click's path: the total shows in LBr.
    if (!rows.isEmpty()) QCOMPARE(t.Find<QLabel>("LBr")->text(), QString::number(rows.size()));
  }

  // The waiting digit shows where it hides nothing of the table, at every zoom.
  void theWaitingDigitCoversNothing() {
    LiveTable t;
    QVERIFY(t.Show());
    QVERIFY(t.Type("5"));  // every label and pocket text holds its text
    QVERIFY(t.Type("3"));
    auto* pending = t.Find<QLabel>("TypedPending");
    QWidget* client = t.window.centralWidget();
    for (int step = 0; step < 5; ++step) {
      if (step > 0) t.Action("ZoomIn1")->trigger();
      QVERIFY(pending->isVisible());
      QCOMPARE(pending->text(), QString("3"));
      QVERIFY(client->rect().contains(pending->geometry()));
      for (QWidget* other : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == pending || !other->isVisible()) continue;
        QVERIFY2(!other->geometry().intersects(pending->geometry()),
                 qPrintable(QString("%1 at step %2").arg(other->objectName()).arg(step)));
      }
    }
    QCOMPARE(t.Find<QWidget>("ClientArea")->width(), 2 * vornix::ui::kClientWidth);
  }

  // A European wheel has no 00, so a typed 0 is a spin at once: no digit waits, no
  // pause runs.
  void aLoneZeroIsEnteredAtOnceOnASingleZeroWheel() {
    LiveTable t;
    QVERIFY(t.Show());
    t.session.ClickWheel(vornix::WheelKind::European);
    t.window.Render();
    QVERIFY(t.Type("0"));
    QCOMPARE(t.Rows(), QStringList({"0"}));
    QVERIFY(!t.Find<QLabel>("TypedPending")->isVisible());
    QVERIFY(!t.Find<QTimer>("TypedTimer")->isActive());
    QVERIFY(t.Type("00"));
    QCOMPARE(t.Rows(), QStringList({"0", "0", "0"}));
  }

  // A 0 that waits on the American wheel, which is then changed for one without 00:
  // the second 0 makes a 00 the wheel does not hold, refused.
  void numbersTheWheelDoesNotHoldAreRefused() {
    LiveTable t;
    QVERIFY(t.Show());
    QVERIFY(t.Type("0"));
    QCOMPARE(t.Find<QLabel>("TypedPending")->text(), QString("0"));
    t.session.ClickWheel(vornix::WheelKind::European);
    t.window.Render();
    QVERIFY(t.Type("0"));
    QVERIFY(t.Rows().isEmpty());
    QCOMPARE(t.session.Scored().Store().TotalSpins(), 0);
  }

  void escapeDropsADigitFirstAndThenStops() {
    LiveTable t;
    QVERIFY(t.Show());
    t.session.SetIntervalMs(100000);  // no tick comes during the test
    t.Find<QPushButton>("BtnRun")->click();
    QVERIFY(t.session.Simulation().Running());
    QVERIFY(t.Type("1X"));
    QVERIFY2(t.session.Simulation().Running(), "the first Esc only drops the digit");
    QVERIFY(t.Type("X"));
    QVERIFY(!t.session.Simulation().Running());
  }

  void shortcutsStillWork() {
    LiveTable t;
    QVERIFY(t.Show());
    QVERIFY(t.Type("5"));
    QTest::keyClick(&t.window, Qt::Key_F9);  // Show Count
    QCOMPARE(t.window.viewState().Mode(), vornix::DisplayMode::Count);
    QTest::keyClick(&t.window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(t.Rows().isEmpty());
    QTest::keyClick(&t.window, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(t.Rows(), QStringList({"5"}));
    QTest::keyClick(&t.window, Qt::Key_C, Qt::AltModifier);  // Clear all, an animated click
    QTRY_VERIFY(t.Rows().isEmpty());
    QTest::keyClick(&t.window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY2(t.Rows().isEmpty(), "nothing to redo after a new change");
    QTest::keyClick(&t.window, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(t.Rows(), QStringList({"5"}));  // Clear all is undone
  }

  void editMenu() {
    LiveTable t;
    QVERIFY(t.Show());
    QStringList titles;
    for (QAction* a : t.window.menuBar()->actions()) titles << a->text();
    QCOMPARE(titles.indexOf("E&dit"), titles.indexOf("&File") + 1);

    QVERIFY(!t.Action("Undo1")->isEnabled());
    QCOMPARE(t.Action("Undo1")->text(), QString("&Undo"));
    QVERIFY(t.Type("5E17"));
    QCOMPARE(t.Action("Undo1")->text(), QString("&Undo spin 17"));
    t.Action("Undo1")->trigger();
    QCOMPARE(t.Rows(), QStringList({"5"}));
    QCOMPARE(t.Action("Redo1")->text(), QString("&Redo spin 17"));
    t.Action("Redo1")->trigger();
    QCOMPARE(t.Rows(), QStringList({"17", "5"}));

    // Remove and Correct act on the selected row only.
    QVERIFY(!t.Action("RemoveSpin1")->isEnabled());
    t.Select(1);
    QVERIFY(t.Action("RemoveSpin1")->isEnabled());
    QTest::keyClick(t.Find<QListView>("ListBox1"), Qt::Key_Delete);
    QCOMPARE(t.Rows(), QStringList({"17"}));
    QCOMPARE(t.Action("Undo1")->text(), QString("&Undo removal of spin 5"));

    t.Select(0);
    ModalCatcher catcher(0, [] {
      auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
      if (!prompt || prompt->objectName() != "CorrectSpinDialog") return;
      prompt->setTextValue("00");
      prompt->accept();
    });
    QTest::keyClick(t.Find<QListView>("ListBox1"), Qt::Key_Return);
    QCOMPARE(catcher.dialogs, 1);
    QCOMPARE(t.Rows(), QStringList({"00"}));
    QCOMPARE(t.Action("Undo1")->text(), QString("&Undo correction of 17 to 00"));

    // While the simulation runs, none of them is available.
    t.session.SetIntervalMs(100000);
    t.Find<QPushButton>("BtnRun")->click();
    t.Select(0);
    for (const char* name : {"Undo1", "Redo1", "RemoveSpin1", "CorrectSpin1"}) {
      QVERIFY2(!t.Action(name)->isEnabled(), name);
    }
  }

  // A dealer clicks the wrong entry once and presses Del: it is gone, and Correct spin
  // is there for the same row.
  void oneClickOnARowThenDelRemovesIt() {
    LiveTable t;
    QVERIFY(t.Show());
    QVERIFY(t.Type("5E17"));
    auto* list = t.Find<QListView>("ListBox1");
    QVERIFY(!t.Action("RemoveSpin1")->isEnabled());
    const QRect row = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QVERIFY(t.Action("RemoveSpin1")->isEnabled());
    QVERIFY(t.Action("CorrectSpin1")->isEnabled());
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(t.Rows(), QStringList({"17"}));
    QCOMPARE(t.Action("Undo1")->text(), QString("&Undo removal of spin 5"));
  }

  // Without a window manager nothing activates the window when a dialog closes: the
  // window takes the focus back itself, so typed digits and Ctrl+S reach it.
  void focusComesBackWhenADialogCloses_data() {
    QTest::addColumn<QString>("command");
    for (const char* name : {"Save1", "Roulettewhell1", "CorrectSpin1", "Delay1", "About1"}) {
      QTest::newRow(name) << QString(name);
    }
  }

  void focusComesBackWhenADialogCloses() {
    QFETCH(QString, command);
    WorkingFolder dir;  // Save's dialog starts in the working folder
    QVERIFY(dir.Enter());
    LiveTable t;
    QVERIFY(t.Show());
    QVERIFY(t.Type("5"));
    t.Select(0);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused && focused->window() == &t.window);
    ModalCatcher catcher;  // closes the dialog, which holds the focus while it is open
    t.Action(command)->trigger();
    QCOMPARE(catcher.dialogs, 1);
    QTRY_VERIFY(t.window.isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY(t.Type("6"));
    QCOMPARE(t.Rows(), QStringList({"6", "5"}));
  }

  void aCorrectionToANumberTheWheelLacksIsShownAsAnError() {
    LiveTable t;
    QVERIFY(t.Show());
    t.session.ClickWheel(vornix::WheelKind::European);
    QVERIFY(t.Type("9"));
    t.Select(0);
    ModalCatcher catcher(0, [] {
      if (auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
        prompt->setTextValue("00");
        prompt->accept();
      }
    });
    t.Action("CorrectSpin1")->trigger();
    QTRY_COMPARE(catcher.box.count, 1);
    QVERIFY2(catcher.box.text.contains("no 00"), qPrintable(catcher.box.text));
    QCOMPARE(t.Rows(), QStringList({"9"}));
  }

  void aStartRestoresTheRecord() {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Vornix");
    {
      LiveTable t(folder);
      QVERIFY(t.Show());
      QVERIFY(t.Type("5E17"));
      t.Find<QPushButton>("Btn36")->click();
    }
    LiveTable t(folder);
    QVERIFY(t.Show());
    QCOMPARE(t.Rows(), QStringList({"36", "17", "5"}));
    QCOMPARE(t.Find<QLabel>("LBr")->text(), QString("3"));
    auto* notice = t.Find<QLabel>("RestoreNotice");
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QString("Restored 3 spins"));
    QCOMPARE(t.Action("Undo1")->text(), QString("&Undo spin 36"));
  }

  void theOptionTurnsRestoringOff() {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Vornix");
    {
      LiveTable t(folder);
      QVERIFY(t.Show());
      QVERIFY(t.Action("RestoreRecord1")->isChecked());
      QVERIFY(t.Type("8"));
      t.Action("RestoreRecord1")->trigger();
      QVERIFY(!t.Action("RestoreRecord1")->isChecked());
    }
    {
      LiveTable t(folder);
      QVERIFY(t.Show());
      QVERIFY(!t.Action("RestoreRecord1")->isChecked());
      QVERIFY(t.Rows().isEmpty());
      QVERIFY(!t.Find<QLabel>("RestoreNotice")->isVisible());
      QVERIFY(
          std::filesystem::exists((folder + "/" + vornix::Journal::kPreviousName).toStdString()));
      t.Action("RestoreRecord1")->trigger();  // back on for the tests after this one
    }
    QVERIFY(vornix::ui::Preferences().RestoreRecord());
  }

  void aDamagedJournalIsReportedAndSetAside() {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Vornix");
    QVERIFY(QDir().mkpath(folder));
    WriteFile(folder + "/" + vornix::Journal::kFileName, "17\r\n5\r\n");
    LiveTable t(folder);
    ModalCatcher catcher;
    QVERIFY(t.Show());
    QTRY_COMPARE(catcher.box.count, 1);
    QVERIFY2(catcher.box.text.contains("is not a Vornix journal"), qPrintable(catcher.box.text));
    QCOMPARE(catcher.box.icon, QMessageBox::Critical);
    QVERIFY(t.session.Scored().Journalled());
    QStringList aside = QDir(folder).entryList({"record.damaged-*"});
    QCOMPARE(aside.size(), 1);
  }
};

QTEST_MAIN(TestLiveEntry)
#include "test_live_entry.moc"
