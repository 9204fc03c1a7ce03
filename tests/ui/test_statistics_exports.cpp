// The statistics window's named bets and their sort, and its exports through the file
// dialogs: the table as CSV, the chart as PNG, and a failed export.

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "analysis/figure_text.hpp"
#include "analysis/gaps.hpp"
#include "analysis/wheel_audit.hpp"
#include "modal_driver.hpp"
#include "statistics_window_fixture.hpp"
#include "table/session.hpp"
#include "ui/figure_table.hpp"
#include "ui/language.hpp"
#include "ui/statistics_module.hpp"
#include "ui/statistics_window.hpp"
#include "window_fixture.hpp"

using vornix::Session;
using vornix::SpinValue;
using vornix::WheelKind;
using vornix::test::BoxSeen;
using vornix::test::ChooseFile;
using vornix::test::ModalDriver;
using vornix::test::Press;
using vornix::test::ReadBox;
using vornix::ui::StatisticsWindow;
using vornix::ui::testing::Bytes;
using vornix::ui::testing::CountsNearTheCriticalValue;
using vornix::ui::testing::EnterCounts;
using vornix::ui::testing::EnterRun;
using vornix::ui::testing::RunInPrivateFolders;
using vornix::ui::testing::StatisticsWindowFixture;

class TestStatisticsExports : public QObject, private StatisticsWindowFixture {
  Q_OBJECT

 private slots:
  void init() { Start(); }
  void cleanup() { Stop(); }

  void namedBetsAndNeighbours();
  void namedBetsSortNumerically();
  void csvExportWritesTheTableAsShown();
  void csvExportFailureShowsTheErrorBoxAndWritesNothing();
  void csvExportOfTheBiasPageHoldsItsMonteCarloFigures();
  void pngExportWritesTheChart();
};

void TestStatisticsExports::namedBetsAndNeighbours() {
  for (SpinValue spin : {0, 32, 17, 5}) session_->EnterSpin(spin);
  Open();
  ShowPage(StatisticsWindow::kNamedBetsPage);
  QCOMPARE(Rows("NamedBetsTable"), 4 + 37);
  QCOMPARE(Cell("NamedBetsTable", 0, 0), QString::fromUtf8("Voisins du zéro"));
  QCOMPARE(Cell("NamedBetsTable", 1, 0), QString("Tiers du cylindre"));
  QCOMPARE(Cell("NamedBetsTable", 2, 0), QString("Orphelins"));
  QCOMPARE(Cell("NamedBetsTable", 3, 0), QString::fromUtf8("Jeu zéro"));
  QCOMPARE(Cell("NamedBetsTable", 4, 0), QString("Neighbours of 5"));  // wheel order
  // Voisins du zero holds 0 and 32: it won spins 1 and 2, then missed 17 and 5.
  QCOMPARE(Cell("NamedBetsTable", 0, 2), QString("45.9%"));  // 17/37
  QCOMPARE(Cell("NamedBetsTable", 0, 3), QString("2"));
  QCOMPARE(Cell("NamedBetsTable", 0, 4), QString("2"));
  QCOMPARE(Cell("NamedBetsTable", 0, 5), QString("2"));
  // Orphelins holds 17 only of these: Miss 1 (after 5), Max. Miss 2 (0 and 32).
  QCOMPARE(Cell("NamedBetsTable", 2, 3), QString("1"));
  QCOMPARE(Cell("NamedBetsTable", 2, 4), QString("2"));
  QCOMPARE(Cell("NamedBetsTable", 2, 5), QString("1"));
  // Chance of the current miss of Orphelins: (29/37)^1 = 78.4%.
  QCOMPARE(Cell("NamedBetsTable", 2, 7), QString("78.4%"));
  // Its longest miss of 2 in 4 spins: 1 - P(no run of 2), by counting the 16 win/miss
  // patterns of 4 spins weighted by p = 8/37: P(no two misses in a row) =
  // p^4 + 4 p^3 q + 3 p^2 q^2 (the patterns with 0, 1 and 2 non-adjacent misses).
  const double p = 8.0 / 37;
  const double q = 1 - p;
  const double none = std::pow(p, 4) + 4 * std::pow(p, 3) * q + 3 * p * p * q * q;
  const QString csv = window_->PageCsv(StatisticsWindow::kNamedBetsPage);
  const QStringList lines = csv.split('\n', Qt::SkipEmptyParts);
  QCOMPARE(lines.first(),
           QString("bet,numbers,p,miss,max_miss,count,expected,chance_of_miss,chance_of_max_miss"));
  const QStringList orphelins = lines[3].split(',');
  QCOMPARE(orphelins[0], QString("Orphelins"));
  QCOMPARE(orphelins[1], QString("1 20 14 31 9 17 34 6"));
  QVERIFY(std::abs(orphelins[8].toDouble() - (1 - none)) < 1e-9);
  QVERIFY(std::abs(orphelins[6].toDouble() - 4 * p) < 1e-9);
}

void TestStatisticsExports::namedBetsSortNumerically() {
  // Neighbours of 26 (35 3 26 0 32) count 100, those of 5 (23 10 5 24 16) count 10, and
  // so on: as texts "100" < "10" < "9" would sort wrongly.
  EnterRun(*session_, 100, 26);
  EnterRun(*session_, 10, 5);
  EnterRun(*session_, 9, 33);
  Open();
  ShowPage(StatisticsWindow::kNamedBetsPage);
  auto* view = window_->findChild<QTableView*>("NamedBetsTable");
  QHeaderView* header = view->horizontalHeader();
  const auto clickHeader = [&](int column) {
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
  };
  // Counts as shown; chances as exported (the shown percentages are rounded), an
  // undefined one as -1.
  const auto column = [&](int c) {
    QList<double> values;
    for (int r = 0; r < view->model()->rowCount(); ++r) {
      const QModelIndex index = view->model()->index(r, c);
      if (c == 7) {
        const QString exact = index.data(vornix::ui::kCsvRole).toString();
        values << (exact.isEmpty() ? -1.0 : exact.toDouble());
      } else {
        values << index.data().toString().toDouble();
      }
    }
    return values;
  };
  for (int c : {3, 4, 5, 7}) {  // Miss, Max. Miss, Count, Chance of miss
    clickHeader(c);
    QList<double> values = column(c);
    QList<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const bool ascending = header->sortIndicatorOrder() == Qt::AscendingOrder;
    if (!ascending) std::reverse(sorted.begin(), sorted.end());
    QCOMPARE(values, sorted);
    clickHeader(c);
    values = column(c);
    std::reverse(sorted.begin(), sorted.end());
    QCOMPARE(values, sorted);
  }
  // The highest count, at the top when sorted by Count, descending.
  clickHeader(5);
  if (header->sortIndicatorOrder() == Qt::AscendingOrder) clickHeader(5);
  QCOMPARE(Cell("NamedBetsTable", 0, 5), QString("100"));
  // A live update keeps the chosen order: Tiers du cylindre holds 5, 33 and 11.
  EnterRun(*session_, 200, 11);
  window_->Render();
  QCOMPARE(Cell("NamedBetsTable", 0, 0), QString("Tiers du cylindre"));
  QCOMPARE(Cell("NamedBetsTable", 0, 5), QString("219"));
}

void TestStatisticsExports::csvExportWritesTheTableAsShown() {
  for (SpinValue spin : {17, 17, 5}) session_->EnterSpin(spin);
  Open();
  const QString target = dir_->filePath("frequencies.csv");
  QString directory;
  {
    ModalDriver driver;
    driver.Then("ExportCsvDialog", [&](QWidget* d) {
      directory = static_cast<QFileDialog*>(d)->directory().absolutePath();
      ChooseFile(d, "frequencies");
    });
    window_->findChild<QPushButton*>("ExportCsv")->click();
    QVERIFY2(driver.Done() && driver.Failure().isEmpty(), qPrintable(driver.Failure()));
  }
  QCOMPARE(directory, QDir(dir_->path()).absolutePath());

  const QList<QByteArray> lines = Bytes(target).split('\n');
  QCOMPARE(lines.size(), 1 + 37 + 1);  // header, the pockets, and the last line's end
  QCOMPARE(lines[0], QByteArray("number,position,p,count,expected,band_low,band_high,"
                                "outside_band,ci_low,ci_high,p_edge"));
  QVERIFY(lines.last().isEmpty());
  // By wheel position: 5 first; 17 at position 26. Three spins at 1/37: P(X <= 0) =
  // (36/37)^3 = 0.921 and P(X <= 1) = 0.998, so the exact band is 0 to 1 and only 17's 2
  // lies outside (a normal band, 0.08 +- 0.55, would have put 5's single spin outside too).
  const QList<QByteArray> five = lines[1].split(',');
  QCOMPARE(five[0], QByteArray("5"));
  QCOMPARE(five[1], QByteArray("0"));
  QVERIFY(std::abs(five[2].toDouble() - 1.0 / 37) < 1e-11);
  QCOMPARE(five[3], QByteArray("1"));
  QVERIFY(std::abs(five[4].toDouble() - 3.0 / 37) < 1e-11);
  QCOMPARE(five[5], QByteArray("0"));
  QCOMPARE(five[6], QByteArray("1"));
  QCOMPARE(five[7], QByteArray("no"));
  // Clopper-Pearson for 1 of 3: from 1 - 0.975^(1/3) = 0.00840, where P(X >= 1) = 2.5%, to
  // the t where P(X <= 1) = (1 - t)^3 + 3 t (1 - t)^2 = 2.5% (0.906).
  QVERIFY(std::abs(five[8].toDouble() - (1 - std::pow(0.975, 1.0 / 3))) < 1e-9);
  const double high = five[9].toDouble();
  QVERIFY2(std::abs(std::pow(1 - high, 3) + 3 * high * std::pow(1 - high, 2) - 0.025) < 1e-9,
           five[9].constData());
  const QList<QByteArray> seventeen = lines[27].split(',');
  QCOMPARE(seventeen[0], QByteArray("17"));
  QCOMPARE(seventeen[1], QByteArray("26"));
  QCOMPARE(seventeen[3], QByteArray("2"));
  QCOMPARE(seventeen[6], QByteArray("1"));
  QCOMPARE(seventeen[7], QByteArray("yes"));
  QCOMPARE(lines[2].split(',')[7], QByteArray("no"));  // 24 came never, inside the band

  // The named bets export in the order the table is sorted in.
  ShowPage(StatisticsWindow::kNamedBetsPage);
  auto* view = window_->findChild<QTableView*>("NamedBetsTable");
  view->sortByColumn(5, Qt::DescendingOrder);
  ModalDriver second;
  second.Then("ExportCsvDialog", [&](QWidget* d) { ChooseFile(d, "named.csv"); });
  window_->findChild<QPushButton*>("ExportCsv")->click();
  QVERIFY2(second.Done() && second.Failure().isEmpty(), qPrintable(second.Failure()));
  const QList<QByteArray> named = Bytes(dir_->filePath("named.csv")).split('\n');
  QCOMPARE(named.size(), 1 + 41 + 1);
  QCOMPARE(named[1].split(',')[5], QByteArray("2"));  // a set that holds 17
  QCOMPARE(QString::fromUtf8(named[1]),
           window_->PageCsv(StatisticsWindow::kNamedBetsPage).split('\n')[1]);
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files),
           QStringList({"frequencies.csv", "named.csv"}));  // no temporary file left
}

void TestStatisticsExports::csvExportFailureShowsTheErrorBoxAndWritesNothing() {
  session_->EnterSpin(12);
  Open();
  const QString target = dir_->filePath("no such folder/x.csv");
  BoxSeen box;
  ModalDriver driver;
  driver.Then("ExportCsvDialog", [&](QWidget* d) { ChooseFile(d, target); })
      .Then("GeneralErrorBox", [&](QWidget* w) {
        box = ReadBox(w);
        Press(w, QMessageBox::Ok);
      });
  window_->findChild<QPushButton*>("ExportCsv")->click();
  QVERIFY2(driver.Done() && driver.Failure().isEmpty(), qPrintable(driver.Failure()));
  QVERIFY2(box.text.startsWith("Cannot write " + QDir::toNativeSeparators(target) + ": "),
           qPrintable(box.text));
  QCOMPARE(box.icon, QMessageBox::Critical);
  QVERIFY(QDir(dir_->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

void TestStatisticsExports::csvExportOfTheBiasPageHoldsItsMonteCarloFigures() {
  // Four spins: no test has its chi^2 tail, so each verdict and Holm's p-values wait for
  // draws when the page is shown. The file gets them, never the words that stand in.
  for (SpinValue spin : {17, 17, 5, 32}) session_->EnterSpin(spin);
  Open();
  ShowPage(StatisticsWindow::kBiasPage);
  QVERIFY(window_->MonteCarloPending());
  const QString target = dir_->filePath("bias.csv");
  {
    ModalDriver driver;
    driver.Then("ExportCsvDialog", [&](QWidget* d) { ChooseFile(d, "bias"); });
    window_->findChild<QPushButton*>("ExportCsv")->click();
    QVERIFY2(driver.Done() && driver.Failure().isEmpty(), qPrintable(driver.Failure()));
  }
  QVERIFY(!window_->MonteCarloPending());
  const QList<QByteArray> lines = Bytes(target).split('\n');
  QCOMPARE(lines.size(), 1 + 4 + 1);
  for (int row = 1; row <= 4; ++row) {
    QVERIFY2(lines[row].contains(" by Monte Carlo)"), lines[row].constData());
    QVERIFY2(!lines[row].contains("working"), lines[row].constData());
    QVERIFY2(lines[row].split(',').last().toDouble() > 0, lines[row].constData());
  }
}

void TestStatisticsExports::pngExportWritesTheChart() {
  for (SpinValue spin : {17, 17, 5}) session_->EnterSpin(spin);
  Open();
  auto* png = window_->findChild<QPushButton*>("ExportPng");
  QVERIFY(png->isEnabled());
  ShowPage(StatisticsWindow::kNamedBetsPage);
  QVERIFY(!png->isEnabled());  // no chart on this page
  ShowPage(StatisticsWindow::kGapsPage);
  QVERIFY(png->isEnabled());
  ModalDriver driver;
  driver.Then("ExportPngDialog", [&](QWidget* d) { ChooseFile(d, "gaps"); });
  png->click();
  QVERIFY2(driver.Done() && driver.Failure().isEmpty(), qPrintable(driver.Failure()));
  QImage image;
  QVERIFY(image.load(dir_->filePath("gaps.png"), "PNG"));
  const QSize chart = window_->findChild<QChartView*>("GapChart")->size();
  QCOMPARE(image.size(), chart * window_->devicePixelRatio());
}

int main(int argc, char** argv) {
  return RunInPrivateFolders<TestStatisticsExports>(argc, argv);
}

#include "test_statistics_exports.moc"
