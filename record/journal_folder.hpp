#pragma once

#include <sys/stat.h>

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vornix {

// Where the record's journal lives, decided once at start from the environment:
// $XDG_DATA_HOME/<app> when XDG_DATA_HOME is an absolute path (a relative one is ignored,
// as the XDG base directory rules ask), else $HOME/.local/share/<app>. A HOME that is
// unset, empty, relative or "/" gives no folder, and `problem` says why: the journal is
// never written into the root folder or into a folder that moves with the working
// directory.
struct DataFolder {
  std::string path;     // absolute; empty when there is none
  std::string problem;  // for the user, when path is empty
};
DataFolder JournalFolderFor(const char* xdgDataHome, const char* home, std::string_view app);
// The same from this process's environment.
DataFolder JournalFolderFromEnvironment(std::string_view app);

// A file opened relative to a folder's descriptor, never through a link, never blocking
// on a FIFO. `error` is errno, or EINVAL when the name is not a regular file (`st` then
// says what it is).
struct OpenedFile {
  int fd = -1;
  int error = 0;
  struct stat st {};
};

// The journal's folder, held open for the life of the object: every journal file is
// opened, renamed and removed relative to its descriptor, so a folder swapped under the
// program, or a link put where a file was, cannot send a write elsewhere. The folder is
// private to the user: made 0700, refused when another user owns it or when others may
// write in it.
class JournalFolder {
 public:
  // The folder, made with its missing parents (0700) when needed; null with a message for
  // the user when it cannot be used.
  static std::unique_ptr<JournalFolder> Open(const std::string& path, std::string* problem);

  JournalFolder(const JournalFolder&) = delete;
  JournalFolder& operator=(const JournalFolder&) = delete;
  ~JournalFolder();

  int fd() const { return fd_; }
  const std::string& Path() const { return path_; }
  std::string PathOf(std::string_view name) const;

  // A regular file of the folder for reading.
  OpenedFile OpenForReading(const std::string& name) const;
  // A new file of the name `prefix` + six random characters, 0600, for appending; the
  // name is put in `name`. errno on failure.
  int CreateTemporary(const std::string& prefix, std::string* name, int* error) const;
  // Moves `name` to "<stem>.damaged-<date>-<time>[-n]<ext>" in the folder, never over an
  // existing file, whatever kind of file it is (a link is moved, not followed). The new
  // name, or empty when it could not be moved.
  std::string SetAside(const std::string& name) const;
  // Removes the program's own temporary files (`prefix` and six characters, regular, of
  // this user) last changed before `before`: what a kill during a write left.
  void RemoveLeftovers(const std::string& prefix, std::time_t before) const;
  void Sync() const;

 private:
  JournalFolder(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  std::string path_;
  int fd_;
};

}  // namespace vornix
