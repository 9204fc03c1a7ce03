#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "errors/result.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

// What the index keeps of one table besides its record.
struct TableInfo {
  std::uint32_t id = 0;  // 0: the first table, journal record.vnj; n > 0: table-n.vnj
  std::string name;      // what its tab shows (UTF-8, at most 100 characters, one line)
  // The wheel of a table other than the first (the first's is VNX.INI's, as today).
  std::optional<WheelKind> wheel;
  std::string customA, customE;

  bool operator==(const TableInfo&) const = default;
};

// A table's name as the index keeps it: the text up to its first line break, every other
// control character a space, invalid UTF-8 replaced, trimmed, at most kMaxTableName
// characters.
inline constexpr std::size_t kMaxTableName = 100;
std::string CleanTableName(std::string_view text);

// The index of the tables beside their journals: which tables are open, in tab order,
// which one is in front, which were closed (newest first), and the id the next new table
// takes. The file is text:
//
//   Vornix tables 1
//   next 4
//   front 2
//   open 0 - <custom A> <custom E> <name>
//   open 2 european <custom A> <custom E> <name>
//   closed 3 custom-a <custom A> <custom E> <name>
//
// one line each, ending in LF, fields apart by one space. The texts are escaped: a
// backslash as "\\", a space as "\s", every control byte as "\xHH" (upper-case hex), so a
// text is one field and never breaks its line; an empty text is "\e". The first table (id
// 0) is open, once, with no wheel of its own ("-"); every other table has one.
struct TableIndex {
  static constexpr std::size_t kMaxOpen = 32;
  static constexpr std::size_t kMaxClosed = 20;
  // A custom wheel string is kept up to this many bytes (a wheel string of any use is far
  // shorter); the file is never larger than kMaxBytes.
  static constexpr std::size_t kMaxCustomBytes = 1024;
  static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;
  static constexpr int kVersion = 1;

  std::uint32_t nextId = 1;
  std::uint32_t frontId = 0;
  std::vector<TableInfo> open;
  std::vector<TableInfo> closed;

  bool operator==(const TableIndex&) const = default;
};

// Why an index was refused: the line (1 is the first; 0 for the file as a whole) and what
// is wrong there, in a few words that hold no sentence break.
struct TableIndexProblem {
  std::size_t line = 0;
  std::string what;
  bool newer = false;  // written by a newer version of the program
};

// The file's bytes. A custom string longer than kMaxCustomBytes is cut at a character's
// end within it.
std::string FormatTableIndex(const TableIndex& index);
// Reads the whole file or refuses it: every line must be as FormatTableIndex writes it
// (so a file read back formats to the same bytes), every id unique and below nextId, at
// most kMaxOpen open and kMaxClosed closed tables, the front one open, each name as
// CleanTableName leaves it.
Result<TableIndex, TableIndexProblem> ParseTableIndex(std::string_view bytes);

}  // namespace vornix
