// Journal::Open, apart from the rest of the journal: taking the folder's lock, reading
// and setting aside what a start finds there.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include "record/journal.hpp"

namespace vornix {
namespace {

std::string SystemText(int error) {
  return std::strerror(error);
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

// The lock is an flock() on the journal's lock file ("record.vnj.lock"): the system holds it for
// exactly as long as the process that took it lives, so a copy that crashed or was killed holds
// nothing, and whatever its file says (a PID, garbage, nothing) cannot keep a later start out. Only
// a lock that another open copy holds makes this one run without autosave. (QLockFile trusts the
// PID written in the file instead: an empty or garbled file, or one in a folder it cannot write,
// then counts as held for ever; and it opens its files by name, not relative to the folder.)
struct Lock {
  enum class State { Held, Live, ReadOnly, Failed };
  State state = State::Failed;
  int fd = -1;
  int error = 0;
  std::string notice;
};

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Takes what stands at the lock's name away: a link, a FIFO, a folder. A folder is set
// aside, since it may hold files; anything else that is no file is only removed.
bool ClearLockName(const JournalFolder& folder, const struct stat& st,
                   const std::string& lockName) {
  if (S_ISDIR(st.st_mode)) return !folder.SetAside(lockName).empty();
  return ::unlinkat(folder.fd(), lockName.c_str(), 0) == 0;
}

// Removes the lock's name while it still names the file of `fd`.
void RemoveLockName(const JournalFolder& folder, int fd, const std::string& lockName) {
  struct stat held {};
  struct stat named {};
  if (::fstat(fd, &held) == 0 &&
      ::fstatat(folder.fd(), lockName.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
      SameFile(held, named)) {
    ::unlinkat(folder.fd(), lockName.c_str(), 0);
  }
}

std::string LockText() {
  char host[256] = "";
  ::gethostname(host, sizeof host - 1);
  return std::to_string(::getpid()) + "\nvornix\n" + host + "\n";
}

// `readOnly`: the folder cannot be written (errno), so the lock is only looked at.
Lock TakeLock(const JournalFolder& folder, int readOnly, const std::string& lockName) {
  const char* const name = lockName.c_str();
  const int dir = folder.fd();
  const std::string replaced =
      "A lock file in " + folder.Path() + " that no running copy of Vornix held was replaced.";
  Lock lock;
  for (int attempt = 0; attempt < 8; ++attempt) {
    bool existed = true;
    int fd = -1;
    if (readOnly) {
      // A running copy may still hold the lock there.
      OpenedFile file = folder.OpenForReading(lockName);
      if (file.fd < 0) return {Lock::State::ReadOnly, -1, readOnly, {}};
      fd = file.fd;
    } else {
      fd = ::openat(dir, name, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      if (fd < 0 && errno == ENOENT) {
        existed = false;
        fd = ::openat(dir, name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                      0600);
        if (fd < 0 && errno == EEXIST) continue;
      }
    }
    struct stat st {};
    if (fd < 0) {
      const int error = errno;
      // A link or a folder where the lock belongs.
      if (::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode) &&
          ClearLockName(folder, st, lockName)) {
        lock.notice = replaced;
        continue;
      }
      return {Lock::State::Failed, -1, error, {}};
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      // A FIFO or a device, opened without blocking.
      ::close(fd);
      if (readOnly) return {Lock::State::ReadOnly, -1, readOnly, {}};
      if (!ClearLockName(folder, st, lockName)) return {Lock::State::Failed, -1, errno, {}};
      lock.notice = replaced;
      continue;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      ::close(fd);
      if (error == EWOULDBLOCK) return {Lock::State::Live, -1, 0, {}};
      return {Lock::State::Failed, -1, error, {}};
    }
    // The copy that held it may have removed the name as it ended: lock the file that
    // has the name now.
    struct stat named {};
    if (::fstatat(dir, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(st, named)) {
      ::close(fd);
      continue;
    }
    if (readOnly) return {Lock::State::ReadOnly, fd, readOnly, {}};
    // A lock file that was there already was left by a copy that no longer runs, whatever
    // it holds (a PID, garbage, nothing).
    if (existed) lock.notice = replaced;
    const std::string text = LockText();
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, text.data(), text.size(), 0);
    lock.state = Lock::State::Held;
    lock.fd = fd;
    return lock;
  }
  lock.error = EAGAIN;
  return lock;
}

struct ReadJournalFile {
  bool present = false;
  int error = 0;          // the file could not be read
  const char* what = "";  // why it is no journal before its contents are read
  JournalContents contents;
};

// The journal file, read where the reader asks. `size` is what fstat() gave: a file that
// ends sooner reads as torn there, and what was added after it is not read.
class FileSource : public JournalSource {
 public:
  FileSource(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  std::uint64_t Size() const override { return size_; }
  int Read(std::uint64_t offset, std::size_t n, std::string& buffer,
           std::string_view& bytes) override {
    buffer.resize(n);
    std::size_t have = 0;
    while (have < n) {
      const ssize_t got =
          ::pread(fd_, buffer.data() + have, n - have, static_cast<off_t>(offset + have));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return errno;
      if (got == 0) break;
      have += static_cast<std::size_t>(got);
    }
    buffer.resize(have);
    bytes = buffer;
    return 0;
  }

 private:
  int fd_;
  std::uint64_t size_;
};

// Reads the journal entry by entry, judging its header before anything else and its size
// before the first entry: a huge or sparse file that is not a journal is never read.
ReadJournalFile ReadJournalFrom(const JournalFolder& folder, const std::string& fileName) {
  ReadJournalFile read;
  OpenedFile file = folder.OpenForReading(fileName);
  if (file.fd < 0) {
    if (file.error == ENOENT) return read;
    read.present = true;
    if (file.error == EINVAL) {
      read.what =
          S_ISLNK(file.st.st_mode) ? "is a symbolic link, not a journal" : "is not a regular file";
      read.contents.damage = JournalDamage::Foreign;
    } else {
      read.error = file.error;
    }
    return read;
  }
  read.present = true;
  FileSource source(file.fd, static_cast<std::uint64_t>(file.st.st_size));
  std::string buffer;
  std::string_view header;
  read.error = source.Read(0, kJournalHeaderSize, buffer, header);
  if (read.error == 0) {
    JournalContents head = ReadJournal(header);
    const bool whole = header.size() == kJournalHeaderSize;
    if (head.damage == JournalDamage::Foreign || head.damage == JournalDamage::Newer ||
        (whole && head.damage == JournalDamage::Corrupt) || !whole) {
      read.contents = std::move(head);
    } else if (source.Size() > Journal::kMaxFileBytes) {
      read.what = "is larger than any journal of Vornix";
      read.contents.damage = JournalDamage::Foreign;
    } else {
      read.contents = ReadJournal(source, &read.error);
    }
  }
  ::close(file.fd);
  return read;
}

}  // namespace

Journal::Start Journal::Open(const std::string& folderPath, bool restore, std::string_view stem) {
  JournalNames names = JournalNames::Of(stem);
  Start start;
  const std::string noAutosave = " This copy of Vornix runs without autosave.";
  std::string problem;
  std::unique_ptr<JournalFolder> folder = JournalFolder::Open(folderPath, &problem);
  if (!folder) {
    start.message = problem + noAutosave;
    return start;
  }
  const std::string& name = folder->Path();
  const int readOnly = ::faccessat(folder->fd(), ".", W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
  Lock lock = TakeLock(*folder, readOnly, names.lock);
  switch (lock.state) {
    case Lock::State::Live:
      start.message = "Another copy of Vornix keeps its record in " + name + "." + noAutosave;
      return start;
    case Lock::State::Failed:
      start.message = "The record cannot be kept in " + name + ": the lock file " + names.lock +
                      " cannot be made: " + SystemText(lock.error) + "." + noAutosave;
      return start;
    case Lock::State::Held:
    case Lock::State::ReadOnly:
      break;
  }
  start.notice = lock.notice;
  // What a kill in the middle of a compaction left; no other copy writes here now.
  if (!readOnly) folder->RemoveLeftovers(names.temporaryPrefix, std::time(nullptr));
  const std::string path = folder->PathOf(names.file);
  // Held only while the record is read: a folder that cannot be written keeps no journal.
  // A lock this start made or took over goes with it, as at the end of a run, so the next
  // start finds no lock left behind.
  const auto release = [&] {
    if (lock.fd >= 0 && lock.state == Lock::State::Held)
      RemoveLockName(*folder, lock.fd, names.lock);
    if (lock.fd >= 0) ::close(lock.fd);
    lock.fd = -1;
  };
  const std::string cannotWrite = "The folder " + name + " cannot be written (" +
                                  SystemText(readOnly) + "), so the record is not kept there.";

  ReadJournalFile read = ReadJournalFrom(*folder, names.file);
  if (read.present && !restore) {
    if (::renameat(folder->fd(), names.file.c_str(), folder->fd(), names.previous.c_str()) != 0) {
      start.message = "The last record in " + path +
                      " cannot be moved aside: " + SystemText(errno) + "." + noAutosave;
      release();
      return start;
    }
  } else if (read.present && read.error != 0) {
    start.message =
        "The record in " + path + " cannot be read: " + SystemText(read.error) + "." + noAutosave;
    release();
    return start;
  } else if (read.present) {
    JournalContents& contents = read.contents;
    const std::string damage = *read.what ? read.what : DamageText(contents.damage);
    if (contents.damage != JournalDamage::None) {
      const bool nothing = contents.damage == JournalDamage::Foreign ||
                           contents.damage == JournalDamage::Newer ||
                           contents.soundBytes <= kJournalHeaderSize;
      const std::string restored =
          nothing ? "The record starts empty."
                  : "Its sound part was restored: " + SpinsText(contents.record.size()) + ".";
      const std::string aside = readOnly ? std::string() : folder->SetAside(names.file);
      if (aside.empty()) {
        // The file stays as it is, and what can be read of it is still the record.
        start.message = "The record's journal " + path + " " + damage +
                        " and cannot be moved aside, so it is left as it is. " + restored +
                        (readOnly ? " " + cannotWrite : std::string()) + noAutosave;
        start.record = std::move(contents.record);
        release();
        return start;
      }
      start.message = "The record's journal " + path + " " + damage + ". It was kept as " +
                      folder->PathOf(aside) + ". " + restored;
    }
    start.record = std::move(contents.record);
  }
  if (readOnly) {
    if (!start.message.empty()) start.message += "\n";
    start.message +=
        (start.record == Record{} ? "" : "The record was restored from " + path + ". ") +
        cannotWrite + noAutosave;
    release();
    return start;
  }

  std::unique_ptr<Journal> journal(new Journal(std::move(folder), std::move(names), lock.fd));
  lock.fd = -1;
  int error = 0;
  if (!journal->WriteSnapshot(start.record, &error)) {
    journal->Fail("written", error);
    if (!start.message.empty()) start.message += "\n";
    start.message += journal->FailureText() + noAutosave;
    return start;
  }
  start.journal = std::move(journal);
  return start;
}

}  // namespace vornix
