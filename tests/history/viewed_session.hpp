#pragma once

// A session with what the window keeps beside it: the view state, told what the window
// tells it (every change of the record, and the window's commands that write the table's
// labels whatever the record says: Clear all, New Simulation and Open, also on an empty
// record), and VNX.INI in the working directory of the session's making. The tests read
// the bet labels and the spins label through it, as the window shows them.

#include <cstddef>
#include <optional>
#include <string>

#include "table/session.hpp"
#include "table/table_files.hpp"
#include "table/table_settings.hpp"
#include "ui/table_view_state.hpp"

namespace vornix {

using ui::kViewFamilies;
using ui::ViewFamily;

class ViewedSession : public Session {
 public:
  explicit ViewedSession(TimeOfDayClock clock = SystemTimeOfDayMs, MonotonicClock steady = SteadyMs)
      : Session(std::move(clock), std::move(steady)),
        subscription_(Scored().Subscribe([this](const RecordNotice&) { view_.TableWritten(); })) {}
  ~ViewedSession() { Scored().Unsubscribe(subscription_); }

  // The window's commands, as it runs them.
  void ClearAll() { ui::ClearAll(*this, view_); }
  void NewSimulation() { ui::NewSimulation(*this, view_); }
  OpenLeftOut Open(const std::string& path) { return ui::Open(*this, view_, path); }
  void LoadSettings() { ui::LoadSettings(settings_, *this, view_); }
  void SaveSettings() const { ui::SaveSettings(settings_, *this, view_); }
  TableSettings& SettingsFile() { return settings_; }
  const TableSettings& SettingsFile() const { return settings_; }
  void ShowCounter(DisplayMode mode) { view_.ShowCounter(mode); }
  void FamilyToggle(ViewFamily family) { view_.FamilyToggle(family); }

  // What the table shows.
  const ui::TableViewState& View() const { return view_; }
  DisplayMode Mode() const { return view_.Mode(); }
  bool FamilyShown(ViewFamily family) const { return view_.FamilyShown(family); }
  bool LabelsWritten() const { return view_.LabelsWritten(); }
  std::optional<int> LabelValue(int catalogueIndex) const {
    return view_.LabelValue(*this, catalogueIndex);
  }
  std::string LabelText(int catalogueIndex) const { return view_.LabelText(*this, catalogueIndex); }
  bool LabelVisible(int catalogueIndex) const { return view_.LabelVisible(*this, catalogueIndex); }
  std::string TotalText() const { return view_.TotalText(*this); }

 private:
  ui::TableViewState view_;
  TableSettings settings_;
  std::size_t subscription_;
};

}  // namespace vornix
