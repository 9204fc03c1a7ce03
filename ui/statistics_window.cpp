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
#include <QFutureWatcher>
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
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>
#include <span>

#include "analysis/bet_chances.hpp"
#include "analysis/bias_test.hpp"
#include "analysis/figure_text.hpp"
#include "analysis/gaps.hpp"
#include "analysis/number_bets.hpp"
#include "analysis/wheel_audit.hpp"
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
  spinsPerHour_ = new QLabel(this);
  spinsPerHour_->setObjectName("SpinsPerHour");
  spinsPerHour_->hide();
  exportCsv_ = new QPushButton(tr("Export &CSV..."), this);
  exportCsv_->setObjectName("ExportCsv");
  exportPng_ = new QPushButton(tr("Export &PNG..."), this);
  exportPng_->setObjectName("ExportPng");
  for (QPushButton* button : {exportCsv_, exportPng_}) button->setAutoDefault(false);
  top->addWidget(spanCaption);
  top->addWidget(spanChoice_);
  top->addWidget(spinsShown_);
  top->addWidget(spinsPerHour_, 1);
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
  BuildSignaturePage();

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

  drawing_ = new QFutureWatcher<std::shared_ptr<const vornix::WheelAudit>>(this);
  connect(drawing_, &QFutureWatcherBase::finished, this, &StatisticsWindow::MonteCarloDrawn);

  UpdateExportButtons();
  resize(920, 600);
}

StatisticsWindow::~StatisticsWindow() {
  // A draw that runs is let finish: it reads nothing of the window, but it runs this
  // module's code and fills the process's store of replicates. It takes a fraction of a
  // second.
  nextDraw_.reset();
  disconnect(drawing_, nullptr, this, nullptr);
  drawing_->waitForFinished();
}

RecordSpan StatisticsWindow::Span() const {
  return kRecordSpans[static_cast<std::size_t>(std::max(0, spanChoice_->currentIndex()))];
}

void StatisticsWindow::SetSpan(RecordSpan span) {
  const auto at = std::find(kRecordSpans.begin(), kRecordSpans.end(), span);
  spanChoice_->setCurrentIndex(static_cast<int>(at - kRecordSpans.begin()));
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
    audit_.reset();
    ++spinsNumber_;
    const int length = SpanLength(Span());
    const int shown = static_cast<int>(spins_.size());
    QString text;
    const auto spins = [](int n) { return Counted(QT_TR_N_NOOP("%n spins"), "%n spin", n); };
    if (length == 0) {
      text = spins(shown);
    } else if (recordSpins_ >= length) {
      text = tr("Last %1 of %2").arg(length).arg(spins(recordSpins_));
    } else {
      text = tr("%1 (fewer than %2)").arg(spins(shown)).arg(length);
    }
    spinsShown_->setText(text);
    // The pace of play, where the spins of the span were entered by hand: their times are
    // read only then, and a record without times has none to read.
    const EntryTimes& times = session_.Scored().Record().Times();
    const std::size_t total = session_.Scored().Record().size();
    const std::optional<double> rate = SpinsPerHour(times, total - spins_.size(), total);
    if (rate) spinsPerHour_->setText(tr("%1 spins per hour").arg(*rate, 0, 'f', 1));
    spinsPerHour_->setVisible(rate.has_value());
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
    case kSignaturePage:
      RenderSignature();
      break;
  }
}

QString StatisticsWindow::Counted(const char* plural, const char* singular, long long n) {
  if (!WordsTranslated()) {
    return QString::fromUtf8(n == 1 ? singular : plural)
        .replace(QStringLiteral("%n"), QString::number(n));
  }
  return tr(plural, nullptr, static_cast<int>(n));
}

const vornix::WheelAudit& StatisticsWindow::Audit() {
  if (!audit_) {
    // Every figure but the Monte Carlo ones: a record of a new length would draw their
    // replicates anew, which the worker does. The Frequencies page works out each pocket's
    // figures itself, and only when shown.
    audit_ = std::make_unique<vornix::WheelAudit>(
        AuditOf(std::span<const SpinValue>(spins_), order_, pocketCount_, MonteCarloOptions{},
                PocketFiguresWanted::No, MonteCarloFigures::LeftOut));
    if (audit_->MonteCarloDue()) DrawMonteCarlo();
  }
  return *audit_;
}

bool StatisticsWindow::MonteCarloPending() const {
  return audit_ && audit_->MonteCarloDue();
}

void StatisticsWindow::DrawMonteCarlo() {
  nextDraw_ = MonteCarloDraw{spins_, order_, pocketCount_, spinsNumber_};
  if (!drawingBusy_) StartDraw();
}

void StatisticsWindow::StartDraw() {
  MonteCarloDraw draw = std::move(*nextDraw_);
  nextDraw_.reset();
  drawingBusy_ = true;
  drawingFor_ = draw.spinsNumber;
  // The whole audit, as the report makes it, so that every figure is the same: the
  // replicates' blocks share the cores, with the same figures as on one.
  drawing_->setFuture(QtConcurrent::run([draw = std::move(draw)] {
    MonteCarloOptions options;
    options.threads = std::max(1, QThread::idealThreadCount());
    // Nothing may leave the worker: an exception would reach the window's event loop.
    try {
      return std::make_shared<const vornix::WheelAudit>(
          AuditOf(std::span<const SpinValue>(draw.spins), draw.order, draw.pocketCount, options,
                  PocketFiguresWanted::No));
    } catch (const std::exception& e) {
      qWarning("The Monte Carlo figures could not be drawn: %s", e.what());
      return std::shared_ptr<const vornix::WheelAudit>();
    }
  }));
}

void StatisticsWindow::MonteCarloDrawn() {
  if (!drawingBusy_ || !drawing_->isFinished()) return;
  drawingBusy_ = false;
  // Spins shown since the draw was asked for make it stale: the newer draw replaces it.
  if (drawingFor_ == spinsNumber_ && MonteCarloPending()) {
    if (const auto drawn = drawing_->result()) {
      audit_ = std::make_unique<vornix::WheelAudit>(*drawn);
    } else {
      // The figures the draw would have given are not made: no longer due, and shown so.
      audit_->arcPValueDue = false;
      audit_->numbers.monteCarloDue = false;
      for (vornix::AuditedTest& sector : audit_->sectors) sector.monteCarloDue = false;
    }
    if (isVisible() && pages_->currentIndex() == kBiasPage) {
      RenderBias();
    } else {
      stale_[kBiasPage] = true;
    }
    emit MonteCarloShown();
  }
  if (nextDraw_ && nextDraw_->spinsNumber == spinsNumber_) {
    StartDraw();
  } else {
    nextDraw_.reset();
  }
}

void StatisticsWindow::FinishMonteCarlo() {
  while (MonteCarloPending() && drawingBusy_) {
    drawing_->waitForFinished();
    MonteCarloDrawn();
  }
}

void StatisticsWindow::UpdateExportButtons() {
  const int page = pages_->currentIndex();
  exportPng_->setEnabled(page == kFrequencyPage || page == kGapsPage || page == kSignaturePage);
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
    case kSignaturePage:
      return TableCsv(*signatureTable_, signatureTable_->CsvHeaders());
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
  // A file gets every figure: the Monte Carlo ones the page may still wait for too.
  if (page == kBiasPage) FinishMonteCarlo();
  WriteAtomically(this, path, PageCsv(page).toUtf8());
}

void StatisticsWindow::ExportPng() {
  Render();
  const int page = pages_->currentIndex();
  QChartView* view = page == kGapsPage        ? gapView_
                     : page == kSignaturePage ? signatureView_
                                              : frequencyView_;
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
