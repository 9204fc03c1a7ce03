#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "files/text_lines.hpp"
#include "wheel/spin_value.hpp"

namespace vornix {

// Calls `line(number, text)` for every line of a history file's bytes, numbered from
// 1, until it returns false. Lines end as ForEachTextLine says; a NUL ends the text.
template <typename LineFn>
void ForEachHistoryLine(std::string_view bytes, LineFn&& line) {
  if (const auto nul = bytes.find('\0'); nul != std::string_view::npos) {
    bytes = bytes.substr(0, nul);
  }
  ForEachTextLine(bytes, line);
}

// A line of a history file that reads: empty, or one of the 39 texts that name a spin
// ("0".."36", "37", "00"). It keeps which text it was in one byte rather than a copy of
// the text: a full file has 32767 lines, and Open lists them as written.
class HistoryLine {
 public:
  constexpr HistoryLine() = default;  // the empty line

  // The line whose text is `text`; nothing for a text that is neither empty nor a spin.
  static constexpr std::optional<HistoryLine> Of(std::string_view text) {
    switch (text.size()) {
      case 0:
        return HistoryLine();
      case 1:
        if (IsDigit(text[0])) return HistoryLine(static_cast<std::uint8_t>(text[0] - '0'));
        return std::nullopt;
      case 2: {
        if (!IsDigit(text[0]) || !IsDigit(text[1])) return std::nullopt;
        if (text[0] == '0') {
          if (text[1] == '0') return HistoryLine(kWrittenDoubleZero);
          return std::nullopt;  // "05": a leading zero names nothing
        }
        const int value = (text[0] - '0') * 10 + (text[1] - '0');
        if (!IsSpinValue(value)) return std::nullopt;
        return HistoryLine(static_cast<std::uint8_t>(value));  // 37 keeps its own code
      }
      default:
        return std::nullopt;
    }
  }

  constexpr bool empty() const { return code_ == kEmpty; }
  // The spin the line names ("37" and "00" both double zero); nothing for an empty line.
  constexpr std::optional<SpinValue> Spin() const {
    if (empty()) return std::nullopt;
    return static_cast<SpinValue>(code_ == kWrittenDoubleZero ? kDoubleZero : code_);
  }
  // The line's text, exactly as the file had it.
  std::string_view Text() const;

  friend constexpr bool operator==(HistoryLine, HistoryLine) = default;

 private:
  // 0..36 the numbers, 37 the text "37", then "00" and the empty line.
  static constexpr std::uint8_t kWrittenDoubleZero = 38;
  static constexpr std::uint8_t kEmpty = 39;

  constexpr explicit HistoryLine(std::uint8_t code) : code_(code) {}
  static constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  std::uint8_t code_ = kEmpty;
};

// The spin a history line names: "0".."36", "37" or "00" (both double zero).
std::optional<SpinValue> HistoryLineSpin(std::string_view line);

struct HistoryContents {
  // Every line, in file order. A file of more than kListedLineLimit lines is not listed
  // whole: its empty lines and the newest spins past the spin limit are then left out,
  // so what stays is at least the oldest spins up to the limit, which a replay takes.
  std::vector<HistoryLine> lines;
  std::size_t spinCount = 0;       // the lines that name a spin: all but the empty ones
  std::size_t linesNotListed = 0;  // lines of the file left out of `lines`

  // The spins of the non-empty listed lines, newest (first line) first.
  std::vector<SpinValue> Spins() const;
};

// Far more lines than a good file has: a full file has 32767 spins, so only blank lines
// or a file past the spin limit come near.
inline constexpr std::size_t kListedLineLimit = std::size_t{1} << 20;
// The spins a replay takes at most: the store's spin limit.
inline constexpr std::size_t kReplayedSpins = 32767;
// The spins the report's --all-spins counts at most: 2^25 one-byte lines, 32 MiB.
inline constexpr std::size_t kAllSpinsLimit = std::size_t{1} << 25;

struct BadHistoryLine {
  std::size_t number;  // counted from 1 in the file
  std::string text;    // the line's first kBadLineKept bytes: a bad line is not read on
};
inline constexpr std::size_t kBadLineKept = 64;

// Reads a history file's text (already cut at its NUL, if any) as it comes, in pieces of
// any size, with the line ends of ForEachTextLine. Empty lines are listed but name no
// spin; any other line that names no spin makes the whole file bad, and is kept only as
// far as a message quotes it. Memory stays bounded however long the text or a line.
class HistoryParser {
 public:
  // `keptSpins`: how many of the oldest spins a file past kListedLineLimit lines keeps
  // listed at least (the spin limit: what a replay takes).
  explicit HistoryParser(std::size_t keptSpins = kReplayedSpins) : keptSpins_(keptSpins) {}
  // The next bytes of the text; false once a bad line is found (nothing more is read).
  bool Feed(std::string_view text);
  // The end of the text; false when the last line is bad.
  bool Finish();
  const std::optional<BadHistoryLine>& Bad() const { return bad_; }
  HistoryContents Take() { return std::move(contents_); }
  std::size_t LineCount() const { return lineCount_; }

 private:
  bool EndLine();
  void Add(HistoryLine line);
  void Compact();

  char partial_[2] = {};
  std::size_t partialSize_ = 0;
  bool afterCr_ = false;  // an LF next belongs to the CR before it
  bool inBadLine_ = false;
  std::string badText_;
  std::optional<BadHistoryLine> bad_;
  std::size_t lineCount_ = 0;
  std::size_t keptSpins_;
  HistoryContents contents_;
};

// Reads and checks a whole history file's bytes, with the line ends of ForEachHistoryLine:
// HistoryParser over the text before the first NUL.
std::variant<HistoryContents, BadHistoryLine> ParseHistory(std::string_view bytes);

// A line's text for a message: cut after 40 bytes, and safe to show on a terminal or in a
// box: control bytes (C0, DEL, C1) and bytes that are not UTF-8 are written as \xNN;
// printable UTF-8 text stays as it is.
std::string LineTextForMessage(std::string_view text);

// The history file bytes for spins listed newest first: one line each, CR LF after
// every line.
std::string FormatHistory(const std::vector<SpinValue>& newestFirst);

}  // namespace vornix
