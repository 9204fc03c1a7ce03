/*
 * Builds and refreshes the page that counts the distance on the wheel from each spin to the next
 * and sets the counts against an expected line and a 95% band. BuildSignaturePage makes the
 * widgets, series, axes and table model once, and must run before RenderSignature. RenderSignature
 * takes one DealerSignature from the current spins and feeds the chart, the export table and the
 * summary from it, so the three agree. SignatureText words the summary.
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
#include "analysis/wheel_audit.hpp"
#include "ui/figure_table.hpp"
#include "ui/language.hpp"
#include "ui/statistics_parts.hpp"
#include "ui/statistics_window.hpp"
#include "ui/translated_text.hpp"

namespace vornix::ui {

using namespace statistics;

// A statistic or p-value that is not defined is written as a dash, so the first sentence keeps its
// shape; the sentences on the most frequent distance and on a doubled number are added only when
// they apply.
QString StatisticsWindow::SignatureText(const DealerSignature& signature) {
  QString text =
      tr("Dealer's signature: \u03c7\u00b2 = %1, df = %2, %3 (%4)")
          .arg(signature.statistic ? LocaleFigures(Text(DecimalText(*signature.statistic, 2)))
                                   : QStringLiteral("\u2014"))
          .arg(signature.df)
          .arg(signature.pValue ? LocaleFigures(Text(PValueClause(*signature.pValue)))
                                : QStringLiteral("p = \u2014"))
          .arg(Counted(QT_TR_N_NOOP("%n spin pairs"), "%n spin pair", signature.pairs));
  text += '.';
  if (signature.mode) {
    text += ' ' + Counted(QT_TR_N_NOOP("Most frequent distance: %n pockets."),
                          "Most frequent distance: %n pocket.", *signature.mode);
  }
  if (signature.numberTwice) {
    text += ' ' + tr("A number the wheel names twice is measured from its first pocket.");
  }
  return text;
}

void StatisticsWindow::BuildSignaturePage() {
  auto* page = new QWidget(pages_);
  page->setObjectName("SignaturePage");
  auto* layout = new QVBoxLayout(page);
  signatureSummary_ = new QLabel(page);
  signatureSummary_->setObjectName("SignatureSummary");
  signatureSummary_->setWordWrap(true);
  layout->addWidget(signatureSummary_);

  signatureChart_ = NewChart(tr("Distance on the wheel from one spin to the next"));
  auto* bars = new QBarSeries;
  bars->setBarWidth(0.8);
  distanceBars_ = new QBarSet(tr("Count"));
  distanceBars_->setColor(kBarColor);
  distanceBars_->setBorderColor(kBarColor);
  // The selected state serves as the mark for a count outside the band: RenderSignature selects
  // those bars, and they take this colour.
  distanceBars_->setSelectedColor(kOutsideBandColor);
  bars->append(distanceBars_);
  // These two lines are only the edges of the band and are not added to the chart as series, so
  // the chart is made their parent to have them deleted with it.
  signatureUpper_ = new QLineSeries(signatureChart_);
  signatureLower_ = new QLineSeries(signatureChart_);
  auto* band = new QAreaSeries(signatureUpper_, signatureLower_);
  band->setName(tr("95% band"));
  band->setColor(kBandColor);
  band->setBorderColor(kBandColor);
  signatureExpected_ = new QLineSeries;
  signatureExpected_->setName(tr("Expected"));
  signatureExpected_->setPen(QPen(kExpectedColor, 2));
  signatureChart_->addSeries(band);
  signatureChart_->addSeries(bars);
  signatureChart_->addSeries(signatureExpected_);
  signatureX_ = new QBarCategoryAxis;
  signatureX_->setTitleText(tr("Pockets clockwise"));
  QFont small = signatureX_->labelsFont();
  small.setPixelSize(9);
  signatureX_->setLabelsFont(small);
  signatureX_->setLabelsAngle(-90);
  signatureY_ = new QValueAxis;
  PrepareCountAxis(signatureY_);
  signatureY_->setTitleText(tr("Count"));
  signatureChart_->addAxis(signatureX_, Qt::AlignBottom);
  signatureChart_->addAxis(signatureY_, Qt::AlignLeft);
  // Category d is centred on x = d, so on these shared axes a step from d - 0.5 to d + 0.5 covers
  // just the bar of distance d.
  for (QAbstractSeries* series :
       std::initializer_list<QAbstractSeries*>{band, bars, signatureExpected_}) {
    series->attachAxis(signatureX_);
    series->attachAxis(signatureY_);
  }
  signatureView_ = NewChartView(signatureChart_, "SignatureChart", page);
  layout->addWidget(signatureView_, 1);

  // Nothing on this page displays the model; the CSV export reads it.
  signatureTable_ = new FigureTableModel(
      {tr("Distance"), tr("Count"), tr("Expected"), tr("Band from"), tr("Band to")},
      {"distance", "count", "expected", "band_low", "band_high"}, {}, this);
  pages_->addTab(page, tr("&Dealer's signature"));
}

void StatisticsWindow::RenderSignature() {
  const DealerSignature signature =
      DealerSignatureOf(std::span<const SpinValue>(spins_), order_, pocketCount_);
  QStringList categories;
  std::vector<double> counts;
  std::vector<double> lower;
  std::vector<double> upper;
  QList<int> outside;
  std::vector<std::vector<FigureCell>> rows;
  double highest = 0;
  for (std::size_t d = 0; d < signature.counts.size(); ++d) {
    const auto count = static_cast<double>(signature.counts[d]);
    // The bands may be shorter than the counts; a distance without one gets a default CountBand,
    // so the vectors and the rows keep one entry for each distance.
    const CountBand band = d < signature.bands.size() ? signature.bands[d] : CountBand{};
    // Both ends belong to the band: with a band of 4 to 15, a count of 15 is inside and 16 is
    // marked. Without any pairs no bar is marked.
    if (signature.pairs > 0 && (signature.counts[d] < band.low || signature.counts[d] > band.high))
      outside.append(static_cast<int>(d));
    categories << QString::number(d);
    counts.push_back(count);
    lower.push_back(static_cast<double>(band.low));
    upper.push_back(static_cast<double>(band.high));
    // The band's upper edge counts as well, so the axis has room for it even when every bar is
    // lower.
    highest = std::max({highest, count, static_cast<double>(band.high)});
    rows.push_back({IntCell(static_cast<long long>(d)), IntCell(signature.counts[d]),
                    DecimalCell(d < signature.expected.size() ? signature.expected[d] : 0.0),
                    IntCell(band.low), IntCell(band.high)});
  }
  // The labels run from 0 up, so they differ only when the number of distances does; otherwise the
  // axis is left alone.
  if (categories != signatureCategories_) {
    signatureCategories_ = categories;
    signatureX_->setCategories(categories);
  }
  SetBars(distanceBars_, counts);
  // Selecting adds to what is already selected, so the old marks are cleared first; otherwise a
  // bar back inside its band would stay marked.
  distanceBars_->deselectAllBars();
  if (!outside.isEmpty()) distanceBars_->selectBars(outside);
  signatureExpected_->replace(Steps(signature.expected));
  signatureUpper_->replace(Steps(upper));
  signatureLower_->replace(Steps(lower));
  // With a highest value of 20 the axis needs 22, takes steps of 5 and ends at 25.
  SetCountAxis(signatureY_, highest);
  // Refilled at each render, unlike the gaps table, so an export can read it as it stands.
  signatureTable_->SetRows(std::move(rows));
  signatureSummary_->setText(SignatureText(signature));
}

}  // namespace vornix::ui
