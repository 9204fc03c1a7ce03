#include "files/spin_counter.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

namespace vornix {
namespace {

constexpr std::size_t kCountBlock = 1024 * 1024;
// A line of a good file and its line end are at most four bytes: "00" CR LF.
constexpr std::size_t kLongestLine = 4;

constexpr bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// What a line of one or two bytes names: a spin value, kBlank for nothing, kBad otherwise.
constexpr int kBlank = -1;
constexpr int kBad = -2;
int LineValue(const char* text, std::size_t length) {
  const auto line = HistoryLine::Of(std::string_view(text, length));
  if (!line) return kBad;
  const auto spin = line->Spin();
  return spin ? *spin : kBlank;
}

}  // namespace

std::optional<CountedSpins> CountHistorySpins(int fd, std::size_t keptSpins) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  off_t at = ::lseek(fd, 0, SEEK_CUR);
  if (at < 0) return std::nullopt;

  CountedSpins counted;
  std::vector<SpinValue>& spins = counted.oldestFirst;  // newest first until the end
  // About one spin in three or four bytes: room for most files at once.
  const auto left = static_cast<std::uint64_t>(std::max<off_t>(st.st_size - at, 0));
  spins.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(left / 3 + 16, keptSpins + 1)));

  const std::unique_ptr<char[]> buffer(new char[kCountBlock + kLongestLine]);
  std::size_t held = 0;  // bytes of an unfinished line from the block before
  bool ended = false;
  std::uint64_t textBytes = 0;
  while (!ended) {
    ssize_t n = ::pread(fd, buffer.get() + held, kCountBlock, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    at += n;
    textBytes += static_cast<std::uint64_t>(n);
    ended = n == 0;
    const char* p = buffer.get();
    const char* const end = p + held + static_cast<std::size_t>(n);
    // Whole lines while four bytes are in hand; the rest waits for the next block unless
    // this is the end of the file.
    while (p < end && (ended || end - p >= static_cast<std::ptrdiff_t>(kLongestLine))) {
      const std::size_t room = static_cast<std::size_t>(end - p);
      std::size_t length = 0;
      while (length < room && length < 3 && !IsLineEnd(p[length])) ++length;
      if (length == 3) return std::nullopt;  // a line of three bytes or more
      const int value = LineValue(p, length);
      if (value == kBad) return std::nullopt;  // a NUL too: the text ends there
      if (value != kBlank) {
        if (spins.size() == keptSpins) return std::nullopt;
        spins.push_back(static_cast<SpinValue>(value));
      }
      p += length;
      if (p < end) p += (*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;
    }
    held = static_cast<std::size_t>(end - p);
    std::memmove(buffer.get(), p, held);
  }
  std::reverse(spins.begin(), spins.end());

  // The table takes the oldest spins up to the limit.
  const std::size_t kept = std::min(spins.size(), kReplayedSpins);
  std::vector<HistoryLine>& lines = counted.input.contents.lines;
  lines.reserve(kept);
  for (std::size_t i = kept; i-- > 0;) lines.push_back(*HistoryLine::Of(SpinText(spins[i])));
  counted.input.contents.spinCount = spins.size();
  counted.input.contents.linesNotListed = 0;
  counted.input.textBytes = textBytes;
  return counted;
}

}  // namespace vornix
