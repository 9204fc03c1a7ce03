// Edit > Paste Spins' preview: what it shows of a pasted text, the order choice kept between
// runs, and when it refuses.

#include <QDialogButtonBox>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/paste_dialog.hpp"
#include "ui/preferences.hpp"

using vornix::kDoubleZero;
using vornix::SpinValue;
using vornix::ui::PasteSpinsDialog;
using Spins = std::vector<SpinValue>;

namespace {

// Stands in for the wheel in force when given to SetText. It turns away 00 alone and does not
// check that a value is from 0 to 36, so the texts used with it keep to that range.
bool European(SpinValue spin) {
  return spin != kDoubleZero;
}
bool American(SpinValue) {
  return true;
}

// Finds a control by its object name and type together. A miss ends the whole run through qFatal,
// so callers use the result without a null check. The dialog still owns the control.
template <typename T>
T* Child(const QWidget& dialog, const char* name) {
  auto* child = dialog.findChild<T*>(name);
  if (!child) qFatal("no control %s", name);
  return child;
}

// The spins a preview shows, its lines one under the other.
QString Lines(const QListView* view) {
  QStringList lines;
  for (int row = 0; row < view->model()->rowCount(); ++row) {
    lines << view->model()->index(row, 0).data().toString();
  }
  return lines.join('\n');
}

}  // namespace

// The order chosen in one dialog is kept in the settings that the next one reads, so a test whose
// result depends on the order sets a radio button first and does not rely on what an earlier test
// left.
class TestPasteDialog : public QObject {
  Q_OBJECT
  QTemporaryDir settings_;

 private slots:
  void initTestCase() {
    // Preferences of this test's own, never the user's.
    QVERIFY(settings_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
  }

  void showsTheSpinsInTheOrderTheyEnter_data() {
    QTest::addColumn<bool>("newestFirst");
    QTest::addColumn<QString>("preview");
    QTest::newRow("newest first") << true << "3, 00, 17";
    QTest::newRow("oldest first") << false << "17, 00, 3";
  }
  void showsTheSpinsInTheOrderTheyEnter() {
    QFETCH(bool, newestFirst);
    QFETCH(QString, preview);
    PasteSpinsDialog dialog;
    (newestFirst ? Child<QRadioButton>(dialog, "PasteNewestFirst")
                 : Child<QRadioButton>(dialog, "PasteOldestFirst"))
        ->setChecked(true);
    // The comma and the semicolon both part the spins here, and 00 must come back as kDoubleZero,
    // apart from 0. The order is chosen before the text is given.
    dialog.SetText("17, 00; 3", American, 100);
    QCOMPARE(Lines(Child<QListView>(dialog, "PasteSpins")), preview);
    QVERIFY(Child<QLabel>(dialog, "PasteCount")->text().endsWith(": 3"));
    QVERIFY(dialog.Acceptable());
    QVERIFY(Child<QPushButton>(dialog, "PasteOk")->isEnabled());
    // The spins to enter run oldest to newest. With the newest first in the text, its last piece,
    // 3, is the oldest and enters first.
    const Spins expected = newestFirst ? Spins{3, kDoubleZero, 17} : Spins{17, kDoubleZero, 3};
    QCOMPARE(dialog.SpinsToEnter(), expected);
  }

  // A long list is shown whole, a line of twenty spins each, in the order they enter.
  void showsALongListInLines() {
    PasteSpinsDialog dialog;
    Child<QRadioButton>(dialog, "PasteOldestFirst")->setChecked(true);
    QStringList pieces;
    // The remainder keeps each number from 0 to 36: the 45 pieces run from 0 to 36 and then from 0
    // to 7.
    for (int i = 0; i < 45; ++i) pieces << QString::number(i % 37);
    dialog.SetText(pieces.join(' '), American, 100);
    const QStringList lines = Lines(Child<QListView>(dialog, "PasteSpins")).split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], pieces.mid(0, 20).join(", "));
    QCOMPARE(lines[1], pieces.mid(20, 20).join(", "));
    // The last line is a short one: 45 - 2 * 20 leaves five spins, 3 to 7.
    QCOMPARE(lines[2], pieces.mid(40).join(", "));
    QCOMPARE(dialog.SpinsToEnter().size(), std::size_t{45});
  }

  // No OK is pressed in either block, so the choice must be stored by the button's change or the
  // dialog's end. Each block's end destroys its dialog, so the second can know the choice only
  // from the preferences.
  void theOrderChosenIsKeptForTheNextPaste() {
    {
      PasteSpinsDialog dialog;
      Child<QRadioButton>(dialog, "PasteOldestFirst")->setChecked(true);
    }
    {
      PasteSpinsDialog dialog;
      QVERIFY(Child<QRadioButton>(dialog, "PasteOldestFirst")->isChecked());
      Child<QRadioButton>(dialog, "PasteNewestFirst")->setChecked(true);
    }
    QVERIFY(vornix::ui::Preferences().PasteNewestFirst());
  }

  void listsWhatItCannotReadWithItsPlace() {
    PasteSpinsDialog dialog;
    // Pieces are counted from 1 and those that were read count too: 5 is piece 2, so red is piece
    // 3, at column 9 of its line.
    dialog.SetText("Last: 5 red\n32", American, 100);
    QCOMPARE(Child<QPlainTextEdit>(dialog, "PasteUnread")->toPlainText(),
             QString("piece 1, line 1, column 1: Last:\npiece 3, line 1, column 9: red"));
    QVERIFY(Child<QLabel>(dialog, "PasteUnreadCaption")->text().endsWith(": 2"));
    // Stray words do not stop the spins that were read.
    QVERIFY(dialog.Acceptable());
  }

  void refusesTheWholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("a number the wheel lacks")
        << "1 00 2" << 100
        << "The wheel in force has no 00 (spin 2 of the list): nothing is entered.";
    QTest::newRow("more than the record takes")
        << "1 2 3" << 2
        << "The record has room for 2 more spins and the list holds 3: nothing is entered.";
    // Room for one has a row of its own because the message then says "spin" and not "spins".
    QTest::newRow("more than the record takes, with room for one")
        << "1 2" << 1
        << "The record has room for 1 more spin and the list holds 2: nothing is entered.";
    // A text without spins cannot be entered, yet the refusal stays empty.
    QTest::newRow("no spins") << "red black" << 100 << "";
    QTest::newRow("empty") << "" << 100 << "";
  }
  void refusesTheWholeText() {
    QFETCH(QString, text);
    QFETCH(int, room);
    QFETCH(QString, refusal);
    PasteSpinsDialog dialog;
    dialog.SetText(text, European, static_cast<std::size_t>(room));
    QVERIFY(!dialog.Acceptable());
    QVERIFY(!Child<QPushButton>(dialog, "PasteOk")->isEnabled());
    // It is all or nothing: in "1 00 2" the 1 and the 2 are on the wheel, but they are not handed
    // over either.
    QVERIFY(dialog.SpinsToEnter().empty());
    QCOMPARE(Child<QLabel>(dialog, "PasteRefusal")->text(), refusal);
  }

  void aFullRecordOfSpinsIsShownWhole() {
    QString text;
    for (int i = 0; i < 32767; ++i) text += QString::number(i % 37) + ' ';
    PasteSpinsDialog dialog;
    // The room equals the number of spins exactly, so the limit itself must still be accepted. The
    // space after the last number must not count as a piece.
    dialog.SetText(text, European, 32767);
    QVERIFY(dialog.Acceptable());
    QCOMPARE(dialog.SpinsToEnter().size(), std::size_t{32767});
  }
};

QTEST_MAIN(TestPasteDialog)
#include "test_paste_dialog.moc"
