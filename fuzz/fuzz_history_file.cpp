// History files: the line splitter, the checker, and Open's replay through the session.
//
// Properties: the lines are what the line-end rules give; a file that reads back saves
// and reads again to the same spins; a bad file names its first bad line and changes
// nothing; the store's invariants hold after the replay.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "files/file_io.hpp"
#include "files/history_file.hpp"
#include "files/history_input.hpp"
#include "fuzz/fuzz_checks.hpp"
#include "fuzz/temp_dir.hpp"
#include "table/session.hpp"
#include "table/table_files.hpp"
#include "ui/table_view_state.hpp"

namespace vornix::fuzz {
namespace {

// The lines of a file's bytes, split here on their own from the rules: a NUL ends the
// text; CR LF, a lone CR and a lone LF each end a line; a line end at the very end adds
// no line.
std::vector<std::string> ExpectedLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\0'));
  std::vector<std::string> lines;
  std::string current;
  bool open = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(current);
      current.clear();
      open = false;
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      current += c;
      open = true;
    }
  }
  if (open) lines.push_back(current);
  return lines;
}

bool IsCanonicalSpinText(std::string_view line) {
  for (int v = 0; v < kSpinValueCount; ++v) {
    if (line == SpinText(v)) return true;
  }
  return line == "37";
}

std::string ReadBack(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  FUZZ_REQUIRE(out.good());
}

void CheckParse(std::string_view bytes, const std::vector<std::string>& lines) {
  std::size_t visited = 0;
  ForEachHistoryLine(bytes, [&](std::size_t number, std::string_view text) {
    FUZZ_REQUIRE(number == visited + 1 && visited < lines.size());
    FUZZ_REQUIRE(text == lines[visited]);
    ++visited;
    return true;
  });
  FUZZ_REQUIRE(visited == lines.size());

  const auto parsed = ParseHistory(bytes);
  if (const auto* bad = std::get_if<BadHistoryLine>(&parsed)) {
    FUZZ_REQUIRE(bad->number >= 1 && bad->number <= lines.size());
    // Only the first bytes of a bad line are read.
    FUZZ_REQUIRE(bad->text == lines[bad->number - 1].substr(0, kBadLineKept));
    FUZZ_REQUIRE(!bad->text.empty() && !HistoryLineSpin(bad->text));
    FUZZ_REQUIRE(!IsCanonicalSpinText(bad->text));
    for (std::size_t i = 0; i + 1 < bad->number; ++i) {
      FUZZ_REQUIRE(lines[i].empty() || HistoryLineSpin(lines[i]));
    }
    // The message's piece is short and safe on a terminal: no C0 or C1 control and no
    // DEL in it, raw or UTF-8; printable ASCII stays as it is.
    const std::string shown = LineTextForMessage(bad->text);
    FUZZ_REQUIRE(shown.size() <= 4 * 40 + 3);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      const auto c = static_cast<unsigned char>(shown[i]);
      FUZZ_REQUIRE(c >= 0x20 && c != 0x7f);
      FUZZ_REQUIRE(c < 0x80 || c > 0x9f || i == 0 || shown[i - 1] != '\xc2');
    }
    const std::string_view head = std::string_view(bad->text).substr(0, 40);
    if (std::all_of(head.begin(), head.end(),
                    [](char ch) { return ch >= 0x20 && ch < 0x7f && ch != '\\'; })) {
      FUZZ_REQUIRE(shown.substr(0, head.size()) == head);
    }
    return;
  }

  const auto& contents = std::get<HistoryContents>(parsed);
  FUZZ_REQUIRE(contents.lines.size() == lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    FUZZ_REQUIRE(contents.lines[i].Text() == lines[i]);
    FUZZ_REQUIRE(contents.lines[i].empty() == lines[i].empty());
    FUZZ_REQUIRE(contents.lines[i].Spin() == HistoryLineSpin(lines[i]));
  }
  std::vector<SpinValue> expected;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    FUZZ_REQUIRE(IsCanonicalSpinText(line));
    const auto spin = HistoryLineSpin(line);
    FUZZ_REQUIRE(spin && SpinText(*spin) == (line == "37" ? "00" : line));
    expected.push_back(*spin);
  }
  const std::vector<SpinValue> spins = contents.Spins();
  FUZZ_REQUIRE(spins == expected);
  FUZZ_REQUIRE(contents.spinCount == expected.size());

  // Saved and read again: the same spins, one canonical line each, and saving that
  // gives the same bytes once more.
  const std::string saved = FormatHistory(spins);
  const auto again = ParseHistory(saved);
  const auto* reread = std::get_if<HistoryContents>(&again);
  FUZZ_REQUIRE(reread != nullptr);
  FUZZ_REQUIRE(reread->Spins() == spins);
  FUZZ_REQUIRE(reread->lines.size() == spins.size());
  for (std::size_t i = 0; i < reread->lines.size(); ++i) {
    FUZZ_REQUIRE(reread->lines[i].Text() == SpinText(spins[i]));
  }
  FUZZ_REQUIRE(FormatHistory(reread->Spins()) == saved);
}

// As start-up leaves a session.
void Start(Session& session, WheelKind wheel) {
  session.SelectWheel(wheel);
}

void CheckOpen(std::string_view bytes, WheelKind wheel) {
  const std::string path = PrivateTempDir() + "/input.vns";
  const std::string savedPath = PrivateTempDir() + "/saved.vns";
  WriteFile(path, bytes);

  Session session;
  Start(session, wheel);
  session.EnterSpin(17);  // a spin that a bad file must leave in place

  // What is refused before its lines are looked at: UTF-16 text, or nothing but NULs.
  const bool utf16 = LooksLikeUtf16(bytes.substr(0, 512));
  const bool onlyNul =
      !bytes.empty() && std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
  if (utf16 || onlyNul) {
    bool threw = false;
    try {
      OpenHistoryFile(session, path);
    } catch (const Error& e) {
      threw = true;
      const std::string message = "Cannot open file " + FullFileName(path) + ": " +
                                  std::string(utf16 ? kUtf16Text : kOnlyNulText);
      FUZZ_REQUIRE(e.what() == message);
    }
    FUZZ_REQUIRE(threw);
    FUZZ_REQUIRE(session.Scored().Store().TotalSpins() == 1);
    return;
  }

  const auto parsed = ParseHistory(bytes);
  if (const auto* bad = std::get_if<BadHistoryLine>(&parsed)) {
    bool threw = false;
    try {
      OpenHistoryFile(session, path);
    } catch (const Error& e) {
      threw = true;
      const std::string message = "Line " + std::to_string(bad->number) + " of " +
                                  FullFileName(path) + " is not a spin: '" +
                                  LineTextForMessage(bad->text) + "'";
      FUZZ_REQUIRE(e.what() == message);
    }
    FUZZ_REQUIRE(threw);
    FUZZ_REQUIRE(session.Scored().Store().TotalSpins() == 1);
    FUZZ_REQUIRE(session.Scored().History().size() == 1 && session.Scored().History().At(0) == 17);
    CheckStore(session.Scored().Store(), Tally({17}), session.Wheel().order);
    return;
  }

  const auto& contents = std::get<HistoryContents>(parsed);
  // Opened as the window opens a file, with the window's view of the table beside it.
  ui::TableViewState view;
  const OpenLeftOut opened = ui::Open(session, view, path);
  // Bytes after the NUL that ends the text are named when any of them is not NUL.
  const std::size_t nul = bytes.find('\0');
  const bool ignored =
      nul != std::string_view::npos && bytes.find_first_not_of('\0', nul) != std::string_view::npos;
  FUZZ_REQUIRE(opened.ignoredBytes == (ignored ? bytes.size() - nul : 0));
  // The replay runs oldest first and stops at the limit, so the oldest spins count.
  const std::vector<SpinValue> spins = contents.Spins();
  const std::size_t n = spins.size();
  const std::size_t kept = std::min<std::size_t>(n, StatisticsStore::SpinLimit);
  const std::vector<SpinValue> replayed(spins.end() - static_cast<std::ptrdiff_t>(kept),
                                        spins.end());
  FUZZ_REQUIRE(session.Scored().History().NewestFirst() == replayed);
  FUZZ_REQUIRE(session.Staging().Items() == contents.lines);
  FUZZ_REQUIRE(session.HistoryListVisible() == (kept > 0));
  FUZZ_REQUIRE(view.TotalText(session) == std::to_string(kept));
  CheckStore(session.Scored().Store(), Tally(replayed), session.Wheel().order);

  // Save, and Open the saved file in a fresh session: the same spins and counters.
  SaveHistoryFile(session, savedPath);
  FUZZ_REQUIRE(ReadBack(savedPath) == FormatHistory(replayed));
  Session reopened;
  Start(reopened, wheel);
  OpenHistoryFile(reopened, savedPath);
  FUZZ_REQUIRE(reopened.Staging().Items().size() == replayed.size());
  FUZZ_REQUIRE(reopened.Scored().History().NewestFirst() == replayed);
  for (int i = 0; i < kBetCount; ++i) {
    FUZZ_REQUIRE(reopened.Scored().Store().Counter(i) == session.Scored().Store().Counter(i));
  }
}

}  // namespace
}  // namespace vornix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vornix;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> lines = fuzz::ExpectedLines(bytes);
  fuzz::CheckParse(bytes, lines);
  // Both wheels, so the sectors are counted against either order.
  fuzz::CheckOpen(bytes, size % 2 == 0 ? WheelKind::American : WheelKind::European);
  return 0;
}
