#include "files/history_file.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

#include "errors/safe_text.hpp"
#include "statistics/statistics_store.hpp"

namespace vornix {

std::string_view HistoryLine::Text() const {
  static constexpr std::string_view kTexts[] = {
      "0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "13",
      "14", "15", "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27",
      "28", "29", "30", "31", "32", "33", "34", "35", "36", "37", "00", ""};
  static_assert(std::size(kTexts) == kEmpty + 1);
  return kTexts[code_];
}

std::vector<SpinValue> HistoryContents::Spins() const {
  std::vector<SpinValue> spins;
  spins.reserve(spinCount);
  for (const HistoryLine line : lines) {
    if (const auto spin = line.Spin()) spins.push_back(*spin);
  }
  return spins;
}

std::optional<SpinValue> HistoryLineSpin(std::string_view line) {
  const auto read = HistoryLine::Of(line);
  return read ? read->Spin() : std::nullopt;
}

bool HistoryParser::Feed(std::string_view text) {
  if (bad_) return false;
  for (const char c : text) {
    const bool wasAfterCr = afterCr_;
    afterCr_ = false;
    if (inBadLine_) {
      if (c == '\r' || c == '\n' || badText_.size() >= kBadLineKept) {
        bad_ = BadHistoryLine{lineCount_ + 1, std::move(badText_)};
        return false;
      }
      badText_ += c;
      continue;
    }
    if (c == '\n' && wasAfterCr) continue;  // CR LF is one line end
    if (c == '\r' || c == '\n') {
      if (!EndLine()) return false;
      afterCr_ = c == '\r';
      continue;
    }
    // A good line is at most two bytes: a third makes it bad.
    if (partialSize_ < 2) {
      partial_[partialSize_++] = c;
    } else {
      inBadLine_ = true;
      badText_.assign(partial_, partialSize_);
      badText_ += c;
    }
  }
  return true;
}

bool HistoryParser::Finish() {
  if (bad_) return false;
  if (inBadLine_) {
    bad_ = BadHistoryLine{lineCount_ + 1, std::move(badText_)};
    return false;
  }
  // A last line without a line end is still a line.
  if (partialSize_ > 0 && !EndLine()) return false;
  if (contents_.lines.size() > std::max(kListedLineLimit, keptSpins_)) Compact();
  return true;
}

bool HistoryParser::EndLine() {
  const std::string_view text(partial_, partialSize_);
  partialSize_ = 0;
  const auto line = HistoryLine::Of(text);
  if (!line) {
    bad_ = BadHistoryLine{lineCount_ + 1, std::string(text)};
    return false;
  }
  Add(*line);
  return true;
}

void HistoryParser::Add(HistoryLine line) {
  ++lineCount_;
  // Compacted once the lines kept are passed by kListedLineLimit / 2 more: at each line past
  // them it would move them all, for every line of a long file. The room grows to that
  // size exactly, not by doubling past it, and from at most half of it: the old room and
  // the new are held together while the lines move.
  std::vector<HistoryLine>& lines = contents_.lines;
  const std::size_t most = std::max(kListedLineLimit, keptSpins_) + kListedLineLimit / 2;
  if (lines.size() == lines.capacity() && lines.capacity() < most) {
    const std::size_t twice = std::max<std::size_t>(2 * lines.capacity(), 64);
    lines.reserve(2 * twice > most ? most : twice);
  }
  lines.push_back(line);
  if (!line.empty()) ++contents_.spinCount;
  if (lines.size() >= most) Compact();
}

void HistoryParser::Compact() {
  // Only the oldest spins up to the limit, the last ones so far, can still be replayed.
  std::vector<HistoryLine>& lines = contents_.lines;
  const std::size_t before = lines.size();
  std::erase_if(lines, [](HistoryLine line) { return line.empty(); });
  static_assert(kReplayedSpins == StatisticsStore::SpinLimit);
  if (lines.size() > keptSpins_) lines.erase(lines.begin(), lines.end() - keptSpins_);
  contents_.linesNotListed += before - lines.size();
}

std::variant<HistoryContents, BadHistoryLine> ParseHistory(std::string_view bytes) {
  HistoryParser parser;
  if (!parser.Feed(bytes.substr(0, bytes.find('\0'))) || !parser.Finish()) return *parser.Bad();
  return parser.Take();
}

std::string LineTextForMessage(std::string_view text) {
  return SafeText(text);
}

std::string FormatHistory(const std::vector<SpinValue>& newestFirst) {
  std::string bytes;
  bytes.reserve(newestFirst.size() * 4);
  for (const SpinValue v : newestFirst) {
    bytes += SpinText(v);
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace vornix
