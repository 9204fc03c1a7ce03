// File > Import Spins' dialog: the column and header it offers first, what a change of
// either reads, and its refusals.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/import_dialog.hpp"

using vornix::kDoubleZero;
using vornix::SpinValue;
using vornix::ui::ImportSpinsDialog;
using Spins = std::vector<SpinValue>;

namespace {

// Stands in for the wheel's own check. It turns down only the double zero, so "00" in a file
// counts as a number this wheel lacks.
bool European(SpinValue spin) {
  return spin != kDoubleZero;
}

// Looks a control up by object name and type. A missing name, or one on a control of another type,
// ends the whole run through qFatal, so callers use the result without a null check.
template <typename T>
T* Child(const QWidget& dialog, const char* name) {
  auto* child = dialog.findChild<T*>(name);
  if (!child) qFatal("no control %s", name);
  return child;
}

}  // namespace

class TestImportDialog : public QObject {
  Q_OBJECT
  QTemporaryDir settings_;

 private slots:
  void initTestCase() {
    QVERIFY(settings_.isValid());
    // QSettings objects that already exist keep their place, so the path is set before any test
    // makes a dialog.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
  }

  void offersTheColumnOfSpinsAndItsHeader_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("header");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    // The line end after 0 starts no fourth row.
    QTest::newRow("a column of numbers") << QByteArray("17\r\n5\r\n0\r\n") << 0 << false << 3 << 1;
    // Columns count from 0 and the header counts as a row: Number is column 1, and one header with
    // two spins makes 3 rows.
    QTest::newRow("a spreadsheet with a header")
        << QByteArray("Time;Number;Colour\n12:01;17;black\n12:02;5;red\n") << 1 << true << 3 << 3;
    // The quotes must come off before the fields are judged: "n" makes the first row a header and
    // "3" is then a spin.
    QTest::newRow("tabs, quoted") << QByteArray("\"n\"\t\"when\"\n\"3\"\t\"now\"\n") << 0 << true
                                  << 2 << 2;
  }
  void offersTheColumnOfSpinsAndItsHeader() {
    QFETCH(QByteArray, file);
    QFETCH(int, column);
    QFETCH(bool, header);
    QFETCH(int, rows);
    QFETCH(int, columns);
    ImportSpinsDialog dialog;
    dialog.SetFile(file.toStdString(), European, 100);
    QCOMPARE(Child<QComboBox>(dialog, "ImportColumn")->currentIndex(), column);
    QCOMPARE(Child<QCheckBox>(dialog, "ImportHeader")->isChecked(), header);
    QCOMPARE(Child<QTableWidget>(dialog, "ImportRows")->rowCount(), rows);
    QCOMPARE(Child<QTableWidget>(dialog, "ImportRows")->columnCount(), columns);
    QVERIFY(dialog.Acceptable());
    QVERIFY(Child<QPushButton>(dialog, "ImportOk")->isEnabled());
  }

  void readsTheColumnAndHeaderChosen() {
    ImportSpinsDialog dialog;
    // The order is fixed before the file is set, so the first comparison doesn't rest on the order
    // the dialog opens with.
    Child<QRadioButton>(dialog, "ImportOldestFirst")->setChecked(true);
    dialog.SetFile("1,20\n2,21\n3,22\n", European, 100);
    QCOMPARE(dialog.SpinsToEnter(), (Spins{1, 2, 3}));
    Child<QComboBox>(dialog, "ImportColumn")->setCurrentIndex(1);
    QCOMPARE(dialog.SpinsToEnter(), (Spins{20, 21, 22}));
    // Ticking the header drops the first row from the spins, number or not: 20 goes, 21 and 22
    // stay.
    Child<QCheckBox>(dialog, "ImportHeader")->setChecked(true);
    QCOMPARE(dialog.SpinsToEnter(), (Spins{21, 22}));
    // Newest first means the top row is the latest spin, so the rows are entered from the bottom
    // up: 21, 22 becomes 22, 21.
    Child<QRadioButton>(dialog, "ImportNewestFirst")->setChecked(true);
    QCOMPARE(dialog.SpinsToEnter(), (Spins{22, 21}));
  }

  void refusesANumberTheWheelLacks() {
    ImportSpinsDialog dialog;
    // The 5 alone would do; one number the wheel lacks bars the whole file.
    dialog.SetFile("5\n00\n", European, 100);
    QVERIFY(!dialog.Acceptable());
    QVERIFY(!Child<QPushButton>(dialog, "ImportOk")->isEnabled());
    QVERIFY(Child<QLabel>(dialog, "ImportRefusal")->text().contains("has no 00"));
  }

  void namesAnUnreadFieldByRowAndColumn() {
    ImportSpinsDialog dialog;
    // Rows and columns are named from 1 and the header is counted, so red stands in row 3. The
    // words under "when" are not reported, as that column isn't the one read.
    dialog.SetFile("n;when\n5;now\nred;later\n", European, 100);
    QCOMPARE(Child<QPlainTextEdit>(dialog, "ImportUnread")->toPlainText(),
             QString("row 3, column 1: red"));
  }

  void aFileWithoutSpinsOffersNothing() {
    ImportSpinsDialog dialog;
    dialog.SetFile("", European, 100);
    QVERIFY(!dialog.Acceptable());
    // The first field names no spin, so it is taken for a header; the row below is not read.
    dialog.SetFile("a,b\nc,d\n", European, 100);
    QVERIFY(!dialog.Acceptable());
    // Only c is counted: a went as the header, and b and d lie outside the column read.
    QCOMPARE(Child<QLabel>(dialog, "ImportUnreadCaption")->text(), QString("Not read: 1"));
  }
};

QTEST_MAIN(TestImportDialog)
#include "test_import_dialog.moc"
