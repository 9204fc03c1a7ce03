/*
 * Finds, opens and tends the folder that holds the journal. The environment gives a path, Open
 * turns it into a checked directory descriptor, and files are then reached by name relative to
 * that descriptor, which the object closes at its end. CreateTemporary and RemoveLeftovers share
 * one naming scheme, so the second recognises what the first made. Failures come back as errno
 * values, messages or empty results.
 */
#include "record/journal_folder.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

namespace vornix {
namespace {

namespace fs = std::filesystem;

// CreateTemporary draws from this set and RemoveLeftovers matches against it, so a change here may
// leave older temporary files unrecognised.
constexpr std::string_view kNameChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomChars = 6;

std::string Normal(const std::string& path) {
  // Normalising keeps a trailing slash, so "/a/b/" loses it in the loop; the size test leaves "/"
  // itself whole, which the check on HOME relies on.
  std::string normal = fs::path(path).lexically_normal().string();
  while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

// Makes every missing folder of `path`, each private to the user, as the XDG rules ask
// for a data folder that is not there yet.
int MakeFolders(const std::string& path) {
  std::string prefix;
  for (const auto& part : fs::path(path)) {
    prefix = (fs::path(prefix) / part).string();
    if (part == "/") continue;
    // An existing name passes even when it is a plain file; that makes the next mkdir, or the
    // O_DIRECTORY open in Open, fail instead.
    if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  }
  return 0;
}

}  // namespace

DataFolder JournalFolderFor(const char* xdgDataHome, const char* home, std::string_view app) {
  const std::string name(app);
  if (xdgDataHome && xdgDataHome[0] == '/') {
    return {Normal((fs::path(xdgDataHome) / name).string()), {}};
  }
  // An XDG_DATA_HOME that is not absolute is no data folder: it is ignored.
  const std::string none = "The record is not kept: ";
  if (!home || !home[0]) return {{}, none + "HOME is not set, so there is no folder for it."};
  if (home[0] != '/') {
    return {{},
            none + "HOME (" + home + ") is not an absolute path, so there is no folder for it."};
  }
  // Compared after normalising, so "/home/.." counts as the root too.
  if (Normal(home) == "/") {
    return {{}, none + "HOME is the root folder /, and nothing is written there."};
  }
  return {Normal((fs::path(home) / ".local" / "share" / name).string()), {}};
}

DataFolder JournalFolderFromEnvironment(std::string_view app) {
  return JournalFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), app);
}

std::unique_ptr<JournalFolder> JournalFolder::Open(const std::string& path, std::string* problem) {
  const std::string cannot = "The record cannot be kept in " + path + ": ";
  if (path.empty() || path[0] != '/') {
    *problem = cannot + "it is not an absolute path.";
    return nullptr;
  }
  if (const int error = MakeFolders(path)) {
    *problem = cannot + std::strerror(error) + ".";
    return nullptr;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    *problem = cannot + std::strerror(errno) + ".";
    return nullptr;
  }
  struct stat st {};
  // The checks read the open descriptor, not the path, so they hold for the very folder that is
  // kept. Mode 0755 passes; 0775 is refused for its group write bit.
  if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode)) {
    *problem = cannot + "it is not a folder.";
  } else if (st.st_uid != ::geteuid()) {
    *problem = cannot + "the folder belongs to another user.";
  } else if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    *problem = cannot +
               "others may write in the folder. Make it private (chmod 700) to keep "
               "the record there.";
  } else {
    return std::unique_ptr<JournalFolder>(new JournalFolder(path, fd));
  }
  ::close(fd);
  return nullptr;
}

JournalFolder::~JournalFolder() {
  ::close(fd_);
}

std::string JournalFolder::PathOf(std::string_view name) const {
  return (fs::path(path_) / std::string(name)).string();
}

OpenedFile JournalFolder::OpenForReading(const std::string& name) const {
  OpenedFile file;
  file.fd = ::openat(fd_, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (file.fd < 0) {
    file.error = errno;
    // A link is not followed; what it is shows in `st`.
    if (file.error == ELOOP && ::fstatat(fd_, name.c_str(), &file.st, AT_SYMLINK_NOFOLLOW) == 0) {
      file.error = EINVAL;
    }
    return file;
  }
  if (::fstat(file.fd, &file.st) != 0 || !S_ISREG(file.st.st_mode)) {
    file.error = S_ISREG(file.st.st_mode) ? errno : EINVAL;
    ::close(file.fd);
    file.fd = -1;
  }
  return file;
}

int JournalFolder::CreateTemporary(const std::string& prefix, std::string* name, int* error) const {
  static thread_local std::mt19937_64 random{std::random_device{}()};
  // O_EXCL, not the random name, guarantees a new file: a taken name gives EEXIST and another try,
  // up to 100, while any other error ends the loop at once.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = prefix;
    for (std::size_t i = 0; i < kRandomChars; ++i) {
      candidate.push_back(kNameChars[random() % kNameChars.size()]);
    }
    const int fd = ::openat(fd_, candidate.c_str(),
                            O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      *name = std::move(candidate);
      return fd;
    }
    if (errno != EEXIST) break;
  }
  *error = errno;
  return -1;
}

std::string JournalFolder::SetAside(const std::string& name) const {
  const fs::path from(name);
  char stamp[32] = "";
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  // For "record.vnj" the first try is "record.damaged-<stamp>.vnj" and the next
  // "record.damaged-<stamp>-2.vnj", so two files set aside within one second stay apart.
  const std::string base = from.stem().string() + ".damaged-" + stamp;
  for (int n = 1; n < 1000; ++n) {
    const std::string to =
        base + (n == 1 ? std::string() : "-" + std::to_string(n)) + from.extension().string();
    if (::renameat2(fd_, name.c_str(), fd_, to.c_str(), RENAME_NOREPLACE) == 0) return to;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) return {};
    // A file system without RENAME_NOREPLACE: a hard link never replaces a file either.
    if (::linkat(fd_, name.c_str(), fd_, to.c_str(), 0) == 0) {
      // The file has both names for a moment; if the old one cannot go, the new one is taken back
      // and the move counts as failed.
      if (::unlinkat(fd_, name.c_str(), 0) == 0) return to;
      ::unlinkat(fd_, to.c_str(), 0);
      return {};
    }
    if (errno == EEXIST) continue;
    struct stat st {};
    if (::fstatat(fd_, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) continue;
    if (::renameat(fd_, name.c_str(), fd_, to.c_str()) == 0) return to;
    return {};
  }
  return {};
}

void JournalFolder::RemoveLeftovers(const std::string& prefix, std::time_t before) const {
  // closedir closes the descriptor it was given, so the listing runs on a duplicate and fd_ stays
  // open. The duplicate shares its read position with fd_, hence the rewind.
  const int dup = ::dup(fd_);
  if (dup < 0) return;
  DIR* dir = ::fdopendir(dup);
  if (!dir) {
    ::close(dup);
    return;
  }
  ::rewinddir(dir);
  const uid_t user = ::geteuid();
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name(entry->d_name);
    // With the prefix ".record.vnj." only names of 12 + 6 = 18 characters qualify, the last six
    // all from kNameChars, so record.vnj itself is passed over.
    if (name.size() != prefix.size() + kRandomChars || name.substr(0, prefix.size()) != prefix ||
        name.substr(prefix.size()).find_first_not_of(kNameChars) != std::string_view::npos) {
      continue;
    }
    struct stat st {};
    if (::fstatat(fd_, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        st.st_uid == user && st.st_mtime < before) {
      ::unlinkat(fd_, entry->d_name, 0);
    }
  }
  ::closedir(dir);
}

// Asks for earlier renames in the folder to reach the disk; a failure is ignored.
void JournalFolder::Sync() const {
  (void)::fsync(fd_);
}

}  // namespace vornix
