// VNX.INI through the real window: what start-up makes of the file, what Exit writes,
// and what a failed write or another way of closing leaves behind. Every case runs in
// a working directory of its own.

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "window_fixture.hpp"

using vornix::WheelKind;
using vornix::ui::MainWindow;
using vornix::ui::testing::kEuropeanFoursHidden;
using vornix::ui::testing::Lines;
using vornix::ui::testing::ModalCatcher;
using vornix::ui::testing::ShowTable;
using vornix::ui::testing::Table;
using vornix::ui::testing::WorkingFolder;
using vornix::ui::testing::WriteFile;

// Shows the main window against a VNX.INI prepared beforehand and checks what start-up makes of
// it, which bytes Exit writes back, and when the file must stay untouched. The file holds eleven
// lines in a fixed order: five visibility flags, the Custom A and Custom E strings, then one flag
// per wheel. init() has to enter a fresh folder before a window is shown, because the tests name
// the file by a relative path. The metatype lets an optional wheel travel through a QtTest data
// column.
Q_DECLARE_METATYPE(std::optional<WheelKind>)

namespace {

constexpr const char* kIni = "VNX.INI";

// A file that cannot be opened gives the same empty array as an empty one, so a test that needs
// the difference asks QFile::exists as well.
QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One family's View tick and a label of it, as the window shows them.
struct FamilyProbe {
  const char* action;
  const char* label;
};
// In the order of the file's first five lines, so index i stands for the entry here, the digit in
// `shown` and file line i + 1. Reordering the rows would break that match: "11011" hides only
// index 2, ShowHideFour1.
constexpr FamilyProbe kFamilies[] = {
    {"ShowHideNumbers1", "Ln17"}, {"ShowHideDouble1", "Ln2_9"},    {"ShowHideFour1", "L4_5"},
    {"ShowHideColumns1", "L6c"},  {"ShowHideTwoColumns1", "L2_6"},
};

}  // namespace

class TestExitAndSettings : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName("Vornix"); }

  // QtTest calls this before every data row, so each row gets a folder of its own. If a QVERIFY
  // fails here the test function is skipped, and nothing is written outside the folder.
  void init() {
    dir_.emplace();
    QVERIFY(dir_->Enter());
  }

  void cleanup() { dir_.reset(); }

  void startUpReadsTheSettingsFile_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");  // the five families, '1' shown
    QTest::addColumn<std::optional<WheelKind>>("wheel");
    QTest::addColumn<QString>("customA");
    QTest::addColumn<QString>("customE");
    QTest::addColumn<bool>("american");

    const std::optional<WheelKind> none;
    // Without a file the American wheel is selected. A file that sets no wheel flag, as in some
    // later rows, selects none, yet the American layout is still shown.
    QTest::newRow("no file") << false << QByteArray() << "11111"
                             << std::optional(WheelKind::American) << ""
                             << "" << true;
    QTest::newRow("all five hidden") << true
                                     << Lines({"FALSE", "FALSE", "FALSE", "FALSE", "FALSE", "", "",
                                               "TRUE", "FALSE", "FALSE", "FALSE"})
                                     << "00000" << std::optional(WheelKind::American) << ""
                                     << "" << true;
    // Only the exact word counts. A flag other than "FALSE" leaves its family shown and one other
    // than "TRUE" selects no wheel, so these near misses give "11111" and none.
    QTest::newRow("the word in other cases or with spaces")
        << true
        << Lines({"false", "False", " FALSE", "FALSE ", "fALSE", "", "", "true", "True", "TRUE ",
                  " TRUE"})
        << "11111" << none << ""
        << "" << true;
    QTest::newRow("written example read back")
        << true << kEuropeanFoursHidden << "11011" << std::optional(WheelKind::European) << ""
        << "" << false;
    // Lines eight and ten are both TRUE. Wheel flags apply in file order, so American gives way to
    // Custom A, which keeps the layout with Btn37.
    QTest::newRow("several wheels: the last one stays")
        << true
        << Lines({"TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "1,2,3", "4,5", "TRUE", "FALSE", "TRUE",
                  "FALSE"})
        << "11111" << std::optional(WheelKind::CustomA) << "1,2,3"
        << "4,5" << true;
    QTest::newRow("LF line ends, as a Linux editor writes them")
        << true
        << QByteArray("FALSE\nTRUE\nFALSE\nTRUE\nFALSE\n1,2\n3,4\nFALSE\nTRUE\nFALSE\nFALSE\n")
        << "01010" << std::optional(WheelKind::European) << "1,2"
        << "3,4" << false;
    QTest::newRow("short file") << true << Lines({"TRUE", "FALSE", "TRUE", "FALSE", "TRUE"})
                                << "10101" << none << ""
                                << "" << true;
    // The byte 0x1A after the second line ends the reading. If the rest counted, its last TRUE
    // would be line eight and select American; instead only the first FALSE takes effect, giving
    // "01111" and no wheel.
    QTest::newRow("Ctrl-Z ends the text")
        << true << Lines({"FALSE", "TRUE"}) + "\x1a" + Lines({"FALSE", "", "", "", "", "TRUE"})
        << "01111" << none << ""
        << "" << true;
  }

  void startUpReadsTheSettingsFile() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(std::optional<WheelKind>, wheel);
    QFETCH(QString, customA);
    QFETCH(QString, customE);
    QFETCH(bool, american);
    if (exists) QVERIFY(WriteFile(kIni, bytes));

    // Built before ShowTable() so that a box raised during start-up is counted.
    ModalCatcher catcher;
    auto t = ShowTable();
    QVERIFY(t);
    QCOMPARE(catcher.box.count, 0);
    for (int i = 0; i < 5; ++i) {
      const bool on = shown[i] == '1';
      QVERIFY2(t->Action(kFamilies[i].action)->isChecked() == on, kFamilies[i].action);
      QVERIFY2(t->Label(kFamilies[i].label)->isVisible() == on, kFamilies[i].label);
    }
    QVERIFY(t->session.Wheel().selected == wheel);
    QCOMPARE(QString::fromStdString(t->session.Wheel().customA), customA);
    QCOMPARE(QString::fromStdString(t->session.Wheel().customE), customE);
    QCOMPARE(t->Button("Btn37")->isVisible(), american);
    // The zero button moves with the layout: y is 144 when Btn37 is shown and 98 when it is
    // hidden.
    QCOMPARE(t->Button("Btn0")->y(), american ? 144 : 98);
    // The pocket texts are filled by a wheel selection only.
    QCOMPARE(t->Label("Sec2_1")->text().isEmpty(), !wheel.has_value());
    QVERIFY(t->Label("TextMiss")->isVisible());
    // Start-up writes nothing.
    QCOMPARE(QFile::exists(kIni), exists);
    if (exists) QCOMPARE(ReadFile(kIni), bytes);
  }

  // Only Custom E is flagged, so its string in line seven has to be parsed and applied during
  // start-up. The sector text on the label shows that the selection reached the window and not
  // just the session.
  void customWheelFromTheFileReachesTheTable() {
    QVERIFY(WriteFile(kIni, Lines({"TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "", "5,6,7", "FALSE",
                                   "FALSE", "FALSE", "TRUE"})));
    auto t = ShowTable();
    QVERIFY(t);
    QVERIFY(t->session.Wheel().selected == WheelKind::CustomE);
    QVERIFY(!t->Button("Btn37")->isVisible());
    QVERIFY(!t->Label("Ln12345")->isVisible());
    QCOMPARE(t->Label("Sec2_1")->text(), QString::fromStdString(t->session.Wheel().sectorTexts[0]));
  }

  // Start-up fills the wheel dialog from the file: both custom edits as the file has
  // them and the mark on the stored wheel, also when that is not the selected one's row.
  void wheelDialogShowsTheFileAfterStartUp_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("customA");
    QTest::addColumn<QString>("customE");
    QTest::addColumn<QString>("marked");  // empty: no radio button marked
    QTest::newRow("Custom E with both strings")
        << Lines({"TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "0,1,2,37", "5,6,7", "FALSE", "FALSE",
                  "FALSE", "TRUE"})
        << "0,1,2,37"
        << "5,6,7"
        << "RadioButton4";
    QTest::newRow("Custom A") << Lines({"TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "3,2,1", "",
                                        "FALSE", "FALSE", "TRUE", "FALSE"})
                              << "3,2,1"
                              << ""
                              << "RadioButton3";
    QTest::newRow("European, strings kept") << Lines({"TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "8,9",
                                                      "10,11", "FALSE", "TRUE", "FALSE", "FALSE"})
                                            << "8,9"
                                            << "10,11"
                                            << "RadioButton2";
    QTest::newRow("no wheel stored") << Lines({"TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "4", "",
                                               "FALSE", "FALSE", "FALSE", "FALSE"})
                                     << "4"
                                     << ""
                                     << "";
  }

  void wheelDialogShowsTheFileAfterStartUp() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, customA);
    QFETCH(QString, customE);
    QFETCH(QString, marked);
    QVERIFY(WriteFile(kIni, bytes));
    auto t = ShowTable();
    QVERIFY(t);
    QDialog* dialog = t->window.wheelDialog();
    QCOMPARE(dialog->findChild<QLineEdit*>("ACustom")->text(), customA);
    QCOMPARE(dialog->findChild<QLineEdit*>("ECustom")->text(), customE);
    // The file has no line for this edit, so it shows the built-in American string in every row.
    QCOMPARE(dialog->findChild<QLineEdit*>("American")->text(),
             QString::fromLatin1(vornix::kAmericanWheelString.data(),
                                 qsizetype(vornix::kAmericanWheelString.size())));
    // An empty `marked` equals none of the four names, so in that row every button has to be
    // unchecked.
    for (const char* radio : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"}) {
      QCOMPARE(dialog->findChild<QRadioButton*>(radio)->isChecked(), marked == radio);
    }
  }

  void startUpErrorsReachTheBoxAndTheWindowOpens_data() {
    QTest::addColumn<bool>("directory");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    // A folder named VNX.INI reads as a file that may not be read.
    QTest::newRow("file cannot be read") << true << QByteArray() << "File access denied.";
    // Custom A fails to parse: the Custom E line after it is not applied.
    QTest::newRow("bad custom string") << false
                                       << Lines({"FALSE", "TRUE", "TRUE", "TRUE", "TRUE", "1,x,3",
                                                 "5,6", "TRUE", "FALSE", "TRUE", "TRUE"})
                                       << "'x' is not a valid integer value.";
  }

  // The rows stop start-up at different points: on opening the file, or on line ten after earlier
  // lines have taken effect. Both must end in one critical box with a single button and an open
  // window.
  void startUpErrorsReachTheBoxAndTheWindowOpens() {
    QFETCH(bool, directory);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    if (directory) {
      QVERIFY(QDir().mkdir(kIni));
    } else {
      QVERIFY(WriteFile(kIni, bytes));
    }
    ModalCatcher catcher;
    auto t = ShowTable();
    QVERIFY(t);
    QCOMPARE(catcher.box.count, 1);
    QCOMPARE(catcher.box.title, QString("Vornix"));
    QCOMPARE(catcher.box.icon, QMessageBox::Critical);
    QCOMPARE(catcher.box.buttons, 1);
    QCOMPARE(catcher.box.text, message);
    QVERIFY(t->window.isVisible());
    QVERIFY(t->Label("TextMiss")->isVisible());
    if (!directory) {
      // What came before the failure stays: Numbers hidden, American selected.
      QVERIFY(!t->Action("ShowHideNumbers1")->isChecked());
      QVERIFY(t->session.Wheel().selected != WheelKind::CustomE);
      // Custom E uses the layout without Btn37, so the button still being there shows that the
      // last line was not applied.
      QVERIFY(t->Button("Btn37")->isVisible());
    }
  }

  void exitWritesTheSettingsFile_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("BtnExit") << "button";
    QTest::newRow("menu E&xit") << "menu";
    QTest::newRow("Ctrl+X") << "shortcut";
  }

  // F4 hides the Fours and the wheel becomes European, so the expected bytes are
  // kEuropeanFoursHidden whichever way Exit is reached. The old contents must be replaced as a
  // whole.
  void exitWritesTheSettingsFile() {
    QFETCH(QString, how);
    QVERIFY(WriteFile(kIni, "old contents"));
    // A file that says nothing start-up understands selects no wheel and hides nothing.
    auto t = ShowTable();
    QVERIFY(t);
    QSignalSpy closed(&t->window, &MainWindow::closed);
    t->Key(Qt::Key_F4);
    t->ChooseWheel(WheelKind::European);
    for (const char* b : {"Btn1", "Btn2"}) t->Click(b);  // spins are not stored
    if (how == "button") {
      t->Click("BtnExit");
    } else if (how == "menu") {
      t->Action("Exit1")->trigger();
    } else {
      t->Key(Qt::Key_X, Qt::ControlModifier);
    }
    QCOMPARE(ReadFile(kIni), kEuropeanFoursHidden);
    QVERIFY(!t->window.isVisible());
    QCOMPARE(closed.count(), 1);
    // Nothing but the file: no temporary left beside it.
    QCOMPARE(QDir(".").entryList(QDir::Files), QStringList({kIni}));
  }

  // With no file the window starts American with all families shown. F2 and F6 hide the first and
  // the fifth, which gives FALSE, TRUE, TRUE, TRUE, FALSE. The strings go out unparsed: "1, 2,3"
  // keeps its space and "x" raises no error.
  void exitWritesTheCustomStringsAsTyped() {
    auto t = ShowTable();
    QVERIFY(t);
    t->session.SetCustomWheel(WheelKind::CustomA, "1, 2,3");
    t->session.SetCustomWheel(WheelKind::CustomE, "x");  // never applied: written all the same
    t->Key(Qt::Key_F2);
    t->Key(Qt::Key_F6);
    t->Click("BtnExit");
    QCOMPARE(ReadFile(kIni), Lines({"FALSE", "TRUE", "TRUE", "TRUE", "FALSE", "1, 2,3", "x", "TRUE",
                                    "FALSE", "FALSE", "FALSE"}));
  }

  void failedWriteKeepsTheWindowOpen_data() {
    QTest::addColumn<QString>("cause");
    QTest::newRow("VNX.INI is a folder") << "folder";
    QTest::newRow("start folder removed") << "removed";
  }

  // Both causes let start-up succeed and make only Exit's write fail. The window must stay usable,
  // so that a second Exit, once the cause is gone, writes the file and closes.
  void failedWriteKeepsTheWindowOpen() {
    QFETCH(QString, cause);
    const QString gone = dir_->filePath("gone");
    if (cause == "removed") {
      // The window has to start in `gone` itself, since the start folder is where Exit writes.
      QVERIFY(QDir().mkdir(gone));
      QVERIFY(QDir::setCurrent(gone));
    }
    auto t = ShowTable();
    QVERIFY(t);
    QSignalSpy closed(&t->window, &MainWindow::closed);
    if (cause == "folder") {
      // Made only after ShowTable(): a folder of this name at start-up would already raise the
      // "File access denied." box.
      QVERIFY(QDir().mkdir(kIni));
    } else {
      // Leaves `gone` before removing it. Exit still aims at the start folder, so a valid working
      // directory does not make the write succeed.
      QVERIFY(QDir::setCurrent(dir_->path()));
      QVERIFY(QDir().rmdir(gone));
    }
    {
      // The inner scope ends the catcher with the first attempt, so it plays no part in the retry.
      ModalCatcher catcher;
      t->Click("BtnExit");
      QCOMPARE(catcher.box.count, 1);
      QCOMPARE(catcher.box.title, QString("Vornix"));
      QCOMPARE(catcher.box.icon, QMessageBox::Critical);
      QCOMPARE(catcher.box.buttons, 1);
      QVERIFY(catcher.box.text.endsWith('.'));
    }
    QVERIFY(t->window.isVisible());
    QCOMPARE(closed.count(), 0);
    QVERIFY(t->Button("BtnExit")->isEnabled());

    // The user mends the cause and tries again.
    if (cause == "folder") {
      QVERIFY(QDir().rmdir(kIni));
    } else {
      QVERIFY(QDir().mkdir(gone));
    }
    // Ctrl+X works only in the active window, and the error box may have taken the activation.
    t->window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&t->window));
    t->Key(Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(closed.count(), 1);
    const QString folder = cause == "folder" ? dir_->path() : gone;
    QCOMPARE(
        ReadFile(QDir(folder).filePath(kIni)),
        Lines({"TRUE", "TRUE", "TRUE", "TRUE", "TRUE", "", "", "TRUE", "FALSE", "FALSE", "FALSE"}));
  }

  // A file dialog moves the working directory to the folder of the file it chose; the
  // settings stay in the folder the program started in.
  void exitWritesIntoTheStartFolderAfterTheWorkingDirectoryMoved() {
    QVERIFY(WriteFile(kIni, kEuropeanFoursHidden));
    QVERIFY(QDir().mkdir("spins"));
    auto t = ShowTable();
    QVERIFY(t);
    // Moved after start-up, by which time the target folder must be fixed. The file had the Fours
    // hidden and F3 adds the Doubles, so lines two and three are both FALSE while the European
    // flag stays.
    QVERIFY(QDir::setCurrent(dir_->filePath("spins")));
    t->Key(Qt::Key_F3);  // hides the Doubles
    t->Click("BtnExit");
    QCOMPARE(ReadFile(dir_->filePath(kIni)), Lines({"TRUE", "FALSE", "FALSE", "TRUE", "TRUE", "",
                                                    "", "FALSE", "TRUE", "FALSE", "FALSE"}));
    QVERIFY(!QFile::exists(dir_->filePath("spins/VNX.INI")));
  }

  void closingOtherwiseWritesNothing_data() {
    QTest::addColumn<bool>("exists");
    QTest::newRow("no file") << false;
    QTest::newRow("file of an earlier run") << true;
  }

  // F2 and the change of wheel make the window differ from the file, so a write on closing could
  // not go unnoticed. The window must still close and emit closed once.
  void closingOtherwiseWritesNothing() {
    QFETCH(bool, exists);
    if (exists) QVERIFY(WriteFile(kIni, kEuropeanFoursHidden));
    auto t = ShowTable();
    QVERIFY(t);
    QSignalSpy closed(&t->window, &MainWindow::closed);
    t->Key(Qt::Key_F2);
    t->ChooseWheel(WheelKind::American);
    QVERIFY(t->window.close());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(QFile::exists(kIni), exists);
    if (exists) QCOMPARE(ReadFile(kIni), kEuropeanFoursHidden);
  }

 private:
  std::optional<WorkingFolder> dir_;
};

QTEST_MAIN(TestExitAndSettings)
#include "test_exit_and_settings.moc"
