/*
 * Builds CSV text by appending to the caller's string; both AppendCsvRecord overloads end in the
 * span one, which passes each field through CsvField.
 */
#include "files/csv.hpp"

namespace vornix {

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (const char c : text) {
    // For example, a"b comes out as "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

void AppendCsvRecord(std::string& out, std::span<const std::string_view> fields) {
  bool first = true;
  for (const std::string_view field : fields) {
    if (!first) out += ',';
    first = false;
    out += CsvField(field);
  }
  // An empty list still gives a line end.
  out += '\n';
}

void AppendCsvRecord(std::string& out, std::initializer_list<std::string_view> fields) {
  AppendCsvRecord(out, std::span<const std::string_view>(fields.begin(), fields.size()));
}

}  // namespace vornix
