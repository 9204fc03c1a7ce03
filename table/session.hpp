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

// One table and every command on it, without any toolkit: the record with its statistics,
// history list and journal (ScoredRecord), the wheel in force (WheelChoice) and the
// simulation. The window renders this state, forwards clicks, typed spins (TypedSpins)
// and timer ticks, and listens to the record for what changed.
// A command that fails throws Error with its Failure, whose text the user is shown;
// whatever it changed before the failure stays.
class Session {
 public:
  static constexpr std::uint32_t kInitialIntervalMs = vornix::Simulation::kInitialIntervalMs;

  // Takes the working directory of this moment as the settings folder.
  explicit Session(TimeOfDayClock clock = SystemTimeOfDayMs, MonotonicClock steady = SteadyMs);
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
  bool CanUndo() const { return !simulation_.Running() && scored_.Record().CanUndo(); }
  bool CanRedo() const { return !simulation_.Running() && scored_.Record().CanRedo(); }
  bool CanEditSpins() const { return !simulation_.Running() && !scored_.History().empty(); }
  // "Undo spin 17", "Redo Clear all"; "Undo" and "Redo" when there is nothing to name.
  std::string UndoCaption() const;
  std::string RedoCaption() const;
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
  // How many more spins the record can take.
  std::size_t SpinRoom() const { return vornix::Record::kSpinLimit - scored_.Record().size(); }

  // ---- The journal (autosave)
  // Keeps the record in `folder` from now on, after restoring what is there when
  // `restore`. The text is for the user (a damaged journal set aside, another copy
  // running, a folder that cannot be written), empty when all went well.
  std::string StartJournal(const std::string& folder, bool restore);
  std::size_t RestoredSpins() const { return restoredSpins_; }
  // A one-line note of the last start, for the notice line: a lock that no running copy
  // held was replaced. Empty otherwise.
  const std::string& JournalNotice() const { return journalNotice_; }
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
  // The texts of the wheel dialog's two custom edits, as typed.
  void SetCustomA(std::string text) { wheel_.customA = std::move(text); }
  void SetCustomE(std::string text) { wheel_.customE = std::move(text); }
  // A click on a radio button: nothing when it already carries the mark; otherwise
  // the mark moves to it first (and stays there if the selection fails).
  void ClickWheel(WheelKind kind);
  // The selection itself, as start-up runs it: parse, layout, pocket texts, and the
  // mark last, so a failure leaves the marks as they were.
  void SelectWheel(WheelKind kind);

  // ---- History files
  void Save(const std::string& path) const;
  // Reads and checks the whole file first: a file that cannot be read or holds a line
  // that names no spin changes nothing. Then the replay.
  void Open(const std::string& path);
  // How many bytes the last Open left unread after the NUL that ended the file's text,
  // when any of them was not NUL; 0 otherwise.
  std::uint64_t OpenIgnoredBytes() const { return openIgnoredBytes_; }
  // How many spins of the file the last Open left out: the newest, past the spin limit.
  std::size_t OpenSpinsLeftOut() const { return openSpinsLeftOut_; }
  // The replay of a checked history file: Clear all, the file's lines into the staging
  // list, and every spin entered as if its number were clicked, oldest first, up to the
  // spin limit (the newest lines past it are left out). vornix-report runs it too.
  void Replay(HistoryContents contents);
  // Delete's check before its question: the file exists and can be read.
  void CheckDeletable(const std::string& path) const;
  // Delete after a Yes.
  void Delete(const std::string& path) const;

  // ---- Settings file and Exit (VNX.INI in the settings folder)
  // Reads VNX.INI: nothing when there is none (or no settings folder); throws Error when
  // it cannot be read.
  std::optional<Settings> ReadSettings() const;
  // The wheel's part of the settings read: the custom strings, then each selected kind
  // in turn as the file lists them (with several, the last one stays); the American
  // wheel when there were none.
  void ApplySettings(const std::optional<Settings>& settings);
  // Writes VNX.INI: `settings` as the window filled it (the View families), with the
  // wheel in force.
  void SaveSettings(Settings settings) const;
  // The folder that holds VNX.INI: the working directory when the session was made, so
  // that a file dialog that moves the working directory later does not move the settings.
  // It is opened then and held: VNX.INI is read and written in the folder that was
  // opened, even if its name is renamed or swapped for a link meanwhile. Empty when that
  // working directory could not be read (it was removed): there is then no settings file
  // to load, and SaveSettings fails with "Invalid filename".
  const std::string& SettingsFolder() const { return settingsFolder_.Path(); }
  // Opens `folder` now and holds it as the settings folder.
  void SetSettingsFolder(const std::string& folder) {
    settingsFolder_ = vornix::SettingsFolder::Open(folder);
  }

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

  ScoredRecord scored_;
  WheelChoice wheel_;
  vornix::Simulation simulation_;
  MonotonicClock steady_;

  bool historyVisible_ = true;
  GenerationList<HistoryLine> staging_;

  vornix::SettingsFolder settingsFolder_;
  std::uint64_t openIgnoredBytes_ = 0;
  std::size_t openSpinsLeftOut_ = 0;
  static constexpr std::uint32_t kNoOrder = 0xFFFFFFFFu;
  std::uint32_t orderIndex_ = kNoOrder;  // the interned order in force, once a spin needs it
  std::size_t restoredSpins_ = 0;
  std::string journalNotice_;
};

}  // namespace vornix
