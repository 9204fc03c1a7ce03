// The wheel dialog: its presets, its marks, the custom wheel string and OK.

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

// Drives the wheel dialog through its radio buttons, edits and OK button, then checks what reached
// the session behind it. Each test builds its own dialog on the session, runner and window held by
// the fixture, often after choosing a starting wheel so that a change would show. A signal spy
// counts wheelSelected, which separates a real choice from a click that moves nothing. Where a
// call blocks on a modal window, a ModalDriver gets its steps first and is asked afterwards
// whether they all ran.
class TestWheelDialog : public QObject, private DialogFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { StartAll(); }
  // Qt Test runs init and cleanup around every test function and again for every data row, so both
  // rows of wheelOkOnlyCloses get a Start and a Stop of their own.
  void init() { Start(); }
  void cleanup() { Stop(); }

  void wheelPresetsAreReadOnly();
  void wheelRadioReportsOnlyWhenTheMarkMoves();
  void wheelSelectionTakesEffectWhileOpen();
  void wheelCustomStringTakesEffectOnlyWhenChosenAnew();
  void wheelBadCustomString_data();
  void wheelBadCustomString();
  void wheelSyncFromSession();
  void wheelCustomEditsKeepEveryByte();
  void wheelOkOnlyCloses_data();
  void wheelOkOnlyCloses();
};

// ---- Wheel dialog

void TestWheelDialog::wheelPresetsAreReadOnly() {
  WheelDialog dialog(*session_, *runner_, window_.get());
  auto* american = Child<QLineEdit>(&dialog, "American");
  auto* european = Child<QLineEdit>(&dialog, "European");
  // Compared with the library's constants rather than with copied text, so a changed preset needs
  // no change here.
  QCOMPARE(american->text().toStdString(), std::string(vornix::kAmericanWheelString));
  QCOMPARE(european->text().toStdString(), std::string(vornix::kEuropeanWheelString));
  QVERIFY(american->isReadOnly());
  QVERIFY(european->isReadOnly());
  QVERIFY(!Child<QLineEdit>(&dialog, "ACustom")->isReadOnly());
  QVERIFY(!Child<QLineEdit>(&dialog, "ECustom")->isReadOnly());
  // A fresh run has no wheel chosen yet, so no button carries the mark.
  for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4"}) {
    QVERIFY(!Child<QRadioButton>(&dialog, name)->isChecked());
  }
}

void TestWheelDialog::wheelRadioReportsOnlyWhenTheMarkMoves() {
  // Chosen before the dialog exists: the constructor itself has to take the mark from the session,
  // as SyncFromSession is not called here.
  session_->SelectWheel(WheelKind::American);
  WheelDialog dialog(*session_, *runner_, window_.get());
  QSignalSpy selected(&dialog, &WheelDialog::wheelSelected);
  dialog.show();
  auto* american = Child<QRadioButton>(&dialog, "RadioButton1");
  auto* european = Child<QRadioButton>(&dialog, "RadioButton2");
  QVERIFY(american->isChecked());

  QTest::mouseClick(american, Qt::LeftButton);  // carries the mark already
  QCOMPARE(selected.count(), 0);
  QVERIFY(american->isChecked());

  QTest::mouseClick(european, Qt::LeftButton);
  // Two buttons change state in this click, one losing the mark and one gaining it, yet it must be
  // reported once.
  QCOMPARE(selected.count(), 1);
  QCOMPARE(session_->Wheel().selected, WheelKind::European);
  QVERIFY(european->isChecked());
  QVERIFY(!american->isChecked());

  QTest::mouseClick(european, Qt::LeftButton);
  QCOMPARE(selected.count(), 1);

  // The arrow keys move the mark within the group, and that is a choice too.
  dialog.activateWindow();
  // A widget gets the keyboard focus only while its window is active, so this wait has to come
  // before setFocus.
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  european->setFocus();
  QTest::keyClick(european, Qt::Key_Down);
  // The spy is not cleared, so the count runs on from 1. Key_Down moves from RadioButton2 to
  // RadioButton3, which selects CustomA.
  QCOMPARE(selected.count(), 2);
  QCOMPARE(session_->Wheel().selected, WheelKind::CustomA);
}

void TestWheelDialog::wheelSelectionTakesEffectWhileOpen() {
  session_->SelectWheel(WheelKind::American);
  // One spin goes in first, so that the checks at the end can tell whether changing the wheel
  // touched the record.
  session_->EnterSpin(17);
  WheelDialog dialog(*session_, *runner_, window_.get());
  QSignalSpy selected(&dialog, &WheelDialog::wheelSelected);
  // Both variables start at values the checks reject, so a signal that never arrives fails the
  // test.
  TableLayout layoutSeen = TableLayout::American;
  bool stillOpen = false;
  // Reads the session while the signal is being delivered: the new layout must already be in place
  // by then, not only after the dialog closes.
  connect(&dialog, &WheelDialog::wheelSelected, this, [&] {
    layoutSeen = session_->Wheel().layout;
    stillOpen = dialog.isVisible();
  });

  ModalDriver driver;
  // exec does not return until the dialog closes, so both steps are set up beforehand: choose
  // European, then press OK.
  driver
      .Then("Whell",
            [](QWidget* d) {
              QTest::mouseClick(Child<QRadioButton>(d, "RadioButton2"), Qt::LeftButton);
            })
      .Then("Whell", [](QWidget* d) { Child<QPushButton>(d, "BitBtn1")->click(); });
  QCOMPARE(dialog.exec(), int(QDialog::Accepted));
  QVERIFY2(driver.Done(), qPrintable(driver.Failure()));
  QCOMPARE(selected.count(), 1);
  QCOMPARE(layoutSeen, TableLayout::European);
  QVERIFY(stillOpen);
  // The pocket order has to change along with the layout, so both the pocket count and the first
  // entry are checked.
  QCOMPARE(session_->Wheel().Pockets(), 37);
  QCOMPARE(session_->Wheel().order[0], 5);
  // A change of wheel leaves the record alone.
  QCOMPARE(session_->Scored().Store().TotalSpins(), 1);
  QCOMPARE(session_->Scored().History().size(), std::size_t{1});
}

void TestWheelDialog::wheelCustomStringTakesEffectOnlyWhenChosenAnew() {
  session_->SelectWheel(WheelKind::American);
  WheelDialog dialog(*session_, *runner_, window_.get());
  dialog.show();
  auto* edit = Child<QLineEdit>(&dialog, "ACustom");
  auto* customA = Child<QRadioButton>(&dialog, "RadioButton3");
  // A copy, not a reference; otherwise the comparison below would set the session's order against
  // itself.
  const vornix::WheelOrder american = session_->Wheel().order;

  QTest::keyClicks(edit, "1,2,3");
  QCOMPARE(session_->Wheel().customA, "1,2,3");  // the edit's text, as typed
  QCOMPARE(session_->Wheel().order, american);   // but not yet in use

  QTest::mouseClick(customA, Qt::LeftButton);
  // Entries count from 0: "1,2,3" fills entries 0 to 2, and entry 3, which has no field, reads 0.
  QCOMPARE(session_->Wheel().order[2], 3);
  QCOMPARE(session_->Wheel().order[3], 0);

  // The edit now holds "1,2,3,4", but entry 3 stays 0 until the custom wheel is chosen again.
  QTest::keyClicks(edit, ",4");
  QTest::mouseClick(customA, Qt::LeftButton);  // carries the mark: nothing
  QCOMPARE(session_->Wheel().order[3], 0);

  // The mark has to leave RadioButton3 and come back before the longer string is read; then entry
  // 3 becomes 4.
  QTest::mouseClick(Child<QRadioButton>(&dialog, "RadioButton1"), Qt::LeftButton);
  QTest::mouseClick(customA, Qt::LeftButton);
  QCOMPARE(session_->Wheel().order[3], 4);
}

void TestWheelDialog::wheelBadCustomString_data() {
  QTest::addColumn<QString>("radio");
  QTest::addColumn<QString>("edit");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  QTest::addColumn<int>("kept");  // entries before the bad field
  // Field 0 gives 7 and field 1 is empty, so one entry is kept and the message quotes nothing.
  QTest::newRow("two commas") << "RadioButton4"
                              << "ECustom"
                              << "7,,2"
                              << "'' is not a valid integer value." << 1;
  QTest::newRow("space before a comma") << "RadioButton4"
                                        << "ECustom"
                                        << "7,8 ,2"
                                        << "'8 ' is not a valid integer value." << 1;
  QTest::newRow("not a pocket") << "RadioButton3"
                                << "ACustom"
                                << "7,8,40"
                                << "'40' is not a pocket: use 0 to 37, or 00 for double zero." << 2;
}

void TestWheelDialog::wheelBadCustomString() {
  QFETCH(QString, radio);
  QFETCH(QString, edit);
  QFETCH(QString, text);
  QFETCH(QString, message);
  QFETCH(int, kept);
  // Start from a wheel of the other layout, so a layout change would show.
  const WheelKind before = radio == "RadioButton4" ? WheelKind::American : WheelKind::European;
  session_->SelectWheel(before);
  const TableLayout layout = session_->Wheel().layout;
  // Copied before the failing choice, so the later comparison is with the old texts and not with
  // the session's current ones.
  const auto sectorTexts = session_->Wheel().sectorTexts;
  WheelDialog dialog(*session_, *runner_, window_.get());
  QSignalSpy selected(&dialog, &WheelDialog::wheelSelected);
  dialog.show();
  // setText emits textChanged but not textEdited, so the dialog must pick up this text without
  // relying on textEdited.
  Child<QLineEdit>(&dialog, qPrintable(edit))->setText(text);

  BoxSeen box;
  ModalDriver driver;
  // Must be queued before the click: the box opens and closes inside it, and Done is checked as
  // soon as it returns.
  driver.Then("GeneralErrorBox", ReadThenPress(box));
  QTest::mouseClick(Child<QRadioButton>(&dialog, qPrintable(radio)), Qt::LeftButton);
  QVERIFY2(driver.Done(), qPrintable(driver.Failure()));

  QCOMPARE(box.text, message);
  QCOMPARE(box.title, QString("Vornix"));
  QCOMPARE(box.icon, QMessageBox::Critical);
  // A string that fails to parse still counts as a choice, so the signal goes out once.
  QCOMPARE(selected.count(), 1);
  // The mark stays on the button clicked; layout and pocket texts stay as they were.
  QVERIFY(Child<QRadioButton>(&dialog, qPrintable(radio))->isChecked());
  QCOMPARE(session_->Wheel().selected,
           radio == "RadioButton4" ? WheelKind::CustomE : WheelKind::CustomA);
  QCOMPARE(session_->Wheel().layout, layout);
  QVERIFY(session_->Wheel().sectorTexts == sectorTexts);
  QCOMPARE(session_->Wheel().order[0], 7);
  // Reading stops at the bad field and everything from there on is 0. For "7,,2" kept is 1, so
  // entry 2 must be 0 although the third field is a valid 2.
  for (int p = kept; p < vornix::WheelOrder::kSize; ++p) QCOMPARE(session_->Wheel().order[p], 0);
}

void TestWheelDialog::wheelSyncFromSession() {
  WheelDialog dialog(*session_, *runner_, window_.get());
  QSignalSpy selected(&dialog, &WheelDialog::wheelSelected);
  // The strings and the choice are set on the session directly, after the dialog was built and
  // with the spy already listening.
  session_->SetCustomWheel(WheelKind::CustomA, "9,8");
  session_->SetCustomWheel(WheelKind::CustomE, "1,2,3");
  session_->SelectWheel(WheelKind::CustomE);
  const vornix::WheelOrder order = session_->Wheel().order;

  dialog.SyncFromSession();
  QCOMPARE(Child<QLineEdit>(&dialog, "ACustom")->text(), QString("9,8"));
  QCOMPARE(Child<QLineEdit>(&dialog, "ECustom")->text(), QString("1,2,3"));
  QVERIFY(Child<QRadioButton>(&dialog, "RadioButton4")->isChecked());
  QCOMPARE(selected.count(), 0);  // bringing the marks in line selects nothing
  QCOMPARE(session_->Wheel().order, order);

  session_->SelectWheel(WheelKind::American);
  dialog.SyncFromSession();
  // The second sync moves an existing mark, so the old button has to lose it as well, again
  // without a signal.
  QVERIFY(Child<QRadioButton>(&dialog, "RadioButton1")->isChecked());
  QVERIFY(!Child<QRadioButton>(&dialog, "RadioButton4")->isChecked());
  QCOMPARE(selected.count(), 0);
}

void TestWheelDialog::wheelCustomEditsKeepEveryByte() {
  // Longer than a line edit takes by default, and with bytes above 127.
  std::string longText;
  // Five characters 8000 times make 40000, past the 32767 a QLineEdit accepts by default.
  for (int i = 0; i < 8000; ++i) longText += "12,5,";
  longText += "\xE9\xFF";
  session_->SetCustomWheel(WheelKind::CustomA, longText);
  WheelDialog dialog(*session_, *runner_, window_.get());
  dialog.show();
  auto* a = Child<QLineEdit>(&dialog, "ACustom");
  // 40002 on both sides: each byte, including the two high ones, has to become exactly one
  // character.
  QCOMPARE(a->text().size(), qsizetype(longText.size()));
  QTest::keyClick(a, Qt::Key_End);
  QTest::keyClicks(a, "x");
  // A single keystroke sends the whole text back to the session, so any byte lost or altered on
  // the way in or out would show here.
  QCOMPARE(session_->Wheel().customA, longText + "x");

  // A character that a single-byte file cannot hold is refused rather than changed.
  auto* e = Child<QLineEdit>(&dialog, "ECustom");
  // The second character has code 0xE9 and fits in one byte; the third is U+20AC, above 255, so
  // only two characters remain.
  Type(e, QString::fromUtf8("1\u00e9\u20ac"));
  QCOMPARE(e->text(), QString::fromUtf8("1\u00e9"));
  QCOMPARE(session_->Wheel().customE, "1\xE9");
}

void TestWheelDialog::wheelOkOnlyCloses_data() {
  QTest::addColumn<bool>("byEnter");
  QTest::newRow("OK button") << false;
  QTest::newRow("Enter in an edit") << true;
}

void TestWheelDialog::wheelOkOnlyCloses() {
  QFETCH(bool, byEnter);
  session_->SelectWheel(WheelKind::American);
  WheelDialog dialog(*session_, *runner_, window_.get());
  QSignalSpy selected(&dialog, &WheelDialog::wheelSelected);
  ModalDriver driver;
  // Capturing by reference is sound because the step runs during exec, while byEnter is still in
  // scope.
  driver.Then("Whell", [&](QWidget* d) {
    auto* edit = Child<QLineEdit>(d, "ECustom");
    QTest::keyClicks(edit, "1,2");
    if (byEnter) {
      // Return in the edit must close the dialog with the same Accepted result as a click on
      // BitBtn1.
      QTest::keyClick(edit, Qt::Key_Return);
    } else {
      QTest::mouseClick(Child<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
    }
  });
  QCOMPARE(dialog.exec(), int(QDialog::Accepted));
  QVERIFY2(driver.Done(), qPrintable(driver.Failure()));
  QVERIFY(!dialog.isVisible());
  QCOMPARE(selected.count(), 0);
  QCOMPARE(session_->Wheel().selected, WheelKind::American);
  QCOMPARE(session_->Wheel().customE, "1,2");  // kept for the settings file, not applied
  // Closing only hides the dialog, which is a local object here, so its edit can still be read.
  QCOMPARE(Child<QLineEdit>(&dialog, "ECustom")->text(), QString("1,2"));
}

// Supplies main with a QApplication, which widgets need. The moc include below is required because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestWheelDialog)
#include "test_wheel_dialog.moc"
