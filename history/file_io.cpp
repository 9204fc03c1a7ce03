#include "history/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>

namespace vornix {
namespace {

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and reports the error of the close itself.
  int Close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

mode_t NewFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666 & ~mask);
}

// Opens a file for reading without blocking on a FIFO, and refuses what is not a
// regular file.
int OpenRegularForReading(const std::string& path, int* error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    *error = errno;
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    *error = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
    ::close(fd);
    return -1;
  }
  return fd;
}

std::optional<FileFailure> WriteInPlace(const std::string& path, std::string_view bytes) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
  if (fd.get() < 0) return FileFailure{FileFailure::Stage::Create, errno};
  if (const int error = WriteAll(fd.get(), bytes))
    return FileFailure{FileFailure::Stage::Write, error};
  if (const int error = fd.Close()) return FileFailure{FileFailure::Stage::Write, error};
  return std::nullopt;
}

}  // namespace

std::optional<FileFailure> WriteFileAtomically(const std::string& path, std::string_view bytes) {
  using Stage = FileFailure::Stage;
  // Write through a symbolic link to the file it names, as a plain write would.
  std::string target = path;
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    target = real;
    std::free(real);
  }

  mode_t mode = NewFileMode();
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return FileFailure{Stage::Create, EISDIR};
    if (::access(target.c_str(), W_OK) != 0) return FileFailure{Stage::Create, errno};
    // A device or pipe cannot be replaced by a file: write into it as it is.
    if (!S_ISREG(st.st_mode)) return WriteInPlace(target, bytes);
    mode = st.st_mode & 07777;
  } else if (errno != ENOENT) {
    return FileFailure{Stage::Create, errno};
  }

  const std::filesystem::path targetPath(target);
  std::string temp =
      (targetPath.parent_path() / ("." + targetPath.filename().string() + ".XXXXXX")).string();
  if (targetPath.parent_path().empty()) temp = "." + targetPath.filename().string() + ".XXXXXX";
  Fd fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (fd.get() < 0) return FileFailure{Stage::Create, errno};

  auto fail = [&](int error) {
    ::unlink(temp.c_str());
    return FileFailure{Stage::Write, error};
  };
  if (::fchmod(fd.get(), mode) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return FileFailure{Stage::Create, error};
  }
  if (const int error = WriteAll(fd.get(), bytes)) return fail(error);
  if (::fsync(fd.get()) != 0) return fail(errno);
  if (const int error = fd.Close()) return fail(error);
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    return FileFailure{Stage::Create, error};
  }
  return std::nullopt;
}

ReadResult ReadWholeFile(const std::string& path) {
  ReadResult result;
  int error = 0;
  Fd fd(OpenRegularForReading(path, &error));
  if (fd.get() < 0) {
    result.failure = FileFailure{FileFailure::Stage::Read, error};
    return result;
  }
  // Straight into the string, sized from the file, with room for one more byte so that
  // the read that finds the end needs no growth; a file that grows meanwhile is read on.
  struct stat st {};
  std::size_t room = 4096;
  if (::fstat(fd.get(), &st) == 0 && st.st_size > 0) {
    room = static_cast<std::size_t>(st.st_size) + 1;
  }
  std::size_t size = 0;
  for (;;) {
    if (size == result.bytes.size()) result.bytes.resize(std::max(room, size * 2));
    const ssize_t n = ::read(fd.get(), result.bytes.data() + size, result.bytes.size() - size);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      result.failure = FileFailure{FileFailure::Stage::Read, errno};
      result.bytes.clear();
      return result;
    }
    size += static_cast<std::size_t>(n);
  }
  result.bytes.resize(size);
  return result;
}

std::optional<FileFailure> CheckReadable(const std::string& path) {
  int error = 0;
  const int fd = OpenRegularForReading(path, &error);
  if (fd < 0) return FileFailure{FileFailure::Stage::Read, error};
  ::close(fd);
  return std::nullopt;
}

std::string IoErrorText(const FileFailure& failure) {
  switch (failure.error) {
    case ENOENT:
      // Creating a file fails so only when its folder is missing.
      return failure.stage == FileFailure::Stage::Read ? "File not found" : "Invalid filename";
    case ENOTDIR:
    case ENAMETOOLONG:
      return "Invalid filename";
    case EMFILE:
    case ENFILE:
      return "Too many open files";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return "File access denied";
    default:
      return "I/O error " + std::to_string(failure.error);
  }
}

std::string FullFileName(const std::string& path) {
  std::error_code ec;
  const auto absolute = std::filesystem::absolute(path, ec);
  return ec ? path : absolute.lexically_normal().string();
}

}  // namespace vornix
