#include "report/report_input.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <ostream>
#include <string>

#include "files/file_io.hpp"
#include "files/history_tail.hpp"
#include "files/spin_counter.hpp"
#include "statistics/statistics_store.hpp"

namespace vornix {
namespace {

bool IsNullDevice(const struct stat& st) {
  struct stat null {};
  return S_ISCHR(st.st_mode) && ::stat("/dev/null", &null) == 0 && S_ISCHR(null.st_mode) &&
         st.st_rdev == null.st_rdev;
}

// Whether what `fd` reads can be read as a spin file: a device other than a terminal or
// /dev/null (/dev/zero, /dev/urandom) would give bytes for ever.
bool Readable(int fd, const struct stat& st) {
  if (S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) return true;
  return S_ISCHR(st.st_mode) && (::isatty(fd) || IsNullDevice(st));
}

using ReportInputResult = std::variant<ReportInput, HistoryInputFailure>;

ReportInputResult FromStart(HistoryInputResult read) {
  if (auto* input = std::get_if<HistoryInput>(&read)) return ReportInput{std::move(*input), {}, 0};
  return std::get<HistoryInputFailure>(read);
}

ReportInputResult ReadDescriptor(int fd, std::size_t keptSpins) {
  struct stat st {};
  if (::fstat(fd, &st) != 0)
    return HistoryInputFailure{HistoryInputFailure::Kind::Unreadable, errno};
  if (S_ISDIR(st.st_mode))
    return HistoryInputFailure{HistoryInputFailure::Kind::Unreadable, EISDIR};
  if (!Readable(fd, st)) return HistoryInputFailure{HistoryInputFailure::Kind::NotRegular};
  // Opened without waiting; read as any filter reads, waiting for a pipe's writer.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0 && (flags & O_NONBLOCK)) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  if (S_ISREG(st.st_mode)) {
    // The table takes the oldest spins, the file's last lines: a regular file is read from
    // its end. Every spin is counted in one pass. Either falls back to the reading from
    // the start for what it does not take (a bad line, a NUL), which then says what it is.
    if (keptSpins <= kReplayedSpins) {
      if (auto tail = ReadHistoryTail(fd, keptSpins)) {
        return ReportInput{std::move(tail->input), {}, tail->unreadBytes};
      }
    } else if (auto counted = CountHistorySpins(fd, keptSpins)) {
      return ReportInput{std::move(counted->input), std::move(counted->oldestFirst), 0};
    } else if (const off_t start = ::lseek(fd, 0, SEEK_CUR); start >= 0) {
      // A text that ends at a NUL (or a bad line): read from the start for where the text
      // ends and what is wrong, keeping the table's lines only, then its spins counted up
      // to there, one byte each: the lines of every spin would take as much again.
      HistoryInputResult read = ReadHistoryFrom(fd, kReplayedSpins);
      auto* input = std::get_if<HistoryInput>(&read);
      if (!input || ::lseek(fd, start, SEEK_SET) != start) return FromStart(std::move(read));
      if (auto text = CountHistorySpins(fd, keptSpins, kSpinCountRange,
                                        static_cast<std::int64_t>(input->textBytes))) {
        text->input.ignoredBytes = input->ignoredBytes;
        text->input.textBytes = input->textBytes;
        return ReportInput{std::move(text->input), std::move(text->oldestFirst), 0};
      }
      // The file changed between the readings: every spin from the start after all.
      if (::lseek(fd, start, SEEK_SET) != start) return FromStart(std::move(read));
    }
  }
  return FromStart(ReadHistoryFrom(fd, keptSpins));
}

ReportInputResult ReadNamed(const std::string& path, std::size_t keptSpins) {
  // A named pipe is opened as a filter opens it, waiting for its writer; anything else
  // without waiting.
  struct stat st {};
  const bool fifo = ::stat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
  const FileDescriptor fd(
      ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC | (fifo ? 0 : O_NONBLOCK)));
  if (!fd) return HistoryInputFailure{HistoryInputFailure::Kind::Unreadable, errno};
  return ReadDescriptor(fd.get(), keptSpins);
}

}  // namespace

std::optional<ReportInput> ReadReportInput(const std::optional<std::string>& file, std::istream& in,
                                           std::ostream& err, std::size_t keptSpins) {
  using Kind = HistoryInputFailure::Kind;
  const bool standardInput = !file || *file == "-";
  const std::string name = standardInput ? "-" : *file;
  ReportInputResult read = !standardInput     ? ReadNamed(*file, keptSpins)
                           : &in == &std::cin ? ReadDescriptor(STDIN_FILENO, keptSpins)
                                              : FromStart(ReadHistoryStream(in, keptSpins));
  if (const auto* failure = std::get_if<HistoryInputFailure>(&read)) {
    switch (failure->kind) {
      case Kind::Unreadable:
        err << "Cannot open file " << name << '\n';
        break;
      case Kind::NotRegular:
        err << "'" << name << "' is not a regular file\n";
        break;
      case Kind::Utf16:
        err << name << ": " << kUtf16Text << '\n';
        break;
      case Kind::OnlyNul:
        err << name << ": " << kOnlyNulText << '\n';
        break;
      case Kind::BadLine:
        err << name << ": line " << failure->bad.number << " is not a spin: '"
            << LineTextForMessage(failure->bad.text) << "'\n";
        break;
    }
    return std::nullopt;
  }
  ReportInput& input = std::get<ReportInput>(read);
  // "1 byte", "2 bytes": a count with its noun.
  auto counted = [](auto n, const char* one, const char* many) {
    return std::to_string(n) + ' ' + (n == 1 ? one : many);
  };
  if (input.ignoredBytes > 0) {
    err << name << ": the text ends at a NUL byte after "
        << counted(input.textBytes, "byte", "bytes") << ": the "
        << counted(input.ignoredBytes, "byte", "bytes") << " from there on "
        << (input.ignoredBytes == 1 ? "was" : "were") << " ignored\n";
  }
  constexpr std::size_t kLimit = StatisticsStore::SpinLimit;
  if (input.unreadBytes > 0) {
    // Only the bytes are known: their lines were not read, so not counted either.
    err << name << ": the table keeps the oldest " << kLimit
        << " spins, the file's last lines: the first "
        << counted(input.unreadBytes, "byte", "bytes") << ", before them, "
        << (input.unreadBytes == 1 ? "was" : "were") << " not read\n";
  }
  if (input.contents.spinCount > kLimit) {
    const std::size_t past = input.contents.spinCount - kLimit;
    err << name << ": " << counted(past, "newest spin", "newest spins") << " past the limit of "
        << kLimit << (past == 1 ? " was" : " were") << " left out"
        << (keptSpins > kLimit ? " of the table; the bias figures count them" : "") << '\n';
  }
  if (keptSpins > kLimit && input.contents.spinCount > keptSpins) {
    const std::size_t past = input.contents.spinCount - keptSpins;
    err << name << ": " << counted(past, "newest spin", "newest spins")
        << " past the --all-spins limit of " << keptSpins << (past == 1 ? " was" : " were")
        << " left out of the figures\n";
  }
  return std::move(input);
}

}  // namespace vornix
