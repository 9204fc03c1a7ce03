// What an attacker who controls a folder, or the bytes of a file, can put in the program's
// way: a link, a FIFO, a socket or a device where Save, Open or the settings file look,
// and contents in odd encodings or of endless size. Each gets a clear message or the
// rule's result; nothing outside the program's own files changes, nothing blocks, and
// memory stays bounded.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <variant>

#include "files/file_io.hpp"
#include "files/history_input.hpp"
#include "files/settings_file.hpp"
#include "session_state.hpp"
#include "tests/common/file_fixture.hpp"
#include "tests/history/viewed_session.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing_files::ReadBytes;
using testing_files::Snapshot;
using testing_files::WriteBytes;
using testing_session::StateOf;

std::string FailureOf(const std::function<void()>& command) {
  try {
    command();
  } catch (const Error& e) {
    return e.what();
  }
  return "(no failure)";
}

// A test that blocked would hang the suite: it is killed instead, and so fails.
class HostileTest : public testing_files::WorkingDirTest {
 protected:
  void SetUp() override {
    WorkingDirTest::SetUp();
    ::alarm(120);
  }
  void TearDown() override {
    ::alarm(0);
    WorkingDirTest::TearDown();
  }
};

// ---- Hostile places: what stands where Save, Open and the settings file look

constexpr const char* kVictimBytes = "7\r\n";  // a file a link points at: must stay whole

struct PlaceCase {
  std::string name;
  // Puts the hostile thing at `at` (a name in the test's folder, or returns another
  // path, e.g. a device); returns the path to use.
  std::function<std::string(const fs::path& at, const fs::path& victim)> make;
  std::string save;   // Save's message; "{}" stands for the full path
  std::string open;   // Open's message; empty: Open reads it (through a link)
  std::string exit;   // SaveSettings' message with VNX.INI so; "{dir}" the folder
  std::string start;  // LoadSettings' message; empty: it loads
};

void PrintTo(const PlaceCase& c, std::ostream* os) {
  *os << c.name;
}

std::string Filled(std::string text, const std::string& path, const std::string& folder) {
  for (const auto& [key, value] : {std::pair{"{}"s, path}, std::pair{"{dir}"s, folder}}) {
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key)) {
      text.replace(at, key.size(), value);
    }
  }
  return text;
}

std::string MakeSocket(const fs::path& at) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, at.c_str(), sizeof address.sun_path - 1);
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << at;
  ::close(fd);  // the socket file stays
  return at.string();
}

const std::string kLinkSave =
    "Cannot create file {}: it is a symbolic link, and Vornix does not "
    "write through links";
const std::string kLinkExit =
    "VNX.INI in {dir} is a symbolic link, and Vornix does not write "
    "through links: the settings were not saved and the link is left "
    "as it is";

class HostilePlaces : public HostileTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(HostilePlaces, SaveOpenAndTheSettingsRefuseThemAndChangeNothing) {
  const PlaceCase& c = GetParam();
  const fs::path victim = dir_ / "victim";
  WriteBytes(victim, kVictimBytes);
  fs::create_directory(dir_ / "work");
  const std::string path = c.make(dir_ / "work" / "spins.vns", victim);

  ViewedSession session;
  session.SelectWheel(WheelKind::European);
  for (const SpinValue spin : {5, 0, 17}) session.EnterSpin(spin);
  const testing_session::SessionState worked = StateOf(session);
  auto before = Snapshot(dir_);

  EXPECT_EQ(FailureOf([&] { SaveHistoryFile(session, path); }),
            Filled(c.save, FullFileName(path), ""));
  EXPECT_EQ(Snapshot(dir_), before);
  EXPECT_EQ(StateOf(session), worked);
  if (!c.open.empty()) {
    EXPECT_EQ(FailureOf([&] { session.Open(path); }), Filled(c.open, FullFileName(path), ""));
    EXPECT_EQ(StateOf(session), worked);
  }
  EXPECT_EQ(ReadBytes(victim), kVictimBytes);

  // The same thing as the settings file.
  const fs::path folder = dir_ / "settings";
  fs::create_directory(folder);
  c.make(folder / kSettingsFileName, victim);
  session.SettingsFile().SetFolder(folder.string());
  before = Snapshot(dir_);
  const std::string settings = (folder / kSettingsFileName).string();
  if (!c.start.empty()) {
    EXPECT_EQ(FailureOf([&] { session.LoadSettings(); }), Filled(c.start, settings, folder));
  }
  EXPECT_EQ(FailureOf([&] { session.SaveSettings(); }), Filled(c.exit, settings, folder));
  EXPECT_EQ(Snapshot(dir_), before);
  EXPECT_EQ(ReadBytes(victim), kVictimBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Places, HostilePlaces,
    testing::Values(
        PlaceCase{"LinkToAFile",
                  [](const fs::path& at, const fs::path& victim) {
                    fs::create_symlink(victim, at);
                    return at.string();
                  },
                  kLinkSave, "", kLinkExit, ""},
        // The classic trap: a link to a name that does not exist yet, which a write
        // through the link would create.
        PlaceCase{"DanglingLink",
                  [](const fs::path& at, const fs::path& victim) {
                    fs::create_symlink(victim.parent_path() / "created-through-a-link", at);
                    return at.string();
                  },
                  kLinkSave, "Cannot open file {}", kLinkExit, ""},
        PlaceCase{"LinkToADevice",
                  [](const fs::path& at, const fs::path&) {
                    fs::create_symlink("/dev/zero", at);
                    return at.string();
                  },
                  kLinkSave, "'{}' is not a regular file", kLinkExit, "'{}' is not a regular file"},
        PlaceCase{"Fifo",
                  [](const fs::path& at, const fs::path&) {
                    EXPECT_EQ(::mkfifo(at.c_str(), 0600), 0);
                    return at.string();
                  },
                  "'{}' is not a regular file", "'{}' is not a regular file",
                  "'{}' is not a regular file: the settings were not saved",
                  "'{}' is not a regular file"},
        PlaceCase{"Socket", [](const fs::path& at, const fs::path&) { return MakeSocket(at); },
                  "'{}' is not a regular file", "'{}' is not a regular file",
                  "'{}' is not a regular file: the settings were not saved",
                  "'{}' is not a regular file"},
        PlaceCase{"Folder",
                  [](const fs::path& at, const fs::path&) {
                    fs::create_directory(at);
                    return at.string();
                  },
                  "Cannot create file {}", "Cannot open file {}", "File access denied",
                  "File access denied"}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

TEST_F(HostileTest, ADeviceNamedDirectlyIsNeitherWrittenNorRead) {
  ViewedSession session;
  session.EnterSpin(4);
  EXPECT_EQ(FailureOf([&] { SaveHistoryFile(session, "/dev/zero"); }),
            "'/dev/zero' is not a regular file");
  EXPECT_EQ(FailureOf([&] { session.Open("/dev/zero"); }), "'/dev/zero' is not a regular file");
  EXPECT_EQ(session.Scored().Store().TotalSpins(), 1);
}

TEST_F(HostileTest, ASettingsFileLargerThanAnyGoodOneIsRefusedUnread) {
  // A megabyte is far more than eleven lines need, and is still read; a byte more is not.
  const std::string good = "FALSE\r\n" + std::string(kSettingsFileLimit - 7, 'x');
  WriteBytes(dir_ / kSettingsFileName, good);
  ViewedSession read;
  EXPECT_NO_THROW(read.LoadSettings());
  EXPECT_FALSE(read.FamilyShown(ViewFamily::Numbers));

  WriteBytes(dir_ / kSettingsFileName, good + "x");
  ViewedSession refused;
  EXPECT_EQ(FailureOf([&] { refused.LoadSettings(); }),
            (dir_ / kSettingsFileName).string() + " is larger than 1 MiB: it is no settings file");
  EXPECT_TRUE(refused.FamilyShown(ViewFamily::Numbers));
  EXPECT_EQ(refused.Wheel().selected, std::nullopt);

  // A sparse one of a gigabyte is refused by its size alone.
  const FileDescriptor fd(::open((dir_ / kSettingsFileName).c_str(), O_WRONLY | O_TRUNC));
  ASSERT_EQ(::ftruncate(fd.get(), off_t{1} << 30), 0);
  EXPECT_EQ(FailureOf([&] { refused.LoadSettings(); }),
            (dir_ / kSettingsFileName).string() + " is larger than 1 MiB: it is no settings file");
}

// ---- Leftovers of a killed Save or Exit

TEST_F(HostileTest, SaveAndStartRemoveOnlyTheirOwnOldTemporaryFiles) {
  const timespec old[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  auto put = [&](const std::string& name, bool aged) {
    WriteBytes(dir_ / name, "x");
    if (aged) ::utimensat(AT_FDCWD, (dir_ / name).c_str(), old, 0);
  };
  put(".spins.vns.Ab3dE9", true);   // a killed Save's: removed
  put(".GAME.VNS.zzzzzz", true);    // the same, in capitals
  put(".VNX.INI.q1w2e3", true);     // a killed Exit's: removed too
  put(".spins.vns.Ab3dE9x", true);  // not the pattern
  put(".notes.txt.Ab3dE9", true);   // another program's
  put(".spins.vns.young1", false);  // made after the start: perhaps being written now
  fs::create_symlink("/dev/null", dir_ / ".link.vns.Ab3dE9");
  ::utimensat(AT_FDCWD, (dir_ / ".link.vns.Ab3dE9").c_str(), old, AT_SYMLINK_NOFOLLOW);

  ViewedSession session;
  session.EnterSpin(9);
  SaveHistoryFile(session, "spins.vns");
  const std::set<std::string> afterSave = {".spins.vns.Ab3dE9x", ".notes.txt.Ab3dE9",
                                           ".spins.vns.young1", ".link.vns.Ab3dE9", "spins.vns"};
  EXPECT_EQ(testing_files::Names(dir_), afterSave);

  put(".VNX.INI.r4t5y6", true);
  ViewedSession next;
  next.LoadSettings();
  EXPECT_EQ(testing_files::Names(dir_), afterSave);
}

// ---- Hostile contents

struct ContentCase {
  std::string name;
  std::string bytes;
  std::string message;  // empty: opened; "{}" the full path
  int spins = 0;
  std::uint64_t ignored = 0;
};

void PrintTo(const ContentCase& c, std::ostream* os) {
  *os << c.name;
}

std::string Utf16(const std::string& text, bool bigEndian, bool mark) {
  std::string out;
  if (mark) out += bigEndian ? "\xfe\xff" : "\xff\xfe";
  for (const char c : text) out += bigEndian ? "\0"s + c : c + "\0"s;
  return out;
}

const std::string kUtf16Message =
    "Cannot open file {}: the file looks like UTF-16 text: save it "
    "as plain text";
const std::string kSpins = "5\r\n17\r\n00\r\n";

class HostileContents : public HostileTest, public testing::WithParamInterface<ContentCase> {};

TEST_P(HostileContents, AreRefusedOrReadByTheNulRuleWithTheIgnoredBytesNamed) {
  const ContentCase& c = GetParam();
  WriteBytes(dir_ / "in.vns", c.bytes);
  ViewedSession session;
  session.EnterSpin(3);
  const auto before = StateOf(session);
  const std::string full = FullFileName((dir_ / "in.vns").string());
  if (!c.message.empty()) {
    EXPECT_EQ(FailureOf([&] { session.Open("in.vns"); }), Filled(c.message, full, ""));
    EXPECT_EQ(StateOf(session), before);
    return;
  }
  const OpenLeftOut opened = session.Open("in.vns");
  EXPECT_EQ(session.Scored().Store().TotalSpins(), c.spins);
  EXPECT_EQ(opened.ignoredBytes, c.ignored);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, HostileContents,
    testing::Values(ContentCase{"Utf16LeWithMark", Utf16(kSpins, false, true), kUtf16Message},
                    ContentCase{"Utf16LeWithoutMark", Utf16(kSpins, false, false), kUtf16Message},
                    ContentCase{"Utf16BeWithMark", Utf16(kSpins, true, true), kUtf16Message},
                    ContentCase{"Utf16BeWithoutMark", Utf16(kSpins, true, false), kUtf16Message},
                    ContentCase{"Utf16WithoutLineEnd", Utf16("17", false, false), kUtf16Message},
                    ContentCase{"NulAtTheStart", "\0"s + kSpins, "", 0, 1 + kSpins.size()},
                    ContentCase{"NulInTheMiddle", "5\r\n\0"s + "17\r\n", "", 1, 5},
                    ContentCase{"NulsAtTheEnd", kSpins + "\0\0\0"s, "", 3, 0},
                    ContentCase{"PagesOfNulsBeforeSpins", std::string(4096, '\0') + kSpins, "", 0,
                                4096 + kSpins.size()},
                    ContentCase{"OnlyNuls", std::string(4096, '\0'),
                                "Cannot open file {}: the file holds no text, only NUL bytes"},
                    ContentCase{"OneNul", "\0"s,
                                "Cannot open file {}: the file holds no text, only NUL bytes"},
                    // Bytes of a bad line are quoted escaped, never raw.
                    ContentCase{"ControlBytesInABadLine",
                                "5\r\n\x1b[2J\x9b"
                                "31m\r\n",
                                "Line 2 of {} is not a spin: '\\x1b[2J\\x9b31m'"},
                    ContentCase{"C1ControlAsUtf8",
                                "\xc2\x9b"
                                "1\r\n",
                                "Line 1 of {} is not a spin: '\\xc2\\x9b1'"},
                    ContentCase{"Utf8TextStays", "d\xc3\xa9j\xc3\xa0\r\n",
                                "Line 1 of {} is not a spin: 'd\xc3\xa9j\xc3\xa0'"}),
    [](const testing::TestParamInfo<ContentCase>& info) { return info.param.name; });

// A 2 GB file of holes: its size is known without reading it.
TEST_F(HostileTest, ASparseFileIsJudgedWithoutReadingItsHoles) {
  constexpr off_t kSize = off_t{2} << 30;
  for (const bool spinsAtTheEnd : {false, true}) {
    const fs::path path = dir_ / "sparse.vns";
    {
      const FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644));
      ASSERT_TRUE(fd);
      ASSERT_EQ(::ftruncate(fd.get(), kSize), 0);
      if (spinsAtTheEnd) {
        ASSERT_EQ(::pwrite(fd.get(), "5\r\n", 3, kSize - 3), 3);
      }
    }
    ViewedSession session;
    if (!spinsAtTheEnd) {
      EXPECT_EQ(FailureOf([&] { session.Open(path.string()); }),
                "Cannot open file " + path.string() + ": the file holds no text, only NUL bytes");
    } else {
      const OpenLeftOut opened = session.Open(path.string());
      EXPECT_EQ(session.Scored().Store().TotalSpins(), 0);
      EXPECT_EQ(opened.ignoredBytes, static_cast<std::uint64_t>(kSize));
    }
  }
}

// ---- Endless streams, from a generator through a pipe

// Writes `piece` `times` times into a pipe (for ever when `times` is 0) until the reader
// closes it; reads it with ReadHistoryFrom; returns the result and the bytes written.
struct PipeRead {
  HistoryInputResult result;
  std::uint64_t written = 0;
};

PipeRead ReadFromGenerator(const std::string& head, const std::string& piece, std::uint64_t times) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  ::signal(SIGPIPE, SIG_IGN);
  std::uint64_t written = 0;
  std::thread writer([&] {
    if (::write(fds[1], head.data(), head.size()) > 0) written += head.size();
    std::string block;
    while (block.size() < (1u << 16)) block += piece;
    const std::uint64_t perBlock = block.size() / piece.size();
    for (std::uint64_t n = 0; times == 0 || n < times; n += perBlock) {
      const std::size_t count =
          times == 0 ? block.size() : std::min<std::uint64_t>(perBlock, times - n) * piece.size();
      const ssize_t w = ::write(fds[1], block.data(), count);
      if (w <= 0) break;
      written += static_cast<std::uint64_t>(w);
    }
    ::close(fds[1]);
  });
  PipeRead read{ReadHistoryFrom(fds[0]), 0};
  ::close(fds[0]);
  writer.join();
  read.written = written;
  return read;
}

TEST_F(HostileTest, AnEndlessLineIsRejectedAfterItsFirstBytes) {
  // A line of a gigabyte and more, without end: the reader stops at its first bytes.
  const PipeRead read = ReadFromGenerator("5\r\n", "7", 0);
  const auto* failure = std::get_if<HistoryInputFailure>(&read.result);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->kind, HistoryInputFailure::Kind::BadLine);
  EXPECT_EQ(failure->bad.number, 2u);
  EXPECT_EQ(failure->bad.text, std::string(kBadLineKept, '7'));
  // What the writer got out before the reader stopped: a pipe's buffer and the reader's.
  EXPECT_LT(read.written, 4u << 20);
}

TEST_F(HostileTest, AHundredMillionBlankLinesAreCountedNotKept) {
  const PipeRead read = ReadFromGenerator("", "\n", 100'000'000);
  const auto* input = std::get_if<HistoryInput>(&read.result);
  ASSERT_TRUE(input);
  EXPECT_EQ(input->contents.spinCount, 0u);
  EXPECT_EQ(input->contents.lines.size() + input->contents.linesNotListed, 100'000'000u);
  EXPECT_LT(input->contents.lines.capacity(), 2 * kListedLineLimit);
}

TEST_F(HostileTest, SpinsPastTheLimitKeepTheOldestAndBoundedMemory) {
  // Ten million spins, "1" to "9" in turn, then the oldest: the last 32767 lines.
  std::string piece;
  for (int i = 1; i <= 9; ++i) piece += std::to_string(i) + "\n";
  const PipeRead read = ReadFromGenerator("", piece, 10'000'000 / 9);
  const auto* input = std::get_if<HistoryInput>(&read.result);
  ASSERT_TRUE(input);
  const std::uint64_t lines = 10'000'000 / 9 * 9;
  EXPECT_EQ(input->contents.spinCount, lines);
  EXPECT_LT(input->contents.lines.capacity(), 2 * kListedLineLimit);
  ViewedSession session;
  session.SelectWheel(WheelKind::European);
  HistoryContents contents = input->contents;
  session.Replay(std::move(contents));
  ASSERT_EQ(session.Scored().Store().TotalSpins(), StatisticsStore::SpinLimit);
  // The oldest spin is the file's last line, "9"; the newest replayed is 32767 lines up.
  EXPECT_EQ(session.Scored().History().NewestFirst().back(), 9);
  EXPECT_EQ(session.Scored().History().NewestFirst().front(),
            9 - (StatisticsStore::SpinLimit - 1) % 9);
}

}  // namespace
}  // namespace vornix
