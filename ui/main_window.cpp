#include "ui/main_window.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <optional>

#include "table/session.hpp"
#include "table/table_set.hpp"
#include "ui/accessibility.hpp"
#include "ui/control_names.hpp"
#include "ui/edit_commands.hpp"
#include "ui/file_commands.hpp"
#include "ui/journal_start.hpp"
#include "ui/list_model.hpp"
#include "ui/preferences.hpp"
#include "ui/record_notifier.hpp"
#include "ui/sequential_alarms.hpp"
#include "ui/simulation_clock.hpp"
#include "ui/simulation_pacing.hpp"
#include "ui/statistics_window.hpp"
#include "ui/table_layout.hpp"
#include "ui/table_pane.hpp"
#include "ui/table_tabs.hpp"
#include "ui/table_view.hpp"
#include "ui/typed_keys.hpp"
#include "ui/unusual_misses.hpp"
#include "ui/wheel_dialog.hpp"
#include "ui/window_dialogs.hpp"
#include "ui/window_keys.hpp"
#include "ui/window_zoom.hpp"

namespace vornix::ui {
namespace {

void SetVisibleIfChanged(QWidget* widget, bool visible) {
  if (widget->isHidden() == visible) widget->setVisible(visible);
}

}  // namespace

MainWindow::MainWindow(vornix::Session& session, QWidget* parent,
                       std::unique_ptr<SimulationClock> clock)
    : QMainWindow(parent), runner_(this, [this] { Render(); }) {
  setObjectName(names::kMainWindow);
  setWindowTitle("Vornix");
  setFont(TableFont(kWindowFontPx));

  auto* client = new TableSurface(this);
  client->setObjectName(names::kClientArea);
  setCentralWidget(client);

  tabs_ = std::make_unique<TableTabs>(
      this, session, runner_,
      [this](vornix::Session& s, std::unique_ptr<SimulationClock> c) {
        return MakePane(s, std::move(c));
      },
      std::move(clock));
  // Creation order is stacking order: the table, then the command strip, then the lists.
  table_ = BuildTable(client);
  strip_ = BuildCommandStrip(client);
  lists_ = BuildLists(client, Front().history, Front().staging);
  menus_ = BuildMenus(this);
  tabs_->SetMenus(menus_);
  for (std::size_t i = 0; i < table_.labels.size(); ++i) {
    // Tooltips are worked out when they are asked for, never at a render.
    table_.labels[i]->setProperty("betIndex", static_cast<int>(i));
    table_.labels[i]->installEventFilter(this);
  }
  DescribeTable(table_, strip_, lists_);

  tableView_ = std::make_unique<TableView>(table_, strip_, viewState_);
  unusualMisses_ = std::make_unique<UnusualMisses>(table_, menus_.highlight);
  Front().highlight = unusualMisses_->Level();
  editCommands_ = new EditCommands(this, session, runner_, menus_, lists_.history);
  notice_ = new NoticeLine(strip_.notice, this);
  journal_ = new JournalStart(this, *tabs_, runner_, menus_.restoreRecord, strip_.notice, *notice_);
  zoom_ = new WindowZoom(this, menus_, [this](const Zoom&) { OnZoomApplied(); });
  alarms_ = new SequentialAlarms(
      table_, menus_.sequentialMonitoring, Front().notifier, [this] { Render(); }, this);
  zoom_->SetBandAbove(tabs_->Band());
  connect(tabs_.get(), &TableTabs::frontChanged, this, &MainWindow::OnFrontChanged);
  connect(tabs_.get(), &TableTabs::countChanged, this, [this] { zoom_->Refit(); });
  // The dialogs and the help window are made when first wanted.
  dialogs_ = new WindowDialogs(this, *tabs_, runner_, menus_, [this] { Render(); });

  ConnectCommands();
  ConnectMenus();
  SetTabOrder(this, table_, strip_, lists_);

  zoom_->Start(client);  // and the first render
}

MainWindow::~MainWindow() {
  // The parts go with the window's members; what the window is told from now on (its
  // children leaving it as they go) reaches none of them.
  editCommands_ = nullptr;
}

std::unique_ptr<TablePane> MainWindow::MakePane(vornix::Session& s,
                                                std::unique_ptr<SimulationClock> clock) {
  const TablePane::Frame frame{[this](TablePane& pane) {
                                 // A table in the back renders nothing of its own.
                                 if (&pane == &Front()) RenderFrame();
                               },
                               [this] {
                                 StatisticsWindow* statistics = Front().statistics;
                                 return lists_.history->TakeLayoutNs() +
                                        lists_.staging->TakeLayoutNs() +
                                        (statistics ? statistics->TakePaintNs() : 0);
                               }};
  auto pane =
      std::make_unique<TablePane>(s, viewState_, this, runner_, std::move(clock), frame,
                                  unusualMisses_ ? unusualMisses_->Level() : HighlightLevel::Off);
  TablePane* p = pane.get();
  // Every view learns what the record's changes changed before the window renders; the
  // table's own statistics window follows it in front and behind.
  connect(p->notifier, &RecordNotifier::changed, this, [this, p](const RecordNotice& notice) {
    if (p == &Front()) {
      viewState_.TableWritten();
      tableView_->OnRecordChanged(p->session, notice);
    }
    if (p->statistics) p->statistics->RecordChanged(notice);
  });
  connect(p->files, &FileCommands::notice, this, [this](const QString& text) {
    if (notice_) notice_->Show(text);
  });
  if (zoom_) {
    p->history->SetItemHeight(zoom_->Current().Scale(kListItemHeight));
    p->staging->SetItemHeight(zoom_->Current().Scale(kListItemHeight));
  }
  return pane;
}

void MainWindow::OnFrontChanged(TablePane* before) {
  TablePane& front = Front();
  lists_.history->setModel(front.history);
  lists_.staging->setModel(front.staging);
  // The Edit menu follows the history list's new selection.
  delete editCommands_;
  editCommands_ = new EditCommands(this, front.session, runner_, menus_, lists_.history);
  unusualMisses_->ShowLevel(front.highlight);
  // The alarms follow the new table's record, fed anew at the render.
  delete alarms_;
  alarms_ = new SequentialAlarms(
      table_, menus_.sequentialMonitoring, front.notifier, [this] { Render(); }, this);
  if (before && before->statistics) before->statistics->hide();
  tableView_->Invalidate();
  Render();
}

void MainWindow::ConnectCommands() {
  for (int n = 0; n < kSpinValueCount; ++n) {
    connect(table_.numberButtons[static_cast<std::size_t>(n)], &QPushButton::clicked, this,
            [this, n] {
              // A spin changes what the record tells, and the state every frame shows.
              runner_.Run([this, n] { session().EnterSpin(static_cast<SpinValue>(n)); },
                          [this] { RenderFrame(); });
            });
  }
  connect(strip_.clearAll, &QPushButton::clicked, this,
          [this] { Run([this] { ClearAll(session(), viewState_); }); });
  connect(strip_.run, &QPushButton::clicked, this, [this] { Run([this] { session().Run(); }); });
  connect(strip_.stop, &QPushButton::clicked, this, [this] { Run([this] { session().Stop(); }); });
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
  connect(menus_.open, &QAction::triggered, this, [this] { Front().files->Open(); });
  connect(menus_.save, &QAction::triggered, this, [this] { Front().files->Save(); });
  connect(menus_.deleteFile, &QAction::triggered, this, [this] { Front().files->Delete(); });
  connect(menus_.importSpins, &QAction::triggered, this, [this] { Front().files->ImportSpins(); });
  connect(menus_.exportFile, &QAction::triggered, this, [this] { Front().files->Export(); });
  connect(menus_.exit, &QAction::triggered, this, [this] { strip_.exit->click(); });
  for (std::size_t i = 0; i < menus_.families.size(); ++i) {
    connect(menus_.families[i], &QAction::triggered, this, [this, family = kViewFamilies[i]] {
      // The families shown are the window's: every table shows the same.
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
}

void MainWindow::Render() {
  const vornix::Session& s = session();
  TablePane& front = Front();
  tableView_->Invalidate();
  for (std::size_t i = 0; i < menus_.counter.size(); ++i) {
    menus_.counter[i]->setChecked(viewState_.Mode() == kCounterModes[i]);
  }
  for (std::size_t i = 0; i < menus_.families.size(); ++i) {
    menus_.families[i]->setChecked(viewState_.FamilyShown(kViewFamilies[i]));
  }
  if (s.Staging().generation() != front.stagingShown) {
    front.stagingShown = s.Staging().generation();
    front.staging->Replaced();
  }
  RenderFrame();
}

void MainWindow::RenderFrame() {
  QElapsedTimer cost;
  cost.start();
  const TablePane& front = Front();
  const vornix::Session& s = front.session;
  tableView_->Render(s, front.typed->Pending(), zoom_->Current(), shown_);
  editCommands_->Update();
  unusualMisses_->Render(s);
  alarms_->Render(s);
  SetVisibleIfChanged(lists_.history, s.HistoryListVisible());
  SetVisibleIfChanged(lists_.staging, !s.HistoryListVisible());
  // One paint for the whole frame, the list's new rows included.
  (s.HistoryListVisible() ? lists_.history : lists_.staging)->LayOutNow();

  // The statistics window follows at the table's pace; hidden, it costs nothing.
  if (front.statistics) front.statistics->Render();

  front.pacing->FollowSession();
  front.pacing->Rendered(cost.nsecsElapsed());
  lists_.history->TakeLayoutNs();
  lists_.staging->TakeLayoutNs();
}

void MainWindow::OnZoomApplied() {
  const Zoom& zoom = zoom_->Current();
  for (NumberButton* button : table_.numberButtons) {
    button->SetMarkWidth(zoom.Scale(kLastSpinMarkWidth));
  }
  for (std::size_t i = 0; i < tabs_->Count(); ++i) {
    tabs_->PaneAt(i).history->SetItemHeight(zoom.Scale(kListItemHeight));
    tabs_->PaneAt(i).staging->SetItemHeight(zoom.Scale(kListItemHeight));
  }
  Render();
}

void MainWindow::SetScreenSpace(std::function<QRect()> space) {
  zoom_->SetScreenSpace(std::move(space));
}

HighlightLevel MainWindow::Highlight() const {
  return unusualMisses_->Level();
}

void MainWindow::SetHighlight(HighlightLevel level) {
  Front().highlight = level;
  unusualMisses_->SetLevel(level);
  Render();
}

void MainWindow::SetJournalFolder(const QString& folder, const QString& noFolder) {
  journal_->SetFolder(folder, noFolder);
}

void MainWindow::OnNewSimulation() {
  Run([this] {
    NewSimulation(session(), viewState_);
    // Clear all stopped the timer and the new simulation starts it again: the first
    // tick is one full interval away even when it was running before.
    Front().pacing->Restart();
  });
}

void MainWindow::OnEscape() {
  // Esc drops a waiting typed digit first; with none, it stops the simulation.
  if (Front().typed->Escape()) return;
  if (strip_.stop->isVisible()) strip_.stop->click();
}

void MainWindow::OnExit() {
  // VNX.INI describes the first table.
  if (Run([this] { SaveSettings(settings_, tabs_->First(), viewState_); })) close();
}

void MainWindow::OnFirstShow() {
  // The wheel dialog reads what the settings brought from the session when it is made.
  Run([this] { LoadSettings(settings_, session(), viewState_); });
  if (Front().wheelDialog) Front().wheelDialog->SyncFromSession();
  journal_->Start();
}

WheelDialog* MainWindow::wheelDialog() {
  return dialogs_->Wheel();
}

bool MainWindow::event(QEvent* event) {
  // Children announce themselves before the parts of the window are made, and leave it
  // after they are gone.
  if (!editCommands_) return QMainWindow::event(event);
  return Front().pacing->WindowPaint().Handle(event,
                                              [this](QEvent* e) { return QMainWindow::event(e); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide) ReturnFocusAfter(this, watched);
  if (event->type() == QEvent::KeyPress &&
      Front().typed->KeyPressed(watched, static_cast<QKeyEvent*>(event))) {
    return true;
  }
  if (event->type() == QEvent::ToolTip &&
      ShowBetTooltip(watched, event, session(), unusualMisses_->Level())) {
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
  Front().files->OpenNamed(path);
}

void MainWindow::OpenFiles(const QStringList& paths) {
  tabs_->OpenFiles(paths);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  // The simulated spins still waiting go to the journal now, whatever closes the window.
  Run([this] { tabs_->Set().FlushJournals(); });
  if (event->isAccepted()) emit closed();
}

}  // namespace vornix::ui
