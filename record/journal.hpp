#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "record/journal_folder.hpp"
#include "record/journal_format.hpp"
#include "record/record.hpp"

namespace vornix {

// Milliseconds of a steady clock: what the typed entry's pause and the journal's
// write-behind of simulated spins are timed by.
using MonotonicClock = std::function<std::int64_t()>;
std::int64_t SteadyMs();

// The journal file in the folder the window chose, held by this process alone through a
// lock file beside it (an flock() on it, which the system drops when the process ends, so
// a crash leaves no lock that holds). Hand-entered changes are written as they happen (a write()
// into the system's cache, which a crash or kill of the program does not lose); simulated spins are
// gathered and written within kFlushMs. Now and then the file is rewritten as a single snapshot,
// atomically, so it stays small and quick to read.
// The names of one journal's files in its folder, made from the journal's stem: "record"
// gives record.vnj, record.vnj.lock, record.previous.vnj and the temporary prefix
// ".record.vnj.". A stem is lower-case letters, digits and '-' only.
struct JournalNames {
  std::string file;
  std::string lock;
  std::string previous;
  std::string temporaryPrefix;

  static JournalNames Of(std::string_view stem);
};

class Journal {
 public:
  static constexpr const char* kFileName = "record.vnj";
  static constexpr const char* kLockName = "record.vnj.lock";
  // Where the last record goes when a start does not restore it.
  static constexpr const char* kPreviousName = "record.previous.vnj";
  // A snapshot being written: the compaction's file before it takes the journal's name.
  static constexpr const char* kTemporaryPrefix = ".record.vnj.";
  static constexpr std::int64_t kFlushMs = 250;
  static constexpr std::size_t kBufferLimit = std::size_t{1} << 16;
  static constexpr std::size_t kCompactMinBytes = std::size_t{1} << 20;
  // The file is compacted once it passes kCompactMaxBytes (a snapshot past it on its own,
  // once its log passes kCompactMinBytes), and never grows past kMaxFileBytes: the largest
  // snapshot (100 undoable replacements of a full record, every spin timed) is about 50 MB.
  // A file larger than that is no journal of this program's.
  static constexpr std::size_t kCompactMaxBytes = std::size_t{32} << 20;
  static constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;

  struct Start {
    std::unique_ptr<Journal> journal;  // null: this run keeps no journal
    Record record;                     // what was restored
    // For the user, when anything went wrong: a damaged journal set aside, another copy
    // holding the folder, a folder that cannot be written. Empty otherwise.
    std::string message;
    // A one-line note that needs no answer: a lock left by a copy that no longer runs was
    // replaced.
    std::string notice;
  };

  static constexpr const char* kStem = "record";

  // Takes the folder's lock, restores the record from the journal there (when
  // `restore`), sets a damaged journal aside under a new name, and starts a journal that
  // holds the restored record. `stem` names the journal's files (JournalNames): each stem
  // is a journal of its own, with its own lock.
  static Start Open(const std::string& folder, bool restore, std::string_view stem = kStem);

  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;
  ~Journal();

  // Appends encoded entries: written at once when `urgent`, else once kFlushMs have
  // passed since the first one waiting. False once writing has failed: the journal then
  // writes nothing more and FailureText says why.
  bool Add(std::string_view entries, bool urgent, std::int64_t nowMs);
  bool FlushIfDue(std::int64_t nowMs);
  bool Flush();
  bool Pending() const { return !pending_.empty(); }

  bool WantsCompaction() const;
  // Rewrites the file as one snapshot of `record`, which must be the state the entries
  // written so far lead to.
  bool Compact(const Record& record);

  bool Failed() const { return failed_; }
  const std::string& FailureText() const { return failure_; }
  const std::string& Path() const { return path_; }

 private:
  Journal(std::unique_ptr<JournalFolder> folder, JournalNames names, int lockFd);
  // Writes `record` as a snapshot into a new file and moves it over the journal's name;
  // the journal goes on in that file. False, with the old file still in use, on failure.
  bool WriteSnapshot(const Record& record, int* error);
  void Fail(const std::string& what, int error);

  std::unique_ptr<JournalFolder> folder_;
  JournalNames names_;
  std::string path_;
  int lockFd_ = -1;
  int fd_ = -1;
  std::string pending_;
  std::int64_t pendingSince_ = 0;
  std::size_t logBytes_ = 0;  // written since the last snapshot
  std::size_t snapshotBytes_ = 0;
  bool failed_ = false;
  std::string failure_;
};

}  // namespace vornix
