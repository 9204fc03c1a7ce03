/*
 * Compares how often each pocket number came up with what the wheel's chances lead one to expect,
 * as a chart and as table rows. BuildFrequencyPage makes the order buttons, the series, the axes
 * and the table model; RenderFrequencies tallies the spins, lists the wheel's numbers in the
 * chosen order and fills both in one pass over that list. A pocket's index in the list is its x in
 * the chart, so bars, band and intervals stay lined up. A change of order marks the page stale and
 * renders again.
 */
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QRadioButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <span>

#include "analysis/bet_chances.hpp"
#include "analysis/bias_test.hpp"
#include "analysis/exact_bands.hpp"
#include "analysis/figure_text.hpp"
#include "ui/figure_table.hpp"
#include "ui/language.hpp"
#include "ui/statistics_parts.hpp"
#include "ui/statistics_window.hpp"
#include "ui/translated_text.hpp"

namespace vornix::ui {

using namespace statistics;

void StatisticsWindow::BuildFrequencyPage() {
  auto* page = new QWidget(pages_);
  page->setObjectName("FrequencyPage");
  auto* layout = new QVBoxLayout(page);
  auto* order = new QHBoxLayout;
  byWheel_ = new QRadioButton(tr("By &wheel position"), page);
  byWheel_->setObjectName("OrderByWheel");
  byNumber_ = new QRadioButton(tr("By &number"), page);
  byNumber_->setObjectName("OrderByNumber");
  auto* group = new QButtonGroup(page);
  group->addButton(byWheel_);
  group->addButton(byNumber_);
  // Checked before the connection below, so the handler does not render while the chart is still
  // unmade.
  byWheel_->setChecked(true);
  order->addWidget(new QLabel(tr("Order:"), page));
  order->addWidget(byWheel_);
  order->addWidget(byNumber_);
  order->addStretch(1);
  layout->addLayout(order);
  // The two buttons exclude each other, so each switch toggles this one, on or off, and one
  // connection covers both directions with one render a switch.
  connect(byWheel_, &QRadioButton::toggled, this, [this] {
    stale_[kFrequencyPage] = true;
    Render();
  });

  frequencyChart_ = NewChart(tr("Count of each pocket (red: outside the 95% band)"));
  auto* bars = new QBarSeries;
  bars->setBarWidth(0.8);
  countBars_ = new QBarSet(tr("Count"));
  countBars_->setColor(kBarColor);
  countBars_->setBorderColor(kBarColor);
  // The colour comes through selection: RenderFrequencies selects the bars outside the band.
  countBars_->setSelectedColor(kOutsideBandColor);
  bars->append(countBars_);
  // An area series does not own its edge lines, so the chart is made their parent.
  bandUpper_ = new QLineSeries(frequencyChart_);
  bandLower_ = new QLineSeries(frequencyChart_);
  band_ = new QAreaSeries(bandUpper_, bandLower_);
  band_->setName(tr("95% band"));
  band_->setColor(kBandColor);
  band_->setBorderColor(kBandColor);
  expectedLine_ = new QLineSeries;
  expectedLine_->setName(tr("Expected"));
  expectedLine_->setPen(QPen(kExpectedColor, 2));
  frequencyChart_->addSeries(band_);
  frequencyChart_->addSeries(bars);
  // Each pocket's 95% interval for its chance, as counts over the spins shown: the ends
  // of an error bar.
  intervalLow_ = new QScatterSeries;
  intervalLow_->setName(tr("95% interval of the chance"));
  intervalHigh_ = new QScatterSeries;
  for (QScatterSeries* end : {intervalLow_, intervalHigh_}) {
    end->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    end->setMarkerSize(5);
    end->setColor(kIntervalColor);
    end->setBorderColor(kIntervalColor);
  }
  frequencyChart_->addSeries(expectedLine_);
  frequencyChart_->addSeries(intervalLow_);
  frequencyChart_->addSeries(intervalHigh_);
  // The two ends form one interval, so the legend names only the lower. A marker exists only once
  // its series is in the chart, so this has to follow addSeries.
  frequencyChart_->legend()->markers(intervalHigh_).first()->setVisible(false);
  frequencyX_ = new QBarCategoryAxis;
  // Small and upright, so all 38 pocket numbers fit under their bars at any width: a
  // level label wider than its bar is cut to "...".
  QFont small = frequencyX_->labelsFont();
  small.setPixelSize(9);
  frequencyX_->setLabelsFont(small);
  frequencyX_->setLabelsAngle(-90);
  frequencyY_ = new QValueAxis;
  PrepareCountAxis(frequencyY_);
  frequencyY_->setTitleText(tr("Count"));
  frequencyChart_->addAxis(frequencyX_, Qt::AlignBottom);
  frequencyChart_->addAxis(frequencyY_, Qt::AlignLeft);
  // A series can take an axis only after both have been added to the chart.
  for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{
           band_, bars, expectedLine_, intervalLow_, intervalHigh_}) {
    series->attachAxis(frequencyX_);
    series->attachAxis(frequencyY_);
  }
  frequencyView_ = NewChartView(frequencyChart_, "FrequencyChart", page);
  layout->addWidget(frequencyView_, 1);

  // Eleven headings and eleven keys, matched by the eleven cells of each row in RenderFrequencies,
  // in the same order.
  frequencyTable_ =
      new FigureTableModel({tr("Number"), tr("Position"), "p", tr("Count"), tr("Expected"),
                            tr("Band from"), tr("Band to"), tr("Outside band"), tr("Chance from"),
                            tr("Chance to"), tr("Chance above 1/36")},
                           {"number", "position", "p", "count", "expected", "band_low", "band_high",
                            "outside_band", "ci_low", "ci_high", "p_edge"},
                           {0}, this);
  pages_->addTab(page, tr("&Frequencies"));
}

bool StatisticsWindow::OrderedByWheel() const {
  return byWheel_->isChecked();
}

void StatisticsWindow::RenderFrequencies() {
  const SpinTally tally = SpinTally::Of(std::span<const SpinValue>(spins_));
  const PocketWeights weights = PocketWeightsOf(order_, pocketCount_);
  // Spins of a number the wheel does not hold (00 from a file on a single-zero wheel) are
  // left out of N, as the bias test leaves them out.
  int onWheel = 0;
  for (int v = 0; v < kSpinValueCount; ++v) {
    if (weights[static_cast<std::size_t>(v)] > 0)
      onWheel += tally.counts[static_cast<std::size_t>(v)];
  }

  // The numbers the wheel holds, at their first position or in number order.
  struct Pocket {
    int number;
    int position;
  };
  std::vector<Pocket> pockets;
  // A number may stand at several positions; the first is kept. An order of 5, 0, 5 gives 5 at
  // position 0 and 0 at position 1. Positions that hold no spin value are passed over.
  for (int position = 0; position < pocketCount_; ++position) {
    const int number = order_[position];
    if (!IsSpinValue(number)) continue;
    const bool seen = std::any_of(pockets.begin(), pockets.end(),
                                  [number](const Pocket& p) { return p.number == number; });
    if (!seen) pockets.push_back({number, position});
  }
  if (!OrderedByWheel()) {
    std::sort(pockets.begin(), pockets.end(),
              [](const Pocket& a, const Pocket& b) { return a.number < b.number; });
  }

  QStringList categories;
  std::vector<double> counts;
  std::vector<double> expected;
  std::vector<double> lower;
  std::vector<double> upper;
  QList<QPointF> intervalLow;
  QList<QPointF> intervalHigh;
  QList<int> outside;
  std::vector<std::vector<FigureCell>> rows;
  double highest = 0;
  // The exact band of each count and the interval of each chance, by number.
  std::array<PocketFigures, kSpinValueCount> figures{};
  for (const PocketFigures& f : PocketFiguresOf(tally, order_, pocketCount_)) {
    // Stored by number, so the loop below finds them whichever order the pockets are in.
    figures[static_cast<std::size_t>(f.number)] = f;
  }
  for (const Pocket& pocket : pockets) {
    NumberSet members;
    members.set(static_cast<std::size_t>(pocket.number));
    const double p = WinChance(members, weights, pocketCount_);
    const PocketFigures& f = figures[static_cast<std::size_t>(pocket.number)];
    const int count = tally.counts[static_cast<std::size_t>(pocket.number)];
    // Both ends belong to the band: with 3 to 12, a count of 12 is inside and 13 outside. Without
    // spins nothing is marked.
    const bool out = onWheel > 0 && (count < f.band.low || count > f.band.high);
    // Taken before this pocket's count is pushed, so it is the pocket's own index, 0 for the
    // first; after the push it would be one too high.
    const double x = static_cast<double>(counts.size());
    if (out) outside.append(static_cast<int>(counts.size()));
    categories << Text(SpinText(pocket.number));
    counts.push_back(count);
    expected.push_back(f.expected);
    lower.push_back(static_cast<double>(f.band.low));
    upper.push_back(static_cast<double>(f.band.high));
    // Chances become counts to share the axis with the bars: 0.04 of 200 spins is drawn at 8.
    // Without spins there is no point to draw.
    if (onWheel > 0) {
      intervalLow.append(QPointF(x, f.interval.low * onWheel));
      intervalHigh.append(QPointF(x, f.interval.high * onWheel));
    }
    // The axis has to reach the tallest of the bar, the band and the interval: 9, 12 and 14.5 give
    // 14.5.
    highest = std::max({highest, static_cast<double>(count), static_cast<double>(f.band.high),
                        onWheel > 0 ? f.interval.high * onWheel : 0.0});
    const bool some = onWheel > 0;
    rows.push_back({TextCell(Text(SpinText(pocket.number)), pocket.number),
                    IntCell(pocket.position),
                    {LocaleFigures(Text(PercentText(p))), p, Exact(p)},
                    IntCell(count),
                    DecimalCell(f.expected),
                    IntCell(f.band.low),
                    IntCell(f.band.high),
                    FigureCell{out ? tr("yes") : tr("no"), out ? 1.0 : 0.0, out ? "yes" : "no"},
                    some ? ChanceCell(f.interval.low) : NoneCell(),
                    some ? ChanceCell(f.interval.high) : NoneCell(),
                    some ? ChanceCell(f.pEdge) : NoneCell()});
  }

  // New spins alone leave the categories as they are; they change with the order or the wheel, and
  // only then is the axis given them again.
  if (categories != frequencyCategories_) {
    frequencyCategories_ = categories;
    frequencyX_->setCategories(categories);
  }
  SetBars(countBars_, counts);
  // Selecting adds to what is selected, so the last render's bars have to be cleared first or they
  // would stay marked.
  countBars_->deselectAllBars();
  if (!outside.isEmpty()) countBars_->selectBars(outside);
  expectedLine_->replace(Steps(expected));
  bandUpper_->replace(Steps(upper));
  bandLower_->replace(Steps(lower));
  intervalLow_->replace(intervalLow);
  intervalHigh_->replace(intervalHigh);
  SetCountAxis(frequencyY_, highest);
  frequencyTable_->SetRows(std::move(rows));
}

}  // namespace vornix::ui
