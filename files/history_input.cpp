#include "files/history_input.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <istream>
#include <memory>
#include <optional>

#include "files/file_io.hpp"

namespace vornix {

bool LooksLikeUtf16(std::string_view head) {
  if (head.size() >= 2 &&
      ((head[0] == '\xff' && head[1] == '\xfe') || (head[0] == '\xfe' && head[1] == '\xff'))) {
    return true;
  }
  const std::size_t end = head.find_first_of("\r\n");
  const std::string_view line = head.substr(0, end);
  if (line.size() < 2) return false;
  // NUL exactly at the places of one parity.
  auto nulAt = [&](std::size_t parity) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      if ((line[i] == '\0') != (i % 2 == parity)) return false;
    }
    return true;
  };
  // Little-endian: "5\0" before "\r\0"; big-endian: "\0" "5" "\0" before "\r", so its
  // line is odd in length unless it runs past what was looked at.
  if (nulAt(1) && line.size() % 2 == 0) return true;
  return nulAt(0) && (line.size() % 2 == 1 || end == std::string_view::npos);
}

namespace {

// Enough of the start to see a byte-order mark and a first line of any good file.
constexpr std::size_t kHeadBytes = 512;
constexpr std::size_t kBufferBytes = 64 * 1024;

HistoryInputFailure Refused(HistoryInputFailure::Kind kind, int error = 0) {
  return HistoryInputFailure{kind, error, BadHistoryLine{0, {}}};
}

// Reads through `read` (bytes read into the buffer, 0 at the end, -1 with errno); `fd`
// is the file's descriptor when it is a regular file, whose size and holes may be asked.
template <typename Read>
HistoryInputResult ReadHistoryWith(Read&& read, int fd, std::size_t keptSpins) {
  using Kind = HistoryInputFailure::Kind;
  struct stat st {};
  const bool regular = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  const std::unique_ptr<char[]> buffer(new char[kBufferBytes]);

  HistoryParser parser(keptSpins);
  std::string head;  // held back until the encoding is known
  bool headChecked = false;
  bool textEnded = false;
  bool nonNulAfter = false;
  std::uint64_t textBytes = 0;
  std::uint64_t afterText = 0;  // the NUL and everything after it

  // False once a bad line is found.
  auto take = [&](std::string_view chunk) {
    if (!textEnded) {
      const std::size_t nul = chunk.find('\0');
      if (!parser.Feed(chunk.substr(0, nul))) return false;
      if (nul == std::string_view::npos) {
        textBytes += chunk.size();
        return true;
      }
      textEnded = true;
      textBytes += nul;
      chunk.remove_prefix(nul);
    }
    afterText += chunk.size();
    if (!nonNulAfter) {
      nonNulAfter = std::any_of(chunk.begin(), chunk.end(), [](char c) { return c != '\0'; });
    }
    return true;
  };
  auto checkHead = [&]() -> std::optional<HistoryInputFailure> {
    headChecked = true;
    if (LooksLikeUtf16(head)) return Refused(Kind::Utf16);
    const bool good = take(head);
    head.clear();
    head.shrink_to_fit();
    if (!good) return HistoryInputFailure{Kind::BadLine, 0, *parser.Bad()};
    return std::nullopt;
  };

  for (;;) {
    if (textEnded && regular) {
      // After the text only the count of bytes matters: no need to read what a file's
      // size says, nor the holes of a sparse file, which hold nothing but NULs.
      const off_t at = ::lseek(fd, 0, SEEK_CUR);
      struct stat now {};
      if (at >= 0 && ::fstat(fd, &now) == 0) {
        if (nonNulAfter) {
          afterText = static_cast<std::uint64_t>(now.st_size) - textBytes;
          break;
        }
        const off_t data = ::lseek(fd, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO) {
          afterText += static_cast<std::uint64_t>(std::max<off_t>(now.st_size - at, 0));
          break;
        }
        if (data > at) afterText += static_cast<std::uint64_t>(data - at);
      }
    }
    const auto n = read(buffer.get(), kBufferBytes);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return Refused(Kind::Unreadable, errno);
    }
    const std::string_view chunk(buffer.get(), static_cast<std::size_t>(n));
    if (!headChecked) {
      head.append(chunk);
      if (head.size() >= kHeadBytes) {
        if (auto failure = checkHead()) return *failure;
      }
      continue;
    }
    if (!take(chunk)) return HistoryInputFailure{Kind::BadLine, 0, *parser.Bad()};
  }
  if (!headChecked) {
    if (auto failure = checkHead()) return *failure;
  }
  if (!parser.Finish()) return HistoryInputFailure{Kind::BadLine, 0, *parser.Bad()};
  if (textEnded && textBytes == 0 && !nonNulAfter) return Refused(Kind::OnlyNul);
  return HistoryInput{parser.Take(), nonNulAfter ? afterText : 0, textBytes};
}

}  // namespace

HistoryInputResult ReadHistoryFrom(int fd, std::size_t keptSpins) {
  return ReadHistoryWith([fd](char* to, std::size_t size) { return ::read(fd, to, size); }, fd,
                         keptSpins);
}

HistoryInputResult ReadHistoryStream(std::istream& in, std::size_t keptSpins) {
  return ReadHistoryWith(
      [&in](char* to, std::size_t size) -> long {
        if (!in) return in.bad() ? (errno = EIO, -1) : 0;
        in.read(to, static_cast<std::streamsize>(size));
        if (in.bad()) {
          errno = EIO;
          return -1;
        }
        return static_cast<long>(in.gcount());
      },
      -1, keptSpins);
}

HistoryInputResult ReadHistoryFile(const std::string& path) {
  using Kind = HistoryInputFailure::Kind;
  const OpenedForReading opened = OpenForReading(path);
  if (opened.failure) {
    if (opened.failure->code == FailureCode::NotRegular) return Refused(Kind::NotRegular);
    return Refused(Kind::Unreadable, opened.failure->error);
  }
  return ReadHistoryFrom(opened.fd.get());
}

}  // namespace vornix
