#include "table/table_set.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <utility>

#include "errors/bug.hpp"
#include "errors/error.hpp"
#include "files/file_io.hpp"
#include "record/journal_folder.hpp"

namespace vornix {
namespace {

// The id of a table's journal file name, "table-<id>.vnj", as JournalStemOf writes it.
std::optional<std::uint32_t> JournalIdOf(std::string_view name) {
  constexpr std::string_view kPrefix = "table-";
  constexpr std::string_view kSuffix = ".vnj";
  if (name.size() <= kPrefix.size() + kSuffix.size() || name.substr(0, kPrefix.size()) != kPrefix ||
      name.substr(name.size() - kSuffix.size()) != kSuffix) {
    return std::nullopt;
  }
  const std::string_view digits =
      name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  if (digits[0] == '0' || digits.size() > 10) return std::nullopt;
  std::uint32_t id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // The last id is never given: the id after it would be the first table's.
  if (error != std::errc() || end != digits.data() + digits.size() || id == UINT32_MAX) {
    return std::nullopt;
  }
  return id;
}

}  // namespace

std::string JournalStemOf(std::uint32_t id) {
  return id == 0 ? std::string("record") : "table-" + std::to_string(id);
}

TableSet::TableSet(Session& first, std::string firstName,
                   std::function<std::unique_ptr<Session>()> make)
    : make_(std::move(make)) {
  Table table;
  table.session = &first;
  table.info.id = 0;
  table.info.name = CleanTableName(firstName);
  tables_.push_back(std::move(table));
}

TableSet::~TableSet() {
  if (frontUnwritten_) SaveIndex();
}

Session& TableSet::At(std::size_t i) {
  return *tables_.at(i).session;
}

const Session& TableSet::At(std::size_t i) const {
  return *tables_.at(i).session;
}

const TableInfo& TableSet::InfoAt(std::size_t i) const {
  return tables_.at(i).info;
}

std::optional<std::size_t> TableSet::PositionOf(std::uint32_t id) const {
  for (std::size_t i = 0; i < tables_.size(); ++i) {
    if (tables_[i].info.id == id) return i;
  }
  return std::nullopt;
}

void TableSet::SetFront(std::size_t i) {
  if (i >= tables_.size() || i == front_) return;
  // Typed spins go to the table in front: its record is there first.
  for (std::string& text : RestorePending(i)) Note(std::move(text));
  front_ = i;
  // The least precious thing in the index: written with the next change, a flush or the
  // end, so that a switch never waits for the disk.
  frontUnwritten_ = true;
}

void TableSet::PutWheel(Session& session, const TableInfo& info) {
  session.SetCustomWheel(WheelKind::CustomA, info.customA);
  session.SetCustomWheel(WheelKind::CustomE, info.customE);
  const WheelKind kind = info.wheel.value_or(WheelKind::American);
  try {
    session.SelectWheel(kind);
  } catch (const Error& e) {
    // A custom wheel string that does not read (edited after it was selected): the user
    // is told why, as a start with such a settings file tells it, and the table plays the
    // preset of as many pockets.
    Note(e.what());
    session.SelectWheel(PocketCount(kind) == 37 ? WheelKind::European : WheelKind::American);
  }
}

void TableSet::Make(Table& table, bool restore) {
  table.owned = make_();
  table.session = table.owned.get();
  PutWheel(*table.session, table.info);
  if (folder_) Note(StartJournalOf(table, restore));
}

std::string TableSet::StartJournalOf(Table& table, bool restore) {
  JournalStarted started =
      table.session->StartJournal(folder_->Path(), restore, JournalStemOf(table.info.id));
  table.restoredSpins = started.restoredSpins;
  return std::move(started.problem);
}

std::size_t TableSet::RestoredSpins() const {
  std::size_t n = 0;
  for (const Table& table : tables_) n += table.restoredSpins;
  return n;
}

std::optional<std::size_t> TableSet::Add(std::string name, WheelKind wheel) {
  if (tables_.size() >= kMaxTables || nextId_ == UINT32_MAX) return std::nullopt;
  Table table;
  table.info.id = nextId_++;
  table.info.name = CleanTableName(name);
  table.info.wheel = wheel;
  const WheelChoice& front = tables_[front_].session->Wheel();
  table.info.customA = front.customA;
  table.info.customE = front.customE;
  table.owned = make_();
  table.session = table.owned.get();
  PutWheel(*table.session, table.info);
  table.info.wheel = table.session->Wheel().selected;
  tables_.push_back(std::move(table));
  // The index names the table before its journal is made: a kill between the two finds
  // the table listed, and its journal missing, which is an empty record.
  SaveIndex();
  // A new table starts empty: whatever a journal of its name held is kept aside.
  if (folder_) Note(StartJournalOf(tables_.back(), false));
  return tables_.size() - 1;
}

void TableSet::Rename(std::size_t i, std::string name) {
  if (i >= tables_.size()) return;
  std::string clean = CleanTableName(name);
  if (clean.empty() || clean == tables_[i].info.name) return;
  tables_[i].info.name = std::move(clean);
  SaveIndex();
}

void TableSet::Move(std::size_t from, std::size_t to) {
  if (from >= tables_.size() || to >= tables_.size() || from == to) return;
  const std::uint32_t frontId = tables_[front_].info.id;
  Table moved = std::move(tables_[from]);
  tables_.erase(tables_.begin() + static_cast<std::ptrdiff_t>(from));
  tables_.insert(tables_.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
  front_ = *PositionOf(frontId);
  SaveIndex();
}

bool TableSet::CanClose(std::size_t i) const {
  return tables_.size() > 1 && i < tables_.size() && tables_[i].info.id != 0;
}

bool TableSet::Pending(std::size_t i) const {
  return tables_.at(i).pending;
}

std::vector<std::string> TableSet::RestorePending(std::size_t i) {
  Table& table = tables_.at(i);
  if (!table.pending) return {};
  table.pending = false;
  std::string text = StartJournalOf(table, restore_);
  if (text.empty()) return {};
  return {std::move(text)};
}

bool TableSet::Close(std::size_t i) {
  if (!CanClose(i)) return false;
  // A table not yet restored is restored first, so that its record is closed as it was.
  for (std::string& text : RestorePending(i)) Note(std::move(text));
  const std::uint32_t frontId = tables_[front_].info.id;
  Table table = std::move(tables_[i]);
  tables_.erase(tables_.begin() + static_cast<std::ptrdiff_t>(i));
  if (table.info.id == frontId) {
    // The table beside it comes to the front: the next one, or the one before at the end.
    front_ = std::min(i, tables_.size() - 1);
  } else {
    front_ = *PositionOf(frontId);
  }
  if (table.session->Scored().Journalled()) {
    try {
      table.session->FlushJournal();
    } catch (const Error& e) {
      // The journal stopped: the session keeps the record in memory, as without one.
      Note(e.what());
    }
  }
  // A journal that holds the whole record keeps it: the session goes, and the journal's
  // lock with it.
  if (table.session->Scored().Journalled()) table.owned.reset();
  closed_.insert(closed_.begin(), table.info);
  closedSessions_.insert(closedSessions_.begin(),
                         Kept{std::move(table.owned), table.restoredSpins});
  std::optional<TableInfo> dropped;
  if (closed_.size() > kMaxClosed) {
    if (!closedSessions_.back().session) dropped = closed_.back();
    closed_.pop_back();
    closedSessions_.pop_back();
  }
  SaveIndex();
  // Once the index no longer lists it: a kill before leaves it listed, journal and all.
  if (dropped) Forget(*dropped);
  return true;
}

void TableSet::Forget(const TableInfo& info) {
  if (!folder_ || info.id == 0) return;
  const JournalNames names = JournalNames::Of(JournalStemOf(info.id));
  ::unlinkat(folder_->fd(), names.file.c_str(), 0);
  ::unlinkat(folder_->fd(), names.previous.c_str(), 0);
}

std::optional<std::size_t> TableSet::ReopenClosed() {
  if (closed_.empty() || tables_.size() >= kMaxTables) return std::nullopt;
  Table table;
  table.info = closed_.front();
  table.owned = std::move(closedSessions_.front().session);
  table.restoredSpins = closedSessions_.front().restoredSpins;
  closed_.erase(closed_.begin());
  closedSessions_.erase(closedSessions_.begin());
  if (table.owned) {
    table.session = table.owned.get();
  } else {
    Make(table, true);
  }
  tables_.push_back(std::move(table));
  SaveIndex();
  return tables_.size() - 1;
}

void TableSet::WheelChanged(std::size_t i) {
  if (i >= tables_.size()) return;
  Table& table = tables_[i];
  if (table.info.id == 0) return;  // VNX.INI keeps the first table's wheel
  const WheelChoice& wheel = table.session->Wheel();
  TableInfo info = table.info;
  if (wheel.selected) info.wheel = wheel.selected;
  info.customA = wheel.customA;
  info.customE = wheel.customE;
  if (info == table.info) return;
  table.info = std::move(info);
  SaveIndex();
}

std::vector<std::string> TableSet::StartJournals(const std::string& folder, bool restore,
                                                 bool deferBack) {
  VORNIX_BUG_IF(tables_.size() != 1 || folder_,
                "the journals start once, before any table is added");
  restore_ = restore;
  std::vector<std::string> messages;
  Session& first = *tables_.front().session;
  JournalStarted started = first.StartJournal(folder, restore);
  tables_.front().restoredSpins = started.restoredSpins;
  journalNotice_ = std::move(started.notice);
  if (!started.problem.empty()) messages.push_back(std::move(started.problem));
  // A copy of the program that keeps no journal (another copy holds the folder) opens no
  // other table and never writes the index.
  if (!first.Scored().Journalled()) return messages;
  std::string problem;
  folder_ = JournalFolder::Open(folder, &problem);
  if (!folder_) {
    messages.push_back(problem);
    return messages;
  }
  // What a kill in the middle of a write of the index left; no other copy writes here now.
  folder_->RemoveLeftovers(kIndexTemporaryPrefix, std::time(nullptr));
  std::optional<TableIndex> index = ReadIndex(messages);
  std::vector<std::uint32_t> found = JournalIds();
  std::uint32_t next = index ? index->nextId : 1;
  for (const std::uint32_t id : found) next = std::max(next, id + 1);
  nextId_ = next;

  if (index) {
    std::vector<Table> opened;
    for (const TableInfo& info : index->open) {
      Table table;
      table.info = info;
      if (info.id == 0) {
        table.session = &first;
        table.restoredSpins = tables_.front().restoredSpins;
      } else {
        table.owned = make_();
        table.session = table.owned.get();
        PutWheel(*table.session, info);
        if (deferBack && info.id != index->frontId) {
          table.pending = true;
        } else if (std::string text = StartJournalOf(table, restore); !text.empty()) {
          messages.push_back(std::move(text));
        }
      }
      opened.push_back(std::move(table));
    }
    const std::string firstName = tables_.front().info.name;
    tables_ = std::move(opened);
    front_ = *PositionOf(index->frontId);
    // The window's name for the first table holds until the user renames it.
    if (tables_[*PositionOf(0)].info.name.empty()) tables_[*PositionOf(0)].info.name = firstName;
    closed_ = index->closed;
    closedSessions_.resize(closed_.size());
  }
  // Without a sound index, the tables' journals in the folder come back as closed tables.
  // A sound index is the truth: a journal it does not list is what a kill left between
  // the index's write and the removal of a table past the closed tables' bound (or what a
  // failed write of the index kept from the list), and is left where it is.
  std::sort(found.begin(), found.end(), std::greater<>());
  bool added = false;
  for (const std::uint32_t id : index ? std::vector<std::uint32_t>{} : found) {
    if (closed_.size() >= kMaxClosed) break;
    if (PositionOf(id) || std::any_of(closed_.begin(), closed_.end(),
                                      [&](const TableInfo& t) { return t.id == id; })) {
      continue;
    }
    TableInfo info;
    info.id = id;
    info.wheel = WheelKind::American;
    closed_.push_back(std::move(info));
    closedSessions_.emplace_back();
    added = true;
  }
  if (added || (index && index->nextId != nextId_)) SaveIndex();
  for (std::string& text : TakeMessages()) messages.push_back(std::move(text));
  return messages;
}

std::optional<TableIndex> TableSet::ReadIndex(std::vector<std::string>& messages) {
  const std::string path = folder_->PathOf(kIndexName);
  OpenedFile file = folder_->OpenForReading(kIndexName);
  if (file.fd < 0 && file.error == ENOENT) return std::nullopt;
  std::string why;
  std::optional<TableIndex> index;
  if (file.fd < 0) {
    why = file.error == EINVAL
              ? (S_ISLNK(file.st.st_mode) ? "it is a symbolic link" : "it is not a regular file")
              : std::string("it cannot be read: ") + std::strerror(file.error);
  } else {
    Result<std::string> bytes = ReadWholeDescriptor(
        file.fd, static_cast<std::uint64_t>(file.st.st_size), path, TableIndex::kMaxBytes);
    ::close(file.fd);
    if (!bytes) {
      why = bytes.error().code == FailureCode::TooLarge
                ? std::string("it is too large")
                : std::string("it cannot be read: ") + std::strerror(bytes.error().error);
    } else if (auto parsed = ParseTableIndex(*bytes)) {
      index = std::move(*parsed);
    } else {
      const TableIndexProblem& p = parsed.error();
      why = (p.line ? "line " + std::to_string(p.line) + ": " : std::string()) + p.what;
    }
  }
  indexExists_ = true;
  if (index) return index;
  const std::string aside = folder_->SetAside(kIndexName);
  if (aside.empty()) {
    indexWritable_ = false;
    messages.push_back("The list of tables " + path + " is damaged (" + why +
                       ") and cannot be moved aside. Only the first table was opened.");
  } else {
    messages.push_back("The list of tables " + path + " is damaged (" + why + "). It was kept as " +
                       folder_->PathOf(aside) +
                       ", and the other tables are listed as closed tables.");
  }
  return std::nullopt;
}

std::vector<std::uint32_t> TableSet::JournalIds() const {
  std::vector<std::uint32_t> ids;
  const int fd = ::openat(folder_->fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return ids;
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return ids;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (const auto id = JournalIdOf(entry->d_name)) {
      struct stat st {};
      if (::fstatat(folder_->fd(), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISREG(st.st_mode)) {
        ids.push_back(*id);
      }
    }
  }
  ::closedir(dir);
  return ids;
}

void TableSet::FlushJournals() {
  if (frontUnwritten_) SaveIndex();
  // Every table is flushed even when one fails; the first failure is told.
  std::optional<Error> failure;
  for (Table& table : tables_) {
    try {
      table.session->FlushJournal();
    } catch (const Error& e) {
      if (!failure) failure = e;
    }
  }
  if (failure) throw *failure;
}

std::vector<std::string> TableSet::TakeMessages() {
  return std::exchange(messages_, {});
}

void TableSet::Note(std::string message) {
  if (!message.empty()) messages_.push_back(std::move(message));
}

void TableSet::SaveIndex() {
  if (!folder_ || !indexWritable_) return;
  // One table and nothing closed, with no index yet: the folder stays as one table's.
  if (!indexExists_ && tables_.size() == 1 && closed_.empty()) return;
  WriteIndex();
}

void TableSet::WriteIndex() {
  frontUnwritten_ = false;
  TableIndex index;
  index.nextId = nextId_;
  index.frontId = tables_[front_].info.id;
  for (const Table& table : tables_) index.open.push_back(table.info);
  index.closed = closed_;
  const std::string bytes = FormatTableIndex(index);
  std::string name;
  int error = 0;
  const int fd = folder_->CreateTemporary(kIndexTemporaryPrefix, &name, &error);
  if (fd >= 0) {
    error = WriteAll(fd, bytes);
    // On the disk before its name replaces the old index; the rename is of names in the
    // held folder, so a link at the index's name is replaced, never followed.
    if (error == 0 && ::fdatasync(fd) != 0) error = errno;
    if (error == 0 && ::renameat(folder_->fd(), name.c_str(), folder_->fd(), kIndexName) != 0) {
      error = errno;
    }
    ::close(fd);
    if (error != 0) ::unlinkat(folder_->fd(), name.c_str(), 0);
  }
  if (error != 0) {
    if (!indexFailed_) {
      Note("The list of tables " + folder_->PathOf(kIndexName) +
           " cannot be written: " + std::strerror(error) + ".");
    }
    indexFailed_ = true;
    return;
  }
  folder_->Sync();
  indexExists_ = true;
  indexFailed_ = false;
}

}  // namespace vornix
