#include "files/settings_file.hpp"

#include <filesystem>

#include "files/text_lines.hpp"

namespace vornix {

std::string SettingsPath(const std::string& folder) {
  return (std::filesystem::path(folder) / kSettingsFileName).string();
}

SettingsLines SplitSettingsLines(std::string_view bytes) {
  if (const auto eof = bytes.find('\x1a'); eof != std::string_view::npos) {
    bytes = bytes.substr(0, eof);
  }
  SettingsLines lines;
  ForEachTextLine(bytes, [&](std::size_t number, std::string_view text) {
    lines[number - 1].assign(text);
    return number < lines.size();
  });
  return lines;
}

std::string FormatSettingsLines(const SettingsLines& lines) {
  std::string bytes;
  for (const std::string& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace vornix
