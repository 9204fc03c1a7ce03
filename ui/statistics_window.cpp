#include "ui/statistics_window.hpp"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <span>

#include "analysis/bet_chances.hpp"
#include "analysis/bias_test.hpp"
#include "analysis/figure_text.hpp"
#include "analysis/gaps.hpp"
#include "analysis/number_bets.hpp"
#include "files/file_io.hpp"
#include "record/scored_record.hpp"
#include "table/session.hpp"
#include "ui/error_box.hpp"
#include "ui/figure_table.hpp"
#include "ui/language.hpp"
#include "ui/translated_text.hpp"

namespace vornix::ui {

int SpanLength(RecordSpan span) {
  switch (span) {
    case RecordSpan::All:
      return 0;
    case RecordSpan::Last37:
      return 37;
    case RecordSpan::Last100:
      return 100;
    case RecordSpan::Last500:
      return 500;
    case RecordSpan::Last1000:
      return 1000;
  }
  return 0;
}

namespace {

// Gaps are shown in bins of five spins, the last bin open.
constexpr int kGapBinWidth = 5;
constexpr int kGapBins = 30;
constexpr int kMaxGap = kGapBinWidth * kGapBins + 1;

const QColor kBarColor(70, 110, 170);
const QColor kOutsideBandColor(200, 30, 30);
const QColor kExpectedColor(20, 20, 20);
const QColor kBandColor(60, 160, 60, 60);

QString Text(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

// Full precision for files: what the window rounds for the eye, an export keeps.
QString Exact(double value) {
  return QString::number(value, 'g', 12);
}

FigureCell TextCell(const QString& text, double sort = 0.0) {
  return {text, sort, text};
}
// Words of the analysis: in the window's language on the screen, in English in a file.
FigureCell WordsCell(const QString& english, double sort = 0.0) {
  return {LocaleFigures(TranslatedText(english)), sort, english};
}
FigureCell IntCell(long long value) {
  const QString text = QString::number(value);
  return {text, static_cast<double>(value), text};
}
FigureCell DecimalCell(double value, int decimals = 1) {
  return {LocaleFigures(Text(DecimalText(value, decimals))), value, Exact(value)};
}
// An undefined chance sorts before every defined one and is empty in a file.
FigureCell ChanceCell(std::optional<double> chance) {
  if (!chance) return {QStringLiteral("\u2014"), -1.0, QString()};
  return {LocaleFigures(Text(PercentText(*chance))), *chance, Exact(*chance)};
}

QChart* NewChart(const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setMargins(QMargins(4, 4, 4, 4));
  return chart;
}

QChartView* NewChartView(QChart* chart, const char* name, QWidget* parent) {
  auto* view = new QChartView(chart, parent);
  view->setObjectName(name);
  view->setRenderHint(QPainter::Antialiasing, false);
  view->setMinimumSize(480, 280);
  return view;
}

// The last column stretches to the table's edge when it holds words; a column of figures
// keeps its width, so that its numbers stay beside the others.
QTableView* NewTableView(QAbstractItemModel* model, const char* name, QWidget* parent,
                         bool stretchLast) {
  auto* view = new QTableView(parent);
  view->setObjectName(name);
  view->setModel(model);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->verticalHeader()->hide();
  view->horizontalHeader()->setStretchLastSection(stretchLast);
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
  view->setWordWrap(false);
  // Columns fit their contents whenever the rows are refilled with a new shape (a wheel
  // of another size, the first figures); a live update keeps the widths the user set.
  QObject::connect(model, &QAbstractItemModel::modelReset, view,
                   [view] { view->resizeColumnsToContents(); });
  return view;
}

// Values at category i drawn as a flat step from i - 0.5 to i + 0.5, so a line that is
// the same for every pocket reads as one line and a custom wheel's steps stay visible.
QList<QPointF> Steps(const std::vector<double>& values) {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(2 * values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double x = static_cast<double>(i);
    points.append(QPointF(x - 0.5, values[i]));
    points.append(QPointF(x + 0.5, values[i]));
  }
  return points;
}

void SetBars(QBarSet* set, const std::vector<double>& values) {
  if (set->count() == static_cast<qsizetype>(values.size())) {
    for (std::size_t i = 0; i < values.size(); ++i) {
      const auto at = static_cast<qsizetype>(i);
      if (set->at(at) != values[i]) set->replace(at, values[i]);
    }
    return;
  }
  set->remove(0, set->count());
  QList<qreal> list(values.begin(), values.end());
  set->append(list);
}

// A count axis from 0 with a little room above the highest bar or band, its ticks at a
// round step (1, 2 or 5 times a power of ten) and its top at a multiple of it. Growing
// counts move the top only when they pass the next multiple, every fifth or so of the
// range: each move lays the chart out again (its labels, the plot area, every bar), which
// cost more than the rest of a page's update together when the top followed every count.
void SetCountAxis(QValueAxis* axis, double highest) {
  const double wanted = std::max(5.0, highest * 1.1);
  double step = 1;
  for (double scale = 1; step * 5 < wanted; scale *= 10) {
    for (const double nice : {1.0, 2.0, 5.0, 10.0}) {
      step = nice * scale;
      if (step * 5 >= wanted) break;
    }
  }
  const double top = step * std::ceil(wanted / step);
  if (axis->tickInterval() != step) axis->setTickInterval(step);
  if (axis->min() != 0 || axis->max() != top) axis->setRange(0, top);
}

void PrepareCountAxis(QValueAxis* axis) {
  axis->setLabelFormat("%d");
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
  SetCountAxis(axis, 0);
}

QFileDialog* MakeExportDialog(QWidget* parent, const char* name, const QString& title,
                              const QStringList& filters, const char* suffix) {
  auto* dialog = new QFileDialog(parent);
  dialog->setObjectName(name);
  dialog->setWindowTitle(title);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  // A link chosen is named as the link, not as what it points at, so that the export
  // refuses it rather than writing to the link's target.
  dialog->setOption(QFileDialog::DontResolveSymlinks);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilters(filters);
  dialog->setDefaultSuffix(suffix);
  dialog->setDirectory(QDir::currentPath());
  return dialog;
}

}  // namespace

StatisticsWindow::StatisticsWindow(const vornix::Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
  setObjectName("StatisticsForm");
  setWindowTitle(tr("Statistics"));
  stale_.fill(true);

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* spanCaption = new QLabel(tr("&Spins:"), this);
  spanChoice_ = new QComboBox(this);
  spanChoice_->setObjectName("RecordSpan");
  spanChoice_->addItems(
      {tr("All spins"), tr("Last 37"), tr("Last 100"), tr("Last 500"), tr("Last 1000")});
  spanCaption->setBuddy(spanChoice_);
  spinsShown_ = new QLabel(this);
  spinsShown_->setObjectName("SpinsShown");
  exportCsv_ = new QPushButton(tr("Export &CSV..."), this);
  exportCsv_->setObjectName("ExportCsv");
  exportPng_ = new QPushButton(tr("Export &PNG..."), this);
  exportPng_->setObjectName("ExportPng");
  for (QPushButton* button : {exportCsv_, exportPng_}) button->setAutoDefault(false);
  top->addWidget(spanCaption);
  top->addWidget(spanChoice_);
  top->addWidget(spinsShown_, 1);
  top->addWidget(exportCsv_);
  top->addWidget(exportPng_);
  layout->addLayout(top);

  pages_ = new QTabWidget(this);
  pages_->setObjectName("StatisticsPages");
  layout->addWidget(pages_, 1);
  BuildFrequencyPage();
  BuildBiasPage();
  BuildGapsPage();
  BuildNamedBetsPage();

  connect(spanChoice_, &QComboBox::currentIndexChanged, this, [this] { Render(); });
  connect(pages_, &QTabWidget::currentChanged, this, [this] {
    UpdateExportButtons();
    Render();
  });
  connect(exportCsv_, &QPushButton::clicked, this, &StatisticsWindow::ExportCsv);
  connect(exportPng_, &QPushButton::clicked, this, &StatisticsWindow::ExportPng);

  csvDialog_ = MakeExportDialog(this, "ExportCsvDialog", tr("Export table"),
                                {tr("CSV files (*.csv)"), tr("All files (*)")}, "csv");
  pngDialog_ = MakeExportDialog(this, "ExportPngDialog", tr("Export chart"),
                                {tr("PNG images (*.png)"), tr("All files (*)")}, "png");

  catchUp_ = new QTimer(this);
  catchUp_->setSingleShot(true);
  connect(catchUp_, &QTimer::timeout, this, [this] { Render(); });

  UpdateExportButtons();
  resize(920, 600);
}

StatisticsWindow::~StatisticsWindow() = default;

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
  byWheel_->setChecked(true);
  order->addWidget(new QLabel(tr("Order:"), page));
  order->addWidget(byWheel_);
  order->addWidget(byNumber_);
  order->addStretch(1);
  layout->addLayout(order);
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
  countBars_->setSelectedColor(kOutsideBandColor);
  bars->append(countBars_);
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
  frequencyChart_->addSeries(expectedLine_);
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
  for (QAbstractSeries* series :
       std::initializer_list<QAbstractSeries*>{band_, bars, expectedLine_}) {
    series->attachAxis(frequencyX_);
    series->attachAxis(frequencyY_);
  }
  frequencyView_ = NewChartView(frequencyChart_, "FrequencyChart", page);
  layout->addWidget(frequencyView_, 1);

  frequencyTable_ = new FigureTableModel(
      {tr("Number"), tr("Position"), "p", tr("Count"), tr("Expected"), tr("Band from"),
       tr("Band to"), tr("Outside band")},
      {"number", "position", "p", "count", "expected", "band_low", "band_high", "outside_band"},
      {0}, this);
  pages_->addTab(page, tr("&Frequencies"));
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
  deviations_ = new FigureTableModel({tr("Number"), tr("Count"), tr("Expected"), "z"},
                                     {"number", "count", "expected", "z"}, {0}, this);
  QTableView* deviations = NewTableView(deviations_, "DeviationsTable", page, false);
  layout->addWidget(deviations, 1);

  layout->addWidget(new QLabel(tr("The test for the numbers and for each sector cut:"), page));
  biasTests_ = new FigureTableModel(
      {tr("Test"), "\u03c7\u00b2", tr("df"), tr("p-value"), tr("Spins"), tr("Verdict")},
      {"test", "chi_square", "df", "p_value", "spins", "verdict"}, {0, 5}, this);
  QTableView* tests = NewTableView(biasTests_, "BiasTestTable", page, true);
  layout->addWidget(tests, 1);
  pages_->addTab(page, tr("&Bias test"));
}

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
  gapExpected_->setName(tr("Geometric expectation"));
  gapExpected_->setPen(QPen(kExpectedColor, 2));
  gapChart_->addSeries(bars);
  gapChart_->addSeries(gapExpected_);
  gapX_ = new QBarCategoryAxis;
  gapX_->setTitleText(tr("Spins from one win to the next"));
  QStringList bins;
  for (int b = 0; b < kGapBins; ++b) {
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

void StatisticsWindow::BuildNamedBetsPage() {
  auto* page = new QWidget(pages_);
  page->setObjectName("NamedBetsPage");
  auto* layout = new QVBoxLayout(page);
  namedBets_ =
      new FigureTableModel({tr("Bet"), tr("Numbers"), "p", tr("Miss"), tr("Max. Miss"), tr("Count"),
                            tr("Expected"), tr("Chance of miss"), tr("Chance of max. miss")},
                           {"bet", "numbers", "p", "miss", "max_miss", "count", "expected",
                            "chance_of_miss", "chance_of_max_miss"},
                           {0, 1}, this);
  namedSorted_ = new QSortFilterProxyModel(this);
  namedSorted_->setSourceModel(namedBets_);
  namedSorted_->setSortRole(kSortRole);
  namedSorted_->setDynamicSortFilter(true);
  namedView_ = NewTableView(namedSorted_, "NamedBetsTable", page, false);
  namedView_->setSortingEnabled(true);
  // Until a column is chosen the rows keep their own order: named sets, then wheel order.
  namedView_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  layout->addWidget(namedView_, 1);
  pages_->addTab(page, tr("&Named bets"));
}

RecordSpan StatisticsWindow::Span() const {
  return kRecordSpans[static_cast<std::size_t>(std::max(0, spanChoice_->currentIndex()))];
}

void StatisticsWindow::SetSpan(RecordSpan span) {
  const auto at = std::find(kRecordSpans.begin(), kRecordSpans.end(), span);
  spanChoice_->setCurrentIndex(static_cast<int>(at - kRecordSpans.begin()));
}

bool StatisticsWindow::OrderedByWheel() const {
  return byWheel_->isChecked();
}

bool StatisticsWindow::event(QEvent* event) {
  return paintCost_.Handle(event, [this](QEvent* e) { return QWidget::event(e); });
}

void StatisticsWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Render();
}

void StatisticsWindow::RecordChanged(const vornix::RecordNotice& notice) {
  if (!gathered_) return;
  if (notice.everything) {
    gathered_ = false;
    return;
  }
  spins_.push_back(notice.spin);
  const int length = SpanLength(span_);
  if (length > 0 && spins_.size() > static_cast<std::size_t>(length)) spins_.erase(spins_.begin());
  recordSpins_ = static_cast<int>(notice.first + 1);
  revision_ = notice.revision;
  newSpins_ = true;
}

bool StatisticsWindow::GatherSpins() {
  const RecordSpan span = Span();
  const WheelOrder& order = session_.Wheel().order;
  const int pocketCount = session_.Wheel().Pockets();
  const std::uint64_t revision = session_.Scored().Record().revision();
  const bool same = gathered_ && !newSpins_ && revision == revision_ && span == span_ &&
                    order == order_ && pocketCount == pocketCount_;
  if (same) return false;
  if (!gathered_ || span != span_ || revision != revision_) {
    // The record, not the history list: a spin clicked while the simulation runs is
    // counted but not listed, and every figure here counts it as the table does.
    const std::vector<RecordedSpin>& recorded = session_.Scored().Record().Spins();
    const std::size_t total = recorded.size();
    const int length = SpanLength(span);
    const std::size_t first =
        length > 0 && total > static_cast<std::size_t>(length) ? total - length : 0;
    spins_.resize(total - first);
    for (std::size_t i = first; i < total; ++i) spins_[i - first] = recorded[i].value;
    recordSpins_ = static_cast<int>(total);
    revision_ = revision;
  }
  span_ = span;
  order_ = order;
  pocketCount_ = pocketCount;
  gathered_ = true;
  newSpins_ = false;
  return true;
}

void StatisticsWindow::Render() {
  if (!isVisible()) return;
  // While the simulation runs, the figures follow once a second however fast the table's
  // frames come: a page's update with its paint takes milliseconds, in which ticks of the
  // 1 ms timer are lost (at four frames a second the simulation lost 2-3% of them, at two
  // 1-2%). A render asked for sooner is caught up by the timer; once the simulation stops,
  // every render is shown at once.
  if (session_.Simulation().Running() && sinceRender_.isValid() &&
      sinceRender_.elapsed() < kRunningFrameMs) {
    if (!catchUp_->isActive()) {
      catchUp_->start(static_cast<int>(kRunningFrameMs - sinceRender_.elapsed()));
    }
    return;
  }
  catchUp_->stop();
  sinceRender_.start();
  if (GatherSpins()) {
    stale_.fill(true);
    const int length = SpanLength(Span());
    const int shown = static_cast<int>(spins_.size());
    QString text;
    const auto spins = [](int n) { return n == 1 ? tr("1 spin") : tr("%1 spins").arg(n); };
    if (length == 0) {
      text = spins(shown);
    } else if (recordSpins_ >= length) {
      text = tr("Last %1 of %2").arg(length).arg(spins(recordSpins_));
    } else {
      text = tr("%1 (fewer than %2)").arg(spins(shown)).arg(length);
    }
    spinsShown_->setText(text);
  }
  RenderPage(pages_->currentIndex());
}

void StatisticsWindow::RenderPage(int page) {
  if (page < 0 || page >= kPageCount || !stale_[static_cast<std::size_t>(page)]) return;
  stale_[static_cast<std::size_t>(page)] = false;
  switch (page) {
    case kFrequencyPage:
      RenderFrequencies();
      break;
    case kBiasPage:
      RenderBias();
      break;
    case kGapsPage:
      RenderGaps();
      break;
    case kNamedBetsPage:
      RenderNamedBets();
      break;
  }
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
  QList<int> outside;
  std::vector<std::vector<FigureCell>> rows;
  double highest = 0;
  for (const Pocket& pocket : pockets) {
    NumberSet members;
    members.set(static_cast<std::size_t>(pocket.number));
    const double p = WinChance(members, weights, pocketCount_);
    const ExpectedCount band = ExpectedCountOf(p, onWheel);
    const int count = tally.counts[static_cast<std::size_t>(pocket.number)];
    const bool out = !band.Holds(count);
    if (out) outside.append(static_cast<int>(counts.size()));
    categories << Text(SpinText(pocket.number));
    counts.push_back(count);
    expected.push_back(band.expected);
    lower.push_back(band.Lower());
    upper.push_back(band.Upper());
    highest = std::max({highest, static_cast<double>(count), band.Upper()});
    rows.push_back({TextCell(Text(SpinText(pocket.number)), pocket.number),
                    IntCell(pocket.position),
                    {LocaleFigures(Text(PercentText(p))), p, Exact(p)},
                    IntCell(count),
                    DecimalCell(band.expected),
                    DecimalCell(band.Lower()),
                    DecimalCell(band.Upper()),
                    FigureCell{out ? tr("yes") : tr("no"), out ? 1.0 : 0.0, out ? "yes" : "no"}});
  }

  if (categories != frequencyCategories_) {
    frequencyCategories_ = categories;
    frequencyX_->setCategories(categories);
  }
  SetBars(countBars_, counts);
  countBars_->deselectAllBars();
  if (!outside.isEmpty()) countBars_->selectBars(outside);
  expectedLine_->replace(Steps(expected));
  bandUpper_->replace(Steps(upper));
  bandLower_->replace(Steps(lower));
  SetCountAxis(frequencyY_, highest);
  frequencyTable_->SetRows(std::move(rows));
}

void StatisticsWindow::RenderBias() {
  const SpinTally tally = SpinTally::Of(std::span<const SpinValue>(spins_));
  const ChiSquareResult numbers = NumberBiasTest(tally, order_, pocketCount_);

  QString summary =
      tr("\u03c7\u00b2 = %1, df = %2, %3 (%4 spins counted)")
          .arg(numbers.statistic ? LocaleFigures(Text(DecimalText(*numbers.statistic, 2)))
                                 : QStringLiteral("\u2014"))
          .arg(numbers.df)
          .arg(numbers.pValue ? LocaleFigures(Text(PValueClause(*numbers.pValue)))
                              : QStringLiteral("p = \u2014"))
          .arg(numbers.spins);
  chiSquare_->setText(summary);
  verdict_->setText(LocaleFigures(TranslatedUtf8(Verdict(numbers))));

  std::vector<std::vector<FigureCell>> furthest;
  for (const CellDeviation& cell : numbers.furthest) {
    furthest.push_back({WordsCell(Text(CellName(numbers, cell.cell)), cell.cell),
                        IntCell(cell.observed), DecimalCell(cell.expected),
                        DecimalCell(cell.z, 2)});
  }
  deviations_->SetRows(std::move(furthest));

  auto testRow = [](const QString& name, const ChiSquareResult& result) {
    std::vector<FigureCell> row;
    row.push_back(WordsCell(name));
    row.push_back(result.statistic ? DecimalCell(*result.statistic, 2)
                                   : FigureCell{QStringLiteral("\u2014"), -1, QString()});
    row.push_back(IntCell(result.df));
    row.push_back(result.pValue ? FigureCell{LocaleFigures(Text(PValueText(*result.pValue))),
                                             *result.pValue, Exact(*result.pValue)}
                                : FigureCell{QStringLiteral("\u2014"), -1, QString()});
    row.push_back(IntCell(result.spins));
    row.push_back(WordsCell(Text(Verdict(result))));
    return row;
  };
  std::vector<std::vector<FigureCell>> tests;
  tests.push_back(testRow("Numbers", numbers));
  for (int cut : {2, 3, 4}) {
    tests.push_back(testRow(QStringLiteral("%1 sectors").arg(cut),
                            SectorBiasTest(tally, order_, pocketCount_, cut)));
  }
  biasTests_->SetRows(std::move(tests));
}

void StatisticsWindow::RenderGaps() {
  const GapHistogram gaps =
      GapsBetweenWins(std::span<const SpinValue>(spins_), order_, pocketCount_, kMaxGap);
  std::vector<double> observed(kGapBins + 1, 0.0);
  std::vector<double> expected(kGapBins + 1, 0.0);
  for (std::size_t g = 0; g < gaps.observed.size(); ++g) {
    const std::size_t bin = std::min<std::size_t>(g / kGapBinWidth, kGapBins);
    observed[bin] += static_cast<double>(gaps.observed[g]);
    if (g < gaps.expected.size()) expected[bin] += gaps.expected[g];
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
  gapExpectedCounts_ = std::move(expected);
  gapTableStale_ = true;

  if (gaps.gaps == 0) {
    gapSummary_->setText(tr("No number has come twice yet, so there is no gap to show."));
  } else {
    gapSummary_->setText(tr("%1 gaps, on average %2 spins (%3 expected)")
                             .arg(gaps.gaps)
                             .arg(LocaleFigures(Text(DecimalText(gaps.meanObserved))))
                             .arg(LocaleFigures(Text(DecimalText(gaps.meanExpected)))));
  }
}

void StatisticsWindow::FillGapTable() const {
  if (!gapTableStale_) return;
  gapTableStale_ = false;
  std::vector<std::vector<FigureCell>> rows;
  for (std::size_t bin = 0; bin < gapObserved_.size(); ++bin) {
    const int from = static_cast<int>(bin) * kGapBinWidth + 1;
    const bool open = bin == static_cast<std::size_t>(kGapBins);
    rows.push_back({IntCell(from),
                    open ? FigureCell{QString(), 1e9, QString()} : IntCell(from + kGapBinWidth - 1),
                    IntCell(static_cast<long long>(gapObserved_[bin])),
                    DecimalCell(gapExpectedCounts_[bin])});
  }
  gapTable_->SetRows(std::move(rows));
}

void StatisticsWindow::RenderNamedBets() {
  std::vector<NumberBet> bets = ClassicNamedBets();
  std::vector<NumberBet> neighbours = NeighbourBets(order_, pocketCount_);
  bets.insert(bets.end(), std::make_move_iterator(neighbours.begin()),
              std::make_move_iterator(neighbours.end()));
  const std::vector<BetFigures> figures =
      FiguresOver(bets, std::span<const SpinValue>(spins_), order_, pocketCount_);

  std::vector<std::vector<FigureCell>> rows;
  rows.reserve(bets.size());
  for (std::size_t i = 0; i < bets.size(); ++i) {
    const BetFigures& f = figures[i];
    const QString listing = Text(ListingText(bets[i])).trimmed();
    // The rows' own order sorts the name column, so named sets stay first.
    rows.push_back({WordsCell(Text(bets[i].name), static_cast<double>(i)),
                    TextCell(listing, static_cast<double>(bets[i].members.count())),
                    {LocaleFigures(Text(PercentText(f.p))), f.p, Exact(f.p)},
                    IntCell(f.counter.Miss),
                    IntCell(f.counter.MaxMiss),
                    IntCell(f.counter.Count),
                    DecimalCell(f.expected.expected),
                    ChanceCell(f.chanceOfMiss),
                    ChanceCell(f.chanceOfMaxMiss)});
  }
  namedBets_->SetRows(std::move(rows));
}

void StatisticsWindow::UpdateExportButtons() {
  const int page = pages_->currentIndex();
  exportPng_->setEnabled(page == kFrequencyPage || page == kGapsPage);
}

QString StatisticsWindow::PageCsv(int page) const {
  switch (page) {
    case kFrequencyPage:
      return TableCsv(*frequencyTable_, frequencyTable_->CsvHeaders());
    case kBiasPage:
      return TableCsv(*biasTests_, biasTests_->CsvHeaders());
    case kGapsPage:
      FillGapTable();
      return TableCsv(*gapTable_, gapTable_->CsvHeaders());
    case kNamedBetsPage:
      return TableCsv(*namedSorted_, namedBets_->CsvHeaders());
  }
  return {};
}

QString StatisticsWindow::ChooseFile(QFileDialog* dialog, QString& lastName) {
  if (!lastName.isEmpty()) dialog->selectFile(lastName);
  if (dialog->exec() != QDialog::Accepted) return {};
  const QStringList files = dialog->selectedFiles();
  if (files.isEmpty()) return {};
  const QFileInfo chosen(files.first());
  lastName = chosen.fileName();
  dialog->setDirectory(chosen.absolutePath());
  return chosen.absoluteFilePath();
}

namespace {

// Writes the whole file or nothing, through the program's one safe write: a failure
// leaves whatever file was there as it was, and a link, FIFO or device in the name's
// place is refused, never written through.
void WriteAtomically(QWidget* parent, const QString& path, const QByteArray& bytes) {
  const auto failure = vornix::WriteFileAtomically(
      QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), bytes.size()));
  if (!failure) return;
  QString reason;
  switch (failure->code) {
    case vornix::FailureCode::SymbolicLink:
      reason =
          StatisticsWindow::tr("it is a symbolic link, and Vornix does not write through links");
      break;
    case vornix::FailureCode::NotRegular:
      reason = StatisticsWindow::tr("it is not a regular file");
      break;
    default:
      reason = QString::fromStdString(vornix::SystemErrorText(failure->error));
      break;
  }
  ShowGeneralError(
      parent,
      StatisticsWindow::tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

}  // namespace

void StatisticsWindow::ExportCsv() {
  Render();
  const int page = pages_->currentIndex();
  const QString path = ChooseFile(csvDialog_, csvName_);
  if (path.isEmpty()) return;
  WriteAtomically(this, path, PageCsv(page).toUtf8());
}

void StatisticsWindow::ExportPng() {
  Render();
  QChartView* view = pages_->currentIndex() == kGapsPage ? gapView_ : frequencyView_;
  const QPixmap picture = view->grab();
  const QString path = ChooseFile(pngDialog_, pngName_);
  if (path.isEmpty()) return;
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "PNG")) {
    ShowGeneralError(
        this,
        tr("Cannot write %1: the picture cannot be made").arg(QDir::toNativeSeparators(path)));
    return;
  }
  WriteAtomically(this, path, bytes);
}

}  // namespace vornix::ui
