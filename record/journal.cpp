#include "record/journal.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "errors/bug.hpp"

namespace vornix {
namespace {

std::string SystemText(int error) {
  return std::strerror(error);
}

}  // namespace

std::int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

JournalNames JournalNames::Of(std::string_view stem) {
  VORNIX_BUG_IF(stem.empty() || !std::all_of(stem.begin(), stem.end(),
                                             [](char c) {
                                               return (c >= 'a' && c <= 'z') ||
                                                      (c >= '0' && c <= '9') || c == '-';
                                             }),
                "a journal's stem names no file of its own");
  const std::string s(stem);
  return {s + ".vnj", s + ".vnj.lock", s + ".previous.vnj", "." + s + ".vnj."};
}

Journal::Journal(std::unique_ptr<JournalFolder> folder, JournalNames names, int lockFd)
    : folder_(std::move(folder)),
      names_(std::move(names)),
      path_(folder_->PathOf(names_.file)),
      lockFd_(lockFd) {}

Journal::~Journal() {
  Flush();
  if (fd_ >= 0) {
    (void)::fdatasync(fd_);
    ::close(fd_);
  }
  // Last: the folder is free once the file is closed. The lock file goes with it, unless
  // its name already holds another file.
  struct stat held {};
  struct stat named {};
  if (::fstat(lockFd_, &held) == 0 &&
      ::fstatat(folder_->fd(), names_.lock.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
      held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
    ::unlinkat(folder_->fd(), names_.lock.c_str(), 0);
  }
  ::close(lockFd_);
}

bool Journal::WriteSnapshot(const Record& record, int* error) {
  const std::size_t size = JournalFileSize(record);
  // A snapshot larger than the reader takes would be refused at the next start.
  if (size > kJournalHeaderSize + kMaxJournalEntryBytes) {
    *error = EFBIG;
    return false;
  }
  std::string name;
  const int fd = folder_->CreateTemporary(names_.temporaryPrefix, &name, error);
  if (fd < 0) return false;
  // Written a piece at a time: a full record's snapshot is never held whole beside it.
  *error = WriteJournalFile(record, [fd](std::string_view rest) {
    while (!rest.empty()) {
      const ssize_t n = ::write(fd, rest.data(), rest.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return n < 0 ? errno : EIO;
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
  });
  // The snapshot is on the disk before its name replaces the old file. The rename is of
  // names in this folder: a link at the journal's name is replaced, never followed.
  if (*error == 0 && ::fdatasync(fd) != 0) *error = errno;
  if (*error != 0 ||
      ::renameat(folder_->fd(), name.c_str(), folder_->fd(), names_.file.c_str()) != 0) {
    if (*error == 0) *error = errno;
    ::close(fd);
    ::unlinkat(folder_->fd(), name.c_str(), 0);
    return false;
  }
  folder_->Sync();
  // The journal goes on in the very file just written, not in whatever the name holds.
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  snapshotBytes_ = size;
  logBytes_ = 0;
  return true;
}

void Journal::Fail(const std::string& what, int error) {
  failed_ = true;
  failure_ = "The record's journal " + path_ + " cannot be " + what + ": " + SystemText(error) +
             ". Autosave has stopped.";
  pending_.clear();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool Journal::Add(std::string_view entries, bool urgent, std::int64_t nowMs) {
  if (failed_) return false;
  if (pending_.empty()) pendingSince_ = nowMs;
  pending_.append(entries);
  if (urgent || pending_.size() >= kBufferLimit) return Flush();
  return FlushIfDue(nowMs);
}

bool Journal::FlushIfDue(std::int64_t nowMs) {
  if (!pending_.empty() && nowMs - pendingSince_ >= kFlushMs) return Flush();
  return !failed_;
}

bool Journal::Flush() {
  if (failed_) return false;
  if (pending_.empty()) return true;
  // A file past its largest size would not be read back: it is compacted long before.
  if (snapshotBytes_ + logBytes_ + pending_.size() > kMaxFileBytes) {
    Fail("written", EFBIG);
    return false;
  }
  std::string_view rest(pending_);
  while (!rest.empty()) {
    const ssize_t n = ::write(fd_, rest.data(), rest.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      // What part of the entries did reach the file is taken back, so the file ends in a
      // whole entry.
      const int error = errno;
      (void)!::ftruncate(fd_, static_cast<off_t>(snapshotBytes_ + logBytes_));
      Fail("written", error);
      return false;
    }
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  logBytes_ += pending_.size();
  pending_.clear();
  return true;
}

bool Journal::WantsCompaction() const {
  if (failed_) return false;
  const std::size_t log = logBytes_ + pending_.size();
  // A snapshot past kCompactMaxBytes on its own (a long undo history of pastes, every spin
  // timed) is rewritten once its log has grown, not after every entry.
  const bool pastMax = log > 0 && snapshotBytes_ + log > kCompactMaxBytes;
  return log > std::max(kCompactMinBytes, 2 * snapshotBytes_) ||
         (pastMax && (snapshotBytes_ < kCompactMaxBytes || log > kCompactMinBytes));
}

bool Journal::Compact(const Record& record) {
  if (!Flush()) return false;
  int error = 0;
  if (!WriteSnapshot(record, &error)) {
    // The old file is whole and holds every change so far; the user is told why it
    // cannot go on.
    Fail("compacted", error);
    return false;
  }
  return true;
}

}  // namespace vornix
