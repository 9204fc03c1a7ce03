#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/session.hpp"
#include "table/table_index.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

class JournalFolder;

// The journal's file stem of a table: "record" for the first, "table-<id>" for the others.
std::string JournalStemOf(std::uint32_t id);

// The tables of the window, in tab order. The first is the table of VNX.INI, owned by the
// caller (the window's Session as today, so one table behaves exactly as before); the others
// are made by `make` and owned here.
class TableSet {
 public:
  static constexpr const char* kIndexName = "tables.vni";
  static constexpr const char* kIndexTemporaryPrefix = ".tables.vni.";
  static constexpr std::size_t kMaxTables = TableIndex::kMaxOpen;
  static constexpr std::size_t kMaxClosed = TableIndex::kMaxClosed;

  TableSet(Session& first, std::string firstName, std::function<std::unique_ptr<Session>()> make);
  TableSet(const TableSet&) = delete;
  TableSet& operator=(const TableSet&) = delete;
  ~TableSet();

  std::size_t size() const { return tables_.size(); }
  Session& At(std::size_t i);
  const Session& At(std::size_t i) const;
  const TableInfo& InfoAt(std::size_t i) const;
  // The position of the open table of an id (0: the first table).
  std::optional<std::size_t> PositionOf(std::uint32_t id) const;
  std::size_t Front() const { return front_; }  // the table in front (kept in the index too)
  // Brings table i to the front. The index keeps it from the next change of the tables,
  // FlushJournals or the end of the set on (a kill before loses only the switch).
  void SetFront(std::size_t i);
  // A new, empty table at the end, on `wheel` (the window passes the front table's kind;
  // a custom kind takes the front table's custom wheel strings; one that does not read
  // gives the preset of as many pockets, and its failure in TakeMessages()); returns its
  // position. Refused (nullopt) past kMaxTables open tables. The name is cleaned as
  // CleanTableName does; an empty one stays empty (the window shows its own default).
  std::optional<std::size_t> Add(std::string name, WheelKind wheel);
  void Rename(std::size_t i, std::string name);  // trimmed, one line, bounded; empty: no change
  void Move(std::size_t from, std::size_t to);
  // Whether table i can be closed: never the only one, and never the first table (id 0),
  // which is the table of VNX.INI.
  bool CanClose(std::size_t i) const;
  // Closes table i (false, nothing changed, when CanClose says no). Its journal is kept
  // and it becomes the newest closed table; the window asks first when it holds spins.
  // Its Session ends with it when a journal keeps its record (without one, or once its
  // journal stopped, the Session is kept until it is reopened or forgotten). Past
  // kMaxClosed, the oldest closed table is forgotten and its journal removed.
  bool Close(std::size_t i);
  const std::vector<TableInfo>& Closed() const { return closed_; }  // newest first, bounded
  // Brings the newest closed table back at the end, record and all; its position.
  // Refused (nullopt) when there is none or kMaxTables are open. What its journal's start
  // had to say to the user is in TakeMessages().
  std::optional<std::size_t> ReopenClosed();
  // Call after the wheel of table i changed, so the index keeps it.
  void WheelChanged(std::size_t i);

  // The journals, started once, before any table is added. Starts the first table's
  // journal as Session::StartJournal does today; then, only when that journal holds its lock (a
  // second copy of the program keeps no journal and opens no other table, as today), reads the
  // index beside it and opens every other table listed there with its own journal, name, wheel and
  // record. A missing or damaged index leaves one table (a damaged one is set aside, with a
  // message). A damaged journal of one table is set aside under a new name, as today's is, and that
  // table comes back empty, without touching the others. Each message is for the user; empty ones
  // are left out. Without `restore` the tables open as the index lists them, each with an empty
  // record (each last record kept beside its journal, as the first table's is); the closed tables
  // keep their journals, and a reopened one brings its record back. A table whose custom wheel does
  // not read plays the preset of as many pockets, with the wheel's failure among the messages. When
  // the index is missing or damaged, the tables' journals found in the folder are listed as closed
  // tables (newest first, up to the bound), so they can be reopened.
  //
  // With `deferBack`, only the first table and the one in front are restored now; every
  // other open table of the index is there (its Session made on its wheel, its name and
  // place) but pending: its journal not yet opened, its record empty. The window restores
  // each with RestorePending before the table comes to the front, before any change to its
  // record, or from its event loop after the first paint. A pending table can be moved,
  // renamed and have its wheel changed, and its journal stays untouched; SetFront and
  // Close restore it first (their messages in TakeMessages()).
  std::vector<std::string> StartJournals(const std::string& folder, bool restore,
                                         bool deferBack = false);
  // Whether table i waits for RestorePending.
  bool Pending(std::size_t i) const;
  // Opens table i's journal and restores its record, as StartJournals would have; its
  // messages for the user. Nothing when the table is not pending.
  std::vector<std::string> RestorePending(std::size_t i);
  // The spins that the starts of the open tables' journals brought back, all told.
  std::size_t RestoredSpins() const;
  // The note of the first table's start for the notice line: a lock that no running copy
  // held was replaced. Empty otherwise.
  const std::string& JournalNotice() const { return journalNotice_; }
  // Writes every table's waiting simulated spins (Stop and a close do it too) and a table
  // in front that the index does not keep yet; every table is written even when one
  // fails, and the first failure is thrown (Error).
  void FlushJournals();
  // Whether the tables are kept in a journal folder (the index is written there).
  bool Journalled() const { return folder_ != nullptr; }
  // Messages for the user that came since the last call (a reopened table's damaged
  // journal, a custom wheel that does not read, a journal that stopped at a close, an
  // index that could not be written: told once until a write succeeds), oldest first.
  std::vector<std::string> TakeMessages();

 private:
  struct Table {
    Session* session = nullptr;
    std::unique_ptr<Session> owned;  // null for the first table
    TableInfo info;
    bool pending = false;           // its journal not yet opened (StartJournals' deferBack)
    std::size_t restoredSpins = 0;  // what the start of its journal brought back
  };
  // A closed table's session while no journal keeps its record (null otherwise).
  struct Kept {
    std::unique_ptr<Session> session;
    std::size_t restoredSpins = 0;
  };
  void Note(std::string message);
  void SaveIndex();
  void WriteIndex();
  void PutWheel(Session& session, const TableInfo& info);
  // A session for `table`'s info on its wheel, its journal started when the folder is
  // held.
  void Make(Table& table, bool restore);
  // Starts the journal of `table` in the held folder; what the start has to say to the
  // user.
  std::string StartJournalOf(Table& table, bool restore);
  // Reads the index of the held folder; a damaged one is set aside with a message.
  std::optional<TableIndex> ReadIndex(std::vector<std::string>& messages);
  // The ids of the tables' journals in the held folder, but the first's.
  std::vector<std::uint32_t> JournalIds() const;
  void Forget(const TableInfo& info);

  std::function<std::unique_ptr<Session>()> make_;
  std::vector<Table> tables_;
  std::size_t front_ = 0;
  std::vector<TableInfo> closed_;
  std::vector<Kept> closedSessions_;  // in the order of closed_
  std::uint32_t nextId_ = 1;
  std::unique_ptr<JournalFolder> folder_;
  // The index is written once it exists or holds more than the first table alone, and
  // never over a damaged one that could not be moved aside.
  bool restore_ = true;  // what StartJournals was asked, for the tables restored later
  bool indexExists_ = false;
  bool indexWritable_ = true;
  bool indexFailed_ = false;
  bool frontUnwritten_ = false;  // SetFront waits for the next write of the index  // the last
                                 // write failed (told once until one succeeds)
  std::vector<std::string> messages_;
  std::string journalNotice_;
};

}  // namespace vornix
