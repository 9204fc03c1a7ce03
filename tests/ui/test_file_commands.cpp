// Open, Save and Delete through their file dialogs, driven by name as a user would.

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
using vornix::ui::testing::WorkingFolder;
using vornix::ui::testing::Write;

namespace {

QByteArray Bytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll();
}

QString FileNameText(QWidget* dialog) {
  auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
  return edit ? edit->text() : QString("<no edit>");
}

std::vector<std::string> HistoryTexts(const Session& session) {
  std::vector<std::string> texts;
  for (const auto spin : session.Scored().History().NewestFirst())
    texts.push_back(vornix::SpinText(spin));
  return texts;
}

QString AcceptCaption(QWidget* dialog) {
  auto* buttons = dialog->findChild<QDialogButtonBox*>();
  if (!buttons) return "<no buttons>";
  for (QAbstractButton* button : buttons->buttons()) {
    if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) return button->text();
  }
  return "<no accept button>";
}

// Every popup window on screen, such as a completer's list.
QStringList VisiblePopups() {
  QStringList popups;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible() && w->windowType() == Qt::Popup) popups << w->metaObject()->className();
  }
  return popups;
}

}  // namespace

class TestFileCommands : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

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
  void dialogsRememberNameAndFilter();
  void deleteAnswers_data();
  void deleteAnswers();
  void deleteOfAMissingFileShowsTheIoBox();
  void deleteFailingAfterYesShowsTheIoBox();
  void deleteAcceptButtonReadsDelete();
  void dialogsShowUnreadableFoldersAndGoOn_data();
  void dialogsShowUnreadableFoldersAndGoOn();
  void dialogsNameTypesWithoutReadingFiles();
  void completionPopupClosesWithItsDialog_data();
  void completionPopupClosesWithItsDialog();

 private:
  void Run(void (FileCommands::*command)(), ModalDriver& driver);

  std::unique_ptr<WorkingFolder> dir_;
  std::unique_ptr<QWidget> window_;
  std::unique_ptr<Session> session_;
  vornix::ui::TableViewState view_;
  std::unique_ptr<vornix::ui::CommandRunner> runner_;
  std::unique_ptr<FileCommands> commands_;
};

void TestFileCommands::initTestCase() {
  QStandardPaths::setTestModeEnabled(true);
  QApplication::setApplicationName("Vornix");
}

void TestFileCommands::init() {
  dir_ = std::make_unique<WorkingFolder>();
  QVERIFY(dir_->Enter());
  window_ = std::make_unique<QWidget>();
  session_ = std::make_unique<Session>();
  view_ = {};
  session_->SelectWheel(vornix::WheelKind::American);
  runner_ = std::make_unique<vornix::ui::CommandRunner>(window_.get(), [] {});
  commands_ = std::make_unique<FileCommands>(*session_, view_, *runner_, window_.get());
}

void TestFileCommands::cleanup() {
  commands_.reset();
  runner_.reset();
  window_.reset();
  session_.reset();
  dir_.reset();
}

void TestFileCommands::Run(void (FileCommands::*command)(), ModalDriver& driver) {
  (commands_.get()->*command)();
  QVERIFY2(driver.Done(), qPrintable(driver.Failure()));
  QVERIFY2(driver.Failure().isEmpty(), qPrintable(driver.Failure()));
}

void TestFileCommands::dialogsAsSetUp() {
  QFileDialog* open = commands_->OpenDialog();
  QFileDialog* save = commands_->SaveDialog();
  QCOMPARE(open->objectName(), QString("OpenDialog1"));
  QCOMPARE(save->objectName(), QString("SaveDialog1"));
  QCOMPARE(open->nameFilters(), QStringList({"VNS files (*.vns)", "All files (*)"}));
  QCOMPARE(save->nameFilters(), QStringList({"VNS files (*.VNS)", "All files (*)"}));
  for (QFileDialog* d : {open, save}) {
    QVERIFY(d->testOption(QFileDialog::DontUseNativeDialog));
    QVERIFY(d->testOption(QFileDialog::DontConfirmOverwrite));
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
    title = d->windowTitle();
    directory = static_cast<QFileDialog*>(d)->directory().absolutePath();
    ChooseFile(d, target);
  });
  Run(&FileCommands::Save, driver);

  QCOMPARE(title, QString("Save file"));
  QCOMPARE(directory, QDir(dir_->path()).absolutePath());  // opens in "."
  QCOMPARE(Bytes(target), QByteArray("00\r\n0\r\n5\r\n"));
  QCOMPARE(QDir::currentPath(), QDir(dir_->filePath("games")).absolutePath());
  QCOMPARE(session_->Scored().Store().TotalSpins(), 3);
  QCOMPARE(session_->Scored().History().size(), std::size_t{3});
}

void TestFileCommands::saveAddsTheDefaultSuffixAndReplacesWithoutAsking() {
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
  for (int i = 0; i < spins; ++i) bytes += spins - i <= 32767 ? "2\r\n" : "1\r\n";
  if (nul)
    bytes += QByteArray(
        "\0"
        "17\n",
        4);
  Write("long.vns", bytes);
  QStringList seen;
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
  QTest::newRow("delete") << "delete"
                          << "OpenDialog1";
}

void TestFileCommands::cancelChangesNothing() {
  QFETCH(QString, command);
  QFETCH(QString, dialog);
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
  Run(command == "open"   ? &FileCommands::Open
      : command == "save" ? &FileCommands::Save
                          : &FileCommands::Delete,
      driver);
  QCOMPARE(QDir::currentPath(), before);
  QCOMPARE(HistoryTexts(*session_), (std::vector<std::string>{"9"}));
  QCOMPARE(Bytes("elsewhere/keep.vns"), QByteArray("7\r\n"));
}

void TestFileCommands::dialogsRememberNameAndFilter() {
  Write("first.vns", "1\r\n");
  Write("notes.txt", "");
  QString offered;
  QString filter;
  QString title;
  {
    ModalDriver driver;
    driver.Then("OpenDialog1", [&](QWidget* d) {
      auto* dialog = static_cast<QFileDialog*>(d);
      dialog->selectNameFilter("All files (*)");
      ChooseFile(d, "first.vns");
    });
    Run(&FileCommands::Open, driver);
  }
  {  // Delete shares the open dialog: it offers the same name and filter.
    ModalDriver driver;
    driver.Then("OpenDialog1", [&](QWidget* d) {
      title = d->windowTitle();
      offered = FileNameText(d);
      filter = static_cast<QFileDialog*>(d)->selectedNameFilter();
      static_cast<QFileDialog*>(d)->reject();
    });
    Run(&FileCommands::Delete, driver);
  }
  QCOMPARE(title, QString("Delete File"));
  QCOMPARE(offered, QString("first.vns"));
  QCOMPARE(filter, QString("All files (*)"));
  {  // and Open is titled as Open again
    ModalDriver driver;
    driver.Then("OpenDialog1", [&](QWidget* d) {
      title = d->windowTitle();
      static_cast<QFileDialog*>(d)->reject();
    });
    Run(&FileCommands::Open, driver);
  }
  QCOMPARE(title, QString("Open file"));
  {  // the save dialog keeps its own name
    ModalDriver driver;
    driver.Then("SaveDialog1", [&](QWidget* d) {
      offered = FileNameText(d);
      ChooseFile(d, "second.vns");
    });
    Run(&FileCommands::Save, driver);
    QCOMPARE(offered, QString());
  }
  {
    ModalDriver driver;
    driver.Then("SaveDialog1", [&](QWidget* d) {
      offered = FileNameText(d);
      static_cast<QFileDialog*>(d)->reject();
    });
    Run(&FileCommands::Save, driver);
    QCOMPARE(offered, QString("second.vns"));
  }
}

void TestFileCommands::deleteAnswers_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("erased");
  QTest::newRow("Yes") << "yes" << true;
  QTest::newRow("No") << "no" << false;
  QTest::newRow("Enter takes the default, Yes") << "enter" << true;
  QTest::newRow("Esc answers No") << "escape" << false;
}

void TestFileCommands::deleteAnswers() {
  QFETCH(QString, answer);
  QFETCH(bool, erased);
  QVERIFY(QDir().mkdir("old"));
  const QString path = dir_->filePath("old/gone.vns");
  Write(path, "3\r\n");
  session_->EnterSpin(4);

  BoxSeen box;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
  QString title;
  ModalDriver driver;
  driver
      .Then("OpenDialog1",
            [&](QWidget* d) {
              title = d->windowTitle();
              ChooseFile(d, path);
            })
      .Then("ConfirmBox", [&](QWidget* w) {
        auto* question = static_cast<QMessageBox*>(w);
        box = ReadBox(w);
        defaultButton = question->standardButton(question->defaultButton());
        escapeButton = question->standardButton(question->escapeButton());
        if (answer == "yes") {
          Press(w, QMessageBox::Yes);
        } else if (answer == "no") {
          Press(w, QMessageBox::No);
        } else {
          QTest::keyClick(w, answer == "enter" ? Qt::Key_Return : Qt::Key_Escape);
        }
      });
  Run(&FileCommands::Delete, driver);

  QCOMPARE(title, QString("Delete File"));
  QCOMPARE(box.title, QString("Confirm"));
  QCOMPARE(box.text, "Erase " + path + "?");
  QCOMPARE(box.icon, QMessageBox::Question);
  QCOMPARE(defaultButton, QMessageBox::Yes);
  QCOMPARE(escapeButton, QMessageBox::No);
  QCOMPARE(QFile::exists(path), !erased);
  QCOMPARE(HistoryTexts(*session_), (std::vector<std::string>{"4"}));  // never touched
  QCOMPARE(QDir::currentPath(), QDir(dir_->filePath("old")).absolutePath());
  if (!erased) {
    // The file was closed again: it can be written over.
    Write(path, "5\r\n");
    QCOMPARE(Bytes(path), QByteArray("5\r\n"));
  }
}

void TestFileCommands::deleteOfAMissingFileShowsTheIoBox() {
  BoxSeen box;
  ModalDriver driver;
  driver.Then("OpenDialog1", [&](QWidget* d) { ChooseFile(d, "nothing here.vns"); })
      .Then("FileIoErrorBox", [&](QWidget* w) {
        box = ReadBox(w);
        auto* messageBox = static_cast<QMessageBox*>(w);
        QCOMPARE(messageBox->buttons().size(), 1);
        Press(w, QMessageBox::Ok);
      });
  Run(&FileCommands::Delete, driver);  // and no question before it
  QCOMPARE(box.title, QString("Error"));
  QCOMPARE(box.text, QString("File I/O error."));
  QCOMPARE(box.icon, QMessageBox::Critical);
}

void TestFileCommands::deleteFailingAfterYesShowsTheIoBox() {
  const QString path = dir_->filePath("taken.vns");
  Write(path, "3\r\n");
  BoxSeen box;
  ModalDriver driver;
  driver.Then("OpenDialog1", [&](QWidget* d) { ChooseFile(d, path); })
      .Then("ConfirmBox",
            [&](QWidget* w) {
              // Someone else erases the file while the question is open.
              QVERIFY(QFile::remove(path));
              Press(w, QMessageBox::Yes);
            })
      .Then("FileIoErrorBox", ReadThenPress(box));
  Run(&FileCommands::Delete, driver);
  QCOMPARE(box.title, QString("Error"));
  QCOMPARE(box.text, QString("File I/O error."));
}

void TestFileCommands::deleteAcceptButtonReadsDelete() {
  Write("kept.vns", "3\r\n");
  QString deleteCaption;
  QString openCaption;
  ModalDriver driver;
  driver.Then("OpenDialog1", [&](QWidget* d) {
    deleteCaption = AcceptCaption(d);
    static_cast<QFileDialog*>(d)->reject();
  });
  Run(&FileCommands::Delete, driver);
  driver.Then("OpenDialog1", [&](QWidget* d) {
    openCaption = AcceptCaption(d);
    static_cast<QFileDialog*>(d)->reject();
  });
  Run(&FileCommands::Open, driver);
  QCOMPARE(deleteCaption, QString("Delete"));
  // Open, which shares the dialog, keeps its own caption.
  QCOMPARE(openCaption, QString("&Open"));
}

void TestFileCommands::dialogsShowUnreadableFoldersAndGoOn_data() {
  QTest::addColumn<QString>("folder");  // empty: a folder of our own holding a FIFO
  QTest::addColumn<bool>("save");
  QTest::newRow("open on /proc") << "/proc" << false;
  QTest::newRow("save on /proc") << "/proc" << true;
  QTest::newRow("open on a FIFO") << QString() << false;
  QTest::newRow("save on a FIFO") << QString() << true;
}

// Whatever a folder holds, showing it must not read a file: a file of /proc such as
// kmsg blocks its reader until the kernel has something to say, and a FIFO until
// someone writes to it. The dialog lists the folder, gives every row its icon and type,
// and comes back.
void TestFileCommands::dialogsShowUnreadableFoldersAndGoOn() {
  QFETCH(QString, folder);
  QFETCH(bool, save);
  if (folder.isEmpty()) {
    folder = dir_->filePath("pipes");
    QVERIFY(QDir().mkdir(folder));
    QCOMPARE(mkfifo(QFile::encodeName(folder + "/pipe").constData(), 0600), 0);
    QCOMPARE(mkfifo(QFile::encodeName(folder + "/pipe.vns").constData(), 0600), 0);
    Write(folder + "/game.vns", "7\r\n");
  }
  QVERIFY(QDir::setCurrent(folder));
  int rows = -1;
  auto listed = [folder](QWidget* d) {
    auto* model = d->findChild<QFileSystemModel*>();
    return model && model->rowCount(model->index(folder)) > 0;
  };
  ModalDriver driver;
  driver.ThenWhen(save ? "SaveDialog1" : "OpenDialog1", listed, [&](QWidget* d) {
    auto* model = d->findChild<QFileSystemModel*>();
    const QModelIndex root = model->index(folder);
    rows = model->rowCount(root);
    for (int r = 0; r < rows; ++r) {
      model->data(model->index(r, 0, root), Qt::DecorationRole);
      model->data(model->index(r, 2, root), Qt::DisplayRole);  // the type column
    }
    static_cast<QFileDialog*>(d)->reject();
  });
  Run(save ? &FileCommands::Save : &FileCommands::Open, driver);
  QVERIFY(rows > 0);
  QCOMPARE(QDir::currentPath(), QDir(folder).absolutePath());
  // And the program goes on.
  session_->EnterSpin(8);
  QCOMPARE(session_->Scored().Store().TotalSpins(), 1);
}

// A file without an extension whose first bytes say PDF: a dialog that reads files to
// name their type would call it a PDF document.
void TestFileCommands::dialogsNameTypesWithoutReadingFiles() {
  Write("notes", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
  Write("game.vns", "7\r\n");
  const QString notes = QDir::current().filePath("notes");
  QString notesType;
  auto typed = [notes](QWidget* d) {
    auto* model = d->findChild<QFileSystemModel*>();
    return model && !model->type(model->index(notes)).isEmpty();
  };
  ModalDriver driver;
  driver
      .Then("OpenDialog1",
            [](QWidget* d) { static_cast<QFileDialog*>(d)->selectNameFilter("All files (*)"); })
      .ThenWhen("OpenDialog1", typed, [&](QWidget* d) {
        auto* model = d->findChild<QFileSystemModel*>();
        notesType = model->type(model->index(notes));
        static_cast<QFileDialog*>(d)->reject();
      });
  Run(&FileCommands::Open, driver);
  QCOMPARE(notesType, QString("File"));
}

void TestFileCommands::completionPopupClosesWithItsDialog_data() {
  QTest::addColumn<bool>("save");
  QTest::newRow("open") << false;
  QTest::newRow("save") << true;
}

// A name typed key by key brings up the completion list; Enter then closes the dialog,
// and the list must go with it instead of staying on screen and taking the next key.
void TestFileCommands::completionPopupClosesWithItsDialog() {
  QFETCH(bool, save);
  Write("record.vns", "7\r\n");
  Write("record two.vns", "8\r\n");
  bool popupShown = false;
  const QString name = save ? "SaveDialog1" : "OpenDialog1";
  auto listed = [](QWidget* d) {
    auto* model = d->findChild<QFileSystemModel*>();
    return model && model->rowCount(model->index(QDir::currentPath())) >= 2;
  };
  auto popupUp = [](QWidget* d) {
    auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
    return edit && edit->completer() && edit->completer()->popup()->isVisible();
  };
  ModalDriver driver;
  driver
      .ThenWhen(name, listed,
                [](QWidget* d) {
                  auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
                  edit->setFocus();
                  QTest::keyClicks(edit, "rec");
                })
      .ThenWhen(name, popupUp, [&](QWidget* d) {
        popupShown = true;
        // Typed on, as a user would, into whatever holds the keyboard: the popup.
        QWidget* popup = d->findChild<QLineEdit*>("fileNameEdit")->completer()->popup();
        QTest::keyClicks(popup, "ord.vns");
        QTest::keyClick(popup, Qt::Key_Return);
        if (d->isVisible())
          QTest::keyClick(d->findChild<QLineEdit*>("fileNameEdit"), Qt::Key_Return);
      });
  Run(save ? &FileCommands::Save : &FileCommands::Open, driver);
  QVERIFY(popupShown);
  QTest::qWait(50);  // a popup shown again from a queued event would be seen by now
  QCOMPARE(VisiblePopups(), QStringList());
  QVERIFY(!commands_->OpenDialog()->isVisible());
  QVERIFY(!commands_->SaveDialog()->isVisible());
}

QTEST_MAIN(TestFileCommands)

#include "test_file_commands.moc"
