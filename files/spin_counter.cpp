#include "files/spin_counter.hpp"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vornix {
namespace {

constexpr std::size_t kCountBlock = 1024 * 1024;
// A line of a good file and its line end are at most four bytes: "00" CR LF.
constexpr std::size_t kLongestLine = 4;

// What the four bytes at a line's start say, without a branch on the data (random spins
// would mispredict most): the line's length (0, 1 or 2), the bytes of its line end, its
// spin value (kBlank for an empty line), or kBad when it is no line of a spin file. The
// bytes past the end of the text read as a line end.
constexpr int kBlank = -1;
constexpr int kBad = -2;

struct LineLook {
  int length;
  int end;
  int value;
};

inline bool IsDigit(unsigned char c) {
  return static_cast<unsigned>(c - '0') < 10;
}
inline bool IsLineEnd(unsigned char c) {
  return c == '\r' || c == '\n';
}

inline LineLook Look(const unsigned char* p) {
  // The four bytes in one load, and the line end picked out of them by shifts: the next
  // line's start then waits on one load, not on two in a row.
  std::uint32_t w;
  std::memcpy(&w, p, sizeof w);
  const unsigned char b0 = w & 0xff, b1 = (w >> 8) & 0xff;
  const bool d0 = IsDigit(b0), d1 = IsDigit(b1);
  const int length = d0 + (d0 & d1);
  const auto e = static_cast<unsigned char>(w >> (8 * length));
  const auto after = static_cast<unsigned char>(w >> (8 * length + 8));
  const int end = 1 + (e == '\r' && after == '\n');
  const int one = b0 - '0';
  const int two = one * 10 + (b1 - '0');
  // "00" is double zero; any other leading zero names nothing, nor does a number past 37.
  const bool twoGood = (one != 0 || b1 == '0') && two <= 37;
  const int value = length == 0 ? kBlank : length == 1 ? one : (one == 0 ? kDoubleZero : two);
  const bool good = IsLineEnd(e) && (length < 2 || twoGood);
  return {length, end, good ? value : kBad};
}

#if defined(__SSE2__)
// The lines of the 64 bytes at `p` (a line's start) that end there in LF or CR LF, each
// spin put at sink.At(count): the bytes they take, or 0 when the window holds a lone CR (or no
// LF at all) and the next line is read by Look. `p[64]` must be readable. The line ends are
// found by comparing 16 bytes at a time, so that a line's start no longer waits on the line
// before it; `bad` is set for a line that is no line of a spin file.
template <typename Sink>
inline std::size_t Window(const unsigned char* p, const Sink& sink, std::size_t& count, bool& bad) {
  std::uint64_t lf = 0, cr = 0;
  for (int k = 0; k < 4; ++k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
    const auto at = static_cast<unsigned>(16 * k);
    lf |= std::uint64_t{static_cast<std::uint16_t>(
              _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))))}
          << at;
    cr |= std::uint64_t{static_cast<std::uint16_t>(
              _mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r'))))}
          << at;
  }
  const std::uint64_t lfNext = (lf >> 1) | (std::uint64_t{p[64] == '\n'} << 63);
  if ((cr & ~lfNext) != 0 || lf == 0) return 0;
  unsigned start = 0;
  bool wrong = false;
  for (std::uint64_t m = lf; m != 0; m &= m - 1) {
    const auto e = static_cast<unsigned>(__builtin_ctzll(m));
    const unsigned crBefore = (e > start) & static_cast<unsigned>((cr >> ((e - 1) & 63)) & 1);
    const unsigned length = e - start - crBefore;
    const unsigned char b0 = p[start], b1 = p[start + 1];
    const bool d0 = IsDigit(b0), d1 = IsDigit(b1);
    const int one = b0 - '0';
    const int two = one * 10 + (b1 - '0');
    const bool twoGood = d0 & d1 & ((one != 0) | (b1 == '0')) & (two <= 37);
    const bool good = (length == 0) | ((length == 1) & d0) | ((length == 2) & twoGood);
    *sink.At(count) = static_cast<std::uint8_t>(length == 1 ? one : (one == 0 ? kDoubleZero : two));
    count += length != 0;
    wrong |= !good;
    start = e + 1;
  }
  bad = wrong;
  return start;
}
#endif

// Where a range's reading puts its spins, the count-th (newest first) at At(count); a
// blank line's place is asked for too, before it is passed over, and written.
//
// Counting alone: every spin into a few bytes of the thread's own, over and over.
struct Tally {
  static constexpr std::size_t kBytes = 128;
  std::uint8_t* scratch;
  std::uint8_t* At(std::size_t count) const { return scratch + (count & (kBytes - 1)); }
};
// Keeping: the spins `skip` and on (the first `skip`, the newest, are left out), `keep` of
// them, at place[0..keep) in the order read; any other write goes to the thread's `spare`
// byte. One compare for both, as `count - skip` wraps below `skip`.
struct Keep {
  std::uint8_t* place;
  std::size_t skip;
  std::size_t keep;
  std::uint8_t* spare;
  std::uint8_t* At(std::size_t count) const {
    const std::size_t i = count - skip;
    return i < keep ? place + i : spare;
  }
};

// The spins of the lines that start in [from, to) (`from` a line's start), newest first,
// put at sink.At(0), sink.At(1), ...: their count. The last of them may end past `to`, up
// to `fileEnd`. `buffer` holds kBufferBytes. Nothing for a line that is no line of a spin
// file or a read error.
constexpr std::size_t kBufferBytes = kLongestLine + kCountBlock + kLongestLine;

template <typename Sink>
std::optional<std::size_t> CountRange(int fd, off_t from, off_t to, off_t fileEnd, const Sink& sink,
                                      char* buffer) {
  std::size_t count = 0;
  std::size_t held = 0;  // bytes of an unfinished line from the block before
  off_t at = from;       // the file offset of the next byte to read
  for (;;) {
    const auto want =
        static_cast<std::size_t>(std::min<off_t>(kCountBlock, std::max<off_t>(fileEnd - at, 0)));
    const ssize_t n = want == 0 ? 0 : ::pread(fd, buffer + held, want, at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || (want > 0 && n == 0)) return std::nullopt;  // an error, or the file shrank
    const off_t blockStart = at - static_cast<off_t>(held);  // the offset of buffer[0]
    at += n;
    const bool ended = at >= fileEnd;
    auto* const first = reinterpret_cast<const unsigned char*>(buffer);
    const unsigned char* p = first;
    const unsigned char* const end = p + held + static_cast<std::size_t>(n);
    if (ended) {
      // The last line may lack its line end: one is put after it.
      std::memset(buffer + (end - p), '\n', kLongestLine);
    }
    // Lines while four bytes are in hand (the rest waits for the next block unless this
    // is the end of the file), and only those that start before `to`.
    const auto inHand = static_cast<std::size_t>(end - p);
    const unsigned char* stop =
        ended ? end : (inHand >= kLongestLine ? end - (kLongestLine - 1) : p);
    const bool last = to <= blockStart + static_cast<off_t>(stop - first);
    if (last) stop = first + (to - blockStart);
    while (p < stop) {
#if defined(__SSE2__)
      if (stop - p > 65) {
        bool bad = false;
        const std::size_t used = Window(p, sink, count, bad);
        if (bad) return std::nullopt;
        if (used > 0) {
          p += used;
          continue;
        }
      }
#endif
      const LineLook line = Look(p);
      if (line.value == kBad) return std::nullopt;  // a NUL too: the text ends there
      *sink.At(count) = static_cast<std::uint8_t>(line.value);
      count += line.value != kBlank;
      p += line.length + line.end;
    }
    if (last || ended) return count;
    held = static_cast<std::size_t>(end - p);
    std::memmove(buffer, p, held);
  }
}

// The start of the first line that starts at `at` or later, when the line before is good.
std::optional<off_t> LineStartFrom(int fd, off_t at, off_t fileEnd) {
  unsigned char bytes[kLongestLine + 2] = {};
  const auto want = static_cast<std::size_t>(std::min<off_t>(sizeof bytes, fileEnd - (at - 1)));
  if (::pread(fd, bytes, want, at - 1) != static_cast<ssize_t>(want)) return std::nullopt;
  // bytes[0] is the byte before `at`.
  for (std::size_t i = 0; i < want; ++i) {
    const unsigned char c = bytes[i];
    if (c == '\n') return at + static_cast<off_t>(i);
    if (c == '\r') {
      // A CR LF ends its line after the LF.
      const bool lf = i + 1 < want && bytes[i + 1] == '\n';
      if (i + 1 >= want && at - 1 + static_cast<off_t>(i) + 1 < fileEnd) return std::nullopt;
      return at + static_cast<off_t>(i) + (lf ? 1 : 0);
    }
    if (i > 2) return std::nullopt;  // longer than any spin's line
  }
  return fileEnd;  // no line end before the end: no line starts there
}

constexpr std::size_t kMostRanges = 64;

// Asks for the pages of a large buffer about to be written whole to come in huge pages:
// tens of megabytes of spins otherwise fault in 4 KiB at a time, which took as long as
// counting them. Only a wish: without it the pages come as they do.
void InHugePages(void* data, std::size_t bytes) {
  constexpr std::uintptr_t kHuge = std::uintptr_t{2} << 20;
  const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kHuge - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

// The threads that count at most, each with a block of its own.
constexpr std::size_t kMostThreads = 8;

std::size_t ThreadsFor(std::size_t ranges) {
  return std::min<std::size_t>(
      {ranges, kMostThreads, std::max<std::size_t>(1, std::thread::hardware_concurrency())});
}

// Runs `work(r, t)` for r in 0..ranges-1 on ThreadsFor(ranges) threads, t the thread's
// number.
template <typename Work>
void InRanges(std::size_t ranges, Work&& work) {
  const std::size_t threads = ThreadsFor(ranges);
  std::atomic<std::size_t> next{0};
  auto run = [&](std::size_t t) {
    for (std::size_t r; (r = next.fetch_add(1)) < ranges;) work(r, t);
  };
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(run, t);
  run(0);
  for (std::thread& thread : pool) thread.join();
}

}  // namespace

std::optional<CountedSpins> CountHistorySpins(int fd, std::size_t keptSpins,
                                              std::int64_t rangeBytes, std::int64_t textBytes) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  const off_t start = ::lseek(fd, 0, SEEK_CUR);
  if (start < 0) return std::nullopt;
  off_t fileEnd = std::max(st.st_size, start);
  if (textBytes >= 0) fileEnd = std::min<off_t>(fileEnd, start + textBytes);

  // Cut into ranges at line starts; each range counted on its own thread.
  const off_t bytes = fileEnd - start;
  const auto ranges = static_cast<std::size_t>(std::clamp<off_t>(
      bytes / std::max<off_t>(rangeBytes, 1), 1, static_cast<off_t>(kMostRanges)));
  std::vector<off_t> cut = {start};
  for (std::size_t r = 1; r < ranges; ++r) {
    const off_t nominal = start + bytes / static_cast<off_t>(ranges) * static_cast<off_t>(r);
    const auto at = LineStartFrom(fd, std::max(nominal, cut.back() + 1), fileEnd);
    if (!at) return std::nullopt;
    cut.push_back(std::min(*at, fileEnd));
  }
  cut.push_back(fileEnd);

  // Each thread's block, in huge pages: written whole, it would otherwise fault in 4 KiB at
  // a time. After it, the thread's few bytes to count into and its spare byte.
  const std::size_t threads = ThreadsFor(ranges);
  constexpr std::size_t kThreadBytes = kBufferBytes + Tally::kBytes + 1;
  const std::unique_ptr<char[]> blocks(new char[threads * kThreadBytes]);
  InHugePages(blocks.get(), threads * kThreadBytes);
  auto block = [&](std::size_t t) { return blocks.get() + t * kThreadBytes; };
  auto scratch = [&](std::size_t t) {
    return reinterpret_cast<std::uint8_t*>(block(t) + kBufferBytes);
  };
  auto read = [&](std::size_t r, std::size_t t, const auto& sink) {
    return cut[r] < cut[r + 1] ? CountRange(fd, cut[r], cut[r + 1], fileEnd, sink, block(t))
                               : std::optional<std::size_t>(0);
  };

  // Two passes over the file: the first counts each range's spins, so that the second
  // puts them straight where they belong in the one buffer they are kept in, sized to
  // what is kept and no more, whatever the file's size (a file past `keptSpins` spins
  // keeps its oldest, the last ranges').
  std::vector<std::optional<std::size_t>> counts(ranges);
  InRanges(ranges,
           [&](std::size_t r, std::size_t t) { counts[r] = read(r, t, Tally{scratch(t)}); });
  std::size_t total = 0;
  for (const auto& count : counts) {
    if (!count) return std::nullopt;
    total += *count;
  }
  const std::size_t kept = std::min(total, keptSpins);

  // Oldest first: the last range's last spin is the file's oldest. Range r keeps its last
  // keep[r] spins, at place[r].
  CountedSpins counted;
  std::vector<std::uint8_t>& spins = counted.oldestFirst;
  spins.reserve(kept);
  InHugePages(spins.data(), kept);
  spins.resize(kept);
  std::vector<std::size_t> place(ranges), keep(ranges);
  for (std::size_t r = ranges, placed = 0; r-- > 0;) {
    keep[r] = std::min(*counts[r], kept - placed);
    place[r] = placed;
    placed += keep[r];
  }
  // The second pass must find what the first did: the file changed if not.
  std::atomic<bool> changed{false};
  InRanges(ranges, [&](std::size_t r, std::size_t t) {
    if (keep[r] == 0) return;
    const Keep sink{spins.data() + place[r], *counts[r] - keep[r], keep[r],
                    scratch(t) + Tally::kBytes};
    if (read(r, t, sink) != counts[r]) {
      changed = true;
      return;
    }
    std::reverse(sink.place, sink.place + sink.keep);
  });
  if (changed) return std::nullopt;

  // The table takes the oldest spins up to the limit.
  const std::size_t listed = std::min(spins.size(), kReplayedSpins);
  std::vector<HistoryLine>& lines = counted.input.contents.lines;
  lines.reserve(listed);
  for (std::size_t i = listed; i-- > 0;) lines.push_back(*HistoryLine::Of(SpinText(spins[i])));
  counted.input.contents.spinCount = total;
  counted.input.textBytes = static_cast<std::uint64_t>(bytes);
  return counted;
}

}  // namespace vornix
