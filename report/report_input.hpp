#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "files/history_input.hpp"

namespace vornix {

// Reads the report's spin file: FILE, or standard input for "-" or none (`in`; when it is
// the process's own standard input, read straight from its descriptor). A regular file,
// a pipe, a socket, a terminal and /dev/null are read; any other device is refused
// before it is read, since it may never end. Nothing when the input is refused, with the
// message on `err`; notes on `err` too (bytes a NUL left unread, spins past the limit).
// `keptSpins`: the oldest spins kept at least, the spin limit unless --all-spins.
std::optional<HistoryInput> ReadReportInput(const std::optional<std::string>& file,
                                            std::istream& in, std::ostream& err,
                                            std::size_t keptSpins = kReplayedSpins);

}  // namespace vornix
