#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <variant>

#include "files/history_file.hpp"

namespace vornix {

// What a history file read from the disk or a pipe gives: its lines, and how many bytes
// the NUL rule left unread when any of them is not NUL (0 otherwise).
struct HistoryInput {
  HistoryContents contents;
  std::uint64_t ignoredBytes = 0;  // from the NUL that ended the text to the end
  std::uint64_t textBytes = 0;     // where that NUL stands
};

struct HistoryInputFailure {
  enum class Kind {
    Unreadable,  // `error` says why
    NotRegular,  // a FIFO, socket or device where a file was named
    Utf16,       // a byte-order mark, or NUL in every other byte of the first line
    OnlyNul,     // bytes, but all of them NUL: no text at all
    BadLine,     // `bad`
  };
  Kind kind;
  int error = 0;
  BadHistoryLine bad{0, {}};
};

using HistoryInputResult = std::variant<HistoryInput, HistoryInputFailure>;

// The words of the failures that are the file's own, the same in the window and the report.
inline constexpr std::string_view kUtf16Text =
    "the file looks like UTF-16 text: save it as plain text";
inline constexpr std::string_view kOnlyNulText = "the file holds no text, only NUL bytes";

// Whether a file's first bytes are UTF-16 text: a byte-order mark, or a first line whose
// every other byte is NUL (its low bytes, or its high bytes, and no other byte).
bool LooksLikeUtf16(std::string_view head);

// Reads a history file from `fd` to its end, through a buffer of its own: memory stays
// bounded whatever it holds (a 1 GB line, 10^8 blank lines, an endless stream). Of a
// regular file the holes after a NUL are skipped, not read.
HistoryInputResult ReadHistoryFrom(int fd, std::size_t keptSpins = kReplayedSpins);

// The same from a stream (no holes to skip). `keptSpins` as HistoryParser's.
HistoryInputResult ReadHistoryStream(std::istream& in, std::size_t keptSpins = kReplayedSpins);

// The same for a named regular file, opened without blocking: a FIFO, socket or device
// is refused as NotRegular, before anything is read.
HistoryInputResult ReadHistoryFile(const std::string& path);

}  // namespace vornix
