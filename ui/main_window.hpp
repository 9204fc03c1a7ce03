#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "analysis/highlight.hpp"
#include "table/table_settings.hpp"
#include "ui/command_runner.hpp"
#include "ui/simulation_clock.hpp"
#include "ui/table_builder.hpp"
#include "ui/table_pane.hpp"
#include "ui/table_tabs.hpp"
#include "ui/table_view_state.hpp"

namespace vornix {
class Session;
}

namespace vornix::ui {

class EditCommands;
class JournalStart;
class NoticeLine;
class SequentialAlarms;
class StatisticsWindow;
class TableView;
class UnusualMisses;
class WheelDialog;
class WindowDialogs;
class WindowZoom;

// MainForm: the drawn betting table with its command strip, lists and menus. It holds
// no state of its own: every click, key and tick goes to the session of the table in
// front through Run(), and Render() then brings the widgets in line with it. Each job has
// a part of its own (the table's view, the tables and their tabs, the zoom, the Edit menu,
// the journal's start, the dialogs); the window builds them and wires its controls to them.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  // `session` is the first table's, the one of VNX.INI. `clock` paces its simulation;
  // none: a real timer.
  explicit MainWindow(vornix::Session& session, QWidget* parent = nullptr,
                      std::unique_ptr<SimulationClock> clock = nullptr);
  ~MainWindow() override;

  // The command boundary: runs `command` on the session, shows whatever it throws in the
  // error box, and renders. See CommandRunner; hand Runner() to anything that runs
  // commands from its own widgets.
  bool Run(const std::function<void()>& command) const { return runner_.Run(command); }
  const CommandRunner& Runner() const { return runner_; }

  // Brings every widget in line with the session, as after any command.
  void Render();
  // What the record's notices since the last frame changed, and the state that any
  // spin may change: the frame of a spin clicked or simulated.
  void RenderFrame();

  // Opens a spin file named on the command line or dropped on the window, as File > Open
  // opens the file chosen in its dialog.
  void OpenFile(const QString& path);
  // Several files: each in a table of its own (see TableTabs::OpenFiles).
  void OpenFiles(const QStringList& paths);

  // The session of the table in front.
  vornix::Session& session() const { return Front().session; }
  TableTabs& Tables() const { return *tabs_; }
  // How the table is shown: the counter, the families, the labels written; the same for
  // every table.
  const TableViewState& viewState() const { return viewState_; }
  // Options > Highlight unusual misses, as chosen (and stored) last.
  HighlightLevel Highlight() const;
  void SetHighlight(HighlightLevel level);

  // The folder that keeps the record's journal (the user's data folder); the journal
  // starts, and the record is restored, when the window is first shown. Without one
  // the window keeps no journal.
  void SetJournalFolder(const QString& folder, const QString& noFolder = {});
  // The room the window may take on its screen, in device-independent pixels: the
  // screen's available geometry unless set here (tests mock a screen with it). The
  // largest zoom offered is the largest at which the window fits it, and a zoom that
  // no longer fits gives way to that one.
  void SetScreenSpace(std::function<QRect()> space);
  // The wheel dialog, made the first time it is asked for.
  WheelDialog* wheelDialog();
  // View > "&Statistics..." of the table in front: created on first use and kept alive;
  // null until then.
  StatisticsWindow* statisticsWindow() const { return Front().statistics; }

 signals:
  // The window was closed, by Exit or by its own close command.
  void closed();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectCommands();
  void ConnectMenus();

  void OnFirstShow();
  void OnExit();
  void OnNewSimulation();
  void OnEscape();
  void OnZoomApplied();
  // The shared widgets follow the table now in front; `before` was in front until now.
  void OnFrontChanged(TablePane* before);
  // Makes the parts of the window that belong to one table.
  std::unique_ptr<TablePane> MakePane(vornix::Session& session,
                                      std::unique_ptr<SimulationClock> clock);
  TablePane& Front() const { return tabs_->Front(); }

  TableViewState viewState_;
  // VNX.INI in the working directory of the window's making.
  TableSettings settings_;
  CommandRunner runner_;
  std::unique_ptr<TableTabs> tabs_;  // the sessions of the tables and their parts

  TableWidgets table_;
  CommandStrip strip_;
  Lists lists_;
  Menus menus_;

  std::unique_ptr<TableView> tableView_;
  std::unique_ptr<UnusualMisses> unusualMisses_;
  SequentialAlarms* alarms_ = nullptr;
  WindowZoom* zoom_ = nullptr;
  EditCommands* editCommands_ = nullptr;
  NoticeLine* notice_ = nullptr;
  JournalStart* journal_ = nullptr;
  WindowDialogs* dialogs_ = nullptr;

  bool shown_ = false;  // OnFirstShow runs on the first showing only
};

}  // namespace vornix::ui
