/*
 * Cuts pasted text into pieces and sorts each into a spin or an unread piece. ParseSpinList finds
 * where a piece starts and ends and passes it with its place to SpinList::Take, which asks
 * SpinListValue for its spin. Bad pieces do not stop the parse, so one pass yields both the spins
 * and what could not be read.
 */
#include "files/spin_list.hpp"

#include <algorithm>
#include <utility>

#include "files/history_file.hpp"

namespace vornix {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

bool IsSeparator(char c) {
  return c == ',' || c == ';' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool NoBreakSpaceAt(std::string_view text, std::size_t pos) {
  // Needs pos < text.size(); a lone 0xC2 as the last byte is no match and stays in its piece.
  return text[pos] == kNoBreakSpace[0] && pos + 1 < text.size() &&
         text[pos + 1] == kNoBreakSpace[1];
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<SpinValue> SpinListValue(std::string_view piece) {
  // The pieces a list is made of, at once: "0".."9" and "10".."36".
  if (piece.size() == 1 && IsDigit(piece[0])) return static_cast<SpinValue>(piece[0] - '0');
  // A first digit of 1 to 3 keeps "05" out; "38" gives 38, fails the limit and falls through to
  // the rules below.
  if (piece.size() == 2 && piece[0] >= '1' && piece[0] <= '3' && IsDigit(piece[1])) {
    const int value = (piece[0] - '0') * 10 + (piece[1] - '0');
    if (value <= 36) return static_cast<SpinValue>(value);
  }
  if (piece == "00") return kDoubleZero;
  // The history file's rules, but "37" is no number a wheel shows.
  if (piece == "37") return std::nullopt;
  const auto line = HistoryLine::Of(piece);
  if (!line) return std::nullopt;
  return line->Spin();
}

void SpinList::Take(std::string_view piece, UnreadToken place) {
  if (const auto spin = SpinListValue(piece)) {
    if (spins.size() < kSpinListKept) {
      spins.push_back(*spin);
    } else {
      ++spinsNotKept;
    }
    return;
  }
  if (unread.size() < kUnreadKept) {
    // Cut before escaping, so a huge piece is not escaped whole.
    place.text = LineTextForMessage(piece.substr(0, kBadLineKept));
    unread.push_back(std::move(place));
  }
  ++unreadCount;
}

SpinList ParseSpinList(std::string_view text) {
  SpinList list;
  std::size_t pos = 0;
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) pos = kByteOrderMark.size();
  std::size_t line = 1;
  std::size_t lineStart = 0;
  std::size_t index = 0;
  bool afterCr = false;
  while (pos < text.size()) {
    const char c = text[pos];
    if (IsSeparator(c)) {
      // CR, LF and CR LF each end one line.
      if (c == '\r' || (c == '\n' && !afterCr)) ++line;
      if (c == '\r' || c == '\n') lineStart = pos + 1;
      afterCr = c == '\r';
      ++pos;
      continue;
    }
    afterCr = false;
    if (NoBreakSpaceAt(text, pos)) {
      pos += kNoBreakSpace.size();
      continue;
    }
    // The byte at pos is no separator here, so the piece has at least one byte and the loop always
    // advances.
    std::size_t end = pos;
    while (end < text.size() && !IsSeparator(text[end]) && !NoBreakSpaceAt(text, end)) ++end;
    const std::string_view piece = text.substr(pos, end - pos);
    ++index;
    list.Take(piece, UnreadToken{index, line, pos - lineStart + 1, {}});
    pos = end;
  }
  return list;
}

std::vector<SpinValue> OldestFirst(const std::vector<SpinValue>& spins, SpinListOrder order) {
  // Reverses a copy, so the caller's list keeps its order.
  std::vector<SpinValue> oldest(spins);
  if (order == SpinListOrder::NewestFirst) std::reverse(oldest.begin(), oldest.end());
  return oldest;
}

}  // namespace vornix
