// The index of the tables, and a start of the tables on an index of these bytes.
//
// Properties: the reader accepts exactly what the writer writes (an accepted file
// formats back to the same bytes, and reads again to the same index); an accepted index
// obeys its rules (the first table open once and without a wheel of its own, every other
// table with one, ids unique and below the next id, the front table open, the bounds, the
// names clean); a start on the file opens exactly the tables it lists, in its order, with
// their names and wheels and the table it names in front, and says nothing but why a
// custom wheel that does not read fell back to its preset; a refused file
// gives one message, one table, and is kept byte for byte under a `tables.damaged-` name
// that the message gives.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "fuzz/fuzz_checks.hpp"
#include "fuzz/temp_dir.hpp"
#include "table/session.hpp"
#include "table/table_index.hpp"
#include "table/table_set.hpp"

namespace vornix::fuzz {
namespace {

namespace fs = std::filesystem;

std::string ReadBack(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

FUZZ_CHECKER void CheckRules(const TableIndex& index) {
  FUZZ_REQUIRE(!index.open.empty() && index.open.size() <= TableIndex::kMaxOpen);
  FUZZ_REQUIRE(index.closed.size() <= TableIndex::kMaxClosed);
  FUZZ_REQUIRE(index.nextId > 0);
  std::set<std::uint32_t> ids;
  int firsts = 0;
  bool front = false;
  for (const auto* list : {&index.open, &index.closed}) {
    for (const TableInfo& t : *list) {
      FUZZ_REQUIRE(ids.insert(t.id).second);
      FUZZ_REQUIRE(t.id == 0 || t.id < index.nextId);
      FUZZ_REQUIRE((t.id == 0) == !t.wheel.has_value());
      FUZZ_REQUIRE(CleanTableName(t.name) == t.name);
      FUZZ_REQUIRE(t.customA.size() <= TableIndex::kMaxCustomBytes);
      FUZZ_REQUIRE(t.customE.size() <= TableIndex::kMaxCustomBytes);
      if (t.id == 0) {
        FUZZ_REQUIRE(list == &index.open);
        ++firsts;
      }
      if (list == &index.open && t.id == index.frontId) front = true;
    }
  }
  FUZZ_REQUIRE(firsts == 1);
  FUZZ_REQUIRE(front);
}

void CheckStart(std::string_view bytes, const TableIndex* index) {
  const fs::path folder = fs::path(PrivateTempDir()) / "tables";
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  {
    std::ofstream out(folder / TableSet::kIndexName, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  Session first;
  first.SelectWheel(WheelKind::American);
  TableSet tables(first, "First", [] { return std::make_unique<Session>(); });
  const std::vector<std::string> messages = tables.StartJournals(folder.string(), true);
  if (index) {
    FUZZ_REQUIRE(tables.size() == index->open.size());
    std::size_t fellBack = 0;
    for (std::size_t i = 0; i < tables.size(); ++i) {
      const TableInfo& listed = index->open[i];
      FUZZ_REQUIRE(tables.InfoAt(i).id == listed.id);
      if (listed.id == 0) {
        FUZZ_REQUIRE(&tables.At(i) == &first);
        continue;
      }
      FUZZ_REQUIRE(tables.InfoAt(i).name == listed.name);
      // A custom wheel that does not read falls back to the preset of as many pockets.
      const WheelKind kind = *tables.At(i).Wheel().selected;
      FUZZ_REQUIRE(kind == *listed.wheel || PocketCount(kind) == PocketCount(*listed.wheel));
      if (kind != *listed.wheel) ++fellBack;
    }
    // Each fallback says why; nothing else is said.
    FUZZ_REQUIRE(messages.size() == fellBack);
    FUZZ_REQUIRE(tables.InfoAt(tables.Front()).id == index->frontId);
    FUZZ_REQUIRE(tables.Closed() == index->closed);
    return;
  }
  FUZZ_REQUIRE(messages.size() == 1);
  FUZZ_REQUIRE(tables.size() == 1);
  int aside = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("tables.damaged-", 0) != 0) continue;
    ++aside;
    FUZZ_REQUIRE(ReadBack(entry.path()) == bytes);
    FUZZ_REQUIRE(messages[0].find(name) != std::string::npos);
  }
  FUZZ_REQUIRE(aside == 1);
}

}  // namespace
}  // namespace vornix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vornix;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto parsed = ParseTableIndex(bytes);
  if (parsed) {
    fuzz::CheckRules(*parsed);
    const std::string again = FormatTableIndex(*parsed);
    FUZZ_REQUIRE(again == bytes);
    auto reread = ParseTableIndex(again);
    FUZZ_REQUIRE(reread.ok() && *reread == *parsed);
  } else {
    FUZZ_REQUIRE(parsed.error().line <= bytes.size() + 1);
    FUZZ_REQUIRE(!parsed.error().what.empty());
  }
  fuzz::CheckStart(bytes, parsed ? &*parsed : nullptr);
  return 0;
}
