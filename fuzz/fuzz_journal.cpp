// The journal reader, and a start of the session on a journal of these bytes.
//
// Properties: any bytes give a record that obeys its rules; the sound prefix reads back
// as the same record; the record written out again reads back the same; undoing and then
// redoing everything returns to the same spins; a start on the file restores that
// record, gives a message exactly when the file is damaged, and keeps a damaged file byte
// for byte under another name; once the session ends the folder holds the journal of that
// record and the damaged file, and no lock or temporary file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz/fuzz_checks.hpp"
#include "fuzz/temp_dir.hpp"
#include "record/journal.hpp"
#include "record/journal_format.hpp"
#include "table/session.hpp"

namespace vornix::fuzz {
namespace {

namespace fs = std::filesystem;

FUZZ_CHECKER void CheckRules(const Record& record) {
  FUZZ_REQUIRE(record.size() <= Record::kSpinLimit);
  for (const InternedOrder& o : record.Orders()) FUZZ_REQUIRE(o.pockets == 37 || o.pockets == 38);
  for (const RecordedSpin& s : record.Spins()) {
    FUZZ_REQUIRE(IsSpinValue(s.value));
    FUZZ_REQUIRE(s.order < record.Orders().size());
  }
  FUZZ_REQUIRE(record.UndoHistory().size() <= Record::kUndoDepth);
}

std::string ReadBack(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void CheckReader(std::string_view bytes, const JournalContents& read) {
  CheckRules(read.record);
  FUZZ_REQUIRE(read.soundBytes <= bytes.size());

  if (read.soundBytes > kJournalHeaderSize) {
    const JournalContents prefix = ReadJournal(bytes.substr(0, read.soundBytes));
    FUZZ_REQUIRE(prefix.damage == JournalDamage::None);
    FUZZ_REQUIRE(prefix.record == read.record);
    FUZZ_REQUIRE(prefix.changes == read.changes);
  }
  if (read.damage == JournalDamage::None) FUZZ_REQUIRE(read.soundBytes == bytes.size());

  const std::string file = JournalFileFor(read.record);
  std::string pieces;
  FUZZ_REQUIRE(WriteJournalFile(read.record, [&](std::string_view piece) {
                 pieces.append(piece);
                 return 0;
               }) == 0);
  FUZZ_REQUIRE(pieces == file);
  FUZZ_REQUIRE(JournalFileSize(read.record) == file.size());
  const JournalContents again = ReadJournal(file);
  FUZZ_REQUIRE(again.damage == JournalDamage::None);
  FUZZ_REQUIRE(again.record == read.record);

  Record walk = read.record;
  std::size_t undone = 0;
  while (walk.Apply(Change::Undo())) {
    CheckRules(walk);
    ++undone;
  }
  for (std::size_t i = 0; i < undone; ++i) {
    FUZZ_REQUIRE(walk.Apply(Change::Redo()));
    CheckRules(walk);
  }
  FUZZ_REQUIRE(walk.Spins() == read.record.Spins());
}

void CheckStart(std::string_view bytes, const JournalContents& read) {
  const fs::path folder = fs::path(PrivateTempDir()) / "journal";
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  {
    std::ofstream out(folder / Journal::kFileName, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::string message;
  {
    Session session;
    session.SelectWheel(WheelKind::American);
    message = session.StartJournal(folder.string(), true).problem;
    FUZZ_REQUIRE(message.empty() == (read.damage == JournalDamage::None));
    FUZZ_REQUIRE(session.Scored().Journalled());
    FUZZ_REQUIRE(session.Scored().Record() == read.record);
    FUZZ_REQUIRE(session.Scored().Store().TotalSpins() == static_cast<int>(read.record.size()));
    FUZZ_REQUIRE(session.Scored().History().size() == read.record.ListedCount());
  }

  // After the session: the new journal, the damaged file kept, and nothing else (no lock,
  // no temporary file).
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name == Journal::kFileName) continue;
    FUZZ_REQUIRE(name.rfind("record.damaged-", 0) == 0);
    ++aside;
    FUZZ_REQUIRE(ReadBack(entry.path()) == bytes);
    FUZZ_REQUIRE(message.find(name) != std::string::npos);
  }
  FUZZ_REQUIRE(aside == (read.damage == JournalDamage::None ? 0 : 1));
  const JournalContents kept = ReadJournal(ReadBack(folder / Journal::kFileName));
  FUZZ_REQUIRE(kept.damage == JournalDamage::None);
  FUZZ_REQUIRE(kept.record == read.record);
}

}  // namespace
}  // namespace vornix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vornix;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const JournalContents read = ReadJournal(bytes);
  fuzz::CheckReader(bytes, read);
  fuzz::CheckStart(bytes, read);
  return 0;
}
