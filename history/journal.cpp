/*
 * Buffers entries in memory, appends them to the journal file, and now and then replaces that file
 * with a snapshot of the whole record. StartFile comes first, since it writes the first snapshot
 * and opens the descriptor that Flush appends to. Add and FlushIfDue decide when the buffer is
 * written; logBytes_ and snapshotBytes_ tell WantsCompaction when the log has outgrown its
 * snapshot. The first call to Fail ends all this: the buffer is dropped, the file is closed, and
 * Add, Flush and Compact return false.
 */
#include "history/journal.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "history/file_io.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

std::string SystemText(int error) {
  return std::strerror(error);
}

// Syncing the folder makes a replaced directory entry last through a crash. It is best effort: a
// failure here does not stop the journal.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

// Only the difference between two readings means anything. Setting the system clock does not move
// it, so waits measured with it stay right.
std::int64_t SteadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string SetAside(const std::string& path) {
  const fs::path from(path);
  char stamp[32] = "";
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base =
      (from.parent_path() / (from.stem().string() + ".damaged-" + stamp)).string();
  // The first candidate has no number, the next ones end in -2, -3 and so on up to -999. An empty
  // result means the file was not moved.
  for (int n = 1; n < 1000; ++n) {
    const std::string to =
        base + (n == 1 ? std::string() : "-" + std::to_string(n)) + from.extension().string();
    // A hard link never replaces an existing file; a folder that has none gets a rename
    // after a check.
    if (::link(path.c_str(), to.c_str()) == 0) {
      // If the old name cannot be removed, the new one is taken back, so the file does not end up
      // with two names.
      if (::unlink(path.c_str()) == 0) return to;
      ::unlink(to.c_str());
      return {};
    }
    if (errno == EEXIST) continue;
    std::error_code ec;
    if (fs::exists(to, ec) || ec) continue;
    if (::rename(path.c_str(), to.c_str()) == 0) return to;
    return {};
  }
  return {};
}

Journal::Journal(std::string folder, std::unique_ptr<JournalLock> lock)
    : folder_(std::move(folder)),
      path_((fs::path(folder_) / kFileName).string()),
      lock_(std::move(lock)) {}

Journal::~Journal() {
  Flush();
  if (fd_ >= 0) {
    (void)::fdatasync(fd_);
    ::close(fd_);
  }
  lock_.reset();  // last: the folder is free once the file is closed
}

bool Journal::StartFile(const SpinRecord& record) {
  const std::string bytes = JournalFileFor(record);
  if (const auto failure = WriteFileAtomically(path_, bytes)) {
    Fail("written", failure->error);
    return false;
  }
  SyncFolder(folder_);
  // An older descriptor may still refer to the replaced file, so the path is opened afresh for
  // appending.
  if (fd_ >= 0) ::close(fd_);
  fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd_ < 0) {
    Fail("opened", errno);
    return false;
  }
  snapshotBytes_ = bytes.size();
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
  // The wait runs from the oldest entry in the buffer, so a steady stream of entries cannot put
  // off the flush for ever.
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
  std::string_view rest(pending_);
  // A write may take only part of the data; the loop goes on with what is left. With an empty
  // buffer fd_ is not touched, so the destructor can flush a journal that was never started.
  while (!rest.empty()) {
    const ssize_t n = ::write(fd_, rest.data(), rest.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail("written", errno);
      return false;
    }
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  logBytes_ += pending_.size();
  pending_.clear();
  return true;
}

bool Journal::WantsCompaction() const {
  // Buffered bytes count too. Once twice the snapshot exceeds kCompactMinBytes, a 100 KB snapshot
  // asks for compaction when the log passes 200 KB, so the cost of rewriting stays in proportion
  // to what was added.
  return !failed_ && logBytes_ + pending_.size() > std::max(kCompactMinBytes, 2 * snapshotBytes_);
}

bool Journal::Compact(const SpinRecord& record) {
  // Flushing first leaves the old file complete should the replacement fail. The record must
  // already contain every entry added so far, because the new file drops the log.
  if (!Flush()) return false;
  const std::string bytes = JournalFileFor(record);
  if (WriteFileAtomically(path_, bytes)) {
    // The old file is whole and stays in use; try again once as much more is written.
    snapshotBytes_ = logBytes_;
    return true;
  }
  SyncFolder(folder_);
  // The old descriptor is kept until the new one is open; if opening fails, Fail closes the old
  // one.
  const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0) {
    Fail("opened", errno);
    return false;
  }
  ::close(fd_);
  fd_ = fd;
  snapshotBytes_ = bytes.size();
  logBytes_ = 0;
  return true;
}

}  // namespace vornix
