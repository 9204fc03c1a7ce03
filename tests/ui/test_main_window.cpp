// The main window driven through its number buttons and command strip: the labels, the
// total and the history, the counter modes, Clear all, the families and the layouts.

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

// Each test opens a fresh window with ShowTable(), presses its buttons and keys or chooses a
// wheel, and then reads back labels, rows, ticks and positions, so no test depends on the spins of
// another. Expected values are worked out by hand from short spin sequences, with
// VerifyLabelsMatchSession called after some of them as a wider check. The tests share only the
// working folder, which initTestCase must enter before any window is opened. The later tests
// combine the View keys with wheel changes, because a label's visibility depends on both.
class TestMainWindow : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QApplication::setApplicationName("Vornix");
    // No settings file may leak in from wherever the tests run.
    QVERIFY(dir_.Enter());
  }

  void startsEmptyInTheAmericanLayout() {
    auto t = ShowTable();
    // QVERIFY leaves the test function on failure, so the dereferences below never run on an empty
    // result.
    QVERIFY(t);
    // A fresh window leaves the labels blank. Zeros appear only once a mode is chosen or the
    // record is cleared, as counterModes and clearAllWritesZeroEverywhere expect.
    VerifyEveryLabelReads(*t, "");
    QCOMPARE(t->Label("LBr")->text(), QString());
    QVERIFY(t->Rows().isEmpty());
    QVERIFY(t->List("ListBox1")->isVisible());
    QVERIFY(!t->List("ListBox2")->isVisible());
    QVERIFY(t->Button("Btn37")->isVisible());
    QCOMPARE(t->Button("Btn0")->y(), 144);
    QVERIFY(t->Label("TextMiss")->isVisible());
    QVERIFY(!t->Label("TextMax")->isVisible());
    QVERIFY(!t->Label("TextCount")->isVisible());
    QVERIFY(!t->Button("BtnStop")->isVisible());
    QVERIFY(!t->Label("StaticText1")->isVisible());
    QVERIFY(t->Button("BtnRun")->isVisible());
    QVERIFY(!t->Timer1()->isActive());
    QCOMPARE(t->Timer1()->interval(), 1000);
    QCOMPARE(t->window.windowTitle(), QString("Vornix"));
    // The American wheel was selected at start-up: its pocket texts are filled.
    QVERIFY(!t->Label("Sec2_1")->text().isEmpty());
  }

  void clickedNumbersReachLabelsTotalAndHistory() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Click("Btn5");
    t->Click("Btn0");
    t->Click("Btn37");
    // Rows run newest first, and button 37 is listed as "00", not as its index.
    QCOMPARE(t->Rows(), QStringList({"00", "0", "5"}));
    QCOMPARE(t->Label("LBr")->text(), QString("3"));
    // Miss: 5 last won two spins ago, 0 one spin ago, 00 just now; 0-00 won twice.
    QCOMPARE(t->Label("Ln5")->text(), QString("2"));
    QCOMPARE(t->Label("Ln0")->text(), QString("1"));
    QCOMPARE(t->Label("Ln37")->text(), QString("0"));
    QCOMPARE(t->Label("Ln2_0")->text(), QString("0"));
    // Neither 0 nor 00 is red, so red last won with the 5, two spins back.
    QCOMPARE(t->Label("Lred")->text(), QString("2"));
    VerifyLabelsMatchSession(*t);

    // A longer run through every button, hidden 00 aside.
    for (int round = 0; round < 3; ++round) {
      // 11 and 38 have no common factor, so n * 11 + round modulo 38 reaches all 38 buttons
      // exactly once a round, in scattered order; the round only shifts the starting button.
      for (int n = 0; n <= 37; ++n) t->Click(QStringLiteral("Btn%1").arg((n * 11 + round) % 38));
    }
    // The three opening clicks plus three rounds of 38 make 117 spins.
    QCOMPARE(Total(*t), 3 + 3 * 38);
    QCOMPARE(t->Rows().size(), 3 + 3 * 38);
    // The last click has n = 37 and round = 2: 409 % 38 = 29. That is a plain number, so its row
    // text equals its index; 37 would have read "00".
    QCOMPARE(t->Rows().first(), QString::number((37 * 11 + 2) % 38));
    VerifyLabelsMatchSession(*t);
  }

  // All rows replay the same three spins, and each mode wants a different pair for Ln1 and Ln5: 2
  // and 1, 1 and 2, 0 and 1. A key that chose the wrong mode therefore cannot pass.
  void counterModes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("ln1");
    QTest::addColumn<QString>("ln5");
    // After 5, 5, 1: 1 won last after two misses, 5 won twice and missed once.
    QTest::newRow("Show Max. Miss") << int(Qt::Key_F8) << "ShowMaxMiss"
                                    << "TextMax"
                                    << "2"
                                    << "1";
    QTest::newRow("Show Count") << int(Qt::Key_F9) << "ShowCount"
                                << "TextCount"
                                << "1"
                                << "2";
    QTest::newRow("Show Miss") << int(Qt::Key_F7) << "ShowMiss"
                               << "TextMiss"
                               << "0"
                               << "1";
  }

  void counterModes() {
    QFETCH(int, key);
    QFETCH(QString, action);
    QFETCH(QString, caption);
    QFETCH(QString, ln1);
    QFETCH(QString, ln5);
    auto t = ShowTable();
    QVERIFY(t);
    if (action == "ShowMiss") t->Key(Qt::Key_F9);  // leave Miss first, then come back
    t->Key(key);
    // Before any spin the chosen mode writes "0" everywhere.
    VerifyEveryLabelReads(*t, "0");
    for (const char* b : {"Btn5", "Btn5", "Btn1"}) t->Click(b);
    QCOMPARE(t->Label("Ln1")->text(), ln1);
    QCOMPARE(t->Label("Ln5")->text(), ln5);
    VerifyLabelsMatchSession(*t);
    // Exactly one action may be ticked, and below exactly one caption visible: the comparison with
    // the row's own name also checks that the other two are off.
    for (const char* name : {"ShowMiss", "ShowMaxMiss", "ShowCount"}) {
      QCOMPARE(t->Action(name)->isChecked(), action == name);
    }
    for (const char* name : {"TextMiss", "TextMax", "TextCount"}) {
      QCOMPARE(t->Label(name)->isVisible(), caption == name);
    }
    // The mode already shown: the same steps, nothing else changes.
    t->Key(key);
    // Triggering a checkable action can untick it, so a second press of the same key must leave
    // the tick and the caption in place.
    QVERIFY(t->Action(action)->isChecked());
    QVERIFY(t->Label(caption)->isVisible());
    QCOMPARE(t->Label("Ln5")->text(), ln5);
  }

  void switchingModeShowsTheCurrentValuesAtOnce() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Key(Qt::Key_F9);
    for (const char* b : {"Btn7", "Btn8", "Btn9"}) t->Click(b);
    QCOMPARE(t->Label("Ln7")->text(), QString("1"));
    t->Key(Qt::Key_F7);
    // No spin falls between the key and this check, so the key itself must rewrite the labels. 7
    // has a count of 1 but a miss of 2, so a label left over from Count would show.
    QCOMPARE(t->Label("Ln7")->text(), QString("2"));
    QCOMPARE(t->Label("Ln9")->text(), QString("0"));
  }

  void clearAllWritesZeroEverywhere() {
    auto t = ShowTable();
    QVERIFY(t);
    // On an empty record too.
    t->Click("BtnClear");
    VerifyEveryLabelReads(*t, "0");
    QCOMPARE(t->Label("LBr")->text(), QString("0"));
    t->Key(Qt::Key_F8);
    for (const char* b : {"Btn1", "Btn2", "Btn3", "Btn1"}) t->Click(b);
    t->Click("BtnClear");
    VerifyEveryLabelReads(*t, "0");
    QCOMPARE(t->Label("LBr")->text(), QString("0"));
    QVERIFY(t->Rows().isEmpty());
    // Clearing empties the record but keeps the chosen mode.
    QVERIFY(t->Action("ShowMaxMiss")->isChecked());
    // The list starts over: new spins show from the top again.
    t->Click("Btn4");
    QCOMPARE(t->Rows(), QStringList({"4"}));
  }

  void clearAllKeyPressesTheButton() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Click("Btn12");
    // Alt+C is also the Counter menu's key: the button's wins, press after press.
    for (int press = 0; press < 3; ++press) {
      // A new spin before each press makes the total nonzero, so the "0" awaited below must come
      // from this press and not the one before.
      t->Click("Btn12");
      t->Key(Qt::Key_C, Qt::AltModifier);
      // Polled rather than read once, because the button's click may come after the key event has
      // returned.
      QTRY_COMPARE(t->Label("LBr")->text(), QString("0"));
      QVERIFY(t->Rows().isEmpty());
    }
    t->Key(Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(t->Timer1()->isActive());
  }

  void familyToggleInTheAmericanLayout() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Key(Qt::Key_F3);
    QVERIFY(!t->Action("ShowHideDouble1")->isChecked());
    QVERIFY(!t->Label("Ln2_0")->isVisible());
    QVERIFY(!t->Label("Ln2_17")->isVisible());
    QVERIFY(t->Label("Ln17")->isVisible());
    t->Key(Qt::Key_F3);
    QVERIFY(t->Action("ShowHideDouble1")->isChecked());
    QVERIFY(t->Label("Ln2_0")->isVisible());
    QVERIFY(t->Label("Ln2_17")->isVisible());

    // Each View key hides its own family and nothing else.
    const struct {
      int key;
      const char* action;
      const char* member;
      const char* other;
    } kCases[] = {
        {Qt::Key_F2, "ShowHideNumbers1", "Ln37", "Ln2_1"},
        {Qt::Key_F4, "ShowHideFour1", "L4_22", "L1c"},
        {Qt::Key_F5, "ShowHideColumns1", "L12c", "L2_1"},
        {Qt::Key_F6, "ShowHideTwoColumns1", "L2_11", "L12c"},
    };
    // The second press restores the family before the next case. Without it L12c, hidden by F5,
    // would still be hidden when the F6 case expects it visible.
    for (const auto& c : kCases) {
      t->Key(c.key);
      QVERIFY2(!t->Action(c.action)->isChecked(), c.action);
      QVERIFY2(!t->Label(c.member)->isVisible(), c.member);
      QVERIFY2(t->Label(c.other)->isVisible(), c.other);
      t->Key(c.key);
      QVERIFY2(t->Label(c.member)->isVisible(), c.member);
    }
  }

  void hiddenFamilyShowsCurrentValuesAgain() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Key(Qt::Key_F4);
    // The 2 is the last spin to win 1-2-4-5 and only the 36 follows it, so L4_1 reads 1; the 36
    // itself wins L4_22, which reads 0. All three spins arrive while the family is hidden, so
    // showing it must bring the texts up to date.
    for (const char* b : {"Btn1", "Btn2", "Btn36"}) t->Click(b);
    t->Key(Qt::Key_F4);
    QVERIFY(t->Label("L4_1")->isVisible());
    QCOMPARE(t->Label("L4_1")->text(), QString("1"));  // 1-2-4-5 won two spins ago
    QCOMPARE(t->Label("L4_22")->text(), QString("0"));
  }

  void familyToggleInTheEuropeanLayout() {
    auto t = ShowTable();
    QVERIFY(t);
    t->ChooseWheel(WheelKind::European);
    QVERIFY(!t->Label("Ln2_0")->isVisible());
    QVERIFY(!t->Label("Ln37")->isVisible());
    QVERIFY(!t->Label("Ln12345")->isVisible());
    // The first pass unticks both families and the second ticks them again. The labels that belong
    // to 00 must stay hidden even when their family is ticked, since this layout has no such cell.
    for (int press = 0; press < 2; ++press) {
      t->Key(Qt::Key_F3);
      t->Key(Qt::Key_F2);
      QVERIFY(!t->Label("Ln2_0")->isVisible());
      QVERIFY(!t->Label("Ln37")->isVisible());
      QVERIFY(!t->Label("Ln12345")->isVisible());
    }
    // The ticks and the other labels follow the keys.
    QVERIFY(t->Action("ShowHideDouble1")->isChecked());
    QVERIFY(t->Label("Ln2_1")->isVisible());
    QVERIFY(t->Label("Ln0")->isVisible());
  }

  void changeToAmericanKeepsUntickedCellLabelsHidden() {
    auto t = ShowTable();
    QVERIFY(t);
    t->ChooseWheel(WheelKind::European);
    t->Key(Qt::Key_F3);
    t->ChooseWheel(WheelKind::American);
    QVERIFY(t->Button("Btn37")->isVisible());
    // Ln12345 and Ln37 return with the layout because their families are still ticked, while Ln2_0
    // waits for F3: a label shows only when both the layout and its tick allow it.
    QVERIFY(t->Label("Ln12345")->isVisible());
    QVERIFY(!t->Label("Ln2_0")->isVisible());
    QVERIFY(t->Label("Ln37")->isVisible());
    t->Key(Qt::Key_F3);
    QVERIFY(t->Label("Ln2_0")->isVisible());
    QVERIFY(t->Label("Ln2_5")->isVisible());

    t->ChooseWheel(WheelKind::European);
    // The same check with the other family: F3's labels are ticked again by now, so only Ln37 may
    // stay hidden.
    t->Key(Qt::Key_F2);
    t->ChooseWheel(WheelKind::American);
    QVERIFY(!t->Label("Ln37")->isVisible());
    QVERIFY(t->Label("Ln2_0")->isVisible());
  }

  void layoutSwitchMovesTheZeroCellOnceEachWay() {
    auto t = ShowTable();
    QVERIFY(t);
    // Reads the positions afresh at each call, so one lambda serves before and after every switch.
    auto tops = [&] {
      return QList<int>{t->Find<QFrame>("Shape14")->y(), t->Button("Btn0")->y(),
                        t->Label("Ln0")->y()};
    };
    t->session.SetCustomWheel(WheelKind::CustomE, std::string(vornix::kEuropeanWheelString));
    // Three choices in a row share the European layout, and the cell must move only on the first.
    // The tops differ by 46 between layouts, so a shift repeated on each choice would take the
    // frame from 90 to 44.
    for (WheelKind kind : {WheelKind::European, WheelKind::CustomE, WheelKind::European}) {
      t->ChooseWheel(kind);
      QCOMPARE(tops(), QList<int>({90, 98, 138}));
      QVERIFY(!t->Button("Btn37")->isVisible());
      QVERIFY(!t->Find<QFrame>("Shape13")->isVisible());
    }
    t->ChooseWheel(WheelKind::American);
    QCOMPARE(tops(), QList<int>({136, 144, 184}));
    QVERIFY(t->Button("Btn37")->isVisible());
    QVERIFY(t->Find<QFrame>("Shape13")->isVisible());
    // Only the vertical position changes with the layout.
    QCOMPARE(t->Button("Btn0")->x(), 16);
  }

 private:
  // A member, so the folder entered in initTestCase lasts through all the test functions.
  WorkingFolder dir_;
};

// Supplies main(): it creates the application object, then runs initTestCase first and the other
// private slots in the order declared, with counterModes once per data row.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
