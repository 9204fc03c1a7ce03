// The journal's start where its files will not move or cannot be read, and a compaction
// whose new file cannot be written. Each ends with a message that names the cause, keeps
// every byte of the journal it found (or of the changes written so far), and leaves the
// folder as the next start needs it: no lock, no half-written file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "private_mounts.hpp"
#include "record/journal.hpp"
#include "record/journal_format.hpp"
#include "record/record.hpp"
#include "tests/common/file_fixture.hpp"
#include "tests/common/parsed_wheel.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing_files::Names;
using testing_files::ReadBytes;
using testing_files::Snapshot;
using testing_files::Unprivileged;
using testing_files::WriteBytes;

constexpr const char* kPrecious = "precious\n";
constexpr const char* kNoAutosave = "This copy of Vornix runs without autosave.";

std::vector<SpinValue> Values(const Record& record) {
  std::vector<SpinValue> values;
  for (const RecordedSpin& s : record.Spins()) values.push_back(s.value);
  return values;
}

// The name a damaged journal set aside at `at` gets, before any suffix: the local
// time's second.
std::string AsideStem(std::time_t at) {
  std::tm local{};
  localtime_r(&at, &local);
  char stamp[32] = "";
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return std::string("record.damaged-") + stamp;
}

// The seconds a start in this test may fall in.
constexpr int kFirstSecond = -1;
constexpr int kLastSecond = 4;

class JournalStartFaults : public testing_files::TempDirTest {
 public:
  using TempDirTest::Path;
  fs::path Data() const { return dir_ / "data"; }
  fs::path JournalPath() const { return Data() / Journal::kFileName; }

  // A journal of the spins 1, 2, 3 in a private folder, and a file outside it that nothing
  // may touch.
  void SetUp() override {
    TempDirTest::SetUp();
    WriteBytes(dir_ / "victim", kPrecious);
    fs::create_directory(Data());
    fs::permissions(Data(), fs::perms::owner_all);
    Record record;
    const std::uint32_t order = record.Intern(testing_wheel::Parsed(kAmericanWheelString), 38);
    sound_ = JournalFileFor(record);
    for (const SpinValue v : {1, 2, 3}) {
      const RecordedSpin spin{v, true, order};
      record.Apply(Change::Add(spin));
      AppendChange(sound_, Change::Add(spin));
    }
    WriteBytes(JournalPath(), sound_);
  }

  // The journal torn in its last entry: its sound part is the spins 1 and 2.
  std::string Torn() const { return sound_.substr(0, sound_.size() - 3); }

  // Gives the folder and all in it to the user an unprivileged start runs as.
  std::optional<std::string> GiveToUnprivileged() const {
    if (::geteuid() != 0) return std::nullopt;
    for (const auto& e : fs::recursive_directory_iterator(Data())) {
      if (::lchown(e.path().c_str(), 65534, 65534) != 0) return "cannot change the owner";
    }
    if (::chown(Data().c_str(), 65534, 65534) != 0) return "cannot change the owner";
    return std::nullopt;
  }

  // `file` mounted over `at`: a name the system will not rename or remove.
  std::optional<std::string> MountOver(const fs::path& file, const fs::path& at) {
    if (auto why = testing_mounts::Unavailable()) return why;
    if (::mount(file.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      return std::string("cannot bind-mount a file: ") + std::strerror(errno);
    }
    mounted_.push_back(at);
    return std::nullopt;
  }
  void Unmount() {
    for (auto m = mounted_.rbegin(); m != mounted_.rend(); ++m) ::umount2(m->c_str(), MNT_DETACH);
    mounted_.clear();
  }
  void TearDown() override {
    Unmount();
    mounts_.reset();
    TempDirTest::TearDown();
  }

  std::vector<std::string> AsideNames() const {
    std::vector<std::string> names;
    for (const std::string& n : Names(Data())) {
      if (n.rfind("record.damaged-", 0) == 0) names.push_back(n);
    }
    return names;
  }

  std::string sound_;
  std::vector<fs::path> mounted_;
  std::optional<testing_mounts::Mounts> mounts_{std::in_place};
};

void ExpectHas(const std::string& text, const std::string& part) {
  EXPECT_NE(text.find(part), std::string::npos) << "\"" << part << "\" not in: " << text;
}

// ---- A damaged journal that cannot be moved aside

struct StuckCase {
  std::string name;
  // Makes the torn journal's name one that will not move; returns why it cannot here.
  std::function<std::optional<std::string>(JournalStartFaults&)> make;
  // Takes the obstacle away again.
  std::function<void(JournalStartFaults&)> undo;
};

void PrintTo(const StuckCase& c, std::ostream* os) {
  *os << c.name;
}

class StuckDamagedJournal : public JournalStartFaults,
                            public testing::WithParamInterface<StuckCase> {};

TEST_P(StuckDamagedJournal, IsLeftAsItIsAndItsSoundPartRestoredWithoutAutosave) {
  WriteBytes(JournalPath(), Torn());
  if (const auto why = GetParam().make(*this)) GTEST_SKIP() << *why;
  const auto folderBefore = Snapshot(Data());
  {
    Journal::Start start = Journal::Open(Data().string(), true);
    EXPECT_EQ(start.journal, nullptr);
    EXPECT_EQ(Values(start.record), (std::vector<SpinValue>{1, 2}));
    ExpectHas(start.message, "The record's journal " + JournalPath().string() +
                                 " ends in a change that was not completely written and cannot "
                                 "be moved aside, so it is left as it is.");
    ExpectHas(start.message, "Its sound part was restored: 2 spins.");
    ExpectHas(start.message, kNoAutosave);
    EXPECT_EQ(start.notice, "");
  }
  EXPECT_EQ(Snapshot(Data()), folderBefore) << "the folder is left as it was, with no lock";
  EXPECT_EQ(ReadBytes(dir_ / "victim"), kPrecious);

  // Once the name moves again, the next start sets the journal aside as usual.
  GetParam().undo(*this);
  Journal::Start next = Journal::Open(Data().string(), true);
  EXPECT_NE(next.journal, nullptr) << next.message;
  EXPECT_EQ(Values(next.record), (std::vector<SpinValue>{1, 2}));
  ExpectHas(next.message, "It was kept as ");
  EXPECT_EQ(next.notice, "") << "no lock was left behind";
}

std::optional<std::string> MountedOver(JournalStartFaults& t) {
  WriteBytes(t.Path("mounted"), t.Torn());
  return t.MountOver(t.Path("mounted"), t.JournalPath());
}

void Unmounted(JournalStartFaults& t) {
  t.Unmount();
}

// Every name a set-aside may take in the seconds the start can fall in: from a second
// before the names are made to a few after the last is made, which on a busy machine
// can be seconds later.
std::optional<std::string> EveryAsideNameTaken(JournalStartFaults& t) {
  for (std::time_t at = std::time(nullptr) + kFirstSecond; at <= std::time(nullptr) + kLastSecond;
       ++at) {
    const std::string stem = AsideStem(at);
    for (int n = 1; n < 1000; ++n) {
      const std::string name = stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".vnj";
      const int fd = ::open((t.Data() / name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
      if (fd < 0) return "cannot make the names";
      ::close(fd);
    }
  }
  return std::nullopt;
}

void NamesFreed(JournalStartFaults& t) {
  for (const std::string& n : t.AsideNames()) fs::remove(t.Data() / n);
}

INSTANTIATE_TEST_SUITE_P(Places, StuckDamagedJournal,
                         testing::Values(StuckCase{"MountedOver", MountedOver, Unmounted},
                                         StuckCase{"EveryAsideNameTaken", EveryAsideNameTaken,
                                                   NamesFreed}),
                         [](const auto& info) { return info.param.name; });

// ---- A journal that cannot be read

TEST_F(JournalStartFaults, AJournalThatCannotBeReadIsLeftAsItIsWithoutAutosave) {
  fs::permissions(JournalPath(), fs::perms::none);
  if (const auto why = GiveToUnprivileged()) GTEST_SKIP() << *why;
  const auto folderBefore = Snapshot(Data());
  {
    Unprivileged user;
    if (!user.Bound()) GTEST_SKIP() << "cannot drop root's rights";
    Journal::Start start = Journal::Open(Data().string(), true);
    EXPECT_EQ(start.journal, nullptr);
    EXPECT_TRUE(start.record == Record{});
    EXPECT_EQ(start.message, "The record in " + JournalPath().string() +
                                 " cannot be read: Permission denied. " + kNoAutosave);
  }
  EXPECT_EQ(Snapshot(Data()), folderBefore) << "the folder is left as it was, with no lock";

  // Readable again, it restores every spin, and the start has nothing to say.
  fs::permissions(JournalPath(), fs::perms::owner_read | fs::perms::owner_write);
  Unprivileged user;
  Journal::Start next = Journal::Open(Data().string(), true);
  EXPECT_NE(next.journal, nullptr) << next.message;
  EXPECT_EQ(Values(next.record), (std::vector<SpinValue>{1, 2, 3}));
  EXPECT_EQ(next.message, "");
  EXPECT_EQ(next.notice, "");
}

// ---- A start that does not restore, where the last record cannot be moved aside

struct UnmovableCase {
  std::string name;
  std::function<std::optional<std::string>(JournalStartFaults&)> make;
  std::string cause;
  std::function<void(JournalStartFaults&)> undo;
};

void PrintTo(const UnmovableCase& c, std::ostream* os) {
  *os << c.name;
}

class UnmovableLastRecord : public JournalStartFaults,
                            public testing::WithParamInterface<UnmovableCase> {};

TEST_P(UnmovableLastRecord, IsKeptAndTheRunHasNoAutosave) {
  if (const auto why = GetParam().make(*this)) GTEST_SKIP() << *why;
  const auto folderBefore = Snapshot(Data());
  {
    Journal::Start start = Journal::Open(Data().string(), false);
    EXPECT_EQ(start.journal, nullptr);
    EXPECT_TRUE(start.record == Record{}) << "nothing is restored, as asked";
    EXPECT_EQ(start.message, "The last record in " + JournalPath().string() +
                                 " cannot be moved aside: " + GetParam().cause + ". " +
                                 kNoAutosave);
  }
  EXPECT_EQ(Snapshot(Data()), folderBefore) << "the folder is left as it was, with no lock";
  GetParam().undo(*this);
  Journal::Start next = Journal::Open(Data().string(), true);
  EXPECT_EQ(Values(next.record), (std::vector<SpinValue>{1, 2, 3}));
  EXPECT_EQ(next.message, "");
  EXPECT_EQ(next.notice, "");
}

std::optional<std::string> PreviousNameIsAFolder(JournalStartFaults& t) {
  fs::create_directory(t.Data() / Journal::kPreviousName);
  WriteBytes(t.Data() / Journal::kPreviousName / "inside", "kept");
  return std::nullopt;
}

std::optional<std::string> SoundJournalMountedOver(JournalStartFaults& t) {
  WriteBytes(t.Path("mounted"), t.sound_);
  return t.MountOver(t.Path("mounted"), t.JournalPath());
}

INSTANTIATE_TEST_SUITE_P(
    Places, UnmovableLastRecord,
    testing::Values(UnmovableCase{"PreviousNameIsAFolder", PreviousNameIsAFolder, "Is a directory",
                                  [](JournalStartFaults&) {}},
                    UnmovableCase{"JournalMountedOver", SoundJournalMountedOver,
                                  "Device or resource busy", Unmounted}),
    [](const auto& info) { return info.param.name; });

// ---- A name collision when a damaged journal is set aside

TEST_F(JournalStartFaults, SettingAsideTakesTheNextFreeNameAndChangesNoneTaken) {
  WriteBytes(JournalPath(), Torn());
  // In every second the start may fall in: an earlier damaged file, a link to a file
  // outside, a link to nothing and a folder, under the first four names.
  const std::time_t base = std::time(nullptr);
  for (int shift = kFirstSecond; shift <= kLastSecond; ++shift) {
    const std::string stem = AsideStem(base + shift);
    WriteBytes(Data() / (stem + ".vnj"), "an earlier damaged journal");
    fs::create_symlink(dir_ / "victim", Data() / (stem + "-2.vnj"));
    fs::create_symlink(dir_ / "nothing", Data() / (stem + "-3.vnj"));
    fs::create_directory(Data() / (stem + "-4.vnj"));
  }
  const auto taken = Snapshot(Data());

  Journal::Start start = Journal::Open(Data().string(), true);
  ASSERT_NE(start.journal, nullptr) << start.message;
  EXPECT_EQ(Values(start.record), (std::vector<SpinValue>{1, 2}));
  const auto now = Snapshot(Data());
  for (const auto& [name, what] : taken) {
    if (name == Journal::kFileName) continue;
    ASSERT_TRUE(now.count(name)) << name;
    EXPECT_EQ(now.at(name), what) << name;
  }
  std::vector<std::string> added;
  for (const auto& [name, what] : now) {
    if (!taken.count(name) && name != Journal::kLockName) added.push_back(name);
  }
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].substr(added[0].size() - 6), "-5.vnj") << added[0];
  EXPECT_EQ(ReadBytes(Data() / added[0]), Torn());
  ExpectHas(start.message, "It was kept as " + (Data() / added[0]).string() + ".");
  EXPECT_EQ(ReadBytes(dir_ / "victim"), kPrecious);
  EXPECT_FALSE(fs::exists(dir_ / "nothing"));
}

// ---- A compaction whose new file cannot be written

struct RewriteCase {
  std::string name;
  bool unprivileged;
  // Makes the fault once the journal is due for compaction; returns why it cannot here.
  std::function<std::optional<std::string>(JournalStartFaults&, const fs::path& folder)> make;
  std::string cause;
  // Where the changes written before the failure are then: the journal's name, or the
  // file that was moved from it.
  std::string keptIn;
};

void PrintTo(const RewriteCase& c, std::ostream* os) {
  *os << c.name;
}

class FailedCompaction : public JournalStartFaults,
                         public testing::WithParamInterface<RewriteCase> {};

TEST_P(FailedCompaction, StopsAutosaveWithItsCauseAndKeepsEveryChange) {
  const RewriteCase& c = GetParam();
  fs::path folder = Data();
  if (c.name == "FullDisk") {
    if (auto why = mounts_->Tmpfs(dir_ / "tiny", 4 << 20)) GTEST_SKIP() << *why;
    folder = dir_ / "tiny" / "Vornix";
  }
  if (c.unprivileged) {
    if (const auto why = GiveToUnprivileged()) GTEST_SKIP() << *why;
  }
  std::optional<Unprivileged> user;
  if (c.unprivileged) {
    user.emplace();
    if (!user->Bound()) GTEST_SKIP() << "cannot drop root's rights";
  }
  Journal::Start start = Journal::Open(folder.string(), true);
  ASSERT_NE(start.journal, nullptr) << start.message;
  Journal& journal = *start.journal;
  Record record = std::move(start.record);
  // Spins and their undos, as a long simulation with a hand on Undo writes them, until the
  // journal asks to be compacted.
  const std::uint32_t order = record.Intern(testing_wheel::Parsed(kEuropeanWheelString), 37);
  std::string entries;
  AppendOrder(entries, record.Orders()[order]);
  for (int i = 0; !journal.WantsCompaction(); ++i) {
    const RecordedSpin spin{static_cast<SpinValue>(i % 37), true, order};
    ASSERT_TRUE(record.Apply(Change::Add(spin)));
    AppendChange(entries, Change::Add(spin));
    if (i % 4 != 0) {
      ASSERT_TRUE(record.Apply(Change::Undo()));
      AppendChange(entries, Change::Undo());
    }
    if (entries.size() > 4096) {
      ASSERT_TRUE(journal.Add(entries, true, 0)) << journal.FailureText();
      entries.clear();
    }
  }
  ASSERT_TRUE(journal.Add(entries, true, 0));
  if (const auto why = c.make(*this, folder)) GTEST_SKIP() << *why;

  EXPECT_FALSE(journal.Compact(record));
  EXPECT_EQ(journal.FailureText(),
            "The record's journal " + (folder / Journal::kFileName).string() +
                " cannot be compacted: " + c.cause + ". Autosave has stopped.");
  EXPECT_TRUE(journal.Failed());
  std::string more;
  AppendChange(more, Change::Add(RecordedSpin{3, true, order}));
  EXPECT_FALSE(journal.Add(more, true, 0)) << "nothing more is written";
  start.journal.reset();
  user.reset();

  for (const std::string& n : Names(folder)) {
    EXPECT_NE(n.rfind(Journal::kTemporaryPrefix, 0), 0u) << "left behind: " << n;
  }
  // Every change written before the failure reads back, and no later one.
  const JournalContents kept = ReadJournal(ReadBytes(folder / c.keptIn));
  EXPECT_EQ(kept.damage, JournalDamage::None);
  EXPECT_TRUE(kept.record == record);
  EXPECT_EQ(ReadBytes(dir_ / "victim"), kPrecious);
}

// The disk full to its last byte.
std::optional<std::string> FillDisk(JournalStartFaults& t, const fs::path&) {
  const int fd = ::open((t.Path("tiny") / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return "cannot make the filler";
  const std::string block(4096, 'x');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  while (::write(fd, block.data(), 1) > 0) {
  }
  ::close(fd);
  return std::nullopt;
}

// The folder takes no new file (its owner took the write right away).
std::optional<std::string> FolderTakesNoNewFile(JournalStartFaults&, const fs::path& folder) {
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  return std::nullopt;
}

// Someone moved the journal away and put a folder under its name.
std::optional<std::string> NameTakenByAFolder(JournalStartFaults&, const fs::path& folder) {
  fs::rename(folder / Journal::kFileName, folder / "moved");
  fs::create_directory(folder / Journal::kFileName);
  WriteBytes(folder / Journal::kFileName / "inside", "kept");
  return std::nullopt;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FailedCompaction,
    testing::Values(
        RewriteCase{"FullDisk", false, FillDisk, "No space left on device", Journal::kFileName},
        RewriteCase{"FolderTakesNoNewFile", true, FolderTakesNoNewFile, "Permission denied",
                    Journal::kFileName},
        RewriteCase{"NameTakenByAFolder", false, NameTakenByAFolder, "Is a directory", "moved"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vornix
