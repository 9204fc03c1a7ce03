// Pasted and imported lists of spins: the clipboard text or the file's bytes after one byte
// that chooses the reading (even: a pasted list; odd: a CSV column, the byte also picking
// the column and whether the first row is a header).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/spin_import.hpp"
#include "files/spin_list.hpp"
#include "fuzz/fuzz_checks.hpp"

namespace {

using namespace vornix;

FUZZ_CHECKER void CheckList(const SpinList& list) {
  FUZZ_REQUIRE(list.spins.size() <= kSpinListKept);
  FUZZ_REQUIRE(list.spinsNotKept == 0 || list.spins.size() == kSpinListKept);
  FUZZ_REQUIRE(list.unread.size() <= kUnreadKept);
  FUZZ_REQUIRE(list.unread.size() == std::min(list.unreadCount, kUnreadKept));
  for (const SpinValue spin : list.spins) FUZZ_REQUIRE(IsSpinValue(spin));
  for (const UnreadToken& token : list.unread) {
    FUZZ_REQUIRE(token.index >= 1 && token.line >= 1 && token.column >= 1);
    for (const char c : token.text) {
      const auto byte = static_cast<unsigned char>(c);
      FUZZ_REQUIRE(byte >= 0x20 && byte != 0x7F);  // shown escaped, never raw
    }
  }
}

FUZZ_CHECKER std::string Written(const SpinList& list, std::string_view separator) {
  std::string text;
  for (const SpinValue spin : list.spins) {
    text += SpinText(spin);
    text += separator;
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t mode = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (mode % 2 == 0) {
    const SpinList list = ParseSpinList(text);
    CheckList(list);
    // The spins read, written back as a plain list, read again as the same spins.
    const SpinList again = ParseSpinList(Written(list, ", "));
    FUZZ_REQUIRE(again.spins == list.spins && again.unreadCount == 0);
    return 0;
  }
  const char delimiter = GuessDelimiter(text);
  FUZZ_REQUIRE(delimiter == ',' || delimiter == ';' || delimiter == '\t');
  const std::size_t column = (mode >> 1) % 4;
  const bool header = (mode >> 3) % 2 == 1;
  const SpinList list = ColumnSpins(text, delimiter, column, header);
  CheckList(list);
  const CsvPreview preview = PreviewCsv(text, delimiter, 20);
  FUZZ_REQUIRE(preview.rows.size() <= 20 && preview.rows.size() <= preview.rowCount);
  for (const auto& row : preview.rows) FUZZ_REQUIRE(row.size() <= preview.columns);
  // The column's spins, one to a row, read back from column 0 as the same spins.
  const SpinList again = ColumnSpins(Written(list, "\n"), ',', 0, false);
  FUZZ_REQUIRE(again.spins == list.spins && again.unreadCount == 0);
  return 0;
}
