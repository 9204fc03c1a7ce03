/*
 * Loads and saves the settings through a folder held open, and carries the wheel's part of them
 * into and out of a Session. Failures of the file calls leave as a thrown Error. Storing keeps at
 * most one selected kind, so a list of several shrinks to one after a load and a save.
 */
#include "table/table_settings.hpp"

#include <filesystem>
#include <system_error>

#include "errors/error.hpp"
#include "table/session.hpp"

namespace vornix {
namespace {

std::string WorkingDirectory() {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::current_path(ec);
  return ec ? std::string() : folder.string();
}

}  // namespace

TableSettings::TableSettings() : folder_(SettingsFolder::Open(WorkingDirectory())) {}

std::optional<Settings> TableSettings::Read() const {
  Result<std::optional<Settings>> loaded = LoadSettingsFile(folder_);
  // Two layers: only a failed Result throws, while an empty optional inside a good one passes
  // through.
  if (!loaded) throw Error(std::move(loaded.error()));
  return std::move(*loaded);
}

void TableSettings::Save(const Settings& settings) const {
  if (Status failure = SaveSettingsFile(folder_, settings)) throw Error(std::move(*failure));
}

void ApplyWheelSettings(Session& session, const std::optional<Settings>& settings) {
  if (!settings) {
    session.SelectWheel(WheelKind::American);
    return;
  }
  session.SetCustomWheel(WheelKind::CustomA, settings->customA);
  session.SetCustomWheel(WheelKind::CustomE, settings->customE);
  // Each selected kind in turn, as the file lists them: with several, the last one stays.
  for (const WheelKind kind : settings->wheelsSelected) session.SelectWheel(kind);
}

void StoreWheelSettings(const Session& session, Settings& settings) {
  settings.customA = session.Wheel().customA;
  settings.customE = session.Wheel().customE;
  // Clearing first drops the kinds loaded earlier, so with none selected the list ends empty.
  settings.wheelsSelected.clear();
  if (session.Wheel().selected) settings.wheelsSelected = {*session.Wheel().selected};
}

}  // namespace vornix
