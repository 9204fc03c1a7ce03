// The text scripts/screenshot.sh compares instead of pixels: what it says about a window,
// and that it changes exactly when the menus or a hand-placed control change.

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "ui/layout_dump.hpp"

using vornix::ui::DescribeLayout;

namespace {

// A main window with a menu, two hand-placed controls (one hidden), a control a layout
// places, a tab widget with a control on its first page, and an unnamed widget.
std::unique_ptr<QMainWindow> SampleWindow() {
  auto window = std::make_unique<QMainWindow>();
  window->setObjectName("Sample");
  window->setWindowTitle("Sample \"one\"");
  QMenu* file = window->menuBar()->addMenu("&File");
  file->addAction("&Open...")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  file->addSeparator();
  QAction* tick = file->addAction("&Tick");
  tick->setCheckable(true);
  auto* client = new QWidget(window.get());
  client->setObjectName("Client");
  window->setCentralWidget(client);
  auto* button = new QPushButton("Go", client);
  button->setObjectName("Go");
  button->setGeometry(10, 20, 30, 40);
  auto* note = new QLabel("note", client);
  note->setObjectName("Note");
  note->setGeometry(50, 60, 70, 18);
  note->hide();
  new QLabel("unnamed", client);
  auto* panel = new QWidget(client);
  panel->setObjectName("Panel");
  panel->setGeometry(100, 100, 200, 100);
  auto* layout = new QVBoxLayout(panel);
  auto* laidOut = new QLabel("laid out", panel);
  laidOut->setObjectName("LaidOut");
  layout->addWidget(laidOut);
  auto* tabs = new QTabWidget(client);
  tabs->setObjectName("Pages");
  tabs->setGeometry(0, 200, 300, 100);
  auto* page = new QWidget;
  page->setObjectName("FirstPage");
  auto* onPage = new QPushButton("On page", page);
  onPage->setObjectName("OnPage");
  onPage->setGeometry(5, 6, 70, 20);
  tabs->addTab(page, "&First");
  tabs->addTab(new QWidget, "Second");
  window->resize(400, 320);
  return window;
}

}  // namespace

class TestLayoutDump : public QObject {
  Q_OBJECT

 private slots:
  void describesSizeMenusAndHandPlacedControls() {
    const auto window = SampleWindow();
    const QStringList lines = DescribeLayout(*window).split('\n');
    QCOMPARE(lines.value(0), "window Sample QMainWindow 400x320 \"Sample \\\"one\\\"\"");
    QCOMPARE(lines.value(1), "menu \"&File\"");
    QCOMPARE(lines.value(2), "  item \"&Open...\" keys \"Ctrl+O\"");
    QCOMPARE(lines.value(3), "  separator");
    QCOMPARE(lines.value(4), "  item \"&Tick\" checkable");
    // Sorted by name; places within the parent, none for what a layout places.
    QCOMPARE(lines.mid(5), QStringList({
                               "control Client QWidget",
                               "control FirstPage QWidget",
                               "control Go QPushButton at 10,20 30x40",
                               "control LaidOut QLabel",
                               "control Note QLabel at 50,60 70x18 hidden",
                               "control OnPage QPushButton at 5,6 70x20",
                               "control Pages QTabWidget at 0,200 300x100 tab \"&First\" tab "
                               "\"Second\"",
                               "control Panel QWidget at 100,100 200x100",
                               "",
                           }));
  }

  // What the check must see: a moved control, a new menu item, a resized window. What it
  // must not: the order controls were made in, a layout's places.
  void changesWithTheLayoutAndOnlyWithIt() {
    const auto window = SampleWindow();
    const QString before = DescribeLayout(*window);

    window->findChild<QLabel*>("LaidOut")->setFixedHeight(44);
    window->findChild<QWidget*>("Panel")->layout()->activate();
    QCOMPARE(DescribeLayout(*window), before);

    window->findChild<QPushButton*>("Go")->move(11, 20);
    QVERIFY(DescribeLayout(*window) != before);
    window->findChild<QPushButton*>("Go")->move(10, 20);
    QCOMPARE(DescribeLayout(*window), before);

    QAction* added = window->menuBar()->actions().first()->menu()->addAction("&Close");
    QVERIFY(DescribeLayout(*window).contains("  item \"&Close\""));
    delete added;
    QCOMPARE(DescribeLayout(*window), before);

    window->resize(401, 320);
    QVERIFY(DescribeLayout(*window) != before);
  }
};

QTEST_MAIN(TestLayoutDump)
#include "test_layout_dump.moc"
