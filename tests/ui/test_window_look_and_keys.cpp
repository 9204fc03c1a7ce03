// The main window's look and keys: the drawn table, the menus and their shortcuts, the
// focus from Tab, the outside captions and the spin limit.

#include <QAbstractSpinBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <climits>

#include "statistics/bet_catalogue.hpp"
#include "ui/table_label.hpp"
#include "ui/table_layout.hpp"
#include "window_fixture.hpp"
#include "window_labels.hpp"

using vornix::BetCatalogue;
using vornix::WheelKind;
using vornix::ui::testing::LabelName;
using vornix::ui::testing::ModalCatcher;
using vornix::ui::testing::ShowTable;
using vornix::ui::testing::Table;
using vornix::ui::testing::Total;
using vornix::ui::testing::VerifyEveryLabelReads;
using vornix::ui::testing::VerifyLabelsMatchSession;
using vornix::ui::testing::WorkingFolder;

class TestWindowLookAndKeys : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setApplicationName("Vornix");
    // No settings file may leak in from wherever the tests run.
    QVERIFY(dir_.Enter());
  }

  void labelTextAlignment() {
    auto t = ShowTable();
    QVERIFY(t);
    const Qt::Alignment topCentre = Qt::AlignHCenter | Qt::AlignTop;
    for (const char* name : {"Ln5", "Ln2_7", "L3c", "L2_4", "LSec3_2"}) {
      QCOMPARE(t->Label(name)->alignment(), topCentre);
    }
    for (const char* name : {"L4_9", "Ln2_0", "Ln12345", "Lr2", "L3rd", "Lodd", "LBr", "Sec3_1"}) {
      QCOMPARE(t->Label(name)->alignment(), Qt::Alignment(Qt::AlignCenter));
    }
    QCOMPARE(t->Label("StaticText1")->font().italic(), true);
    QVERIFY(t->Label("Sec3_1")->frameShape() == QFrame::Box);
  }

  void stackingAndClientArea() {
    auto t = ShowTable();
    QVERIFY(t);
    QWidget* client = t->window.centralWidget();
    auto order = [&](const char* name) { return client->children().indexOf(t->Find(name)); };
    // Boxes under their labels and captions, labels under the buttons.
    QVERIFY(order("Shape4") < order("L1rd"));
    QVERIFY(order("Shape4") < order("StaticText9"));
    QVERIFY(order("Shape14") < order("Ln0"));
    QVERIFY(order("Ln5") < order("Btn5"));
    QVERIFY(order("Ln2_0") < order("Btn0"));
    QVERIFY(order("L1c") < order("BtnClear"));
    QVERIFY(order("ListBox2") < order("ListBox1"));
    QVERIFY(order("Sec2_1") > order("LSec2_1"));

    // Every control lies inside the client area.
    QCOMPARE(client->size(), QSize(vornix::ui::kClientWidth, vornix::ui::kClientHeight));
    for (QWidget* child : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      QVERIFY2(client->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
    // Nothing moves when the window is resized.
    const QRect before = t->Find("LSec4_4")->geometry();
    t->window.resize(400, 200);
    QTRY_COMPARE(t->window.size(), QSize(400, 200));
    QCOMPARE(t->Find("LSec4_4")->geometry(), before);
    t->window.resize(1200, 700);
    QTRY_COMPARE(t->window.size(), QSize(1200, 700));
    QCOMPARE(t->Find("LSec4_4")->geometry(), before);
    QCOMPARE(t->Find("Btn1")->geometry(), QRect(56, 176, 33, 33));
  }

  void buttonPictures() {
    auto t = ShowTable();
    QVERIFY(t);
    for (const char* name : {"BtnClear", "BtnRun", "BtnStop", "BtnExit"}) {
      const QIcon icon = t->Button(name)->icon();
      QVERIFY2(!icon.isNull(), name);
      const QImage normal = icon.pixmap(QSize(18, 18), QIcon::Normal).toImage();
      const QImage disabled = icon.pixmap(QSize(18, 18), QIcon::Disabled).toImage();
      QCOMPARE(normal.size(), QSize(18, 18));
      QVERIFY2(normal != disabled, name);
      QVERIFY2(normal.hasAlphaChannel(), name);  // see-through around the figure
    }
    QVERIFY(t->Button("Btn7")->icon().isNull());
  }

  void menuBarTitles() {
    auto t = ShowTable();
    QVERIFY(t);
    QCOMPARE(t->window.menuBar()->objectName(), QString("MainMenu1"));
    QStringList titles;
    for (QAction* a : t->window.menuBar()->actions()) titles << a->text();
    QCOMPARE(titles, QStringList({"&File", "E&dit", "&View", "&Counter", "&Options", "&Help"}));
    // A menu title whose key a command button also has is never reached by that key: the
    // only such pair is "&Clear all" with "&Counter".
    QStringList shared;
    for (const char* button : {"BtnClear", "BtnRun", "BtnStop", "BtnExit"}) {
      const QKeySequence key = QKeySequence::mnemonic(t->Button(button)->text());
      for (const QString& title : titles) {
        if (QKeySequence::mnemonic(title) == key) shared << title;
      }
    }
    QCOMPARE(shared, QStringList({"&Counter"}));
    // The designed items, with Import Spins and Export after Open and the tables' three
    // before the line above Exit.
    const QList<QAction*> file = t->Find<QMenu>("File1")->actions();
    QStringList names;
    for (const QAction* item : file) names << item->objectName();
    QCOMPARE(names, (QStringList{"New1", "Open1", "ImportSpins1", "Export1", "Save1", "Delete1",
                                 "N5", "NewTable1", "CloseTable1", "ReopenTable1", "N2", "Exit1"}));
    QVERIFY(file[6]->isSeparator());
    QVERIFY(file[10]->isSeparator());
  }

  void shortcutsReachTheirCommands_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("action");
    const int ctrl = int(Qt::ControlModifier);
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << "New1";
    QTest::newRow("Ctrl+O") << int(Qt::Key_O) << ctrl << "Open1";
    QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << "Save1";
    QTest::newRow("Ctrl+D") << int(Qt::Key_D) << ctrl << "Delete1";
    const char* views[] = {
        "ShowHideNumbers1",    "ShowHideDouble1", "ShowHideFour1", "ShowHideColumns1",
        "ShowHideTwoColumns1", "ShowMiss",        "ShowMaxMiss",   "ShowCount"};
    for (int i = 0; i < 8; ++i) {
      QTest::newRow(qPrintable(QString("F%1").arg(i + 2)))
          << int(Qt::Key_F2) + i << 0 << QString(views[i]);
    }
  }

  void shortcutsReachTheirCommands() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, action);
    auto t = ShowTable();
    QVERIFY(t);
    // The simulation runs, so each command falls between two ticks.
    t->session.SetIntervalMs(0);
    t->Click("BtnRun");
    QSignalSpy spy(t->Action(action), &QAction::triggered);
    ModalCatcher catcher;  // closes the file dialogs and questions the commands open
    t->Key(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spy.count(), 1);
    QVERIFY(t->window.isVisible());
  }

  // A click leaves the focus where it was, so Space cannot enter the clicked number
  // again; the focus the window hands out at start-up does not take Space either. Tab
  // gives a number button the focus, a dotted frame and Space.
  void numberButtonsTakeTheFocusFromTabOnly() {
    auto t = ShowTable();
    QVERIFY(t);
    for (int n = 0; n <= 37; ++n) {
      QCOMPARE(t->Button(QString("Btn%1").arg(n))->focusPolicy(), Qt::TabFocus);
    }
    QWidget* startFocus = QApplication::focusWidget();
    QCOMPARE(startFocus, t->Find("Btn1"));
    QTest::keyClick(startFocus, Qt::Key_Space);
    QCOMPARE(t->session.Scored().Store().TotalSpins(), 0);

    t->Click("Btn17");
    QCOMPARE(t->session.Scored().Store().TotalSpins(), 1);
    QCOMPARE(QApplication::focusWidget(), startFocus);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(t->session.Scored().Store().TotalSpins(), 1);
    QCOMPARE(t->Rows(), QStringList({"17"}));

    QPushButton* btn2 = t->Button("Btn2");
    const QImage unfocused = btn2->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), btn2);
    QVERIFY(btn2->grab().toImage() != unfocused);  // the focus shows
    QTest::keyClick(btn2, Qt::Key_Space);
    QCOMPARE(t->Rows(), QStringList({"2", "17"}));
    // A click elsewhere keeps the focus, and its frame, on the tabbed-to button.
    t->Click("Btn30");
    QCOMPARE(QApplication::focusWidget(), btn2);
    QTest::keyClick(btn2, Qt::Key_Space);
    QCOMPARE(t->Rows(), QStringList({"2", "30", "2", "17"}));
  }

  // The command buttons keep the focus out of a click too: Space after Clear all must not
  // clear again.
  void commandButtonsTakeTheFocusFromTabOnly() {
    auto t = ShowTable();
    QVERIFY(t);
    for (const char* name : {"BtnClear", "BtnRun", "BtnStop", "BtnExit"}) {
      QCOMPARE(t->Button(name)->focusPolicy(), Qt::TabFocus);
    }
    QWidget* startFocus = QApplication::focusWidget();
    t->Click("Btn17");
    t->Click("BtnClear");
    QCOMPARE(QApplication::focusWidget(), startFocus);
    t->Click("Btn5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(t->session.Scored().Store().TotalSpins(), 1);
    QCOMPARE(t->Rows(), QStringList({"5"}));
  }

  void outsideCaptionsRead_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("first dozen") << "StaticText9"
                                 << "1st 12";
    QTest::newRow("second dozen") << "StaticText10"
                                  << "2nd 12";
    QTest::newRow("third dozen") << "StaticText11"
                                 << "3rd 12";
    QTest::newRow("a row") << "StaticText13"
                           << "2 to 1";
    QTest::newRow("red") << "StaticText3"
                         << "red";
    QTest::newRow("low") << "StaticText7"
                         << "1 - 18";
  }

  void outsideCaptionsRead() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    auto t = ShowTable();
    QVERIFY(t);
    QCOMPARE(t->Label(name)->text(), text);
  }

  // At the limit the window says why the clicks stop counting: LBr turns red with a
  // tooltip and a note says what to do. The refused spin changes nothing else, and Clear
  // all takes it all away again.
  void spinLimitIsShown() {
    auto t = ShowTable();
    QVERIFY(t);
    QLabel* lbr = t->Label("LBr");
    QLabel* note = t->Label("LimitNote");
    QVERIFY(note);
    const QColor usual = lbr->palette().color(QPalette::WindowText);
    QVERIFY(usual != vornix::ui::kRed);
    for (int i = 0; i < 32765; ++i) t->session.EnterSpin(static_cast<vornix::SpinValue>(i % 38));
    t->Click("Btn4");
    QCOMPARE(lbr->text(), QString("32766"));
    QVERIFY(note->isHidden());
    QVERIFY(lbr->toolTip().isEmpty());

    t->Click("Btn5");  // the last one counted
    QCOMPARE(lbr->text(), QString("32767"));
    QCOMPARE(lbr->palette().color(QPalette::WindowText), vornix::ui::kRed);
    QCOMPARE(lbr->toolTip(),
             QString("32767 spins, the most that can be counted: further spins change nothing"));
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QString("Spin limit reached: save the spins, then Clear all to go on"));
    // One line, inside the window, clear of the sector labels beside it: in a smaller
    // size where the face is too wide for it.
    auto* fitted = qobject_cast<vornix::ui::TableLabel*>(note);
    QVERIFY(fitted);
    QVERIFY(QFontMetricsF(fitted->DrawnFont()).horizontalAdvance(note->text()) <= note->width());
    QVERIFY(!note->geometry().intersects(t->Label("LSec2_1")->geometry()));
    QVERIFY(!note->geometry().intersects(t->Label("LSec2_2")->geometry()));

    const QString ln5 = t->Label("Ln5")->text();
    t->Click("Btn6");
    QCOMPARE(lbr->text(), QString("32767"));
    QCOMPARE(t->Label("Ln5")->text(), ln5);
    QCOMPARE(t->session.Scored().History().size(), std::size_t(32767));
    QCOMPARE(t->List("ListBox1")->model()->index(0, 0).data().toString(), QString("5"));

    t->Click("BtnClear");
    QCOMPARE(lbr->text(), QString("0"));
    QCOMPARE(lbr->palette().color(QPalette::WindowText), usual);
    QVERIFY(lbr->toolTip().isEmpty());
    QVERIFY(note->isHidden());
  }

  void focusOrder() {
    auto t = ShowTable();
    QVERIFY(t);
    QCOMPARE(QApplication::focusWidget(), t->Find("Btn1"));
    QStringList expected;
    for (int n = 1; n <= 36; ++n) expected << QString("Btn%1").arg(n);
    expected << "Btn37"
             << "Btn0"
             << "BtnClear"
             << "BtnExit"
             << "ListBox1"
             << "BtnStop"
             << "BtnRun"
             << "ListBox2";
    QStringList chain;
    QWidget* w = t->Find("Btn1");
    do {
      if (w->focusPolicy() & Qt::TabFocus) chain << w->objectName();
      w = w->nextInFocusChain();
    } while (w != t->Find("Btn1") && chain.size() < 200);
    QCOMPARE(chain.mid(0, expected.size()), expected);
    // Static texts and labels take no focus.
    QCOMPARE(t->Label("StaticText1")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(t->Label("Ln1")->focusPolicy(), Qt::NoFocus);
  }

 private:
  WorkingFolder dir_;
};

QTEST_MAIN(TestWindowLookAndKeys)
#include "test_window_look_and_keys.moc"
