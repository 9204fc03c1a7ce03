#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "files/history_input.hpp"
#include "wheel/spin_value.hpp"

namespace vornix {

// Every spin of a regular history file, for figures that need only the spins in order.
struct CountedSpins {
  // What a replay takes: the lines of the oldest spins up to the spin limit, in file
  // order; `spinCount` counts every spin of the file.
  HistoryInput input;
  // The file's spins, oldest first, one byte each (0..37 fit): every one, or the oldest
  // `keptSpins` of a file that has more.
  std::vector<std::uint8_t> oldestFirst;
};

// Reads the regular file `fd` from the descriptor's offset to its end in large blocks,
// each line looked up as a whole rather than fed byte by byte, and keeps one value a spin.
// Nothing when the file must go through ReadHistoryFrom instead, which then says what is
// wrong or where its text ends: a line that names no spin, a NUL, a file that is not
// regular, a read error, a file that changed while it was read. `spinCount` counts every
// spin of the file, past `keptSpins` too; the memory kept is one byte for each spin kept,
// however large the file. The descriptor's offset is not moved.
// The file is cut at line starts into ranges of about `rangeBytes` (at most 64 of them),
// counted on all cores; the spins are the same for any cut.
// `textBytes`, when not negative: the text ends that many bytes after the offset (at a
// NUL), and only those bytes are read.
inline constexpr std::int64_t kSpinCountRange = 2 * 1024 * 1024;
std::optional<CountedSpins> CountHistorySpins(int fd, std::size_t keptSpins,
                                              std::int64_t rangeBytes = kSpinCountRange,
                                              std::int64_t textBytes = -1);

}  // namespace vornix
