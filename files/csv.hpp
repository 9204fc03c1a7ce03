#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// CSV as the program writes it (RFC 4180): fields separated by commas, each record ended
// by "\n", a field quoted (its quotes doubled) only when it holds a comma, a quote or a
// line end. Bytes pass through as they are, so UTF-8 text stays UTF-8. The report and the
// statistics window's exports both write through here.
namespace vornix {

std::string CsvField(std::string_view text);

// Appends `fields` as one record, its line end included.
void AppendCsvRecord(std::string& out, std::span<const std::string_view> fields);
void AppendCsvRecord(std::string& out, std::initializer_list<std::string_view> fields);

}  // namespace vornix
