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
#include "input/typed_entry.hpp"
#include "record/generation_list.hpp"
#include "record/journal.hpp"
#include "record/spin_history.hpp"
#include "record/spin_record.hpp"
#include "statistics/bet_catalogue.hpp"
#include "statistics/bet_counter.hpp"
#include "statistics/statistics_store.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

// The five families the View menu hides and shows, in menu order (F2..F6).
enum class ViewFamily { Numbers, Doubles, Fours, Columns, TwoColumns };
inline constexpr std::array<ViewFamily, 5> kViewFamilies = {
    ViewFamily::Numbers, ViewFamily::Doubles, ViewFamily::Fours, ViewFamily::Columns,
    ViewFamily::TwoColumns};

enum class TableLayout { American, European };

// Milliseconds since midnight, local time: what Run reseeds the simulation from.
using TimeOfDayClock = std::function<std::uint32_t()>;
std::uint32_t SystemTimeOfDayMs();

// The whole state of one run of the program and every command on it, without any
// toolkit: the window renders this state and forwards clicks, keys and timer ticks.
// A command that fails throws Error with its Failure, whose text the user is shown;
// whatever it changed before the failure stays.
class Session {
 public:
  static constexpr std::uint32_t kInitialIntervalMs = 1000;

  // Takes the working directory of this moment as the settings folder.
  explicit Session(TimeOfDayClock clock = SystemTimeOfDayMs, MonotonicClock steady = SteadyMs);

  // ---- Spin entry, history, Clear all
  // The one path of every spin: counts it and, unless the simulation timer runs, lists
  // it. A spin refused at the limit changes nothing.
  void EnterSpin(SpinValue spin);
  void ClearAll();

  // ---- Typed entry
  enum class TypedKey { Digit, Commit, Backspace, Escape };  // Commit: Enter or Space
  struct TypedKeyResult {
    bool consumed = false;  // else the key keeps its ordinary job (Esc: Stop)
    bool refused = false;   // a number the wheel in force does not hold: beep
  };
  // A key of the main window. The spins it completes enter through EnterSpin.
  TypedKeyResult TypeKey(TypedKey key, int digit = 0);
  // The window's timer for TypedDeadlineMs() has fired.
  TypedKeyResult TypedPause();
  std::string TypedPending() const { return typed_.PendingText(); }
  // Milliseconds until a waiting digit commits by itself; nothing when none waits.
  std::optional<std::int64_t> TypedDeadlineMs() const;
  // Whether the wheel in force holds a number: 00 only on a wheel of 38 pockets.
  bool WheelHolds(SpinValue spin) const;

  // ---- Undo, redo, corrections
  // Each is refused (false, nothing changes) while the simulation timer runs. After each,
  // the store, LBr, the labels and the history list are rebuilt by replaying the record,
  // so they are what a fresh session shows after entering the remaining spins in order.
  bool CanUndo() const { return !timerEnabled_ && record_.CanUndo(); }
  bool CanRedo() const { return !timerEnabled_ && record_.CanRedo(); }
  bool CanEditSpins() const { return !timerEnabled_ && !history_.empty(); }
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
  const SpinRecord& Record() const { return record_; }

  // ---- The journal (autosave)
  // Keeps the record in `folder` from now on, after restoring what is there when
  // `restore`. The text is for the user (a damaged journal set aside, another copy
  // running, a folder that cannot be written), empty when all went well.
  std::string StartJournal(const std::string& folder, bool restore);
  bool Autosaving() const { return journal_.get() != nullptr; }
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
  // The Delay dialog's OK with the spin edit's text. Refuses a negative delay or one
  // whose milliseconds do not fit 32 bits, leaving the interval as it was.
  void ApplyDelay(std::string_view spinEditText);

  // ---- Table display
  void ShowCounter(DisplayMode mode);  // the three Counter commands
  void FamilyToggle(ViewFamily family);

  // ---- Wheel
  // The texts of the wheel dialog's two custom edits, as typed.
  void SetCustomA(std::string text) { customA_ = std::move(text); }
  void SetCustomE(std::string text) { customE_ = std::move(text); }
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
  void LoadSettings();
  void SaveSettings() const;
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

  // ---- State, as the window shows it
  const StatisticsStore& Store() const { return store_; }
  const WheelOrder& Order() const { return order_; }
  std::optional<WheelKind> SelectedWheel() const { return selected_; }
  int CurrentPocketCount() const { return PocketCount(selected_); }
  const std::string& CustomA() const { return customA_; }
  const std::string& CustomE() const { return customE_; }
  // The wheel string that a kind reads: a preset or a custom edit's text.
  std::string_view WheelString(WheelKind kind) const;
  const std::array<std::string, kSectorCount>& SectorTexts() const { return sectorTexts_; }

  const SpinHistory& History() const { return history_; }
  bool HistoryListVisible() const { return historyVisible_; }  // else the staging list
  // The lines of the file opened last, in file order, while the staging list shows.
  const GenerationList<HistoryLine>& Staging() const { return staging_; }
  const std::vector<HistoryLine>& StagingLines() const { return staging_.Items(); }
  std::uint64_t StagingGeneration() const { return staging_.generation(); }

  std::string TotalText() const;  // the text of LBr: empty until first written
  // What a bet label shows: nothing until the first refresh, then the counter field of
  // the display mode. LabelText is that value as the label's text.
  std::optional<int> LabelValue(int catalogueIndex) const {
    if (!labelsWritten_) return std::nullopt;
    return store_.Field(catalogueIndex, mode_);
  }
  std::string LabelText(int catalogueIndex) const;
  bool LabelsWritten() const { return labelsWritten_; }
  DisplayMode Mode() const { return mode_; }
  bool FamilyShown(ViewFamily family) const { return shown_[static_cast<std::size_t>(family)]; }
  TableLayout Layout() const { return layout_; }
  bool LabelVisible(int catalogueIndex) const;
  // The store is full: every further spin is refused until Clear all.
  bool AtSpinLimit() const { return store_.TotalSpins() >= StatisticsStore::SpinLimit; }
  bool DoubleZeroCellVisible() const { return layout_ == TableLayout::American; }  // Btn37, Shape13

  bool TimerEnabled() const { return timerEnabled_; }
  std::uint32_t IntervalMs() const { return intervalMs_; }
  bool StopVisible() const { return stopVisible_; }
  bool IndicatorVisible() const { return indicatorVisible_; }
  // The Speed dialog's text as last confirmed with OK (the value lives for the run).
  const std::string& DelayText() const { return delayText_; }

 private:
  void SetLayout(TableLayout layout) { layout_ = layout; }
  // EnterSpin's steps for a spin that is listed or not, from the simulation or not.
  void EnterSpinAs(SpinValue spin, bool listed, bool simulated);
  void ClearAllState();
  // A change other than a new spin: staging list gone, history list shown, everything
  // the record decides rebuilt by replay.
  void AfterEdit();
  void Rebuild();
  std::uint32_t CurrentOrderIndex();
  TypedKeyResult EnterTyped(const TypedEntry::Result& typed);
  // Hands entries to the journal; a write that fails ends autosave and throws its text.
  void Journalise(bool urgent);

  // A journal belongs to one session: a copy of the session keeps none.
  struct JournalHolder {
    std::unique_ptr<Journal> journal;
    JournalHolder() = default;
    JournalHolder(const JournalHolder&) {}
    JournalHolder& operator=(const JournalHolder&) {
      journal.reset();
      return *this;
    }
    JournalHolder(JournalHolder&&) = default;
    JournalHolder& operator=(JournalHolder&&) = default;
    Journal* get() const { return journal.get(); }
    Journal* operator->() const { return journal.get(); }
  };
  void Reseed();
  int DrawPosition(int count);

  StatisticsStore store_;
  WheelOrder order_;
  std::optional<WheelKind> selected_;
  std::string customA_;
  std::string customE_;
  std::array<std::string, kSectorCount> sectorTexts_;

  SpinHistory history_;
  bool historyVisible_ = true;
  GenerationList<HistoryLine> staging_;

  bool totalWritten_ = false;
  bool labelsWritten_ = false;
  DisplayMode mode_ = DisplayMode::Miss;
  std::array<bool, 5> shown_ = {true, true, true, true, true};
  TableLayout layout_ = TableLayout::American;

  bool timerEnabled_ = false;
  std::uint32_t intervalMs_ = kInitialIntervalMs;
  bool stopVisible_ = false;
  bool indicatorVisible_ = false;
  std::string delayText_ = "1";
  vornix::SettingsFolder settingsFolder_;
  std::uint64_t openIgnoredBytes_ = 0;
  std::size_t openSpinsLeftOut_ = 0;
  TimeOfDayClock clock_;
  std::mt19937 generator_;  // default-seeded: the same draws at every start

  SpinRecord record_;
  static constexpr std::uint32_t kNoOrder = 0xFFFFFFFFu;
  std::uint32_t orderIndex_ = kNoOrder;  // the interned order in force, once a spin needs it
  MonotonicClock steady_;
  TypedEntry typed_;
  JournalHolder journal_;
  std::string entries_;  // journal entries of the change under way
  std::size_t restoredSpins_ = 0;
  std::string journalNotice_;
};

}  // namespace vornix
