// The journal on disk through the session: restoring after a close, a start that does
// not restore, damaged journals set aside, a second copy on the same folder, the
// write-behind of simulated spins, compaction and a write that fails.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "errors/error.hpp"
#include "files/history_file.hpp"
#include "record/journal.hpp"
#include "record/journal_format.hpp"
#include "session_state.hpp"
#include "tests/common/file_fixture.hpp"
#include "tests/history/viewed_session.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing_files::Names;
using testing_files::ReadBytes;
using testing_files::WriteBytes;
using testing_session::Counters;
using testing_session::HistoryTexts;

// Runs sessions on one data folder under the test's temporary directory, closes them, starts new
// ones there and compares histories, totals, counters and raw file bytes. Start opens a session
// and leaves the outcome in started_, which the next Start overwrites. A session holds the
// folder's lock while it lives, so a test ends one, by scope or reset, before the next may
// restore. Time stands still unless a test moves now_, which makes the write-behind repeatable.
class JournalFile : public testing_files::TempDirTest {
 protected:
  std::string Folder() const { return Path("data").string(); }
  fs::path JournalPath() const { return Path("data") / Journal::kFileName; }

  // A session as the window starts one: the wheel from the settings, then the journal.
  std::unique_ptr<ViewedSession> Start(bool restore = true, std::string* message = nullptr) {
    // The clock reads now_ through this, so a test that changes now_ moves time for a session
    // already running. The fixture must outlive the session.
    auto s = std::make_unique<ViewedSession>([] { return 99u; }, [this] { return now_; });
    s->SelectWheel(WheelKind::American);
    started_ = s->StartJournal(Folder(), restore);
    // A test that expects trouble passes message and checks the text itself. Without it, a plain
    // Start() also asserts that the journal opened with no complaint.
    if (message) {
      *message = started_.problem;
    } else {
      EXPECT_EQ(started_.problem, "");
    }
    return s;
  }

  // The files in the data folder other than the journal and its lock.
  std::vector<std::string> Others() const {
    // Names that remain here are files put aside, such as a damaged journal, so an empty result
    // shows that nothing was.
    std::vector<std::string> others;
    for (const std::string& n : Names(Path("data"))) {
      if (n != Journal::kFileName && n != Journal::kLockName) others.push_back(n);
    }
    return others;
  }

  std::int64_t now_ = 0;
  JournalStarted started_;  // what the last Start's journal start told
};

// History is newest first and 37 reads as "00". Before the removal it is 12, 17, 00, 0, 5;
// RemoveSpin(1) drops 17, and the correction turns 12 at index 0 into 13. Clear all empties the
// record and Undo brings back 13, 00, 0, 5.
TEST_F(JournalFile, TheNextStartRestoresEveryChangeAfterAClose) {
  {
    auto s = Start();
    EXPECT_TRUE(s->Scored().Journalled());
    for (int v : {5, 0, 37, 17}) s->EnterSpin(static_cast<SpinValue>(v));
    s->ClickWheel(WheelKind::European);
    s->EnterSpin(12);
    s->RemoveSpin(1);
    ASSERT_TRUE(s->CorrectSpin(0, "13"));
    s->ClearAll();
    s->Undo();
  }
  auto again = Start();
  EXPECT_EQ(started_.restoredSpins, 4u);
  EXPECT_EQ(HistoryTexts(*again), (std::vector<std::string>{"13", "00", "0", "5"}));
  EXPECT_EQ(again->TotalText(), "4");
  // The undo and redo steps come back with the spins: the correction can still be undone and the
  // undone Clear all done again.
  EXPECT_EQ(UndoCaption(*again), "Undo correction of 12 to 13");
  EXPECT_EQ(RedoCaption(*again), "Redo Clear all");
  // The restored spin 13 was scored on the European wheel, as it was entered.
  ViewedSession byHand;
  byHand.SelectWheel(WheelKind::American);
  for (int v : {5, 0, 37}) byHand.EnterSpin(static_cast<SpinValue>(v));
  byHand.SelectWheel(WheelKind::European);
  byHand.EnterSpin(13);
  EXPECT_EQ(Counters(*again), Counters(byHand));
  EXPECT_TRUE(Others().empty());
}

TEST_F(JournalFile, AStartWithoutRestoringKeepsTheLastRecordAside) {
  {
    auto s = Start();
    s->EnterSpin(7);
  }
  const std::string before = ReadBytes(JournalPath());
  // Declining the restore moves the old journal to kPreviousName unchanged, which the byte
  // comparison with before shows.
  auto s = Start(false);
  EXPECT_EQ(s->Scored().Store().TotalSpins(), 0);
  EXPECT_EQ(started_.restoredSpins, 0u);
  EXPECT_EQ(ReadBytes(Path("data") / Journal::kPreviousName), before);
  // And what this run records is kept from now on.
  s->EnterSpin(8);
  // The session must end first, or the next Start would find the folder in use and run without a
  // journal. Only 8 comes back, as 7 stayed in the file put aside.
  s.reset();
  EXPECT_EQ(HistoryTexts(*Start()), std::vector<std::string>{"8"});
}

// One way to spoil a journal, with what must survive it: restored is the sound part before the
// damage, empty when nothing can be read.
struct DamageCase {
  const char* name;
  // The bad file's bytes, made from a sound journal of the spins 1, 2, 3.
  std::function<std::string(const std::string& sound)> bytes;
  std::vector<std::string> restored;  // history, newest first
  const char* says;                   // part of the message
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of DamageCase.
// Failures then show the case's name instead of the object's raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.name;
}

class DamagedJournal : public JournalFile, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedJournal, IsSetAsideWithAMessageAndItsSoundPartRestored) {
  {
    auto s = Start();
    for (int v : {1, 2, 3}) s->EnterSpin(static_cast<SpinValue>(v));
  }
  const std::string bad = GetParam().bytes(ReadBytes(JournalPath()));
  // Written after the first session has closed, so nothing of that session's can land on top of
  // the bad bytes.
  WriteBytes(JournalPath(), bad);

  std::string message;
  auto s = Start(true, &message);
  EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
  EXPECT_EQ(HistoryTexts(*s), GetParam().restored);
  EXPECT_TRUE(s->Scored().Journalled());

  // The bad file is kept byte for byte under a new name that the message gives.
  const auto others = Others();
  ASSERT_EQ(others.size(), 1u);
  EXPECT_EQ(others[0].rfind("record.damaged-", 0), 0u) << others[0];
  EXPECT_EQ(ReadBytes(Path("data") / others[0]), bad);
  EXPECT_NE(message.find(others[0]), std::string::npos) << message;

  // The new journal is sound and goes on from the restored record.
  s->EnterSpin(9);
  s.reset();
  std::string second;
  auto again = Start(true, &second);
  // An empty message here shows that the damage was dealt with once and not carried over into the
  // new journal.
  EXPECT_EQ(second, "");
  auto expected = GetParam().restored;
  expected.insert(expected.begin(), "9");
  EXPECT_EQ(HistoryTexts(*again), expected);
}

// The torn case cuts three bytes off the end, which spoils only the entry of spin 3, so 2 and 1
// remain.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedJournal,
    testing::Values(
        DamageCase{"torn_last_entry",
                   [](const std::string& sound) { return sound.substr(0, sound.size() - 3); },
                   {"2", "1"},
                   "not completely written"},
        DamageCase{"flipped_byte_in_the_second_spin",
                   [](const std::string& sound) {
                     std::string b = sound;
                     // Spins entered by hand keep their times.
                     constexpr std::size_t kSpinEntry = journal_bytes::kEntryOverhead +
                                                        journal_bytes::kSpin + journal_bytes::kTime;
                     // Stepping back one entry passes spin 3, and five bytes more lands inside the
                     // entry of spin 2, fifth from its end. Restoring stops there, so spin 3 is
                     // not brought back although its own bytes are intact; only 1 is. The sum
                     // holds only while the last entry is one timed spin.
                     b[b.size() - kSpinEntry - 5] ^= 0x01;
                     return b;
                   },
                   {"1"},
                   "is damaged"},
        DamageCase{"random_bytes",
                   [](const std::string&) {
                     // The bytes follow a fixed formula (11, 48, 85 and so on), so the case is the
                     // same on every run.
                     std::string b;
                     for (int i = 0; i < 300; ++i) b.push_back(static_cast<char>(i * 37 + 11));
                     return b;
                   },
                   {},
                   "is not a Vornix journal"},
        DamageCase{"history_file",
                   [](const std::string&) { return std::string("5\r\n17\r\n"); },
                   {},
                   "is not a Vornix journal"},
        DamageCase{"empty_file",
                   [](const std::string&) { return std::string(); },
                   {},
                   "not completely written"},
        DamageCase{"newer_format",
                   [](const std::string& sound) {
                     // Only the header changes and the entries behind it stay sound, yet nothing
                     // is restored: an unknown version rules out the whole file.
                     return JournalHeader(kJournalVersion + 1) + sound.substr(kJournalHeaderSize);
                   },
                   {},
                   "newer version"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JournalFile, SettingAsideNeverReplacesAnEarlierBadFile) {
  std::string problem;
  const auto folder = JournalFolder::Open(Folder(), &problem);
  ASSERT_TRUE(folder) << problem;
  WriteBytes(JournalPath(), "first");
  // Both calls come right after each other under the same original name, so the new name has to
  // differ even for files set aside at nearly the same moment.
  const std::string a = folder->SetAside(Journal::kFileName);
  WriteBytes(JournalPath(), "second");
  const std::string b = folder->SetAside(Journal::kFileName);
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_NE(a, b);
  EXPECT_EQ(ReadBytes(Path("data") / a), "first");
  EXPECT_EQ(ReadBytes(Path("data") / b), "second");
  EXPECT_FALSE(fs::exists(JournalPath()));
}

TEST_F(JournalFile, ASecondCopyRunsWithoutAutosaveAndLeavesTheFirstsJournalAlone) {
  auto first = Start();
  first->EnterSpin(4);
  std::string message;
  auto second = Start(true, &message);
  EXPECT_FALSE(second->Scored().Journalled());
  EXPECT_NE(message.find("Another copy of Vornix"), std::string::npos) << message;
  EXPECT_NE(message.find("without autosave"), std::string::npos) << message;
  EXPECT_EQ(second->Scored().Store().TotalSpins(), 0) << "the second copy restores nothing";
  const std::string before = ReadBytes(JournalPath());
  second->EnterSpin(30);
  second->ClearAll();
  second.reset();  // its end must not take the first copy's lock away
  // Checked after the second session has ended, so neither its spin, its clearing nor its closing
  // may have touched the file.
  EXPECT_EQ(ReadBytes(JournalPath()), before);

  first->EnterSpin(6);
  first.reset();
  EXPECT_EQ(HistoryTexts(*Start()), (std::vector<std::string>{"6", "4"}));
}

TEST_F(JournalFile, SimulatedSpinsReachTheFileWithinAQuarterSecond) {
  auto s = Start();
  s->NewSimulation();
  const auto size = [&] { return fs::file_size(JournalPath()); };
  const auto start = size();
  for (int i = 0; i < 10; ++i) s->Tick();
  // now_ has not moved during these ten ticks, so no flush is due yet.
  EXPECT_EQ(size(), start) << "simulated spins wait in memory";
  now_ += Journal::kFlushMs;
  s->Tick();
  EXPECT_GT(size(), start);
  const auto flushed = size();
  // A hand spin writes at once, and the simulated spins before it go first.
  s->Tick();
  s->EnterSpin(21);
  EXPECT_GT(size(), flushed);
  s->Stop();
  const auto record = s->Scored().Record();
  s.reset();
  EXPECT_TRUE(Start()->Scored().Record() == record);
}

TEST_F(JournalFile, StopWritesTheWaitingSimulatedSpins) {
  auto s = Start();
  s->NewSimulation();
  for (int i = 0; i < 5; ++i) s->Tick();
  // The clock never advanced, so the five spins can have reached the file only through Stop.
  s->Stop();
  // Copied while the session still runs: as a crash now would leave it.
  fs::create_directories(Path("copy"));
  fs::copy_file(JournalPath(), Path("copy") / Journal::kFileName);
  ViewedSession restored;
  // The copy sits in a folder of its own because the running session still holds the lock on the
  // first one.
  const JournalStarted started = restored.StartJournal(Path("copy").string(), true);
  EXPECT_EQ(started.problem, "");
  EXPECT_EQ(started.restoredSpins, 5u);
}

TEST_F(JournalFile, FullRecordsInTheUndoHistoryReadBackTheSame) {
  std::vector<SpinValue> many;
  for (int i = 0; i < 32767; ++i) many.push_back(static_cast<SpinValue>(i % 38));
  WriteBytes(Path("full.vns"), FormatHistory(many));
  auto s = Start();
  // Each round loads all 32767 spins and removes one, so the undo history fills with full-size
  // records. The last Undo takes back the twelfth removal, which is why 32767 spins are restored
  // and not 32766.
  for (int i = 0; i < 12; ++i) {
    s->Open(Path("full.vns").string());
    s->RemoveSpin(static_cast<std::size_t>(i));
  }
  s->Undo();
  const Record record = s->Scored().Record();
  s.reset();
  auto again = Start();
  EXPECT_TRUE(again->Scored().Record() == record);
  EXPECT_EQ(started_.restoredSpins, 32767u);
}

TEST_F(JournalFile, ManySmallChangesKeepTheFileSmall) {
  auto s = Start();
  s->EnterSpin(36);
  std::uintmax_t largest = 0;
  int compactions = 0;  // times the file got shorter
  // Each round enters a spin and takes it back, so the record stays at one spin while the journal
  // grows by the changes. Only compaction can make the file shorter from one round to the next.
  for (int i = 0; i < 150000; ++i) {
    const auto before = fs::file_size(JournalPath());
    s->EnterSpin(static_cast<SpinValue>(i % 37));
    s->Undo();
    const auto after = fs::file_size(JournalPath());
    compactions += after < before;
    largest = std::max(largest, after);
  }
  EXPECT_GE(compactions, 3);
  EXPECT_LT(largest, 2 * Journal::kCompactMinBytes);
  const Record record = s->Scored().Record();
  s.reset();
  EXPECT_TRUE(Start()->Scored().Record() == record);
}

TEST_F(JournalFile, AFailedWriteStopsAutosaveWithAMessageAndKeepsTheSpin) {
  auto s = Start();
  s->EnterSpin(1);
  // Files may grow no further: the next write fails (EFBIG instead of the signal).
  struct sigaction ignore {};
  // The default action of SIGXFSZ ends the process, which would take the whole test run with it.
  ignore.sa_handler = SIG_IGN;
  struct sigaction old {};
  sigaction(SIGXFSZ, &ignore, &old);
  rlimit was{};
  getrlimit(RLIMIT_FSIZE, &was);
  rlimit tight = was;
  // With the limit at the present size, not one byte more can be appended. Only the soft limit is
  // lowered, so the old value can be set again afterwards.
  tight.rlim_cur = fs::file_size(JournalPath());
  setrlimit(RLIMIT_FSIZE, &tight);
  std::string message;
  try {
    s->EnterSpin(2);
  } catch (const Error& e) {
    message = e.what();
  }
  // The limit and the signal action apply to the whole process, so both are put back before the
  // checks and before the later Start writes its files. The catch above makes sure an Error does
  // not skip this.
  setrlimit(RLIMIT_FSIZE, &was);
  sigaction(SIGXFSZ, &old, nullptr);

  EXPECT_NE(message.find("Autosave has stopped"), std::string::npos) << message;
  EXPECT_FALSE(s->Scored().Journalled());
  EXPECT_EQ(s->Scored().Store().TotalSpins(), 2) << "the spin itself is counted";
  // Autosave is already off, so this spin is not written and cannot fail in the same way.
  EXPECT_NO_THROW(s->EnterSpin(3));
  s.reset();
  // The file holds what was written before the failure.
  EXPECT_EQ(HistoryTexts(*Start()), std::vector<std::string>{"1"});
}

TEST_F(JournalFile, AFolderThatCannotBeMadeMeansNoAutosaveAndNoCrash) {
  WriteBytes(Path("data"), "a file where the folder should be");
  std::string message;
  auto s = Start(true, &message);
  EXPECT_FALSE(s->Scored().Journalled());
  EXPECT_NE(message.find("without autosave"), std::string::npos) << message;
  s->EnterSpin(5);
  EXPECT_EQ(s->Scored().Store().TotalSpins(), 1);
  // The session must leave whatever occupies the folder's name as it was, neither removing nor
  // overwriting it.
  EXPECT_EQ(ReadBytes(Path("data")), "a file where the folder should be");
}

}  // namespace
}  // namespace vornix
