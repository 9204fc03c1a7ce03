#include "ui/main_window.hpp"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFile>
#include <QFrame>
#include <QHelpEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QShortcutEvent>
#include <QTextEdit>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <optional>

#include "analysis/bet_chances.hpp"
#include "analysis/bet_words.hpp"
#include "table/session.hpp"
#include "ui/about_dialog.hpp"
#include "ui/accessibility.hpp"
#include "ui/delay_dialog.hpp"
#include "ui/error_box.hpp"
#include "ui/file_commands.hpp"
#include "ui/help_window.hpp"
#include "ui/language.hpp"
#include "ui/list_model.hpp"
#include "ui/preferences.hpp"
#include "ui/statistics_module.hpp"
#include "ui/statistics_window.hpp"
#include "ui/table_layout.hpp"
#include "ui/translated_text.hpp"
#include "ui/wheel_dialog.hpp"

namespace vornix::ui {
namespace {

constexpr int kBlank = INT_MIN;  // a label that shows nothing

void SetVisibleIfChanged(QWidget* widget, bool visible) {
  if (widget->isHidden() == visible) widget->setVisible(visible);
}

void MoveIfChanged(QWidget* widget, QPoint place) {
  if (widget->pos() != place) widget->move(place);
}

// The number that came up last, or -1 with no spin since Clear all. A spin is won by
// exactly one number, so its counter alone has missed no spin since; this holds after
// every way the store changes, replays included.
int LastSpinOf(const StatisticsStore& store) {
  static const std::array<int, kSpinValueCount> kNumberBets = [] {
    std::array<int, kSpinValueCount> index{};
    for (int n = 0; n < kSpinValueCount; ++n) {
      index[static_cast<std::size_t>(n)] = CatalogueIndex(BetFamily::Numbers, n).value();
    }
    return index;
  }();
  if (store.TotalSpins() == 0) return -1;
  for (int n = 0; n < kSpinValueCount; ++n) {
    if (store.Counter(kNumberBets[static_cast<std::size_t>(n)]).Miss == 0) return n;
  }
  return -1;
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

MainWindow::MainWindow(vornix::Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), runner_(this, [this] { Render(); }) {
  setObjectName("MainForm");
  setWindowTitle("Vornix");
  setFont(TableFont(kWindowFontPx));
  clock_.start();

  auto* client = new TableSurface(this);
  client->setObjectName("ClientArea");
  setCentralWidget(client);

  historyModel_ = new ListModel(HistoryListSource(session_), this);
  stagingModel_ = new ListModel(StagingListSource(session_), this);
  // Creation order is stacking order: the table, then the command strip, then the lists.
  table_ = BuildTable(client);
  strip_ = BuildCommandStrip(client);
  lists_ = BuildLists(client, historyModel_, stagingModel_);
  menus_ = BuildMenus(this);
  labelValues_.fill(kBlank);
  labelShown_.fill(-1);
  redShown_.fill(0);
  for (std::size_t i = 0; i < table_.labels.size(); ++i) {
    builtPalettes_[i] = table_.labels[i]->palette();
    // Tooltips are worked out when they are asked for, never at a render.
    table_.labels[i]->setProperty("betIndex", static_cast<int>(i));
    table_.labels[i]->installEventFilter(this);
  }
  DescribeTable(table_, strip_, lists_);
  highlight_ = Preferences().Highlight();

  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer1_->setTimerType(Qt::PreciseTimer);
  timer1_->setInterval(static_cast<int>(vornix::Session::kInitialIntervalMs));
  timerIntervalMs_ = vornix::Session::kInitialIntervalMs;
  frameTimer_ = new QTimer(this);
  frameTimer_->setSingleShot(true);
  typedTimer_ = new QTimer(this);
  typedTimer_->setObjectName("TypedTimer");
  typedTimer_->setSingleShot(true);
  noticeTimer_ = new QTimer(this);
  noticeTimer_->setSingleShot(true);

  // The dialogs and the help window are made when first wanted (see WheelDialog() and
  // the others) and then kept, so that what they hold stays from one showing to the
  // next; building them here would cost the start a good part of its time.
  fileCommands_ = new FileCommands(session_, runner_, this);
  connect(fileCommands_, &FileCommands::notice, this, &MainWindow::ShowNotice);

  ConnectCommands();
  SetFocusOrder();
  setAcceptDrops(true);

  // Everything is built at its designed place: that is the table at 100%.
  placer_.Capture(client);
  // A zoom stored on a larger screen gives way to the largest that fits this one.
  const Zoom stored = StoredZoom();
  const Zoom largest = LargestZoom();
  ApplyZoom(stored.percent() > largest.percent() ? largest : stored);  // and the first render
}

MainWindow::~MainWindow() = default;

void MainWindow::ConnectCommands() {
  for (int n = 0; n < kSpinValueCount; ++n) {
    connect(table_.numberButtons[static_cast<std::size_t>(n)], &QPushButton::clicked, this,
            [this, n] { Run([this, n] { session_.EnterSpin(static_cast<SpinValue>(n)); }); });
  }
  connect(strip_.btnClear, &QPushButton::clicked, this,
          [this] { Run([this] { session_.ClearAll(); }); });
  connect(strip_.btnRun, &QPushButton::clicked, this, [this] { Run([this] { session_.Run(); }); });
  connect(strip_.btnStop, &QPushButton::clicked, this,
          [this] { Run([this] { session_.Stop(); }); });
  connect(strip_.btnExit, &QPushButton::clicked, this, &MainWindow::BtnExitClick);

  connect(menus_.new1, &QAction::triggered, this, &MainWindow::New1Click);
  connect(menus_.open1, &QAction::triggered, this, [this] { fileCommands_->Open(); });
  connect(menus_.save1, &QAction::triggered, this, [this] { fileCommands_->Save(); });
  connect(menus_.delete1, &QAction::triggered, this, [this] { fileCommands_->Delete(); });
  connect(menus_.exit1, &QAction::triggered, this, [this] { strip_.btnExit->click(); });
  for (std::size_t i = 0; i < menus_.view.size(); ++i) {
    connect(menus_.view[i], &QAction::triggered, this, [this, family = kViewFamilies[i]] {
      Run([this, family] { session_.FamilyToggle(family); });
    });
  }
  for (std::size_t i = 0; i < menus_.counter.size(); ++i) {
    connect(menus_.counter[i], &QAction::triggered, this,
            [this, mode = kCounterModes[i]] { Run([this, mode] { session_.ShowCounter(mode); }); });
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
  connect(menus_.delay, &QAction::triggered, this, [this] {
    delayDialog()->exec();
    Render();
  });
  connect(menus_.statistics, &QAction::triggered, this, &MainWindow::ShowStatistics);
  connect(menus_.zoomIn, &QAction::triggered, this, [this] {
    if (zoom_.In().percent() <= LargestZoom().percent()) ZoomTo(zoom_.In());
  });
  connect(menus_.zoomOut, &QAction::triggered, this, [this] { ZoomTo(zoom_.Out()); });
  connect(menus_.actualSize, &QAction::triggered, this, [this] { ZoomTo(Zoom()); });
  connect(menus_.contents, &QAction::triggered, this, [this] { helpWindow()->ShowContents(); });
  connect(menus_.about, &QAction::triggered, this, [this] {
    aboutDialog()->exec();
    Render();
  });

  connect(menus_.undo1, &QAction::triggered, this, [this] { Run([this] { session_.Undo(); }); });
  connect(menus_.redo1, &QAction::triggered, this, [this] { Run([this] { session_.Redo(); }); });
  connect(menus_.removeSpin1, &QAction::triggered, this, [this] {
    const int row = SelectedHistoryRow();
    if (row >= 0) Run([this, row] { session_.RemoveSpin(static_cast<std::size_t>(row)); });
  });
  connect(menus_.correctSpin1, &QAction::triggered, this, &MainWindow::CorrectSpinPrompt);
  // Enter or a double-click on a history row.
  connect(lists_.listBox1, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    lists_.listBox1->setCurrentIndex(index);
    CorrectSpinPrompt();
  });
  // A click makes a row current before it selects it: Remove and Correct follow the
  // selection too, or a single click would leave them disabled.
  connect(lists_.listBox1->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &MainWindow::UpdateEditActions);
  connect(lists_.listBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &MainWindow::UpdateEditActions);
  connect(menus_.restoreRecord, &QAction::toggled, this, [this](bool on) {
    if (journalFolder_.isEmpty()) return;
    Preferences().SetRestoreRecord(on);
  });

  connect(timer1_, &QTimer::timeout, this, &MainWindow::Timer1Timer);
  connect(typedTimer_, &QTimer::timeout, this, &MainWindow::TypedPause);
  connect(noticeTimer_, &QTimer::timeout, strip_.notice, &QWidget::hide);
  // Typed spins: every key of the window's widgets passes here first.
  qApp->installEventFilter(this);
  connect(frameTimer_, &QTimer::timeout, this, &MainWindow::RenderPaced);

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setObjectName("CancelKey");
  connect(escape, &QShortcut::activated, this, &MainWindow::EscapePressed);

  // "&Clear all" and the "&Counter" menu share Alt+C; the button's access key wins, as
  // a button's does over the menu bar's.
  for (QObject* owner :
       {static_cast<QObject*>(menuBar()), static_cast<QObject*>(strip_.btnClear),
        static_cast<QObject*>(strip_.btnRun), static_cast<QObject*>(strip_.btnStop),
        static_cast<QObject*>(strip_.btnExit)}) {
    owner->installEventFilter(this);
  }
}

void MainWindow::SetFocusOrder() {
  std::vector<QWidget*> order;
  for (int n = 1; n <= 36; ++n) order.push_back(table_.numberButtons[static_cast<std::size_t>(n)]);
  order.push_back(table_.numberButtons[kDoubleZero]);
  order.push_back(table_.numberButtons[0]);
  for (QWidget* widget :
       {static_cast<QWidget*>(strip_.btnClear), static_cast<QWidget*>(strip_.btnExit),
        static_cast<QWidget*>(lists_.listBox1), static_cast<QWidget*>(strip_.btnStop),
        static_cast<QWidget*>(strip_.btnRun), static_cast<QWidget*>(lists_.listBox2)}) {
    order.push_back(widget);
  }
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  // The first control of the order holds the focus when the window opens; a number
  // button so focused does not take Space (see NumberButton).
  order.front()->setFocus();
}

void MainWindow::Render() {
  QElapsedTimer cost;
  cost.start();
  const vornix::Session& s = session_;
  for (std::size_t i = 0; i < table_.labels.size(); ++i) {
    const int index = static_cast<int>(i);
    const int value = s.LabelValue(index).value_or(kBlank);
    if (value != labelValues_[i]) {
      labelValues_[i] = value;
      table_.labels[i]->setText(FromBytes(s.LabelText(index)));
    }
    const std::int8_t shown = s.LabelVisible(index) ? 1 : 0;
    if (shown != labelShown_[i]) {
      labelShown_[i] = shown;
      table_.labels[i]->setVisible(shown != 0);
    }
  }

  const std::string total = s.TotalText();
  if (total != lbrShown_) {
    lbrShown_ = total;
    table_.lbr->setText(FromBytes(total));
    table_.lbr->setAccessibleName(TotalName(table_.lbr->text()));
  }
  const std::int8_t atLimit = s.AtSpinLimit() ? 1 : 0;
  if (atLimit != limitShown_) {
    limitShown_ = atLimit;
    QPalette palette = table_.lbr->palette();
    palette.setColor(QPalette::WindowText,
                     atLimit ? kRed : QColor(Qt::black));  // on its fixed white
    table_.lbr->setPalette(palette);
    table_.lbr->setToolTip(atLimit ? QCoreApplication::translate("Table", kSpinLimitTip)
                                   : QString());
    table_.lbr->setAccessibleDescription(TotalDescription(atLimit != 0));
    table_.limitNote->setVisible(atLimit != 0);
  }

  const auto& sectorTexts = s.SectorTexts();
  for (std::size_t i = 0; i < table_.pocketTexts.size(); ++i) {
    if (sectorTexts[i] != pocketTextShown_[i]) {
      pocketTextShown_[i] = sectorTexts[i];
      table_.pocketTexts[i]->setText(FromBytes(sectorTexts[i]));
    }
  }

  // The table layout: the 00 cell and the place of the 0 cell.
  const bool american = s.DoubleZeroCellVisible();
  SetVisibleIfChanged(table_.numberButtons[kDoubleZero], american);
  SetVisibleIfChanged(table_.shape13, american);
  const QPoint shift = ZeroCellOffset(s.Layout());
  MoveIfChanged(table_.shape14, zoom_.Scale(kZeroCell.topLeft() + shift));
  MoveIfChanged(table_.numberButtons[0], zoom_.Scale(NumberButtonRect(0).topLeft() + shift));
  MoveIfChanged(table_.ln0, zoom_.Scale(NumberLabelRect(0).topLeft() + shift));

  const int last = LastSpinOf(s.Store());
  if (last != markedButton_) {
    if (markedButton_ >= 0) {
      NumberButton* button = table_.numberButtons[static_cast<std::size_t>(markedButton_)];
      button->SetMarked(false);
      button->setAccessibleDescription(NumberButtonDescription(markedButton_, false));
    }
    if (last >= 0) {
      NumberButton* button = table_.numberButtons[static_cast<std::size_t>(last)];
      button->SetMarked(true);
      button->setAccessibleDescription(NumberButtonDescription(last, true));
    }
    markedButton_ = last;
  }

  // The ModeCaptions show only once the window has been shown.
  const DisplayMode mode = s.Mode();
  SetAccessibleMode(table_, mode);
  SetVisibleIfChanged(table_.textMiss, formShown_ && mode == DisplayMode::Miss);
  SetVisibleIfChanged(table_.textMax, formShown_ && mode == DisplayMode::MaxMiss);
  SetVisibleIfChanged(table_.textCount, formShown_ && mode == DisplayMode::Count);
  for (std::size_t i = 0; i < menus_.counter.size(); ++i) {
    menus_.counter[i]->setChecked(mode == kCounterModes[i]);
  }
  for (std::size_t i = 0; i < menus_.view.size(); ++i) {
    menus_.view[i]->setChecked(s.FamilyShown(kViewFamilies[i]));
  }

  const QString pending = FromBytes(s.TypedPending());
  if (strip_.typedPending->text() != pending) {
    strip_.typedPending->setText(pending);
    strip_.typedPending->setAccessibleName(PendingName(pending));
  }
  SetVisibleIfChanged(strip_.typedPending, !pending.isEmpty());
  UpdateEditActions();
  RenderHighlight();

  SetVisibleIfChanged(strip_.btnStop, s.StopVisible());
  if (s.IndicatorVisible()) SetVisibleIfChanged(strip_.notice, false);
  SetVisibleIfChanged(strip_.staticText1, s.IndicatorVisible());

  historyModel_->Sync();
  stagingModel_->Sync();
  SetVisibleIfChanged(lists_.listBox1, s.HistoryListVisible());
  SetVisibleIfChanged(lists_.listBox2, !s.HistoryListVisible());
  // One paint for the whole frame, the list's new rows included.
  (s.HistoryListVisible() ? lists_.listBox1 : lists_.listBox2)->LayOutNow();

  // The statistics window follows at the table's pace; hidden, it costs nothing.
  if (statisticsWindow_) statisticsWindow_->Render();

  SyncTimer();
  frameTimer_->stop();
  pacer_.Rendered(NowMs(), cost.nsecsElapsed());
  paintNs_ = 0;
  lists_.listBox1->TakeLayoutNs();
  lists_.listBox2->TakeLayoutNs();
}

void MainWindow::ApplyZoom(const Zoom& zoom) {
  zoom_ = zoom;
  placer_.Apply(zoom_);
  for (NumberButton* button : table_.numberButtons)
    button->SetMarkWidth(zoom_.Scale(kLastSpinMarkWidth));
  historyModel_->SetItemHeight(zoom_.Scale(kListItemHeight));
  stagingModel_->SetItemHeight(zoom_.Scale(kListItemHeight));
  menus_.zoomIn->setEnabled(zoom_.CanZoomIn() && zoom_.In().percent() <= LargestZoom().percent());
  menus_.zoomOut->setEnabled(zoom_.CanZoomOut());
  // The placer put the 0 cell where the American layout has it; the render moves it to
  // the layout in force.
  Render();
  const int menuHeight = menuBar()->sizeHint().height();
  resize(zoom_.Scale(kClientWidth), zoom_.Scale(kClientHeight) + menuHeight);
  if (isVisible()) {
    const QPoint inside = PlaceInside(FrameRect(), ScreenSpace());
    if (inside != pos()) move(inside);
  }
}

void MainWindow::SetScreenSpace(std::function<QRect()> space) {
  screenSpace_ = std::move(space);
  FitToScreen();
}

QRect MainWindow::ScreenSpace() const {
  if (screenSpace_) return screenSpace_();
  const QScreen* shownOn = screen();
  return shownOn ? shownOn->availableGeometry() : QRect(0, 0, INT_MAX / 2, INT_MAX / 2);
}

QRect MainWindow::FrameRect() const {
  // A frame not yet drawn, or drawn by no window manager, is allowed for as a usual
  // title bar and border.
  constexpr QSize kUsualFrame(8, 32);
  const QRect frame = frameGeometry();
  if (isVisible() && frame.size() != size()) return frame;
  return {pos(), size() + kUsualFrame};
}

Zoom MainWindow::LargestZoom() const {
  const QSize frame = FrameRect().size() - size();
  const QSize around(frame.width(), frame.height() + menuBar()->sizeHint().height());
  return LargestZoomThatFits(ScreenSpace().size(), QSize(kClientWidth, kClientHeight), around);
}

void MainWindow::FitToScreen() {
  const Zoom largest = LargestZoom();
  if (zoom_.percent() > largest.percent()) {
    ApplyZoom(largest);  // places the window too
    return;
  }
  menus_.zoomIn->setEnabled(zoom_.CanZoomIn() && zoom_.In().percent() <= largest.percent());
  if (isVisible()) {
    const QPoint inside = PlaceInside(FrameRect(), ScreenSpace());
    if (inside != pos()) move(inside);
  }
}

void MainWindow::WatchScreen(QScreen* shownOn) {
  disconnect(screenWatch_);
  if (shownOn) {
    screenWatch_ =
        connect(shownOn, &QScreen::availableGeometryChanged, this, &MainWindow::FitToScreen);
  }
}

void MainWindow::ZoomTo(const Zoom& zoom) {
  if (zoom == zoom_) return;
  ApplyZoom(zoom);
  StoreZoom(zoom_);
}

void MainWindow::SetHighlight(HighlightLevel level) {
  highlight_ = level;
  Preferences().SetHighlight(level);
  Render();
}

void MainWindow::RenderHighlight() {
  for (std::size_t i = 0; i < menus_.highlight.size(); ++i) {
    if (menus_.highlight[i]->isChecked() != (kHighlightLevels[i] == highlight_)) {
      menus_.highlight[i]->setChecked(kHighlightLevels[i] == highlight_);
    }
  }
  const vornix::Session& s = session_;
  // The thresholds change only with the level or the wheel; a render then compares
  // integers.
  const int pockets = s.CurrentPocketCount();
  if (unusualLevel_ != highlight_ || !(unusualOrder_ == s.Order()) || unusualPockets_ != pockets) {
    unusualLevel_ = highlight_;
    unusualOrder_ = s.Order();
    unusualPockets_ = pockets;
    const auto chances = WinChances(unusualOrder_, pockets);
    for (std::size_t i = 0; i < unusualFrom_.size(); ++i) {
      unusualFrom_[i] = UnusualMissFrom(chances[i], highlight_).value_or(INT_MAX);
    }
  }
  const StatisticsStore& store = s.Store();
  for (std::size_t i = 0; i < table_.labels.size(); ++i) {
    const std::int8_t red =
        unusualFrom_[i] != INT_MAX && store.Counter(static_cast<int>(i)).Miss >= unusualFrom_[i];
    if (red == redShown_[i]) continue;
    redShown_[i] = red;
    QLabel* label = table_.labels[i];
    if (red) {
      QPalette palette = builtPalettes_[i];
      palette.setColor(QPalette::Window, kRed);
      palette.setColor(QPalette::WindowText, Qt::white);
      label->setPalette(palette);
    } else {
      label->setPalette(builtPalettes_[i]);
    }
    label->setAccessibleDescription(BetLabelDescription(static_cast<int>(i), red != 0));
  }
}

bool MainWindow::ShowBetTooltip(QObject* watched, QEvent* event) {
  const QVariant index = watched->property("betIndex");
  if (!index.isValid()) return false;
  const int bet = index.toInt();
  const vornix::Session& s = session_;
  const StatisticsStore& store = s.Store();
  const std::string text = BetTooltip(bet, store.Counter(bet), store.TotalSpins(), s.Order(),
                                      s.CurrentPocketCount(), highlight_);
  // The words are UTF-8 (the six lines have an en dash).
  QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                     LocaleFigures(TranslatedUtf8(text)), static_cast<QWidget*>(watched));
  return true;
}

void MainWindow::SyncTimer() {
  const std::uint32_t interval = session_.IntervalMs();
  if (interval != timerIntervalMs_) {
    timerIntervalMs_ = interval;
    // QTimer counts in int milliseconds: a longer delay waits as long as it can. Setting
    // the interval restarts a running timer, so the next tick is a full interval away.
    timer1_->setInterval(
        interval > static_cast<std::uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(interval));
  }
  if (session_.TimerEnabled() != timer1_->isActive()) {
    if (session_.TimerEnabled()) {
      timer1_->start();
    } else {
      timer1_->stop();
    }
  }
}

void MainWindow::Timer1Timer() {
  runner_.Run([this] { session_.Tick(); },
              [this] {
                if (!frameTimer_->isActive()) RenderPaced();
              });
}

void MainWindow::RenderPaced() {
  pacer_.AddFrameCost(paintNs_ + lists_.listBox1->TakeLayoutNs() + lists_.listBox2->TakeLayoutNs() +
                      (statisticsWindow_ ? statisticsWindow_->TakePaintNs() : 0));
  paintNs_ = 0;
  const std::int64_t delay = pacer_.DelayBeforeRender(NowMs());
  if (delay == 0) {
    Render();
  } else {
    frameTimer_->start(static_cast<int>(delay));
  }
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

void MainWindow::New1Click() {
  Run([this] {
    session_.NewSimulation();
    // Clear all stopped the timer and the new simulation starts it again: the first
    // tick is one full interval away even when it was running before.
    timer1_->stop();
  });
}

void MainWindow::EscapePressed() {
  // Esc drops a waiting typed digit first; with none, it stops the simulation.
  vornix::Session::TypedKeyResult typed;
  Run([&] { typed = session_.TypeKey(vornix::Session::TypedKey::Escape); });
  AfterTypedKey(typed.refused);
  if (typed.consumed) return;
  if (strip_.btnStop->isVisible()) strip_.btnStop->click();
}

bool MainWindow::TypedKeyPressed(QObject* watched, QKeyEvent* key) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this || !isActiveWindow()) return false;
  if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
  QWidget* focus = QApplication::focusWidget();
  if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QAbstractSpinBox*>(focus) ||
      qobject_cast<QTextEdit*>(focus)) {
    return false;
  }
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  using Key = vornix::Session::TypedKey;
  Key typedKey = Key::Digit;
  int digit = 0;
  if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9) {
    digit = key->key() - Qt::Key_0;
  } else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
             key->key() == Qt::Key_Space) {
    typedKey = Key::Commit;
  } else if (key->key() == Qt::Key_Backspace) {
    typedKey = Key::Backspace;
  } else {
    return false;
  }
  vornix::Session::TypedKeyResult typed;
  Run([&] { typed = session_.TypeKey(typedKey, digit); });
  AfterTypedKey(typed.refused);
  return typed.consumed;
}

void MainWindow::TypedPause() {
  vornix::Session::TypedKeyResult typed;
  Run([&] { typed = session_.TypedPause(); });
  AfterTypedKey(typed.refused);
}

void MainWindow::AfterTypedKey(bool refused) {
  if (refused) QApplication::beep();
  if (const auto left = session_.TypedDeadlineMs()) {
    typedTimer_->start(static_cast<int>(std::min<std::int64_t>(*left, INT_MAX)));
  } else {
    typedTimer_->stop();
  }
}

int MainWindow::SelectedHistoryRow() const {
  const QModelIndex current = lists_.listBox1->currentIndex();
  if (!current.isValid() || !lists_.listBox1->selectionModel()->isSelected(current)) return -1;
  if (static_cast<std::size_t>(current.row()) >= session_.History().size()) return -1;
  return current.row();
}

void MainWindow::UpdateEditActions() {
  const vornix::Session& s = session_;
  const QString undo = "&" + TranslatedText(FromBytes(s.UndoCaption()));
  if (menus_.undo1->text() != undo) menus_.undo1->setText(undo);
  const QString redo = "&" + TranslatedText(FromBytes(s.RedoCaption()));
  if (menus_.redo1->text() != redo) menus_.redo1->setText(redo);
  menus_.undo1->setEnabled(s.CanUndo());
  menus_.redo1->setEnabled(s.CanRedo());
  const bool row = s.CanEditSpins() && SelectedHistoryRow() >= 0;
  menus_.removeSpin1->setEnabled(row);
  menus_.correctSpin1->setEnabled(row);
}

void MainWindow::CorrectSpinPrompt() {
  UpdateEditActions();
  if (!menus_.correctSpin1->isEnabled()) return;
  const int row = SelectedHistoryRow();
  const QString now = FromBytes(session_.History().Text(static_cast<std::size_t>(row)));
  QInputDialog prompt(this);
  prompt.setObjectName("CorrectSpinDialog");
  prompt.setWindowTitle(tr("Correct spin"));
  prompt.setLabelText(tr("The right number for %1:").arg(now));
  prompt.setTextValue(now);
  if (prompt.exec() != QDialog::Accepted) return;
  const std::string text = ToBytes(prompt.textValue().trimmed());
  Run([this, row, &text] { session_.CorrectSpin(static_cast<std::size_t>(row), text); });
}

void MainWindow::StartJournal() {
  if (journalFolder_.isEmpty()) {
    if (!noJournalFolder_.isEmpty()) {
      ShowGeneralError(
          this, TranslatedText(noJournalFolder_ + " This copy of Vornix runs without autosave."));
    }
    return;
  }
  const bool restore = Preferences().RestoreRecord();
  {
    const QSignalBlocker quiet(menus_.restoreRecord);
    menus_.restoreRecord->setChecked(restore);
  }
  std::string message;
  Run([&] {
    message = session_.StartJournal(QFile::encodeName(journalFolder_).toStdString(), restore);
  });
  // The notice line holds a few words; a lock replaced says the whole of it in the tip.
  const QString replaced = TranslatedText(QString::fromStdString(session_.JournalNotice()));
  strip_.notice->setToolTip(replaced);
  if (const std::size_t n = session_.RestoredSpins(); n > 0) {
    ShowNotice(n == 1 ? tr("Restored 1 spin") : tr("Restored %1 spins").arg(n));
  } else if (!replaced.isEmpty()) {
    ShowNotice(tr("Old lock replaced"));
  }
  if (!message.empty()) ShowGeneralError(this, TranslatedText(ErrorText(message.c_str())));
}

void MainWindow::ShowNotice(const QString& text) {
  strip_.notice->setText(text);
  strip_.notice->setAccessibleName(text);
  strip_.notice->show();
  noticeTimer_->start(5000);
}

void MainWindow::BtnExitClick() {
  if (Run([this] { session_.SaveSettings(); })) close();
}

void MainWindow::FormShow() {
  // The wheel dialog reads what the settings brought from the session when it is made.
  Run([this] { session_.LoadSettings(); });
  if (wheelDialog_) wheelDialog_->SyncFromSession();
  StartJournal();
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
  if (!delayDialog_) delayDialog_ = new DelayDialog(session_, runner_, this);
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
  if (event->type() != QEvent::UpdateRequest) return QMainWindow::event(event);
  QElapsedTimer paint;
  paint.start();
  const bool handled = QMainWindow::event(event);
  paintNs_ += paint.nsecsElapsed();
  return handled;
}

void MainWindow::ReturnFocusAfter(QObject* watched) {
  auto* closing = qobject_cast<QWidget*>(watched);
  if (!closing || closing == this || !closing->isWindow()) return;
  const Qt::WindowType type = closing->windowType();
  if (type != Qt::Dialog && type != Qt::Window && type != Qt::Sheet) return;  // no menus, tips
  // Qt has let go of the closing window's activation by now; another window that holds
  // it (a second dialog, another program's window) keeps it.
  if (QWidget* active = QApplication::activeWindow(); active && active != closing) return;
  // Once the closing is over: a box that a command opens next takes the focus itself.
  QTimer::singleShot(0, this, [this] {
    if (!isVisible() || isMinimized()) return;
    QWidget* active = QApplication::activeWindow();
    if (active && active != this) return;
    activateWindow();
    if (QWidget* last = focusWidget()) last->setFocus(Qt::ActiveWindowFocusReason);
  });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Without a window manager nothing hands the focus back when a dialog closes, and
  // typed spins and shortcuts would go nowhere until a click.
  if (event->type() == QEvent::Hide) ReturnFocusAfter(watched);
  if (event->type() == QEvent::KeyPress &&
      TypedKeyPressed(watched, static_cast<QKeyEvent*>(event))) {
    return true;
  }
  if (event->type() == QEvent::ToolTip && ShowBetTooltip(watched, event)) return true;
  if (event->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
    const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
    for (QPushButton* button : {strip_.btnClear, strip_.btnRun, strip_.btnStop, strip_.btnExit}) {
      if (button->isVisible() && QKeySequence::mnemonic(button->text()) == key) {
        button->animateClick();
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (formShown_) return;
  formShown_ = true;  // TextMiss shows from the next render on
  // The screen the window opened on, and any it is moved to, decide the zoom it can take.
  if (QWindow* handle = windowHandle()) {
    connect(handle, &QWindow::screenChanged, this, [this](QScreen* shownOn) {
      WatchScreen(shownOn);
      FitToScreen();
    });
    WatchScreen(handle->screen());
  }
  FitToScreen();
  FormShow();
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
