#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMainWindow;
class QTabBar;
class QToolBar;

namespace vornix {
class Session;
class TableSet;
}  // namespace vornix

namespace vornix::ui {

class CommandRunner;
class SimulationClock;
class TablePane;
struct Menus;

// The window's tables: the set of sessions with their journals, the parts of the window
// each of them has (a TablePane), and the tab bar over the table that shows them, with
// File > New Table, Close Table and Reopen Closed Table and the keys that step through
// them. With one table the bar is hidden and the window is as it always was.
//
// A table that goes to the back stops its simulation: what stops a simulation (Stop, Esc)
// and what shows it are on the table in front only, and a table in the back would go on
// filling its record unseen.
class TableTabs : public QObject {
  Q_OBJECT
 public:
  using PaneMaker =
      std::function<std::unique_ptr<TablePane>(vornix::Session&, std::unique_ptr<SimulationClock>)>;
  // `first` is the table of VNX.INI, owned by the caller; `firstClock` paces its
  // simulation (none: a real timer). The others get real timers.
  TableTabs(QMainWindow* window, vornix::Session& first, const CommandRunner& runner,
            PaneMaker makePane, std::unique_ptr<SimulationClock> firstClock);
  ~TableTabs() override;

  // The items of the File menu that belong here, and the keys beside them.
  void SetMenus(const Menus& menus);

  std::size_t Count() const { return panes_.size(); }
  TablePane& PaneAt(std::size_t i) const { return *panes_[i]; }
  TablePane& Front() const;
  std::size_t FrontIndex() const;
  vornix::Session& First() const { return first_; }
  vornix::TableSet& Set() const { return *set_; }
  // The bar's holder over the table: hidden with one table.
  QToolBar* Band() const { return band_; }
  QTabBar* Bar() const { return bar_; }

  void NewTable();
  // Closes table i; one holding spins asks first. The first table, the one of VNX.INI,
  // stays open.
  void CloseTable(std::size_t i);
  void ReopenClosed();
  void ShowTable(std::size_t i);
  // The next table (+1) or the one before (-1), round the ends.
  void Step(int by);
  void RenameTable(std::size_t i);
  // The wheel of `pane`'s table was chosen anew.
  void WheelChanged(TablePane& pane);

  // Starts every table's journal in `folder` and brings back the tables it lists; the
  // messages for the user. The first table and the one in front are restored now, the
  // others after the window's first paint, one at a time (restoredInBack() when done); a
  // table that comes to the front or is closed before is restored first.
  std::vector<std::string> StartJournals(const std::string& folder, bool restore);
  bool RestoringInBack() const { return restoreInBack_; }
  // One file opens in the table in front, as File > Open; several each in a table of
  // its own, named after the file (the first in the table in front when that one is
  // empty).
  void OpenFiles(const QStringList& paths);

 protected:
  // Local files dragged onto the window are accepted, and opened as OpenFiles opens them
  // once they are dropped.
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  // Another table is in front; `before` was (null when it is gone).
  void frontChanged(TablePane* before);
  // A table came or went: the bar may have been shown or hidden.
  void countChanged();
  // The tables in the back that the start left for later are restored.
  void restoredInBack();

 private:
  // A pane for the table at position i of the set, inserted there.
  TablePane& AddPane(std::size_t i);
  // A new table named `name` (none: its number) in front; false when no more may be open.
  bool AddTable(const QString& name);
  // A table the set has just opened at `i`, in front with its parts and tab; none: the
  // most tables are open, and the user is told.
  bool ShowOpened(std::optional<std::size_t> i);
  void AddTab(std::size_t i);
  void RemoveTable(std::size_t i);
  void Update();
  // Restores the next table left for later, then gives the event loop its turn.
  void RestoreInBack();
  // Messages for the user, each in the error box.
  void Say(const std::vector<std::string>& messages);
  // What the tab of table i shows.
  QString Name(std::size_t i) const;

  QMainWindow* window_;
  vornix::Session& first_;
  const CommandRunner& runner_;
  PaneMaker makePane_;
  std::unique_ptr<vornix::TableSet> set_;
  std::vector<std::unique_ptr<TablePane>> panes_;  // in tab order, as the set's tables
  TablePane* front_ = nullptr;
  QToolBar* band_;
  QTabBar* bar_;
  const Menus* menus_ = nullptr;
  bool restoreInBack_ = false;  // tables left for after the first paint
  bool restoreScheduled_ = false;
};

}  // namespace vornix::ui
