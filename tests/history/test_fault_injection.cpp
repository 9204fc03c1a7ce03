// Failures the file commands meet in the field, made on purpose: a settings folder that
// vanished, a directory in the way, a read-only mount, a full device or filesystem, a
// huge file of junk to open, a file longer than the spin limit, a settings file of junk. Each shows
// its exact message and loses nothing: the session keeps its state, files on the disk
// stay whole and no temporary file is left behind.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "files/file_io.hpp"
#include "files/history_file.hpp"
#include "files/settings_file.hpp"
#include "private_mounts.hpp"
#include "session_state.hpp"
#include "tests/common/file_fixture.hpp"
#include "tests/history/viewed_session.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing_files::ReadBytes;
using testing_files::Snapshot;
using testing_files::WriteBytes;
using testing_session::StateOf;

// Why this process can have no private mounts (tests/history/private_mounts.hpp), or
// nothing when it can.
std::optional<std::string> PrivateMountsUnavailable() {
  return testing_mounts::Unavailable();
}

// The shared folder fixture (a private folder, the working directory inside it), with
// mounts made in it undone first.
class FaultTest : public testing_files::WorkingDirTest {
 public:
  void TearDown() override {
    for (auto m = mounts_.rbegin(); m != mounts_.rend(); ++m) ::umount2(m->c_str(), MNT_DETACH);
    WorkingDirTest::TearDown();
  }

  const fs::path& Root() const { return dir_; }

  // A tmpfs of `bytes` at a new folder.
  std::optional<std::string> MountTmpfs(const fs::path& at, std::size_t bytes) {
    if (auto why = PrivateMountsUnavailable()) return why;
    fs::create_directories(at);
    const std::string options = "size=" + std::to_string(bytes);
    if (::mount("vornix-test", at.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      return std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    }
    mounts_.push_back(at);
    return std::nullopt;
  }

  // The folder `from` again at `at`, read-only.
  std::optional<std::string> MountReadOnly(const fs::path& from, const fs::path& at) {
    if (auto why = PrivateMountsUnavailable()) return why;
    fs::create_directories(at);
    if (::mount(from.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      return std::string("cannot bind-mount a folder: ") + std::strerror(errno);
    }
    mounts_.push_back(at);
    if (::mount(nullptr, at.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      return std::string("cannot make a bind mount read-only: ") + std::strerror(errno);
    }
    return std::nullopt;
  }

 protected:
  std::vector<fs::path> mounts_;
};

// ---- Save and Exit where they cannot write

// A session with spins and settings of its own: none of them may be lost.
void Work(ViewedSession& session) {
  session.SelectWheel(WheelKind::American);
  for (const SpinValue spin : {5, 0, 37, 17}) session.EnterSpin(spin);
  session.FamilyToggle(ViewFamily::Fours);
  session.SetCustomWheel(WheelKind::CustomA, "1,2,3");
  session.ClickWheel(WheelKind::CustomA);
}

constexpr const char* kWorkedHistory = "17\r\n00\r\n0\r\n5\r\n";
constexpr const char* kWorkedSettings =
    "TRUE\r\nTRUE\r\nFALSE\r\nTRUE\r\nTRUE\r\n1,2,3\r\n\r\nFALSE\r\nFALSE\r\nTRUE\r\nFALSE\r\n";
// What was on the disk before: a good file that a failed write must leave whole.
constexpr const char* kOldHistory = "36\r\n1\r\n";
constexpr const char* kOldSettings =
    "FALSE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n\r\n\r\nFALSE\r\nTRUE\r\nFALSE\r\nFALSE\r\n";

struct Place {
  fs::path historyFile;     // what Save is given
  fs::path settingsFolder;  // where Exit writes; empty: the folder the session started in
};

struct UnwritableCase {
  std::string name;
  // Makes the place under the test's folder; returns why it cannot be made here.
  std::function<std::optional<std::string>(FaultTest&, Place&)> make;
  enum class SaveFails { Create, Write, NotRegular } saveFails;
  std::string exitMessage;
};

void PrintTo(const UnwritableCase& c, std::ostream* os) {
  *os << c.name;
}

class UnwritableForSave : public FaultTest, public testing::WithParamInterface<UnwritableCase> {};
class UnwritableForExit : public FaultTest, public testing::WithParamInterface<UnwritableCase> {};

TEST_P(UnwritableForSave, SaveShowsItsMessageAndLosesNothing) {
  Place place;
  if (const auto why = GetParam().make(*this, place)) GTEST_SKIP() << *why;
  ViewedSession session;
  Work(session);
  const testing_session::SessionState worked = StateOf(session);
  const auto before = Snapshot(dir_);

  try {
    SaveHistoryFile(session, place.historyFile.string());
    FAIL() << "Save succeeded";
  } catch (const Error& e) {
    const std::string full = FullFileName(place.historyFile.string());
    switch (GetParam().saveFails) {
      case UnwritableCase::SaveFails::Create:
        EXPECT_EQ(e.what(), "Cannot create file " + full);
        break;
      case UnwritableCase::SaveFails::Write:
        EXPECT_EQ(e.what(), std::string("Stream write error: No space left on device"));
        break;
      case UnwritableCase::SaveFails::NotRegular:
        EXPECT_EQ(e.what(), "'" + full + "' is not a regular file");
        break;
    }
  }
  EXPECT_EQ(Snapshot(dir_), before);
  EXPECT_EQ(StateOf(session), worked);

  // The user picks another file, and the whole history is still there to save.
  SaveHistoryFile(session, (dir_ / "elsewhere.vns").string());
  EXPECT_EQ(ReadBytes(dir_ / "elsewhere.vns"), kWorkedHistory);
}

TEST_P(UnwritableForExit, ExitShowsItsMessageAndLosesNothing) {
  Place place;
  if (const auto why = GetParam().make(*this, place)) GTEST_SKIP() << *why;
  ViewedSession session;
  Work(session);
  if (!place.settingsFolder.empty())
    session.SettingsFile().SetFolder(place.settingsFolder.string());
  const auto before = Snapshot(dir_);
  const auto stateBefore = StateOf(session);

  try {
    session.SaveSettings();
    FAIL() << "SaveSettings succeeded";
  } catch (const Error& e) {
    // "{folder}" stands for the settings folder, made afresh for each test.
    std::string expected = GetParam().exitMessage;
    if (const auto at = expected.find("{folder}"); at != std::string::npos) {
      expected.replace(at, 8, place.settingsFolder.string());
    }
    EXPECT_EQ(e.what(), expected);
  }
  EXPECT_EQ(Snapshot(dir_), before);
  EXPECT_EQ(StateOf(session), stateBefore);

  // The window stays open; Exit into a folder that can be written saves every setting.
  fs::create_directory(dir_ / "retry");
  session.SettingsFile().SetFolder((dir_ / "retry").string());
  session.SaveSettings();
  EXPECT_EQ(ReadBytes(dir_ / "retry" / kSettingsFileName), kWorkedSettings);
}

// Old files that must stay whole, in the folder given.
void PutOldFiles(const fs::path& folder) {
  WriteBytes(folder / "spins.vns", kOldHistory);
  WriteBytes(folder / kSettingsFileName, kOldSettings);
}

// Places that neither Save nor Exit can write to; the settings folder is where Exit
// writes.
std::optional<std::string> MakePathIsAFolder(FaultTest& t, Place& p) {
  const fs::path& root = t.Root();
  p.historyFile = root / "spins.vns";
  fs::create_directory(p.historyFile);
  WriteBytes(p.historyFile / "inside.vns", kOldHistory);
  p.settingsFolder = root / "exit";
  fs::create_directories(p.settingsFolder / kSettingsFileName);
  WriteBytes(p.settingsFolder / kSettingsFileName / "inside", kOldSettings);
  return std::nullopt;
}

// Root writes past any file mode, but not onto a read-only mount.
std::optional<std::string> MakeReadOnlyMount(FaultTest& u, Place& p) {
  fs::create_directory(u.Root() / "source");
  PutOldFiles(u.Root() / "source");
  if (auto why = u.MountReadOnly(u.Root() / "source", u.Root() / "ro")) return why;
  p.historyFile = u.Root() / "ro" / "spins.vns";
  p.settingsFolder = u.Root() / "ro";
  return std::nullopt;
}

std::optional<std::string> MakeReadOnlyMountNewFile(FaultTest& u, Place& p) {
  fs::create_directory(u.Root() / "source");
  if (auto why = u.MountReadOnly(u.Root() / "source", u.Root() / "ro")) return why;
  p.historyFile = u.Root() / "ro" / "new.vns";
  p.settingsFolder = u.Root() / "ro";
  return std::nullopt;
}

// A device is never written, nor is a link to it followed.
std::optional<std::string> MakeDevFull(FaultTest& t, Place& p) {
  std::error_code ec;
  if (!fs::is_character_file("/dev/full", ec)) return "no /dev/full here";
  p.historyFile = "/dev/full";
  p.settingsFolder = t.Root() / "exit";
  fs::create_directory(p.settingsFolder);
  fs::create_symlink("/dev/full", p.settingsFolder / kSettingsFileName);
  return std::nullopt;
}

// A filesystem with no room left: the good files beside must stay whole.
std::optional<std::string> MakeFullFilesystem(FaultTest& u, Place& p) {
  const fs::path tiny = u.Root() / "tiny";
  if (auto why = u.MountTmpfs(tiny, 64 * 1024)) return why;
  PutOldFiles(tiny);
  // Fill it to the last byte.
  const int fd = ::open((tiny / "filler").c_str(), O_WRONLY | O_CREAT, 0644);
  if (fd < 0) return std::string("cannot create the filler");
  const std::string block(4096, 'x');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  while (::write(fd, block.data(), 1) > 0) {
  }
  ::close(fd);
  p.historyFile = tiny / "spins.vns";
  p.settingsFolder = tiny;
  return std::nullopt;
}

// The folder the program started in can vanish under it. (Save into a missing folder is
// a case of its own in the history file tests.)
std::optional<std::string> MakeRemovedSettingsFolder(FaultTest& t, Place& p) {
  p.settingsFolder = t.Root() / "gone";
  fs::create_directory(p.settingsFolder);
  fs::remove(p.settingsFolder);
  return std::nullopt;
}

auto CaseName(const testing::TestParamInfo<UnwritableCase>& info) {
  return info.param.name;
}

using SaveFails = UnwritableCase::SaveFails;

INSTANTIATE_TEST_SUITE_P(
    Places, UnwritableForSave,
    testing::Values(UnwritableCase{"PathIsAFolder", MakePathIsAFolder, SaveFails::Create, ""},
                    UnwritableCase{"ReadOnlyMount", MakeReadOnlyMount, SaveFails::Create, ""},
                    UnwritableCase{"ReadOnlyMountNewFile", MakeReadOnlyMountNewFile,
                                   SaveFails::Create, ""},
                    UnwritableCase{"DevFull", MakeDevFull, SaveFails::NotRegular, ""},
                    UnwritableCase{"FullFilesystem", MakeFullFilesystem, SaveFails::Write, ""}),
    CaseName);

INSTANTIATE_TEST_SUITE_P(
    Places, UnwritableForExit,
    testing::Values(
        UnwritableCase{"RemovedSettingsFolder", MakeRemovedSettingsFolder, SaveFails::Create,
                       "Invalid filename"},
        UnwritableCase{"PathIsAFolder", MakePathIsAFolder, SaveFails::Create, "File access denied"},
        UnwritableCase{"ReadOnlyMount", MakeReadOnlyMount, SaveFails::Create, "File access denied"},
        UnwritableCase{"ReadOnlyMountNewFile", MakeReadOnlyMountNewFile, SaveFails::Create,
                       "File access denied"},
        UnwritableCase{
            "DevFull", MakeDevFull, SaveFails::NotRegular,
            "VNX.INI in {folder} is a symbolic link, and Vornix does not write through links: the "
            "settings were not saved and the link is left as it is"},
        UnwritableCase{"FullFilesystem", MakeFullFilesystem, SaveFails::Write,
                       "I/O error 28: No space left on device"}),
    CaseName);

// ---- Open of what is no history file (a folder or a pipe: see the history file tests)

std::size_t PeakRssBytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

TEST_F(FaultTest, OpenOfAHugeFileOfRandomBytesNamesTheFirstBadLine) {
  constexpr std::size_t kSize = 100u << 20;
  const fs::path path = dir_ / "junk.vns";
  std::string head;  // the first bytes, enough for the message
  {
    std::ofstream out(path, std::ios::binary);
    std::mt19937_64 random(20240611);
    std::string block(1 << 20, '\0');
    for (std::size_t written = 0; written < kSize; written += block.size()) {
      for (std::size_t i = 0; i < block.size(); i += 8) {
        const std::uint64_t r = random();
        std::memcpy(&block[i], &r, 8);
      }
      if (head.empty()) head = block.substr(0, 4096);
      out.write(block.data(), static_cast<std::streamsize>(block.size()));
    }
    ASSERT_TRUE(out.good());
  }
  // The first line, as the reader splits it: up to a line end, with a NUL ending the text.
  const std::string firstLine = head.substr(0, head.find_first_of(std::string("\r\n\0", 3)));
  ASSERT_FALSE(firstLine.empty());
  ASSERT_FALSE(HistoryLineSpin(firstLine).has_value());

  ViewedSession session;
  Work(session);
  const testing_session::SessionState worked = StateOf(session);
  const std::size_t peakBefore = PeakRssBytes();
  try {
    session.Open(path.string());
    FAIL() << "Open succeeded";
  } catch (const Error& e) {
    const std::string prefix = "Line 1 of " + FullFileName(path.string()) + " is not a spin: '";
    const std::string message = e.what();
    EXPECT_EQ(message, prefix + LineTextForMessage(firstLine) + "'");
    // However long the junk, the message quotes a short piece of it, each byte at most
    // four characters long once escaped.
    EXPECT_LE(message.size(), prefix.size() + 4 * 40 + 3 + 1);
  }
  EXPECT_EQ(StateOf(session), worked);
  // The file is read through a small buffer and its first bad line is not read on: the
  // peak does not grow with the file's size.
  EXPECT_LT(PeakRssBytes() - peakBefore, kSize / 10);
}

TEST_F(FaultTest, OpenOfMoreLinesThanTheLimitReplaysTheOldest) {
  constexpr std::size_t kLines = 40000;
  std::vector<SpinValue> newestFirst;
  std::mt19937 random(7);
  for (std::size_t i = 0; i < kLines; ++i) {
    newestFirst.push_back(static_cast<SpinValue>(random() % kSpinValueCount));
  }
  const fs::path path = dir_ / "long.vns";
  WriteBytes(path, FormatHistory(newestFirst));

  ViewedSession session;
  session.SelectWheel(WheelKind::European);
  session.Open(path.string());

  const std::vector<SpinValue> oldest(newestFirst.end() - StatisticsStore::SpinLimit,
                                      newestFirst.end());
  EXPECT_EQ(session.Scored().Store().TotalSpins(), StatisticsStore::SpinLimit);
  EXPECT_EQ(session.Scored().History().NewestFirst(), oldest);
  EXPECT_EQ(session.Staging().Items().size(), kLines);
  // The counters are those of the oldest spins entered one by one, oldest first.
  ViewedSession byHand;
  byHand.SelectWheel(WheelKind::European);
  for (auto spin = oldest.rbegin(); spin != oldest.rend(); ++spin) byHand.EnterSpin(*spin);
  for (int i = 0; i < kBetCount; ++i) {
    ASSERT_EQ(session.Scored().Store().Counter(i), byHand.Scored().Store().Counter(i))
        << "bet " << i;
  }
  // At the limit a further spin is refused, and Save writes what was replayed.
  session.EnterSpin(3);
  EXPECT_EQ(session.Scored().Store().TotalSpins(), StatisticsStore::SpinLimit);
  SaveHistoryFile(session, (dir_ / "again.vns").string());
  EXPECT_EQ(ReadBytes(dir_ / "again.vns"), FormatHistory(oldest));
}

// ---- A settings file of junk at start-up

struct JunkSettingsCase {
  std::string name;
  std::size_t size;
  unsigned seed;
  bool selectCustomA;  // keep the junk in the custom string and select it
};

void PrintTo(const JunkSettingsCase& c, std::ostream* os) {
  *os << c.name;
}

class JunkSettings : public FaultTest, public testing::WithParamInterface<JunkSettingsCase> {};

TEST_P(JunkSettings, StartUpDoesNotCrashAndLeavesAConsistentState) {
  const JunkSettingsCase& c = GetParam();
  std::mt19937 random(c.seed);
  std::string junk(c.size, '\0');
  for (char& b : junk) b = static_cast<char>(random());
  std::string bytes = junk;
  if (c.selectCustomA) {
    // Junk as the Custom A string, which the file then selects.
    std::erase_if(junk, [](char b) { return b == '\r' || b == '\n' || b == '\x1a'; });
    bytes = "TRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n" + junk +
            "\r\n\r\nFALSE\r\nFALSE\r\nTRUE\r\nFALSE\r\n";
  }
  WriteBytes(kSettingsFileName, bytes);
  const SettingsLines lines = SplitSettingsLines(bytes);

  ViewedSession session;
  std::optional<std::string> error;
  try {
    session.LoadSettings();
  } catch (const Error& e) {
    error = e.what();
  }

  if (c.selectCustomA) {
    // Junk does not parse: the message names the bad field and no wheel is selected.
    ASSERT_TRUE(error);
    EXPECT_FALSE(error->empty());
    EXPECT_EQ(session.Wheel().selected, std::nullopt);
  }
  EXPECT_EQ(session.FamilyShown(ViewFamily::Numbers),
            lines[settings_line::kShowNumbers] != "FALSE");
  EXPECT_EQ(session.FamilyShown(ViewFamily::Doubles),
            lines[settings_line::kShowDoubles] != "FALSE");
  EXPECT_EQ(session.FamilyShown(ViewFamily::Fours), lines[settings_line::kShowFours] != "FALSE");
  EXPECT_EQ(session.FamilyShown(ViewFamily::Columns),
            lines[settings_line::kShowColumns] != "FALSE");
  EXPECT_EQ(session.FamilyShown(ViewFamily::TwoColumns),
            lines[settings_line::kShowTwoColumns] != "FALSE");
  EXPECT_EQ(session.Wheel().customA, lines[settings_line::kCustomA]);
  EXPECT_EQ(session.Wheel().customE, lines[settings_line::kCustomE]);
  for (const std::int16_t entry : session.Wheel().order.entries()) {
    EXPECT_TRUE(IsSpinValue(entry)) << entry;
  }

  // The program goes on: spins count, and Exit writes a file the next start reads back.
  session.EnterSpin(12);
  EXPECT_EQ(session.Scored().Store().TotalSpins(), 1);
  session.SaveSettings();
  ViewedSession next;
  next.LoadSettings();
  EXPECT_EQ(next.Wheel().customA, session.Wheel().customA);
  EXPECT_EQ(next.Wheel().customE, session.Wheel().customE);
  EXPECT_EQ(next.Wheel().selected, session.Wheel().selected);
  for (const ViewFamily family : kViewFamilies) {
    EXPECT_EQ(next.FamilyShown(family), session.FamilyShown(family));
  }
}

INSTANTIATE_TEST_SUITE_P(RandomBytes, JunkSettings,
                         testing::Values(JunkSettingsCase{"OneByte", 1, 1, false},
                                         JunkSettingsCase{"OneLine", 64, 2, false},
                                         JunkSettingsCase{"Page", 4096, 3, false},
                                         JunkSettingsCase{"Megabyte", 1 << 20, 4, false},
                                         JunkSettingsCase{"CustomStringOfJunk", 4096, 5, true}),
                         [](const testing::TestParamInfo<JunkSettingsCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace vornix
