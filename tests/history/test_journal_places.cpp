// The journal in hostile places: links, FIFOs and folders where its files belong, locks
// left in every state, folders others may write or no one may write, odd environments.
// Each start must finish at once, change no file outside the journal's folder, keep
// whatever it cannot use, and say what happened in words the user can act on.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "errors/error.hpp"
#include "journal_places_fixture.hpp"
#include "private_mounts.hpp"
#include "record/journal.hpp"
#include "record/journal_folder.hpp"
#include "session_state.hpp"
#include "table/session.hpp"
#include "tests/common/file_fixture.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing_files::Names;
using testing_files::ReadBytes;
using testing_files::Snapshot;
using testing_files::Unprivileged;
using testing_files::WriteBytes;
using testing_places::JournalPlaces;
using testing_places::kPrecious;
using testing_session::HistoryTexts;

// ---- A start among hostile files

struct PlaceCase {
  // Also serves as the test's name suffix through the generator at the end of the suite, so it
  // must be unique and hold nothing but letters, digits and underscores.
  std::string name;
  // Makes the place once the journal of 1, 2, 3 is there; returns why it cannot be made.
  std::function<std::optional<std::string>(JournalPlaces&)> make;
  // Whether the session is expected to journal. It also picks the second half of the test: true
  // enters a spin and starts again, false demands an unchanged folder.
  bool autosave;
  std::vector<std::string> restored;  // history, newest first
  std::string says;                   // part of the message; empty: no message
  std::string notice;                 // part of the notice; empty: none
  std::size_t setAside = 0;           // files kept under a ".damaged-" name
  // Needed where mode bits are what stops the write, since root is not held back by them; a
  // read-only mount stops root too, so those cases leave it false.
  bool unprivileged = false;          // the start runs as a user whom access rights bind
};

// GoogleTest finds this by argument type and prints the case's name in a failure in place of the
// struct's raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << c.name;
}

// The base is a fixture already, used with TEST_F further down, so the parameter comes in through
// WithParamInterface rather than TestWithParam.
class HostilePlace : public JournalPlaces, public testing::WithParamInterface<PlaceCase> {
 public:
  // The child that holds the lock in the "live copy" case, ended with the test.
  pid_t holder_ = -1;
  void TearDown() override {
    // The guard matters: kill with -1 would signal every process the user may signal. The child
    // sleeps in pause until it is killed, and waitpid reaps it, so its lock is gone before the
    // base class tears down.
    if (holder_ > 0) {
      ::kill(holder_, SIGKILL);
      ::waitpid(holder_, nullptr, 0);
    }
    JournalPlaces::TearDown();
  }
};

// Runs each case through up to two starts. The first meets the hostile place and is checked for
// its message, notice, restored history and side effects; where autosave is expected, a second
// start proves that the journal really took the new spin.
TEST_P(HostilePlace, StartsAtOnceSaysWhyAndChangesNothingOutside) {
  const PlaceCase& c = GetParam();
  Prepare();
  // A place that this machine or user cannot make is skipped with its reason, not counted as a
  // failure.
  if (const auto why = c.make(*this)) GTEST_SKIP() << *why;
  // Both pictures are taken after the place is made, so that the links, locks and modes it set up
  // belong to the state that must not change.
  const auto outside = Outside();
  const auto folderBefore = Snapshot(Data());

  std::string message;
  std::string notice;
  std::vector<std::string> restored;
  {
    // Declared before the session and so destroyed after it: the session closes its journal under
    // the same restricted user it started as.
    std::optional<Unprivileged> user;
    if (c.unprivileged) {
      user.emplace();
      if (!user->Bound()) GTEST_SKIP() << "cannot drop root's rights";
    }
    auto s = Start(&message, &notice);
    EXPECT_EQ(s->Scored().Journalled(), c.autosave) << message;
    // Read before the 9 is entered, so it holds what came from the journal and nothing else.
    restored = HistoryTexts(*s);
    if (c.autosave) s->EnterSpin(9);
  }
  EXPECT_EQ(restored, c.restored);
  if (c.says.empty()) {
    EXPECT_EQ(message, "");
  } else {
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    // Compares two yes-or-no answers: the message names another copy exactly when the case expects
    // it to. A symbolic link reported as a running copy would fail here even if the expected words
    // were also present.
    EXPECT_EQ(message.find("Another copy") == std::string::npos,
              c.says.find("Another copy") == std::string::npos)
        << message;
  }
  // The notice is apart from the message: a replaced lock gives a notice and an empty message,
  // because autosave goes on as usual.
  if (c.notice.empty()) {
    EXPECT_EQ(notice, "");
  } else {
    EXPECT_NE(notice.find(c.notice), std::string::npos) << notice;
  }
  EXPECT_EQ(Outside(), outside);
  EXPECT_EQ(ReadBytes(dir_ / "victim"), kPrecious);
  EXPECT_EQ(Aside().size(), c.setAside);
  if (!c.autosave) {
    EXPECT_EQ(Snapshot(Data()), folderBefore) << "the folder is left as it was";
    return;
  }
  // Autosave works from here on: the next start finds the spin entered.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(JournalPath())));
  // symlink_status looks at the name itself. Plain exists would follow a dangling link and report
  // nothing there, hiding a lock that was left behind.
  EXPECT_FALSE(fs::exists(fs::symlink_status(LockPath()))) << "a clean end removes its lock";
  std::string again;
  auto next = Start(&again);
  EXPECT_EQ(again, "");
  // The history is newest first, so the 9 goes to the front: a restored 3, 2, 1 must come back as
  // 9, 3, 2, 1, and an empty one as 9 alone.
  auto expected = c.restored;
  expected.insert(expected.begin(), "9");
  EXPECT_EQ(HistoryTexts(*next), expected);
}

const std::vector<std::string> kSpins = {"3", "2", "1"};
const std::string kReplaced = "that no running copy of Vornix held was replaced";

// The real journal is removed first, so nothing can be restored; the link itself is expected to be
// set aside and its target left alone.
std::optional<std::string> LinkAsJournal(JournalPlaces& t) {
  fs::remove(t.JournalPath());
  fs::create_symlink(t.Path("victim"), t.JournalPath());
  return std::nullopt;
}

// Opening a FIFO to read waits for a writer unless the open is non-blocking, so a careless start
// would hang here instead of failing.
std::optional<std::string> FifoAsJournal(JournalPlaces& t) {
  fs::remove(t.JournalPath());
  if (::mkfifo(t.JournalPath().c_str(), 0600) != 0) return "no FIFO here";
  return std::nullopt;
}

std::optional<std::string> LinkAsLock(JournalPlaces& t) {
  fs::create_symlink(t.Path("victim"), t.LockPath());
  return std::nullopt;
}

// An open that creates the file through this link would make nothing-here at the link's target,
// outside the journal's folder.
std::optional<std::string> DanglingLinkAsLock(JournalPlaces& t) {
  fs::create_symlink(t.Path("nothing-here"), t.LockPath());
  return std::nullopt;
}

// The file inside keeps the folder from being removed by a plain rmdir; the case expects it to be
// set aside, contents included, while the history is still restored.
std::optional<std::string> FolderAsLock(JournalPlaces& t) {
  fs::create_directory(t.LockPath());
  WriteBytes(t.LockPath() / "inside", "kept");
  return std::nullopt;
}

std::optional<std::string> FifoAsLock(JournalPlaces& t) {
  if (::mkfifo(t.LockPath().c_str(), 0600) != 0) return "no FIFO here";
  return std::nullopt;
}

// The returned function runs long after this call has ended, so it captures the bytes by value.
// Taking a std::string lets a lock hold a zero byte, as the garbage case does with its explicit
// length of 9.
std::function<std::optional<std::string>(JournalPlaces&)> LockHolding(std::string bytes) {
  return [bytes](JournalPlaces& t) -> std::optional<std::string> {
    WriteBytes(t.LockPath(), bytes);
    return std::nullopt;
  };
}

// What a crash leaves: the lock file of a copy whose process has ended.
std::optional<std::string> DeadCopysLock(JournalPlaces& t) {
  // The child ends with _exit, which skips the exit handlers and buffered output copied from the
  // test process. Once waitpid has reaped it, its process number belongs to no running copy.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // gethostname need not end a truncated name with a zero; the zeroed array and the length one
  // short of it guarantee one.
  char host[256] = "";
  ::gethostname(host, sizeof host - 1);
  WriteBytes(t.LockPath(), std::to_string(child) + "\nvornix\n" + host + "\n");
  return std::nullopt;
}

// Another copy that runs: a process holding the lock.
std::optional<std::string> LiveCopysLock(JournalPlaces& t) {
  // The pipe tells the parent when the lock is held; without it the start could run before the
  // child has reached flock.
  int ready[2];
  if (::pipe(ready) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    const int fd = ::open(t.LockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // The byte is sent after flock succeeds, so receiving it means the lock is taken. The odd cast
    // quiets the warning about an ignored result of write.
    if (fd >= 0 && ::flock(fd, LOCK_EX) == 0) (void)!::write(ready[1], "y", 1);
    ::pause();
    ::_exit(0);
  }
  char c = 0;
  ::close(ready[1]);
  const bool locked = ::read(ready[0], &c, 1) == 1;
  ::close(ready[0]);
  // Stored before the result is judged, so TearDown ends the child even when the case is skipped.
  // The cast holds because the makers are called from HostilePlace's own test body.
  static_cast<HostilePlace&>(t).holder_ = child;
  if (!locked) return "the child could not take the lock";
  return std::nullopt;
}

// permissions replaces the whole mode by default, so the folder ends up with exactly the bits
// given, whatever it had before.
std::optional<std::string> FolderMode(JournalPlaces& t, fs::perms mode) {
  fs::permissions(t.Data(), mode);
  return std::nullopt;
}

std::optional<std::string> ForeignFolder(JournalPlaces& t) {
  if (::geteuid() != 0) return "only root can give a folder to another user";
  if (::chown(t.Data().c_str(), 65534, 65534) != 0) return "cannot change the owner";
  return std::nullopt;
}

// A folder no one may write, its owner the user that the start runs as. `crashed`: the
// last copy's lock is still there.
std::function<std::optional<std::string>(JournalPlaces&)> NoWriteRights(bool crashed) {
  // The order counts: the lock is written first, then the owners change, and the write right goes
  // last, since an ordinary user could not add the lock afterwards.
  return [crashed](JournalPlaces& t) -> std::optional<std::string> {
    if (crashed) DeadCopysLock(t);
    const uid_t user = ::geteuid() == 0 ? 65534 : ::geteuid();
    // The iterator visits what is in the folder but not the folder itself, which is why that gets
    // its own chown below. lchown changes a link rather than its target.
    for (const auto& e : fs::recursive_directory_iterator(t.Data())) {
      if (::lchown(e.path().c_str(), user, user) != 0) return "cannot change the owner";
    }
    if (::chown(t.Data().c_str(), user, user) != 0) return "cannot change the owner";
    // Reading and searching stay allowed, so the history can still be restored although nothing
    // can be saved.
    fs::permissions(t.Data(), fs::perms::owner_read | fs::perms::owner_exec);
    return std::nullopt;
  };
}

std::function<std::optional<std::string>(JournalPlaces&)> ReadOnlyMount(bool crashed) {
  return [crashed](JournalPlaces& t) -> std::optional<std::string> {
    // Must come before the mount, which would refuse the new file.
    if (crashed) DeadCopysLock(t);
    return t.mounts_.ReadOnly(t.Data());
  };
}

// An entry ends with a four-byte checksum, so losing three bytes tears the last one, the spin 3,
// and leaves 2 and 1 to restore. The damaged file cannot be renamed on a read-only mount, hence no
// file set aside.
std::optional<std::string> DamagedInReadOnlyMount(JournalPlaces& t) {
  const std::string sound = ReadBytes(t.JournalPath());
  WriteBytes(t.JournalPath(), sound.substr(0, sound.size() - 3));
  return t.mounts_.ReadOnly(t.Data());
}

// Mode 0750, in which the group may look but not write. Adding group_write gives 0770, so that
// case differs from an accepted folder by the one bit under test.
const auto kOthers = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec;

INSTANTIATE_TEST_SUITE_P(
    Places, HostilePlace,
    testing::Values(
        PlaceCase{"LinkAsJournal", LinkAsJournal, true, {}, "is a symbolic link", "", 1},
        PlaceCase{"FifoAsJournal", FifoAsJournal, true, {}, "is not a regular file", "", 1},
        PlaceCase{"LinkAsLock", LinkAsLock, true, kSpins, "", kReplaced},
        PlaceCase{"DanglingLinkAsLock", DanglingLinkAsLock, true, kSpins, "", kReplaced},
        PlaceCase{"FolderAsLock", FolderAsLock, true, kSpins, "", kReplaced, 1},
        PlaceCase{"FifoAsLock", FifoAsLock, true, kSpins, "", kReplaced},
        PlaceCase{"EmptyLock", LockHolding(""), true, kSpins, "", kReplaced},
        PlaceCase{"GarbageLock", LockHolding(std::string("\x9b\0\xff junk\n", 9)), true, kSpins, "",
                  kReplaced},
        PlaceCase{"ForeignHostsLockThatNoOneHolds", LockHolding("2147483646\nvornix\nsomewhere\n"),
                  true, kSpins, "", kReplaced},
        PlaceCase{"DeadCopysLock", DeadCopysLock, true, kSpins, "", kReplaced},
        PlaceCase{"LiveCopysLock",
                  LiveCopysLock,
                  false,
                  {},
                  "Another copy of Vornix keeps its record in",
                  ""},
        PlaceCase{"GroupWritableFolder",
                  [](JournalPlaces& t) { return FolderMode(t, kOthers | fs::perms::group_write); },
                  false,
                  {},
                  "others may write in the folder",
                  ""},
        PlaceCase{"WorldWritableFolder",
                  [](JournalPlaces& t) { return FolderMode(t, fs::perms::all); },
                  false,
                  {},
                  "others may write in the folder",
                  ""},
        PlaceCase{"ForeignFolder", ForeignFolder, false, {}, "belongs to another user", ""},
        PlaceCase{"NoWriteRightsAfterExit", NoWriteRights(false), false, kSpins,
                  "cannot be written (Permission denied)", "", 0, true},
        PlaceCase{"NoWriteRightsAfterCrash", NoWriteRights(true), false, kSpins,
                  "cannot be written (Permission denied)", "", 0, true},
        PlaceCase{"ReadOnlyMountAfterExit", ReadOnlyMount(false), false, kSpins,
                  "cannot be written (Read-only file system)", ""},
        PlaceCase{"ReadOnlyMountAfterCrash", ReadOnlyMount(true), false, kSpins,
                  "cannot be written (Read-only file system)", ""},
        PlaceCase{"DamagedInReadOnlyMount",
                  DamagedInReadOnlyMount,
                  false,
                  {"2", "1"},
                  "cannot be moved aside",
                  ""}),
    [](const auto& info) { return info.param.name; });

// ---- While the program runs

TEST_F(JournalPlaces, ALinkSwappedInDuringTheRunIsNeverWrittenThrough) {
  Prepare();
  std::string message;
  auto s = Start(&message);
  ASSERT_EQ(message, "");
  // Someone moves the journal away and puts a link to another file in its place.
  fs::rename(JournalPath(), Data() / "moved");
  fs::create_symlink(dir_ / "victim", JournalPath());
  // Each round appends two changes and leaves the record's spins as they were, so the journal
  // grows until it is compacted while the record stays small.
  for (int i = 0; i < 60000; ++i) {
    s->EnterSpin(static_cast<SpinValue>(i % 37));
    s->Undo();
  }
  s->EnterSpin(20);
  // A copy, because the session is destroyed before the comparison with what the next start
  // restores.
  const Record record = s->Scored().Record();
  s.reset();
  EXPECT_EQ(ReadBytes(dir_ / "victim"), kPrecious);
  // The compaction put the journal back under its own name, in place of the link.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(JournalPath())));
  auto again = Start(&message);
  EXPECT_EQ(message, "");
  EXPECT_TRUE(again->Scored().Record() == record);
}

TEST_F(JournalPlaces, TheJournalStaysInItsFolderWhenTheWorkingDirectoryMoves) {
  Prepare();
  // The working directory belongs to the whole process, so it is put back at the end or later
  // tests would run from the temporary folder.
  const fs::path before = fs::current_path();
  std::string message;
  auto s = Start(&message);
  fs::create_directory(dir_ / "elsewhere");
  fs::current_path(dir_ / "elsewhere");
  std::uintmax_t largest = 0;
  for (int i = 0; i < 60000; ++i) {
    s->EnterSpin(static_cast<SpinValue>(i % 37));
    s->Undo();
    // Measured in every round, since a compaction shrinks the file again and its size at the end
    // would not show how far it had grown.
    largest = std::max(largest, fs::file_size(JournalPath()));
  }
  s.reset();
  fs::current_path(before);
  EXPECT_LT(largest, 2 * Journal::kCompactMinBytes) << "compaction went on";
  EXPECT_TRUE(Names(dir_ / "elsewhere").empty());
  EXPECT_FALSE(fs::exists(LockPath()));
}

TEST_F(JournalPlaces, ARelativeFolderIsRefused) {
  std::string problem;
  EXPECT_EQ(JournalFolder::Open("data", &problem), nullptr);
  EXPECT_NE(problem.find("not an absolute path"), std::string::npos) << problem;
}

TEST_F(JournalPlaces, ANewFolderIsPrivate) {
  const fs::path folder = dir_ / "new" / "share" / "Vornix";
  std::string problem;
  ASSERT_NE(JournalFolder::Open(folder.string(), &problem), nullptr) << problem;
  // All three levels are missing beforehand, so the parents made on the way must be private as
  // well. The mask 07777 also takes in the set-id and sticky bits, which must be clear.
  for (const fs::path& p : {dir_ / "new", dir_ / "new" / "share", folder}) {
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u) << p;
  }
}

// What a kill in the middle of a compaction leaves is cleared at the next start; nothing
// else is.
TEST_F(JournalPlaces, TheNextStartRemovesTheCompactionsLeftoversOnly) {
  Prepare();
  // An hour either way keeps the ages clear of the start's own moment, however slowly the test
  // runs.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  const auto later = fs::file_time_type::clock::now() + std::chrono::hours(1);
  const std::vector<std::string> left = {".record.vnj.Ab3dE9", ".record.vnj.zzzzzz"};
  for (const auto& n : left) {
    WriteBytes(Data() / n, "half a snapshot");
    fs::last_write_time(Data() / n, old);
  }
  // Near misses for the leftover pattern of the journal's name, a dot and six letters or digits:
  // one dated in the future, one with eight characters, one with punctuation, one of another file,
  // and a link and a folder under fitting names.
  const std::vector<std::string> kept = {".record.vnj.new123", ".record.vnj.toolong1",
                                         ".record.vnj.ab-cd!", ".other.vnj.Ab3dE9",
                                         ".record.vnj.link12", ".record.vnj.fold12"};
  for (const auto& n : kept) {
    if (n == ".record.vnj.link12") {
      fs::create_symlink(dir_ / "victim", Data() / n);
    } else if (n == ".record.vnj.fold12") {
      fs::create_directory(Data() / n);
    } else {
      WriteBytes(Data() / n, "not ours, or not yet old");
      fs::last_write_time(Data() / n, n == ".record.vnj.new123" ? later : old);
    }
  }
  std::string message;
  auto s = Start(&message);
  EXPECT_EQ(message, "");
  EXPECT_EQ(HistoryTexts(*s), kSpins);
  for (const auto& n : left) EXPECT_FALSE(fs::exists(Data() / n)) << n;
  for (const auto& n : kept) EXPECT_TRUE(fs::exists(fs::symlink_status(Data() / n))) << n;
  EXPECT_EQ(ReadBytes(dir_ / "victim"), kPrecious);
}

// ---- Where the folder is

struct FolderCase {
  std::string name;
  // nullptr stands for a variable that is not set and an empty string for one set to nothing; the
  // cases expect both to be treated alike.
  const char* xdgDataHome;
  const char* home;
  std::string folder;  // empty: none
  std::string says;
};

void PrintTo(const FolderCase& c, std::ostream* os) {
  *os << c.name;
}

class DataFolderOf : public testing::TestWithParam<FolderCase> {};

// The values go in as arguments, so the cases need not touch the process's real environment.
TEST_P(DataFolderOf, TheEnvironment) {
  const FolderCase& c = GetParam();
  const DataFolder data = JournalFolderFor(c.xdgDataHome, c.home, "Vornix");
  EXPECT_EQ(data.path, c.folder);
  if (c.says.empty()) {
    EXPECT_EQ(data.problem, "");
  } else {
    EXPECT_NE(data.problem.find(c.says), std::string::npos) << data.problem;
  }
}

// A relative XDG value is passed over in favour of HOME, so rel with a HOME of // ends in the root
// folder's refusal. An absolute one wins without HOME being needed: /x alone gives /x/Vornix.
// Trailing slashes are dropped before the name is added.
INSTANTIATE_TEST_SUITE_P(
    Environments, DataFolderOf,
    testing::Values(
        FolderCase{"XdgAbsolute", "/x/data", "/home/u", "/x/data/Vornix", ""},
        FolderCase{"XdgTrailingSlash", "/x/data//", "/home/u", "/x/data/Vornix", ""},
        FolderCase{"XdgRelativeIsIgnored", "data", "/home/u", "/home/u/.local/share/Vornix", ""},
        FolderCase{"XdgDotIsIgnored", "./x", "/home/u", "/home/u/.local/share/Vornix", ""},
        FolderCase{"XdgEmpty", "", "/home/u", "/home/u/.local/share/Vornix", ""},
        FolderCase{"XdgUnset", nullptr, "/home/u/", "/home/u/.local/share/Vornix", ""},
        FolderCase{"XdgAbsoluteWithoutHome", "/x", nullptr, "/x/Vornix", ""},
        FolderCase{"HomeUnset", nullptr, nullptr, "", "HOME is not set"},
        FolderCase{"HomeEmpty", nullptr, "", "", "HOME is not set"},
        FolderCase{"HomeRoot", nullptr, "/", "", "HOME is the root folder"},
        FolderCase{"HomeRootTwice", "rel", "//", "", "HOME is the root folder"},
        FolderCase{"HomeRelative", nullptr, "home", "", "not an absolute path"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vornix
