// The Speed dialog and its spin edit: typing, steps, the interval of a text and OK.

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

// The tests work on the fixture's session_, delayText_, runner_ and window_. A DelayDialog takes
// the first three by reference or value as its constructor asks, with the window as its parent,
// and what OK did is read back from the session's simulation.
class TestSpeedDialog : public QObject, private DialogFixture {
  Q_OBJECT

 private slots:
  // Qt Test finds these three by name: initTestCase runs once, while init and cleanup run around
  // every test function and every data row, so a row does not build on the one before.
  void initTestCase() { StartAll(); }
  void init() { Start(); }
  void cleanup() { Stop(); }

  void spinEditTyping_data();
  void spinEditTyping();
  void spinEditSteps_data();
  void spinEditSteps();
  void delayIntervalOfText_data();
  void delayIntervalOfText();
  void delayOk_data();
  void delayOk();
  void delayKeepsItsTextForTheRun();
  void delayTextComesBackAsTyped();
};

// ---- Speed dialog

void TestSpeedDialog::spinEditTyping_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("refused");
  QTest::newRow("digits") << "C"
                          << "120"
                          << "120" << 0;
  // Keys are judged one by one and not as a whole number, so "+-5" can be typed though it is none.
  QTest::newRow("signs") << "C"
                         << "+-5"
                         << "+-5" << 0;
  QTest::newRow("point in C") << "C"
                              << "1.5"
                              << "1.5" << 0;
  // A refused key is dropped and the others still go in: 1,5 without its comma becomes 15, with
  // one refusal.
  QTest::newRow("comma in C") << "C"
                              << "1,5"
                              << "15" << 1;
  QTest::newRow("comma in German") << "de_DE"
                                   << "1,5"
                                   << "1,5" << 0;
  QTest::newRow("point in German") << "de_DE"
                                   << "1.5"
                                   << "15" << 1;
  QTest::newRow("letters") << "C"
                           << "a3b"
                           << "3" << 2;
  QTest::newRow("space") << "C"
                         << " 3"
                         << "3" << 1;
  // Hexadecimal cannot be typed, as both keys are refused, but a text set by the program may hold
  // it: the steps below read "$A" as 10.
  QTest::newRow("hex prefix") << "C"
                              << "$A"
                              << "" << 2;
}

void TestSpeedDialog::spinEditTyping() {
  QFETCH(QString, locale);
  QFETCH(QString, keys);
  QFETCH(QString, text);
  QFETCH(int, refused);
  DelayDialog dialog(*session_, delayText_, *runner_, window_.get());
  auto* spin = Child<SpinEdit>(&dialog, "SpinEdit1");
  // The locale decides which decimal separator is let in, so it is set before the first key.
  spin->setLocale(QLocale(locale));
  QSignalSpy beeps(spin, &SpinEdit::refused);
  dialog.show();
  // The dialog opens with a text of its own; it is emptied so that the result comes from the keys
  // alone.
  spin->setText("");
  QTest::keyClicks(spin, keys);
  QCOMPARE(spin->text(), text);
  QCOMPARE(beeps.count(), refused);
}

void TestSpeedDialog::spinEditSteps_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("after");
  QTest::newRow("up") << "5" << int(Qt::Key_Up) << "6";
  QTest::newRow("down") << "5" << int(Qt::Key_Down) << "4";
  QTest::newRow("below zero") << "0" << int(Qt::Key_Down) << "-1";
  QTest::newRow("sign") << "+7" << int(Qt::Key_Down) << "6";
  QTest::newRow("leading zeros") << "007" << int(Qt::Key_Up) << "8";
  QTest::newRow("empty reads 0") << "" << int(Qt::Key_Up) << "1";
  // A text that is no whole number steps from 0, so 1.5 goes up to 1 and not to 2 or 2.5.
  QTest::newRow("fraction reads 0") << "1.5" << int(Qt::Key_Up) << "1";
  // The step reads $A as 10 and writes the result in decimal.
  QTest::newRow("hexadecimal") << "$A" << int(Qt::Key_Up) << "11";
  // The ends of the 32-bit signed range hold: a step beyond them leaves the text as it is instead
  // of wrapping round.
  QTest::newRow("largest") << "2147483647" << int(Qt::Key_Up) << "2147483647";
  QTest::newRow("smallest") << "-2147483648" << int(Qt::Key_Down) << "-2147483648";
  QTest::newRow("page keys do not step") << "5" << int(Qt::Key_PageUp) << "5";
}

void TestSpeedDialog::spinEditSteps() {
  QFETCH(QString, before);
  QFETCH(int, key);
  QFETCH(QString, after);
  DelayDialog dialog(*session_, delayText_, *runner_, window_.get());
  auto* spin = Child<SpinEdit>(&dialog, "SpinEdit1");
  spin->setLocale(QLocale::c());
  dialog.show();
  // setText goes past the key filter, which lets rows start from texts such as "$A".
  spin->setText(before);
  QTest::keyClick(spin, Qt::Key(key));
  QCOMPARE(spin->text(), after);
  // The arrow buttons step the same way.
  spin->setText(before);
  // A page key becomes a step of 0 here, and the comparison below is left out for it.
  spin->stepBy(key == Qt::Key_Down ? -1 : key == Qt::Key_Up ? 1 : 0);
  if (key == Qt::Key_Up || key == Qt::Key_Down) QCOMPARE(spin->text(), after);
}

void TestSpeedDialog::delayIntervalOfText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("accepted");
  QTest::addColumn<uint>("interval");  // of the simulation, once the session has it
  const auto row = [](const char* text, bool accepted, uint interval) {
    // The empty text gets a name that can be read in the test's output.
    QTest::newRow(*text ? text : "(empty)") << QString(text) << accepted << interval;
  };
  // Zero seconds ends up as 1 ms in the simulation, not 0; so does every text below that counts as
  // 0.
  row("0", true, 1u);
  row("3", true, 3000u);
  row("1", true, 1000u);
  row("+2", true, 2000u);
  row(" 4", true, 4000u);
  row("$A", true, 10000u);
  row("-0", true, 1u);
  // The largest whole second that fits: 4294967 * 1000 is 4294967000, under the 32-bit unsigned
  // limit of 4294967295, while 4294968 * 1000 is over it.
  row("4294967", true, 4294967000u);
  // Not a whole number: counts as 0.
  row("", true, 1u);
  row("1.5", true, 1u);
  row("1,5", true, 1u);
  row("abc", true, 1u);
  // A space is allowed before the number, as in " 4", but one after it makes the text no number.
  row("3 ", true, 1u);
  // Too long for a 32-bit number, so it counts as 0 and is accepted, unlike 2147483647 below,
  // which is read as a number and then refused as a delay.
  row("99999999999", true, 1u);
  // Negative, or too many milliseconds for the timer: the interval stays.
  row("-1", false, 7000u);
  row("-4294967", false, 7000u);
  row("4294968", false, 7000u);
  row("2147483647", false, 7000u);
  row("-2147483648", false, 7000u);
  row("$FFFFFFFF", false, 7000u);
}

void TestSpeedDialog::delayIntervalOfText() {
  QFETCH(QString, text);
  QFETCH(bool, accepted);
  QFETCH(uint, interval);
  // No accepted row gives 7000, so finding it at the end shows that a refused text left the
  // interval alone.
  session_->SetIntervalMs(7000);
  const auto ms = vornix::ui::DelayIntervalMs(text.toStdString());
  QCOMPARE(ms.ok(), accepted);
  if (ms) {
    session_->SetIntervalMs(*ms);
  } else {
    QCOMPARE(QString::fromStdString(vornix::Error(ms.error()).what()),
             QString("Delay must be from 0 to 4294967 seconds"));
  }
  QCOMPARE(session_->Simulation().IntervalMs(), interval);
}

void TestSpeedDialog::delayOk_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<uint>("interval");
  QTest::addColumn<QString>("message");  // empty: no error
  QTest::newRow("three seconds") << "3" << 3000u << "";
  QTest::newRow("zero") << "0" << 1u << "";
  QTest::newRow("empty") << "" << 1u << "";
  QTest::newRow("fraction") << "1.5" << 1u << "";
  QTest::newRow("largest") << "4294967" << 4294967000u << "";
  // A refused text leaves the 1000 ms that the session had before OK. The box's message ends with
  // a full stop, which the error's own text does not have.
  QTest::newRow("too large") << "4294968" << 1000u << "Delay must be from 0 to 4294967 seconds.";
  QTest::newRow("negative") << "-1" << 1000u << "Delay must be from 0 to 4294967 seconds.";
}

void TestSpeedDialog::delayOk() {
  QFETCH(QString, text);
  QFETCH(uint, interval);
  QFETCH(QString, message);
  DelayDialog dialog(*session_, delayText_, *runner_, window_.get());
  // The C locale lets the point of "1.5" through the key filter, whatever the machine's locale.
  Child<SpinEdit>(&dialog, "SpinEdit1")->setLocale(QLocale::c());

  BoxSeen box;
  bool dialogClosedFirst = false;
  ModalDriver driver;
  // The steps are given before exec, which does not return until the dialog is closed.
  driver.Then("Delay", [&](QWidget* d) {
    auto* spin = Child<SpinEdit>(d, "SpinEdit1");
    spin->setText("");
    QTest::keyClicks(spin, text);
    QTest::mouseClick(Child<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
  });
  if (!message.isEmpty()) {
    driver.Then("GeneralErrorBox", [&](QWidget* w) {
      box = ReadBox(w);
      // Noted while the error box is still up, since after exec the dialog is hidden in any case.
      dialogClosedFirst = !dialog.isVisible();
      Press(w, QMessageBox::Ok);
    });
  }
  // OK closes the dialog as accepted even for a refused delay; the error is told by a box of its
  // own afterwards.
  QCOMPARE(dialog.exec(), int(QDialog::Accepted));
  QVERIFY2(driver.Done(), qPrintable(driver.Failure()));
  QCOMPARE(session_->Simulation().IntervalMs(), interval);
  if (!message.isEmpty()) {
    QCOMPARE(box.text, message);
    QCOMPARE(box.title, QString("Vornix"));
    QVERIFY(dialogClosedFirst);
  }
}

// One dialog object is run twice, so its text must outlast both ways of closing it, while the
// interval follows OK alone.
void TestSpeedDialog::delayKeepsItsTextForTheRun() {
  DelayDialog dialog(*session_, delayText_, *runner_, window_.get());
  auto* spin = Child<SpinEdit>(&dialog, "SpinEdit1");
  QCOMPARE(spin->text(), QString("1"));

  {  // typed and confirmed
    ModalDriver driver;
    driver.Then("Delay", [&](QWidget* d) {
      // With the old text selected, the 7 replaces the 1; otherwise the two would stand together.
      spin->selectAll();
      QTest::keyClicks(spin, "7");
      QTest::keyClick(spin, Qt::Key_Return);  // Enter presses OK
      Q_UNUSED(d);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY2(driver.Done(), qPrintable(driver.Failure()));
    QCOMPARE(session_->Simulation().IntervalMs(), 7000u);
  }
  {  // typed and closed without OK: the text stays, the interval does not change
    QString shown;
    ModalDriver driver;
    driver.Then("Delay", [&](QWidget* d) {
      shown = spin->text();
      // Steps the 7 to 8, a change that the interval must not follow, as close() rejects the
      // dialog.
      QTest::keyClick(spin, Qt::Key_Up);
      d->close();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY2(driver.Done(), qPrintable(driver.Failure()));
    QCOMPARE(shown, QString("7"));
    QCOMPARE(session_->Simulation().IntervalMs(), 7000u);
  }
  QCOMPARE(spin->text(), QString("8"));
}

// The seconds as typed, in a locale whose decimal separator is no single-byte character,
// are the text the dialog shows when it is made again from the kept text.
void TestSpeedDialog::delayTextComesBackAsTyped() {
  const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
  const QString separator = arabic.decimalPoint();
  // The test for an empty separator comes first, since front() needs at least one character. A
  // separator up to 0xFF would not show whether wider characters survive.
  if (separator.isEmpty() || separator.front().unicode() <= 0xFF) {
    QSKIP("this Qt's Arabic locale has a single-byte decimal separator");
  }
  const QString typed = "2" + separator + "5";
  {
    DelayDialog dialog(*session_, delayText_, *runner_, window_.get());
    auto* spin = Child<SpinEdit>(&dialog, "SpinEdit1");
    // Without this locale the edit would refuse the separator's key.
    spin->setLocale(arabic);
    ModalDriver driver;
    driver.Then("Delay", [&](QWidget* d) {
      spin->setText("");
      QTest::keyClicks(spin, "2");
      // The separator goes in as the text of a key event, because keyClicks works with single-byte
      // characters.
      QTest::sendKeyEvent(QTest::Click, spin, Qt::Key_unknown, separator, Qt::NoModifier);
      QTest::keyClicks(spin, "5");
      QCOMPARE(spin->text(), typed);
      QTest::mouseClick(Child<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY2(driver.Done(), qPrintable(driver.Failure()));
  }
  // The first dialog is gone by now, so the text can come only from what was kept in delayText_.
  // This edit is not given the Arabic locale, and must show the text unchanged all the same.
  DelayDialog again(*session_, delayText_, *runner_, window_.get());
  QCOMPARE(Child<SpinEdit>(&again, "SpinEdit1")->text(), typed);
}

QTEST_MAIN(TestSpeedDialog)
#include "test_speed_dialog.moc"
