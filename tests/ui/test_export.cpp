// File > Export: the spins as CSV read back through Import's reader into the same spins, the
// figures of the labels are what vornix-report writes for the same spins, and a link or a
// FIFO in the name's place is refused and left as it is.

#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "files/spin_export.hpp"
#include "files/spin_import.hpp"
#include "folder_fixture.hpp"
#include "modal_driver.hpp"
#include "table/session.hpp"
#include "table/table_files.hpp"
#include "ui/command_runner.hpp"
#include "ui/file_commands.hpp"
#include "ui/menu_builder.hpp"
#include "ui/table_view_state.hpp"
#include "window_fixture.hpp"

using vornix::Session;
using vornix::SpinValue;
using vornix::test::BoxSeen;
using vornix::test::ChooseFile;
using vornix::test::ModalDriver;
using vornix::test::ReadThenPress;
using vornix::ui::FileCommands;
using vornix::ui::testing::WorkingFolder;

namespace {

// Drives Export through its file dialog and checks both kinds of CSV it writes. A test fills a
// Session with spins under a clock it controls, then the helper Export() queues the answers to the
// dialog and starts the command. The resulting bytes are held against a second source: ColumnSpins
// for the spins, the vornix-report program for the figures. The refusal test uses the same helper
// with an error box expected. init() rebuilds the session, window and commands, so no spins carry
// over between runs.
constexpr std::int64_t kT0 = 1'766'300'000'000;  // 2025-12-21T06:53:20.000Z

// A file that cannot be opened gives "<missing>", so it does not pass for an empty export.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll();
}

// The spins of the record, oldest first.
std::vector<SpinValue> Values(const Session& s) {
  std::vector<SpinValue> values;
  for (const auto& spin : s.Scored().Record().Spins()) values.push_back(spin.value);
  return values;
}

}  // namespace

class TestExport : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void theMenuItemFollowsImport();
  void spinsReadBackIntoTheSameSpins();
  void figuresAreWhatTheReportWrites();
  void aLinkOrAFifoIsRefusedAndLeftAsItIs_data();
  void aLinkOrAFifoIsRefusedAndLeftAsItIs();

 private:
  // Runs File > Export, choosing `filter` (0 the spins, 1 the figures) and `name`.
  void Export(int filter, const QString& name, BoxSeen* box = nullptr);

  std::unique_ptr<WorkingFolder> dir_;
  std::unique_ptr<QWidget> window_;
  std::int64_t now_ = kT0;
  std::unique_ptr<Session> session_;
  vornix::ui::TableViewState view_;
  std::unique_ptr<vornix::ui::CommandRunner> runner_;
  std::unique_ptr<FileCommands> commands_;
};

void TestExport::init() {
  dir_ = std::make_unique<WorkingFolder>();
  QVERIFY(dir_->Enter());
  window_ = std::make_unique<QWidget>();
  now_ = kT0;
  // The first two clocks are real. The third reads now_ at each call, so a test moves the recorded
  // time by adding to now_ between spins.
  session_ = std::make_unique<Session>(vornix::SystemTimeOfDayMs, vornix::SteadyMs,
                                       [this] { return now_; });
  session_->SelectWheel(vornix::WheelKind::American);
  runner_ = std::make_unique<vornix::ui::CommandRunner>(window_.get(), [] {});
  view_ = {};
  commands_ = std::make_unique<FileCommands>(*session_, view_, *runner_, window_.get());
}

// Takes the objects down from the dependent end: commands_ was built on the runner, session and
// window, so it goes before them, and the folder goes last.
void TestExport::cleanup() {
  commands_.reset();
  runner_.reset();
  window_.reset();
  session_.reset();
  dir_.reset();
}

// The answers are queued first because commands_->Export() does not return until the dialog is
// done. Without `box`, an error box is a window the driver was not told to expect. A failing
// QVERIFY2 leaves only this helper; the calling test carries on, already marked as failed.
void TestExport::Export(int filter, const QString& name, BoxSeen* box) {
  ModalDriver driver;
  driver.Then("ExportDialog1", [filter, name](QWidget* d) {
    auto* dialog = static_cast<QFileDialog*>(d);
    dialog->selectNameFilter(dialog->nameFilters().value(filter));
    ChooseFile(d, name);
  });
  if (box) driver.Then("GeneralErrorBox", ReadThenPress(*box));
  commands_->Export();
  QVERIFY2(driver.Done(), qPrintable(driver.Failure()));
  QVERIFY2(driver.Failure().isEmpty(), qPrintable(driver.Failure()));
}

void TestExport::theMenuItemFollowsImport() {
  Session session;
  vornix::ui::MainWindow window(session);
  auto* file = window.findChild<QMenu*>("File1");
  QVERIFY(file);
  QStringList names;
  for (QAction* action : file->actions()) names << action->objectName();
  const int import = static_cast<int>(names.indexOf("ImportSpins1"));
  // indexOf gives -1 for an absent item, and -1 + 1 would then pick the first menu entry for the
  // comparison.
  QVERIFY(import >= 0);
  QCOMPARE(names.value(import + 1), QString("Export1"));
  QCOMPARE(window.findChild<QAction*>("Export1")->text(), QString("&Export..."));
  QCOMPARE(commands_->ExportDialog()->acceptMode(), QFileDialog::AcceptSave);
  QCOMPARE(commands_->ExportDialog()->nameFilters(),
           QStringList({"Spins (CSV) (*.csv)", "Figures of the labels (CSV) (*.csv)"}));
}

void TestExport::spinsReadBackIntoTheSameSpins() {
  // By hand, pasted, simulated (no time), on the American wheel and then the European.
  session_->EnterSpin(17);
  now_ += 61'250;
  QVERIFY(session_->PasteSpins({vornix::kDoubleZero, 0, 36}));
  session_->Run();
  for (int i = 0; i < 40; ++i) session_->Tick();
  session_->Stop();
  session_->ClickWheel(vornix::WheelKind::European);
  now_ += 1000;
  session_->EnterSpin(5);

  Export(0, "spins");
  const QByteArray csv = Bytes(dir_->filePath("spins.csv"));
  const QList<QByteArray> lines = csv.split('\n');
  QCOMPARE(lines.value(0), QByteArray("order,number,wheel,entered"));
  QCOMPARE(lines.value(1), QByteArray("1,17,american,2025-12-21T06:53:20.000Z"));
  // 61'250 ms after 06:53:20.000 is 06:54:21.250, the time of the paste.
  QCOMPARE(lines.value(2), QByteArray("2,00,american,2025-12-21T06:54:21.250Z"));
  QVERIFY(lines.value(5).startsWith("5,") && lines.value(5).endsWith(",american,"));
  QCOMPARE(lines.value(45), QByteArray("45,5,european,2025-12-21T06:54:22.250Z"));

  // Import's own reader takes the number column back as the same spins, oldest first.
  const vornix::SpinList read = vornix::ColumnSpins(csv.toStdString(), ',', 1, true);
  // Column 1, counted from 0, is `number`. The header line went in with the rest and must not
  // count as unread.
  QCOMPARE(read.unreadCount, std::size_t{0});
  QCOMPARE(read.spins, Values(*session_));
  QCOMPARE(read.spins.size(), std::size_t{45});
}

void TestExport::figuresAreWhatTheReportWrites() {
  for (const SpinValue spin : {5, 17, 17, 0, 37, 36, 12}) session_->EnterSpin(spin);
  QVERIFY(session_->PasteSpins({1, 2, 3, 37}));
  // The session is saved as a history for the report program and exported through the dialog, so
  // both outputs start from the same spins, a repeated 17 and both zeros among them.
  vornix::SaveHistoryFile(*session_, dir_->filePath("same.vns").toStdString());
  Export(1, "figures.csv");

  QProcess report;
  report.start(VORNIX_REPORT_PROGRAM, {"--format", "csv", dir_->filePath("same.vns")});
  QVERIFY(report.waitForFinished(30000));
  QCOMPARE(report.exitCode(), 0);
  const QByteArray expected = report.readAllStandardOutput();
  // Two empty outputs would compare equal, so the report's header is checked first.
  QVERIFY(expected.startsWith("label,family,bet,miss,max_miss,count\n"));
  QCOMPARE(Bytes(dir_->filePath("figures.csv")), expected);
}

void TestExport::aLinkOrAFifoIsRefusedAndLeftAsItIs_data() {
  QTest::addColumn<bool>("fifo");
  QTest::addColumn<QString>("says");
  QTest::newRow("a link to a file") << false << "it is a symbolic link";
  QTest::newRow("a FIFO") << true << "is not a regular file";
}

// Both filters are tried on the same target, so the first refusal must leave it fit for the
// second. A plain open of a FIFO for writing would wait for a reader, and there is none here.
void TestExport::aLinkOrAFifoIsRefusedAndLeftAsItIs() {
  QFETCH(bool, fifo);
  QFETCH(QString, says);
  session_->EnterSpin(7);
  const QString target = dir_->filePath("out.csv");
  const QString other = dir_->filePath("other.txt");
  QVERIFY(vornix::ui::testing::WriteFile(other, "keep me\n"));
  if (fifo) {
    QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
  } else {
    QVERIFY(QFile::link(other, target));
  }
  for (const int filter : {0, 1}) {
    BoxSeen box;
    Export(filter, target, &box);
    QVERIFY2(box.text.contains(says), qPrintable(box.text));
    QVERIFY2(box.text.contains(target), qPrintable(box.text));
    const QFileInfo info(target);
    QCOMPARE(info.isSymLink(), !fifo);
    if (fifo) {
      // lstat examines the name itself and does not follow a link.
      struct stat st {};
      QCOMPARE(::lstat(QFile::encodeName(target).constData(), &st), 0);
      QVERIFY(S_ISFIFO(st.st_mode));
    }
    // Writing through the link would have changed this file, its target.
    QCOMPARE(Bytes(other), QByteArray("keep me\n"));
  }
  // Nothing was left behind beside them.
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot),
           QStringList({"other.txt", "out.csv"}));
}

QTEST_MAIN(TestExport)
#include "test_export.moc"
