#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "files/spin_list.hpp"

namespace vornix {

// Spins from a text or CSV file: one column of numbers, chosen by the player from a preview.
// Fields are read as RFC 4180 has them (quoted fields, doubled quotes, line ends inside
// quotes), with ',', ';' or a tab between them.

// The separator a file uses: of ',', ';' and tab, the one its first line (outside quotes)
// has most of; ',' when it has none (a file of one column).
char GuessDelimiter(std::string_view text);

// The first rows of a file for the import dialog's preview: each field cut at kPreviewFieldKept
// bytes and shown safe (escaped as a bad file line is).
struct CsvPreview {
  std::vector<std::vector<std::string>> rows;  // at most the rows asked for
  std::size_t columns = 0;                     // the widest row among them
  std::size_t rowCount = 0;                    // rows in the whole file
};
inline constexpr std::size_t kPreviewFieldKept = 40;
CsvPreview PreviewCsv(std::string_view text, char delimiter, std::size_t rows);

// The spins of column `column` (from 0) of every row, in file order, past the first row when
// `header`. An empty field, or a row too short to have the column, is skipped; a field that
// names no spin (by ParseSpinList's rules for one piece, with spaces round it allowed) is
// listed as unread, its index the row's number counted from 1 and its column the field's.
SpinList ColumnSpins(std::string_view text, char delimiter, std::size_t column, bool header);

}  // namespace vornix
