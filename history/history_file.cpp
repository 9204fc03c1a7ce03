#include "history/history_file.hpp"

#include <iterator>

namespace vornix {

std::string_view HistoryLine::Text() const {
  static constexpr std::string_view kTexts[] = {
      "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13",
      "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27",
      "28", "29", "30", "31", "32", "33", "34", "35", "36", "37", "00", ""};
  static_assert(std::size(kTexts) == kEmpty + 1);
  return kTexts[code_];
}

std::optional<SpinValue> HistoryLineSpin(std::string_view line) {
  const auto read = HistoryLine::Of(line);
  return read ? read->Spin() : std::nullopt;
}

std::variant<HistoryContents, BadHistoryLine> ParseHistory(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  // The lines of ForEachTextLine, read in place: a good line is at most two bytes, so
  // only a bad line is scanned to its end (and copied, for its message).
  const char* const end = bytes.data() + bytes.size();
  const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
  HistoryContents contents;
  // A spin's line with its CR LF is three or four bytes.
  contents.lines.reserve(bytes.size() / 3 + 1);
  contents.spins.reserve(bytes.size() / 3 + 1);
  std::size_t number = 0;
  for (const char* p = bytes.data(); p < end;) {
    ++number;
    const char* const start = p;
    while (p < end && p - start < 3 && !isLineEnd(*p)) ++p;
    const auto line = p - start < 3 ? HistoryLine::Of({start, static_cast<std::size_t>(p - start)})
                                    : std::nullopt;
    if (!line) {
      while (p < end && !isLineEnd(*p)) ++p;
      return BadHistoryLine{number, std::string(start, p)};
    }
    contents.lines.push_back(*line);
    if (const auto spin = line->Spin()) contents.spins.push_back(*spin);
    if (p < end) {
      if (*p == '\r' && p + 1 < end && p[1] == '\n') ++p;
      ++p;
    }
  }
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
