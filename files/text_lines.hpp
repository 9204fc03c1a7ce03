#pragma once

#include <cstddef>
#include <string_view>

namespace vornix {

// Calls `line(number, text)` for every line of a text file's text, numbered from 1,
// until it returns false. A line ends at CR LF, a lone CR or a lone LF (so LF CR is two
// line ends); a line end at the very end adds no empty line. The history file and the
// settings file both read their lines so.
template <typename LineFn>
void ForEachTextLine(std::string_view text, LineFn&& line) {
  std::size_t number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    if (!line(++number, text.substr(start, end - start))) return;
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
      ++end;
    }
    start = end + 1;
  }
}

}  // namespace vornix
