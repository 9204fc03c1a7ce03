#include "files/history_tail.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace vornix {
namespace {

// A full file of 32767 spins is at most 128 KiB of "NN\r\n" lines: one block.
constexpr std::size_t kTailBlock = 128 * 1024;

// Reads exactly `size` bytes at `at`; false on an error or a short read.
bool ReadAt(int fd, char* to, std::size_t size, off_t at) {
  while (size > 0) {
    const ssize_t n = ::pread(fd, to, size, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    to += n;
    size -= static_cast<std::size_t>(n);
    at += n;
  }
  return true;
}

}  // namespace

std::optional<HistoryTail> ReadHistoryTail(int fd, std::size_t keptSpins) {
  struct stat st {};
  if (keptSpins == 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  const off_t start = ::lseek(fd, 0, SEEK_CUR);
  if (start < 0) return std::nullopt;
  const off_t end = std::max(st.st_size, start);

  const std::unique_ptr<char[]> buffer(new char[kTailBlock]);
  // The lines found, oldest (the file's last) first.
  std::vector<HistoryLine> lines;
  std::size_t spins = 0;
  std::size_t notListed = 0;
  bool listBlanks = true;
  // The line being read, backwards: at most two bytes, in file order in segment[2 - length..].
  char segment[2] = {};
  std::size_t length = 0;
  bool last = true;         // the file's last line, which a line end at the very end does not make
  bool afterLf = false;     // the byte just read was an LF, which a CR before it joins
  off_t unreadEnd = start;  // where the bytes not read end

  // Ends the line being read; false when it is no line of a spin file.
  auto endLine = [&]() -> bool {
    const auto line = HistoryLine::Of(std::string_view(segment + 2 - length, length));
    length = 0;
    if (!line) return false;
    if (line->empty()) {
      if (!listBlanks) {
        ++notListed;
        return true;
      }
    } else {
      ++spins;
    }
    lines.push_back(*line);
    if (listBlanks && lines.size() >= kListedLineLimit) {
      // As the parser does past this many lines: the blank lines are no longer listed.
      const std::size_t before = lines.size();
      std::erase_if(lines, [](HistoryLine l) { return l.empty(); });
      notListed += before - lines.size();
      listBlanks = false;
    }
    return true;
  };

  bool done = false;
  for (off_t high = end; high > start && !done;) {
    const off_t low = std::max<off_t>(start, high - static_cast<off_t>(kTailBlock));
    const auto size = static_cast<std::size_t>(high - low);
    if (!ReadAt(fd, buffer.get(), size, low)) return std::nullopt;
    for (std::size_t i = size; i-- > 0;) {
      const char c = buffer[i];
      if (afterLf) {
        afterLf = false;
        if (c == '\r') continue;  // CR LF: one line end
      }
      if (c == '\n' || c == '\r') {
        if (!(last && length == 0) && !endLine()) return std::nullopt;
        last = false;
        afterLf = c == '\n';
        continue;
      }
      if (c == '\0') return std::nullopt;
      if (spins == keptSpins) {
        // The blank lines before the oldest kept spin are read too, so that a file of no
        // more spins is read whole; the reading stops at the first byte of any other line.
        unreadEnd = low + static_cast<off_t>(i) + 1;
        done = true;
        break;
      }
      if (length == 2) return std::nullopt;
      segment[1 - length++] = c;
    }
    high = low;
  }
  // The file's first line: a line when a line end follows it or it holds something.
  if (!done && (!last || length > 0) && !endLine()) return std::nullopt;

  std::reverse(lines.begin(), lines.end());
  HistoryTail tail;
  tail.input.contents.lines = std::move(lines);
  tail.input.contents.spinCount = spins;
  tail.input.contents.linesNotListed = notListed;
  tail.unreadBytes = static_cast<std::uint64_t>(unreadEnd - start);
  tail.input.textBytes = static_cast<std::uint64_t>(end - start);  // no NUL was seen
  return tail;
}

}  // namespace vornix
