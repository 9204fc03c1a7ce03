#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "files/settings_file.hpp"
#include "statistics/statistics_store.hpp"
#include "table/table_files.hpp"

namespace vornix {
class Session;
class TableSettings;
}  // namespace vornix

namespace vornix::ui {

// The five families the View menu hides and shows, in menu order (F2..F6).
enum class ViewFamily { Numbers, Doubles, Fours, Columns, TwoColumns };
inline constexpr std::array<ViewFamily, 5> kViewFamilies = {
    ViewFamily::Numbers, ViewFamily::Doubles, ViewFamily::Fours, ViewFamily::Columns,
    ViewFamily::TwoColumns};

// How the window shows a table, the same for every table it shows: the counter the bet
// labels show, the families shown, and whether the labels and the spins label have been
// written yet. It holds no record: it reads the store and the wheel of whichever session
// it is given. No toolkit here, so that the tests of the commands read the labels as the
// window does.
class TableViewState {
 public:
  DisplayMode Mode() const { return mode_; }
  // The three Counter commands: the labels show that field from now on, "0" before any
  // spin.
  void ShowCounter(DisplayMode mode);

  bool FamilyShown(ViewFamily family) const { return shown_[static_cast<std::size_t>(family)]; }
  void FamilyToggle(ViewFamily family);

  // The labels and the spins label are written from now on. The window says so after
  // every change of the record, and for Clear all, New Simulation and Open, which write
  // "0" into them even where the record was empty and tells of no change.
  void TableWritten() {
    labelsWritten_ = true;
    totalWritten_ = true;
  }
  bool LabelsWritten() const { return labelsWritten_; }

  // What a bet label shows: nothing until it is first written, then the counter field
  // of the display mode. LabelText is that value as the label's text.
  std::optional<int> LabelValue(const Session& session, int catalogueIndex) const;
  std::string LabelText(const Session& session, int catalogueIndex) const;
  // Hidden with its family, and the labels of the 00 cell in the European layout.
  bool LabelVisible(const Session& session, int catalogueIndex) const;
  // The spins label's text: empty until first written.
  std::string TotalText(const Session& session) const;

  // VNX.INI's five View lines: each family stored as hidden is hidden through its View
  // command, as a start-up does.
  void ApplySettings(const Settings& settings);
  void StoreSettings(Settings& settings) const;

 private:
  DisplayMode mode_ = DisplayMode::Miss;
  std::array<bool, 5> shown_ = {true, true, true, true, true};
  bool labelsWritten_ = false;
  bool totalWritten_ = false;
};

// The window's commands that reach the view state as well as the table.
//
// Clear all, New Simulation and Open write every label and the spins label, "0" on an
// empty record too. Open writes them only once the file has been read: a file refused
// leaves the table as it was.
void ClearAll(Session& session, TableViewState& view);
void NewSimulation(Session& session, TableViewState& view);
OpenLeftOut Open(Session& session, TableViewState& view, const std::string& path);
// VNX.INI at the first showing: the families first, then the wheel (so a wheel string
// that fails to parse leaves the families as the file says); the American wheel when
// there is no file.
void LoadSettings(const TableSettings& file, Session& session, TableViewState& view);
// VNX.INI at Exit: the families shown and the session's wheel.
void SaveSettings(const TableSettings& file, const Session& session, const TableViewState& view);

}  // namespace vornix::ui
