/*
 * Builds and refreshes the page that charts how many spins pass from one win of a number to its
 * next, observed counts as bars and expected ones as a line. BuildGapsPage must run first, since
 * RenderGaps fills the label, series and axis it makes. RenderGaps folds the figures into bins and
 * keeps the binned totals in members, marked stale for the table. FillGapTable turns those totals
 * into rows when an export reads them. The expected figures are cached until the span's length,
 * the wheel order or the pocket count changes.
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

#include "analysis/figure_text.hpp"
#include "analysis/gaps.hpp"
#include "ui/figure_table.hpp"
#include "ui/language.hpp"
#include "ui/statistics_parts.hpp"
#include "ui/statistics_window.hpp"
#include "ui/translated_text.hpp"

namespace vornix::ui {

using namespace statistics;

namespace {

// Gaps are shown in bins of five spins, the last bin open.
constexpr int kGapBinWidth = 5;
// Closed bins only: the open bin comes on top, at index kGapBins, so vectors indexed by bin hold
// 31 entries.
constexpr int kGapBins = 30;
// The first gap of the open bin: 5 * 30 + 1 = 151.
constexpr int kMaxGap = kGapBinWidth * kGapBins + 1;

}  // namespace

void StatisticsWindow::BuildGapsPage() {
  auto* page = new QWidget(pages_);
  page->setObjectName("GapsPage");
  auto* layout = new QVBoxLayout(page);
  gapSummary_ = new QLabel(page);
  gapSummary_->setObjectName("GapSummary");
  layout->addWidget(gapSummary_);

  gapChart_ = NewChart(tr("Gaps between wins of single numbers"));
  auto* bars = new QBarSeries;
  bars->setBarWidth(0.8);
  gapBars_ = new QBarSet(tr("Observed"));
  gapBars_->setColor(kBarColor);
  gapBars_->setBorderColor(kBarColor);
  bars->append(gapBars_);
  gapExpected_ = new QLineSeries;
  gapExpected_->setName(tr("Expected within the span"));
  gapExpected_->setPen(QPen(kExpectedColor, 2));
  gapChart_->addSeries(bars);
  gapChart_->addSeries(gapExpected_);
  gapX_ = new QBarCategoryAxis;
  gapX_->setTitleText(tr("Spins from one win to the next"));
  QStringList bins;
  for (int b = 0; b < kGapBins; ++b) {
    // Bin 0 reads 1-5 and bin 29 reads 146-150, so the open bin's label follows on at 151.
    bins << QStringLiteral("%1-%2").arg(b * kGapBinWidth + 1).arg((b + 1) * kGapBinWidth);
  }
  bins << QStringLiteral("%1+").arg(kMaxGap);
  gapX_->append(bins);
  gapX_->setLabelsAngle(-90);
  gapY_ = new QValueAxis;
  PrepareCountAxis(gapY_);
  gapY_->setTitleText(tr("Gaps"));
  gapChart_->addAxis(gapX_, Qt::AlignBottom);
  gapChart_->addAxis(gapY_, Qt::AlignLeft);
  // A series can be attached only once the chart holds both it and the axis, so this comes after
  // addSeries and addAxis.
  for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{bars, gapExpected_}) {
    series->attachAxis(gapX_);
    series->attachAxis(gapY_);
  }
  gapView_ = NewChartView(gapChart_, "GapChart", page);
  layout->addWidget(gapView_, 1);

  gapTable_ = new FigureTableModel({tr("Gap from"), tr("Gap to"), tr("Observed"), tr("Expected")},
                                   {"gap_from", "gap_to", "observed", "expected"}, {}, this);
  pages_->addTab(page, tr("&Gaps"));
}

void StatisticsWindow::RenderGaps() {
  const GapHistogram gaps =
      GapsBetweenWins(std::span<const SpinValue>(spins_), order_, pocketCount_, kMaxGap);
  std::vector<double> observed(kGapBins + 1, 0.0);
  std::vector<double> expected(kGapBins + 1, 0.0);
  // What a fair wheel shows within a span of this many spins: no gap as long as the span.
  const int shown = static_cast<int>(spins_.size());
  // These three inputs settle the expected figures, so a new spin in a span already full, say 37
  // of the last 37, reuses them.
  if (shown != spanGapSpins_ || order_ != spanGapOrder_ || pocketCount_ != spanGapPockets_) {
    const SpanGapExpectation within = ExpectedGapsWithin(order_, pocketCount_, shown, kMaxGap);
    spanGapExpected_ = within.expected;
    spanGapMean_ = within.mean;
    spanGapSpins_ = shown;
    spanGapOrder_ = order_;
    spanGapPockets_ = pocketCount_;
  }
  for (std::size_t g = 0; g < gaps.observed.size(); ++g) {
    // Index g counts as a gap of g + 1 spins: g = 4 falls in bin 0 (1-5), g = 5 in bin 1 (6-10),
    // and g = 150 or more in bin 30.
    const std::size_t bin = std::min<std::size_t>(g / kGapBinWidth, kGapBins);
    observed[bin] += static_cast<double>(gaps.observed[g]);
    if (g < spanGapExpected_.size()) expected[bin] += spanGapExpected_[g];
  }
  double highest = 0;
  for (std::size_t bin = 0; bin < observed.size(); ++bin) {
    highest = std::max({highest, observed[bin], expected[bin]});
  }
  SetBars(gapBars_, observed);
  QList<QPointF> line;
  for (std::size_t bin = 0; bin < expected.size(); ++bin) {
    line.append(QPointF(static_cast<double>(bin), expected[bin]));
  }
  gapExpected_->replace(line);
  SetCountAxis(gapY_, highest);
  // The page shows no table: its rows are made when an export asks for them.
  gapObserved_ = std::move(observed);
  // Both vectors are moved out only here, after the bars, the line and the axis have read them.
  gapExpectedCounts_ = std::move(expected);
  gapTableStale_ = true;

  if (gaps.gaps == 0) {
    gapSummary_->setText(tr("No number has come twice yet, so there is no gap to show."));
  } else {
    gapSummary_->setText(tr("%1, on average %2 spins (%3 expected)")
                             .arg(Counted(QT_TR_N_NOOP("%n gaps"), "%n gap", gaps.gaps))
                             .arg(LocaleFigures(Text(DecimalText(gaps.meanObserved))))
                             .arg(LocaleFigures(Text(DecimalText(spanGapMean_)))));
  }
}

// PageCsv calls this before it reads the table; a second export with no render in between reuses
// the rows.
void StatisticsWindow::FillGapTable() const {
  if (!gapTableStale_) return;
  gapTableStale_ = false;
  std::vector<std::vector<FigureCell>> rows;
  for (std::size_t bin = 0; bin < gapObserved_.size(); ++bin) {
    const int from = static_cast<int>(bin) * kGapBinWidth + 1;
    const bool open = bin == static_cast<std::size_t>(kGapBins);
    // The open bin has no upper end: its cell is blank on the screen and in a file, and 1e9 is
    // only its sort value.
    rows.push_back({IntCell(from),
                    open ? FigureCell{QString(), 1e9, QString()} : IntCell(from + kGapBinWidth - 1),
                    IntCell(static_cast<long long>(gapObserved_[bin])),
                    DecimalCell(gapExpectedCounts_[bin])});
  }
  gapTable_->SetRows(std::move(rows));
}

}  // namespace vornix::ui
