// The main window driven through its controls: number buttons, the command strip, the
// menus and their shortcuts, the timer, and the look of the drawn table.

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

using vornix::BetCatalogue;
using vornix::WheelKind;
using vornix::ui::testing::ModalCatcher;
using vornix::ui::testing::ShowTable;
using vornix::ui::testing::Table;
using vornix::ui::testing::WorkingFolder;

namespace {

QString LabelName(std::size_t i) {
  return QString::fromStdString(BetCatalogue()[i].label);
}

// Every one of the 163 bet labels against what the session says it shows.
void VerifyLabelsMatchSession(const Table& t) {
  for (std::size_t i = 0; i < BetCatalogue().size(); ++i) {
    const QLabel* label = t.Label(LabelName(i));
    QVERIFY2(label, qPrintable(LabelName(i)));
    QCOMPARE(label->text(), QString::fromStdString(
                                t.window.viewState().LabelText(t.session, static_cast<int>(i))));
  }
}

void VerifyEveryLabelReads(const Table& t, const QString& text) {
  for (std::size_t i = 0; i < BetCatalogue().size(); ++i) {
    QCOMPARE(t.Label(LabelName(i))->text(), text);
  }
}

int Total(const Table& t) {
  return t.Label("LBr")->text().toInt();
}

}  // namespace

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
    QVERIFY(t);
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
    QCOMPARE(t->Rows(), QStringList({"00", "0", "5"}));
    QCOMPARE(t->Label("LBr")->text(), QString("3"));
    // Miss: 5 last won two spins ago, 0 one spin ago, 00 just now; 0-00 won twice.
    QCOMPARE(t->Label("Ln5")->text(), QString("2"));
    QCOMPARE(t->Label("Ln0")->text(), QString("1"));
    QCOMPARE(t->Label("Ln37")->text(), QString("0"));
    QCOMPARE(t->Label("Ln2_0")->text(), QString("0"));
    QCOMPARE(t->Label("Lred")->text(), QString("2"));
    VerifyLabelsMatchSession(*t);

    // A longer run through every button, hidden 00 aside.
    for (int round = 0; round < 3; ++round) {
      for (int n = 0; n <= 37; ++n) t->Click(QStringLiteral("Btn%1").arg((n * 11 + round) % 38));
    }
    QCOMPARE(Total(*t), 3 + 3 * 38);
    QCOMPARE(t->Rows().size(), 3 + 3 * 38);
    QCOMPARE(t->Rows().first(), QString::number((37 * 11 + 2) % 38));
    VerifyLabelsMatchSession(*t);
  }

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
    for (const char* name : {"ShowMiss", "ShowMaxMiss", "ShowCount"}) {
      QCOMPARE(t->Action(name)->isChecked(), action == name);
    }
    for (const char* name : {"TextMiss", "TextMax", "TextCount"}) {
      QCOMPARE(t->Label(name)->isVisible(), caption == name);
    }
    // The mode already shown: the same steps, nothing else changes.
    t->Key(key);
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
      t->Click("Btn12");
      t->Key(Qt::Key_C, Qt::AltModifier);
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
    QVERIFY(t->Label("Ln12345")->isVisible());
    QVERIFY(!t->Label("Ln2_0")->isVisible());
    QVERIFY(t->Label("Ln37")->isVisible());
    t->Key(Qt::Key_F3);
    QVERIFY(t->Label("Ln2_0")->isVisible());
    QVERIFY(t->Label("Ln2_5")->isVisible());

    t->ChooseWheel(WheelKind::European);
    t->Key(Qt::Key_F2);
    t->ChooseWheel(WheelKind::American);
    QVERIFY(!t->Label("Ln37")->isVisible());
    QVERIFY(t->Label("Ln2_0")->isVisible());
  }

  void layoutSwitchMovesTheZeroCellOnceEachWay() {
    auto t = ShowTable();
    QVERIFY(t);
    auto tops = [&] {
      return QList<int>{t->Find<QFrame>("Shape14")->y(), t->Button("Btn0")->y(),
                        t->Label("Ln0")->y()};
    };
    t->session.SetCustomE(std::string(vornix::kEuropeanWheelString));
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
    QCOMPARE(t->Button("Btn0")->x(), 16);
  }

  void newSimulationRunsAndClearAllStopsIt() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Click("Btn3");
    t->Key(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(t->Timer1()->isActive());
    QVERIFY(t->Button("BtnStop")->isVisible());
    QVERIFY(t->Label("StaticText1")->isVisible());
    QCOMPARE(t->Label("LBr")->text(), QString("0"));
    QVERIFY(t->Rows().isEmpty());

    t->session.SetIntervalMs(0);
    t->window.Render();
    QCOMPARE(t->Timer1()->interval(), 1);
    QTRY_VERIFY(Total(*t) >= 20);
    // A number clicked while the simulation runs counts but is not listed.
    const int before = Total(*t);
    t->Click("Btn17");
    QVERIFY(Total(*t) > before);
    QCOMPARE(t->Rows().size(), Total(*t) - 1);
    VerifyLabelsMatchSession(*t);

    t->Click("BtnClear");
    QVERIFY(!t->Timer1()->isActive());
    QVERIFY(!t->Button("BtnStop")->isVisible());
    QVERIFY(!t->Label("StaticText1")->isVisible());
    VerifyEveryLabelReads(*t, "0");
    QTest::qWait(30);
    QCOMPARE(t->Label("LBr")->text(), QString("0"));
    QVERIFY(t->Rows().isEmpty());
    // After the stop, clicked numbers are listed again.
    t->Click("Btn17");
    QCOMPARE(t->Rows(), QStringList({"17"}));
  }

  void fastSimulationDisplayCatchesUp() {
    auto t = ShowTable();
    QVERIFY(t);
    t->session.SetIntervalMs(0);
    t->Key(Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY(Total(*t) >= 50);
    // When the ticks stop coming, the last of them still reaches the window. (Stopped
    // behind the window's back: a command would render at once.)
    t->session.Stop();
    t->Timer1()->stop();
    QTRY_COMPARE(t->Label("LBr")->text(),
                 QString::fromStdString(t->window.viewState().TotalText(t->session)));
    QCOMPARE(t->Rows().size(), Total(*t));
    VerifyLabelsMatchSession(*t);
    // A command shows the state at once.
    t->Click("BtnRun");
    QTest::qWait(50);
    t->Key(Qt::Key_Escape);
    QCOMPARE(t->Label("LBr")->text(),
             QString::fromStdString(t->window.viewState().TotalText(t->session)));
    QCOMPARE(t->Rows().first(), QString::fromStdString(t->session.Scored().History().Text(0)));
    VerifyLabelsMatchSession(*t);
  }

  void escapePressesStopWhileItShows() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Click("Btn8");
    t->Key(Qt::Key_Escape);
    QVERIFY(!t->Timer1()->isActive());
    QVERIFY(!t->Button("BtnStop")->isVisible());
    QCOMPARE(t->Rows(), QStringList({"8"}));

    t->Click("BtnRun");
    QVERIFY(t->Timer1()->isActive());
    QVERIFY(t->Button("BtnStop")->isVisible());
    QCOMPARE(t->Rows(), QStringList({"8"}));  // Run keeps the record
    // Esc works wherever the focus is.
    t->List("ListBox1")->setFocus();
    t->Key(Qt::Key_Escape);
    QVERIFY(!t->Timer1()->isActive());
    QVERIFY(t->Button("BtnStop")->isVisible());
    QVERIFY(t->Label("StaticText1")->isVisible());
    t->Click("BtnRun");
    QVERIFY(t->Timer1()->isActive());
    t->Click("BtnStop");
    QVERIFY(!t->Timer1()->isActive());
  }

  // Whether a command restarts the running count-down, read from the count-down itself:
  // it only ever goes down unless the timer starts again. The waits only let it run
  // down far enough that a restart shows.
  void timerRestartsOnlyWhenItShould() {
    auto t = ShowTable();
    QVERIFY(t);
    QTimer* timer = t->Timer1();
    t->Key(Qt::Key_N, Qt::ControlModifier);
    QVERIFY(timer->isActive());
    QTest::qWait(300);
    // Run while running keeps the running count-down.
    int before = timer->remainingTime();
    t->Click("BtnRun");
    QVERIFY(timer->isActive());
    QVERIFY(timer->remainingTime() <= before);
    // New Simulation while running starts a full interval again.
    before = timer->remainingTime();
    t->Action("New1")->trigger();
    QVERIFY(timer->isActive());
    QVERIFY2(timer->remainingTime() > before,
             qPrintable(QString("%1 after, %2 before").arg(timer->remainingTime()).arg(before)));
    QCOMPARE(Total(*t), 0);

    // A new interval starts a full count-down of its own.
    QTest::qWait(300);
    before = timer->remainingTime();
    t->session.SetIntervalMs(3000);
    t->window.Render();
    QCOMPARE(timer->interval(), 3000);
    QVERIFY(timer->remainingTime() > before);
    // The same interval again changes nothing.
    QTest::qWait(200);
    before = timer->remainingTime();
    t->session.SetIntervalMs(3000);
    t->window.Render();
    QVERIFY(timer->remainingTime() <= before);

    // The longest delay the dialog takes is longer than a timer can wait: it waits as
    // long as it can and keeps running.
    t->session.SetIntervalMs(4294967000u);
    t->window.Render();
    QCOMPARE(timer->interval(), INT_MAX);
    QVERIFY(timer->isActive());
  }

  void ticksGoOnWhileADialogIsOpen() {
    auto t = ShowTable();
    QVERIFY(t);
    t->session.SetIntervalMs(0);
    t->Action("New1")->trigger();
    int atOpen = -1;
    int atClose = -1;
    // The spins counted while the box is open; the display may follow a frame later. The
    // box stays a second, so that a machine busy with other work still gives many ticks;
    // without them the count would stay where it was when the box opened.
    ModalCatcher catcher(1000, [&] { atClose = t->session.Scored().Store().TotalSpins(); });
    QTimer::singleShot(0, &catcher, [&] { atOpen = t->session.Scored().Store().TotalSpins(); });
    t->Action("About1")->trigger();  // modal: returns when the catcher closes it
    QCOMPARE(catcher.dialogs, 1);
    QVERIFY2(
        atClose >= atOpen + 5,
        qPrintable(QString("%1 at the box's opening, %2 at its close").arg(atOpen).arg(atClose)));
    t->Click("BtnStop");
    QVERIFY(Total(*t) >= atClose);
    QCOMPARE(Total(*t), int(t->session.Scored().Store().TotalSpins()));
    QCOMPARE(t->Rows().size(), Total(*t));
  }

  void wheelChosenInTheDialogChangesTheTableAtOnce() {
    auto t = ShowTable();
    QVERIFY(t);
    bool doubleZeroWhileOpen = true;
    int btn0TopWhileOpen = 0;
    ModalCatcher catcher(0, [&] {
      auto* european = t->window.wheelDialog()->findChild<QAbstractButton*>("RadioButton2");
      QVERIFY(european);
      european->click();
      doubleZeroWhileOpen = t->Button("Btn37")->isVisible();
      btn0TopWhileOpen = t->Button("Btn0")->y();
    });
    t->Action("Roulettewhell1")->trigger();
    QCOMPARE(catcher.dialogs, 1);
    QVERIFY(!doubleZeroWhileOpen);
    QCOMPARE(btn0TopWhileOpen, 98);
  }

  void speedDialogSetsTheTimerInterval() {
    auto t = ShowTable();
    QVERIFY(t);
    t->Key(Qt::Key_N, Qt::ControlModifier);
    QTest::qWait(200);
    ModalCatcher catcher(0, [&] {
      QWidget* delay = t->Find("Delay");
      auto* edit = delay->findChild<QAbstractSpinBox*>("SpinEdit1");
      QVERIFY(edit);
      edit->findChild<QLineEdit*>()->setText("2");
      delay->findChild<QAbstractButton*>("BitBtn1")->click();
    });
    t->Action("Delay1")->trigger();
    QCOMPARE(catcher.dialogs, 1);
    QCOMPARE(t->Timer1()->interval(), 2000);
    // The new interval counts from the OK.
    QVERIFY(t->Timer1()->isActive());
    QVERIFY(t->Timer1()->remainingTime() > 1900);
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

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
