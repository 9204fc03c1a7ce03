#pragma once

#include <cstdint>
#include <optional>

#include "files/history_input.hpp"

namespace vornix {

// The end of a regular history file, read backwards: a replay takes the oldest spins,
// which are the file's last lines, so a file far past the spin limit need not be read to
// its start.
struct HistoryTail {
  // The lines read, in file order: the file's last lines up to and with the oldest
  // `keptSpins` spins and the blank lines before them (all of the file when it has no
  // more spins). `spinCount` counts the spins among them.
  HistoryInput input;
  // The bytes before those lines, from where the descriptor stood, up to and with the last
  // byte of the line before them: not read, so neither their lines nor a NUL among them
  // were looked at. 0 when the whole file was read.
  std::uint64_t unreadBytes = 0;
};

// Reads the regular file `fd` from its end backwards, in blocks of a bounded size, until
// `keptSpins` spins are in hand or its start (the descriptor's offset) is reached. Each
// line read is checked as ReadHistoryFrom checks it. Nothing when the end cannot be read so
// and the file must be read from its start instead, which then says what is wrong or where
// its text ends: a line that names no spin, a NUL, a file that is not regular, a read
// error or a short read. The descriptor's offset is not moved.
std::optional<HistoryTail> ReadHistoryTail(int fd, std::size_t keptSpins = kReplayedSpins);

}  // namespace vornix
