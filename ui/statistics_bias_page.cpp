/*
 * Builds the bias test page and fills it at each render. BuildBiasPage makes the labels, the two
 * table models with their views, and the tab; it has to run first, since the render methods write
 * through those pointers. RenderBias takes the audit, words the chi-square summary and verdict,
 * fills both tables, and passes the same audit to RenderAuditFigures for the labels below them.
 * Results whose Monte Carlo draws are still due appear as words in their places, so the page needs
 * another render once they are in.
 */
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <span>

#include "analysis/bias_test.hpp"
#include "analysis/figure_text.hpp"
#include "analysis/wheel_audit.hpp"
#include "ui/figure_table.hpp"
#include "ui/language.hpp"
#include "ui/statistics_parts.hpp"
#include "ui/statistics_window.hpp"
#include "ui/translated_text.hpp"

namespace vornix::ui {

using namespace statistics;

namespace {

// No value shows as a dash, so a caller can pass an optional figure straight on.
QString Figure(std::optional<double> value, int decimals) {
  return value ? LocaleFigures(Text(DecimalText(*value, decimals))) : QStringLiteral("\u2014");
}

QString Clause(std::optional<double> p) {
  return p ? LocaleFigures(Text(PValueClause(*p))) : QStringLiteral("p = \u2014");
}

// The markers %1 to %4 take the worded count, the expected number, z and the p-value clause, in
// that order; a translated pattern may move them but has to keep their numbers.
QString RunsText(const QString& pattern, const QString& runs, const RunsTest& test) {
  return pattern.arg(runs)
      .arg(Figure(test.expected, 1))
      .arg(Figure(test.z, 2))
      .arg(Clause(test.pValue));
}

}  // namespace

void StatisticsWindow::RenderAuditFigures(const WheelAudit& audit) {
  // The smallest edge a record of this length would show, as the analysis words it.
  QString power;
  // The test has one degree of freedom fewer than it has cells, so df 36 gives 37 pockets. Below
  // two cells there is nothing to compare and the line is left blank.
  const int cells = audit.numbers.test.df + 1;
  if (cells >= 2) {
    const PowerLine* seen = nullptr;
    // The last line the record reaches stays in seen, so audit.power has to run from the fewest
    // spins needed to the most. With lines needing 1000, 4000 and 16000, a record of 5000 spins
    // ends on the second.
    for (const PowerLine& line : audit.power) {
      if (audit.numbers.test.spins >= line.spinsNeeded) seen = &line;
    }
    // The chance is written as a fraction of the wheel: an edge of 0.20 on 37 pockets reads
    // 1.20/37. When no line is reached, the first one's edge is used, so audit.power must not be
    // empty here.
    const QString pocket = QStringLiteral("%1/%2")
                               .arg(LocaleFigures(Text(DecimalText(
                                   1 + (seen ? seen->edge : audit.power.front().edge), 2))))
                               .arg(cells);
    power = seen ? tr("At this record length the test would see a pocket at %1 with 80% power")
                       .arg(pocket)
                 : tr("The test would need %1 spins to see a pocket at %2 with 80% power")
                       .arg(audit.power.front().spinsNeeded)
                       .arg(pocket);
  }
  powerLine_->setText(power);

  const ArcScanResult& arc = audit.arcs;
  if (arc.z) {
    QStringList numbers;
    for (int number : arc.numbers) numbers << Text(SpinText(number));
    arcScan_->setText(
        tr("Strongest arc: %1 (%2 pockets), %3 against %4 expected, z = %5, %6 by Monte Carlo "
           "(%7 draws, seed %8)")
            .arg(numbers.join(QStringLiteral(" ")))
            .arg(arc.length)
            .arg(Counted(QT_TR_N_NOOP("%n spins"), "%n spin", arc.count))
            .arg(Figure(arc.expected, 1))
            .arg(Figure(arc.z, 2))
            .arg(audit.arcPValueDue ? tr("p being worked out") : Clause(arc.pValue))
            .arg(arc.replicates)
            .arg(arc.seed));
  } else {
    arcScan_->setText(tr("Strongest arc: none yet"));
  }

  signatureTest_->setText(SignatureText(audit.signature));

  const auto runs = [](const RunsTest& test) {
    return Counted(QT_TR_N_NOOP("%n runs"), "%n run", test.runs);
  };
  redBlackRuns_->setText(RunsText(tr("Runs of red and black: %1, %2 expected, z = %3, %4"),
                                  runs(audit.redBlack), audit.redBlack));
  highLowRuns_->setText(RunsText(tr("Runs of high and low: %1, %2 expected, z = %3, %4"),
                                 runs(audit.highLow), audit.highLow));
}

void StatisticsWindow::BuildBiasPage() {
  auto* page = new QWidget(pages_);
  page->setObjectName("BiasPage");
  auto* layout = new QVBoxLayout(page);
  chiSquare_ = new QLabel(page);
  chiSquare_->setObjectName("ChiSquare");
  verdict_ = new QLabel(page);
  verdict_->setObjectName("BiasVerdict");
  verdict_->setWordWrap(true);
  QFont bold = verdict_->font();
  bold.setBold(true);
  verdict_->setFont(bold);
  layout->addWidget(chiSquare_);
  layout->addWidget(verdict_);

  layout->addWidget(new QLabel(tr("Furthest from expectation:"), page));
  // The second list names the same columns by untranslated keys; RenderBias has to give its cells
  // in this order.
  deviations_ = new FigureTableModel({tr("Number"), tr("Count"), tr("Expected"), "z"},
                                     {"number", "count", "expected", "z"}, {0}, this);
  QTableView* deviations = NewTableView(deviations_, "DeviationsTable", page, false);
  layout->addWidget(deviations, 1);

  layout->addWidget(new QLabel(tr("The test for the numbers and for each sector cut:"), page));
  // Seven columns, matched one for one by the cells testRow pushes.
  biasTests_ = new FigureTableModel(
      {tr("Test"), "\u03c7\u00b2", tr("df"), tr("p-value"), tr("Spins"), tr("Verdict"),
       tr("Holm p-value")},
      {"test", "chi_square", "df", "p_value", "spins", "verdict", "holm_p_value"}, {0, 5}, this);
  QTableView* tests = NewTableView(biasTests_, "BiasTestTable", page, false);
  layout->addWidget(tests, 1);

  // Addresses of the members, so that one loop can create each label and store it; the order here
  // is the order down the page.
  const std::initializer_list<std::pair<QLabel**, const char*>> figures = {
      {&powerLine_, "PowerLine"},
      {&arcScan_, "ArcScan"},
      {&signatureTest_, "SignatureTest"},
      {&redBlackRuns_, "RedBlackRuns"},
      {&highLowRuns_, "HighLowRuns"}};
  for (const auto& [label, name] : figures) {
    *label = new QLabel(page);
    (*label)->setObjectName(name);
    (*label)->setWordWrap(true);
    (*label)->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(*label);
  }
  pages_->addTab(page, tr("&Bias test"));
}

void StatisticsWindow::RenderBias() {
  const WheelAudit& audit = Audit();
  const ChiSquareResult& numbers = audit.numbers.test;

  // Below the rule of 5 expected per pocket the chi^2 tail is not made: the p-value is
  // the Monte Carlo one, as the report gives it, with its draws and seed.
  // While the worker draws the replicates, the page says so where that p-value and what
  // rests on it (the verdict, Holm's adjustment) will stand.
  QString clause = Clause(numbers.pValue);
  // A Monte Carlo result is used only where the tail gave no p-value. With neither a result nor
  // draws due, the clause keeps its dash.
  if (!numbers.pValue && audit.numbers.monteCarlo) {
    const MonteCarloPValue& mc = *audit.numbers.monteCarlo;
    clause = tr("%1 by Monte Carlo (%2 draws, seed %3)")
                 .arg(Clause(mc.pValue))
                 .arg(mc.replicates)
                 .arg(mc.seed);
  } else if (audit.numbers.monteCarloDue) {
    // The result that would carry its draws and seed is still being made, so both come from the
    // audit's own settings.
    clause = tr("%1 by Monte Carlo (%2 draws, seed %3)")
                 .arg(tr("p being worked out"))
                 .arg(audit.monteCarlo.replicates)
                 .arg(audit.monteCarlo.seed);
  }
  QString summary =
      tr("\u03c7\u00b2 = %1, df = %2, %3 (%4)")
          .arg(numbers.statistic ? LocaleFigures(Text(DecimalText(*numbers.statistic, 2)))
                                 : QStringLiteral("\u2014"))
          .arg(numbers.df)
          .arg(clause)
          .arg(Counted(QT_TR_N_NOOP("%n spins counted"), "%n spin counted", numbers.spins));
  chiSquare_->setText(summary);
  verdict_->setText(audit.numbers.monteCarloDue
                        ? tr("Working out the p-value by Monte Carlo\u2026")
                        : LocaleFigures(TranslatedUtf8(AuditVerdict(audit.numbers))));

  std::vector<std::vector<FigureCell>> furthest;
  for (const CellDeviation& cell : numbers.furthest) {
    furthest.push_back({WordsCell(Text(CellName(numbers, cell.cell)), cell.cell),
                        IntCell(cell.observed), DecimalCell(cell.expected),
                        DecimalCell(cell.z, 2)});
  }
  deviations_->SetRows(std::move(furthest));

  // Holm's adjustment is over the four tests' p-values: it waits for any still drawn.
  const bool holmDue = audit.TestsDue();
  auto testRow = [holmDue](const QString& name, const AuditedTest& audited) {
    const ChiSquareResult& result = audited.test;
    std::vector<FigureCell> row;
    row.push_back(WordsCell(name));
    // The dash carries -1, which no chi-square statistic or p-value can be, so the cell's number
    // stays apart from real ones.
    row.push_back(result.statistic ? DecimalCell(*result.statistic, 2)
                                   : FigureCell{QStringLiteral("\u2014"), -1, QString()});
    row.push_back(IntCell(result.df));
    row.push_back(result.pValue ? FigureCell{LocaleFigures(Text(PValueText(*result.pValue))),
                                             *result.pValue, Exact(*result.pValue)}
                                : FigureCell{QStringLiteral("\u2014"), -1, QString()});
    row.push_back(IntCell(result.spins));
    // The verdict waits only for this test's own draws, while Holm's column waits for those of the
    // four tests, so a finished row can show its verdict beside "working".
    row.push_back(audited.monteCarloDue
                      ? TextCell(tr("Working out the p-value by Monte Carlo\u2026"), -1)
                      : WordsCell(Text(AuditVerdict(audited))));
    row.push_back(holmDue ? TextCell(tr("working\u2026"), -1) : PValueCell(audited.holmPValue));
    return row;
  };
  std::vector<std::vector<FigureCell>> tests;
  tests.push_back(testRow("Numbers", audit.numbers));
  // Cuts 2, 3 and 4 stand at indexes 0, 1 and 2 of audit.sectors; with the numbers they make the
  // four rows.
  for (int cut : {2, 3, 4}) {
    tests.push_back(testRow(QStringLiteral("%1 sectors").arg(cut),
                            audit.sectors[static_cast<std::size_t>(cut - 2)]));
  }
  biasTests_->SetRows(std::move(tests));
  RenderAuditFigures(audit);
}

}  // namespace vornix::ui
