#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vornix {

inline constexpr const char* kSettingsFileName = "VNX.INI";
inline constexpr std::size_t kSettingsLineCount = 11;

using SettingsLines = std::array<std::string, kSettingsLineCount>;

// The eleven lines of a settings file's bytes. A line ends at CR (an LF right after it
// belongs to the same line end); a lone LF stays in the line. Ctrl-Z or the end of the
// file ends the text, and every line after that is empty.
SettingsLines SplitSettingsLines(std::string_view bytes);

// The bytes of a settings file: every line followed by CR LF.
std::string FormatSettingsLines(const SettingsLines& lines);

}  // namespace vornix
