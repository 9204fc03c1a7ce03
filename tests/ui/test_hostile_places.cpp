// The window before hostile places and contents: a link where VNX.INI should be, a FIFO
// chosen in the Save dialog, a file whose text a NUL cuts short. The window never
// blocks, shows a clear message, leaves the link and what it points at alone, and names
// the bytes it did not read in its notice line.

#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

#include "folder_fixture.hpp"
#include "modal_driver.hpp"
#include "table/session.hpp"
#include "ui/main_window.hpp"

using vornix::Session;
using vornix::test::BoxSeen;
using vornix::test::ChooseFile;
using vornix::test::ModalDriver;
using vornix::test::ReadThenPress;
using vornix::ui::MainWindow;
using vornix::ui::testing::WorkingFolder;
using vornix::ui::testing::Write;

namespace {

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

}  // namespace

class TestHostilePlaces : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void exitLeavesALinkInPlaceOfTheSettingsAlone();
  void saveToAFifoIsRefusedAtOnce();
  void saveToALinkIsRefusedAndLeavesItsTarget();
  void openNamesTheBytesANulLeftUnread();

 private:
  void Show();
  BoxSeen SaveThroughTheMenu(const QString& name);

  std::unique_ptr<WorkingFolder> dir_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<MainWindow> window_;
};

void TestHostilePlaces::initTestCase() {
  QStandardPaths::setTestModeEnabled(true);
  QApplication::setApplicationName("Vornix");
}

void TestHostilePlaces::init() {
  dir_ = std::make_unique<WorkingFolder>();
  QVERIFY(dir_->Enter());
}

void TestHostilePlaces::cleanup() {
  window_.reset();
  session_.reset();
  dir_.reset();
}

void TestHostilePlaces::Show() {
  session_ = std::make_unique<Session>();
  window_ = std::make_unique<MainWindow>(*session_);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  window_->findChild<QPushButton*>("Btn20")->click();
}

BoxSeen TestHostilePlaces::SaveThroughTheMenu(const QString& name) {
  BoxSeen box;
  ModalDriver driver;
  driver.Then("SaveDialog1", [&](QWidget* d) { ChooseFile(d, name); })
      .Then("GeneralErrorBox", ReadThenPress(box));
  window_->findChild<QAction*>("Save1")->trigger();
  if (!driver.Done()) qWarning("File > Save: %s", qPrintable(driver.Failure()));
  return box;
}

void TestHostilePlaces::exitLeavesALinkInPlaceOfTheSettingsAlone() {
  // The settings a link points at, as someone who controls the folder would set it up.
  Write(dir_->filePath("precious"), "precious\n");
  QVERIFY(QFile::link(dir_->filePath("precious"), dir_->filePath("VNX.INI")));
  Show();
  BoxSeen box;
  ModalDriver driver;
  driver.Then("GeneralErrorBox", ReadThenPress(box));
  window_->findChild<QAction*>("Exit1")->trigger();
  QVERIFY2(driver.Done(), qPrintable(driver.Failure()));
  QCOMPARE(box.text, QString("VNX.INI in %1 is a symbolic link, and Vornix does not write "
                             "through links: the settings were not saved and the link is left "
                             "as it is.")
                         .arg(QDir::currentPath()));
  // The window stays open, as after any Exit that could not write the settings.
  QVERIFY(window_->isVisible());
  QCOMPARE(QFileInfo(dir_->filePath("VNX.INI")).symLinkTarget(), dir_->filePath("precious"));
  QCOMPARE(Contents(dir_->filePath("precious")), QByteArray("precious\n"));
}

void TestHostilePlaces::saveToAFifoIsRefusedAtOnce() {
  QCOMPARE(::mkfifo(QFile::encodeName(dir_->filePath("p.vns")).constData(), 0600), 0);
  Show();
  // Nobody opens the FIFO's other end: a Save that opened it would wait for ever.
  const BoxSeen box = SaveThroughTheMenu("p.vns");
  QCOMPARE(box.text, QString("'%1' is not a regular file.").arg(dir_->filePath("p.vns")));
  struct stat st {};
  QCOMPARE(::lstat(QFile::encodeName(dir_->filePath("p.vns")).constData(), &st), 0);
  QVERIFY(S_ISFIFO(st.st_mode));
}

void TestHostilePlaces::saveToALinkIsRefusedAndLeavesItsTarget() {
  Write(dir_->filePath("target.vns"), "7\r\n");
  QVERIFY(QFile::link(dir_->filePath("target.vns"), dir_->filePath("link.vns")));
  Show();
  const BoxSeen box = SaveThroughTheMenu("link.vns");
  QCOMPARE(box.text, QString("Cannot create file %1: it is a symbolic link, and Vornix does not "
                             "write through links.")
                         .arg(dir_->filePath("link.vns")));
  QCOMPARE(Contents(dir_->filePath("target.vns")), QByteArray("7\r\n"));
  QVERIFY(QFileInfo(dir_->filePath("link.vns")).isSymLink());
}

void TestHostilePlaces::openNamesTheBytesANulLeftUnread() {
  Write(dir_->filePath("cut.vns"), QByteArray("5\r\n17\r\n\0"
                                              "00\r\n",
                                              12));
  Show();
  window_->OpenFile(dir_->filePath("cut.vns"));
  QCOMPARE(session_->Scored().Store().TotalSpins(), 2);
  auto* notice = window_->findChild<QLabel*>("RestoreNotice");
  QVERIFY(notice);
  QVERIFY(notice->isVisible());
  QCOMPARE(notice->text(), QString("Ignored 5 bytes after a NUL"));
}

QTEST_MAIN(TestHostilePlaces)
#include "test_hostile_places.moc"
