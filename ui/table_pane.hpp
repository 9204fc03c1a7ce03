#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "analysis/highlight.hpp"

class QMainWindow;

namespace vornix {
class Session;
}

namespace vornix::ui {

class CommandRunner;
class DelayDialog;
class FileCommands;
class ListModel;
class RecordNotifier;
class SimulationClock;
class SimulationPacing;
class StatisticsWindow;
class TableViewState;
class TypedKeys;
class WheelDialog;

// What the window keeps for one table besides its session: the models of its two lists,
// the notices of its record, its typed digit, its file commands with their dialogs, its
// simulation's clock, its dialogs, its statistics window and its highlight level. The
// widgets are the window's and show the table in front; a table in the back keeps its
// lists' models in step with its record, so that bringing it to the front costs one
// render.
class TablePane : public QObject {
  Q_OBJECT
 public:
  struct Frame {
    // Renders the window after a simulated spin of this table.
    std::function<void(TablePane&)> render;
    // What the last frame cost besides the window's render (see SimulationPacing).
    std::function<std::int64_t()> cost;
  };
  TablePane(vornix::Session& session, TableViewState& view, QMainWindow* window,
            const CommandRunner& runner, std::unique_ptr<SimulationClock> clock, const Frame& frame,
            HighlightLevel highlight);
  ~TablePane() override;

  vornix::Session& session;
  ListModel* history = nullptr;
  ListModel* staging = nullptr;
  // The staging list is no part of the record: its generation says when it is another.
  std::uint64_t stagingShown = 0;
  RecordNotifier* notifier = nullptr;
  TypedKeys* typed = nullptr;
  FileCommands* files = nullptr;
  SimulationPacing* pacing = nullptr;
  HighlightLevel highlight = HighlightLevel::Off;

  // Made the first time each is wanted, then kept, so that what they hold stays from one
  // showing to the next.
  WheelDialog* wheelDialog = nullptr;
  DelayDialog* delayDialog = nullptr;
  std::string delayText = "1";  // the Delay dialog's seconds, as last confirmed
  StatisticsWindow* statistics = nullptr;

 private:
  QMainWindow* window_;
};

}  // namespace vornix::ui
