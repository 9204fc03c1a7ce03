#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "errors/error.hpp"
#include "files/history_file.hpp"
#include "files/settings_file.hpp"
#include "input/simulation.hpp"
#include "input/wall_clock.hpp"
#include "record/generation_list.hpp"
#include "record/journal.hpp"
#include "record/record.hpp"
#include "record/scored_record.hpp"
#include "record/spin_history.hpp"
#include "statistics/bet_catalogue.hpp"
#include "statistics/bet_counter.hpp"
#include "statistics/statistics_store.hpp"
#include "table/wheel_choice.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

// What a start of a table's journal tells (Session::StartJournal).
struct JournalStarted {
  // For the user: a damaged journal set aside, another copy running, a folder that cannot
  // be written. Empty when all went well.
  std::string problem;
  // A one-line note for the notice line: a lock that no running copy held was replaced.
  // Empty otherwise.
  std::string notice;
  // The spins the start brought back from the folder.
  std::size_t restoredSpins = 0;
};

// One table and the commands on it, without any toolkit: the record with its statistics,
// history list and journal (ScoredRecord), the wheel in force (WheelChoice) and the
// simulation. The window renders this state, forwards clicks, typed spins (TypedSpins)
// and timer ticks, and listens to the record for what changed. Its spin files
// (table/table_files.hpp) and VNX.INI (table/table_settings.hpp) are parts beside it; how
// the window shows it is the window's own (ui/table_view_state.hpp).
// A command that fails throws Error with its Failure, whose text the user is shown;
// whatever it changed before the failure stays.
class Session {
 public:
  static constexpr std::uint32_t kInitialIntervalMs = vornix::Simulation::kInitialIntervalMs;

  // `wall` gives the time of entry of each spin entered by hand (clicked, typed, pasted,
  // imported).
  explicit Session(TimeOfDayClock clock = SystemTimeOfDayMs, MonotonicClock steady = SteadyMs,
                   WallClock wall = SystemWallMs);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The parts, for the views that read them and listen to the record. Every change goes
  // through the commands below.
  const ScoredRecord& Scored() const { return scored_; }
  const vornix::Simulation& Simulation() const { return simulation_; }
  const WheelChoice& Wheel() const { return wheel_; }
  // The steady clock the session was made with, for what keeps time beside it (the
  // pause of typed entry).
  const MonotonicClock& SteadyClock() const { return steady_; }

  // ---- Spin entry, history, Clear all
  // The one path of every spin: counts it and, unless the simulation timer runs, lists
  // it. A spin refused at the limit changes nothing.
  void EnterSpin(SpinValue spin);
  void ClearAll();

  // ---- Undo, redo, corrections
  // Each is refused (false, nothing changes) while the simulation runs. After each, the
  // store, the spin total, the labels and the history list are rebuilt by replaying the
  // record, so they are what a fresh session shows after entering the remaining spins in
  // order.
  bool Undo();
  bool Redo();
  // By row of the history list (0 is the newest listed spin).
  bool RemoveSpin(std::size_t row);
  // The right number as typed: "0".."36", "00" or "37". Throws Error for a text that is
  // no spin or a number the spin's own wheel does not hold; false when refused or when
  // the spin already has that value.
  bool CorrectSpin(std::size_t row, std::string_view text);
  // Spins from outside (Edit > Paste Spins, File > Import Spins), oldest first, entered as
  // one change under the wheel in force and listed, so one undo takes them all back.
  // Refused whole (false, nothing changes) while the simulation runs, when the list is
  // empty, when the wheel in force lacks one of its numbers, or when the record has no
  // room for them all.
  bool PasteSpins(const std::vector<SpinValue>& oldestFirst);

  // ---- The journal (autosave)
  // Keeps the record in `folder` from now on, after restoring what is there when
  // `restore`. `stem` names the journal's files in the folder (JournalNames): "record"
  // for the first table. Whether a journal keeps the record now: Scored().Journalled().
  JournalStarted StartJournal(const std::string& folder, bool restore,
                              std::string_view stem = Journal::kStem);
  // Writes simulated spins that are still waiting (Stop and a close do it too).
  void FlushJournal();

  // ---- Simulation
  void NewSimulation();
  void Run();
  void Stop();
  void Tick();  // one tick of the simulation timer: nothing while it is disabled
  // The simulation timer's interval from now on; 0 runs it as fast as the timer goes.
  void SetIntervalMs(std::uint32_t ms) { simulation_.SetIntervalMs(ms); }

  // ---- Wheel
  // The text of the wheel dialog's custom edit of `kind` (CustomA or CustomE), as typed.
  void SetCustomWheel(WheelKind kind, std::string text);
  // A click on a radio button: nothing when it already carries the mark; otherwise
  // the mark moves to it first (and stays there if the selection fails).
  void ClickWheel(WheelKind kind);
  // The selection itself, as start-up runs it: parse, layout, pocket texts, and the
  // mark last, so a failure leaves the marks as they were.
  void SelectWheel(WheelKind kind);

  // ---- History files (their reading and writing: table/table_files.hpp)
  // The replay of a checked history file: Clear all, the file's lines into the staging
  // list, and every spin entered as if its number were clicked, oldest first, up to the
  // spin limit (the newest lines past it are left out).
  void Replay(HistoryContents contents);

  // ---- State, as the window shows it (how it shows the table is the window's own)
  bool HistoryListVisible() const { return historyVisible_; }  // else the staging list
  // The lines of the file opened last, in file order, while the staging list shows.
  const GenerationList<HistoryLine>& Staging() const { return staging_; }

 private:
  // EnterSpin's steps for a spin that is listed or not, from the simulation or not.
  void EnterSpinAs(SpinValue spin, bool listed, bool simulated);
  void ClearAllState();
  // A change other than a new spin: staging list gone, history list shown, then the
  // change itself.
  bool ApplyEdit(const Change& change);
  std::uint32_t CurrentOrderIndex();
  // Now, as a time of entry: none when the clock gives a time before the epoch.
  EntryTime EntryNow() const;

  ScoredRecord scored_;
  WheelChoice wheel_;
  vornix::Simulation simulation_;
  MonotonicClock steady_;
  WallClock wall_;

  bool historyVisible_ = true;
  GenerationList<HistoryLine> staging_;

  static constexpr std::uint32_t kNoOrder = 0xFFFFFFFFu;
  std::uint32_t orderIndex_ = kNoOrder;  // the interned order in force, once a spin needs it
};

// What the Edit menu may do now: undo, redo, and remove or correct a listed spin, none
// of them while the simulation runs.
inline bool CanUndo(const Session& s) {
  return !s.Simulation().Running() && s.Scored().Record().CanUndo();
}
inline bool CanRedo(const Session& s) {
  return !s.Simulation().Running() && s.Scored().Record().CanRedo();
}
inline bool CanEditSpins(const Session& s) {
  return !s.Simulation().Running() && !s.Scored().History().empty();
}
// How many more spins the record can take.
inline std::size_t SpinRoom(const Session& s) {
  return Record::kSpinLimit - s.Scored().Record().size();
}

// The Edit menu's captions, made from the change undo or redo would take back or bring
// again: "Undo spin 17", "Redo Clear all"; "Undo" and "Redo" when there is nothing to name.
std::string UndoCaption(const Session& session);
std::string RedoCaption(const Session& session);

}  // namespace vornix
