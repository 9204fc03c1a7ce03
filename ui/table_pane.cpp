/*
 * Builds the parts one table needs around its session and the shared window, and takes them down
 * again. The session is held by reference, so it must outlive the pane: TableTabs destroys a pane
 * before its set closes the table.
 */
#include "ui/table_pane.hpp"

#include <QMainWindow>

#include "table/session.hpp"
#include "ui/delay_dialog.hpp"
#include "ui/file_commands.hpp"
#include "ui/list_model.hpp"
#include "ui/record_notifier.hpp"
#include "ui/simulation_clock.hpp"
#include "ui/simulation_pacing.hpp"
#include "ui/statistics_window.hpp"
#include "ui/typed_keys.hpp"
#include "ui/wheel_dialog.hpp"

namespace vornix::ui {

TablePane::TablePane(vornix::Session& s, TableViewState& view, QMainWindow* window,
                     const CommandRunner& runner, std::unique_ptr<SimulationClock> clock,
                     const Frame& frame, HighlightLevel level)
    : QObject(window), session(s), highlight(level), window_(window) {
  history = new ListModel(HistoryListSource(session), this);
  staging = new ListModel(StagingListSource(session), this);
  stagingShown = session.Staging().generation();
  notifier = new RecordNotifier(session.Scored(), this);
  FollowRecord(history, notifier);
  typed = new TypedKeys(window, session, runner);
  files = new FileCommands(session, view, runner, window);
  if (!clock) clock = std::make_unique<TimerClock>(vornix::Session::kInitialIntervalMs);
  // The render function is copied into the lambda, since `frame` is a reference that may be gone
  // when a simulated spin calls it.
  pacing = new SimulationPacing(
      session, runner, std::move(clock), [this, render = frame.render] { render(*this); },
      frame.cost, this);
}

// The dialogs and the statistics window are the window's children, made for this table:
// they go with it.
TablePane::~TablePane() {
  // Any of these never asked for is still null, which delete ignores.
  delete statistics;
  delete wheelDialog;
  delete delayDialog;
  delete typed;
  delete files;
}

}  // namespace vornix::ui
