#include "files/file_io.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace vornix {
namespace {

// The program's start, against which a temporary file counts as left over.
const std::time_t kProgramStart = std::time(nullptr);

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// The folder that holds a path's name, and the name.
struct NameInFolder {
  std::string folder;
  std::string name;
};

NameInFolder SplitName(const std::string& path) {
  const std::filesystem::path p(path);
  // A name without a folder is in ".". (Built whole rather than assigned: GCC 12 warns of an
  // overlapping copy, wrongly, once this is inlined into a caller.)
  std::string folder = p.has_parent_path() ? p.parent_path().string() : std::string(1, '.');
  return {std::move(folder), p.filename().string()};
}

// What stands at `name` in the folder, not following a link: nothing when the name is
// free or holds a regular file this user may replace, else why it may not be replaced.
Status CheckReplaceable(int folder, const std::string& name, mode_t* mode) {
  auto failed = [&](FailureCode code, int error) { return Failure{code, name, 0, {}, error}; };
  struct stat st {};
  if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno == ENOENT) return std::nullopt;
    return failed(FailureCode::CreateFailed, errno);
  }
  if (S_ISLNK(st.st_mode)) return failed(FailureCode::SymbolicLink, ELOOP);
  if (S_ISDIR(st.st_mode)) return failed(FailureCode::CreateFailed, EISDIR);
  if (!S_ISREG(st.st_mode)) return failed(FailureCode::NotRegular, EINVAL);
  if (::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0) {
    return failed(FailureCode::CreateFailed, errno);
  }
  // Another user's file would become this user's: not ours to replace.
  if (st.st_uid != ::geteuid()) return failed(FailureCode::CreateFailed, EPERM);
  if (mode) *mode = st.st_mode & 07777;
  return std::nullopt;
}

// Six letters or digits, as mkstemp's names have.
std::string RandomSuffix() {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  unsigned char random[6] = {};
  if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
    const auto seed = static_cast<unsigned>(std::time(nullptr)) ^ static_cast<unsigned>(::getpid());
    for (std::size_t i = 0; i < sizeof random; ++i)
      random[i] = static_cast<unsigned char>(seed >> i);
  }
  std::string suffix;
  for (const unsigned char r : random) suffix += kLetters[r % (sizeof kLetters - 1)];
  return suffix;
}

bool IsSuffixChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool EndsWithNoCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  return std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                    [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// ".NAME.vns.XXXXXX" or ".VNX.INI.XXXXXX": what WriteFileAtomically names its
// temporary file for a spin file or the settings file.
bool IsOwnTemporaryName(std::string_view name) {
  constexpr std::size_t kSuffix = 7;  // ".XXXXXX"
  if (name.size() < 1 + kSuffix + 1 || name[0] != '.') return false;
  const std::string_view suffix = name.substr(name.size() - kSuffix);
  if (suffix[0] != '.' || !std::all_of(suffix.begin() + 1, suffix.end(), IsSuffixChar)) {
    return false;
  }
  const std::string_view target = name.substr(1, name.size() - 1 - kSuffix);
  return target == "VNX.INI" || (target.size() > 4 && EndsWithNoCase(target, ".vns"));
}

}  // namespace

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : EIO;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

int FileDescriptor::Close() {
  const int rc = ::close(fd_);
  fd_ = -1;
  return rc == 0 ? 0 : errno;
}

Status WriteFileAtomically(const std::string& path, std::string_view bytes) {
  const NameInFolder place = SplitName(path);
  auto failed = [&](FailureCode code, int error) { return Failure{code, path, 0, {}, error}; };
  if (place.name.empty() || place.name == "." || place.name == "..") {
    return failed(FailureCode::CreateFailed, EISDIR);
  }
  // Everything below names files relative to the folder as it is now: a folder swapped
  // for another under the same name meanwhile cannot redirect the write.
  Result<FileDescriptor> folder = OpenFolder(place.folder);
  if (!folder) return failed(FailureCode::CreateFailed, folder.error().error);
  Status written = WriteFileAtomicallyAt(folder->get(), place.name, bytes);
  if (written) written->path = path;
  return written;
}

Status WriteFileAtomicallyAt(int folder, const std::string& name, std::string_view bytes) {
  auto failed = [&](FailureCode code, int error) { return Failure{code, name, 0, {}, error}; };
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) {
    return failed(FailureCode::CreateFailed, EISDIR);
  }
  mode_t mode = NewFileMode();
  if (auto refused = CheckReplaceable(folder, name, &mode)) return refused;

  std::string temp;
  FileDescriptor fd;
  for (int attempt = 0; attempt < 100 && !fd; ++attempt) {
    temp = "." + name + "." + RandomSuffix();
    fd = FileDescriptor(
        ::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd && errno != EEXIST) return failed(FailureCode::CreateFailed, errno);
  }
  if (!fd) return failed(FailureCode::CreateFailed, EEXIST);

  auto fail = [&](FailureCode code, int error) {
    ::unlinkat(folder, temp.c_str(), 0);
    return failed(code, error);
  };
  if (::fchmod(fd.get(), mode) != 0) return fail(FailureCode::CreateFailed, errno);
  if (const int error = WriteAll(fd.get(), bytes)) return fail(FailureCode::WriteFailed, error);
  if (::fsync(fd.get()) != 0) return fail(FailureCode::WriteFailed, errno);
  if (const int error = fd.Close()) return fail(FailureCode::WriteFailed, error);
  // Checked again just before the rename: what was put in the name's place meanwhile is
  // left alone. (The rename itself replaces the name, never what a link points at.)
  if (auto refused = CheckReplaceable(folder, name, nullptr)) {
    ::unlinkat(folder, temp.c_str(), 0);
    return refused;
  }
  if (::renameat(folder, temp.c_str(), folder, name.c_str()) != 0) {
    return fail(FailureCode::CreateFailed, errno);
  }
  ::fsync(folder);  // the new name on the disk too
  return std::nullopt;
}

Result<FileDescriptor> OpenFolder(const std::string& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK));
  if (!fd) return Failure{FailureCode::ReadFailed, path, 0, {}, errno};
  return fd;
}

OpenedForReading OpenForReading(const std::string& path) {
  return OpenForReadingAt(AT_FDCWD, path);
}

OpenedForReading OpenForReadingAt(int folder, const std::string& path) {
  auto failed = [&](FailureCode code, int error) { return Failure{code, path, 0, {}, error}; };
  OpenedForReading opened;
  opened.fd =
      FileDescriptor(::openat(folder, path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!opened.fd) {
    const int error = errno;
    // A socket cannot be opened at all; it is still no file to read.
    struct stat st {};
    const bool socket =
        error == ENXIO && ::fstatat(folder, path.c_str(), &st, 0) == 0 && S_ISSOCK(st.st_mode);
    opened.failure = failed(socket ? FailureCode::NotRegular : FailureCode::ReadFailed, error);
    return opened;
  }
  struct stat st {};
  if (::fstat(opened.fd.get(), &st) != 0) {
    opened.failure = failed(FailureCode::ReadFailed, errno);
  } else if (S_ISDIR(st.st_mode)) {
    opened.failure = failed(FailureCode::ReadFailed, EISDIR);
  } else if (!S_ISREG(st.st_mode)) {
    opened.failure = failed(FailureCode::NotRegular, EINVAL);
  }
  if (opened.failure) {
    opened.fd = FileDescriptor();
    return opened;
  }
  opened.size = static_cast<std::uint64_t>(st.st_size);
  return opened;
}

Result<std::string> ReadWholeFile(const std::string& path, std::size_t limit) {
  return ReadWholeFileAt(AT_FDCWD, path, limit);
}

Result<std::string> ReadWholeFileAt(int folder, const std::string& path, std::size_t limit) {
  OpenedForReading opened = OpenForReadingAt(folder, path);
  if (opened.failure) return std::move(*opened.failure);
  return ReadWholeDescriptor(opened.fd.get(), opened.size, path, limit);
}

Result<std::string> ReadWholeDescriptor(int fd, std::uint64_t size, const std::string& path,
                                        std::size_t limit) {
  auto tooLarge = [&] {
    return Failure{FailureCode::TooLarge, path, 0, {}, EFBIG, static_cast<std::uint64_t>(limit)};
  };
  if (size > limit) return tooLarge();
  // Straight into the string, sized from the file, with room for one more byte so that
  // the read that finds the end needs no growth; a file that grows meanwhile is read on,
  // up to the limit.
  const std::size_t room = std::max<std::size_t>(static_cast<std::size_t>(size) + 1, 4096);
  // One byte past the limit is enough to know that the file is past it.
  const std::size_t cap = limit == std::numeric_limits<std::size_t>::max() ? limit : limit + 1;
  std::string bytes;
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (got == cap) break;
      bytes.resize(std::min(cap, std::max(room, got * 2)));
    }
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return Failure{FailureCode::ReadFailed, path, 0, {}, errno};
    }
    got += static_cast<std::size_t>(n);
  }
  if (got > limit) return tooLarge();
  bytes.resize(got);
  return bytes;
}

Status CheckReadable(const std::string& path) {
  return OpenForReading(path).failure;
}

void RemoveLeftoverTemporaries(const std::string& folder) {
  if (auto fd = OpenFolder(folder)) RemoveLeftoverTemporariesAt(fd->get());
}

void RemoveLeftoverTemporariesAt(int folder) {
  // A descriptor of its own: the listing reads and closes it, the caller's stays.
  const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return;
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsOwnTemporaryName(entry->d_name)) continue;
    struct stat st {};
    if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_mtime >= kProgramStart) continue;
    ::unlinkat(fd, entry->d_name, 0);
  }
  ::closedir(dir);
}

std::string FullFileName(const std::string& path) {
  std::error_code ec;
  const auto absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.lexically_normal().string();
}

Status WriteChosenFile(const std::string& path, std::string_view bytes) {
  const std::string full = FullFileName(path);
  RemoveLeftoverTemporaries(std::filesystem::path(full).parent_path().string());
  Status failure = WriteFileAtomically(path, bytes);
  if (!failure) return failure;
  switch (failure->code) {
    case FailureCode::SymbolicLink:
      failure->code = FailureCode::SaveThroughLink;
      break;
    case FailureCode::NotRegular:
      break;
    case FailureCode::WriteFailed:
      failure->code = FailureCode::StreamWrite;
      break;
    default:
      failure->code = FailureCode::CannotCreate;
      break;
  }
  failure->path = full;
  return failure;
}

}  // namespace vornix
