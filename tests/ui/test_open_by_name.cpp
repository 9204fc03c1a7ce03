// A spin file named on the command line or dropped on the window opens as File > Open
// opens it: after the settings are loaded, with the same messages, and changing nothing
// when it fails. Also the program's own command line, run as a process.

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTabBar>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <memory>
#include <optional>

#include "folder_fixture.hpp"
#include "modal_driver.hpp"
#include "table/session.hpp"
#include "ui/command_line.hpp"
#include "ui/main_window.hpp"
#include "ui/table_pane.hpp"
#include "ui/table_tabs.hpp"

using vornix::Session;
using vornix::WheelKind;
using vornix::test::BoxSeen;
using vornix::test::ChooseFile;
using vornix::test::ModalDriver;
using vornix::test::Press;
using vornix::test::ReadBox;
using vornix::test::ReadThenPress;
using vornix::ui::CommandLine;
using vornix::ui::MainWindow;
using vornix::ui::ParseCommandLine;
using vornix::ui::TableTabs;
using vornix::ui::testing::kEuropeanFoursHidden;
using vornix::ui::testing::WorkingFolder;
using vornix::ui::testing::Write;

Q_DECLARE_METATYPE(CommandLine::Action)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

QStringList History(const Session& session) {
  QStringList texts;
  for (const auto spin : session.Scored().History().NewestFirst()) {
    texts << QString::fromStdString(vornix::SpinText(spin));
  }
  return texts;
}

QString LabelText(const MainWindow& window, const char* name) {
  const auto* label = window.findChild<QLabel*>(name);
  return label ? label->text() : QString("<no %1>").arg(name);
}

// Every sector label against the pockets its listing shows, for spins given oldest first:
// Miss counts the spins since one of its pockets came up (all of them when none did).
// Spins scored under another wheel than the one listed would disagree somewhere.
QString SectorMismatch(const MainWindow& window, const QStringList& oldestFirst) {
  for (const auto& [cuts, count] : {std::pair{2, 2}, std::pair{3, 3}, std::pair{4, 4}}) {
    for (int k = 1; k <= count; ++k) {
      const QString listing = LabelText(window, qPrintable(QString("Sec%1_%2").arg(cuts).arg(k)));
      const QStringList pockets = listing.split(' ', Qt::SkipEmptyParts);
      if (pockets.isEmpty()) return "Sec" + QString::number(cuts) + " has no pockets";
      qsizetype miss = oldestFirst.size();
      for (qsizetype i = oldestFirst.size() - 1; i >= 0; --i) {
        if (pockets.contains(oldestFirst[i])) {
          miss = oldestFirst.size() - 1 - i;
          break;
        }
      }
      const QString name = QString("LSec%1_%2").arg(cuts).arg(k);
      const QString shown = LabelText(window, qPrintable(name));
      if (shown != QString::number(miss)) {
        return QString("%1 shows '%2', its pockets [%3] want %4")
            .arg(name, shown, listing)
            .arg(miss);
      }
    }
  }
  return {};
}

// What a failed open may not touch.
struct Snapshot {
  QStringList history;
  QString total;
  QString ln17;
  std::optional<WheelKind> wheel;
  bool foursShown = false;
  QString workingDirectory;

  static Snapshot Of(const MainWindow& window) {
    const Session& s = window.session();
    return {History(s),
            LabelText(window, "LBr"),
            LabelText(window, "Ln17"),
            s.Wheel().selected,
            window.viewState().FamilyShown(vornix::ui::ViewFamily::Fours),
            QDir::currentPath()};
  }
  bool operator==(const Snapshot&) const = default;
};

QString Describe(const Snapshot& s) {
  return QString("history [%1], LBr '%2', Ln17 '%3', wheel %4, fours %5, in %6")
      .arg(s.history.join(','), s.total, s.ln17)
      .arg(s.wheel ? static_cast<int>(*s.wheel) : -1)
      .arg(s.foursShown)
      .arg(s.workingDirectory);
}

// A drag of `data` entering the window over the label of 17 and dropped there, as the
// platform delivers it: to the window's QWindow, which finds the widget that takes drops.
struct DragResult {
  bool entered = false;
  bool dropped = false;
};
DragResult DragAndDrop(MainWindow& window, QMimeData* data) {
  QWindow* handle = window.windowHandle();
  if (!handle) return {};
  const auto* target = window.findChild<QLabel*>("Ln17");
  const QPointF at = target->mapTo(&window, target->rect().center());
  DragResult result;
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(handle, &enter);
  result.entered = enter.isAccepted();
  if (!result.entered) {
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(handle, &leave);
    return result;
  }
  QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(handle, &drop);
  result.dropped = drop.isAccepted();
  return result;
}

QMimeData* Urls(const QList<QUrl>& urls) {
  auto* data = new QMimeData;
  data->setUrls(urls);
  return data;
}

}  // namespace

class TestOpenByName : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void parsesTheCommandLine_data();
  void parsesTheCommandLine();
  void programAnswersHelpVersionAndWrongOptions();

  void fileOnTheCommandLineOpensAfterTheSettings();
  void badFileOnTheCommandLineChangesNothing_data();
  void badFileOnTheCommandLineChangesNothing();

  void severalFilesOnTheCommandLineOpenSeveralTables();
  void droppedFilesOpenEachInATable();

  void dragAcceptsLocalFiles_data();
  void dragAcceptsLocalFiles();
  void droppedFileReplacesTheRecord();
  void droppedBadFileChangesNothing();

 private:
  // Starts the window as main() does, with `args` after the program name.
  void Start(const QStringList& args);
  // Shows the window without a file, as at a plain start, with spin 20 entered.
  void ShowWithOneSpin();
  // Opens `path` through File > Open's dialog; the box it showed, if any.
  BoxSeen OpenThroughTheMenu(const QString& path);

  std::unique_ptr<WorkingFolder> dir_;
  QString startDir_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<MainWindow> window_;
};

void TestOpenByName::initTestCase() {
  QStandardPaths::setTestModeEnabled(true);
  QApplication::setApplicationName("Vornix");
}

void TestOpenByName::init() {
  dir_ = std::make_unique<WorkingFolder>();
  QVERIFY(dir_->Enter());
  startDir_ = QDir::currentPath();
  // The settings of this start, and the spin files, in a folder of their own.
  Write("VNX.INI", kEuropeanFoursHidden);
  QVERIFY(QDir().mkdir("saved"));
  session_ = std::make_unique<Session>();
  window_ = std::make_unique<MainWindow>(*session_);
}

void TestOpenByName::cleanup() {
  window_.reset();
  session_.reset();
  dir_.reset();
}

void TestOpenByName::Start(const QStringList& args) {
  const CommandLine line = ParseCommandLine(QStringList{"vornix"} + args);
  QCOMPARE(line.action, CommandLine::Action::Run);
  vornix::ui::StartWindow(*window_, line);
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void TestOpenByName::ShowWithOneSpin() {
  Start({});
  window_->findChild<QPushButton*>("Btn20")->click();
  QCOMPARE(History(*session_), QStringList{"20"});
}

BoxSeen TestOpenByName::OpenThroughTheMenu(const QString& path) {
  BoxSeen box;
  ModalDriver driver;
  driver.Then("OpenDialog1", [&](QWidget* d) { ChooseFile(d, path); })
      .Then("GeneralErrorBox", ReadThenPress(box));
  window_->findChild<QAction*>("Open1")->trigger();
  if (!driver.Done()) qWarning("File > Open: %s", qPrintable(driver.Failure()));
  return box;
}

void TestOpenByName::parsesTheCommandLine_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<CommandLine::Action>("action");
  QTest::addColumn<QStringList>("files");
  QTest::addColumn<QString>("error");
  using A = CommandLine::Action;
  const QStringList none;
  const auto file = [](const char* name) { return QStringList{name}; };

  QTest::newRow("nothing") << QStringList{} << A::Run << none << "";
  QTest::newRow("a file") << QStringList{"spins.vns"} << A::Run << file("spins.vns") << "";
  QTest::newRow("an empty name is a name") << QStringList{""} << A::Run << file("") << "";
  QTest::newRow("a lone dash is a name") << QStringList{"-"} << A::Run << file("-") << "";
  QTest::newRow("after --, a dash starts a name")
      << QStringList{"--", "-odd.vns"} << A::Run << file("-odd.vns") << "";
  QTest::newRow("after --, --help is a name")
      << QStringList{"--", "--help"} << A::Run << file("--help") << "";
  QTest::newRow("--help") << QStringList{"--help"} << A::Help << none << "";
  QTest::newRow("-h after a file") << QStringList{"a.vns", "-h"} << A::Help << none << "";
  QTest::newRow("--version") << QStringList{"--version"} << A::Version << none << "";
  QTest::newRow("-v") << QStringList{"-v"} << A::Version << none << "";
  QTest::newRow("unknown option") << QStringList{"--bogus"} << A::Usage << none
                                  << "unknown option '--bogus'";
  QTest::newRow("unknown option before --help")
      << QStringList{"-x", "--help"} << A::Usage << none << "unknown option '-x'";
  QTest::newRow("two files") << QStringList{"a.vns", "b.vns"} << A::Run
                             << QStringList{"a.vns", "b.vns"} << "";
  QTest::newRow("after --, every argument is a name")
      << QStringList{"a.vns", "--", "-b.vns", "--help"} << A::Run
      << QStringList{"a.vns", "-b.vns", "--help"} << "";
  // Qt's own options, with one dash or two, and their values are Qt's.
  QTest::newRow("Qt's options and their values")
      << QStringList{"-style", "fusion", "-platform", "offscreen", "spins.vns"} << A::Run
      << file("spins.vns") << "";
  QTest::newRow("Qt's options with two dashes")
      << QStringList{"--platform", "offscreen", "--reverse"} << A::Run << none << "";
  QTest::newRow("Qt's option with its value after =")
      << QStringList{"-style=fusion", "a.vns"} << A::Run << file("a.vns") << "";
  QTest::newRow("an X11 option") << QStringList{"-display", ":1", "-title", "T"} << A::Run << none
                                 << "";
  QTest::newRow("a value that looks like a name is the option's")
      << QStringList{"a.vns", "-qwindowtitle", "b.vns"} << A::Run << file("a.vns") << "";
  QTest::newRow("Qt's option without its value")
      << QStringList{"-style"} << A::Usage << none << "option '-style' needs a value";
  QTest::newRow("unknown option after Qt's") << QStringList{"-platform", "xcb", "--bogus"}
                                             << A::Usage << none << "unknown option '--bogus'";
  QTest::newRow("two files around a Qt option")
      << QStringList{"a.vns", "-reverse", "b.vns"} << A::Run << QStringList{"a.vns", "b.vns"} << "";
}

void TestOpenByName::parsesTheCommandLine() {
  QFETCH(QStringList, args);
  QFETCH(CommandLine::Action, action);
  QFETCH(QStringList, files);
  QFETCH(QString, error);
  const CommandLine line = ParseCommandLine(QStringList{"vornix"} + args);
  QCOMPARE(line.action, action);
  QCOMPARE(line.files, files);
  QCOMPARE(line.error, error);
}

// No display at all: DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset, in which a Qt
// program that starts Qt aborts. Everything here is answered before Qt starts.
void TestOpenByName::programAnswersHelpVersionAndWrongOptions() {
  struct Run {
    int code;
    QProcess::ExitStatus status;
    QByteArray out;
    QByteArray err;
  };
  const auto run = [](const QStringList& args) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
    process.setProcessEnvironment(env);
    process.start(VORNIX_EXE, args);
    if (!process.waitForFinished(60000)) process.kill();
    return Run{process.exitCode(), process.exitStatus(), process.readAllStandardOutput(),
               process.readAllStandardError()};
  };
  const QByteArray usage = vornix::ui::kCommandLineUsage;

  for (const char* option : {"--help", "-h"}) {
    const Run help = run({QString(option)});
    QCOMPARE(help.status, QProcess::NormalExit);
    QCOMPARE(help.code, 0);
    QCOMPARE(help.out, usage);
    QCOMPARE(help.err, QByteArray());
  }
  for (const char* option : {"--version", "-v"}) {
    const Run version = run({QString(option)});
    QCOMPARE(version.status, QProcess::NormalExit);
    QCOMPARE(version.code, 0);
    QCOMPARE(version.out, QByteArray("vornix " VORNIX_PROJECT_VERSION "\n"));
  }

  const struct {
    QStringList args;
    const char* error;
  } wrong[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      // Qt's own options are Qt's: only the unknown one after them is refused.
      {{"-platform", "offscreen", "-style", "fusion", "--bogus"}, "unknown option '--bogus'"},
      {{"-style"}, "option '-style' needs a value"},
  };
  for (const auto& w : wrong) {
    const Run r = run(w.args);
    const QByteArray said = QByteArray("vornix: ") + w.error + "\n\n" + usage;
    QVERIFY2(r.status == QProcess::NormalExit, qPrintable(w.args.join(' ')));
    QCOMPARE(r.code, 2);
    QCOMPARE(r.out, QByteArray());
    QCOMPARE(r.err, said);
  }
}

void TestOpenByName::fileOnTheCommandLineOpensAfterTheSettings() {
  Write("saved/three.vns", "17\r\n0\r\n5\r\n");
  ModalDriver driver;  // no step: any box is a failure
  Start({"saved/three.vns"});
  QTRY_COMPARE(History(*session_), (QStringList{"17", "0", "5"}));
  QVERIFY2(driver.Failure().isEmpty(), qPrintable(driver.Failure()));
  // The settings were loaded first and the replay did not undo them.
  QCOMPARE(session_->Wheel().selected, std::optional<WheelKind>(WheelKind::European));
  QVERIFY(!window_->viewState().FamilyShown(vornix::ui::ViewFamily::Fours));
  // The table shows the replay: three spins, 17 the last, 5 two spins ago.
  QCOMPARE(LabelText(*window_, "LBr"), QString("3"));
  QCOMPARE(LabelText(*window_, "Ln17"), QString("0"));
  QCOMPARE(LabelText(*window_, "Ln5"), QString("2"));
  // The sectors were scored on the European wheel, the one the settings chose.
  const QString mismatch = SectorMismatch(*window_, {"5", "0", "17"});
  QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
  // No dialog was involved: the settings file stays where it was read.
  QCOMPARE(QDir::currentPath(), startDir_);
}

void TestOpenByName::badFileOnTheCommandLineChangesNothing_data() {
  QTest::addColumn<QByteArray>("contents");  // empty: no file at all
  QTest::addColumn<QString>("message");      // %1: the file's full path
  QTest::newRow("missing file") << QByteArray() << "Cannot open file %1.";
  QTest::newRow("line that is no spin")
      << QByteArray("5\r\nseven\r\n") << "Line 2 of %1 is not a spin: 'seven'";
}

void TestOpenByName::badFileOnTheCommandLineChangesNothing() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, message);
  if (!contents.isEmpty()) Write("saved/bad.vns", contents);
  const QString full = QDir(startDir_).filePath("saved/bad.vns");

  BoxSeen box;
  {
    ModalDriver driver;
    driver.Then("GeneralErrorBox", ReadThenPress(box));
    Start({"saved/bad.vns"});
    QTRY_VERIFY2(driver.Done(), qPrintable(driver.Failure()));
    QVERIFY2(driver.Failure().isEmpty(), qPrintable(driver.Failure()));
  }
  QCOMPARE(box.text, message.arg(full));
  QCOMPARE(box.title, QString("Vornix"));
  QCOMPARE(box.icon, QMessageBox::Critical);

  // The window is as after a start without a file: settings applied, nothing recorded.
  QCOMPARE(session_->Wheel().selected, std::optional<WheelKind>(WheelKind::European));
  QVERIFY(!window_->viewState().FamilyShown(vornix::ui::ViewFamily::Fours));
  QCOMPARE(History(*session_), QStringList{});
  QCOMPARE(LabelText(*window_, "LBr"), QString());
  QCOMPARE(LabelText(*window_, "Ln17"), QString());
  QCOMPARE(QDir::currentPath(), startDir_);

  // File > Open says the same of the same file.
  const BoxSeen fromMenu = OpenThroughTheMenu(full);
  QCOMPARE(fromMenu.text, box.text);
  QCOMPARE(fromMenu.title, box.title);
}

// Each file in a table of its own, named after it; the first in the table in front, which
// is empty at start. Every table plays the wheel VNX.INI chose.
void TestOpenByName::severalFilesOnTheCommandLineOpenSeveralTables() {
  Write("saved/three.vns", "17\r\n0\r\n5\r\n");
  Write("saved/two.vns", "36\r\n8\r\n");
  ModalDriver driver;  // no step: any box is a failure
  Start({"saved/three.vns", "saved/two.vns"});
  TableTabs& tables = window_->Tables();
  QTRY_COMPARE(tables.Count(), std::size_t{2});
  QTRY_COMPARE(History(tables.PaneAt(1).session), (QStringList{"36", "8"}));
  QCOMPARE(History(*session_), (QStringList{"17", "0", "5"}));
  auto* bar = window_->findChild<QTabBar*>("TableTabs");
  QVERIFY(bar->isVisible());
  QCOMPARE(bar->tabText(1), QString("two"));
  QCOMPARE(bar->currentIndex(), 1);
  const Session& second = tables.PaneAt(1).session;
  QCOMPARE(second.Wheel().selected, std::optional<WheelKind>(WheelKind::European));
  QVERIFY2(driver.Failure().isEmpty(), qPrintable(driver.Failure()));
}

// A drop of two files on a table that holds spins: two new tables, the first left as it was.
void TestOpenByName::droppedFilesOpenEachInATable() {
  Write("saved/two.vns", "00\r\n8\r\n");
  Write("saved/one.vns", "4\r\n");
  ShowWithOneSpin();
  std::unique_ptr<QMimeData> data(Urls({QUrl::fromLocalFile(dir_->filePath("saved/two.vns")),
                                        QUrl::fromLocalFile(dir_->filePath("saved/one.vns"))}));
  ModalDriver driver;  // no step: any box is a failure
  const DragResult drag = DragAndDrop(*window_, data.get());
  QVERIFY(drag.dropped);
  TableTabs& tables = window_->Tables();
  QTRY_COMPARE(tables.Count(), std::size_t{3});
  QTRY_COMPARE(History(tables.PaneAt(2).session), QStringList{"4"});
  QCOMPARE(History(tables.PaneAt(1).session), (QStringList{"00", "8"}));
  QCOMPARE(History(*session_), QStringList{"20"});
  QVERIFY2(driver.Failure().isEmpty(), qPrintable(driver.Failure()));
}

void TestOpenByName::dragAcceptsLocalFiles_data() {
  QTest::addColumn<QList<QUrl>>("urls");
  QTest::addColumn<bool>("accepted");
  const QUrl local = QUrl::fromLocalFile("/tmp/spins.vns");
  QTest::newRow("one local file") << QList<QUrl>{local} << true;
  QTest::newRow("two local files")
      << QList<QUrl>{local, QUrl::fromLocalFile("/tmp/more.vns")} << true;
  QTest::newRow("a local file and a web address")
      << QList<QUrl>{local, QUrl("https://localhost/more.vns")} << false;
  QTest::newRow("a web address") << QList<QUrl>{QUrl("https://localhost/spins.vns")} << false;
  QTest::newRow("no address at all") << QList<QUrl>{} << false;
}

void TestOpenByName::dragAcceptsLocalFiles() {
  QFETCH(QList<QUrl>, urls);
  QFETCH(bool, accepted);
  ShowWithOneSpin();
  std::unique_ptr<QMimeData> data(Urls(urls));
  if (urls.isEmpty()) data->setText("17");
  ModalDriver driver;  // nothing may open: the file does not exist
  const DragResult drag = DragAndDrop(*window_, data.get());
  QCOMPARE(drag.entered, accepted);
  if (accepted) return;  // dropping it is the next test's
  QTest::qWait(50);
  QVERIFY2(driver.Failure().isEmpty(), qPrintable(driver.Failure()));
  QCOMPARE(History(*session_), QStringList{"20"});
}

void TestOpenByName::droppedFileReplacesTheRecord() {
  Write("saved/two.vns", "00\r\n8\r\n");
  ShowWithOneSpin();
  std::unique_ptr<QMimeData> data(Urls({QUrl::fromLocalFile(dir_->filePath("saved/two.vns"))}));
  ModalDriver driver;  // no step: any box is a failure
  const DragResult drag = DragAndDrop(*window_, data.get());
  QVERIFY(drag.entered);
  QVERIFY(drag.dropped);
  // As File > Open: the record is cleared first, then the file replayed.
  QTRY_COMPARE(History(*session_), (QStringList{"00", "8"}));
  QVERIFY2(driver.Failure().isEmpty(), qPrintable(driver.Failure()));
  QCOMPARE(LabelText(*window_, "LBr"), QString("2"));
  QCOMPARE(LabelText(*window_, "Ln8"), QString("1"));
  QCOMPARE(QDir::currentPath(), startDir_);
}

void TestOpenByName::droppedBadFileChangesNothing() {
  Write("saved/bad.vns", "5\r\nseven\r\n");
  const QString full = QDir(startDir_).filePath("saved/bad.vns");
  ShowWithOneSpin();
  const Snapshot before = Snapshot::Of(*window_);

  BoxSeen box;
  ModalDriver driver;
  driver.Then("GeneralErrorBox", ReadThenPress(box));
  std::unique_ptr<QMimeData> data(Urls({QUrl::fromLocalFile(full)}));
  QVERIFY(DragAndDrop(*window_, data.get()).dropped);
  QTRY_VERIFY2(driver.Done(), qPrintable(driver.Failure()));
  QVERIFY2(driver.Failure().isEmpty(), qPrintable(driver.Failure()));
  QCOMPARE(box.text, QString("Line 2 of %1 is not a spin: 'seven'").arg(full));
  QCOMPARE(box.title, QString("Vornix"));
  const Snapshot after = Snapshot::Of(*window_);
  QVERIFY2(after == before, qPrintable(Describe(after)));
}

QTEST_MAIN(TestOpenByName)
#include "test_open_by_name.moc"
