#include "files/spin_import.hpp"

#include <algorithm>
#include <array>

#include "files/history_file.hpp"

namespace vornix {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    text.remove_prefix(kByteOrderMark.size());
  }
  return text;
}

// Walks the fields of a CSV text: field(row, column, text) for each field and
// rowEnd(row) after each row, both returning false to stop. `row` counts from 0. A field
// is handed over only as far as `keep` bytes, so a huge field costs no memory.
template <typename FieldFn, typename RowFn>
void ForEachCsvField(std::string_view text, char delimiter, std::size_t keep, FieldFn&& field,
                     RowFn&& rowEnd) {
  text = WithoutByteOrderMark(text);
  std::size_t row = 0;
  std::size_t column = 0;
  std::string value;
  bool quoted = false;
  bool anything = false;  // the row has begun
  // Spaces before a field's text are dropped as they come, so that a long run of them
  // cannot push the text itself past `keep`.
  auto put = [&](char c) {
    if (value.empty() && (c == ' ' || c == '\t')) return;
    if (value.size() < keep) value.push_back(c);
  };
  auto endField = [&] {
    const bool go = field(row, column, std::string_view(value));
    value.clear();
    ++column;
    return go;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        put(c);
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        put('"');
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    if (c == '"') {
      quoted = true;
      anything = true;
    } else if (c == delimiter) {
      anything = true;
      if (!endField()) return;
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      if (!endField() || !rowEnd(row)) return;
      ++row;
      column = 0;
      anything = false;
    } else {
      anything = true;
      put(c);
    }
  }
  if (anything || !value.empty()) {
    if (endField()) rowEnd(row);
  }
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

}  // namespace

char GuessDelimiter(std::string_view text) {
  text = WithoutByteOrderMark(text);
  constexpr std::array<char, 3> kCandidates = {',', ';', '\t'};
  std::array<std::size_t, 3> counts{};
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\r' || c == '\n') break;
    for (std::size_t k = 0; k < kCandidates.size(); ++k) counts[k] += c == kCandidates[k];
  }
  const auto most = std::max_element(counts.begin(), counts.end());
  return *most == 0 ? ',' : kCandidates[static_cast<std::size_t>(most - counts.begin())];
}

CsvPreview PreviewCsv(std::string_view text, char delimiter, std::size_t rows) {
  CsvPreview preview;
  std::vector<std::string> current;
  ForEachCsvField(
      text, delimiter, kPreviewFieldKept + 1,
      [&](std::size_t row, std::size_t, std::string_view value) {
        if (row < rows) current.push_back(LineTextForMessage(value));
        return true;
      },
      [&](std::size_t row) {
        preview.rowCount = row + 1;
        if (row < rows) {
          preview.columns = std::max(preview.columns, current.size());
          preview.rows.push_back(std::move(current));
          current.clear();
        }
        return true;
      });
  return preview;
}

SpinList ColumnSpins(std::string_view text, char delimiter, std::size_t column, bool header) {
  SpinList list;
  // A field is kept as far as a message quotes it; one that long is no spin either way.
  ForEachCsvField(
      text, delimiter, kBadLineKept,
      [&](std::size_t row, std::size_t at, std::string_view value) {
        if (at != column || (header && row == 0)) return true;
        const std::string_view piece = Trimmed(value);
        if (piece.empty()) return true;
        list.Take(piece, UnreadToken{row + 1, row + 1, at + 1, {}});
        return true;
      },
      [](std::size_t) { return true; });
  return list;
}

}  // namespace vornix
