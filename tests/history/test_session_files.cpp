// Save, Open and Delete of history files through the session, with every failure path.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "errors/error.hpp"
#include "files/replay.hpp"
#include "session_state.hpp"
#include "statistics/statistics_store.hpp"
#include "tests/common/file_fixture.hpp"
#include "tests/history/viewed_session.hpp"

namespace vornix {
namespace {

using namespace std::string_literals;
using testing_files::Names;
using testing_files::ReadBytes;
using testing_files::Unprivileged;
using testing_files::WriteBytes;
using testing_session::Counters;
using testing_session::HistoryTexts;
using testing_session::Populate;
using testing_session::StateOf;

// The message a command fails with; empty when it does not fail.
template <typename Command>
std::string FailureOf(Command&& command) {
  // Only Error is caught. An exception of another type leaves the helper and fails the test, so it
  // can't pass for a refusal with an odd message.
  try {
    command();
  } catch (const Error& e) {
    return e.what();
  }
  // Since success gives an empty string, comparing the result with an expected message also
  // catches a command that should have failed and didn't.
  return {};
}

// Works in the fixture's own folder: a bare name such as "old.vns" given to Save, Open or Delete
// and Path("old.vns") reach the same file, so the tests mix both forms.
class HistoryFiles : public testing_files::WorkingDirTest {
 protected:
  // A session in use, with a simulation running, to show what a failure leaves alone.
  static void Busy(ViewedSession& s) {
    // Recorded spins come first and the simulation starts on top of them, so a state comparison
    // covers both.
    Populate(s);
    s.NewSimulation();
    // Nine ticks advance the simulation without ending it; the test that opens a file over a
    // running simulation asserts this.
    for (int i = 0; i < 9; ++i) s.Tick();
  }
  // The expected text for messages: a file given by its bare name is still reported with its whole
  // path.
  std::string Full(const std::string& name) const { return Path(name).string(); }
};

TEST_F(HistoryFiles, SaveWritesTheSpinsNewestFirstWithCrLf) {
  ViewedSession s;
  s.SelectWheel(WheelKind::American);
  // Entered oldest first, with 37 standing for 00, so the file below must read 00, 0, 5.
  for (int v : {5, 0, 37}) s.EnterSpin(static_cast<SpinValue>(v));
  const auto before = StateOf(s);
  SaveHistoryFile(s, Full("spins.vns"));
  EXPECT_EQ(ReadBytes(Path("spins.vns")), "00\r\n0\r\n5\r\n");
  EXPECT_EQ(StateOf(s), before);
}

TEST_F(HistoryFiles, SavingAnEmptyHistoryWritesAnEmptyFile) {
  ViewedSession s;
  SaveHistoryFile(s, "empty.vns");
  ASSERT_TRUE(std::filesystem::exists(Path("empty.vns")));
  EXPECT_EQ(std::filesystem::file_size(Path("empty.vns")), 0u);
}

TEST_F(HistoryFiles, SaveReplacesAnExistingFileAndLeavesNothingElseBehind) {
  // The old contents are longer than the new ones, so a save that wrote over them without cutting
  // the file would leave old lines after the 9.
  WriteBytes(Path("old.vns"), "1\r\n2\r\n3\r\n4\r\n");
  ::chmod(Path("old.vns").c_str(), 0640);
  ViewedSession s;
  s.SelectWheel(WheelKind::American);
  s.EnterSpin(9);
  SaveHistoryFile(s, "old.vns");
  EXPECT_EQ(ReadBytes(Path("old.vns")), "9\r\n");
  // The folder must hold this one name: a helper file left over from the replacement would show up
  // here.
  EXPECT_EQ(Names(dir_), (std::set<std::string>{"old.vns"}));
  struct stat st {};
  ASSERT_EQ(::stat(Path("old.vns").c_str(), &st), 0);
  // The mask drops the file type bits and keeps the permissions. The replaced file must still have
  // the 0640 set above, not the default mode of a newly created file.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(HistoryFiles, OpenReplaysOldestFirstAsIfClicked) {
  WriteBytes(Path("spins.vns"), "00\r\n0\r\n5\r\n");
  ViewedSession clicked;
  clicked.SelectWheel(WheelKind::American);
  // The same spins as in the file but in reverse, because the file lists the newest first and
  // clicks go oldest first.
  for (int v : {5, 0, 37}) clicked.EnterSpin(static_cast<SpinValue>(v));

  ViewedSession opened;
  opened.SelectWheel(WheelKind::American);
  // This spin must be gone after Open: the total is 3, not 4.
  opened.EnterSpin(12);
  opened.Open(Full("spins.vns"));
  EXPECT_EQ(opened.TotalText(), "3");
  EXPECT_EQ(HistoryTexts(opened), (std::vector<std::string>{"00", "0", "5"}));
  EXPECT_TRUE(opened.HistoryListVisible());
  EXPECT_EQ(testing_session::StagingTexts(opened), (std::vector<std::string>{"00", "0", "5"}));
  EXPECT_EQ(Counters(opened), Counters(clicked));
  EXPECT_EQ(testing_session::LabelTexts(opened), testing_session::LabelTexts(clicked));
}

// The bytes are a std::string rather than a C string, so that a case can hold a NUL.
struct VariantCase {
  const char* what;
  std::string bytes;
};

// GoogleTest finds this overload through the argument's namespace and shows the short description
// in place of the raw bytes.
void PrintTo(const VariantCase& c, std::ostream* os) {
  *os << c.what;
}

class OpenLineEnds : public testing_files::WorkingDirTest,
                     public testing::WithParamInterface<VariantCase> {};

// Each variant is compared with a CR LF file of the same five spins, opened in a second session on
// the same wheel.
TEST_P(OpenLineEnds, ReplayTheSameAsCrLf) {
  WriteBytes(Path("crlf.vns"), "17\r\n00\r\n3\r\n0\r\n36\r\n");
  WriteBytes(Path("variant.vns"), GetParam().bytes);
  ViewedSession reference;
  ViewedSession variant;
  for (ViewedSession* s : {&reference, &variant}) s->SelectWheel(WheelKind::European);
  reference.Open("crlf.vns");
  variant.Open("variant.vns");
  EXPECT_EQ(HistoryTexts(variant), HistoryTexts(reference));
  EXPECT_EQ(Counters(variant), Counters(reference));
  // Two sessions that both replayed nothing would pass the comparisons above; the fixed total
  // rules that out.
  EXPECT_EQ(variant.TotalText(), "5");
}

// In the case with LF CR, the LF ends the 17 and the CR after it ends an empty line, so 00 is
// still read as a spin. The NUL case needs the s suffix: without it the string would be built from
// a char pointer and stop at the NUL, and the junk would never reach the file.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenLineEnds,
    testing::Values(VariantCase{"LF only", "17\n00\n3\n0\n36\n"},
                    VariantCase{"lone CR", "17\r00\r3\r0\r36\r"},
                    VariantCase{"no line end at the end", "17\r\n00\r\n3\r\n0\r\n36"},
                    VariantCase{"mixed", "17\n00\r3\r\n0\n36"},
                    VariantCase{"empty lines, LF CR among them",
                                "\r\n17\n\r00\r\n\r\n3\n0\n\n36\n"},
                    VariantCase{"37 for double zero", "17\r\n37\r\n3\r\n0\r\n36\r\n"},
                    VariantCase{"text after a NUL", "17\r\n00\r\n3\r\n0\r\n36\r\n\0junk\r\n"s}));

TEST_F(HistoryFiles, SaveThenOpenGivesTheSameRecordAndTheSameFile) {
  ViewedSession first;
  first.SelectWheel(WheelKind::American);
  // The fixed seed gives the same 3000 spins on each run. The remainder by 38 ranges over 0 to 37,
  // which takes in 00 as 37.
  std::mt19937 rng(11);
  for (int i = 0; i < 3000; ++i) first.EnterSpin(static_cast<SpinValue>(rng() % 38));
  SaveHistoryFile(first, "round.vns");

  ViewedSession second;
  second.SelectWheel(WheelKind::American);
  second.Open(Full("round.vns"));
  EXPECT_EQ(HistoryTexts(second), HistoryTexts(first));
  EXPECT_EQ(Counters(second), Counters(first));
  EXPECT_EQ(second.TotalText(), first.TotalText());
  // Saving the reopened record must give identical bytes, so a round trip neither reorders lines
  // nor changes how a spin is written.
  SaveHistoryFile(second, "again.vns");
  EXPECT_EQ(ReadBytes(Path("again.vns")), ReadBytes(Path("round.vns")));
}

// Both spellings are accepted on reading, but only 00 is written: a file holding 37 changes its
// text after one Open and Save.
TEST_F(HistoryFiles, ALine37ComesBackAsDoubleZero) {
  WriteBytes(Path("in.vns"), "37\r\n1\r\n");
  ViewedSession s;
  s.SelectWheel(WheelKind::American);
  s.Open("in.vns");
  EXPECT_EQ(HistoryTexts(s), (std::vector<std::string>{"00", "1"}));
  SaveHistoryFile(s, "out.vns");
  EXPECT_EQ(ReadBytes(Path("out.vns")), "00\r\n1\r\n");
}

TEST_F(HistoryFiles, DoubleZeroIsReplayedOnTheEuropeanWheelToo) {
  WriteBytes(Path("in.vns"), "00\r\n");
  ViewedSession s;
  s.SelectWheel(WheelKind::European);
  s.Open("in.vns");
  // Index 37 in the Numbers family is the counter of 00, and it counts even though the European
  // wheel has no such pocket.
  EXPECT_EQ(s.Scored().Store().Counter(BetFamily::Numbers, 37).Count, 1);
  // No tested run of the European wheel holds 00: the last sectors take it.
  EXPECT_EQ(s.Scored().Store().Counter(BetFamily::Sectors, 2).Count, 1);
  EXPECT_EQ(s.Scored().Store().Counter(BetFamily::Sectors, 5).Count, 1);
  EXPECT_EQ(s.Scored().Store().Counter(BetFamily::Sectors, 9).Count, 1);
}

TEST_F(HistoryFiles, OpeningAnEmptyFileLeavesTheEmptyStagingListShowing) {
  WriteBytes(Path("empty.vns"), "");
  ViewedSession s;
  // Starting from recorded spins and a running simulation makes the zeros below prove that opening
  // an empty file replaces the record instead of being ignored.
  Busy(s);
  s.Open("empty.vns");
  EXPECT_EQ(s.TotalText(), "0");
  EXPECT_EQ(testing_session::LabelTexts(s), std::vector<std::string>(kBetCount, "0"));
  EXPECT_FALSE(s.HistoryListVisible());
  EXPECT_TRUE(s.Staging().Items().empty());
  EXPECT_FALSE(s.Simulation().Running());
  EXPECT_FALSE(s.Simulation().IndicatorVisible());
  s.Run();  // Run shows the history list again
  EXPECT_TRUE(s.HistoryListVisible());
}

TEST_F(HistoryFiles, AFileOfOnlyEmptyLinesReplaysNothing) {
  // Three line ends, CR LF, CR LF and a lone LF, make three empty lines.
  WriteBytes(Path("blank.vns"), "\r\n\r\n\n");
  ViewedSession s;
  s.Open("blank.vns");
  EXPECT_EQ(s.TotalText(), "0");
  EXPECT_FALSE(s.HistoryListVisible());
  // The staging list keeps a row for each empty line although none of them is replayed, so its
  // size is no measure of the spins opened.
  EXPECT_EQ(testing_session::StagingTexts(s), (std::vector<std::string>{"", "", ""}));
  // One entered spin is enough to bring the history list back, as Run does after an empty file.
  s.EnterSpin(4);
  EXPECT_TRUE(s.HistoryListVisible());
}

TEST_F(HistoryFiles, OpenWhileTheSimulationRunsStopsItAndListsTheReplay) {
  WriteBytes(Path("in.vns"), "1\r\n2\r\n3\r\n");
  ViewedSession s;
  Busy(s);
  // Without a running simulation the checks after Open would hold trivially.
  ASSERT_TRUE(s.Simulation().Running());
  s.Open("in.vns");
  EXPECT_FALSE(s.Simulation().Running());
  EXPECT_FALSE(s.Simulation().StopVisible());
  EXPECT_EQ(HistoryTexts(s), (std::vector<std::string>{"1", "2", "3"}));
  // Just the three lines of the file count; what was recorded before Open is gone from the store.
  EXPECT_EQ(s.Scored().Store().TotalSpins(), 3);
}

TEST_F(HistoryFiles, ALongFileReplaysItsOldestSpinsUpToTheLimit) {
  std::string bytes;
  std::vector<std::string> lines;
  // One line more than the limit: 32768 lines against 32767 spins.
  for (int i = 0; i < StatisticsStore::SpinLimit + 1; ++i) {
    lines.push_back(SpinText(i % 38));
    bytes += lines.back() + "\r\n";
  }
  WriteBytes(Path("long.vns"), bytes);
  ViewedSession s;
  s.SelectWheel(WheelKind::American);
  // Going over the limit is no failure: Open replays what fits and reports the rest in its result.
  const OpenLeftOut opened = s.Open("long.vns");
  EXPECT_EQ(s.TotalText(), "32767");
  // The newest line, the first, is the one left out.
  EXPECT_EQ(HistoryTexts(s), std::vector<std::string>(lines.begin() + 1, lines.end()));
  // The staging list still shows the whole file, including the line that was not replayed.
  EXPECT_EQ(s.Staging().Items().size(), lines.size());
  // The first line is itself a "0", so the count starts after it: 863 lines read "0" (0, 38, up to
  // 32756) and 862 of them are replayed.
  EXPECT_EQ(s.Scored().Store().Counter(BetFamily::Numbers, 0).Count,
            std::count(lines.begin() + 1, lines.end(), "0"));
  EXPECT_EQ(opened.spinsLeftOut, 1u);
  // The free replay, with no session and no folder, gives the same figures.
  StatisticsStore alone;
  // std::get throws if the parse gave anything but contents, so a parse failure ends the test here
  // instead of comparing empty figures.
  ReplayInto(std::get<HistoryContents>(ParseHistory(bytes)), s.Wheel().order, alone);
  for (int i = 0; i < kBetCount; ++i) {
    EXPECT_EQ(alone.Counter(i), s.Scored().Store().Counter(i))
        << BetCatalogue()[static_cast<std::size_t>(i)].label;
  }
  // A file within the limit leaves nothing out.
  WriteBytes(Path("short.vns"), "5\r\n");
  EXPECT_EQ(s.Open("short.vns").spinsLeftOut, 0u);
}

// ---- Open's failures change nothing

TEST_F(HistoryFiles, OpenOfAMissingFileNamesItAndChangesNothing) {
  ViewedSession s;
  Busy(s);
  // Taken after Busy and before the failing call; a state read any later could already hold the
  // damage the test looks for.
  const auto before = StateOf(s);
  EXPECT_EQ(FailureOf([&] { s.Open("missing.vns"); }), "Cannot open file " + Full("missing.vns"));
  EXPECT_EQ(StateOf(s), before);
  // A missing folder on the way gives the same message as a missing file.
  EXPECT_EQ(FailureOf([&] { s.Open(Full("no/such/folder.vns")); }),
            "Cannot open file " + Full("no/such/folder.vns"));
  EXPECT_EQ(StateOf(s), before);
}

TEST_F(HistoryFiles, OpenOfAFolderOrAPipeFails) {
  std::filesystem::create_directory(Path("folder.vns"));
  // Nothing ever writes to this pipe, so an ordinary blocking open for reading would hang the
  // test.
  ASSERT_EQ(::mkfifo(Path("pipe.vns").c_str(), 0644), 0);
  ViewedSession s;
  Busy(s);
  const auto before = StateOf(s);
  // A folder is refused with the message of a file that cannot be opened, while the pipe below is
  // named as not being a regular file.
  EXPECT_EQ(FailureOf([&] { s.Open("folder.vns"); }), "Cannot open file " + Full("folder.vns"));
  // A FIFO is never waited on: opened without blocking, and refused.
  EXPECT_EQ(FailureOf([&] { s.Open("pipe.vns"); }),
            "'" + Full("pipe.vns") + "' is not a regular file");
  EXPECT_EQ(StateOf(s), before);
}

TEST_F(HistoryFiles, OpenOfAFileWithoutReadRightsFails) {
  // The contents are valid, so the missing read permission (mode 0200) is the only reason left for
  // Open to fail.
  WriteBytes(Path("secret.vns"), "1\r\n");
  ::chmod(Path("secret.vns").c_str(), 0200);
  ViewedSession s;
  Busy(s);
  const auto before = StateOf(s);
  // Created after the file and the session are ready, so that the setup runs with full rights.
  // Root is not held by permission bits, hence the skip when the rights cannot be made to bind.
  Unprivileged user;
  if (!user.Bound()) GTEST_SKIP() << "access rights do not bind this process";
  EXPECT_EQ(FailureOf([&] { s.Open("secret.vns"); }), "Cannot open file " + Full("secret.vns"));
  EXPECT_EQ(StateOf(s), before);
}

// The line counts from 1 and includes empty lines; the text is what the message quotes, which for
// a long line is a shortened form.
struct BadFileCase {
  std::string bytes;
  int line;
  std::string text;
};

void PrintTo(const BadFileCase& c, std::ostream* os) {
  *os << "line " << c.line;
}

class OpenBadLine : public testing_files::WorkingDirTest,
                    public testing::WithParamInterface<BadFileCase> {};

// A bad line anywhere must stop Open before it replays anything, so the running session is
// compared whole, not just its total.
TEST_P(OpenBadLine, NamesTheLineAndChangesNothing) {
  const BadFileCase& c = GetParam();
  WriteBytes(Path("bad.vns"), c.bytes);
  ViewedSession s;
  Populate(s);
  s.NewSimulation();
  s.Tick();
  const auto before = StateOf(s);
  EXPECT_EQ(FailureOf([&] { s.Open("bad.vns"); }), "Line " + std::to_string(c.line) + " of " +
                                                       Path("bad.vns").string() +
                                                       " is not a spin: '" + c.text + "'");
  EXPECT_EQ(StateOf(s), before);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenBadLine,
    testing::Values(BadFileCase{"5\r\n38\r\n0\r\n", 2, "38"}, BadFileCase{" 5\r\n", 1, " 5"},
                    BadFileCase{"5\r\n05\r\n", 2, "05"},
                    BadFileCase{"1\r\n2\r\n\r\nthree\r\n", 4, "three"},
                    BadFileCase{"1\n\r2\n-4", 4, "-4"}, BadFileCase{"7 \r\n", 1, "7 "},
                    // The bad line may be the oldest, which the replay would reach first,
                    // or the newest, which it would reach last.
                    BadFileCase{"x\r\n1\r\n2\r\n", 1, "x"}, BadFileCase{"1\r\n2\r\nx", 3, "x"},
                    // A file that is no history file at all gives a readable message.
                    BadFileCase{std::string(3000, 'z'), 1, std::string(40, 'z') + "..."}));

// ---- Save's failures

TEST_F(HistoryFiles, SaveIntoAMissingFolderCannotCreateTheFile) {
  ViewedSession s;
  Busy(s);
  const auto before = StateOf(s);
  EXPECT_EQ(FailureOf([&] { SaveHistoryFile(s, "missing/spins.vns"); }),
            "Cannot create file " + Full("missing/spins.vns"));
  // The message shows the path with its ".." resolved, and the folder need not exist for that.
  EXPECT_EQ(FailureOf([&] { SaveHistoryFile(s, Full("missing/../missing/x.vns")); }),
            "Cannot create file " + Full("missing/x.vns"));
  EXPECT_EQ(StateOf(s), before);
  // A failed save creates neither the missing folder nor a stray file.
  EXPECT_TRUE(Names(dir_).empty());
}

TEST_F(HistoryFiles, SaveOverAFolderOrUnderAFileCannotCreateTheFile) {
  std::filesystem::create_directory(Path("folder.vns"));
  // A regular file used below as if it were a folder, so the path under it can't be created.
  WriteBytes(Path("plain"), "x");
  ViewedSession s;
  s.EnterSpin(3);
  EXPECT_EQ(FailureOf([&] { SaveHistoryFile(s, "folder.vns"); }),
            "Cannot create file " + Full("folder.vns"));
  EXPECT_EQ(FailureOf([&] { SaveHistoryFile(s, "plain/x.vns"); }),
            "Cannot create file " + Full("plain/x.vns"));
  EXPECT_EQ(Names(dir_), (std::set<std::string>{"folder.vns", "plain"}));
}

// (A write that fails part-way, on a full filesystem, is a case of the fault tests.)
TEST_F(HistoryFiles, ADeviceIsNeverWritten) {
  // Writes to /dev/full fail for lack of space. The message expected below speaks of the file type
  // instead, so the refusal does not come from a failed write.
  if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  ViewedSession s;
  s.EnterSpin(3);
  EXPECT_EQ(FailureOf([&] { SaveHistoryFile(s, "/dev/full"); }),
            "'/dev/full' is not a regular file");
}

TEST_F(HistoryFiles, SaveOverAReadOnlyFileLeavesItWhole) {
  WriteBytes(Path("kept.vns"), "1\r\n2\r\n");
  ::chmod(Path("kept.vns").c_str(), 0444);
  ViewedSession s;
  s.EnterSpin(3);
  Unprivileged user;
  if (!user.Bound()) GTEST_SKIP() << "access rights do not bind this process";
  // The folder is writable, so the system would allow a new file to be renamed over this one. The
  // refusal therefore has to come from the rights of the file itself.
  EXPECT_EQ(FailureOf([&] { SaveHistoryFile(s, "kept.vns"); }),
            "Cannot create file " + Full("kept.vns"));
  EXPECT_EQ(ReadBytes(Path("kept.vns")), "1\r\n2\r\n");
  EXPECT_EQ(Names(dir_), (std::set<std::string>{"kept.vns"}));
}

TEST_F(HistoryFiles, SaveIntoAReadOnlyFolderCannotCreateTheFile) {
  std::filesystem::create_directory(Path("locked"));
  // The file has to be written before the folder is set to 0555, after which no entry can be added
  // to it.
  WriteBytes(Path("locked/kept.vns"), "1\r\n");
  ::chmod(Path("locked/kept.vns").c_str(), 0666);
  ::chmod(Path("locked").c_str(), 0555);
  ViewedSession s;
  s.EnterSpin(3);
  Unprivileged user;
  if (!user.Bound()) GTEST_SKIP() << "access rights do not bind this process";
  EXPECT_EQ(FailureOf([&] { SaveHistoryFile(s, "locked/new.vns"); }),
            "Cannot create file " + Full("locked/new.vns"));
  // A writable file in a folder that is not cannot be replaced as a whole either; its
  // old contents stay.
  EXPECT_EQ(FailureOf([&] { SaveHistoryFile(s, "locked/kept.vns"); }),
            "Cannot create file " + Full("locked/kept.vns"));
  EXPECT_EQ(ReadBytes(Path("locked/kept.vns")), "1\r\n");
  // No helper file may stay behind in the locked folder either.
  EXPECT_EQ(Names(Path("locked")), (std::set<std::string>{"kept.vns"}));
}

// ---- Delete

TEST_F(HistoryFiles, DeleteErasesTheFileAndLeavesTheSessionAlone) {
  ViewedSession s;
  Busy(s);
  s.Stop();
  SaveHistoryFile(s, "spins.vns");
  const auto before = StateOf(s);
  // The check alone erases nothing: the delete after it still finds the file.
  EXPECT_NO_THROW(CheckDeletable("spins.vns"));
  EXPECT_NO_THROW(DeleteHistoryFile("spins.vns"));
  EXPECT_FALSE(std::filesystem::exists(Path("spins.vns")));
  EXPECT_EQ(StateOf(s), before);
}

// Whether `command` fails with Delete's own failure, shown as "File I/O error.".
template <typename Command>
testing::AssertionResult FailsWithFileIo(Command command) {
  try {
    command();
  } catch (const Error& e) {
    // Both the code and the shown text must match, so another failure with the same wording, or a
    // file error with other wording, is reported as a mismatch.
    if (e.failure().code == FailureCode::FileIo && std::string(e.what()) == "File I/O error.") {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "another failure: " << e.what();
  }
  return testing::AssertionFailure() << "no failure";
}

TEST_F(HistoryFiles, DeleteOfWhatCannotBeErasedIsAFileIoError) {
  std::filesystem::create_directory(Path("folder.vns"));
  const ViewedSession s;
  for (const char* name : {"missing.vns", "folder.vns"}) {
    // The delete is tried without relying on the check before it: each of the two has to refuse on
    // its own.
    EXPECT_TRUE(FailsWithFileIo([&] { CheckDeletable(name); })) << name;
    EXPECT_TRUE(FailsWithFileIo([&] { DeleteHistoryFile(name); })) << name;
  }
  // The folder is empty, which matters because the standard remove functions erase an empty folder
  // as readily as a file.
  EXPECT_TRUE(std::filesystem::is_directory(Path("folder.vns")));
}

TEST_F(HistoryFiles, DeleteWithoutTheRightsKeepsTheFile) {
  std::filesystem::create_directory(Path("locked"));
  WriteBytes(Path("locked/kept.vns"), "1\r\n");
  WriteBytes(Path("secret.vns"), "1\r\n");
  ::chmod(Path("locked").c_str(), 0555);
  ::chmod(Path("secret.vns").c_str(), 0200);
  const ViewedSession s;
  Unprivileged user;
  if (!user.Bound()) GTEST_SKIP() << "access rights do not bind this process";
  // The check passes because the file itself is in order. Erasing needs write permission on the
  // folder, so the lack of it shows only in the delete that follows: a passed check is no promise
  // that the delete succeeds.
  EXPECT_NO_THROW(CheckDeletable("locked/kept.vns"));
  EXPECT_TRUE(FailsWithFileIo([&] { DeleteHistoryFile("locked/kept.vns"); }));
  EXPECT_EQ(ReadBytes(Path("locked/kept.vns")), "1\r\n");
  // The opposite case: the folder isn't locked, but the file can't be read (mode 0200), and the
  // check already refuses it.
  EXPECT_TRUE(FailsWithFileIo([&] { CheckDeletable("secret.vns"); }));
}

}  // namespace
}  // namespace vornix
