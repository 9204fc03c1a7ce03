/*
 * Feeds string streams to RunReport and keeps the exit code and both outputs, then turns the
 * output into BetRow lists of one shape, so the formats can be compared with each other or
 * searched with FindRow. The CSV and text readers cut with the small splitting helpers and note a
 * malformed row as a test failure without stopping. The JSON reader throws instead. The CSV and
 * JSON readers expect the output of a single input, with the header in the first line or an object
 * at the top.
 */
#pragma once

// Shared helpers of the report tests: running the command in-process and reading its
// three output formats back into counters by label.

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "json_reader.hpp"
#include "report/report.hpp"

namespace vornix::test {

// The code starts at -1, so a result that was never filled in does not look like a success.
struct RunResult {
  int code = -1;
  std::string out;
  std::string err;
};

// The input stands in for standard input. Errors are kept apart from the output, so a test can
// check that nothing was said.
inline RunResult RunCommand(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  RunResult result;
  result.code = RunReport(args, in, out, err);
  result.out = out.str();
  result.err = err.str();
  return result;
}

// Miss, Max. Miss, Count.
using Counts = std::array<int, 3>;

struct BetRow {
  std::string label;
  std::string family;
  int bet = 0;
  Counts counts{};
};

// A final LF does not add an empty line, and a CR would stay at the end of its line.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

inline std::vector<std::string> Split(const std::string& line, char separator) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream stream(line);
  while (std::getline(stream, field, separator)) fields.push_back(field);
  // getline gives no field after a closing separator, so "a,b," would yield two fields. This adds
  // the empty third. Quotes are not understood: a quoted comma still splits.
  if (!line.empty() && line.back() == separator) fields.emplace_back();
  return fields;
}

// Runs of blanks count as one gap, so the padding that aligns the text columns disappears.
inline std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

inline std::vector<BetRow> CsvRows(const std::string& csv) {
  const auto lines = Lines(csv);
  std::vector<BetRow> rows;
  // The header has to match exactly, so a renamed or moved column fails here instead of filling
  // the wrong field.
  if (lines.empty() || lines[0] != "label,family,bet,miss,max_miss,count") {
    ADD_FAILURE() << "no CSV header in:\n" << csv;
    return rows;
  }
  // Reads to the end of the output, so an empty line or a further block after the bets counts as a
  // bad row.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const auto f = Split(lines[i], ',');
    if (f.size() != 6) {
      ADD_FAILURE() << "bad CSV row: " << lines[i];
      continue;
    }
    rows.push_back(
        {f[0], f[1], std::stoi(f[2]), {std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[5])}});
  }
  return rows;
}

inline std::vector<BetRow> JsonRows(const std::string& json) {
  std::vector<BetRow> rows;
  const JsonValue doc = JsonReader::Parse(json);
  for (const JsonValue& bet : doc["bets"].array) {
    rows.push_back({bet["label"].Str(),
                    bet["family"].Str(),
                    static_cast<int>(bet["bet"].Int()),
                    {static_cast<int>(bet["miss"].Int()), static_cast<int>(bet["max_miss"].Int()),
                     static_cast<int>(bet["count"].Int())}});
  }
  return rows;
}

// The rows of the text table: from the line after its column heads to the first empty
// line.
inline std::vector<BetRow> TextRows(const std::string& text) {
  const auto lines = Lines(text);
  std::vector<BetRow> rows;
  std::size_t i = 0;
  // The heads are compared word by word, so column widths do not matter. "Max. Miss" is two words,
  // which makes seven here against six in a row.
  while (i < lines.size() &&
         Words(lines[i]) !=
             std::vector<std::string>{"Label", "Family", "Bet", "Miss", "Max.", "Miss", "Count"}) {
    ++i;
  }
  if (i == lines.size()) {
    ADD_FAILURE() << "no column heads in:\n" << text;
    return rows;
  }
  for (++i; i < lines.size() && !lines[i].empty(); ++i) {
    const auto w = Words(lines[i]);
    if (w.size() != 6) {
      ADD_FAILURE() << "bad table row: " << lines[i];
      continue;
    }
    rows.push_back(
        {w[0], w[1], std::stoi(w[2]), {std::stoi(w[3]), std::stoi(w[4]), std::stoi(w[5])}});
  }
  return rows;
}

// Returns a pointer into rows, or null when the label is absent. It must not outlive the vector,
// so do not pass a temporary.
inline const BetRow* FindRow(const std::vector<BetRow>& rows, const std::string& label) {
  for (const BetRow& row : rows) {
    if (row.label == label) return &row;
  }
  return nullptr;
}

// times must not be negative, since the size to reserve is worked out unsigned.
inline std::string Repeat(const std::string& text, int times) {
  std::string out;
  out.reserve(text.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

}  // namespace vornix::test
