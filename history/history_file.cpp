#include "history/history_file.hpp"

namespace vornix {

std::optional<SpinValue> HistoryLineSpin(std::string_view line) {
  if (line == "00") return kDoubleZero;
  if (line.empty() || line.size() > 2) return std::nullopt;
  if (line.size() == 2 && line[0] == '0') return std::nullopt;
  int value = 0;
  for (const char c : line) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (!IsSpinValue(value)) return std::nullopt;
  return static_cast<SpinValue>(value);
}

std::variant<HistoryContents, BadHistoryLine> ParseHistory(std::string_view bytes) {
  HistoryContents contents;
  std::optional<BadHistoryLine> bad;
  ForEachHistoryLine(bytes, [&](std::size_t number, std::string_view text) {
    if (text.empty()) {
      contents.lines.emplace_back();
      return true;
    }
    const auto spin = HistoryLineSpin(text);
    if (!spin) {
      bad = BadHistoryLine{number, std::string(text)};
      return false;
    }
    contents.lines.emplace_back(text);
    contents.spins.push_back(*spin);
    return true;
  });
  if (bad) return *bad;
  return contents;
}

std::string LineTextForMessage(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string shown(text.substr(0, kShown));
  // Control bytes would garble a message box or a terminal.
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  }
  if (text.size() > kShown) shown += "...";
  return shown;
}

std::string FormatHistory(const std::vector<SpinValue>& newestFirst) {
  std::string bytes;
  bytes.reserve(newestFirst.size() * 4);
  for (const SpinValue v : newestFirst) {
    bytes += SpinText(v);
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace vornix
