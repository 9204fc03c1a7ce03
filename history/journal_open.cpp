// Journal::Open, apart from the rest of the journal: it alone takes the folder's lock,
// which is a QLockFile, so a program that never starts a journal (vornix-report) does not
// load Qt.

#include <QLockFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "history/file_io.hpp"
#include "history/journal.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;

std::string SystemText(int error) {
  return std::strerror(error);
}

// Each phrase follows "The record's journal" and the path in Open's messages. The return after the
// switch serves None and any value outside the enumeration.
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

// Journal holds this through its JournalLock base, so destroying that pointer releases the lock.
struct FolderLock final : JournalLock {
  explicit FolderLock(const std::string& path) : file(QString::fromStdString(path)) {
    // Only a lock whose program has ended is stale, however long the lock has been held.
    file.setStaleLockTime(0);
  }
  ~FolderLock() override { file.unlock(); }
  QLockFile file;
};

}  // namespace

// Takes the lock, deals with a journal left by an earlier run, then starts a new file. Every early
// return leaves start.journal null and puts the reason in start.message, so the caller can go on
// without autosave.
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

  // The lock comes before any look at the journal file, so a file in use by another copy is not
  // renamed or replaced. tryLock(0) does not wait for the other copy.
  auto lock = std::make_unique<FolderLock>((fs::path(folder) / kLockName).string());
  if (!lock->file.tryLock(0)) {
    start.message = lock->file.error() == QLockFile::LockFailedError
                        ? "Another copy of Vornix keeps its record in " + folder + "."
                        : "The record cannot be kept in " + folder + ": the lock file " +
                              std::string(kLockName) + " cannot be made.";
    start.message += noAutosave;
    return start;
  }
  // From here the journal owns the lock, so each early return below releases it by destroying the
  // journal.
  std::unique_ptr<Journal> journal(new Journal(folder, std::move(lock)));
  const std::string& path = journal->path_;

  if (fs::exists(path, ec)) {
    if (!restore) {
      const std::string previous = (fs::path(folder) / kPreviousName).string();
      // rename replaces an earlier file of that name, so just one previous record is kept.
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
        // StartFile below replaces whatever is at this path, so the damaged file must be moved
        // first. If it cannot be, Open returns without a journal and the file stays untouched.
        const std::string aside = SetAside(path);
        if (aside.empty()) {
          start.message = "The record's journal " + path + " " + DamageText(contents.damage) +
                          " and cannot be moved aside, so it is left as it is." + noAutosave;
          return start;
        }
        start.message = "The record's journal " + path + " " + DamageText(contents.damage) +
                        ". It was kept as " + aside + ". ";
        // With no sound bytes beyond the header there is nothing to restore. This choice affects
        // the message alone.
        if (contents.damage == JournalDamage::Foreign || contents.damage == JournalDamage::Newer ||
            contents.soundBytes <= kJournalHeaderSize) {
          start.message += "The record starts empty.";
        } else {
          // The spins are counted here because the record is moved out of contents just below.
          start.message +=
              "Its sound part was restored: " + SpinsText(contents.record.size()) + ".";
        }
      }
      start.record = std::move(contents.record);
    }
  }
  // A soundly read journal is rewritten as well, so each run begins with one snapshot and an empty
  // log. On failure the restored record is still returned, without a journal.
  if (!journal->StartFile(start.record)) {
    if (!start.message.empty()) start.message += "\n";
    start.message += journal->FailureText() + noAutosave;
    return start;
  }
  start.journal = std::move(journal);
  return start;
}

}  // namespace vornix
