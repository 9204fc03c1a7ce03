// The command boundary: whatever a command throws ends in a box and the program goes on;
// the window renders around the box; the one text conversion of error messages.

#include <sys/wait.h>
#include <unistd.h>

#include <QtTest>
#include <csignal>
#include <stdexcept>

#include "table/session.hpp"
#include "ui/command_runner.hpp"
#include "ui/error_box.hpp"
#include "window_fixture.hpp"

using vornix::ui::CommandRunner;
using vornix::ui::ErrorText;
using vornix::ui::testing::ModalCatcher;
using vornix::ui::testing::ShowTable;
using vornix::ui::testing::WorkingFolder;

namespace {

struct NotAStdException {};

}  // namespace

class TestCommandRunner : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setApplicationName("Vornix");
    QVERIFY(dir_.Enter());
  }

  void failuresReachTheirBox_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("boxName");
    QTest::newRow("vornix::Error") << 0 << "Vornix"
                                   << "Cannot open file x."
                                   << "GeneralErrorBox";
    QTest::newRow("std::runtime_error") << 1 << "Vornix"
                                        << "disk gone."
                                        << "GeneralErrorBox";
    QTest::newRow("std::bad_alloc") << 2 << "Vornix"
                                    << "std::bad_alloc."
                                    << "GeneralErrorBox";
    QTest::newRow("not a std::exception") << 3 << "Vornix"
                                          << "Unexpected error."
                                          << "GeneralErrorBox";
    QTest::newRow("empty text") << 4 << "Vornix"
                                << "Unexpected error."
                                << "GeneralErrorBox";
    QTest::newRow("Delete's file error") << 5 << "Error"
                                         << "File I/O error."
                                         << "FileIoErrorBox";
  }

  void failuresReachTheirBox() {
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, boxName);
    QWidget window;
    QStringList events;
    CommandRunner runner(&window, [&] { events << "render"; });
    QString seenName;
    ModalCatcher catcher;
    // The name is read while the box is open.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) seenName = modal->objectName();
    });
    watch.start(1);
    const bool ok = runner.Run([&] {
      events << "command";
      switch (kind) {
        case 0:
          throw vornix::Error("Cannot open file x");
        case 1:
          throw std::runtime_error("disk gone");
        case 2:
          throw std::bad_alloc();
        case 3:
          throw NotAStdException();
        case 4:
          throw std::runtime_error("");
        default:
          throw vornix::Error(vornix::Failure{vornix::FailureCode::FileIo});
      }
    });
    QVERIFY(!ok);
    QCOMPARE(catcher.box.count, 1);
    QCOMPARE(catcher.box.title, title);
    QCOMPARE(catcher.box.text, text);
    QCOMPARE(catcher.box.icon, QMessageBox::Critical);
    QCOMPARE(catcher.box.buttons, 1);
    QCOMPARE(seenName, boxName);
    // Rendered before the box (what the command changed shows behind it) and after it
    // (ticks went on while it was open).
    QCOMPARE(events, QStringList({"command", "render", "render"}));
  }

  void successRendersOnceAndShowsNothing() {
    QWidget window;
    int renders = 0;
    int paced = 0;
    CommandRunner runner(&window, [&] { ++renders; });
    ModalCatcher catcher;
    QVERIFY(runner.Run([] {}));
    QCOMPARE(renders, 1);
    QVERIFY(runner.Run([] {}, [&] { ++paced; }));
    QCOMPARE(renders, 1);
    QCOMPARE(paced, 1);
    // A failure renders in full whatever the command's own render would have been.
    QVERIFY(!runner.Run([] { throw std::runtime_error("no"); }, [&] { ++paced; }));
    QCOMPARE(paced, 1);
    QCOMPARE(renders, 3);
    QCOMPARE(catcher.box.count, 1);
  }

  // A broken invariant is a bug, not a failure for a box: a debug build stops at the
  // command boundary, naming it; a release build logs it and passes the exception on.
  void aLogicErrorIsABugNotABox() {
    QWidget window;
    CommandRunner runner(&window, [] {});
    const auto command = [] { throw std::logic_error("bet placed twice"); };
#ifndef NDEBUG
    int pipeFds[2];
    QCOMPARE(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
      ::dup2(pipeFds[1], STDERR_FILENO);
      runner.Run(command);
      ::_exit(0);  // not reached when the bug stops the process
    }
    ::close(pipeFds[1]);
    QByteArray said;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
    ::close(pipeFds[0]);
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGABRT);
    QVERIFY2(said.contains("internal error at ") && said.contains("bet placed twice"),
             said.constData());
#else
    ModalCatcher catcher;
    bool passedOn = false;
    try {
      runner.Run(command);
    } catch (const std::logic_error&) {
      passedOn = true;
    }
    QVERIFY(passedOn);
    QCOMPARE(catcher.box.count, 0);
#endif
  }

  // A command run by the window that throws something the session never throws: the
  // box shows, the window stays, the next command works and the state it left shows.
  void windowSurvivesAForeignException() {
    ModalCatcher catcher;
    auto t = ShowTable();
    QVERIFY(t);
    QVERIFY(!t->window.Run([&] {
      t->session.EnterSpin(17);
      throw NotAStdException();
    }));
    QCOMPARE(catcher.box.count, 1);
    QCOMPARE(catcher.box.text, QString("Unexpected error."));
    QVERIFY(t->window.isVisible());
    // What the command did before it failed stays, and shows.
    QCOMPARE(t->Label("LBr")->text(), QString("1"));
    t->Click("Btn5");
    QCOMPARE(t->Label("LBr")->text(), QString("2"));
    QCOMPARE(catcher.box.count, 1);
  }

  void errorTextIsReadOnce_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("Stream write error") << QString("Stream write error");
    // A file name in the file system's encoding.
    QTest::newRow("utf-8 name") << QByteArray("Cannot open file /tmp/caf\xc3\xa9.vns")
                                << QString::fromUtf8("Cannot open file /tmp/caf\u00e9.vns");
    // A field of a custom wheel string: single-byte text.
    QTest::newRow("single byte") << QByteArray("'\xe9' is not a pocket")
                                 << QString::fromUtf8("'\u00e9' is not a pocket");
    QTest::newRow("empty") << QByteArray("") << QString("");
  }

  void errorTextIsReadOnce() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(ErrorText(bytes.constData()), text);
  }

 private:
  WorkingFolder dir_;
};

QTEST_MAIN(TestCommandRunner)
#include "test_command_runner.moc"
