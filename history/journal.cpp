#include "history/journal.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <QLockFile>
#include <QString>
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

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

const char* DamageText(JournalDamage damage) {
  switch (damage) {
    case JournalDamage::Foreign:
      return "is not a Vornix journal";
    case JournalDamage::Newer:
      return "was written by a newer version of Vornix";
    case JournalDamage::Torn:
      return "ends in a change that was not completely written";
    case JournalDamage::Corrupt:
      return "is damaged";
    case JournalDamage::None:
      break;
  }
  return "is sound";
}

std::string SpinsText(std::size_t n) {
  return std::to_string(n) + (n == 1 ? " spin" : " spins");
}

}  // namespace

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
  for (int n = 1; n < 1000; ++n) {
    const std::string to =
        base + (n == 1 ? std::string() : "-" + std::to_string(n)) + from.extension().string();
    // A hard link never replaces an existing file; a folder that has none gets a rename
    // after a check.
    if (::link(path.c_str(), to.c_str()) == 0) {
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

Journal::Journal(std::string folder, std::unique_ptr<QLockFile> lock)
    : folder_(std::move(folder)),
      path_((fs::path(folder_) / kFileName).string()),
      lock_(std::move(lock)) {}

Journal::~Journal() {
  Flush();
  if (fd_ >= 0) {
    (void)::fdatasync(fd_);
    ::close(fd_);
  }
  if (lock_) lock_->unlock();
}

Journal::Start Journal::Open(const std::string& folder, bool restore) {
  Start start;
  const std::string noAutosave = " This copy of Vornix runs without autosave.";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    start.message =
        "The record cannot be kept in " + folder + ": " + ec.message() + "." + noAutosave;
    return start;
  }

  auto lock =
      std::make_unique<QLockFile>(QString::fromStdString((fs::path(folder) / kLockName).string()));
  // Only a lock whose program has ended is stale, however long the lock has been held.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) {
    start.message = lock->error() == QLockFile::LockFailedError
                        ? "Another copy of Vornix keeps its record in " + folder + "."
                        : "The record cannot be kept in " + folder + ": the lock file " +
                              std::string(kLockName) + " cannot be made.";
    start.message += noAutosave;
    return start;
  }
  std::unique_ptr<Journal> journal(new Journal(folder, std::move(lock)));
  const std::string& path = journal->path_;

  if (fs::exists(path, ec)) {
    if (!restore) {
      const std::string previous = (fs::path(folder) / kPreviousName).string();
      if (::rename(path.c_str(), previous.c_str()) != 0) {
        start.message = "The last record in " + path +
                        " cannot be moved aside: " + SystemText(errno) + "." + noAutosave;
        return start;
      }
    } else {
      const ReadResult read = ReadWholeFile(path);
      if (read.failure) {
        start.message = "The record in " + path +
                        " cannot be read: " + SystemText(read.failure->error) + "." + noAutosave;
        return start;
      }
      JournalContents contents = ReadJournal(read.bytes);
      if (contents.damage != JournalDamage::None) {
        const std::string aside = SetAside(path);
        if (aside.empty()) {
          start.message = "The record's journal " + path + " " + DamageText(contents.damage) +
                          " and cannot be moved aside, so it is left as it is." + noAutosave;
          return start;
        }
        start.message = "The record's journal " + path + " " + DamageText(contents.damage) +
                        ". It was kept as " + aside + ". ";
        if (contents.damage == JournalDamage::Foreign || contents.damage == JournalDamage::Newer ||
            contents.soundBytes <= kJournalHeaderSize) {
          start.message += "The record starts empty.";
        } else {
          start.message +=
              "Its sound part was restored: " + SpinsText(contents.record.size()) + ".";
        }
      }
      start.record = std::move(contents.record);
    }
  }
  if (!journal->StartFile(start.record)) {
    if (!start.message.empty()) start.message += "\n";
    start.message += journal->FailureText() + noAutosave;
    return start;
  }
  start.journal = std::move(journal);
  return start;
}

bool Journal::StartFile(const SpinRecord& record) {
  const std::string bytes = JournalFileFor(record);
  if (const auto failure = WriteFileAtomically(path_, bytes)) {
    Fail("written", failure->error);
    return false;
  }
  SyncFolder(folder_);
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
  return !failed_ && logBytes_ + pending_.size() > std::max(kCompactMinBytes, 2 * snapshotBytes_);
}

bool Journal::Compact(const SpinRecord& record) {
  if (!Flush()) return false;
  const std::string bytes = JournalFileFor(record);
  if (WriteFileAtomically(path_, bytes)) {
    // The old file is whole and stays in use; try again once as much more is written.
    snapshotBytes_ = logBytes_;
    return true;
  }
  SyncFolder(folder_);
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
