// LoadSettings and SaveSettings on VNX.INI in the settings folder: the working directory
// at the session's start.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "errors/error.hpp"
#include "session_state.hpp"
#include "tests/common/file_fixture.hpp"
#include "tests/common/parsed_wheel.hpp"
#include "tests/history/viewed_session.hpp"

namespace vornix {
namespace {

using testing_files::Names;
using testing_files::ReadBytes;
using testing_files::Unprivileged;
using testing_files::WriteBytes;
using testing_session::StateOf;

// Runs the command and returns the text of the Error it throws, or an empty string if it returns
// normally, so comparing the result with "" asserts success. Any other exception type passes
// through and fails the test.
template <typename Command>
std::string FailureOf(Command&& command) {
  try {
    command();
  } catch (const Error& e) {
    return e.what();
  }
  return {};
}

// Places each family's flag at the index given by its enum value, which is also the order of the
// first five lines of VNX.INI. A result can therefore be read against the file line by line.
std::array<bool, 5> Shown(const ViewedSession& s) {
  std::array<bool, 5> shown{};
  for (ViewFamily f : kViewFamilies) shown[static_cast<std::size_t>(f)] = s.FamilyShown(f);
  return shown;
}

// Builds expected pocket orders with the test helper's parser, so that the session's own selection
// is compared with something made outside it.
WheelOrder::Entries OrderOf(std::string_view text) {
  return testing_wheel::Parsed(text).entries();
}

constexpr std::array<bool, 5> kAllShown = {true, true, true, true, true};

const std::string kExample =
    "TRUE\r\nTRUE\r\nFALSE\r\nTRUE\r\nTRUE\r\n\r\n\r\nFALSE\r\nTRUE\r\nFALSE\r\nFALSE\r\n";

class Settings : public testing_files::WorkingDirTest {};

// A missing file selects the American wheel, while a file that exists but marks no wheel leaves
// none selected; compare the "an empty file" case below.
TEST_F(Settings, WithoutAFileTheAmericanWheelIsSelected) {
  ViewedSession s;
  s.LoadSettings();
  EXPECT_EQ(s.Wheel().selected, WheelKind::American);
  EXPECT_EQ(s.Wheel().order.entries(), OrderOf(kAmericanWheelString));
  EXPECT_EQ(s.Wheel().layout, TableLayout::American);
  // Sector texts depend on the wheel's order, so this shows that the default was applied in full
  // and not merely marked.
  EXPECT_EQ(s.Wheel().sectorTexts[0], " 1 3 5 7 9 12 14 16 18 20 22 24 26 28 29 31 33 35 00");
  EXPECT_EQ(Shown(s), kAllShown);
  EXPECT_EQ(s.Wheel().customA, "");
  EXPECT_EQ(s.Wheel().customE, "");
  EXPECT_TRUE(Names(dir_).empty()) << "loading writes nothing";
}

// The click moves the mark from American to European, so just one of the last four lines is TRUE.
// Comparing the folder's names as well shows that saving leaves no helper file beside VNX.INI.
TEST_F(Settings, ExitAfterEuropeanWithTheFoursHiddenWritesTheExampleFile) {
  ViewedSession s;
  s.LoadSettings();
  s.ClickWheel(WheelKind::European);
  s.FamilyToggle(ViewFamily::Fours);
  s.SaveSettings();
  EXPECT_EQ(ReadBytes(Path("VNX.INI")), kExample);
  EXPECT_EQ(Names(dir_), (std::set<std::string>{"VNX.INI"}));
}

TEST_F(Settings, TheNextRunReadsBackWhatExitWrote) {
  ViewedSession first;
  first.LoadSettings();
  first.SetCustomWheel(WheelKind::CustomA, "3, 00,7");
  first.SetCustomWheel(WheelKind::CustomE, "1,2,3");
  first.ClickWheel(WheelKind::CustomE);
  first.FamilyToggle(ViewFamily::Numbers);
  first.FamilyToggle(ViewFamily::TwoColumns);
  first.SaveSettings();

  ViewedSession next;
  next.LoadSettings();
  EXPECT_EQ(Shown(next), Shown(first));
  EXPECT_EQ(next.Wheel().customA, "3, 00,7");
  EXPECT_EQ(next.Wheel().customE, "1,2,3");
  EXPECT_EQ(next.Wheel().selected, WheelKind::CustomE);
  EXPECT_EQ(next.Wheel().order.entries(), first.Wheel().order.entries());
  EXPECT_EQ(next.Wheel().layout, TableLayout::European);
}

// Without LoadSettings no wheel is selected, so all four wheel lines come out FALSE. Neither
// setting nor saving a custom string checks it: the x, the spaces and the bare LF reach the file
// byte for byte.
TEST_F(Settings, SaveWritesTheCustomTextsAsTypedAndNoWheelWhenNoneIsMarked) {
  ViewedSession s;
  s.SetCustomWheel(WheelKind::CustomA, " 1, 2 ,x");
  s.SetCustomWheel(WheelKind::CustomE, "5,\n6");
  s.SaveSettings();
  EXPECT_EQ(ReadBytes(Path("VNX.INI")),
            "TRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n 1, 2 ,x\r\n5,\n6\r\n"
            "FALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\n");
}

TEST_F(Settings, TheFileStaysInTheStartFolderWhenTheWorkingDirectoryMoves) {
  WriteBytes(Path("VNX.INI"), kExample);
  std::filesystem::create_directory(Path("elsewhere"));
  // The session must be built before the working directory moves, since it takes its settings
  // folder at construction.
  ViewedSession s;
  EXPECT_EQ(s.SettingsFile().Folder(), dir_.string());
  // A file dialog moves the working directory to the folder of the file it chose.
  std::filesystem::current_path(Path("elsewhere"));
  s.LoadSettings();
  EXPECT_EQ(s.Wheel().selected, WheelKind::European);
  EXPECT_FALSE(s.FamilyShown(ViewFamily::Fours));
  s.FamilyToggle(ViewFamily::Numbers);
  s.SaveSettings();
  EXPECT_EQ(
      ReadBytes(Path("VNX.INI")),
      "FALSE\r\nTRUE\r\nFALSE\r\nTRUE\r\nTRUE\r\n\r\n\r\nFALSE\r\nTRUE\r\nFALSE\r\nFALSE\r\n");
  EXPECT_TRUE(Names(Path("elsewhere")).empty());
  EXPECT_EQ(Names(dir_), (std::set<std::string>{"VNX.INI", "elsewhere"}));
}

TEST_F(Settings, SaveReplacesTheOldFileWhole) {
  WriteBytes(Path("VNX.INI"), "old contents, longer than what replaces them\r\n\r\n\r\n\r\n");
  ViewedSession s;
  // The old text loads without an error. Its first line is not FALSE, so Numbers stays shown, and
  // with only four lines there is none to mark a wheel. Because the file exists, the American
  // default is not used either, hence the four FALSE lines saved below.
  s.LoadSettings();
  s.SaveSettings();
  EXPECT_EQ(ReadBytes(Path("VNX.INI")),
            "TRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n\r\n\r\nFALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\n");
  EXPECT_EQ(Names(dir_), (std::set<std::string>{"VNX.INI"}));
}

TEST_F(Settings, ASettingsFolderSetLaterIsReadAndWritten) {
  std::filesystem::create_directory(Path("other"));
  WriteBytes(Path("other/VNX.INI"), kExample);
  ViewedSession s;
  // Replaces the folder taken at construction, and has to come before LoadSettings for the file in
  // "other" to be the one read.
  s.SettingsFile().SetFolder(Path("other").string());
  s.LoadSettings();
  EXPECT_EQ(s.Wheel().selected, WheelKind::European);
  s.ClickWheel(WheelKind::American);
  s.SaveSettings();
  EXPECT_EQ(ReadBytes(Path("other/VNX.INI")),
            "TRUE\r\nTRUE\r\nFALSE\r\nTRUE\r\nTRUE\r\n\r\n\r\nTRUE\r\nFALSE\r\nFALSE\r\nFALSE\r\n");
  EXPECT_EQ(Names(dir_), (std::set<std::string>{"other"}));
}

// One settings file and the state a new session must show after loading it.
struct LoadCase {
  const char* what;
  std::string bytes;
  std::array<bool, 5> shown;  // Numbers, Doubles, Fours, Columns, TwoColumns
  std::string customA;
  std::string customE;
  // Empty when no wheel line reads TRUE; the session then keeps the unselected state it started
  // with.
  std::optional<WheelKind> wheel;
  // All zeros when no wheel was applied, and also when the selected custom wheel has an empty
  // string.
  WheelOrder::Entries order;
};

// GoogleTest finds this overload through the parameter's namespace and prints the case name in
// failures instead of the raw struct.
void PrintTo(const LoadCase& c, std::ostream* os) {
  *os << c.what;
}

class LoadSettings : public testing_files::WorkingDirTest,
                     public testing::WithParamInterface<LoadCase> {};

TEST_P(LoadSettings, AppliesTheLinesAsWritten) {
  const LoadCase& c = GetParam();
  WriteBytes(Path("VNX.INI"), c.bytes);
  ViewedSession s;
  // Loading must accept every case in the table, including short files, unknown words and an empty
  // string for the selected custom wheel.
  EXPECT_NO_THROW(s.LoadSettings());
  EXPECT_EQ(Shown(s), c.shown);
  EXPECT_EQ(s.Wheel().customA, c.customA);
  EXPECT_EQ(s.Wheel().customE, c.customE);
  EXPECT_EQ(s.Wheel().selected, c.wheel);
  EXPECT_EQ(s.Wheel().order.entries(), c.order);
  // With no wheel selected, the layout stays American and the sector texts stay empty, so a partly
  // applied wheel would show up here.
  if (!c.wheel) {
    EXPECT_EQ(s.Wheel().layout, TableLayout::American);
    for (const std::string& text : s.Wheel().sectorTexts) EXPECT_EQ(text, "");
  }
}

const WheelOrder::Entries kZeros{};
const std::array<bool, 5> kNoneShown = {false, false, false, false, false};

INSTANTIATE_TEST_SUITE_P(
    Files, LoadSettings,
    testing::Values(
        LoadCase{"the written example",
                 kExample,
                 {true, true, false, true, true},
                 "",
                 "",
                 WheelKind::European,
                 OrderOf(kEuropeanWheelString)},
        LoadCase{"every view line FALSE",
                 "FALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\n\r\n\r\nTRUE\r\nFALSE\r\nFALSE\r\n"
                 "FALSE\r\n",
                 kNoneShown, "", "", WheelKind::American, OrderOf(kAmericanWheelString)},
        LoadCase{"other letter case, spaces: no effect",
                 "false\r\nFalse\r\n FALSE\r\nFALSE \r\nfALSE\r\n\r\n\r\ntrue\r\nTrue\r\n TRUE\r\n"
                 "TRUE \r\n",
                 kAllShown, "", "", std::nullopt, kZeros},
        LoadCase{"several wheel lines TRUE: the last one stays",
                 "TRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n3,2,1\r\n\r\nTRUE\r\nFALSE\r\nTRUE\r\n"
                 "FALSE\r\n",
                 kAllShown, "3,2,1", "", WheelKind::CustomA, OrderOf("3,2,1")},
        LoadCase{"Custom A with an empty line 6",
                 "TRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n\r\n9\r\nFALSE\r\nFALSE\r\nTRUE\r\n"
                 "FALSE\r\n",
                 kAllShown, "", "9", WheelKind::CustomA, kZeros},
        LoadCase{"Custom E from line 7",
                 "TRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n1\r\n00,5\r\nFALSE\r\nFALSE\r\nFALSE\r\n"
                 "TRUE\r\n",
                 kAllShown, "1", "00,5", WheelKind::CustomE, OrderOf("00,5")},
        LoadCase{"LF line ends, as a Linux editor writes them",
                 "FALSE\nFALSE\nFALSE\nFALSE\nFALSE\n1,2\n3\nFALSE\nTRUE\nFALSE\nFALSE\n",
                 kNoneShown, "1,2", "3", WheelKind::European, OrderOf(kEuropeanWheelString)},
        LoadCase{"LF line ends without the last one",
                 "TRUE\nTRUE\nFALSE\nTRUE\nTRUE\n\n4,5\nFALSE\nFALSE\nFALSE\nTRUE",
                 {true, true, false, true, true},
                 "",
                 "4,5",
                 WheelKind::CustomE,
                 OrderOf("4,5")},
        LoadCase{"mixed CR LF, LF and CR",
                 "TRUE\r\nFALSE\nTRUE\rTRUE\r\nFALSE\n7\r\n\nFALSE\rFALSE\nTRUE\r\nFALSE\n",
                 {true, false, true, true, false},
                 "7",
                 "",
                 WheelKind::CustomA,
                 OrderOf("7")},
        LoadCase{"a short file",
                 "FALSE\r\nTRUE\r\nFALSE\r\nTRUE\r\nTRUE\r\n",
                 {false, true, false, true, true},
                 "",
                 "",
                 std::nullopt,
                 kZeros},
        LoadCase{"an empty file", "", kAllShown, "", "", std::nullopt, kZeros},
        LoadCase{"Ctrl-Z ends the text",
                 "FALSE\r\nFALSE\r\n\x1a"
                 "FALSE\r\nFALSE\r\nFALSE\r\n1\r\n2\r\nTRUE\r\n",
                 {false, false, true, true, true},
                 "",
                 "",
                 std::nullopt,
                 kZeros},
        LoadCase{"Ctrl-Z inside a line",
                 "TRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n5,6\x1a,7\r\n\r\nFALSE\r\nFALSE\r\n"
                 "TRUE\r\nFALSE\r\n",
                 kAllShown, "5,6", "", std::nullopt, kZeros},
        LoadCase{"CR line ends only",
                 "TRUE\rFALSE\rTRUE\rTRUE\rTRUE\r\r4\rFALSE\rFALSE\rFALSE\rTRUE\r",
                 {true, false, true, true, true},
                 "",
                 "4",
                 WheelKind::CustomE,
                 OrderOf("4")},
        LoadCase{"a lone LF ends a custom line too",
                 "TRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n1,2\n3\r\nTRUE\r\nFALSE\r\nFALSE\r\n"
                 "FALSE\r\n",
                 kAllShown, "1,2", "3", WheelKind::American, OrderOf(kAmericanWheelString)},
        LoadCase{"lines past the eleventh are ignored",
                 kExample + "FALSE\r\nTRUE\r\n",
                 {true, true, false, true, true},
                 "",
                 "",
                 WheelKind::European,
                 OrderOf(kEuropeanWheelString)}));

TEST_F(Settings, ABadCustomStringStopsLoadingThere) {
  WriteBytes(Path("VNX.INI"),
             "FALSE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n4,x\r\n1,2\r\nFALSE\r\nFALSE\r\nTRUE\r\n"
             "TRUE\r\n");
  ViewedSession s;
  EXPECT_EQ(FailureOf([&] { s.LoadSettings(); }), "'x' is not a valid integer value");
  EXPECT_FALSE(s.FamilyShown(ViewFamily::Numbers));
  EXPECT_EQ(s.Wheel().customA, "4,x");
  EXPECT_EQ(s.Wheel().customE, "1,2");
  EXPECT_FALSE(s.Wheel().selected);  // Custom E, on the line after, was not applied
  // Pockets are stored one at a time as the string is parsed: 4 is in slot 0 when x raises the
  // error, and the remaining slots are still zero.
  WheelOrder::Entries partial{};
  partial[0] = 4;
  EXPECT_EQ(s.Wheel().order.entries(), partial);
  EXPECT_EQ(s.Wheel().layout, TableLayout::American);
}

TEST_F(Settings, AfterAGoodSelectionABadOneKeepsTheFirstMark) {
  WriteBytes(Path("VNX.INI"),
             "TRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n\r\n5,99\r\nFALSE\r\nTRUE\r\nFALSE\r\n"
             "TRUE\r\n");
  ViewedSession s;
  EXPECT_EQ(FailureOf([&] { s.LoadSettings(); }),
            "'99' is not a pocket: use 0 to 37, or 00 for double zero");
  EXPECT_EQ(s.Wheel().selected, WheelKind::European);
  EXPECT_EQ(s.Wheel().layout, TableLayout::European);
  // The order does not fall back to the European one. It is emptied before parsing starts, so only
  // the 5 read before the failure remains, followed by zeros.
  WheelOrder::Entries partial{};
  partial[0] = 5;
  EXPECT_EQ(s.Wheel().order.entries(), partial);
}

TEST_F(Settings, AFileThatCannotBeReadIsReportedAndNothingIsApplied) {
  WriteBytes(Path("VNX.INI"), kExample);
  ::chmod(Path("VNX.INI").c_str(), 0200);
  ViewedSession s;
  // Mode bits do not stop root, so the test needs a user they bind and is skipped where there is
  // none. The session is built first, with the process's ordinary rights.
  Unprivileged user;
  if (!user.Bound()) GTEST_SKIP() << "access rights do not bind this process";
  EXPECT_EQ(FailureOf([&] { s.LoadSettings(); }), "File access denied");
  // An unreadable file is not treated as a missing one: the American default must not be selected.
  EXPECT_FALSE(s.Wheel().selected);
  EXPECT_EQ(Shown(s), kAllShown);
}

// A directory cannot be read or replaced as a file whatever the user's rights, so unlike the mode
// tests this one needs no Unprivileged and is not skipped.
TEST_F(Settings, AFolderNamedLikeTheFileCannotBeRead) {
  std::filesystem::create_directory(Path("VNX.INI"));
  ViewedSession s;
  EXPECT_EQ(FailureOf([&] { s.LoadSettings(); }), "File access denied");
  EXPECT_FALSE(s.Wheel().selected);
  EXPECT_EQ(FailureOf([&] { s.SaveSettings(); }), "File access denied");
  EXPECT_TRUE(std::filesystem::is_directory(Path("VNX.INI")));
}

// The folder itself stays writable, so the refusal has to come from the mode of the file, not from
// that of the folder.
TEST_F(Settings, SaveOverAReadOnlyFileIsDeniedAndLeavesItWhole) {
  WriteBytes(Path("VNX.INI"), kExample);
  ::chmod(Path("VNX.INI").c_str(), 0444);
  ViewedSession s;
  s.LoadSettings();
  // Makes the session differ from the file. Without this toggle, a save that wrongly went through
  // would write the same bytes and the comparison below could not tell.
  s.FamilyToggle(ViewFamily::Numbers);
  Unprivileged user;
  if (!user.Bound()) GTEST_SKIP() << "access rights do not bind this process";
  EXPECT_EQ(FailureOf([&] { s.SaveSettings(); }), "File access denied");
  EXPECT_EQ(ReadBytes(Path("VNX.INI")), kExample);
  EXPECT_EQ(Names(dir_), (std::set<std::string>{"VNX.INI"}));
}

// Mode 0555 still lets the session enter and open the folder, but no file can be created in it.
TEST_F(Settings, SaveInAReadOnlyFolderIsDenied) {
  std::filesystem::create_directory(Path("locked"));
  ::chmod(Path("locked").c_str(), 0555);
  std::filesystem::current_path(Path("locked"));
  ViewedSession s;
  Unprivileged user;
  if (!user.Bound()) GTEST_SKIP() << "access rights do not bind this process";
  EXPECT_EQ(FailureOf([&] { s.SaveSettings(); }), "File access denied");
  EXPECT_TRUE(Names(Path("locked")).empty());
}

TEST_F(Settings, AStartInAFolderThatNoLongerExistsHasNoFileAndCannotSaveOne) {
  std::filesystem::create_directory(Path("gone"));
  std::filesystem::current_path(Path("gone"));
  // Linux allows the current directory to be removed, which leaves the process without a valid
  // working directory when the session starts.
  std::filesystem::remove(Path("gone"));
  ViewedSession s;
  EXPECT_EQ(s.SettingsFile().Folder(), "");
  // Having no folder counts as having no file, so loading succeeds with the American default,
  // while saving has nowhere to write and must report it.
  EXPECT_NO_THROW(s.LoadSettings());
  EXPECT_EQ(s.Wheel().selected, WheelKind::American);
  EXPECT_EQ(FailureOf([&] { s.SaveSettings(); }), "Invalid filename");
  // Nor does a later working directory take its place.
  std::filesystem::current_path(dir_);
  EXPECT_EQ(FailureOf([&] { s.SaveSettings(); }), "Invalid filename");
  EXPECT_TRUE(Names(dir_).empty());
}

// Here the folder still exists when the session is built and vanishes afterwards. The working
// directory is valid again by the time of the save, so a save by bare file name would land in
// dir_; the empty listing rules that out.
TEST_F(Settings, SaveAfterTheStartFolderWasRemovedIsAnInvalidFilename) {
  std::filesystem::create_directory(Path("gone"));
  std::filesystem::current_path(Path("gone"));
  ViewedSession s;
  std::filesystem::current_path(dir_);
  std::filesystem::remove(Path("gone"));
  EXPECT_EQ(FailureOf([&] { s.SaveSettings(); }), "Invalid filename");
  EXPECT_TRUE(Names(dir_).empty());
}

// The settings folder is opened when the session starts and held: what happens to its
// name while the program runs cannot send VNX.INI's read or write anywhere else. A
// decoy folder holds a settings file of its own that must be neither read nor written.
struct FolderChange {
  // Also the source of the test's name, so two cases must still differ once everything but letters
  // and digits is dropped.
  const char* name;
  // Runs after the session has opened the start folder and before it loads. As a plain function
  // pointer it accepts only lambdas without captures, which is why both paths are passed in.
  void (*change)(const std::filesystem::path& start, const std::filesystem::path& decoy);
  const char* failure;     // empty: the save goes through
  const char* savedUnder;  // where VNX.INI is then, beside the temporary folder's root
};

void PrintTo(const FolderChange& c, std::ostream* os) {
  *os << c.name;
}

class HeldFolder : public testing_files::WorkingDirTest,
                   public testing::WithParamInterface<FolderChange> {};

TEST_P(HeldFolder, KeepsVnxIniInTheFolderThatWasOpened) {
  const FolderChange& c = GetParam();
  std::filesystem::create_directory(Path("start"));
  std::filesystem::create_directory(Path("decoy"));
  WriteBytes(Path("decoy/VNX.INI"), kExample);
  std::filesystem::current_path(Path("start"));
  ViewedSession s;
  // Leaves the start folder before it is changed, so that the working directory plays no part in
  // where the file goes.
  std::filesystem::current_path(dir_);
  c.change(Path("start"), Path("decoy"));

  s.LoadSettings();  // the held folder has no file: the decoy's European is not read
  EXPECT_EQ(s.Wheel().selected, WheelKind::American);
  s.FamilyToggle(ViewFamily::Columns);
  // An empty expected failure matches the empty string FailureOf returns when the save succeeds.
  EXPECT_EQ(FailureOf([&] { s.SaveSettings(); }), c.failure);
  EXPECT_EQ(ReadBytes(Path("decoy/VNX.INI")), kExample);
  EXPECT_EQ(Names(Path("decoy")), (std::set<std::string>{"VNX.INI"}));
  // Cases whose save is refused leave this empty, as there is no saved file to look for.
  if (*c.savedUnder) {
    EXPECT_EQ(
        ReadBytes(Path(c.savedUnder) / "VNX.INI"),
        "TRUE\r\nTRUE\r\nTRUE\r\nFALSE\r\nTRUE\r\n\r\n\r\nTRUE\r\nFALSE\r\nFALSE\r\nFALSE\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    NamesChangedDuringTheRun, HeldFolder,
    testing::Values(FolderChange{"renamed",
                                 [](const auto& start, const auto&) {
                                   // The open folder keeps its identity under the new name, so the
                                   // file is expected in "moved" and not at the old path.
                                   std::filesystem::rename(start, start.parent_path() / "moved");
                                 },
                                 "", "moved"},
                    FolderChange{"swapped for a link to another folder",
                                 [](const auto& start, const auto& decoy) {
                                   std::filesystem::rename(start, start.parent_path() / "moved");
                                   // From here on the old path leads to the decoy: opening the
                                   // folder by name again would read and overwrite the wrong file.
                                   std::filesystem::create_directory_symlink(decoy, start);
                                 },
                                 "", "moved"},
                    FolderChange{"removed, and a link put in its place",
                                 [](const auto& start, const auto& decoy) {
                                   // This remove deletes a directory only when it is empty, which
                                   // holds because nothing has been saved in the start folder yet.
                                   std::filesystem::remove(start);
                                   std::filesystem::create_directory_symlink(decoy, start);
                                 },
                                 "Invalid filename", ""},
                    // The folder that was opened can hold nothing any more; the one the user made
                    // again under its name takes the file.
                    FolderChange{"removed and made again",
                                 [](const auto& start, const auto&) {
                                   std::filesystem::remove(start);
                                   // A real folder under the old name is accepted as a
                                   // replacement, in contrast to the link in the case before,
                                   // where the save must fail.
                                   std::filesystem::create_directory(start);
                                 },
                                 "", "start"}),
    [](const testing::TestParamInfo<FolderChange>& info) {
      // GoogleTest needs unique parameter names without spaces or punctuation, so "removed and
      // made again" becomes "removedandmadeagain".
      std::string name;
      for (const char* c = info.param.name; *c; ++c) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      }
      return name;
    });

// (A full disk is a case of the fault tests.)
TEST_F(Settings, ALinkToADeviceIsNeitherFollowedNorReplaced) {
  // Writes to /dev/full fail as on a full disk, so a save that followed the link would fail with
  // another message than the one about links expected below.
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  std::filesystem::create_symlink("/dev/full", Path("VNX.INI"));
  ViewedSession s;
  EXPECT_EQ(FailureOf([&] { s.SaveSettings(); }),
            "VNX.INI in " + dir_.string() +
                " is a symbolic link, and Vornix does not write through links: the settings "
                "were not saved and the link is left as it is");
  EXPECT_TRUE(std::filesystem::is_symlink(Path("VNX.INI")));
}

TEST_F(Settings, ASaveThatFailsChangesNothingInTheSession) {
  // A directory in the file's place makes the save fail for any user, so the test does not depend
  // on access rights.
  std::filesystem::create_directory(Path("VNX.INI"));
  ViewedSession s;
  // Fills the session before the snapshot, so that the comparison covers more than the state of a
  // new session, which a reset would also produce.
  testing_session::Populate(s);
  const auto before = StateOf(s);
  EXPECT_THROW(s.SaveSettings(), Error);
  EXPECT_EQ(StateOf(s), before);
}

}  // namespace
}  // namespace vornix
