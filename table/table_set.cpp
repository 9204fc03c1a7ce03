#include "table/table_set.hpp"

#include <algorithm>
#include <utility>

#include "errors/error.hpp"
#include "record/journal_folder.hpp"

namespace vornix {
namespace {

// The next code point of `text` at `i`, or U+FFFD for a byte that starts none (the byte
// is then skipped alone). Moves `i` past what it read.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  std::size_t length = 0;
  char32_t cp = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, least = 0x10000;
  }
  if (length == 0 || i + length > text.size()) {
    ++i;
    return 0xFFFD;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += length;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsLineBreak(char32_t cp) {
  return cp == '\n' || cp == '\r' || cp == 0x0B || cp == 0x0C || cp == 0x85 || cp == 0x2028 ||
         cp == 0x2029;
}

bool IsControl(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp < 0xA0);
}

bool IsSpace(char32_t cp) {
  return cp == ' ' || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) ||
         cp == 0x202F || cp == 0x205F || cp == 0x3000 || cp == 0xFEFF;
}

}  // namespace

std::string CleanTableName(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = NextCodePoint(text, i);
    if (IsLineBreak(cp)) break;
    if (IsControl(cp)) cp = ' ';
    if (IsSpace(cp) && points.empty()) continue;
    points.push_back(cp);
    // Enough to fill the bound after trimming the end.
    if (points.size() > kMaxTableName) break;
  }
  if (points.size() > kMaxTableName) points.resize(kMaxTableName);
  while (!points.empty() && IsSpace(points.back())) points.pop_back();
  std::string out;
  for (const char32_t cp : points) AppendUtf8(out, cp);
  return out;
}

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

TableSet::~TableSet() = default;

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
  front_ = i;
  SaveIndex();
}

void TableSet::PutWheel(Session& session, const TableInfo& info) {
  session.SetCustomA(info.customA);
  session.SetCustomE(info.customE);
  const WheelKind kind = info.wheel.value_or(WheelKind::American);
  try {
    session.SelectWheel(kind);
  } catch (const Error&) {
    // A custom wheel string that no longer reads: the preset of as many pockets.
    session.SelectWheel(PocketCount(kind) == 37 ? WheelKind::European : WheelKind::American);
  }
}

std::optional<std::size_t> TableSet::Add(std::string name, WheelKind wheel) {
  if (tables_.size() >= kMaxTables) return std::nullopt;
  Table table;
  table.owned = make_();
  table.session = table.owned.get();
  table.info.id = nextId_++;
  table.info.name = CleanTableName(name);
  table.info.wheel = wheel;
  const WheelChoice& front = tables_[front_].session->Wheel();
  table.info.customA = front.customA;
  table.info.customE = front.customE;
  PutWheel(*table.session, table.info);
  table.info.wheel = table.session->Wheel().selected;
  tables_.push_back(std::move(table));
  SaveIndex();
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

bool TableSet::Close(std::size_t i) {
  if (!CanClose(i)) return false;
  const std::uint32_t frontId = tables_[front_].info.id;
  Table table = std::move(tables_[i]);
  tables_.erase(tables_.begin() + static_cast<std::ptrdiff_t>(i));
  if (table.info.id == frontId) {
    // The table beside it comes to the front: the next one, or the one before at the end.
    front_ = std::min(i, tables_.size() - 1);
  } else {
    front_ = *PositionOf(frontId);
  }
  closed_.insert(closed_.begin(), table.info);
  closedSessions_.insert(closedSessions_.begin(), std::move(table.owned));
  if (closed_.size() > kMaxClosed) {
    closed_.pop_back();
    closedSessions_.pop_back();
  }
  SaveIndex();
  return true;
}

std::optional<std::size_t> TableSet::ReopenClosed() {
  if (closed_.empty() || tables_.size() >= kMaxTables) return std::nullopt;
  Table table;
  table.info = closed_.front();
  table.owned = std::move(closedSessions_.front());
  closed_.erase(closed_.begin());
  closedSessions_.erase(closedSessions_.begin());
  if (!table.owned) {
    table.owned = make_();
    PutWheel(*table.owned, table.info);
  }
  table.session = table.owned.get();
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
  info.wheel = wheel.selected;
  info.customA = wheel.customA;
  info.customE = wheel.customE;
  if (info == table.info) return;
  table.info = std::move(info);
  SaveIndex();
}

std::vector<std::string> TableSet::StartJournals(const std::string& folder, bool restore) {
  std::vector<std::string> messages;
  std::string first = tables_[*PositionOf(0)].session->StartJournal(folder, restore);
  if (!first.empty()) messages.push_back(std::move(first));
  return messages;
}

void TableSet::FlushJournals() {
  for (Table& table : tables_) table.session->FlushJournal();
}

std::vector<std::string> TableSet::TakeMessages() {
  return std::exchange(messages_, {});
}

void TableSet::Note(std::string message) {
  if (!message.empty()) messages_.push_back(std::move(message));
}

void TableSet::SaveIndex() {
  // Kept in memory only until the journals start.
}

}  // namespace vornix
