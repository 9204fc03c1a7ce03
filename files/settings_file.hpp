#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "errors/result.hpp"
#include "files/file_io.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

inline constexpr const char* kSettingsFileName = "VNX.INI";
inline constexpr std::size_t kSettingsLineCount = 11;
// Eleven lines of a good file are a few hundred bytes, even with long wheel strings.
inline constexpr std::size_t kSettingsFileLimit = std::size_t{1} << 20;

using SettingsLines = std::array<std::string, kSettingsLineCount>;

// What each line of the file holds, by its place (counted from 0).
namespace settings_line {
// "FALSE" hides the View family; anything else leaves it shown.
inline constexpr std::size_t kShowNumbers = 0;
inline constexpr std::size_t kShowDoubles = 1;
inline constexpr std::size_t kShowFours = 2;
inline constexpr std::size_t kShowColumns = 3;
inline constexpr std::size_t kShowTwoColumns = 4;
// The wheel dialog's custom strings, as typed.
inline constexpr std::size_t kCustomA = 5;
inline constexpr std::size_t kCustomE = 6;
// "TRUE" selects the wheel kind; with several, the last one stays.
inline constexpr std::size_t kAmerican = 7;
inline constexpr std::size_t kEuropean = 8;
inline constexpr std::size_t kCustomAWheel = 9;
inline constexpr std::size_t kCustomEWheel = 10;
}  // namespace settings_line

constexpr std::size_t WheelLine(WheelKind kind) {
  switch (kind) {
    case WheelKind::American:
      return settings_line::kAmerican;
    case WheelKind::European:
      return settings_line::kEuropean;
    case WheelKind::CustomA:
      return settings_line::kCustomAWheel;
    case WheelKind::CustomE:
      return settings_line::kCustomEWheel;
  }
  return settings_line::kAmerican;
}

// The settings file in `folder`.
std::string SettingsPath(const std::string& folder);

// What VNX.INI keeps between runs.
struct Settings {
  // Whether each View family is shown, in the order of the file's first five lines:
  // the numbers, the doubles, the fours, the columns, the two columns.
  std::array<bool, 5> familyShown = {true, true, true, true, true};
  std::string customA;
  std::string customE;
  // The wheel kinds whose line reads "TRUE", in the file's order: a load selects each in
  // turn, so with several the last one stays. A save writes one.
  std::vector<WheelKind> wheelsSelected;
};

// The one mapping between Settings and the file's lines, both ways.
Settings SettingsOfLines(const SettingsLines& lines);
SettingsLines LinesOfSettings(const Settings& settings);

// The folder that holds VNX.INI, opened once and held: reads and writes name the file
// relative to the folder that was opened, so the folder renamed or swapped for a link
// while the program runs cannot send the write anywhere else. Copies share the folder.
// An empty one (no folder at start) has no settings to load, and a save fails as
// creating a file in a missing folder does ("Invalid filename").
class SettingsFolder {
 public:
  SettingsFolder() = default;
  // The folder at `path`, opened now; empty when it cannot be opened.
  static SettingsFolder Open(const std::string& path);

  bool empty() const { return !fd_; }
  // The folder's path as it was opened, for messages.
  const std::string& Path() const { return path_; }
  int Descriptor() const { return fd_ ? fd_->get() : -1; }

 private:
  std::string path_;
  std::shared_ptr<const FileDescriptor> fd_;
};

// Reads VNX.INI from the folder: nothing when there is no file (or no folder), the
// settings, or why the file cannot be read (not a regular file, larger than
// kSettingsFileLimit, an I/O error). Leftover temporary files of a killed save go first.
Result<std::optional<Settings>> LoadSettingsFile(const SettingsFolder& folder);

// Writes VNX.INI into the folder, atomically, never through a link. When the held folder
// was removed and the user made a folder of the same name again (no link), the save goes
// there: the folder that was opened can hold nothing any more.
Status SaveSettingsFile(const SettingsFolder& folder, const Settings& settings);

// The eleven lines of a settings file's bytes. Lines end as in a history file: at CR LF,
// a lone CR or a lone LF. Ctrl-Z or the end of the file ends the text, and every line
// after that is empty.
SettingsLines SplitSettingsLines(std::string_view bytes);

// The bytes of a settings file: every line followed by CR LF.
std::string FormatSettingsLines(const SettingsLines& lines);

}  // namespace vornix
