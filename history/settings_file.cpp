/*
 * Converts between the bytes of a settings file and its fixed array of lines.
 */
#include "history/settings_file.hpp"

namespace vornix {

SettingsLines SplitSettingsLines(std::string_view bytes) {
  if (const auto eof = bytes.find('\x1a'); eof != std::string_view::npos) {
    bytes = bytes.substr(0, eof);
  }
  SettingsLines lines;
  std::size_t start = 0;
  for (std::string& line : lines) {
    if (start >= bytes.size()) break;
    const std::size_t cr = bytes.find('\r', start);
    const std::size_t end = cr == std::string_view::npos ? bytes.size() : cr;
    line.assign(bytes.substr(start, end - start));
    // For a last line without CR, start moves past the end and the loop stops. "A\r\nB" gives "A"
    // and "B", and the remaining lines stay empty.
    start = end + 1;
    if (start < bytes.size() && bytes[start] == '\n') ++start;
  }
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
