// The wheel dialog, the Speed dialog, the About box and the help window.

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
using vornix::ui::testing::WorkingFolder;

namespace {

// Types text a character at a time, any character (QTest's own typing knows ASCII only).
void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

template <typename T>
T* Child(QWidget* parent, const char* name) {
  T* child = parent->findChild<T*>(name);
  if (!child) qFatal("no control %s", name);
  return child;
}

}  // namespace

class TestDialogs : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void dialogWindows_data();
  void dialogWindows();
  void focusOrder_data();
  void focusOrder();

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

  void aboutCloses_data();
  void aboutCloses();

  void helpOpensAtContents();
  void helpLinksResolveAndReachEveryPage();
  void helpWheelStringsParse();

 private:
  QDialog* MakeDialog(const QString& name);

  WorkingFolder dir_;
  std::unique_ptr<QWidget> window_;
  std::unique_ptr<Session> session_;
  std::string delayText_;  // the window's kept Delay text
  std::unique_ptr<vornix::ui::CommandRunner> runner_;
};

void TestDialogs::initTestCase() {
  QStandardPaths::setTestModeEnabled(true);
  QApplication::setApplicationName("Vornix");
  QVERIFY(dir_.Enter());
}

void TestDialogs::init() {
  window_ = std::make_unique<QWidget>();
  session_ = std::make_unique<Session>();
  delayText_ = "1";
  runner_ = std::make_unique<vornix::ui::CommandRunner>(window_.get(), [] {});
}

void TestDialogs::cleanup() {
  runner_.reset();
  window_.reset();
  session_.reset();
}

QDialog* TestDialogs::MakeDialog(const QString& name) {
  if (name == "Whell") return new WheelDialog(*session_, *runner_, window_.get());
  if (name == "Delay") return new DelayDialog(*session_, delayText_, *runner_, window_.get());
  return new AboutDialog(window_.get());
}

// ---- Look

void TestDialogs::dialogWindows_data() {
  QTest::addColumn<QString>("dialog");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QSize>("outerSize");
  QTest::addColumn<QPoint>("screenPosition");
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
  QCOMPARE(d->size() + QSize(vornix::ui::kFrameWidth, vornix::ui::kFrameHeight), outerSize);
  QCOMPARE(d->pos(), screenPosition);
  QCOMPARE(d->font().pixelSize(), 11);
  // Shown, it stays where it was placed instead of centring over its parent.
  d->show();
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
  QVERIFY(QTest::qWaitForWindowActive(d));
  // The first control of the order has the focus when the dialog opens.
  QVERIFY(d->focusWidget());
  QCOMPARE(d->focusWidget()->objectName(), order.first());
  QStringList seen;
  QWidget* w = Child<QWidget>(d, qPrintable(order.first()));
  for (int guard = 0; guard < 200 && seen.size() < order.size(); ++guard) {
    if (order.contains(w->objectName()) && !seen.contains(w->objectName())) {
      seen << w->objectName();
    }
    w = w->nextInFocusChain();
  }
  QCOMPARE(seen, order);
}

// ---- Wheel dialog

void TestDialogs::wheelPresetsAreReadOnly() {
  WheelDialog dialog(*session_, *runner_, window_.get());
  auto* american = Child<QLineEdit>(&dialog, "American");
  auto* european = Child<QLineEdit>(&dialog, "European");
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

void TestDialogs::wheelRadioReportsOnlyWhenTheMarkMoves() {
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
  QCOMPARE(selected.count(), 1);
  QCOMPARE(session_->Wheel().selected, WheelKind::European);
  QVERIFY(european->isChecked());
  QVERIFY(!american->isChecked());

  QTest::mouseClick(european, Qt::LeftButton);
  QCOMPARE(selected.count(), 1);

  // The arrow keys move the mark within the group, and that is a choice too.
  dialog.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&dialog));
  european->setFocus();
  QTest::keyClick(european, Qt::Key_Down);
  QCOMPARE(selected.count(), 2);
  QCOMPARE(session_->Wheel().selected, WheelKind::CustomA);
}

void TestDialogs::wheelSelectionTakesEffectWhileOpen() {
  session_->SelectWheel(WheelKind::American);
  session_->EnterSpin(17);
  WheelDialog dialog(*session_, *runner_, window_.get());
  QSignalSpy selected(&dialog, &WheelDialog::wheelSelected);
  TableLayout layoutSeen = TableLayout::American;
  bool stillOpen = false;
  connect(&dialog, &WheelDialog::wheelSelected, this, [&] {
    layoutSeen = session_->Wheel().layout;
    stillOpen = dialog.isVisible();
  });

  ModalDriver driver;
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
  QCOMPARE(session_->Wheel().Pockets(), 37);
  QCOMPARE(session_->Wheel().order[0], 5);
  // A change of wheel leaves the record alone.
  QCOMPARE(session_->Scored().Store().TotalSpins(), 1);
  QCOMPARE(session_->Scored().History().size(), std::size_t{1});
}

void TestDialogs::wheelCustomStringTakesEffectOnlyWhenChosenAnew() {
  session_->SelectWheel(WheelKind::American);
  WheelDialog dialog(*session_, *runner_, window_.get());
  dialog.show();
  auto* edit = Child<QLineEdit>(&dialog, "ACustom");
  auto* customA = Child<QRadioButton>(&dialog, "RadioButton3");
  const vornix::WheelOrder american = session_->Wheel().order;

  QTest::keyClicks(edit, "1,2,3");
  QCOMPARE(session_->Wheel().customA, "1,2,3");  // the edit's text, as typed
  QCOMPARE(session_->Wheel().order, american);   // but not yet in use

  QTest::mouseClick(customA, Qt::LeftButton);
  QCOMPARE(session_->Wheel().order[2], 3);
  QCOMPARE(session_->Wheel().order[3], 0);

  QTest::keyClicks(edit, ",4");
  QTest::mouseClick(customA, Qt::LeftButton);  // carries the mark: nothing
  QCOMPARE(session_->Wheel().order[3], 0);

  QTest::mouseClick(Child<QRadioButton>(&dialog, "RadioButton1"), Qt::LeftButton);
  QTest::mouseClick(customA, Qt::LeftButton);
  QCOMPARE(session_->Wheel().order[3], 4);
}

void TestDialogs::wheelBadCustomString_data() {
  QTest::addColumn<QString>("radio");
  QTest::addColumn<QString>("edit");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message");
  QTest::addColumn<int>("kept");  // entries before the bad field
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

void TestDialogs::wheelBadCustomString() {
  QFETCH(QString, radio);
  QFETCH(QString, edit);
  QFETCH(QString, text);
  QFETCH(QString, message);
  QFETCH(int, kept);
  // Start from a wheel of the other layout, so a layout change would show.
  const WheelKind before = radio == "RadioButton4" ? WheelKind::American : WheelKind::European;
  session_->SelectWheel(before);
  const TableLayout layout = session_->Wheel().layout;
  const auto sectorTexts = session_->Wheel().sectorTexts;
  WheelDialog dialog(*session_, *runner_, window_.get());
  QSignalSpy selected(&dialog, &WheelDialog::wheelSelected);
  dialog.show();
  Child<QLineEdit>(&dialog, qPrintable(edit))->setText(text);

  BoxSeen box;
  ModalDriver driver;
  driver.Then("GeneralErrorBox", ReadThenPress(box));
  QTest::mouseClick(Child<QRadioButton>(&dialog, qPrintable(radio)), Qt::LeftButton);
  QVERIFY2(driver.Done(), qPrintable(driver.Failure()));

  QCOMPARE(box.text, message);
  QCOMPARE(box.title, QString("Vornix"));
  QCOMPARE(box.icon, QMessageBox::Critical);
  QCOMPARE(selected.count(), 1);
  // The mark stays on the button clicked; layout and pocket texts stay as they were.
  QVERIFY(Child<QRadioButton>(&dialog, qPrintable(radio))->isChecked());
  QCOMPARE(session_->Wheel().selected,
           radio == "RadioButton4" ? WheelKind::CustomE : WheelKind::CustomA);
  QCOMPARE(session_->Wheel().layout, layout);
  QVERIFY(session_->Wheel().sectorTexts == sectorTexts);
  QCOMPARE(session_->Wheel().order[0], 7);
  for (int p = kept; p < vornix::WheelOrder::kSize; ++p) QCOMPARE(session_->Wheel().order[p], 0);
}

void TestDialogs::wheelSyncFromSession() {
  WheelDialog dialog(*session_, *runner_, window_.get());
  QSignalSpy selected(&dialog, &WheelDialog::wheelSelected);
  session_->SetCustomA("9,8");
  session_->SetCustomE("1,2,3");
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
  QVERIFY(Child<QRadioButton>(&dialog, "RadioButton1")->isChecked());
  QVERIFY(!Child<QRadioButton>(&dialog, "RadioButton4")->isChecked());
  QCOMPARE(selected.count(), 0);
}

void TestDialogs::wheelCustomEditsKeepEveryByte() {
  // Longer than a line edit takes by default, and with bytes above 127.
  std::string longText;
  for (int i = 0; i < 8000; ++i) longText += "12,5,";
  longText += "\xE9\xFF";
  session_->SetCustomA(longText);
  WheelDialog dialog(*session_, *runner_, window_.get());
  dialog.show();
  auto* a = Child<QLineEdit>(&dialog, "ACustom");
  QCOMPARE(a->text().size(), qsizetype(longText.size()));
  QTest::keyClick(a, Qt::Key_End);
  QTest::keyClicks(a, "x");
  QCOMPARE(session_->Wheel().customA, longText + "x");

  // A character that a single-byte file cannot hold is refused rather than changed.
  auto* e = Child<QLineEdit>(&dialog, "ECustom");
  Type(e, QString::fromUtf8("1\u00e9\u20ac"));
  QCOMPARE(e->text(), QString::fromUtf8("1\u00e9"));
  QCOMPARE(session_->Wheel().customE, "1\xE9");
}

void TestDialogs::wheelOkOnlyCloses_data() {
  QTest::addColumn<bool>("byEnter");
  QTest::newRow("OK button") << false;
  QTest::newRow("Enter in an edit") << true;
}

void TestDialogs::wheelOkOnlyCloses() {
  QFETCH(bool, byEnter);
  session_->SelectWheel(WheelKind::American);
  WheelDialog dialog(*session_, *runner_, window_.get());
  QSignalSpy selected(&dialog, &WheelDialog::wheelSelected);
  ModalDriver driver;
  driver.Then("Whell", [&](QWidget* d) {
    auto* edit = Child<QLineEdit>(d, "ECustom");
    QTest::keyClicks(edit, "1,2");
    if (byEnter) {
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
  QCOMPARE(Child<QLineEdit>(&dialog, "ECustom")->text(), QString("1,2"));
}

// ---- Speed dialog

void TestDialogs::spinEditTyping_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("refused");
  QTest::newRow("digits") << "C"
                          << "120"
                          << "120" << 0;
  QTest::newRow("signs") << "C"
                         << "+-5"
                         << "+-5" << 0;
  QTest::newRow("point in C") << "C"
                              << "1.5"
                              << "1.5" << 0;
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
  QTest::newRow("hex prefix") << "C"
                              << "$A"
                              << "" << 2;
}

void TestDialogs::spinEditTyping() {
  QFETCH(QString, locale);
  QFETCH(QString, keys);
  QFETCH(QString, text);
  QFETCH(int, refused);
  DelayDialog dialog(*session_, delayText_, *runner_, window_.get());
  auto* spin = Child<SpinEdit>(&dialog, "SpinEdit1");
  spin->setLocale(QLocale(locale));
  QSignalSpy beeps(spin, &SpinEdit::refused);
  dialog.show();
  spin->setText("");
  QTest::keyClicks(spin, keys);
  QCOMPARE(spin->text(), text);
  QCOMPARE(beeps.count(), refused);
}

void TestDialogs::spinEditSteps_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<int>("key");
  QTest::addColumn<QString>("after");
  QTest::newRow("up") << "5" << int(Qt::Key_Up) << "6";
  QTest::newRow("down") << "5" << int(Qt::Key_Down) << "4";
  QTest::newRow("below zero") << "0" << int(Qt::Key_Down) << "-1";
  QTest::newRow("sign") << "+7" << int(Qt::Key_Down) << "6";
  QTest::newRow("leading zeros") << "007" << int(Qt::Key_Up) << "8";
  QTest::newRow("empty reads 0") << "" << int(Qt::Key_Up) << "1";
  QTest::newRow("fraction reads 0") << "1.5" << int(Qt::Key_Up) << "1";
  QTest::newRow("hexadecimal") << "$A" << int(Qt::Key_Up) << "11";
  QTest::newRow("largest") << "2147483647" << int(Qt::Key_Up) << "2147483647";
  QTest::newRow("smallest") << "-2147483648" << int(Qt::Key_Down) << "-2147483648";
  QTest::newRow("page keys do not step") << "5" << int(Qt::Key_PageUp) << "5";
}

void TestDialogs::spinEditSteps() {
  QFETCH(QString, before);
  QFETCH(int, key);
  QFETCH(QString, after);
  DelayDialog dialog(*session_, delayText_, *runner_, window_.get());
  auto* spin = Child<SpinEdit>(&dialog, "SpinEdit1");
  spin->setLocale(QLocale::c());
  dialog.show();
  spin->setText(before);
  QTest::keyClick(spin, Qt::Key(key));
  QCOMPARE(spin->text(), after);
  // The arrow buttons step the same way.
  spin->setText(before);
  spin->stepBy(key == Qt::Key_Down ? -1 : key == Qt::Key_Up ? 1 : 0);
  if (key == Qt::Key_Up || key == Qt::Key_Down) QCOMPARE(spin->text(), after);
}

void TestDialogs::delayIntervalOfText_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("accepted");
  QTest::addColumn<uint>("interval");  // of the simulation, once the session has it
  const auto row = [](const char* text, bool accepted, uint interval) {
    QTest::newRow(*text ? text : "(empty)") << QString(text) << accepted << interval;
  };
  row("0", true, 1u);
  row("3", true, 3000u);
  row("1", true, 1000u);
  row("+2", true, 2000u);
  row(" 4", true, 4000u);
  row("$A", true, 10000u);
  row("-0", true, 1u);
  row("4294967", true, 4294967000u);
  // Not a whole number: counts as 0.
  row("", true, 1u);
  row("1.5", true, 1u);
  row("1,5", true, 1u);
  row("abc", true, 1u);
  row("3 ", true, 1u);
  row("99999999999", true, 1u);
  // Negative, or too many milliseconds for the timer: the interval stays.
  row("-1", false, 7000u);
  row("-4294967", false, 7000u);
  row("4294968", false, 7000u);
  row("2147483647", false, 7000u);
  row("-2147483648", false, 7000u);
  row("$FFFFFFFF", false, 7000u);
}

void TestDialogs::delayIntervalOfText() {
  QFETCH(QString, text);
  QFETCH(bool, accepted);
  QFETCH(uint, interval);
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

void TestDialogs::delayOk_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<uint>("interval");
  QTest::addColumn<QString>("message");  // empty: no error
  QTest::newRow("three seconds") << "3" << 3000u << "";
  QTest::newRow("zero") << "0" << 1u << "";
  QTest::newRow("empty") << "" << 1u << "";
  QTest::newRow("fraction") << "1.5" << 1u << "";
  QTest::newRow("largest") << "4294967" << 4294967000u << "";
  QTest::newRow("too large") << "4294968" << 1000u << "Delay must be from 0 to 4294967 seconds.";
  QTest::newRow("negative") << "-1" << 1000u << "Delay must be from 0 to 4294967 seconds.";
}

void TestDialogs::delayOk() {
  QFETCH(QString, text);
  QFETCH(uint, interval);
  QFETCH(QString, message);
  DelayDialog dialog(*session_, delayText_, *runner_, window_.get());
  Child<SpinEdit>(&dialog, "SpinEdit1")->setLocale(QLocale::c());

  BoxSeen box;
  bool dialogClosedFirst = false;
  ModalDriver driver;
  driver.Then("Delay", [&](QWidget* d) {
    auto* spin = Child<SpinEdit>(d, "SpinEdit1");
    spin->setText("");
    QTest::keyClicks(spin, text);
    QTest::mouseClick(Child<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
  });
  if (!message.isEmpty()) {
    driver.Then("GeneralErrorBox", [&](QWidget* w) {
      box = ReadBox(w);
      dialogClosedFirst = !dialog.isVisible();
      Press(w, QMessageBox::Ok);
    });
  }
  QCOMPARE(dialog.exec(), int(QDialog::Accepted));
  QVERIFY2(driver.Done(), qPrintable(driver.Failure()));
  QCOMPARE(session_->Simulation().IntervalMs(), interval);
  if (!message.isEmpty()) {
    QCOMPARE(box.text, message);
    QCOMPARE(box.title, QString("Vornix"));
    QVERIFY(dialogClosedFirst);
  }
}

void TestDialogs::delayKeepsItsTextForTheRun() {
  DelayDialog dialog(*session_, delayText_, *runner_, window_.get());
  auto* spin = Child<SpinEdit>(&dialog, "SpinEdit1");
  QCOMPARE(spin->text(), QString("1"));

  {  // typed and confirmed
    ModalDriver driver;
    driver.Then("Delay", [&](QWidget* d) {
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
void TestDialogs::delayTextComesBackAsTyped() {
  const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
  const QString separator = arabic.decimalPoint();
  if (separator.isEmpty() || separator.front().unicode() <= 0xFF) {
    QSKIP("this Qt's Arabic locale has a single-byte decimal separator");
  }
  const QString typed = "2" + separator + "5";
  {
    DelayDialog dialog(*session_, delayText_, *runner_, window_.get());
    auto* spin = Child<SpinEdit>(&dialog, "SpinEdit1");
    spin->setLocale(arabic);
    ModalDriver driver;
    driver.Then("Delay", [&](QWidget* d) {
      spin->setText("");
      QTest::keyClicks(spin, "2");
      QTest::sendKeyEvent(QTest::Click, spin, Qt::Key_unknown, separator, Qt::NoModifier);
      QTest::keyClicks(spin, "5");
      QCOMPARE(spin->text(), typed);
      QTest::mouseClick(Child<QPushButton>(d, "BitBtn1"), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY2(driver.Done(), qPrintable(driver.Failure()));
  }
  DelayDialog again(*session_, delayText_, *runner_, window_.get());
  QCOMPARE(Child<SpinEdit>(&again, "SpinEdit1")->text(), typed);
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
  QVERIFY(qAbs(product->geometry().center().x() - about.width() / 2) <= 1);

  ModalDriver driver;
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
  const QRegularExpression link("href=\"([^\"#]*)(#([^\"]*))?\"");
  const QRegularExpression anchor("name=\"([^\"]+)\"");
  std::set<QString> pages;
  QDirIterator it(":/help");
  while (it.hasNext()) pages.insert(QFileInfo(it.next()).fileName());
  QVERIFY(pages.count("contents.html"));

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
      if (reached.insert(target).second) queue.push_back(target);
    }
  }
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
  for (std::size_t i = 2; i < strings.size(); ++i) {
    const auto parsed = vornix::ParseWheelString(strings[i]);
    if (!parsed) QFAIL(vornix::FailureText(parsed.error().failure).c_str());
    const vornix::WheelOrder& order = *parsed;
    // Each names every pocket of its wheel exactly once.
    const int pockets = i == 2 ? 38 : 37;
    std::set<int> seen;
    for (int p = 0; p < pockets; ++p) seen.insert(order[p]);
    QCOMPARE(int(seen.size()), pockets);
    QCOMPARE(*seen.rbegin(), pockets - 1);
  }
}

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
