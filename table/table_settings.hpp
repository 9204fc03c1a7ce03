#pragma once

#include <optional>
#include <string>

#include "files/settings_file.hpp"

namespace vornix {

class Session;

// VNX.INI, the settings file of the window's table, in the folder that holds it: the
// working directory when this was made, so that a file dialog that moves the working
// directory later does not move the settings. The folder is opened then and held: VNX.INI
// is read and written in the folder that was opened, even if its name is renamed or
// swapped for a link meanwhile.
class TableSettings {
 public:
  // The working directory of this moment. Empty when it could not be read (it was
  // removed): there is then no settings file to load, and Save fails with "Invalid
  // filename".
  TableSettings();
  explicit TableSettings(const std::string& folder) { SetFolder(folder); }

  const std::string& Folder() const { return folder_.Path(); }
  // Opens `folder` now and holds it as the settings folder.
  void SetFolder(const std::string& folder) { folder_ = SettingsFolder::Open(folder); }

  // Nothing when there is no file (or no folder); throws Error when it cannot be read.
  std::optional<Settings> Read() const;
  // Throws Error when it cannot be written.
  void Save(const Settings& settings) const;

 private:
  SettingsFolder folder_;
};

// The wheel's part of the settings read: the custom strings, then each selected kind in
// turn as the file lists them (with several, the last one stays); the American wheel
// when there were none. A selection that fails throws and stops there.
void ApplyWheelSettings(Session& session, const std::optional<Settings>& settings);
// The wheel's part of the settings to save: the custom strings as typed and the kind
// that carries the mark.
void StoreWheelSettings(const Session& session, Settings& settings);

}  // namespace vornix
