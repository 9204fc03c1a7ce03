/*
 * Turns the list of open and closed tables into text and back, and cleans table names.
 * FormatTableIndex writes three header lines, then one line per table through AppendTable, which
 * escapes its texts. ParseTableIndex takes the bytes back in stages: size and ending, first line,
 * header, each table, then the checks that need the whole list; the first problem ends it. Both
 * directions share kMagic and kWheelWords, so a change to either changes both. No state is kept
 * between calls.
 */
#include "table/table_index.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <set>
#include <utility>

namespace vornix {
namespace {

// The next code point of `text` at `i`, or U+FFFD for a byte that starts none (the byte
// is then skipped alone). Moves `i` past what it read.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  std::size_t length = 0;
  char32_t cp = 0;
  // The smallest code point that needs this many bytes. A smaller one is an overlong form: E0 80
  // 80 gives 0, which is below 0x800 and refused.
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, least = 0x10000;
  }
  if (length == 0 || i + length > text.size()) {
    ++i;
    return 0xFFFD;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      // Skips the lead byte alone, so the byte that broke the sequence is read afresh: C3 41 gives
      // U+FFFD and then 'A'.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += length;
  return cp;
}

// Expects a code point as NextCodePoint returns it and checks nothing. U+00E9 goes out as C3 (0xC0
// | 3) and A9 (0x80 | 0x29).
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// 0x85 is also in IsControl's range, so CleanTableName must ask here first, or that break would
// become a space.
bool IsLineBreak(char32_t cp) {
  return cp == '\n' || cp == '\r' || cp == 0x0B || cp == 0x0C || cp == 0x85 || cp == 0x2028 ||
         cp == 0x2029;
}

bool IsControl(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
}

bool IsSpace(char32_t cp) {
  return cp == ' ' || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) ||
         cp == 0x202F || cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
}

}  // namespace

// Cleaning a cleaned name changes nothing, which ParseTableIndex relies on to check names. Text
// that is blank, or begins with a line break, gives an empty string.
std::string CleanTableName(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = NextCodePoint(text, i);
    if (IsLineBreak(cp)) break;
    if (IsControl(cp)) cp = ' ';
    if (IsSpace(cp) && points.empty()) continue;
    points.push_back(cp);
    // Enough to fill the bound after trimming the end.
    if (points.size() > kMaxTableName) break;
  }
  // The loop stops at one character past the bound. That one goes before the trim, so that a space
  // left at the new end goes too.
  if (points.size() > kMaxTableName) points.resize(kMaxTableName);
  while (!points.empty() && IsSpace(points.back())) points.pop_back();
  std::string out;
  for (const char32_t cp : points) AppendUtf8(out, cp);
  return out;
}

namespace {

constexpr std::string_view kMagic = "Vornix tables ";

// AppendTable looks up the word for a kind here, ParseTableIndex the kind for a word. A kind
// without an entry would be written as an empty field, which the parser refuses.
constexpr std::array<std::pair<std::optional<WheelKind>, std::string_view>, 5> kWheelWords = {{
    {std::nullopt, "-"},
    {WheelKind::American, "american"},
    {WheelKind::European, "european"},
    {WheelKind::CustomA, "custom-a"},
    {WheelKind::CustomE, "custom-e"},
}};

// Bytes from 0x80 up do not count, unlike in IsControl: they are parts of UTF-8 characters and go
// into the file unescaped.
bool IsControlByte(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

// For example, "a b" followed by a tab becomes a\sb\x09.
void AppendEscaped(std::string& out, std::string_view text) {
  if (text.empty()) {
    out += "\\e";
    return;
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == ' ') {
      out += "\\s";
    } else if (IsControlByte(c)) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += ch;
    }
  }
}

// Lower-case digits give -1, because AppendEscaped writes upper case and a second spelling would
// not format back to the same bytes.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A field as AppendEscaped writes it, and nothing else.
std::optional<std::string> Unescaped(std::string_view field) {
  if (field == "\\e") return std::string();
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    const auto c = static_cast<unsigned char>(field[i]);
    if (c == ' ' || IsControlByte(c)) return std::nullopt;
    if (c != '\\') {
      out += field[i];
      continue;
    }
    if (i + 1 >= field.size()) return std::nullopt;
    const char next = field[++i];
    if (next == '\\') {
      out += '\\';
    } else if (next == 's') {
      out += ' ';
    } else if (next == 'x' && i + 2 < field.size()) {
      const int high = HexDigit(field[i + 1]);
      const int low = HexDigit(field[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      const auto byte = static_cast<unsigned char>(high * 16 + low);
      // Other bytes have a shorter form: \x0A gives 10 and passes, while \x41 gives 65, an 'A'
      // that is written plainly.
      if (!IsControlByte(byte)) return std::nullopt;
      out += static_cast<char>(byte);
      i += 2;
    } else {
      return std::nullopt;
    }
  }
  if (out.empty()) return std::nullopt;  // an empty text is written "\e"
  return out;
}

// A number as written: "0" or digits without a leading zero, within 32 bits.
std::optional<std::uint32_t> Number(std::string_view text) {
  // Ten digits are enough for 4294967295; from_chars refuses a larger ten-digit number as out of
  // range.
  if (text.empty() || text.size() > 10 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t from = 0;
  while (true) {
    const std::size_t space = line.find(' ', from);
    // When no space is left the count is huge, and substr stops at the line's end. Two spaces in a
    // row give an empty field, which adds to the count the caller checks.
    fields.push_back(line.substr(from, space - from));
    if (space == std::string_view::npos) break;
    from = space + 1;
  }
  return fields;
}

// A custom string cut to its bound, at the end of a character.
std::string_view Bounded(std::string_view text) {
  if (text.size() <= TableIndex::kMaxCustomBytes) return text;
  // text[end] is the first byte left out. If a two-byte character sits at 1023 and 1024, the cut
  // moves back to 1023 and drops it whole.
  std::size_t end = TableIndex::kMaxCustomBytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

void AppendTable(std::string& out, std::string_view kind, const TableInfo& info) {
  out += kind;
  out += ' ';
  out += std::to_string(info.id);
  out += ' ';
  for (const auto& [wheel, word] : kWheelWords) {
    if (wheel == info.wheel) out += word;
  }
  out += ' ';
  AppendEscaped(out, Bounded(info.customA));
  out += ' ';
  AppendEscaped(out, Bounded(info.customE));
  out += ' ';
  AppendEscaped(out, info.name);
  out += '\n';
}

}  // namespace

std::string FormatTableIndex(const TableIndex& index) {
  std::string out;
  out += kMagic;
  out += std::to_string(TableIndex::kVersion);
  out +=
      "\nnext " + std::to_string(index.nextId) + "\nfront " + std::to_string(index.frontId) + "\n";
  for (const TableInfo& info : index.open) AppendTable(out, "open", info);
  for (const TableInfo& info : index.closed) AppendTable(out, "closed", info);
  return out;
}

Result<TableIndex, TableIndexProblem> ParseTableIndex(std::string_view bytes) {
  using Problem = TableIndexProblem;
  if (bytes.size() > TableIndex::kMaxBytes) return Problem{0, "it is too large"};
  if (bytes.empty()) return Problem{0, "it is empty"};
  if (bytes.back() != '\n') return Problem{0, "its last line is cut short"};
  std::vector<std::string_view> lines;
  for (std::size_t from = 0; from < bytes.size();) {
    // The last byte is known to be a line feed, so find succeeds each time and no text is left
    // after the last line.
    const std::size_t end = bytes.find('\n', from);
    lines.push_back(bytes.substr(from, end - from));
    from = end + 1;
  }
  // The first line says what the file is before anything else is judged.
  const std::string_view first = lines[0];
  if (first.substr(0, kMagic.size()) != kMagic) {
    return Problem{1, "it is not a list of tables of Vornix"};
  }
  const auto version = Number(first.substr(kMagic.size()));
  if (!version || *version == 0) return Problem{1, "it is not a list of tables of Vornix"};
  if (*version > static_cast<std::uint32_t>(TableIndex::kVersion)) {
    return Problem{1, "it was written by a newer version of Vornix", true};
  }
  TableIndex index;
  // Here n counts from 0. A line that passes the comparison is at least as long as the word and
  // its space, so the second substr cannot throw.
  const auto header = [&](std::size_t n, std::string_view word) -> std::optional<std::uint32_t> {
    if (lines.size() <= n) return std::nullopt;
    const std::string_view line = lines[n];
    if (line.substr(0, word.size() + 1) != std::string(word) + ' ') return std::nullopt;
    return Number(line.substr(word.size() + 1));
  };
  const auto next = header(1, "next");
  // Zero is refused because that id belongs to the first table; front may be 0 for the same
  // reason.
  if (!next || *next == 0) return Problem{2, "the next table's number is missing"};
  const auto front = header(2, "front");
  if (!front) return Problem{3, "the table in front is missing"};
  index.nextId = *next;
  index.frontId = *front;
  std::set<std::uint32_t> ids;
  bool first0 = false;
  for (std::size_t n = 3; n < lines.size(); ++n) {
    const std::size_t lineNo = n + 1;
    const std::vector<std::string_view> fields = Fields(lines[n]);
    if (fields.size() != 6) return Problem{lineNo, "it is not a table"};
    const bool open = fields[0] == "open";
    if (!open && fields[0] != "closed") return Problem{lineNo, "it is not a table"};
    if (open && !index.closed.empty()) return Problem{lineNo, "an open table follows a closed one"};
    TableInfo info;
    const auto id = Number(fields[1]);
    if (!id) return Problem{lineNo, "the table's number is not a number"};
    info.id = *id;
    if (!ids.insert(info.id).second) return Problem{lineNo, "the table's number is listed twice"};
    // Keeps a new table from taking a listed id: with next 4, id 3 passes and id 4 is refused.
    if (info.id != 0 && info.id >= index.nextId) {
      return Problem{lineNo, "the table's number is not below the next one"};
    }
    bool known = false;
    for (const auto& [wheel, word] : kWheelWords) {
      if (fields[2] == word) info.wheel = wheel, known = true;
    }
    if (!known) return Problem{lineNo, "the wheel is unknown"};
    // Both sides must agree: id 0 with "-" passes, while id 0 with "european" and id 2 with "-"
    // are refused.
    if ((info.id == 0) != !info.wheel) {
      return Problem{lineNo, info.id == 0 ? "the first table has a wheel of its own"
                                          : "the table has no wheel"};
    }
    auto customA = Unescaped(fields[3]);
    auto customE = Unescaped(fields[4]);
    auto name = Unescaped(fields[5]);
    if (!customA || !customE || !name) return Problem{lineNo, "a text is badly written"};
    if (customA->size() > TableIndex::kMaxCustomBytes ||
        customE->size() > TableIndex::kMaxCustomBytes) {
      return Problem{lineNo, "a custom wheel is too long"};
    }
    if (info.id == 0 && (!customA->empty() || !customE->empty())) {
      return Problem{lineNo, "the first table has a wheel of its own"};
    }
    // Refuses, for example, a name with a trailing space or with more than kMaxTableName
    // characters; an empty name passes.
    if (CleanTableName(*name) != *name) return Problem{lineNo, "the name is not one line of text"};
    info.customA = std::move(*customA);
    info.customE = std::move(*customE);
    info.name = std::move(*name);
    if (open) {
      if (index.open.size() == TableIndex::kMaxOpen) return Problem{lineNo, "too many tables"};
      if (info.id == 0) first0 = true;
      index.open.push_back(std::move(info));
    } else {
      if (info.id == 0) return Problem{lineNo, "the first table is closed"};
      if (index.closed.size() == TableIndex::kMaxClosed) {
        return Problem{lineNo, "too many closed tables"};
      }
      index.closed.push_back(std::move(info));
    }
  }
  if (!first0) return Problem{0, "the first table is missing"};
  // Waits until all lines are read, since the front table may stand on any open line; the id of a
  // closed table fails here.
  if (std::none_of(index.open.begin(), index.open.end(),
                   [&](const TableInfo& t) { return t.id == index.frontId; })) {
    return Problem{3, "the table in front is not open"};
  }
  return index;
}

}  // namespace vornix
