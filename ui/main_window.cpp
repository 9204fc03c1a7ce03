#include "ui/main_window.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QShortcutEvent>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <exception>

#include "history/session.hpp"
#include "ui/about_dialog.hpp"
#include "ui/delay_dialog.hpp"
#include "ui/error_box.hpp"
#include "ui/file_commands.hpp"
#include "ui/help_window.hpp"
#include "ui/history_model.hpp"
#include "ui/table_label.hpp"
#include "ui/table_layout.hpp"
#include "ui/wheel_dialog.hpp"

// The button pictures live in this library; a static library's resources must be
// registered by hand, and only from the global namespace.
static void InitWindowImages() {
  Q_INIT_RESOURCE(window_images);
}

namespace vornix::ui {
namespace {

constexpr int kBlank = INT_MIN;  // a label that has never been written
constexpr qint64 kMinFrameGapMs = 40;

// The window surface: the green cloth the table is drawn on. Painted rather than set as
// a palette colour so that the children do not inherit it.
class TableSurface : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), kGreen);
  }
};

void SetRole(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

// An opaque label: its rectangle filled with its own colour.
QLabel* FilledLabel(QWidget* parent, const char* name, const QRect& rect, const QColor& fill) {
  auto* label = new TableLabel(parent);
  label->setObjectName(name);
  label->setGeometry(rect);
  label->setAutoFillBackground(true);
  SetRole(label, QPalette::Window, fill);
  return label;
}

// A caption on the window surface, sized to its text.
QLabel* Caption(QWidget* parent, const char* name, const QString& text, QPoint place,
                const QFont& font, const QColor& color) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setFont(font);
  SetRole(label, QPalette::WindowText, color);
  label->adjustSize();
  label->move(place);
  return label;
}

// A white box with a one-pixel black border.
QFrame* OutlineBox(QWidget* parent, const char* name, const QRect& rect) {
  auto* box = new QFrame(parent);
  box->setObjectName(name);
  box->setGeometry(rect);
  box->setFrameStyle(QFrame::Box | QFrame::Plain);
  box->setLineWidth(1);
  box->setAutoFillBackground(true);
  SetRole(box, QPalette::Window, kNoneFill);
  SetRole(box, QPalette::WindowText, Qt::black);
  return box;
}

QIcon ButtonPicture(const char* image) {
  QIcon icon;
  const QString base = QStringLiteral(":/window/images/button_%1").arg(QLatin1String(image));
  icon.addFile(base + ".xpm", QSize(18, 18), QIcon::Normal);
  icon.addFile(base + "_disabled.xpm", QSize(18, 18), QIcon::Disabled);
  return icon;
}

QPushButton* CommandButton(QWidget* parent, const char* name, const QString& caption, int left,
                           const char* image) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setGeometry(left, 4, 75, 25);
  button->setFont(TableFont(kWindowFontPx));
  button->setIcon(ButtonPicture(image));
  button->setIconSize(QSize(18, 18));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

// A list view that keeps what laying out its rows costs: with a long history that is a
// good part of a frame, and it runs a moment after the render that caused it.
class ListBox : public QListView {
 public:
  using QListView::QListView;
  qint64 layoutNs = 0;

  void doItemsLayout() override {
    QElapsedTimer cost;
    cost.start();
    QListView::doItemsLayout();
    layoutNs += cost.nsecsElapsed();
  }
};

namespace {

void SetVisibleIfChanged(QWidget* widget, bool visible) {
  if (widget->isHidden() == visible) widget->setVisible(visible);
}

void MoveTopIfChanged(QWidget* widget, int top) {
  if (widget->y() != top) widget->move(widget->x(), top);
}

}  // namespace

MainWindow::MainWindow(vornix::Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session) {
  InitWindowImages();
  setObjectName("MainForm");
  setWindowTitle("Vornix");
  setFont(TableFont(kWindowFontPx));

  auto* client = new TableSurface(this);
  client->setObjectName("ClientArea");
  setCentralWidget(client);

  // Creation order is stacking order: boxes under the labels, the labels under the
  // buttons, static texts and lists.
  BuildTable(client);
  BuildCommandStrip(client);
  BuildLists(client);
  BuildMenus();

  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer1_->setTimerType(Qt::PreciseTimer);
  timer1_->setInterval(static_cast<int>(vornix::Session::kInitialIntervalMs));
  timerIntervalMs_ = vornix::Session::kInitialIntervalMs;
  connect(timer1_, &QTimer::timeout, this, &MainWindow::Timer1Timer);
  frameTimer_ = new QTimer(this);
  frameTimer_->setSingleShot(true);
  connect(frameTimer_, &QTimer::timeout, this, &MainWindow::RenderPaced);

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setObjectName("CancelKey");
  connect(escape, &QShortcut::activated, this, &MainWindow::EscapePressed);

  SetFocusOrder();
  // "&Clear all" and the "&Counter" menu share Alt+C; the button's access key wins, as
  // a button's does over the menu bar's.
  for (QObject* owner : {static_cast<QObject*>(menuBar()), static_cast<QObject*>(btnClear_),
                         static_cast<QObject*>(btnRun_), static_cast<QObject*>(btnStop_),
                         static_cast<QObject*>(btnExit_)}) {
    owner->installEventFilter(this);
  }

  delayDialog_ = new DelayDialog(session_, this);
  wheelDialog_ = new WheelDialog(session_, this);
  aboutDialog_ = new AboutDialog(this);
  fileCommands_ = new FileCommands(session_, this);
  helpWindow_ = std::make_unique<HelpWindow>();
  // A wheel chosen in the dialog changes the table while the dialog is still open.
  connect(wheelDialog_, &WheelDialog::wheelSelected, this, &MainWindow::Render);

  const int menuHeight = menuBar()->sizeHint().height();
  resize(kClientWidth, kClientHeight + menuHeight);
  Render();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildTable(QWidget* client) {
  for (const OutsideBox& box : kOutsideBoxes) OutlineBox(client, box.shape, box.rect);
  shape13_ = OutlineBox(client, "Shape13", kDoubleZeroCell);
  shape14_ = OutlineBox(client, "Shape14", kZeroCell);

  const QFont windowFont = TableFont(kWindowFontPx);
  const QFont outsideFont = TableFont(kOutsideLabelPx, true);
  const QColor windowText = QApplication::palette().color(QPalette::WindowText);
  const auto& bets = BetCatalogue();
  for (std::size_t i = 0; i < bets.size(); ++i) {
    const BetLabelLook look = BetLabelLookOf(bets[i]);
    QLabel* label = FilledLabel(client, bets[i].label.c_str(), look.rect, FillColor(look.fill));
    label->setFont(look.outsideFont ? outsideFont : windowFont);
    label->setAlignment(look.alignment);
    SetRole(label, QPalette::WindowText, windowText);
    labels_[i] = label;
    labelValues_[i] = kBlank;
    labelShown_[i] = -1;
  }

  for (const SectorLineCaption& caption : kSectorLineCaptions) {
    Caption(client, caption.name, caption.text, caption.place, windowFont, windowText);
  }
  lbr_ = FilledLabel(client, "LBr", QRect(796, 288, 65, 25), kNoneFill);
  lbr_->setFont(TableFont(kOutsideCaptionPx, true));
  lbr_->setAlignment(Qt::AlignCenter);
  Caption(client, "Label4", "Count", QPoint(808, 268), outsideFont, windowText);

  const QFont modeFont = TableFont(kModeCaptionPx, true);
  textMax_ = Caption(client, "TextMax", "Max. Miss", QPoint(760, 8), modeFont, kYellow);
  textCount_ = Caption(client, "TextCount", "Count", QPoint(784, 8), modeFont, kYellow);
  textMiss_ = Caption(client, "TextMiss", "Miss", QPoint(792, 8), modeFont, kYellow);
  for (QLabel* caption : {textMax_, textCount_, textMiss_}) caption->hide();

  // The number buttons, then the static texts: child windows above the labels.
  const QFont numberFont = TableFont(kNumberCaptionPx, true);
  auto addButton = [&](int n) {
    auto* button = new QPushButton(FromBytes(SpinText(n)), client);
    button->setObjectName(QStringLiteral("Btn%1").arg(n));
    button->setGeometry(NumberButtonRect(n));
    button->setFont(numberFont);
    button->setAutoDefault(false);
    SetRole(button, QPalette::ButtonText, NumberCaptionColor(n));
    connect(button, &QPushButton::clicked, this, [this, n] {
      RunCommand([this, n] { session_.EnterSpin(static_cast<SpinValue>(n)); });
    });
    numberButtons_[static_cast<std::size_t>(n)] = button;
  };
  for (int n = 1; n <= 36; ++n) addButton(n);
  addButton(kDoubleZero);
  addButton(0);

  const QFont captionFont = TableFont(kOutsideCaptionPx, true);
  for (const OutsideBox& box : kOutsideBoxes) {
    const bool red = QLatin1String(box.captionText) == QLatin1String("red");
    QLabel* caption = Caption(client, box.caption, box.captionText, box.captionPlace, captionFont,
                              red ? kRed : windowText);
    caption->setAutoFillBackground(true);
    SetRole(caption, QPalette::Window, kNoneFill);
  }
  const QFont pocketFont = TableFont(kPocketTextPx);
  for (std::size_t i = 0; i < kPocketTexts.size(); ++i) {
    QLabel* text = FilledLabel(client, kPocketTexts[i].name, kPocketTexts[i].rect, kNoneFill);
    text->setFont(pocketFont);
    text->setAlignment(Qt::AlignCenter);
    text->setFrameStyle(QFrame::Box | QFrame::Plain);
    text->setLineWidth(1);
    SetRole(text, QPalette::WindowText, Qt::black);
    pocketTexts_[i] = text;
  }
}

void MainWindow::BuildCommandStrip(QWidget* client) {
  btnClear_ = CommandButton(client, "BtnClear", "&Clear all", 4, "all");
  btnRun_ = CommandButton(client, "BtnRun", "&Run", 88, "run");
  btnStop_ = CommandButton(client, "BtnStop", "&Stop", 168, "cancel");
  btnStop_->hide();
  btnExit_ = CommandButton(client, "BtnExit", "&Exit", 676, "exit");

  staticText1_ = FilledLabel(client, "StaticText1", QRect(348, 0, 215, 25), kGreen);
  staticText1_->setText("Simulation mode");
  staticText1_->setFont(TableFont(kIndicatorPx, true, true));
  SetRole(staticText1_, QPalette::WindowText, Qt::black);
  staticText1_->hide();

  connect(btnClear_, &QPushButton::clicked, this,
          [this] { RunCommand([this] { session_.ClearAll(); }); });
  connect(btnRun_, &QPushButton::clicked, this, [this] { RunCommand([this] { session_.Run(); }); });
  connect(btnStop_, &QPushButton::clicked, this,
          [this] { RunCommand([this] { session_.Stop(); }); });
  connect(btnExit_, &QPushButton::clicked, this, &MainWindow::BtnExitClick);
}

void MainWindow::BuildLists(QWidget* client) {
  auto makeList = [&](const char* name, const QRect& rect, QAbstractItemModel* model) {
    auto* list = new ListBox(client);
    list->setObjectName(name);
    list->setGeometry(rect);
    list->setFont(TableFont(kListPx, true));
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setModel(model);
    return list;
  };
  // The staging list lies beneath the history list.
  stagingModel_ = new StagingModel(session_, this);
  listBox2_ = makeList("ListBox2", QRect(864, 6, 49, 427), stagingModel_);
  historyModel_ = new HistoryModel(session_, this);
  listBox1_ = makeList("ListBox1", QRect(864, 8, 49, 425), historyModel_);
}

void MainWindow::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu1");
  // Menus are drawn in the desktop's menu font, not in the window font.
  bar->setFont(QApplication::font("QMenuBar"));

  auto addMenu = [&](const char* name, const QString& title) {
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(QStringLiteral("%1Title").arg(QLatin1String(name)));
    return menu;
  };
  auto addItem = [&](QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut, auto handler) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, handler);
    return action;
  };

  QMenu* file = addMenu("File1", "&File");
  addItem(file, "New1", "&New Simulation", QKeySequence(Qt::CTRL | Qt::Key_N),
          [this] { New1Click(); });
  addItem(file, "Open1", "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O), [this] {
    fileCommands_->Open();
    Render();
  });
  addItem(file, "Save1", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
    fileCommands_->Save();
    Render();
  });
  addItem(file, "Delete1", "&Delete", QKeySequence(Qt::CTRL | Qt::Key_D), [this] {
    fileCommands_->Delete();
    Render();
  });
  file->addSeparator()->setObjectName("N2");
  addItem(file, "Exit1", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_X),
          [this] { btnExit_->click(); });

  struct ViewItem {
    const char* name;
    const char* caption;
    Qt::Key key;
    ViewFamily family;
  };
  static constexpr ViewItem kViewItems[] = {
      {"ShowHideNumbers1", "Show/Hide Numbers", Qt::Key_F2, ViewFamily::Numbers},
      {"ShowHideDouble1", "Show/Hide Double", Qt::Key_F3, ViewFamily::Doubles},
      {"ShowHideFour1", "Show/Hide Four", Qt::Key_F4, ViewFamily::Fours},
      {"ShowHideColumns1", "Show/Hide Columns", Qt::Key_F5, ViewFamily::Columns},
      {"ShowHideTwoColumns1", "Show/Hide Two Columns", Qt::Key_F6, ViewFamily::TwoColumns},
  };
  QMenu* view = addMenu("View1", "&View");
  for (std::size_t i = 0; i < std::size(kViewItems); ++i) {
    const ViewItem& item = kViewItems[i];
    QAction* action = addItem(view, item.name, item.caption, QKeySequence(item.key),
                              [this, family = item.family] {
                                RunCommand([this, family] { session_.FamilyToggle(family); });
                              });
    action->setCheckable(true);
    action->setChecked(true);
    viewActions_[i] = action;
  }

  struct CounterItem {
    const char* name;
    const char* caption;
    Qt::Key key;
    DisplayMode mode;
  };
  static constexpr CounterItem kCounterItems[] = {
      {"ShowMiss", "Show Miss", Qt::Key_F7, DisplayMode::Miss},
      {"ShowMaxMiss", "Show Max. Miss", Qt::Key_F8, DisplayMode::MaxMiss},
      {"ShowCount", "Show Count", Qt::Key_F9, DisplayMode::Count},
  };
  QMenu* counter = addMenu("Statistic1", "&Counter");
  for (std::size_t i = 0; i < std::size(kCounterItems); ++i) {
    const CounterItem& item = kCounterItems[i];
    QAction* action = addItem(
        counter, item.name, item.caption, QKeySequence(item.key),
        [this, mode = item.mode] { RunCommand([this, mode] { session_.ShowCounter(mode); }); });
    action->setCheckable(true);
    action->setChecked(item.mode == DisplayMode::Miss);
    counterActions_[i] = action;
  }

  QMenu* options = addMenu("Option1", "&Options");
  addItem(options, "Roulettewhell1", "Roulette wheel", QKeySequence(), [this] {
    wheelDialog_->exec();
    Render();
  });
  addItem(options, "Delay1", "&Speed", QKeySequence(), [this] {
    delayDialog_->exec();
    Render();
  });

  QMenu* help = addMenu("Help1", "&Help");
  addItem(help, "Contents1", "&Contents", QKeySequence(), [this] { helpWindow_->ShowContents(); });
  addItem(help, "About1", "&About...", QKeySequence(), [this] {
    aboutDialog_->exec();
    Render();
  });
}

void MainWindow::SetFocusOrder() {
  std::vector<QWidget*> order;
  for (int n = 1; n <= 36; ++n) order.push_back(numberButtons_[static_cast<std::size_t>(n)]);
  order.push_back(numberButtons_[kDoubleZero]);
  order.push_back(numberButtons_[0]);
  for (QWidget* widget : {static_cast<QWidget*>(btnClear_), static_cast<QWidget*>(btnExit_),
                          static_cast<QWidget*>(listBox1_), static_cast<QWidget*>(btnStop_),
                          static_cast<QWidget*>(btnRun_), static_cast<QWidget*>(listBox2_)}) {
    order.push_back(widget);
  }
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
  order.front()->setFocus();
}

template <typename Command>
void MainWindow::RunCommand(Command&& command) {
  QString failure;
  try {
    command();
  } catch (const std::exception& error) {
    failure = FromBytes(error.what());
  }
  Render();
  if (!failure.isNull()) {
    ShowGeneralError(this, failure);
    Render();
  }
}

void MainWindow::Render() {
  QElapsedTimer cost;
  cost.start();
  const vornix::Session& s = session_;
  const StatisticsStore& store = s.Store();
  const bool written = s.LabelsWritten();
  const DisplayMode mode = s.Mode();
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    const int index = static_cast<int>(i);
    const int value = written ? store.Field(index, mode) : kBlank;
    if (value != labelValues_[i]) {
      labelValues_[i] = value;
      labels_[i]->setText(value == kBlank ? QString() : QString::number(value));
    }
    const std::int8_t shown = s.LabelVisible(index) ? 1 : 0;
    if (shown != labelShown_[i]) {
      labelShown_[i] = shown;
      labels_[i]->setVisible(shown != 0);
    }
  }

  const std::string total = s.TotalText();
  if (total != lbrShown_) {
    lbrShown_ = total;
    lbr_->setText(FromBytes(total));
  }

  const auto& sectorTexts = s.SectorTexts();
  for (std::size_t i = 0; i < pocketTexts_.size(); ++i) {
    if (sectorTexts[i] != pocketTextShown_[i]) {
      pocketTextShown_[i] = sectorTexts[i];
      pocketTexts_[i]->setText(FromBytes(sectorTexts[i]));
    }
  }

  // The table layout: the 00 cell and the place of the 0 cell.
  const bool american = s.DoubleZeroCellVisible();
  SetVisibleIfChanged(numberButtons_[kDoubleZero], american);
  SetVisibleIfChanged(shape13_, american);
  MoveTopIfChanged(shape14_, s.Shape14Top());
  MoveTopIfChanged(numberButtons_[0], s.Btn0Top());
  MoveTopIfChanged(labels_[0], s.Ln0Top());

  // The ModeCaptions show only once the window has been shown.
  SetVisibleIfChanged(textMiss_, formShown_ && mode == DisplayMode::Miss);
  SetVisibleIfChanged(textMax_, formShown_ && mode == DisplayMode::MaxMiss);
  SetVisibleIfChanged(textCount_, formShown_ && mode == DisplayMode::Count);
  counterActions_[0]->setChecked(mode == DisplayMode::Miss);
  counterActions_[1]->setChecked(mode == DisplayMode::MaxMiss);
  counterActions_[2]->setChecked(mode == DisplayMode::Count);
  for (std::size_t i = 0; i < viewActions_.size(); ++i) {
    viewActions_[i]->setChecked(s.FamilyShown(kViewFamilies[i]));
  }

  SetVisibleIfChanged(btnStop_, s.StopVisible());
  SetVisibleIfChanged(staticText1_, s.IndicatorVisible());

  historyModel_->Sync();
  stagingModel_->Sync();
  SetVisibleIfChanged(listBox1_, s.HistoryListVisible());
  SetVisibleIfChanged(listBox2_, !s.HistoryListVisible());

  SyncTimer();
  frameTimer_->stop();
  sinceRender_.start();
  renderNs_ = cost.nsecsElapsed();
  paintNs_ = 0;
  listBox1_->layoutNs = 0;
  listBox2_->layoutNs = 0;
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
  try {
    session_.Tick();
  } catch (const std::exception& error) {
    Render();
    ShowGeneralError(this, FromBytes(error.what()));
    Render();
    return;
  }
  if (!frameTimer_->isActive()) RenderPaced();
}

void MainWindow::RenderPaced() {
  // Ticks faster than the window can follow are shown at a frame rate that keeps the
  // frames to about a tenth of the time, so the simulation keeps its pace; slower ticks
  // are shown as they come. A frame's cost is known only once it has been painted and
  // the list laid out, so a deferred render checks again when its time comes.
  const qint64 frameNs = renderNs_ + paintNs_ + listBox1_->layoutNs + listBox2_->layoutNs;
  const qint64 gap = std::max<qint64>(kMinFrameGapMs, 9 * frameNs / 1000000);
  const qint64 since = sinceRender_.isValid() ? sinceRender_.elapsed() : gap;
  if (since >= gap) {
    Render();
  } else {
    frameTimer_->start(static_cast<int>(gap - since));
  }
}

void MainWindow::New1Click() {
  RunCommand([this] {
    session_.NewSimulation();
    // Clear all stopped the timer and the new simulation starts it again: the first
    // tick is one full interval away even when it was running before.
    timer1_->stop();
  });
}

void MainWindow::EscapePressed() {
  if (btnStop_->isVisible()) btnStop_->click();
}

void MainWindow::BtnExitClick() {
  try {
    session_.SaveSettings();
  } catch (const std::exception& error) {
    ShowGeneralError(this, FromBytes(error.what()));
    return;
  }
  close();
}

void MainWindow::FormShow() {
  QString failure;
  try {
    session_.LoadSettings();
  } catch (const std::exception& error) {
    failure = FromBytes(error.what());
  }
  Render();
  wheelDialog_->SyncFromSession();
  if (!failure.isNull()) ShowGeneralError(this, failure);
}

bool MainWindow::event(QEvent* event) {
  if (event->type() != QEvent::UpdateRequest) return QMainWindow::event(event);
  QElapsedTimer paint;
  paint.start();
  const bool handled = QMainWindow::event(event);
  paintNs_ += paint.nsecsElapsed();
  return handled;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
    const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
    for (QPushButton* button : {btnClear_, btnRun_, btnStop_, btnExit_}) {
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
  FormShow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  QMainWindow::closeEvent(event);
  if (event->isAccepted()) emit closed();
}

}  // namespace vornix::ui
