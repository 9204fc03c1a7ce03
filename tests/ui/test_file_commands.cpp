// Open and Save through their file dialogs, driven by name as a user would.

#include <sys/stat.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "file_commands_fixture.hpp"
#include "folder_fixture.hpp"
#include "modal_driver.hpp"
#include "table/session.hpp"
#include "ui/command_runner.hpp"
#include "ui/file_commands.hpp"
#include "ui/table_view_state.hpp"

using vornix::Session;
using vornix::test::BoxSeen;
using vornix::test::ChooseFile;
using vornix::test::ModalDriver;
using vornix::test::Press;
using vornix::test::ReadBox;
using vornix::test::ReadThenPress;
using vornix::ui::FileCommands;
using vornix::ui::testing::AcceptCaption;
using vornix::ui::testing::Bytes;
using vornix::ui::testing::FileCommandsFixture;
using vornix::ui::testing::FileNameText;
using vornix::ui::testing::HistoryTexts;
using vornix::ui::testing::VisiblePopups;
using vornix::ui::testing::WorkingFolder;
using vornix::ui::testing::Write;

// Runs Open and Save, and the cancelling of Delete, with scripted answers to their dialogs, then
// checks the files, the spin record, the working directory and the error box. The fixture supplies
// session, window, commands and folder; a test queues its steps on a ModalDriver before it calls
// Run, since the commands wait in their dialogs. History files hold the newest spin first with
// CRLF line ends, and 37 is written as 00. A successful Open or Save moves the working directory
// to the file's folder, while a failed or cancelled one leaves it alone.
class TestFileCommands : public QObject, private FileCommandsFixture {
  Q_OBJECT

 private slots:
  // QtTest finds these slots by name on the test class. The fixture is a private base and no
  // QObject, so they have to forward to it.
  void initTestCase() { StartAll(); }
  void init() { Start(); }
  void cleanup() { Stop(); }

  void dialogsAsSetUp();
  void saveWritesTheHistoryAndMovesTheWorkingDirectory();
  void saveAddsTheDefaultSuffixAndReplacesWithoutAsking();
  void saveFailureShowsTheGeneralBox_data();
  void saveFailureShowsTheGeneralBox();
  void openReplaysTheFile();
  void openSaysWhatItLeftOut_data();
  void openSaysWhatItLeftOut();
  void openFailures_data();
  void openFailures();
  void cancelChangesNothing_data();
  void cancelChangesNothing();
};

void TestFileCommands::dialogsAsSetUp() {
  QFileDialog* open = commands_->OpenDialog();
  QFileDialog* save = commands_->SaveDialog();
  QCOMPARE(open->objectName(), QString("OpenDialog1"));
  QCOMPARE(save->objectName(), QString("SaveDialog1"));
  QCOMPARE(open->nameFilters(), QStringList({"VNS files (*.vns)", "All files (*)"}));
  QCOMPARE(save->nameFilters(), QStringList({"VNS files (*.VNS)", "All files (*)"}));
  for (QFileDialog* d : {open, save}) {
    // Qt's own dialog is needed: the cancel test types into its child widget fileNameEdit, which a
    // native dialog does not offer.
    QVERIFY(d->testOption(QFileDialog::DontUseNativeDialog));
    QVERIFY(d->testOption(QFileDialog::DontConfirmOverwrite));
    // AnyFile holds for Open too, so a name without a file gets through the dialog and the error
    // comes from the command, as openFailures expects.
    QCOMPARE(d->fileMode(), QFileDialog::AnyFile);
    QCOMPARE(d->defaultSuffix(), QString("vns"));
    QCOMPARE(d->selectedNameFilter(), d->nameFilters().first());
    QCOMPARE(d->parent(), window_.get());
  }
  QCOMPARE(open->acceptMode(), QFileDialog::AcceptOpen);
  QCOMPARE(save->acceptMode(), QFileDialog::AcceptSave);
  QCOMPARE(save->windowTitle(), QString("Save file"));
}

void TestFileCommands::saveWritesTheHistoryAndMovesTheWorkingDirectory() {
  for (const vornix::SpinValue spin : {5, 0, 37}) session_->EnterSpin(spin);
  QVERIFY(QDir().mkdir("games"));
  const QString target = dir_->filePath("games/record.vns");

  QString title;
  QString directory;
  ModalDriver driver;
  driver.Then("SaveDialog1", [&](QWidget* d) {
    // Noted before ChooseFile answers the dialog, so both are as the user finds them on opening
    // it.
    title = d->windowTitle();
    directory = static_cast<QFileDialog*>(d)->directory().absolutePath();
    ChooseFile(d, target);
  });
  Run(&FileCommands::Save, driver);

  QCOMPARE(title, QString("Save file"));
  QCOMPARE(directory, QDir(dir_->path()).absolutePath());  // opens in "."
  QCOMPARE(Bytes(target), QByteArray("00\r\n0\r\n5\r\n"));
  QCOMPARE(QDir::currentPath(), QDir(dir_->filePath("games")).absolutePath());
  // Saving leaves the record as it was, still with its three spins.
  QCOMPARE(session_->Scored().Store().TotalSpins(), 3);
  QCOMPARE(session_->Scored().History().size(), std::size_t{3});
}

void TestFileCommands::saveAddsTheDefaultSuffixAndReplacesWithoutAsking() {
  // The typed name "game" becomes game.vns, which already exists. Its longer old contents must
  // vanish entirely.
  Write("game.vns", "old contents\r\n");
  session_->EnterSpin(12);
  ModalDriver driver;
  driver.Then("SaveDialog1", [](QWidget* d) { ChooseFile(d, "game"); });
  Run(&FileCommands::Save, driver);  // a question box would be an unexpected window
  QCOMPARE(Bytes("game.vns"), QByteArray("12\r\n"));
  QVERIFY(!QFile::exists("game"));
}

void TestFileCommands::saveFailureShowsTheGeneralBox_data() {
  QTest::addColumn<QString>("target");  // relative to the temporary folder, or absolute
  QTest::newRow("missing folder") << "no such folder/x.vns";
  // A folder that exists but takes no new file: the working directory must not follow.
  QTest::newRow("/proc") << "/proc/a.vns";
}

void TestFileCommands::saveFailureShowsTheGeneralBox() {
  QFETCH(QString, target);
  session_->EnterSpin(12);
  // The message names the full path, so a relative row is made absolute before it is typed and
  // compared.
  if (QDir::isRelativePath(target)) target = dir_->filePath(target);
  const QString before = QDir::currentPath();
  BoxSeen box;
  ModalDriver driver;
  driver.Then("SaveDialog1", [&](QWidget* d) { ChooseFile(d, target); })
      .Then("GeneralErrorBox", ReadThenPress(box));
  Run(&FileCommands::Save, driver);
  QCOMPARE(box.text, "Cannot create file " + target + ".");
  QCOMPARE(box.title, QString("Vornix"));
  QCOMPARE(box.icon, QMessageBox::Critical);
  QCOMPARE(session_->Scored().History().size(), std::size_t{1});
  QCOMPARE(QDir::currentPath(), before);
}

// The replay goes from the last line up: 5, then 0, then 00. The history, read newest first,
// therefore repeats the order of the file. A total of 3, not 4, shows that the 20 was cleared.
void TestFileCommands::openReplaysTheFile() {
  session_->EnterSpin(20);  // cleared by the replay
  QVERIFY(QDir().mkdir("saved"));
  Write("saved/three.vns", "00\r\n0\r\n5\r\n");
  QString title;
  ModalDriver driver;
  driver.Then("OpenDialog1", [&](QWidget* d) {
    title = d->windowTitle();
    ChooseFile(d, "saved/three.vns");
  });
  Run(&FileCommands::Open, driver);
  QCOMPARE(title, QString("Open file"));
  QCOMPARE(session_->Scored().Store().TotalSpins(), 3);
  QCOMPARE(HistoryTexts(*session_), (std::vector<std::string>{"00", "0", "5"}));
  QCOMPARE(QDir::currentPath(), QDir(dir_->filePath("saved")).absolutePath());
}

// A file past the spin limit keeps its oldest 32767 spins, as a replay always has; the
// notice line says how many newer ones were left out, beside the bytes after a NUL.
void TestFileCommands::openSaysWhatItLeftOut_data() {
  QTest::addColumn<int>("spins");
  QTest::addColumn<bool>("nul");
  QTest::addColumn<QStringList>("notices");
  // At 32767 spins no notice may appear. Past it the notice gives the excess: 40000 - 32767 is
  // 7233, and 32770 - 32767 is 3.
  QTest::newRow("at the limit") << 32767 << false << QStringList();
  QTest::newRow("one past") << 32768 << false << QStringList{"Left out the newest spin"};
  QTest::newRow("many past") << 40000 << false << QStringList{"Left out 7233 newest spins"};
  QTest::newRow("past, and text after a NUL")
      << 32770 << true << QStringList{"Ignored 4 bytes after a NUL", "Left out 3 newest spins"};
}

void TestFileCommands::openSaysWhatItLeftOut() {
  QFETCH(int, spins);
  QFETCH(bool, nul);
  QFETCH(QStringList, notices);
  // Newest first: the newest spins read 1, the oldest 32767 read 2.
  QByteArray bytes;
  // The condition looks at how many lines remain from i to the end. With 32768 spins, i = 0 leaves
  // 32768 and writes a 1; every later line leaves 32767 or fewer and writes a 2.
  for (int i = 0; i < spins; ++i) bytes += spins - i <= 32767 ? "2\r\n" : "1\r\n";
  // The literal is split because "\017" would be read as one octal escape, and its length is given
  // because the NUL would otherwise end the string. The 4 bytes are NUL, 1, 7 and line feed, so
  // the notice counts the NUL too.
  if (nul)
    bytes += QByteArray(
        "\0"
        "17\n",
        4);
  Write("long.vns", bytes);
  QStringList seen;
  // Connected before Run, since the notices come while Open is at work. Their order matters in the
  // comparison: the NUL first, then the spins left out.
  connect(commands_.get(), &FileCommands::notice, this, [&](const QString& text) { seen << text; });
  ModalDriver driver;
  driver.Then("OpenDialog1", [&](QWidget* d) { ChooseFile(d, "long.vns"); });
  Run(&FileCommands::Open, driver);
  QCOMPARE(seen, notices);
  QCOMPARE(session_->Scored().Store().TotalSpins(), std::min(spins, 32767));
  // The oldest were kept: every one of them reads 2, and none of the newest 1s counts.
  const auto& store = session_->Scored().Store();
  QCOMPARE(static_cast<int>(store.Counter(vornix::BetFamily::Numbers, 2).Count),
           std::min(spins, 32767));
  QCOMPARE(static_cast<int>(store.Counter(vornix::BetFamily::Numbers, 1).Count), 0);
}

void TestFileCommands::openFailures_data() {
  QTest::addColumn<QByteArray>("contents");  // empty: no file at all
  QTest::addColumn<QString>("message");      // %1: the file's full path
  QTest::newRow("missing file") << QByteArray() << "Cannot open file %1.";
  // The first line is a good spin, but its 5 must not reach the record either, so a bad line
  // further down has to be found before the old spins are cleared.
  QTest::newRow("line that is no spin")
      << QByteArray("5\r\nseven\r\n") << "Line 2 of %1 is not a spin: 'seven'";
}

void TestFileCommands::openFailures() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, message);
  const QString path = dir_->filePath("bad.vns");
  if (!contents.isEmpty()) Write(path, contents);
  session_->EnterSpin(20);
  BoxSeen box;
  ModalDriver driver;
  driver.Then("OpenDialog1", [&](QWidget* d) { ChooseFile(d, path); })
      .Then("GeneralErrorBox", ReadThenPress(box));
  Run(&FileCommands::Open, driver);
  QCOMPARE(box.text, message.arg(path));
  QCOMPARE(box.title, QString("Vornix"));
  QCOMPARE(QDir::currentPath(), QDir(dir_->path()).absolutePath());
  // Nothing was cleared: the record on the screen is still there.
  QCOMPARE(HistoryTexts(*session_), (std::vector<std::string>{"20"}));
}

void TestFileCommands::cancelChangesNothing_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<QString>("dialog");
  QTest::newRow("open") << "open"
                        << "OpenDialog1";
  QTest::newRow("save") << "save"
                        << "SaveDialog1";
  // Delete asks for its file through the same dialog object name as Open.
  QTest::newRow("delete") << "delete"
                          << "OpenDialog1";
}

void TestFileCommands::cancelChangesNothing() {
  QFETCH(QString, command);
  QFETCH(QString, dialog);
  // A second folder with a real file makes a wrong step visible: acting on the typed name could
  // move the working directory or replay, overwrite or delete keep.vns.
  QVERIFY(QDir().mkdir("elsewhere"));
  Write("elsewhere/keep.vns", "7\r\n");
  session_->EnterSpin(9);
  const QString before = QDir::currentPath();
  ModalDriver driver;
  driver.Then(dialog, [&](QWidget* d) {
    // Typed a name, then thought better of it.
    d->findChild<QLineEdit*>("fileNameEdit")->setText(dir_->filePath("elsewhere/keep.vns"));
    static_cast<QFileDialog*>(d)->reject();
  });
  // The commands share a signature, so one pointer to member picks which of them runs with the
  // same script.
  Run(command == "open"   ? &FileCommands::Open
      : command == "save" ? &FileCommands::Save
                          : &FileCommands::Delete,
      driver);
  QCOMPARE(QDir::currentPath(), before);
  QCOMPARE(HistoryTexts(*session_), (std::vector<std::string>{"9"}));
  QCOMPARE(Bytes("elsewhere/keep.vns"), QByteArray("7\r\n"));
}

QTEST_MAIN(TestFileCommands)
#include "test_file_commands.moc"
