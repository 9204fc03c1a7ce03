#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "history/text_lines.hpp"
#include "wheel/spin_value.hpp"

namespace vornix {

// Calls `line(number, text)` for every line of a history file's bytes, numbered from
// 1, until it returns false. Lines end as ForEachTextLine says; a NUL ends the text.
template <typename LineFn>
void ForEachHistoryLine(std::string_view bytes, LineFn&& line) {
  if (const auto nul = bytes.find('\0'); nul != std::string_view::npos) {
    bytes = bytes.substr(0, nul);
  }
  ForEachTextLine(bytes, line);
}

// The spin a history line names: "0".."36", "37" or "00" (both double zero).
std::optional<SpinValue> HistoryLineSpin(std::string_view line);

struct HistoryContents {
  std::vector<std::string> lines;  // every line, in file order
  std::vector<SpinValue> spins;    // the spins of the non-empty lines, newest (first line) first
};

struct BadHistoryLine {
  std::size_t number;  // counted from 1 in the file
  std::string text;
};

// Reads and checks a whole history file's bytes. Empty lines are skipped; any other
// line that names no spin makes the whole file bad.
std::variant<HistoryContents, BadHistoryLine> ParseHistory(std::string_view bytes);

// A line's text for a message: cut after 40 bytes, control bytes shown as "?", so a file
// of junk still gives a readable message.
std::string LineTextForMessage(std::string_view text);

// The history file bytes for spins listed newest first: one line each, CR LF after
// every line.
std::string FormatHistory(const std::vector<SpinValue>& newestFirst);

}  // namespace vornix
