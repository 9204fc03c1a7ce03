#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ui/paint_cost.hpp"
#include "wheel/spin_value.hpp"
#include "wheel/wheel_order.hpp"

class QAbstractItemModel;
class QButtonGroup;
class QComboBox;
class QFileDialog;
class QLabel;
class QPushButton;
class QRadioButton;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;
class QTimer;

QT_BEGIN_NAMESPACE
template <typename T>
class QFutureWatcher;
class QAreaSeries;
class QBarCategoryAxis;
class QBarSet;
class QChart;
class QChartView;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
QT_END_NAMESPACE

namespace vornix {
class Session;
}

namespace vornix {
struct RecordNotice;
struct WheelAudit;
struct DealerSignature;
}  // namespace vornix

namespace vornix::ui {

class FigureTableModel;

// The spans of the record that every figure of the statistics window can be taken over.
enum class RecordSpan { All, Last37, Last100, Last500, Last1000 };
inline constexpr std::array<RecordSpan, 5> kRecordSpans = {RecordSpan::All, RecordSpan::Last37,
                                                           RecordSpan::Last100, RecordSpan::Last500,
                                                           RecordSpan::Last1000};
// The number of spins a span keeps; 0 for All.
int SpanLength(RecordSpan span);

// What the figures mean over the record: how often each pocket came against its
// expectation, the bias test for the numbers and the sector cuts, the gaps between wins
// and the named bets. A window of its own beside the table, kept alive once opened. It
// reads the session and never changes it; Render() brings it in line (while the simulation
// runs, at most every kRunningFrameMs), and does nothing while the window is hidden or
// nothing it shows has changed. The Monte Carlo figures of the bias test are drawn on a
// worker: a render shows every other figure at once and those when the draws are done.
class StatisticsWindow : public QWidget {
  Q_OBJECT
 public:
  enum Page { kFrequencyPage, kBiasPage, kGapsPage, kNamedBetsPage, kSignaturePage, kPageCount };
  // The least time between two renders while the simulation runs.
  static constexpr qint64 kRunningFrameMs = 1000;

  explicit StatisticsWindow(const vornix::Session& session, QWidget* parent = nullptr);
  ~StatisticsWindow() override;

  // Virtual, so that the table, which holds the window made by the statistics module,
  // calls the module's code.
  virtual void Render();
  // A change of the record, as its notice tells it: a new spin joins the spins shown,
  // anything else has them taken again at the next Render(). Virtual, as Render.
  virtual void RecordChanged(const vornix::RecordNotice& notice);
  // Forgets what the pages show, so that the next Render() builds every figure afresh.
  void Invalidate() { gathered_ = false; }

  RecordSpan Span() const;
  void SetSpan(RecordSpan span);
  bool OrderedByWheel() const;

  // The CSV of the tables of a page, as Export CSV writes it.
  QString PageCsv(int page) const;

  // What painting the window has cost since the last call: the table's pacing counts it
  // as part of the frame.
  std::int64_t TakePaintNs() { return paintCost_.Take(); }

  QFileDialog* CsvDialog() const { return csvDialog_; }
  QFileDialog* PngDialog() const { return pngDialog_; }

  // Whether the Bias test page waits for Monte Carlo figures of the spins shown, which a
  // worker is drawing; MonteCarloShown() tells when they are on the page.
  bool MonteCarloPending() const;

 signals:
  void MonteCarloShown();

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildFrequencyPage();
  void BuildBiasPage();
  void BuildGapsPage();
  void BuildNamedBetsPage();
  void BuildSignaturePage();

  // Takes the spins of the span from the session's record when the notices said
  // anything but new spins, or the span is another; true when the spins, the wheel or
  // the span changed since the pages were drawn.
  bool GatherSpins();
  void RenderPage(int page);
  void RenderFrequencies();
  void RenderBias();
  void RenderGaps();
  void FillGapTable() const;
  void RenderNamedBets();
  void RenderSignature();
  void RenderAuditFigures(const vornix::WheelAudit& audit);
  static QString SignatureText(const vornix::DealerSignature& signature);
  // A count with its noun, "1 spin", "25 spins": in the window's language by Qt's plural
  // forms of `plural` ("%n spins", marked with QT_TR_N_NOOP), in the program's own English
  // `singular` for one.
  static QString Counted(const char* plural, const char* singular, long long n);
  // The auditor's figures of the spins shown, made once for the pages that show them:
  // without the Monte Carlo ones, which DrawMonteCarlo() asks of the worker, until it has
  // drawn them.
  const vornix::WheelAudit& Audit();
  void DrawMonteCarlo();
  void StartDraw();
  void MonteCarloDrawn();
  // Waits for the Monte Carlo figures of the spins shown and puts them on the page.
  void FinishMonteCarlo();
  void UpdateExportButtons();

  void ExportCsv();
  void ExportPng();
  // Asks for a file name in `dialog`; empty when the user cancels.
  QString ChooseFile(QFileDialog* dialog, QString& lastName);

  const vornix::Session& session_;

  // What the pages were last built from: the spins of the span, oldest first.
  std::vector<SpinValue> spins_;
  RecordSpan span_ = RecordSpan::All;
  WheelOrder order_;
  int pocketCount_ = 0;
  int recordSpins_ = 0;
  bool gathered_ = false;
  bool newSpins_ = false;  // told since the last Render()
  // The record's revision the spins are of: a change no notice told (a window that
  // follows no notices) has them taken again.
  std::uint64_t revision_ = 0;
  std::array<bool, kPageCount> stale_{};

  QComboBox* spanChoice_ = nullptr;
  QLabel* spinsShown_ = nullptr;
  QLabel* spinsPerHour_ = nullptr;  // over the spins of the span entered by hand
  QTabWidget* pages_ = nullptr;
  QPushButton* exportCsv_ = nullptr;
  QPushButton* exportPng_ = nullptr;

  // Frequencies
  QRadioButton* byWheel_ = nullptr;
  QRadioButton* byNumber_ = nullptr;
  QChartView* frequencyView_ = nullptr;
  QChart* frequencyChart_ = nullptr;
  QBarSet* countBars_ = nullptr;
  QBarCategoryAxis* frequencyX_ = nullptr;
  QValueAxis* frequencyY_ = nullptr;
  QLineSeries* expectedLine_ = nullptr;
  QLineSeries* bandUpper_ = nullptr;
  QLineSeries* bandLower_ = nullptr;
  QAreaSeries* band_ = nullptr;
  QScatterSeries* intervalLow_ = nullptr;
  QScatterSeries* intervalHigh_ = nullptr;
  QStringList frequencyCategories_;
  FigureTableModel* frequencyTable_ = nullptr;

  // The bias test
  QLabel* chiSquare_ = nullptr;
  QLabel* verdict_ = nullptr;
  FigureTableModel* deviations_ = nullptr;
  FigureTableModel* biasTests_ = nullptr;
  QLabel* arcScan_ = nullptr;
  QLabel* signatureTest_ = nullptr;
  QLabel* redBlackRuns_ = nullptr;
  QLabel* highLowRuns_ = nullptr;
  QLabel* powerLine_ = nullptr;

  // The dealer's signature
  QLabel* signatureSummary_ = nullptr;
  QChartView* signatureView_ = nullptr;
  QChart* signatureChart_ = nullptr;
  QBarSet* distanceBars_ = nullptr;
  QBarCategoryAxis* signatureX_ = nullptr;
  QValueAxis* signatureY_ = nullptr;
  QLineSeries* signatureExpected_ = nullptr;
  QLineSeries* signatureUpper_ = nullptr;
  QLineSeries* signatureLower_ = nullptr;
  QStringList signatureCategories_;
  FigureTableModel* signatureTable_ = nullptr;

  // Made by Audit() once after the spins change; empty until then.
  std::unique_ptr<vornix::WheelAudit> audit_;
  // Counts the changes of the spins shown: a draw for spins no longer shown is dropped.
  std::uint64_t spinsNumber_ = 0;
  // A draw of the whole audit: the spins it is over, and which change of them it is for.
  struct MonteCarloDraw {
    std::vector<SpinValue> spins;
    WheelOrder order;
    int pocketCount = 0;
    std::uint64_t spinsNumber = 0;
  };
  // Null when the draw failed (out of memory): the figures are then shown as not made.
  QFutureWatcher<std::shared_ptr<const vornix::WheelAudit>>* drawing_ = nullptr;
  bool drawingBusy_ = false;
  std::uint64_t drawingFor_ = 0;
  // Asked for while another runs: only the newest waits, and starts when that one ends.
  std::optional<MonteCarloDraw> nextDraw_;

  // Gaps
  QLabel* gapSummary_ = nullptr;
  QChartView* gapView_ = nullptr;
  QChart* gapChart_ = nullptr;
  QBarSet* gapBars_ = nullptr;
  QBarCategoryAxis* gapX_ = nullptr;
  QValueAxis* gapY_ = nullptr;
  QLineSeries* gapExpected_ = nullptr;
  FigureTableModel* gapTable_ = nullptr;
  // The bins the chart shows, for the table an export writes.
  std::vector<double> gapObserved_;
  std::vector<double> gapExpectedCounts_;
  mutable bool gapTableStale_ = false;
  // The expectation of gaps within the span, kept while the span's length and the wheel stay.
  std::vector<double> spanGapExpected_;
  double spanGapMean_ = 0;
  int spanGapSpins_ = -1;
  WheelOrder spanGapOrder_;
  int spanGapPockets_ = 0;

  // Named bets and neighbours
  FigureTableModel* namedBets_ = nullptr;
  QSortFilterProxyModel* namedSorted_ = nullptr;
  QTableView* namedView_ = nullptr;

  QFileDialog* csvDialog_ = nullptr;
  QFileDialog* pngDialog_ = nullptr;
  QString csvName_;
  QString pngName_;
  PaintCost paintCost_;
  QElapsedTimer sinceRender_;
  QTimer* catchUp_ = nullptr;
};

}  // namespace vornix::ui
