#include "ui/table_tabs.hpp"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <algorithm>

#include "table/session.hpp"
#include "table/table_set.hpp"
#include "ui/command_runner.hpp"
#include "ui/control_names.hpp"
#include "ui/error_box.hpp"
#include "ui/file_commands.hpp"
#include "ui/menu_builder.hpp"
#include "ui/qt_text.hpp"
#include "ui/simulation_clock.hpp"
#include "ui/simulation_pacing.hpp"
#include "ui/table_pane.hpp"
#include "ui/translated_text.hpp"

namespace vornix::ui {
namespace {

// A tab's text: a name's "&" is a character, not an access key.
QString TabText(QString name) {
  return name.replace('&', "&&");
}

// The files a drag carries, when it carries one or more and all of them are local.
QStringList DraggedFiles(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  QStringList paths;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile() || url.toLocalFile().isEmpty()) return {};
    paths << url.toLocalFile();
  }
  return paths;
}

bool HoldsSpins(const vornix::Session& session) {
  return !session.Scored().History().empty();
}

}  // namespace

TableTabs::TableTabs(QMainWindow* window, vornix::Session& first, const CommandRunner& runner,
                     PaneMaker makePane, std::unique_ptr<SimulationClock> firstClock)
    : QObject(window),
      window_(window),
      first_(first),
      runner_(runner),
      makePane_(std::move(makePane)),
      set_(std::make_unique<vornix::TableSet>(first, std::string(),
                                              [] { return std::make_unique<vornix::Session>(); })),
      band_(new QToolBar(window)),
      bar_(new QTabBar(band_)) {
  panes_.push_back(makePane_(first, std::move(firstClock)));
  front_ = panes_.front().get();

  // The bar sits between the menu bar and the table, which keeps its designed place in
  // the client area: the window grows by the bar's height.
  band_->setObjectName(names::kTableTabsBand);
  band_->setMovable(false);
  band_->setFloatable(false);
  band_->toggleViewAction()->setVisible(false);
  band_->setContextMenuPolicy(Qt::PreventContextMenu);
  bar_->setObjectName(names::kTableTabs);
  bar_->setFont(QApplication::font("QTabBar"));
  bar_->setMovable(true);
  bar_->setExpanding(false);
  bar_->setDocumentMode(true);
  // Ctrl+Tab and Ctrl+PgUp/PgDown step through the tables; the keyboard's focus order
  // stays the table's own.
  bar_->setFocusPolicy(Qt::NoFocus);
  band_->addWidget(bar_);
  window->setAcceptDrops(true);
  window->installEventFilter(this);
  window->addToolBar(Qt::TopToolBarArea, band_);
  band_->hide();
  AddTab(0);

  connect(bar_, &QTabBar::currentChanged, this, [this](int i) {
    if (i >= 0) ShowTable(static_cast<std::size_t>(i));
  });
  connect(bar_, &QTabBar::tabMoved, this, [this](int from, int to) {
    auto pane = std::move(panes_[static_cast<std::size_t>(from)]);
    panes_.erase(panes_.begin() + from);
    panes_.insert(panes_.begin() + to, std::move(pane));
    runner_.Run([&] {
      set_->Move(static_cast<std::size_t>(from), static_cast<std::size_t>(to));
      set_->SetFront(FrontIndex());
    });
  });
  connect(bar_, &QTabBar::tabBarDoubleClicked, this, [this](int i) {
    if (i >= 0) RenameTable(static_cast<std::size_t>(i));
  });
}

TableTabs::~TableTabs() {
  // The panes follow their sessions, which the set owns (all but the first).
  panes_.clear();
}

void TableTabs::SetMenus(const Menus& menus) {
  menus_ = &menus;
  connect(menus.newTable, &QAction::triggered, this, &TableTabs::NewTable);
  connect(menus.closeTable, &QAction::triggered, this, [this] { CloseTable(FrontIndex()); });
  connect(menus.reopenTable, &QAction::triggered, this, &TableTabs::ReopenClosed);
  // Keys of the window without a menu item of their own.
  const auto addKeys = [this](const char* name, const QList<QKeySequence>& keys, int by) {
    auto* step = new QAction(window_);
    step->setObjectName(name);
    step->setShortcuts(keys);
    window_->addAction(step);
    connect(step, &QAction::triggered, this, [this, by] { Step(by); });
  };
  addKeys(names::kNextTableKey,
          {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
  addKeys(
      names::kPreviousTableKey,
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
      -1);
  Update();
}

TablePane& TableTabs::Front() const {
  return *front_;
}

std::size_t TableTabs::FrontIndex() const {
  for (std::size_t i = 0; i < panes_.size(); ++i) {
    if (panes_[i].get() == front_) return i;
  }
  return 0;
}

QString TableTabs::Name(std::size_t i) const {
  const vornix::TableInfo& info = set_->InfoAt(i);
  // A table without a name of its own is called by its number, in the window's language.
  if (info.name.empty()) return tr("Table %1").arg(info.id + 1);
  return FromUtf8(info.name);
}

TablePane& TableTabs::AddPane(std::size_t i) {
  vornix::Session& session = set_->At(i);
  panes_.insert(panes_.begin() + static_cast<std::ptrdiff_t>(i), makePane_(session, nullptr));
  return *panes_[i];
}

void TableTabs::AddTab(std::size_t i) {
  const QSignalBlocker quiet(bar_);
  bar_->insertTab(static_cast<int>(i), TabText(Name(i)));
}

bool TableTabs::AddTable(const QString& name) {
  const vornix::Session& front = front_->session;
  const WheelKind kind = front.Wheel().selected.value_or(WheelKind::American);
  std::optional<std::size_t> added;
  runner_.Run([&] { added = set_->Add(ToUtf8(name), kind); });
  // The set put the new table on the wheel of the one in front, custom strings and all.
  return ShowOpened(added);
}

bool TableTabs::ShowOpened(std::optional<std::size_t> i) {
  if (!i) {
    ShowGeneralError(
        window_,
        tr("No more than %1 tables can be open at once.").arg(vornix::TableSet::kMaxTables));
    return false;
  }
  AddPane(*i);
  AddTab(*i);
  ShowTable(*i);
  Update();
  emit countChanged();
  return true;
}

void TableTabs::NewTable() {
  AddTable(QString());
}

void TableTabs::CloseTable(std::size_t i) {
  if (!set_->CanClose(i)) return;
  // A table not yet restored is, before it is asked about.
  if (set_->Pending(i)) {
    std::vector<std::string> messages;
    runner_.Run([&] { messages = set_->RestorePending(i); });
    Say(messages);
  }
  const vornix::Session& session = PaneAt(i).session;
  if (HoldsSpins(session)) {
    const std::size_t spins = session.Scored().History().size();
    const QString name = Name(i);
    const QString question =
        spins == 1 ? tr("Close \"%1\"? Its spin is kept: File > Reopen Closed Table brings "
                        "the table back.")
                         .arg(name)
                   : tr("Close \"%1\"? Its %2 spins are kept: File > Reopen Closed Table "
                        "brings the table back.")
                         .arg(name)
                         .arg(spins);
    QMessageBox ask(QMessageBox::Question, QApplication::applicationName(), question,
                    QMessageBox::Yes | QMessageBox::No, window_);
    ask.setObjectName(names::kCloseTableBox);
    ask.setDefaultButton(QMessageBox::No);
    if (ask.exec() != QMessageBox::Yes) return;
  }
  RemoveTable(i);
}

void TableTabs::RemoveTable(std::size_t i) {
  if (panes_[i].get() == front_) ShowTable(i + 1 < Count() ? i + 1 : i - 1);
  std::unique_ptr<TablePane> gone = std::move(panes_[i]);
  panes_.erase(panes_.begin() + static_cast<std::ptrdiff_t>(i));
  {
    const QSignalBlocker quiet(bar_);
    bar_->removeTab(static_cast<int>(i));
  }
  // The pane's parts read the session: they go before the set closes it.
  gone.reset();
  runner_.Run([&] {
    set_->Close(i);
    set_->SetFront(FrontIndex());
  });
  Update();
  emit countChanged();
}

void TableTabs::ReopenClosed() {
  if (set_->Closed().empty()) return;
  std::optional<std::size_t> reopened;
  runner_.Run([&] { reopened = set_->ReopenClosed(); });
  ShowOpened(reopened);
}

void TableTabs::ShowTable(std::size_t i) {
  if (i >= Count()) return;
  TablePane* before = front_;
  if (panes_[i].get() != before) {
    // What goes to the back stops its simulation (see the class's comment).
    if (before->session.Simulation().Running()) runner_.Run([before] { before->session.Stop(); });
    before->pacing->FollowSession();
    front_ = panes_[i].get();
    runner_.Run([&] { set_->SetFront(i); });
  }
  if (bar_->currentIndex() != static_cast<int>(i)) {
    const QSignalBlocker quiet(bar_);
    bar_->setCurrentIndex(static_cast<int>(i));
  }
  if (front_ != before) emit frontChanged(before);
  Update();
}

void TableTabs::Step(int by) {
  if (Count() < 2) return;
  const auto count = static_cast<int>(Count());
  ShowTable(static_cast<std::size_t>((static_cast<int>(FrontIndex()) + by + count) % count));
}

void TableTabs::RenameTable(std::size_t i) {
  if (i >= Count()) return;
  QInputDialog prompt(window_);
  prompt.setObjectName(names::kRenameTableDialog);
  prompt.setWindowTitle(tr("Rename Table"));
  prompt.setLabelText(tr("Name of the table:"));
  prompt.setTextValue(Name(i));
  if (prompt.exec() != QDialog::Accepted || i >= Count()) return;
  runner_.Run([&] { set_->Rename(i, ToUtf8(prompt.textValue())); });
  bar_->setTabText(static_cast<int>(i), TabText(Name(i)));
}

void TableTabs::WheelChanged(TablePane& pane) {
  for (std::size_t i = 0; i < Count(); ++i) {
    if (panes_[i].get() == &pane) runner_.Run([&] { set_->WheelChanged(i); });
  }
}

std::vector<std::string> TableTabs::StartJournals(const std::string& folder, bool restore) {
  // The tables in the back come back after the first paint, one at a time (see
  // RestoreInBack); the first and the one in front before it.
  std::vector<std::string> messages = set_->StartJournals(folder, restore, true);
  for (std::size_t i = 0; i < set_->size(); ++i)
    restoreInBack_ = restoreInBack_ || set_->Pending(i);
  if (set_->size() == Count()) return messages;
  // The index brought back other tables: each gets its parts and its tab, in its order.
  std::vector<std::unique_ptr<TablePane>> panes;
  for (std::size_t i = 0; i < set_->size(); ++i) {
    vornix::Session& session = set_->At(i);
    if (&session == &first_) {
      panes.push_back(std::move(panes_.front()));
    } else {
      panes.push_back(makePane_(session, nullptr));
    }
  }
  panes_ = std::move(panes);
  {
    const QSignalBlocker quiet(bar_);
    while (bar_->count() > 0) bar_->removeTab(0);
  }
  for (std::size_t i = 0; i < Count(); ++i) AddTab(i);
  const std::size_t front = std::min(set_->Front(), Count() - 1);
  {
    const QSignalBlocker quiet(bar_);
    bar_->setCurrentIndex(static_cast<int>(FrontIndex()));
  }
  ShowTable(front);
  Update();
  emit countChanged();
  return messages;
}

void TableTabs::OpenFiles(const QStringList& paths) {
  for (qsizetype k = 0; k < paths.size(); ++k) {
    const bool here = paths.size() == 1 || (k == 0 && !HoldsSpins(front_->session));
    if (!here && !AddTable(QFileInfo(paths[k]).completeBaseName())) return;
    front_->files->OpenNamed(paths[k]);
  }
}

void TableTabs::RestoreInBack() {
  for (std::size_t i = 0; i < Count(); ++i) {
    if (!set_->Pending(i)) continue;
    std::vector<std::string> messages;
    runner_.Run([&] { messages = set_->RestorePending(i); });
    Say(messages);
    // The next one when the window has had its turn.
    QTimer::singleShot(0, this, &TableTabs::RestoreInBack);
    return;
  }
  if (restoreInBack_) {
    restoreInBack_ = false;
    emit restoredInBack();
  }
}

void TableTabs::Say(const std::vector<std::string>& messages) {
  for (const std::string& message : messages) {
    if (!message.empty()) ShowGeneralError(window_, TranslatedText(ErrorText(message.c_str())));
  }
}

bool TableTabs::eventFilter(QObject* watched, QEvent* event) {
  if (watched != window_) return false;
  if (event->type() == QEvent::Paint && restoreInBack_ && !restoreScheduled_) {
    restoreScheduled_ = true;
    QTimer::singleShot(0, this, &TableTabs::RestoreInBack);
    return false;
  }
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    auto* drag = static_cast<QDragMoveEvent*>(event);
    if (!DraggedFiles(drag->mimeData()).isEmpty()) drag->acceptProposedAction();
    return true;
  }
  if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QStringList files = DraggedFiles(drop->mimeData());
    if (files.isEmpty()) return true;
    drop->acceptProposedAction();
    // Opened once the drop is over, so that the program the files came from is not kept
    // waiting by the replay or by an error box.
    QTimer::singleShot(0, this, [this, files] { OpenFiles(files); });
    return true;
  }
  return false;
}

void TableTabs::Update() {
  // What the set had to say (an index it could not write, a reopened table's damaged
  // journal) is said once the change is made.
  Say(set_->TakeMessages());
  const bool several = Count() > 1;
  if (band_->isHidden() == several) band_->setVisible(several);
  if (!menus_) return;
  // The first table, the one of VNX.INI, stays open.
  menus_->closeTable->setEnabled(set_->CanClose(FrontIndex()));
  menus_->reopenTable->setEnabled(!set_->Closed().empty());
}

}  // namespace vornix::ui
