#include "history/history_file.hpp"

#include <cstdint>
#include <iterator>
#include <optional>

namespace vornix {

std::string_view HistoryLine::Text() const {
  static constexpr std::string_view kTexts[] = {
      "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13",
      "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27",
      "28", "29", "30", "31", "32", "33", "34", "35", "36", "37", "00", ""};
  static_assert(std::size(kTexts) == kEmpty + 1);
  return kTexts[code_];
}

std::vector<SpinValue> HistoryContents::Spins() const {
  std::vector<SpinValue> spins;
  spins.reserve(spinCount);
  for (const HistoryLine line : lines) {
    if (const auto spin = line.Spin()) spins.push_back(*spin);
  }
  return spins;
}

std::optional<SpinValue> HistoryLineSpin(std::string_view line) {
  const auto read = HistoryLine::Of(line);
  return read ? read->Spin() : std::nullopt;
}

std::variant<HistoryContents, BadHistoryLine> ParseHistory(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  // The lines of ForEachTextLine, read in place and never copied, but for a bad line's
  // text for its message.
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
  std::vector<HistoryLine> lines;
  // A spin's line with its CR LF is three or four bytes.
  lines.reserve(bytes.size() / 3 + 1);
  std::size_t spins = 0;
  while (p < end) {
    // A good line is at most two bytes: only a bad one is read on to its end. Each
    // length is read apart, so that its text's length is known where it is checked.
    const char* const start = p;
    std::optional<HistoryLine> line;
    if (isLineEnd(p[0])) {
      line = HistoryLine();
    } else if (end - p == 1 || isLineEnd(p[1])) {
      line = HistoryLine::Of({p, 1});
      p += 1;
    } else if (end - p == 2 || isLineEnd(p[2])) {
      line = HistoryLine::Of({p, 2});
      p += 2;
    }
    if (!line) {
      while (p < end && !isLineEnd(*p)) ++p;
      return BadHistoryLine{lines.size() + 1, std::string(start, p)};
    }
    lines.push_back(*line);
    spins += line->empty() ? 0 : 1;
    if (p < end) {
      if (*p == '\r' && p + 1 < end && p[1] == '\n') ++p;
      ++p;
    }
  }
  return HistoryContents{std::move(lines), spins};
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
