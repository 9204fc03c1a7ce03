// The dialogs' look and focus order, the About box and the help window.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <memory>
#include <set>

#include "dialog_fixture.hpp"
#include "errors/error.hpp"
#include "folder_fixture.hpp"
#include "modal_driver.hpp"
#include "table/session.hpp"
#include "ui/about_dialog.hpp"
#include "ui/command_runner.hpp"
#include "ui/delay_dialog.hpp"
#include "ui/dialog_look.hpp"
#include "ui/help_window.hpp"
#include "ui/spin_edit.hpp"
#include "ui/wheel_dialog.hpp"
#include "wheel/wheel_order.hpp"

using vornix::Session;
using vornix::TableLayout;
using vornix::WheelKind;
using vornix::test::BoxSeen;
using vornix::test::ModalDriver;
using vornix::test::Press;
using vornix::test::ReadBox;
using vornix::test::ReadThenPress;
using vornix::ui::AboutDialog;
using vornix::ui::DelayDialog;
using vornix::ui::HelpWindow;
using vornix::ui::SpinEdit;
using vornix::ui::WheelDialog;
using vornix::ui::testing::Child;
using vornix::ui::testing::DialogFixture;
using vornix::ui::testing::Type;

// Checks the dialogs' titles, sizes, places and focus order, the ways to close the About box, and
// the help pages with their links and wheel strings. The fixture is started once for the whole
// class and again around every test function or data row, and it supplies window_ and MakeDialog.
// The modal box is driven by a step queued before exec(), while the help tests build a HelpWindow
// before they read anything under :/help.
class TestDialogs : public QObject, private DialogFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { StartAll(); }
  // Qt Test calls init and cleanup around each data row, not just each function, so no row sees a
  // dialog left by the row before.
  void init() { Start(); }
  void cleanup() { Stop(); }

  void dialogWindows_data();
  void dialogWindows();
  void focusOrder_data();
  void focusOrder();

  void aboutCloses_data();
  void aboutCloses();

  void helpOpensAtContents();
  void helpLinksResolveAndReachEveryPage();
  void helpWheelStringsParse();
};

// ---- Look

void TestDialogs::dialogWindows_data() {
  QTest::addColumn<QString>("dialog");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QSize>("outerSize");
  QTest::addColumn<QPoint>("screenPosition");
  // The second value is both what MakeDialog is asked for and the object name the dialog must
  // have, so its spelling has to match the code.
  QTest::newRow("wheel") << "Whell"
                         << "Roulette wheel" << QSize(816, 217) << QPoint(69, 237);
  QTest::newRow("speed") << "Delay"
                         << "Delay" << QSize(179, 122) << QPoint(377, 258);
  QTest::newRow("about") << "Form3"
                         << "About" << QSize(283, 143) << QPoint(326, 242);
}

void TestDialogs::dialogWindows() {
  QFETCH(QString, dialog);
  QFETCH(QString, caption);
  QFETCH(QSize, outerSize);
  QFETCH(QPoint, screenPosition);
  QDialog* d = MakeDialog(dialog);
  QCOMPARE(d->objectName(), dialog);
  QCOMPARE(d->windowTitle(), caption);
  QVERIFY(!d->isVisible());  // created hidden
  // size() leaves out the window frame, so the frame's constants are added before comparing with
  // the designed outer size.
  QCOMPARE(d->size() + QSize(vornix::ui::kFrameWidth, vornix::ui::kFrameHeight), outerSize);
  QCOMPARE(d->pos(), screenPosition);
  QCOMPARE(d->font().pixelSize(), 11);
  // Shown, it stays where it was placed instead of centring over its parent.
  d->show();
  // Showing is asynchronous; the position is read again only once the window is really on screen,
  // when a late move would have shown.
  QVERIFY(QTest::qWaitForWindowExposed(d));
  QCOMPARE(d->pos(), screenPosition);
}

void TestDialogs::focusOrder_data() {
  QTest::addColumn<QString>("dialog");
  QTest::addColumn<QStringList>("order");
  QTest::newRow("wheel") << "Whell" << QStringList{"BitBtn1",      "American",     "European",
                                                   "ACustom",      "ECustom",      "RadioButton1",
                                                   "RadioButton2", "RadioButton3", "RadioButton4"};
  QTest::newRow("speed") << "Delay" << QStringList{"SpinEdit1", "BitBtn1"};
}

void TestDialogs::focusOrder() {
  QFETCH(QString, dialog);
  QFETCH(QStringList, order);
  QDialog* d = MakeDialog(dialog);
  d->show();
  d->activateWindow();
  // Activation arrives through the event loop, so the test waits for it before it asks where the
  // focus is.
  QVERIFY(QTest::qWaitForWindowActive(d));
  // The first control of the order has the focus when the dialog opens.
  QVERIFY(d->focusWidget());
  QCOMPARE(d->focusWidget()->objectName(), order.first());
  QStringList seen;
  QWidget* w = Child<QWidget>(d, qPrintable(order.first()));
  // The focus chain is a ring and never ends in null. The guard stops the walk when a listed
  // control is missing, and the comparison below then fails with a short list.
  for (int guard = 0; guard < 200 && seen.size() < order.size(); ++guard) {
    // The chain also holds widgets that are not listed, such as labels or inner editors; they are
    // skipped, so only the order of the listed ones counts.
    if (order.contains(w->objectName()) && !seen.contains(w->objectName())) {
      seen << w->objectName();
    }
    w = w->nextInFocusChain();
  }
  QCOMPARE(seen, order);
}

// ---- About box

void TestDialogs::aboutCloses_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Enter") << "enter";
  QTest::newRow("OK") << "ok";
  QTest::newRow("close box") << "close";
}

void TestDialogs::aboutCloses() {
  QFETCH(QString, how);
  AboutDialog about(window_.get());
  auto* product = Child<QLabel>(&about, "ProductName");
  QCOMPARE(product->text(), QString("Vornix V 1.0"));
  QCOMPARE(product->y(), 8);
  QCOMPARE(product->font().pixelSize(), 16);
  QVERIFY(product->font().bold());
  // One pixel of play is needed because whole pixels cannot always halve the spare width: a label
  // of 100 in 275 may start at 87 or 88.
  QVERIFY(qAbs(product->geometry().center().x() - about.width() / 2) <= 1);

  ModalDriver driver;
  // The step must be queued before exec(), which does not return until the box is closed.
  driver.Then("Form3", [&](QWidget* d) {
    if (how == "enter") {
      QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Return);
    } else if (how == "ok") {
      QTest::mouseClick(Child<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
    } else {
      d->close();
    }
  });
  about.exec();
  QVERIFY2(driver.Done(), qPrintable(driver.Failure()));
  QVERIFY(!about.isVisible());
}

// ---- Help

void TestDialogs::helpOpensAtContents() {
  HelpWindow help(window_.get());
  QVERIFY(!help.isVisible());
  help.ShowContents();
  QVERIFY(help.isVisible());
  // The window has a parent, yet must be a top-level window of its own and not a child drawn
  // inside the table.
  QVERIFY(help.isWindow());
  auto* browser = Child<QTextBrowser>(&help, "HelpBrowser");
  QCOMPARE(browser->source(), HelpWindow::ContentsUrl());
  QVERIFY(browser->toPlainText().contains("Contents"));

  browser->setSource(QUrl("qrc:/help/wheels.html"));
  QVERIFY(browser->toPlainText().contains("Custom A"));
  help.ShowContents();  // again at the contents page, wherever it was left
  QCOMPARE(browser->source(), HelpWindow::ContentsUrl());
}

void TestDialogs::helpLinksResolveAndReachEveryPage() {
  HelpWindow help(window_.get());  // registers the help's resource
  // Group 1 is the page and group 3 the anchor: "a.html#b" gives a.html and b, while "#b" gives an
  // empty page, which is taken below as the page itself.
  const QRegularExpression link("href=\"([^\"#]*)(#([^\"]*))?\"");
  const QRegularExpression anchor("name=\"([^\"]+)\"");
  std::set<QString> pages;
  QDirIterator it(":/help");
  while (it.hasNext()) pages.insert(QFileInfo(it.next()).fileName());
  QVERIFY(pages.count("contents.html"));

  // A page that cannot be opened reads as empty, so it has no links and no anchors, and a link to
  // an anchor in it fails.
  auto read = [](const QString& page) {
    QFile file(":/help/" + page);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
  };
  std::set<QString> reached = {"contents.html"};
  std::vector<QString> queue = {"contents.html"};
  while (!queue.empty()) {
    const QString page = queue.back();
    queue.pop_back();
    const QString html = read(page);
    auto links = link.globalMatch(html);
    while (links.hasNext()) {
      const auto m = links.next();
      const QString target = m.captured(1).isEmpty() ? page : m.captured(1);
      QVERIFY2(pages.count(target), qPrintable(page + " links to missing " + target));
      if (!m.captured(3).isEmpty()) {
        bool found = false;
        auto names = anchor.globalMatch(read(target));
        while (names.hasNext()) found |= names.next().captured(1) == m.captured(3);
        QVERIFY2(found, qPrintable(page + " links to missing " + target + "#" + m.captured(3)));
      }
      // insert() reports true only for a new name, so each page is queued once and the walk ends
      // although pages link back to each other.
      if (reached.insert(target).second) queue.push_back(target);
    }
  }
  // Every target was already found in pages, so a difference here can only be a file that no chain
  // of links from the contents page reaches.
  QCOMPARE(reached, pages);
}

void TestDialogs::helpWheelStringsParse() {
  HelpWindow help(window_.get());
  QFile file(":/help/wheels.html");
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(file.readAll());
  // Every wheel string the help offers to type, one per <pre> block.
  const QRegularExpression block("<pre>([^<]*)</pre>");
  std::vector<std::string> strings;
  auto blocks = block.globalMatch(html);
  while (blocks.hasNext()) strings.push_back(blocks.next().captured(1).toStdString());
  QCOMPARE(strings.size(), std::size_t{4});
  QCOMPARE(strings[0], std::string(vornix::kEuropeanWheelString));
  QCOMPARE(strings[1], std::string(vornix::kAmericanWheelString));
  const std::string doubleZero =
      "0,28,9,26,30,11,7,20,32,17,5,22,34,15,3,24,36,13,1,00,27,10,25,29,12,8,19,31,18,6,21,"
      "33,16,4,23,35,14,2";
  QCOMPARE(strings[2], doubleZero);
  // The first two strings are compared with the program's own constants above; only the two custom
  // examples are parsed here.
  for (std::size_t i = 2; i < strings.size(); ++i) {
    const auto parsed = vornix::ParseWheelString(strings[i]);
    if (!parsed) QFAIL(vornix::FailureText(parsed.error().failure).c_str());
    const vornix::WheelOrder& order = *parsed;
    // Each names every pocket of its wheel exactly once.
    const int pockets = i == 2 ? 38 : 37;
    std::set<int> seen;
    for (int p = 0; p < pockets; ++p) seen.insert(order[p]);
    QCOMPARE(int(seen.size()), pockets);
    // Together with the count this leaves no gaps: 38 different values, none negative and none
    // above 37, can only be 0 to 37.
    QCOMPARE(*seen.rbegin(), pockets - 1);
  }
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
