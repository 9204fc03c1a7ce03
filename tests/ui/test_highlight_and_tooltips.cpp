// The meaning of the table's labels: each label's tooltip, worked out when it is shown,
// and Options > Highlight unusual misses, kept in the program's own preferences.
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QSettings>
#include <QToolTip>
#include <QtTest>

#include "analysis/bias_test.hpp"
#include "ui/help_window.hpp"
#include "ui/preferences.hpp"
#include "ui/table_layout.hpp"
#include "window_fixture.hpp"

using vornix::ui::testing::kPrivateUserFolders;
using vornix::ui::testing::ShowTable;
using vornix::ui::testing::Table;
using vornix::ui::testing::WorkingFolder;

namespace {

// The tooltip a label shows when the mouse rests on it.
QString TooltipOf(QLabel* label) {
  // sendEvent runs the label's handler before it returns, so the text can be read straight away
  // from QToolTip, which holds one tooltip for the whole application. The event carries the centre
  // in both label and screen coordinates, as a real hover would.
  const QPoint centre = label->rect().center();
  QHelpEvent event(QEvent::ToolTip, centre, label->mapToGlobal(centre));
  QApplication::sendEvent(label, &event);
  const QString text = QToolTip::text();
  QToolTip::hideText();
  return text;
}

// Background and text must both match: a label with only its background in red does not count as
// highlighted.
bool IsRed(const QLabel* label) {
  return label->palette().color(QPalette::Window) == vornix::ui::kRed &&
         label->palette().color(QPalette::WindowText) == QColor(Qt::white);
}

}  // namespace

// Each test shows its own table through ShowTable and drives it by object names: buttons add
// spins, actions change the mode or the level. What outlives a window is the stored preferences,
// so init() empties them before each test; otherwise a level chosen in one test would still be on
// in the next.
class TestHighlightAndTooltips : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    QApplication::setApplicationName("Vornix");
    QVERIFY(dir_.Enter());  // no VNX.INI leaks in
    // The window fixture points the preferences at a folder of this test program alone.
    const QString preferences = QSettings("Vornix", "Vornix").fileName();
    // init() clears this store before each test. A failure here ends the run before any test
    // function starts, so preferences outside the private folder are never erased.
    QVERIFY2(preferences.startsWith(kPrivateUserFolders.config()), qPrintable(preferences));
  }
  void init() { QSettings("Vornix", "Vornix").clear(); }

  void tooltipIsWorkedOutWhenShown();
  void tooltipOfEveryLabelNamesItsBet();
  void tooltipSaysWhenABetCannotWin();

  void highlightIsOffAtFirstAndDrawsAsBuilt();
  void highlightTurnsUnusualMissesRedUntilTheBetWins();
  void highlightWorksInEveryCounterMode();
  void highlightLevelIsStoredInThePreferencesOnly();
  void highlightWithAnUnknownStoredLevelIsOff();

  void helpUsesTheWordsOfTheHighlightAndTheVerdict();

 private:
  WorkingFolder dir_;
};

void TestHighlightAndTooltips::tooltipIsWorkedOutWhenShown() {
  auto t = ShowTable();
  QVERIFY(t);
  t->Click("Btn17");
  QLabel* ln17 = t->Label("Ln17");
  // Nothing is written into the label at a render.
  QVERIFY(ln17->toolTip().isEmpty());
  // The numbers agree with one spin on 38 pockets: 1/38 is 0.026 expected wins, shown as 0, and
  // 1.96 standard deviations of 0.16 above that give 0.34, shown as 0.3. A miss of 0 has chance
  // (37/38)^0, hence 100%.
  QCOMPARE(TooltipOf(ln17), QString("Number 17\n"
                                    "Miss 0, Max. Miss 0, Count 1\n"
                                    "Expected gap between wins: 38 spins\n"
                                    "Count 1 against 0 expected (95% band 0 to 0.3)\n"
                                    "Chance of the current miss: 100%\n"
                                    "Chance of the longest miss: 100%"));
  // Two spins won by another number take 17 from miss 0 to miss 2. The next hover must show that
  // although the label's own toolTip() stays empty.
  t->Click("Btn5");
  t->Click("Btn5");
  QVERIFY(TooltipOf(ln17).contains("Miss 2, Max. Miss 2, Count 1"));
  QVERIFY(ln17->toolTip().isEmpty());
}

void TestHighlightAndTooltips::tooltipOfEveryLabelNamesItsBet() {
  auto t = ShowTable();
  QVERIFY(t);
  QCOMPARE(TooltipOf(t->Label("Ln2_29")).section('\n', 0, 1),
           QString("Split 17 / 20\nNumbers: 17 20"));
  QCOMPARE(TooltipOf(t->Label("L4_1")).section('\n', 0, 0), QString("Corner 1-2-4-5"));
  QCOMPARE(TooltipOf(t->Label("L5c")).section('\n', 0, 0), QString("Street 13-14-15"));
  QCOMPARE(TooltipOf(t->Label("L2_5")).section('\n', 0, 0),
           QString::fromUtf8("Six line 13\u201318"));
  QCOMPARE(TooltipOf(t->Label("Lred")).section('\n', 0, 0), QString("Red"));
  QCOMPARE(TooltipOf(t->Label("L2rd")).section('\n', 0, 0), QString("2nd dozen"));
  QCOMPARE(TooltipOf(t->Label("LSec3_2")).section('\n', 0, 0),
           QString("Sector 2 of 3: 0 3 4 7 12 15 19 21 26 28 32 35"));
  // No spin has been entered, so each bet of the catalogue must report three zeros. The bet's
  // label doubles as the object name of its widget, and the message names the one that fails.
  for (const auto& bet : vornix::BetCatalogue()) {
    const QString tip = TooltipOf(t->Label(QString::fromStdString(bet.label)));
    QVERIFY2(tip.contains("Miss 0, Max. Miss 0, Count 0"),
             qPrintable(QString::fromStdString(bet.label) + ": " + tip));
  }
}

void TestHighlightAndTooltips::tooltipSaysWhenABetCannotWin() {
  auto t = ShowTable();
  QVERIFY(t);
  t->ChooseWheel(vornix::WheelKind::European);
  // Ln37 is hidden in the European layout, but 0-00 still shows: it wins only on 0 now.
  QVERIFY(TooltipOf(t->Label("Ln2_0")).contains("Expected gap between wins: 37 spins"));
  QVERIFY(TooltipOf(t->Label("Ln37")).endsWith("This bet cannot win on the wheel in force."));
}

void TestHighlightAndTooltips::highlightIsOffAtFirstAndDrawsAsBuilt() {
  auto t = ShowTable();
  QVERIFY(t);
  QVERIFY(t->Action("HighlightOff")->isChecked());
  const QPalette built = t->Label("Lred")->palette();
  // (20/38)^12 is about 0.045%, below even the 0.1% level, so an unchanged palette can only mean
  // that highlighting is off, not that the miss was too short.
  for (int i = 0; i < 12; ++i) t->Click("Btn0");  // Red and Black miss 12 spins
  QCOMPARE(t->Label("Lred")->palette(), built);
}

void TestHighlightAndTooltips::highlightTurnsUnusualMissesRedUntilTheBetWins() {
  auto t = ShowTable();
  QVERIFY(t);
  QLabel* red = t->Label("Lred");
  QLabel* black = t->Label("Lblack");
  const QPalette built = red->palette();
  t->Action("Highlight5")->trigger();
  QVERIFY(t->Action("Highlight5")->isChecked());
  QVERIFY(!t->Action("HighlightOff")->isChecked());

  // (20/38)^4 = 7.7% and (20/38)^5 = 4.0%: the fifth miss of red is unusual at 5%.
  for (int i = 0; i < 4; ++i) t->Click("Btn0");
  QVERIFY(!IsRed(red));
  t->Click("Btn0");
  QVERIFY(IsRed(red));
  QVERIFY(IsRed(black));
  // (37/38)^5 is about 87.5%, far above the 5% level.
  QVERIFY(!IsRed(t->Label("Ln17")));  // a number's miss of 5 is nothing unusual
  QVERIFY(
      TooltipOf(red).endsWith("Unusual: below the 5% level. Each spin is independent: a "
                              "long miss does not make a win more likely."));

  t->Click("Btn1");  // red wins
  QVERIFY(!IsRed(red));
  QCOMPARE(red->palette(), built);
  // Black has now missed 6 spins: (20/38)^6 is about 2.1%, still under 5%.
  QVERIFY(IsRed(black));

  // At 1% black needs 8 misses; it has 6.
  t->Action("Highlight1")->trigger();
  // (20/38)^7 is about 1.1% and (20/38)^8 about 0.6%, hence the 8. No spin is entered from here
  // on, so changing the level must by itself recolour the labels.
  QVERIFY(!IsRed(black));
  t->Action("Highlight5")->trigger();
  QVERIFY(IsRed(black));
  t->Action("HighlightOff")->trigger();
  QVERIFY(!IsRed(black));
  QCOMPARE(black->palette(), t->Label("Lblack")->palette());
  QCOMPARE(red->palette(), built);
}

void TestHighlightAndTooltips::highlightWorksInEveryCounterMode() {
  auto t = ShowTable();
  QVERIFY(t);
  t->Action("Highlight01")->trigger();
  // (20/38)^11 = 0.086% < 0.1%.
  for (int i = 0; i < 11; ++i) t->Click("Btn37");
  // Ten misses would still be 0.16%, so eleven is the shortest run that qualifies. The colour must
  // follow the current miss whichever counter the labels display.
  for (const char* mode : {"ShowCount", "ShowMaxMiss", "ShowMiss"}) {
    t->Action(mode)->trigger();
    QVERIFY2(IsRed(t->Label("Lodd")), mode);
    QVERIFY2(!IsRed(t->Label("Ln2_0")), mode);  // it won every spin
  }
  t->Click("BtnClear");
  QVERIFY(!IsRed(t->Label("Lodd")));
}

void TestHighlightAndTooltips::highlightLevelIsStoredInThePreferencesOnly() {
  {
    auto t = ShowTable();
    QVERIFY(t);
    t->Action("Highlight1")->trigger();
  }
  // The level is stored as its text, not as a menu position.
  QCOMPARE(QSettings("Vornix", "Vornix").value(vornix::ui::Preferences::kHighlightKey).toString(),
           QString("1%"));
  QVERIFY(!QFile::exists(QDir(dir_.path()).filePath("VNX.INI")));
  // Nothing is handed to this second table, so its level has to come from the stored preference.
  auto again = ShowTable();
  QVERIFY(again);
  QCOMPARE(again->window.Highlight(), vornix::HighlightLevel::OnePercent);
  QVERIFY(again->Action("Highlight1")->isChecked());
  QVERIFY(!again->Action("HighlightOff")->isChecked());
}

void TestHighlightAndTooltips::highlightWithAnUnknownStoredLevelIsOff() {
  // Set before ShowTable, so that the window finds a value matching none of the levels when it
  // starts.
  QSettings("Vornix", "Vornix").setValue(vornix::ui::Preferences::kHighlightKey, "7%");
  auto t = ShowTable();
  QVERIFY(t);
  QVERIFY(t->Action("HighlightOff")->isChecked());
}

void TestHighlightAndTooltips::helpUsesTheWordsOfTheHighlightAndTheVerdict() {
  vornix::ui::HelpWindow help;  // registers the help's resource
  QFile file(":/help/meaning.html");
  QVERIFY(file.open(QIODevice::ReadOnly));
  // simplified() folds line breaks and runs of spaces into one space, so a phrase wrapped in the
  // HTML source still matches. Markup is kept, so a tag inside a quoted phrase would break the
  // match.
  const QString page = QString::fromUtf8(file.readAll()).simplified();
  QVERIFY(page.contains("each spin is independent", Qt::CaseInsensitive));
  QVERIFY(page.contains("a long miss does not make a bet more likely to win next time"));
  QVERIFY(page.contains("about one label in twenty is \"unusual\" at any moment"));
  QVERIFY(page.contains("Highlight unusual misses"));
  // The verdicts the program writes, as the page quotes them.
  vornix::ChiSquareResult none;
  // 38 numbers give 37 degrees of freedom; 950 spins are 25 per number and 190 are 5 per number.
  none.df = 37;
  none.spins = 950;
  none.neededSpins = 190;
  none.pValue = 0.41;
  QVERIFY(page.contains(QString::fromStdString(vornix::Verdict(none))));
  // Ten spins are short of the 190 needed, so there is no p-value. Only the words before the first
  // colon are compared; what follows may differ from the page.
  none.spins = 10;
  none.pValue.reset();
  QVERIFY(page.contains(QString::fromStdString(vornix::Verdict(none)).section(':', 0, 0)));
  QVERIFY(
      page.contains("\"Possible bias (p = 0.003): furthest from its expectation is 17, which "
                    "came 45 times, 25 expected; on its own p = 0.012 after correction for 37 "
                    "numbers\""));
  QVERIFY(page.contains("\"on its own not significant after correction for 37 numbers\""));
}

QTEST_MAIN(TestHighlightAndTooltips)
#include "test_highlight_and_tooltips.moc"
