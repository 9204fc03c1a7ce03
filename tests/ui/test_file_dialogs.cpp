// Delete through its file dialog, and what the file dialogs of Open, Save and Delete keep
// and show: the name and filter, unreadable folders, the file types, the completion popup.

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

class TestFileDialogs : public QObject, private FileCommandsFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { StartAll(); }
  void init() { Start(); }
  void cleanup() { Stop(); }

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
};

void TestFileDialogs::dialogsRememberNameAndFilter() {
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

void TestFileDialogs::deleteAnswers_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<bool>("erased");
  QTest::newRow("Yes") << "yes" << true;
  QTest::newRow("No") << "no" << false;
  QTest::newRow("Enter takes the default, Yes") << "enter" << true;
  QTest::newRow("Esc answers No") << "escape" << false;
}

void TestFileDialogs::deleteAnswers() {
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

void TestFileDialogs::deleteOfAMissingFileShowsTheIoBox() {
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

void TestFileDialogs::deleteFailingAfterYesShowsTheIoBox() {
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

void TestFileDialogs::deleteAcceptButtonReadsDelete() {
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

void TestFileDialogs::dialogsShowUnreadableFoldersAndGoOn_data() {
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
void TestFileDialogs::dialogsShowUnreadableFoldersAndGoOn() {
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
void TestFileDialogs::dialogsNameTypesWithoutReadingFiles() {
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

void TestFileDialogs::completionPopupClosesWithItsDialog_data() {
  QTest::addColumn<bool>("save");
  QTest::newRow("open") << false;
  QTest::newRow("save") << true;
}

// A name typed key by key brings up the completion list; Enter then closes the dialog,
// and the list must go with it instead of staying on screen and taking the next key.
void TestFileDialogs::completionPopupClosesWithItsDialog() {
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

QTEST_MAIN(TestFileDialogs)
#include "test_file_dialogs.moc"
