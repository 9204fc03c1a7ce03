#pragma once

#include <array>
#include <string>
#include <string_view>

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

// The eleven lines of a settings file's bytes. Lines end as in a history file: at CR LF,
// a lone CR or a lone LF. Ctrl-Z or the end of the file ends the text, and every line
// after that is empty.
SettingsLines SplitSettingsLines(std::string_view bytes);

// The bytes of a settings file: every line followed by CR LF.
std::string FormatSettingsLines(const SettingsLines& lines);

}  // namespace vornix
