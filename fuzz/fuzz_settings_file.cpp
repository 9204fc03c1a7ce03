// The settings file as start-up reads it: the bytes become VNX.INI in a private working
// folder and a fresh session runs LoadSettings on it.
//
// Properties: the lines split at CR, LF and CR LF; each line has the effect its place
// gives it and no other; a failed wheel
// selection stops the load with its message and leaves the earlier selection; and when
// a wheel is selected, Exit's SaveSettings read by another fresh session gives the same
// view ticks, custom strings and wheel.

#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "files/settings_file.hpp"
#include "fuzz/fuzz_checks.hpp"
#include "fuzz/temp_dir.hpp"
#include "table/session.hpp"
#include "table/table_settings.hpp"
#include "ui/table_view_state.hpp"

namespace vornix::fuzz {
namespace {

// The eleven lines, split here on their own from the rules: Ctrl-Z ends the text; a
// line ends at CR, at LF, or at CR LF, which is one line end.
SettingsLines ExpectedLines(std::string_view bytes) {
  SettingsLines lines;
  std::size_t line = 0;
  for (std::size_t i = 0; i < bytes.size() && line < lines.size(); ++i) {
    const char c = bytes[i];
    if (c == '\x1a') break;
    if (c == '\r' || c == '\n') {
      ++line;
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      lines[line] += c;
    }
  }
  return lines;
}

// The families' places in Settings::familyShown: the file's order, which is the menu's.
constexpr std::size_t FamilyPlace(std::size_t menuIndex) {
  return menuIndex;
}

std::string ReadBack(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Load {
  std::optional<std::string> error;
};

Load LoadInto(const TableSettings& file, Session& session, ui::TableViewState& view) {
  Load load;
  try {
    ui::LoadSettings(file, session, view);
  } catch (const Error& e) {
    load.error = e.what();
  }
  return load;
}

// What a selection of `kind` alone makes of the wheel order, or its message.
struct Parse {
  WheelOrder order;
  std::optional<std::string> error;
};

Parse ParseKind(const Session& session, WheelKind kind) {
  Parse parse;
  auto parsed = ParseWheelString(session.Wheel().WheelString(kind));
  if (parsed) {
    parse.order = *parsed;
  } else {
    parse.order = parsed.error().PartialOrder();
    parse.error = FailureText(parsed.error().failure);
  }
  return parse;
}

}  // namespace
}  // namespace vornix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vornix;
  using namespace vornix::fuzz;
  static const bool inFolder = ::chdir(PrivateTempDir().c_str()) == 0;
  FUZZ_REQUIRE(inFolder);

  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(kSettingsFileName, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    FUZZ_REQUIRE(out.good());
  }
  const SettingsLines lines = ExpectedLines(bytes);
  FUZZ_REQUIRE(SplitSettingsLines(bytes) == lines);

  const TableSettings file;  // in the working directory
  Session first;
  ui::TableViewState firstView;
  const Load load = LoadInto(file, first, firstView);

  const Settings expected = SettingsOfLines(lines);
  for (std::size_t i = 0; i < ui::kViewFamilies.size(); ++i) {
    FUZZ_REQUIRE(firstView.FamilyShown(ui::kViewFamilies[i]) ==
                 expected.familyShown[FamilyPlace(i)]);
    FUZZ_REQUIRE(expected.familyShown[FamilyPlace(i)] ==
                 (lines[settings_line::kShowNumbers + i] != "FALSE"));
  }
  FUZZ_REQUIRE(first.Wheel().customA == lines[settings_line::kCustomA]);
  FUZZ_REQUIRE(first.Wheel().customE == lines[settings_line::kCustomE]);

  // The wheel lines in order: each "TRUE" selects, the first failure stops the load.
  std::optional<WheelKind> selected;
  std::optional<std::string> error;
  WheelOrder lastGood;
  WheelOrder current;
  for (std::size_t i = 0; i < kWheelKinds.size() && !error; ++i) {
    if (lines[WheelLine(kWheelKinds[i])] != "TRUE") continue;
    Parse parse = ParseKind(first, kWheelKinds[i]);
    current = parse.order;
    if (parse.error) {
      error = parse.error;
    } else {
      selected = kWheelKinds[i];
      lastGood = parse.order;
    }
  }
  FUZZ_REQUIRE(load.error == error);
  FUZZ_REQUIRE(first.Wheel().selected == selected);
  FUZZ_REQUIRE(first.Wheel().order == current);
  CheckEntriesArePockets(first.Wheel().order);
  if (selected) {
    FUZZ_REQUIRE(first.Wheel().layout ==
                 (IsAmericanLayoutKind(*selected) ? TableLayout::American : TableLayout::European));
    CheckSectorTexts(first.Wheel().sectorTexts, lastGood, PocketCount(selected));
  } else {
    FUZZ_REQUIRE(first.Wheel().layout == TableLayout::American);
    for (const std::string& text : first.Wheel().sectorTexts) FUZZ_REQUIRE(text.empty());
  }

  if (!selected) return 0;

  // Exit, then the next start.
  ui::SaveSettings(file, first, firstView);
  Settings written;
  for (std::size_t i = 0; i < ui::kViewFamilies.size(); ++i) {
    written.familyShown[FamilyPlace(i)] = firstView.FamilyShown(ui::kViewFamilies[i]);
  }
  written.customA = first.Wheel().customA;
  written.customE = first.Wheel().customE;
  written.wheelsSelected = {*selected};
  FUZZ_REQUIRE(ReadBack(kSettingsFileName) == FormatSettingsLines(LinesOfSettings(written)));

  Session next;
  ui::TableViewState nextView;
  const Load reload = LoadInto(file, next, nextView);
  FUZZ_REQUIRE(!reload.error);
  for (const ui::ViewFamily family : ui::kViewFamilies) {
    FUZZ_REQUIRE(nextView.FamilyShown(family) == firstView.FamilyShown(family));
  }
  FUZZ_REQUIRE(next.Wheel().customA == first.Wheel().customA);
  FUZZ_REQUIRE(next.Wheel().customE == first.Wheel().customE);
  FUZZ_REQUIRE(next.Wheel().selected == selected);
  FUZZ_REQUIRE(next.Wheel().order == lastGood);
  FUZZ_REQUIRE(next.Wheel().sectorTexts == first.Wheel().sectorTexts);
  FUZZ_REQUIRE(next.Wheel().layout == first.Wheel().layout);
  return 0;
}
