#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "errors/failure_text.hpp"
#include "errors/result.hpp"

namespace vornix {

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

// The failures below carry the file layer's codes: ReadFailed, CreateFailed or
// WriteFailed with the system's error number, or SymbolicLink, NotRegular, TooLarge for
// what was found in the file's place; `path` is the path as given. A caller that knows
// what the file was for names it in a code of its own.

// Writes `bytes` to a file named `path`, all or nothing: a temporary file is made in the
// folder that holds the name (created there exclusively, never through a link), written,
// synced, and renamed over the name only after checking that the name is absent or a
// regular file of this user's. A link, a FIFO, a device or a folder in the name's place
// is left as it is and refused, so no write ever reaches what a link points at or blocks
// on a FIFO. An existing file that may not be written counts as not creatable.
Status WriteFileAtomically(const std::string& path, std::string_view bytes);

// A file the user named in a save dialog (Save, Export): the leftovers of an earlier write
// that died are removed from its folder, then the file is written as above. A refusal
// carries the path in full and the code its box names: a link (SaveThroughLink), a name
// that is no regular file (NotRegular), a write that failed (StreamWrite), any other
// (CannotCreate).
Status WriteChosenFile(const std::string& path, std::string_view bytes);

// The same for `name` in the folder open as `folder`: the folder that was opened, whatever
// its path names now (renamed, or swapped for a link), is the one written into.
Status WriteFileAtomicallyAt(int folder, const std::string& name, std::string_view bytes);

// Opens a folder to name files in relative to it: never blocking, never a FIFO.
Result<FileDescriptor> OpenFolder(const std::string& path);

// Opens a regular file for reading without ever blocking: the open does not wait for a
// FIFO's writer, and what is not a regular file (a FIFO, socket, device) is refused;
// a folder fails as EISDIR. `folder`: the descriptor `path` is relative to, or AT_FDCWD.
struct OpenedForReading {
  FileDescriptor fd;
  std::uint64_t size = 0;
  Status failure;
};
OpenedForReading OpenForReading(const std::string& path);
OpenedForReading OpenForReadingAt(int folder, const std::string& path);

// Reads a whole regular file of at most `limit` bytes; a larger one is refused (TooLarge)
// after reading no more than that.
Result<std::string> ReadWholeFile(const std::string& path,
                                  std::size_t limit = std::numeric_limits<std::size_t>::max());
Result<std::string> ReadWholeFileAt(int folder, const std::string& path,
                                    std::size_t limit = std::numeric_limits<std::size_t>::max());
// The same from a descriptor open for reading, `size` bytes long when it was opened;
// `path` names it in a failure.
Result<std::string> ReadWholeDescriptor(int fd, std::uint64_t size, const std::string& path,
                                        std::size_t limit);

// Writes all of `bytes`: 0, or the errno of the write that failed (EIO for one that
// wrote nothing).
int WriteAll(int fd, std::string_view bytes);

// Opens the file for reading and closes it again: does it exist and may it be read?
Status CheckReadable(const std::string& path);

// Removes what a killed write of this program left in `folder`: its own temporary files
// (".NAME.vns.XXXXXX", ".VNX.INI.XXXXXX") that are regular files of this user's and
// older than the program's start. Anything else, and anything newer (another copy may
// be writing it), stays.
void RemoveLeftoverTemporaries(const std::string& folder);
void RemoveLeftoverTemporariesAt(int folder);

// The absolute form of a path, as messages name files.
std::string FullFileName(const std::string& path);

}  // namespace vornix
