// The tables across a restart: each table's journal and the index beside them, damaged
// journals and indexes, a second copy on the same folder, closing and reopening.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "errors/error.hpp"
#include "record/journal.hpp"
#include "table/session.hpp"
#include "table/table_index.hpp"
#include "table/table_set.hpp"
#include "tests/common/file_fixture.hpp"

namespace vornix {
namespace {

namespace fs = std::filesystem;
using testing_files::Names;
using testing_files::ReadBytes;
using testing_files::WriteBytes;

// Plays runs of the program against a real folder and compares what a later run brings back with
// what an earlier one entered. Most tests call MakeThree, whose own run has ended when it returns,
// then start a ProgramRun on the same folder and read it through Names and Spins; between the two,
// files may be damaged, copied or compared byte by byte. Runs share nothing but that folder, and a
// live run holds the locks of its journals, so one must be destroyed before the next starts unless
// the test wants a second copy. Spins come oldest first, with 37 for the double zero.
std::vector<int> Spins(const Session& s) {
  std::vector<int> spins;
  const Record& record = s.Scored().Record();
  for (std::size_t i = 0; i < record.size(); ++i) spins.push_back(record.Spins()[i].value);
  return spins;
}

// One run of the program: the first table as the window makes it, and its set of tables.
struct ProgramRun {
  // The members are built before this body runs, so the set already refers to first when the wheel
  // is selected on it. The wheel comes before the journals, as in the window. An empty messages
  // list afterwards means that the start had nothing to report.
  explicit ProgramRun(const std::string& folder, bool restore = true) {
    first.SelectWheel(WheelKind::American);
    messages = tables.StartJournals(folder, restore);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < tables.size(); ++i) names.push_back(tables.InfoAt(i).name);
    return names;
  }
  Session first;
  // Declared after first because it refers to it: members are destroyed in reverse order, so the
  // set goes while the first table still exists. The lambda supplies the sessions of the further
  // tables.
  TableSet tables{first, "Main", [] { return std::make_unique<Session>(); }};
  std::vector<std::string> messages;
};

class TableJournals : public testing_files::WorkingDirTest {
 protected:
  std::string Folder() const { return Path("data").string(); }
  fs::path Data(const std::string& name) const { return Path("data") / name; }
  fs::path Index() const { return Data(TableSet::kIndexName); }
  // The run is held by pointer so that a test can end it at a chosen point with reset, which lets
  // go of the locks and makes room for the next start.
  std::unique_ptr<ProgramRun> Start(bool restore = true) {
    return std::make_unique<ProgramRun>(Folder(), restore);
  }
  // Three tables: the first (American, 5 0 37), "Left" European (1 2), "Right" American (00).
  void MakeThree() {
    // Local on purpose: when the function returns, the run ends, its locks go and the switch to
    // position 1 reaches the index. A failed ASSERT in here leaves this helper only, and the
    // calling test goes on.
    auto run = Start();
    ASSERT_EQ(run->messages, std::vector<std::string>{});
    TableSet& t = run->tables;
    for (SpinValue v : {5, 0, 37}) t.At(0).EnterSpin(v);
    // Add returns the position. The first table holds position 0 and id 0, so Left gets position 1
    // and id 1, and its journal is table-1.vnj; Right follows with 2.
    ASSERT_EQ(t.Add("Left", WheelKind::European), 1u);
    ASSERT_EQ(t.Add("Right", WheelKind::American), 2u);
    t.At(1).EnterSpin(1);
    t.At(1).EnterSpin(2);
    t.At(2).EnterSpin(37);
    t.SetFront(1);
  }
  std::set<std::string> Files() const { return Names(Path("data")); }
};

TEST_F(TableJournals, EachStemIsAJournalOfItsOwnWithItsOwnLock) {
  Session first;
  Session second;
  // With no stem given the journal is record.vnj; the stem table-1 gives table-1.vnj. Each has a
  // lock file beside it, so two sessions can share the folder.
  ASSERT_EQ(first.StartJournal(Folder(), true).problem, "");
  ASSERT_EQ(second.StartJournal(Folder(), true, "table-1").problem, "");
  EXPECT_TRUE(first.Scored().Journalled() && second.Scored().Journalled());
  first.SelectWheel(WheelKind::American);
  second.SelectWheel(WheelKind::American);
  first.EnterSpin(3);
  second.EnterSpin(4);
  // The same stem again is held by the one that has it.
  Session again;
  // The lock is refused even within one process, and the session that was refused goes on without
  // a journal.
  EXPECT_NE(again.StartJournal(Folder(), true, "table-1").problem.find("Another copy of Vornix"),
            std::string::npos);
  EXPECT_FALSE(again.Scored().Journalled());
  EXPECT_EQ(Files(), (std::set<std::string>{"record.vnj", "record.vnj.lock", "table-1.vnj",
                                            "table-1.vnj.lock"}));
  // A kill's leftover of one journal's rewrite goes at its own start, not at another's.
  for (const char* name : {".record.vnj.AbCdEf", ".table-1.vnj.AbCdEf", ".table-2.vnj.AbCdEf"}) {
    WriteBytes(Data(name), "left");
    // Access and modification times are put far into the past, so the files cannot pass for a
    // rewrite that is still going on.
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Data(name).c_str(), old, 0), 0);
  }
  const std::string before = ReadBytes(Data("table-1.vnj"));
  // Started again without restoring: the old file must move to the previous name byte for byte
  // before a new journal takes its place.
  second.StartJournal(Folder(), false, "table-1");
  EXPECT_EQ(ReadBytes(Data("table-1.previous.vnj")), before);
  // The session keeps its own record, which goes on in the new journal.
  EXPECT_EQ(Spins(second), std::vector<int>{4});
  EXPECT_EQ(Spins(first), std::vector<int>{3});
  // Of the three leftovers only the one of table-1 is gone, because only that journal was started
  // after they were written. The one of record stays until record.vnj is started again, and
  // table-2 has no session here.
  EXPECT_EQ(Files(), (std::set<std::string>{"record.vnj", "record.vnj.lock", "table-1.vnj",
                                            "table-1.vnj.lock", "table-1.previous.vnj",
                                            ".record.vnj.AbCdEf", ".table-2.vnj.AbCdEf"}));
}

TEST_F(TableJournals, OneTableLeavesTheFolderAsBefore) {
  {
    auto run = Start();
    run->tables.At(0).EnterSpin(7);
  }
  // No index is written for a run that never had a second table, and the lock file goes with the
  // end of the run, so the journal is alone in the folder.
  EXPECT_EQ(Files(), std::set<std::string>{Journal::kFileName});
  auto run = Start();
  EXPECT_EQ(run->tables.size(), 1u);
  EXPECT_EQ(Spins(run->tables.At(0)), std::vector<int>{7});
}

TEST_F(TableJournals, TablesComeBackWithNamesOrderWheelsAndRecords) {
  MakeThree();
  EXPECT_EQ(Files(), (std::set<std::string>{"record.vnj", "table-1.vnj", "table-2.vnj",
                                            TableSet::kIndexName}));
  auto run = Start();
  EXPECT_EQ(run->messages, std::vector<std::string>{});
  TableSet& t = run->tables;
  EXPECT_EQ(run->Names(), (std::vector<std::string>{"Main", "Left", "Right"}));
  // The restart fills the caller's own Session and does not put another in its place, so pointers
  // to the first table stay good.
  EXPECT_EQ(&t.At(0), &run->first);
  EXPECT_EQ(t.Front(), 1u);
  EXPECT_EQ(Spins(t.At(0)), (std::vector<int>{5, 0, 37}));
  EXPECT_EQ(Spins(t.At(1)), (std::vector<int>{1, 2}));
  EXPECT_EQ(Spins(t.At(2)), (std::vector<int>{37}));
  EXPECT_EQ(t.At(1).Wheel().selected, WheelKind::European);
  EXPECT_EQ(t.At(2).Wheel().selected, WheelKind::American);
  // The store's totals are rebuilt from the journal as well, not just the list of spins.
  EXPECT_EQ(t.At(1).Scored().Store().TotalSpins(), 2);
  // Each table's history list is rebuilt from its own record.
  EXPECT_EQ(t.At(1).Scored().History().size(), 2u);
}

TEST_F(TableJournals, EveryChangeOfTheSetIsInTheIndexAtOnce) {
  MakeThree();
  {
    auto run = Start();
    TableSet& t = run->tables;
    // Main, Left, Right becomes Left, Right, Main. The calls below use the new positions: 0 is
    // Left, 1 is Right and 2 is Main.
    t.Move(0, 2);
    t.SetFront(2);
    t.Rename(0, "Left wheel");
    t.At(1).SelectWheel(WheelKind::European);
    // Selecting a wheel acts on the session; this call tells the set, which keeps the wheel in its
    // index. Whoever selects a wheel on a further table has to make both calls.
    t.WheelChanged(1);
    // Killed here: nothing is written at the end of a run that was not written already.
    const std::string index = ReadBytes(Index());
    run.reset();
    EXPECT_EQ(ReadBytes(Index()), index);
  }
  auto run = Start();
  EXPECT_EQ(run->Names(), (std::vector<std::string>{"Left wheel", "Right", "Main"}));
  EXPECT_EQ(run->tables.Front(), 2u);
  EXPECT_EQ(&run->tables.At(2), &run->first);
  EXPECT_EQ(run->tables.At(1).Wheel().selected, WheelKind::European);
  // The recorded 37 stays although the table is now on a European wheel, which has no double zero:
  // a change of wheel does not touch the record.
  EXPECT_EQ(Spins(run->tables.At(1)), (std::vector<int>{37}));
}

TEST_F(TableJournals, ASwitchIsWrittenWithTheNextChangeAFlushOrTheEnd) {
  MakeThree();  // Left (position 1) in front
  // The run is a temporary that lives to the end of the return statement, so the front is read
  // first and the locks are gone before the caller starts another run.
  const auto frontAfterRestart = [&] { return Start()->tables.Front(); };
  struct Case {
    const char* name;
    std::function<void(TableSet&)> then;  // after the switch to the last table
    std::size_t front;                    // the front the next start finds
  } cases[] = {
      {"nothing more (a kill)", [](TableSet&) {}, 1},
      {"a rename", [](TableSet& t) { t.Rename(0, "Main table"); }, 2},
      {"a flush", [](TableSet& t) { t.FlushJournals(); }, 2},
  };
  for (const Case& c : cases) {
    {
      auto run = Start();
      // Puts position 1 in front again and lets the end of the run save it, since the case before
      // may have left position 2 in the index.
      run->tables.SetFront(1);
    }
    ASSERT_EQ(frontAfterRestart(), 1u);
    const std::string before = ReadBytes(Index());
    {
      auto run = Start();
      run->tables.SetFront(2);
      // A switch itself waits for no disk.
      EXPECT_EQ(ReadBytes(Index()), before) << c.name;
      // The two changes that write the index carry the waiting switch along, so the copy made next
      // already has position 2. With nothing more done, the copy still says 1.
      c.then(run->tables);
      // As a kill finds the folder.
      fs::copy(Path("data"), Path("killed"), fs::copy_options::recursive);
    }
    // The run has ended by now and written the switch into data. That folder is thrown away for
    // the copy taken while the run was alive, lock files included, which is the state a kill
    // leaves behind.
    fs::remove_all(Path("data"));
    fs::rename(Path("killed"), Path("data"));
    EXPECT_EQ(frontAfterRestart(), c.front) << c.name;
  }
  // The end of a run writes it too.
  {
    auto run = Start();
    run->tables.SetFront(2);
  }
  EXPECT_EQ(frontAfterRestart(), 2u);
}

TEST_F(TableJournals, ADeferredStartRestoresTheFirstAndTheFrontTableAndTheRestOnRequest) {
  MakeThree();  // Main (5 0 37), Left European (1 2) in front, Right (37)
  const std::string right = ReadBytes(Data("table-2.vnj"));
  Session first;
  first.SelectWheel(WheelKind::American);
  TableSet t(first, "Main", [] { return std::make_unique<Session>(); });
  // The second argument asks for restoring, the third for deferring it: only the first table and
  // the one in front read their journals now, the others wait as pending.
  ASSERT_EQ(t.StartJournals(Folder(), true, true), std::vector<std::string>{});
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t.InfoAt(2).name, "Right");
  EXPECT_FALSE(t.Pending(0));
  EXPECT_FALSE(t.Pending(1));
  EXPECT_TRUE(t.Pending(2));
  EXPECT_EQ(Spins(t.At(0)), (std::vector<int>{5, 0, 37}));
  EXPECT_EQ(Spins(t.At(1)), (std::vector<int>{1, 2}));
  // A pending table already has its tab, name and wheel from the index, but its session is empty
  // until its journal is read. An empty record here does not mean that the table has no spins.
  EXPECT_EQ(Spins(t.At(2)), std::vector<int>{});
  EXPECT_EQ(t.At(2).Wheel().selected, WheelKind::American);
  // The pending table's journal is untouched and unlocked while it waits, whatever is done
  // with its tab.
  t.Move(2, 0);
  // The move has put Right at position 0, so from here on 0 means the pending table.
  t.Rename(0, "Right wheel");
  EXPECT_EQ(ReadBytes(Data("table-2.vnj")), right);
  EXPECT_EQ(Files().count("table-2.vnj.lock"), 0u);
  // The journal is found by the table's id and not by position or name: the table is now first and
  // called Right wheel, yet it reads table-2.vnj.
  EXPECT_EQ(t.RestorePending(0), std::vector<std::string>{});
  EXPECT_FALSE(t.Pending(0));
  EXPECT_EQ(Spins(t.At(0)), std::vector<int>{37});
  EXPECT_TRUE(t.At(0).Scored().Journalled());
  // Once restored, nothing more.
  EXPECT_EQ(t.RestorePending(0), std::vector<std::string>{});
  EXPECT_EQ(Spins(t.At(0)), std::vector<int>{37});
}

// What the window's notice line tells after a start: the spins that the open tables'
// journals brought back, a table restored later included and a closed one left out, and
// the first table's note of a lock that no running copy held.
TEST_F(TableJournals, TheRestoredSpinsAreCountedOverTheOpenTablesAsTheyComeBack) {
  MakeThree();  // Main (5 0 37), Left European (1 2) in front, Right (37)
  {
    auto run = Start();
    // Three spins of Main, two of Left and one of Right.
    EXPECT_EQ(run->tables.RestoredSpins(), 6u);
    EXPECT_EQ(run->tables.JournalNotice(), "");
  }
  // This content names no running holder, so the start takes the lock over. It tells so through
  // JournalNotice and not through the returned messages, which stay empty.
  WriteBytes(Data(Journal::kLockName), "garbage");
  Session first;
  first.SelectWheel(WheelKind::American);
  TableSet t(first, "Main", [] { return std::make_unique<Session>(); });
  ASSERT_EQ(t.StartJournals(Folder(), true, true), std::vector<std::string>{});
  EXPECT_NE(t.JournalNotice().find("no running copy"), std::string::npos) << t.JournalNotice();
  EXPECT_EQ(t.RestoredSpins(), 5u);  // Right waits
  EXPECT_EQ(t.RestorePending(2), std::vector<std::string>{});
  EXPECT_EQ(t.RestoredSpins(), 6u);
  ASSERT_TRUE(t.Close(1));
  // Left takes its two spins out of the count, 6 - 2 = 4. Reopening it at the end of the row adds
  // them again.
  EXPECT_EQ(t.RestoredSpins(), 4u);
  ASSERT_EQ(t.ReopenClosed(), 2u);
  EXPECT_EQ(t.RestoredSpins(), 6u);
  ASSERT_EQ(t.Add("New", WheelKind::American), 3u);  // a new table starts empty
  EXPECT_EQ(t.RestoredSpins(), 6u);
}

TEST_F(TableJournals, APendingTableIsRestoredBeforeItComesToTheFrontOrCloses) {
  MakeThree();
  {
    auto run = Start();
    // Main has to be in front for this test. With Left in front, as MakeThree leaves it, the
    // deferred start would restore Left at once and only Right would be pending.
    run->tables.SetFront(0);
  }
  {
    Session first;
    TableSet t(first, "Main", [] { return std::make_unique<Session>(); });
    ASSERT_EQ(t.StartJournals(Folder(), true, true), std::vector<std::string>{});
    ASSERT_TRUE(t.Pending(1) && t.Pending(2));
    t.SetFront(2);
    EXPECT_FALSE(t.Pending(2));
    EXPECT_EQ(Spins(t.At(2)), std::vector<int>{37});
    // Left is still pending when it is closed. Its spins must be back after the reopen, at
    // position 2 behind Main and Right.
    ASSERT_TRUE(t.Close(1));
    ASSERT_EQ(t.ReopenClosed(), 2u);
    EXPECT_EQ(Spins(t.At(2)), (std::vector<int>{1, 2}));
    // Closed once more so that the run ends with Left among the closed tables, where the next run
    // has to find it with its two spins.
    t.Close(2);
  }
  auto run = Start();
  EXPECT_EQ(run->Names(), (std::vector<std::string>{"Main", "Right"}));
  ASSERT_EQ(run->tables.ReopenClosed(), 2u);
  EXPECT_EQ(Spins(run->tables.At(2)), (std::vector<int>{1, 2}));
}

TEST_F(TableJournals, ADeferredStartWithoutRestoringKeepsTheLastRecordAsideWhenRestored) {
  MakeThree();
  const std::string right = ReadBytes(Data("table-2.vnj"));
  Session first;
  TableSet t(first, "Main", [] { return std::make_unique<Session>(); });
  // Without restoring, a pending table's old journal is not set aside at the start but when its
  // turn comes.
  ASSERT_EQ(t.StartJournals(Folder(), false, true), std::vector<std::string>{});
  ASSERT_TRUE(t.Pending(2));
  // The choice made at the start still holds here: the table begins empty and its old journal
  // moves, unchanged, to the previous name.
  EXPECT_EQ(t.RestorePending(2), std::vector<std::string>{});
  EXPECT_EQ(Spins(t.At(2)), std::vector<int>{});
  EXPECT_EQ(ReadBytes(Data("table-2.previous.vnj")), right);
}

TEST_F(TableJournals, ADamagedJournalOfOneTableIsSetAsideAlone) {
  MakeThree();
  WriteBytes(Data("table-1.vnj"), "not a journal at all");
  auto run = Start();
  ASSERT_EQ(run->messages.size(), 1u);
  EXPECT_NE(run->messages[0].find("table-1.vnj is not a Vornix journal"), std::string::npos)
      << run->messages[0];
  // Names, order and wheels come from the index and not from the journals, so Left keeps its place
  // and its European wheel and loses only its spins.
  EXPECT_EQ(run->Names(), (std::vector<std::string>{"Main", "Left", "Right"}));
  EXPECT_EQ(Spins(run->tables.At(0)), (std::vector<int>{5, 0, 37}));
  EXPECT_EQ(Spins(run->tables.At(1)), std::vector<int>{});
  EXPECT_EQ(run->tables.At(1).Wheel().selected, WheelKind::European);
  EXPECT_EQ(Spins(run->tables.At(2)), std::vector<int>{37});
  // The end of the kept file's name is not fixed, so files are matched by prefix and counted:
  // exactly one copy must be kept, with the bytes that were found.
  int kept = 0;
  for (const std::string& name : Files()) {
    if (name.rfind("table-1.damaged-", 0) == 0) {
      ++kept;
      EXPECT_EQ(ReadBytes(Data(name)), "not a journal at all");
    }
  }
  EXPECT_EQ(kept, 1);
}

// One way to spoil the index. The name becomes part of the test's name, so it may hold only
// letters and digits; bytes is the whole file; why is the text that the message gives in
// parentheses.
struct IndexDamage {
  const char* name;
  std::string bytes;
  const char* why;
};

class DamagedIndex : public TableJournals, public testing::WithParamInterface<IndexDamage> {};

TEST_P(DamagedIndex, IsSetAsideAndTheTablesComeBackAsClosed) {
  MakeThree();
  WriteBytes(Index(), GetParam().bytes);
  auto run = Start();
  ASSERT_EQ(run->messages.size(), 1u);
  const std::string& message = run->messages[0];
  EXPECT_NE(message.find("The list of tables " + Index().string() + " is damaged (" +
                         GetParam().why + "). It was kept as "),
            std::string::npos)
      << message;
  TableSet& t = run->tables;
  // Only the first table opens: its journal has a fixed name and can be found without the index.
  EXPECT_EQ(t.size(), 1u);
  EXPECT_EQ(Spins(t.At(0)), (std::vector<int>{5, 0, 37}));
  std::string aside;
  for (const std::string& name : Files()) {
    if (name.rfind("tables.damaged-", 0) == 0) aside = name;
  }
  ASSERT_NE(aside, "");
  EXPECT_EQ(ReadBytes(Data(aside)), GetParam().bytes);
  // Nothing of the other tables is lost: their journals are closed tables, newest first.
  ASSERT_EQ(t.Closed().size(), 2u);
  // The ids are read back from the journals' names, and table-2 stands before table-1.
  EXPECT_EQ(t.Closed()[0].id, 2u);
  EXPECT_EQ(t.ReopenClosed(), 1u);
  EXPECT_EQ(Spins(t.At(1)), std::vector<int>{37});
  EXPECT_EQ(t.ReopenClosed(), 2u);
  EXPECT_EQ(Spins(t.At(2)), (std::vector<int>{1, 2}));
  // A new table never takes the id of a journal that is there.
  const auto added = t.Add("New", WheelKind::American);
  // Ids 1 and 2 belong to the journals found in the folder, so the next is 3. The garbage and the
  // empty index hold no next id at all, so the number cannot depend on them.
  EXPECT_EQ(t.InfoAt(*added).id, 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedIndex,
    testing::Values(
        IndexDamage{"Garbage", "garbage\n", "line 1: it is not a list of tables of Vornix"},
        IndexDamage{"Empty", "", "it is empty"},
        IndexDamage{"Newer", "Vornix tables 2\nnext 3\n",
                    "line 1: it was written by a newer version of Vornix"},
        IndexDamage{"CutShort", "Vornix tables 1\nnext 3\nfront 0\nopen 0 - \\e \\e Main",
                    "its last line is cut short"},
        IndexDamage{"NoFirstTable", "Vornix tables 1\nnext 3\nfront 1\nopen 1 european \\e \\e L\n",
                    "the first table is missing"},
        IndexDamage{"FrontClosed",
                    "Vornix tables 1\nnext 3\nfront 1\nopen 0 - \\e \\e M\nclosed 1 american "
                    "\\e \\e L\n",
                    "line 3: the table in front is not open"}),
    [](const testing::TestParamInfo<IndexDamage>& info) { return std::string(info.param.name); });

TEST_F(TableJournals, AnIndexThatIsNoFileIsSetAsideNotFollowed) {
  MakeThree();
  fs::remove(Index());
  WriteBytes(Path("elsewhere"), "someone else's file");
  fs::create_symlink(Path("elsewhere"), Index());
  auto run = Start();
  ASSERT_EQ(run->messages.size(), 1u);
  // The reason given is the link itself and not the text behind it, which is no list of tables
  // either: the kind of file is judged before its content.
  EXPECT_NE(run->messages[0].find("is damaged (it is a symbolic link)"), std::string::npos)
      << run->messages[0];
  // The next write makes a file of its own at the index's name.
  run->tables.ReopenClosed();
  // Had the write gone through the link, it would have overwritten the other file. The target
  // keeps its bytes, and the index's name now holds a regular file that parses.
  EXPECT_EQ(ReadBytes(Path("elsewhere")), "someone else's file");
  EXPECT_FALSE(fs::is_symlink(Index()));
  EXPECT_TRUE(ParseTableIndex(ReadBytes(Index())).ok());
}

TEST_F(TableJournals, ASecondCopyOpensNoOtherTableAndNeverWritesTheIndex) {
  MakeThree();
  auto running = Start();
  ASSERT_EQ(running->tables.size(), 3u);
  const auto before = testing_files::Snapshot(Path("data"));
  {
    // The first run holds the lock of record.vnj, so this one gets one message, only the first
    // table and no journals.
    ProgramRun second(Folder());
    ASSERT_EQ(second.messages.size(), 1u);
    EXPECT_NE(second.messages[0].find("Another copy of Vornix keeps its record"),
              std::string::npos);
    EXPECT_EQ(second.tables.size(), 1u);
    EXPECT_FALSE(second.tables.Journalled());
    // The commands still work, but none may touch the folder, neither for a journal nor for the
    // index.
    const auto added = second.tables.Add("Mine", WheelKind::European);
    ASSERT_TRUE(added);
    second.tables.At(*added).EnterSpin(3);
    second.tables.Rename(*added, "Renamed");
    second.tables.Close(*added);
    second.tables.ReopenClosed();
    // Its tables live in memory only.
    EXPECT_EQ(Spins(second.tables.At(1)), std::vector<int>{3});
  }
  // Compared after the second run has been destroyed, so its end is covered as well as its
  // commands.
  EXPECT_EQ(testing_files::Snapshot(Path("data")), before);
}

TEST_F(TableJournals, AClosedTableKeepsItsJournalAcrossARestart) {
  MakeThree();
  {
    auto run = Start();
    ASSERT_TRUE(run->tables.Close(1));
    // Its lock is let go with it; the journal stays.
    EXPECT_EQ(Files().count("table-1.vnj.lock"), 0u);
    EXPECT_EQ(Files().count("table-1.vnj"), 1u);
  }
  auto run = Start();
  TableSet& t = run->tables;
  EXPECT_EQ(run->Names(), (std::vector<std::string>{"Main", "Right"}));
  ASSERT_EQ(t.Closed().size(), 1u);
  EXPECT_EQ(t.Closed()[0].name, "Left");
  EXPECT_EQ(t.ReopenClosed(), 2u);
  EXPECT_EQ(t.InfoAt(2).name, "Left");
  EXPECT_EQ(t.At(2).Wheel().selected, WheelKind::European);
  EXPECT_EQ(Spins(t.At(2)), (std::vector<int>{1, 2}));
  // Reopening takes up the table's own journal again, so the 9 entered next is added behind 1 and
  // 2 and is there in the following run.
  EXPECT_TRUE(t.At(2).Scored().Journalled());
  t.At(2).EnterSpin(9);
  run.reset();
  auto again = Start();
  EXPECT_EQ(again->Names(), (std::vector<std::string>{"Main", "Right", "Left"}));
  EXPECT_EQ(Spins(again->tables.At(2)), (std::vector<int>{1, 2, 9}));
  EXPECT_TRUE(again->tables.Closed().empty());
}

TEST_F(TableJournals, ATableWhoseJournalStoppedKeepsItsRecordWhenClosed) {
  auto run = Start();
  TableSet& t = run->tables;
  ASSERT_TRUE(t.Add("Left", WheelKind::American));
  t.At(1).EnterSpin(1);
  // Files may grow no further: the next write of the table's journal fails (EFBIG).
  struct sigaction ignore {};
  // By default SIGXFSZ ends the process when a write passes the file size limit. Ignored, it lets
  // the write fail with an error that the journal can report.
  ignore.sa_handler = SIG_IGN;
  struct sigaction old {};
  ::sigaction(SIGXFSZ, &ignore, &old);
  rlimit was{};
  ::getrlimit(RLIMIT_FSIZE, &was);
  rlimit tight = was;
  // The soft limit becomes the journal's present size, so a single further byte is too many. The
  // hard limit is left alone, which allows the soft one to be raised again. It binds the whole
  // process, so it is put back right after the one failing spin.
  tight.rlim_cur = fs::file_size(Data("table-1.vnj"));
  ::setrlimit(RLIMIT_FSIZE, &tight);
  // The spin is in the record although the call throws: the journal stops at 1 while the session
  // holds 1 and 2.
  EXPECT_THROW(t.At(1).EnterSpin(2), Error);
  ::setrlimit(RLIMIT_FSIZE, &was);
  ::sigaction(SIGXFSZ, &old, nullptr);
  ASSERT_FALSE(t.At(1).Scored().Journalled());

  ASSERT_TRUE(t.Close(1));
  ASSERT_EQ(t.ReopenClosed(), 1u);
  // The old journal file never received the 2, so a reopen that relied on it alone would bring
  // back only the 1.
  EXPECT_EQ(Spins(t.At(1)), (std::vector<int>{1, 2}));
}

TEST_F(TableJournals, ClosedTablesPastTheBoundLeaveNoJournal) {
  auto run = Start();
  TableSet& t = run->tables;
  std::vector<std::uint32_t> ids;
  // The bound is included, so kMaxClosed + 1 tables are made and closed, one more than the set
  // keeps.
  for (std::size_t n = 0; n <= TableSet::kMaxClosed; ++n) {
    const auto i = t.Add("t" + std::to_string(n), WheelKind::American);
    ASSERT_TRUE(i);
    t.At(*i).EnterSpin(static_cast<SpinValue>(n % 37));
    ids.push_back(t.InfoAt(*i).id);
    ASSERT_TRUE(t.Close(*i));
  }
  ASSERT_EQ(t.Closed().size(), TableSet::kMaxClosed);
  // The table closed first is the one forgotten, and its journal is removed with it; the journals
  // of the others stay.
  EXPECT_EQ(Files().count("table-" + std::to_string(ids.front()) + ".vnj"), 0u);
  for (std::size_t n = 1; n < ids.size(); ++n) {
    EXPECT_EQ(Files().count("table-" + std::to_string(ids[n]) + ".vnj"), 1u) << n;
  }
}

TEST_F(TableJournals, ASoundIndexIsTheListOfTablesAndAJournalItLacksIsLeftAlone) {
  MakeThree();
  // What a kill leaves between the index's write and a journal's removal.
  fs::copy_file(Data("table-1.vnj"), Data("table-7.vnj"));
  const std::string kept = ReadBytes(Data("table-7.vnj"));
  auto run = Start();
  EXPECT_EQ(run->messages, std::vector<std::string>{});
  // A sound index decides alone which tables there are: table-7 is neither opened nor listed as
  // closed, unlike the journals found when the index is damaged.
  EXPECT_EQ(run->Names(), (std::vector<std::string>{"Main", "Left", "Right"}));
  EXPECT_TRUE(run->tables.Closed().empty());
  const auto added = run->tables.Add("New", WheelKind::American);
  // For new ids the files do count. The highest id in the folder is 7, so the new table gets 8 and
  // cannot write into the journal that was left.
  EXPECT_EQ(run->tables.InfoAt(*added).id, 8u);
  EXPECT_EQ(ReadBytes(Data("table-7.vnj")), kept);
}

TEST_F(TableJournals, AStartWithoutRestoringKeepsEveryTableButEmpty) {
  MakeThree();
  const std::string left = ReadBytes(Data("table-1.vnj"));
  auto run = Start(false);
  // The index is read even when the spins are not wanted, so the tables, their names and their
  // order stay.
  EXPECT_EQ(run->Names(), (std::vector<std::string>{"Main", "Left", "Right"}));
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Spins(run->tables.At(i)), std::vector<int>{});
  EXPECT_EQ(ReadBytes(Data("table-1.previous.vnj")), left);
  EXPECT_EQ(Files().count(Journal::kPreviousName), 1u);
}

TEST_F(TableJournals, AnIndexThatCannotBeWrittenIsToldOnceAndKeepsWhatItLastHeld) {
  testing_files::Unprivileged user;
  // Access rights do not stop a privileged process, for which the index write below would succeed
  // and the test prove nothing.
  if (!user.Bound()) GTEST_SKIP() << "access rights do not bind this process";
  auto run = Start();
  TableSet& t = run->tables;
  ASSERT_TRUE(t.Add("A", WheelKind::European));
  t.At(1).EnterSpin(4);
  // The folder stops taking new files: the journals go on in theirs, the index cannot.
  ::chmod(Folder().c_str(), 0500);
  // Both renames take effect in memory and both fail to reach the index, yet only the first
  // failure gives a message.
  t.Rename(1, "B");
  t.Rename(1, "C");
  const std::vector<std::string> told = t.TakeMessages();
  ::chmod(Folder().c_str(), 0700);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("The list of tables " + Index().string() + " cannot be written: "),
            std::string::npos)
      << told[0];
  run.reset();
  auto again = Start();
  // The folder takes files again before the run ends, but that end does not make up for the failed
  // writes: the index still has the name A. The spin 4 went into the journal that was already
  // open.
  EXPECT_EQ(again->Names(), (std::vector<std::string>{"Main", "A"}));
  EXPECT_EQ(Spins(again->tables.At(1)), std::vector<int>{4});
}

}  // namespace
}  // namespace vornix
