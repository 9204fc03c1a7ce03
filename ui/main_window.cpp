#include "ui/main_window.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QShortcut>
#include <QTimer>
#include <QUrl>
#include <optional>

#include "table/session.hpp"
#include "ui/about_dialog.hpp"
#include "ui/accessibility.hpp"
#include "ui/control_names.hpp"
#include "ui/delay_dialog.hpp"
#include "ui/edit_commands.hpp"
#include "ui/error_box.hpp"
#include "ui/file_commands.hpp"
#include "ui/help_window.hpp"
#include "ui/journal_start.hpp"
#include "ui/list_model.hpp"
#include "ui/preferences.hpp"
#include "ui/record_notifier.hpp"
#include "ui/sequential_alarms.hpp"
#include "ui/simulation_clock.hpp"
#include "ui/simulation_pacing.hpp"
#include "ui/statistics_module.hpp"
#include "ui/statistics_window.hpp"
#include "ui/table_layout.hpp"
#include "ui/table_view.hpp"
#include "ui/typed_keys.hpp"
#include "ui/unusual_misses.hpp"
#include "ui/wheel_dialog.hpp"
#include "ui/window_keys.hpp"
#include "ui/window_zoom.hpp"

namespace vornix::ui {
namespace {

void SetVisibleIfChanged(QWidget* widget, bool visible) {
  if (widget->isHidden() == visible) widget->setVisible(visible);
}

// The file a drag carries, when it carries exactly one and that one is local.
std::optional<QString> DraggedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return std::nullopt;
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
  const QString path = urls.front().toLocalFile();
  if (path.isEmpty()) return std::nullopt;
  return path;
}

}  // namespace

MainWindow::MainWindow(vornix::Session& session, QWidget* parent,
                       std::unique_ptr<SimulationClock> clock)
    : QMainWindow(parent), session_(session), runner_(this, [this] { Render(); }) {
  setObjectName(names::kMainWindow);
  setWindowTitle("Vornix");
  setFont(TableFont(kWindowFontPx));

  auto* client = new TableSurface(this);
  client->setObjectName(names::kClientArea);
  setCentralWidget(client);

  historyModel_ = new ListModel(HistoryListSource(session_), this);
  stagingModel_ = new ListModel(StagingListSource(session_), this);
  stagingShown_ = session_.Staging().generation();
  // Creation order is stacking order: the table, then the command strip, then the lists.
  table_ = BuildTable(client);
  strip_ = BuildCommandStrip(client);
  lists_ = BuildLists(client, historyModel_, stagingModel_);
  menus_ = BuildMenus(this);
  for (std::size_t i = 0; i < table_.labels.size(); ++i) {
    // Tooltips are worked out when they are asked for, never at a render.
    table_.labels[i]->setProperty("betIndex", static_cast<int>(i));
    table_.labels[i]->installEventFilter(this);
  }
  DescribeTable(table_, strip_, lists_);

  tableView_ = std::make_unique<TableView>(table_, strip_, viewState_);
  unusualMisses_ = std::make_unique<UnusualMisses>(table_, menus_.highlight);
  if (!clock) clock = std::make_unique<TimerClock>(vornix::Session::kInitialIntervalMs);
  pacing_ = new SimulationPacing(
      session_, runner_, std::move(clock), [this] { RenderFrame(); },
      [this] {
        return lists_.history->TakeLayoutNs() + lists_.staging->TakeLayoutNs() +
               (statisticsWindow_ ? statisticsWindow_->TakePaintNs() : 0);
      },
      this);
  typedKeys_ = new TypedKeys(this, session_, runner_);
  editCommands_ = new EditCommands(this, session_, runner_, menus_, lists_.history);
  notice_ = new NoticeLine(strip_.notice, this);
  journal_ =
      new JournalStart(this, session_, runner_, menus_.restoreRecord, strip_.notice, *notice_);
  zoom_ = new WindowZoom(this, menus_, [this](const Zoom&) { OnZoomApplied(); });

  // Every view learns what the record's changes changed before the window renders.
  notifier_ = new RecordNotifier(session_.Scored(), this);
  FollowRecord(historyModel_, notifier_);
  connect(notifier_, &RecordNotifier::changed, this, [this](const RecordNotice& notice) {
    viewState_.TableWritten();
    tableView_->OnRecordChanged(session_, notice);
    if (statisticsWindow_) statisticsWindow_->RecordChanged(notice);
  });
  alarms_ = new SequentialAlarms(
      table_, menus_.sequentialMonitoring, notifier_, [this] { Render(); }, this);

  // The dialogs and the help window are made when first wanted (see WheelDialog() and
  // the others) and then kept, so that what they hold stays from one showing to the
  // next; building them here would cost the start a good part of its time.
  fileCommands_ = new FileCommands(session_, viewState_, runner_, this);
  connect(fileCommands_, &FileCommands::notice, notice_, &NoticeLine::Show);

  ConnectCommands();
  ConnectMenus();
  SetTabOrder(this, table_, strip_, lists_);
  setAcceptDrops(true);

  zoom_->Start(client);  // and the first render
}

MainWindow::~MainWindow() = default;

void MainWindow::ConnectCommands() {
  for (int n = 0; n < kSpinValueCount; ++n) {
    connect(table_.numberButtons[static_cast<std::size_t>(n)], &QPushButton::clicked, this,
            [this, n] {
              // A spin changes what the record tells, and the state every frame shows.
              runner_.Run([this, n] { session_.EnterSpin(static_cast<SpinValue>(n)); },
                          [this] { RenderFrame(); });
            });
  }
  connect(strip_.clearAll, &QPushButton::clicked, this,
          [this] { Run([this] { ClearAll(session_, viewState_); }); });
  connect(strip_.run, &QPushButton::clicked, this, [this] { Run([this] { session_.Run(); }); });
  connect(strip_.stop, &QPushButton::clicked, this, [this] { Run([this] { session_.Stop(); }); });
  connect(strip_.exit, &QPushButton::clicked, this, &MainWindow::OnExit);

  // Typed spins: every key of the window's widgets passes here first.
  qApp->installEventFilter(this);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setObjectName(names::kCancelKey);
  connect(escape, &QShortcut::activated, this, &MainWindow::OnEscape);

  // "&Clear all" and the "&Counter" menu share Alt+C; the button's access key wins, as
  // a button's does over the menu bar's.
  for (QObject* owner : {static_cast<QObject*>(menuBar()), static_cast<QObject*>(strip_.clearAll),
                         static_cast<QObject*>(strip_.run), static_cast<QObject*>(strip_.stop),
                         static_cast<QObject*>(strip_.exit)}) {
    owner->installEventFilter(this);
  }
}

void MainWindow::ConnectMenus() {
  connect(menus_.newSimulation, &QAction::triggered, this, &MainWindow::OnNewSimulation);
  connect(menus_.open, &QAction::triggered, this, [this] { fileCommands_->Open(); });
  connect(menus_.save, &QAction::triggered, this, [this] { fileCommands_->Save(); });
  connect(menus_.deleteFile, &QAction::triggered, this, [this] { fileCommands_->Delete(); });
  connect(menus_.importSpins, &QAction::triggered, this, [this] { fileCommands_->ImportSpins(); });
  connect(menus_.exportFile, &QAction::triggered, this, [this] { fileCommands_->Export(); });
  connect(menus_.exit, &QAction::triggered, this, [this] { strip_.exit->click(); });
  for (std::size_t i = 0; i < menus_.families.size(); ++i) {
    connect(menus_.families[i], &QAction::triggered, this, [this, family = kViewFamilies[i]] {
      Run([this, family] { viewState_.FamilyToggle(family); });
    });
  }
  for (std::size_t i = 0; i < menus_.counter.size(); ++i) {
    connect(menus_.counter[i], &QAction::triggered, this, [this, mode = kCounterModes[i]] {
      Run([this, mode] { viewState_.ShowCounter(mode); });
    });
  }
  for (std::size_t i = 0; i < menus_.highlight.size(); ++i) {
    connect(menus_.highlight[i], &QAction::triggered, this,
            [this, level = kHighlightLevels[i]] { SetHighlight(level); });
  }
  // The dialogs run their own commands; what they changed shows when they close.
  connect(menus_.wheel, &QAction::triggered, this, [this] {
    wheelDialog()->exec();
    Render();
  });
  connect(menus_.speed, &QAction::triggered, this, [this] {
    delayDialog()->exec();
    Render();
  });
  connect(menus_.statistics, &QAction::triggered, this, &MainWindow::ShowStatistics);
  connect(menus_.contents, &QAction::triggered, this, [this] { helpWindow()->ShowContents(); });
  connect(menus_.about, &QAction::triggered, this, [this] {
    aboutDialog()->exec();
    Render();
  });
}

void MainWindow::Render() {
  const vornix::Session& s = session_;
  tableView_->Invalidate();
  for (std::size_t i = 0; i < menus_.counter.size(); ++i) {
    menus_.counter[i]->setChecked(viewState_.Mode() == kCounterModes[i]);
  }
  for (std::size_t i = 0; i < menus_.families.size(); ++i) {
    menus_.families[i]->setChecked(viewState_.FamilyShown(kViewFamilies[i]));
  }
  if (s.Staging().generation() != stagingShown_) {
    stagingShown_ = s.Staging().generation();
    stagingModel_->Replaced();
  }
  RenderFrame();
}

void MainWindow::RenderFrame() {
  QElapsedTimer cost;
  cost.start();
  const vornix::Session& s = session_;
  tableView_->Render(s, typedKeys_ ? typedKeys_->Pending() : std::string(), zoom_->Current(),
                     shown_);
  editCommands_->Update();
  unusualMisses_->Render(s);
  alarms_->Render(s);
  SetVisibleIfChanged(lists_.history, s.HistoryListVisible());
  SetVisibleIfChanged(lists_.staging, !s.HistoryListVisible());
  // One paint for the whole frame, the list's new rows included.
  (s.HistoryListVisible() ? lists_.history : lists_.staging)->LayOutNow();

  // The statistics window follows at the table's pace; hidden, it costs nothing.
  if (statisticsWindow_) statisticsWindow_->Render();

  pacing_->FollowSession();
  pacing_->Rendered(cost.nsecsElapsed());
  lists_.history->TakeLayoutNs();
  lists_.staging->TakeLayoutNs();
}

void MainWindow::OnZoomApplied() {
  const Zoom& zoom = zoom_->Current();
  for (NumberButton* button : table_.numberButtons) {
    button->SetMarkWidth(zoom.Scale(kLastSpinMarkWidth));
  }
  historyModel_->SetItemHeight(zoom.Scale(kListItemHeight));
  stagingModel_->SetItemHeight(zoom.Scale(kListItemHeight));
  Render();
}

void MainWindow::SetScreenSpace(std::function<QRect()> space) {
  zoom_->SetScreenSpace(std::move(space));
}

HighlightLevel MainWindow::Highlight() const {
  return unusualMisses_->Level();
}

void MainWindow::SetHighlight(HighlightLevel level) {
  unusualMisses_->SetLevel(level);
  Render();
}

void MainWindow::SetJournalFolder(const QString& folder, const QString& noFolder) {
  journal_->SetFolder(folder, noFolder);
}

void MainWindow::ShowStatistics() {
  if (!statisticsWindow_) {
    QString problem;
    statisticsWindow_ = NewStatisticsWindow(session_, this, problem);
    if (!statisticsWindow_) {
      ShowGeneralError(this, tr("The statistics window cannot be opened: %1").arg(problem));
      return;
    }
  }
  statisticsWindow_->show();  // its show renders it
  statisticsWindow_->raise();
  statisticsWindow_->activateWindow();
}

void MainWindow::OnNewSimulation() {
  Run([this] {
    NewSimulation(session_, viewState_);
    // Clear all stopped the timer and the new simulation starts it again: the first
    // tick is one full interval away even when it was running before.
    pacing_->Restart();
  });
}

void MainWindow::OnEscape() {
  // Esc drops a waiting typed digit first; with none, it stops the simulation.
  if (typedKeys_->Escape()) return;
  if (strip_.stop->isVisible()) strip_.stop->click();
}

void MainWindow::OnExit() {
  if (Run([this] { SaveSettings(settings_, session_, viewState_); })) close();
}

void MainWindow::OnFirstShow() {
  // The wheel dialog reads what the settings brought from the session when it is made.
  Run([this] { LoadSettings(settings_, session_, viewState_); });
  if (wheelDialog_) wheelDialog_->SyncFromSession();
  journal_->Start();
}

WheelDialog* MainWindow::wheelDialog() {
  if (!wheelDialog_) {
    wheelDialog_ = new WheelDialog(session_, runner_, this);
    // A wheel chosen in the dialog changes the table while the dialog is still open.
    connect(wheelDialog_, &WheelDialog::wheelSelected, this, &MainWindow::Render);
  }
  return wheelDialog_;
}

DelayDialog* MainWindow::delayDialog() {
  if (!delayDialog_) delayDialog_ = new DelayDialog(session_, delayText_, runner_, this);
  return delayDialog_;
}

AboutDialog* MainWindow::aboutDialog() {
  if (!aboutDialog_) aboutDialog_ = new AboutDialog(this);
  return aboutDialog_;
}

HelpWindow* MainWindow::helpWindow() {
  if (!helpWindow_) helpWindow_ = std::make_unique<HelpWindow>();
  return helpWindow_.get();
}

bool MainWindow::event(QEvent* event) {
  // Children announce themselves before the parts of the window are made.
  if (!pacing_) return QMainWindow::event(event);
  return pacing_->WindowPaint().Handle(event, [this](QEvent* e) { return QMainWindow::event(e); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide) ReturnFocusAfter(this, watched);
  if (event->type() == QEvent::KeyPress &&
      typedKeys_->KeyPressed(watched, static_cast<QKeyEvent*>(event))) {
    return true;
  }
  if (event->type() == QEvent::ToolTip &&
      ShowBetTooltip(watched, event, session_, unusualMisses_->Level())) {
    return true;
  }
  if (PressButtonOfSharedKey(strip_, event)) return true;
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;  // TextMiss shows from the next render on
  zoom_->FollowScreen();
  OnFirstShow();
}

void MainWindow::OpenFile(const QString& path) {
  fileCommands_->OpenNamed(path);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (DraggedFile(event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
  if (DraggedFile(event->mimeData())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const auto file = DraggedFile(event->mimeData());
  if (!file) return;
  event->acceptProposedAction();
  // Opened once the drop is over, so that the program the file came from is not kept
  // waiting by the replay or by an error box.
  QTimer::singleShot(0, this, [this, path = *file] { OpenFile(path); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  // The simulated spins still waiting go to the journal now, whatever closes the window.
  Run([this] { session_.FlushJournal(); });
  if (event->isAccepted()) emit closed();
}

}  // namespace vornix::ui
