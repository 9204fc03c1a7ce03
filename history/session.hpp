#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "history/generation_list.hpp"
#include "history/spin_history.hpp"
#include "statistics/bet_catalogue.hpp"
#include "statistics/bet_counter.hpp"
#include "statistics/statistics_store.hpp"
#include "wheel/error.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

// The five families the View menu hides and shows, in menu order (F2..F6).
enum class ViewFamily { Numbers, Doubles, Fours, Columns, TwoColumns };
inline constexpr std::array<ViewFamily, 5> kViewFamilies = {
    ViewFamily::Numbers, ViewFamily::Doubles, ViewFamily::Fours, ViewFamily::Columns,
    ViewFamily::TwoColumns};

enum class TableLayout { American, European };

// Delete's own failures, shown as "File I/O error." in a box captioned "Error".
class FileIoError : public Error {
 public:
  FileIoError() : Error("File I/O error.") {}
};

// Milliseconds since midnight, local time: what Run reseeds the simulation from.
using TimeOfDayClock = std::function<std::uint32_t()>;
std::uint32_t SystemTimeOfDayMs();

// The whole state of one run of the program and every command on it, without any
// toolkit: the window renders this state and forwards clicks, keys and timer ticks.
// A command that fails throws Error (or FileIoError) with the text the user is shown;
// whatever it changed before the failure stays.
class Session {
 public:
  static constexpr std::uint32_t kInitialIntervalMs = 1000;

  explicit Session(TimeOfDayClock clock = SystemTimeOfDayMs);

  // ---- Spin entry, history, Clear all
  // The one path of every spin: counts it and, unless the simulation timer runs, lists
  // it. A spin refused at the limit changes nothing.
  void EnterSpin(SpinValue spin);
  void ClearAll();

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
  // that names no spin changes nothing. Then Clear all and the replay, oldest first.
  void Open(const std::string& path);
  // Delete's check before its question: the file exists and can be read.
  void CheckDeletable(const std::string& path) const;
  // Delete after a Yes.
  void Delete(const std::string& path) const;

  // ---- Settings file and Exit (VNX.INI in the working directory)
  void LoadSettings();
  void SaveSettings() const;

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
  const GenerationList<std::string>& Staging() const { return staging_; }
  const std::vector<std::string>& StagingLines() const { return staging_.Items(); }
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
  GenerationList<std::string> staging_;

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
  TimeOfDayClock clock_;
  std::mt19937 generator_;  // default-seeded: the same draws at every start
};

}  // namespace vornix
