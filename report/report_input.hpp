#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "files/history_input.hpp"

namespace vornix {

// The report's spin file as read: the table's lines, and what the way it was read adds.
struct ReportInput : HistoryInput {
  // Every spin of the file, oldest first, when they were counted apart from the lines
  // (--all-spins on a regular file); empty when the lines hold every spin read.
  std::vector<std::uint8_t> allSpins;
  // The bytes at the file's start left unread: the lines after them hold the oldest
  // spins up to the limit, all that the table takes.
  std::uint64_t unreadBytes = 0;
};

// Reads the report's spin file: FILE, or standard input for "-" or none (`in`; when it is
// the process's own standard input, read straight from its descriptor). A regular file,
// a pipe, a socket, a terminal and /dev/null are read; any other device is refused
// before it is read, since it may never end. Nothing when the input is refused, with the
// message on `err`; notes on `err` too (bytes a NUL left unread, spins past the limit).
// `keptSpins`: the oldest spins kept at least, the spin limit unless --all-spins. A
// regular file is read from its end back to the oldest `keptSpins` spins when that is the
// spin limit, and with every spin counted in one pass past it.
std::optional<ReportInput> ReadReportInput(const std::optional<std::string>& file, std::istream& in,
                                           std::ostream& err,
                                           std::size_t keptSpins = kReplayedSpins);

}  // namespace vornix
