// What a screen reader hears: every button, label and list of the main window has a name
// and a description, the names carry the figures as they change, what colour shows is
// said in words, and Tab reaches every command. Read through the accessibility
// interfaces, as assistive technology reads them.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QtTest>

#include "analysis/bet_words.hpp"
#include "statistics/bet_catalogue.hpp"
#include "window_fixture.hpp"

using vornix::ui::testing::ShowTable;
using vornix::ui::testing::Table;

namespace {

// Where Qt has no accessible interface for the object, a marker text comes back instead of a null
// dereference, so an exact comparison fails with that text in its message.
QString Said(QObject* object, QAccessible::Text what) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(what) : QString("<no interface>");
}
QString Name(QObject* object) {
  return Said(object, QAccessible::Name);
}
QString Description(QObject* object) {
  return Said(object, QAccessible::Description);
}

// Clicks the real buttons, so each spin passes through the window and refreshes its names without
// a separate Render().
void Spins(Table& t, std::initializer_list<int> numbers) {
  for (int n : numbers) t.Button(QStringLiteral("Btn%1").arg(n))->click();
}

}  // namespace

class TestAccessibility : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setApplicationName("Vornix"); }

  void everyButtonLabelAndListHasANameAndADescription() {
    auto t = ShowTable();
    QVERIFY(t);
    Spins(*t, {17});
    QWidget* client = t->window.centralWidget();
    int checked = 0;
    // Direct children only, so parts nested inside a list are skipped. Nothing filters on
    // visibility: hidden controls need a name and a description too.
    for (QWidget* w : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w) &&
          !qobject_cast<QAbstractItemView*>(w)) {
        continue;
      }
      ++checked;
      QVERIFY2(!Name(w).isEmpty(), qPrintable(w->objectName()));
      QVERIFY2(!Description(w).isEmpty(), qPrintable(w->objectName()));
    }
    // The 163 bet labels, 38 number buttons, 4 command buttons and 2 lists at least.
    QVERIFY2(checked >= 163 + 38 + 4 + 2, qPrintable(QString::number(checked)));
  }

  void namesCarryTheFiguresAsTheyChange() {
    auto t = ShowTable();
    QVERIFY(t);
    QCOMPARE(Name(t->Button("Btn17")), QString("17"));
    // Button names hold the spin value, and 37 is the double zero, spoken as it is written on the
    // table.
    QCOMPARE(Name(t->Button("Btn37")), QString("00"));
    // The split of 17 and 20, between their columns in the middle row.
    const int split = vornix::CatalogueIndexOfLabel("Ln2_29").value();
    // Ties the control name to its catalogue bet first, so the figures below are known to belong
    // to 17 and 20.
    QCOMPARE(QString::fromStdString(vornix::BetWords(split)), QString("Split 17 / 20"));
    QLabel* label = t->Label("Ln2_29");
    // 17 hits the split, then twelve numbers without 17 or 20 follow: a miss of 12 after 13 spins.
    Spins(*t, {17, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    QCOMPARE(Name(label), QString("Split 17 / 20: Miss 12"));
    QCOMPARE(Name(t->Label("LBr")), QString("Spins: 13"));
    Spins(*t, {20});
    QCOMPARE(Name(label), QString("Split 17 / 20: Miss 0"));
    QCOMPARE(Name(t->Label("LBr")), QString("Spins: 14"));
    t->Action("ShowCount")->trigger();
    QCOMPARE(Name(label), QString("Split 17 / 20: Count 2"));
    t->Action("ShowMaxMiss")->trigger();
    // The current miss fell to 0 with the 20, but the longest run, the twelve spins between 17 and
    // 20, stays.
    QCOMPARE(Name(label), QString("Split 17 / 20: Max. Miss 12"));
    QCOMPARE(Name(t->Label("Lred")), QString("Red: Max. Miss 2"));  // 2 and 4 after 1
    // Clearing zeroes the figures but keeps the chosen mode, so the label still speaks of Max.
    // Miss.
    t->Click("BtnClear");
    QCOMPARE(Name(label), QString("Split 17 / 20: Max. Miss 0"));
    QCOMPARE(Name(t->Label("LBr")), QString("Spins: 0"));
  }

  void whatColourShowsIsSaidInWords() {
    auto t = ShowTable();
    QVERIFY(t);
    QVERIFY(Description(t->Button("Btn17")).startsWith("Black"));
    QVERIFY(Description(t->Button("Btn19")).startsWith("Red"));
    QVERIFY(Description(t->Button("Btn0")).startsWith("Green"));
    // The gold mark of the last spin.
    Spins(*t, {19});
    QVERIFY2(Description(t->Button("Btn19")).contains("last spin"),
             qPrintable(Description(t->Button("Btn19"))));
    Spins(*t, {17});
    QVERIFY(!Description(t->Button("Btn19")).contains("last spin"));
    QVERIFY(Description(t->Button("Btn17")).contains("last spin"));

    // A miss highlighted in red, and back.
    t->window.SetHighlight(vornix::HighlightLevel::FivePercent);
    // Spins entered in the session bypass the window, hence the Render() after them. 17 was the
    // last spin before, so it now misses 200 times, a chance of (37/38)^200, about 0.5 percent.
    for (int i = 0; i < 200; ++i) t->session.EnterSpin(1);
    t->window.Render();
    QLabel* ln17 = t->Label("Ln17");
    QVERIFY2(Description(ln17).contains("Highlighted in red"), qPrintable(Description(ln17)));
    // The hit ends the run of misses, and the click redraws the window by itself.
    Spins(*t, {17});
    QVERIFY2(!Description(ln17).contains("Highlighted"), qPrintable(Description(ln17)));

    // The spin limit: LBr turns red, and says so.
    QVERIFY(!Description(t->Label("LBr")).contains("limit"));
    // Counts from the store's own total, as this test has already entered 203 spins.
    while (t->session.Scored().Store().TotalSpins() < vornix::StatisticsStore::SpinLimit) {
      t->session.EnterSpin(5);
    }
    t->window.Render();
    QVERIFY2(Description(t->Label("LBr")).contains("Spin limit reached"),
             qPrintable(Description(t->Label("LBr"))));
    QCOMPARE(Name(t->Label("LBr")), QString("Spins: 32767"));
  }

  void everyControlOfTheDialogsHasANameAndADescription() {
    auto t = ShowTable();
    QVERIFY(t);
    for (const char* command : {"Roulettewhell1", "Delay1", "About1"}) {
      QDialog* dialog = nullptr;
      // Queued before the trigger because trigger() does not return while the modal dialog is
      // open; the dialog's own event loop runs this check.
      QTimer::singleShot(0, &t->window, [&] {
        dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        for (QWidget* w : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
          if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w) &&
              !qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractSpinBox*>(w)) {
            continue;
          }
          QVERIFY2(!Name(w).isEmpty(), qPrintable(dialog->objectName() + " " + w->objectName()));
          QVERIFY2(!Description(w).isEmpty(),
                   qPrintable(dialog->objectName() + " " + w->objectName()));
        }
        // Ends the dialog's event loop, which lets the trigger() below return.
        dialog->reject();
      });
      t->Action(command)->trigger();
      // Still null if no modal dialog came up. The pointer is only tested here, not followed,
      // since the dialog may be gone by now.
      QVERIFY2(dialog, command);
    }
  }

  void theWaitingDigitIsNamed() {
    auto t = ShowTable();
    QVERIFY(t);
    // A 2 may begin a two-digit number such as 20, so it is held rather than entered at once.
    t->Key(Qt::Key_2);
    QCOMPARE(Name(t->Label("TypedPending")), QString("Waiting digit: 2"));
  }

  // Tab, from the control that has the focus at start, goes round every button and the
  // history list.
  void tabReachesEveryCommand() {
    auto t = ShowTable();
    QVERIFY(t);
    QSet<QWidget*> reached;
    QWidget* first = QApplication::focusWidget();
    QVERIFY(first);
    for (int i = 0; i < 200; ++i) {
      reached.insert(QApplication::focusWidget());
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      // Back at the start, the ring is closed; the bound of 200 ends the walk if focus never
      // returns there.
      if (QApplication::focusWidget() == first) break;
    }
    for (QWidget* w : t->window.centralWidget()->findChildren<QWidget*>()) {
      // Tab passes over hidden controls, so they are not expected among those reached.
      if (!w->isVisible()) continue;
      if (qobject_cast<QAbstractButton*>(w) || w->objectName() == "ListBox1") {
        QVERIFY2(reached.contains(w), qPrintable(w->objectName()));
      }
    }
  }
};

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
