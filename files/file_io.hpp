#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace vornix {

// What a failed file operation stopped at, with the system's error number.
struct FileFailure {
  enum class Stage { Create, Write, Read };
  // What was found in the file's place, when it is not a failure of the system's own.
  enum class Found {
    Nothing,       // see `error`
    SymbolicLink,  // a link where the file should be: never written through
    NotRegular,    // a FIFO, socket or device: never opened for writing, never read
    TooLarge,      // larger than any good file of its kind
  };
  Stage stage;
  int error;
  Found found = Found::Nothing;
};

// An open file descriptor, closed with the object.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  // Closes now; the error of the close itself, or 0.
  int Close();

 private:
  int fd_ = -1;
};

// Writes `bytes` to a file named `path`, all or nothing: a temporary file is made in the
// folder that holds the name (created there exclusively, never through a link), written,
// synced, and renamed over the name only after checking that the name is absent or a
// regular file of this user's. A link, a FIFO, a device or a folder in the name's place
// is left as it is and refused, so no write ever reaches what a link points at or blocks
// on a FIFO. An existing file that may not be written counts as not creatable.
std::optional<FileFailure> WriteFileAtomically(const std::string& path, std::string_view bytes);

// Opens a regular file for reading without ever blocking: the open does not wait for a
// FIFO's writer, and what is not a regular file (a FIFO, socket, device) is refused;
// a folder fails as EISDIR.
struct OpenedForReading {
  FileDescriptor fd;
  std::uint64_t size = 0;
  std::optional<FileFailure> failure;
};
OpenedForReading OpenForReading(const std::string& path);

// Reads a whole regular file of at most `limit` bytes; a larger one is refused (TooLarge)
// after reading no more than that.
struct ReadResult {
  std::string bytes;
  std::optional<FileFailure> failure;
};
ReadResult ReadWholeFile(const std::string& path,
                         std::size_t limit = std::numeric_limits<std::size_t>::max());

// Opens the file for reading and closes it again: does it exist and may it be read?
std::optional<FileFailure> CheckReadable(const std::string& path);

// Removes what a killed write of this program left in `folder`: its own temporary files
// (".NAME.vns.XXXXXX", ".VNX.INI.XXXXXX") that are regular files of this user's and
// older than the program's start. Anything else, and anything newer (another copy may
// be writing it), stays.
void RemoveLeftoverTemporaries(const std::string& folder);

// The platform's texts for I/O errors: "File not found", "Invalid filename",
// "Too many open files", "File access denied", otherwise "I/O error N: " and the
// system's text for it ("I/O error 28: No space left on device").
std::string IoErrorText(const FileFailure& failure);

// The system's own text for an error number ("No space left on device").
std::string SystemErrorText(int error);

// The absolute form of a path, as messages name files.
std::string FullFileName(const std::string& path);

}  // namespace vornix
