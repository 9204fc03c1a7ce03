// Custom wheel strings and their selection. The first byte picks the kind ('E' or 'e'
// for Custom E, anything else Custom A), the rest is the string typed into its edit.
//
// Properties: the order holds the fields a separate reading of the rules gives, only
// pockets 0..37 in 38 entries; on a bad field the entries from it on are 0 and the
// layout, sector texts and mark stay; the sector texts list their runs; and a
// simulation on the result draws only the wheel's pockets, with the store's invariants.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "errors/safe_text.hpp"
#include "fuzz/fuzz_checks.hpp"
#include "table/session.hpp"

namespace vornix::fuzz {
namespace {

std::optional<std::int64_t> HexValue(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : digits) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) return std::nullopt;
    value = value * 16 + d;
    if (value > 0xFFFFFFFFLL) return std::nullopt;
  }
  // The 32-bit pattern, read as a signed number.
  return value > 0x7FFFFFFFLL ? value - 0x100000000LL : value;
}

// The conversion rule for one field, written out again from its description.
std::optional<std::int64_t> ConvertField(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  field.remove_prefix(i);
  if (field.empty()) return std::nullopt;
  if (field[0] == '$' || field[0] == 'x' || field[0] == 'X') return HexValue(field.substr(1));
  if (field.size() >= 2 && field[0] == '0' && (field[1] == 'x' || field[1] == 'X')) {
    return HexValue(field.substr(2));
  }
  bool negative = false;
  if (field[0] == '+' || field[0] == '-') {
    negative = field[0] == '-';
    field.remove_prefix(1);
  }
  if (field.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > 2147483648LL) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > 2147483647LL) return std::nullopt;
  return value;
}

struct Expected {
  WheelOrder::Entries entries{};
  std::optional<std::size_t> badField;  // counted from 0
  std::optional<std::string> message;   // when the conversion itself fails
};

// The fields in order: a comma or the last character ends a field, so a trailing
// comma opens none. The program refuses a 39th field and a value that is no pocket.
Expected Read(std::string_view text) {
  Expected expected;
  std::string field;
  std::size_t position = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != ',') field += text[i];
    if (text[i] != ',' && i + 1 != text.size()) continue;
    if (position >= expected.entries.size()) {
      expected.badField = position;
      return expected;
    }
    std::optional<std::int64_t> value;
    if (field == "00") {
      value = kDoubleZero;
    } else {
      value = ConvertField(field);
      if (!value) expected.message = "'" + SafeText(field) + "' is not a valid integer value";
    }
    if (!value || !IsSpinValue(static_cast<int>(*value))) {
      expected.badField = position;
      return expected;
    }
    expected.entries[position++] = static_cast<std::int16_t>(*value);
    field.clear();
  }
  return expected;
}

}  // namespace
}  // namespace vornix::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vornix;
  using namespace vornix::fuzz;
  if (size == 0) return 0;
  const WheelKind kind = data[0] == 'E' || data[0] == 'e' ? WheelKind::CustomE : WheelKind::CustomA;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  Session session;
  session.SelectWheel(WheelKind::American);
  const auto textsBefore = session.Wheel().sectorTexts;
  session.SetCustomWheel(kind, text);

  const Expected expected = Read(text);
  std::optional<std::string> error;
  try {
    session.SelectWheel(kind);
  } catch (const Error& e) {
    error = e.what();
  }

  CheckEntriesArePockets(session.Wheel().order);
  FUZZ_REQUIRE(error.has_value() == expected.badField.has_value());
  if (error) {
    // The field is quoted escaped, a NUL in it too (a C string would end there).
    if (expected.message) {
      FUZZ_REQUIRE(*error == expected.message->substr(0, expected.message->find('\0')));
    }
    const std::size_t bad = *expected.badField;
    for (std::size_t p = 0; p < WheelOrder::Entries{}.size(); ++p) {
      FUZZ_REQUIRE(session.Wheel().order.entries()[p] == (p < bad ? expected.entries[p] : 0));
    }
    FUZZ_REQUIRE(session.Wheel().selected == WheelKind::American);
    FUZZ_REQUIRE(session.Wheel().layout == TableLayout::American);
    FUZZ_REQUIRE(session.Wheel().sectorTexts == textsBefore);
  } else {
    FUZZ_REQUIRE(session.Wheel().order.entries() == expected.entries);
    FUZZ_REQUIRE(session.Wheel().selected == kind);
    FUZZ_REQUIRE(session.Wheel().layout ==
                 (kind == WheelKind::CustomA ? TableLayout::American : TableLayout::European));
    CheckSectorTexts(session.Wheel().sectorTexts, session.Wheel().order, PocketCount(kind));
  }

  // A short simulation on whatever order is in force.
  session.NewSimulation();
  constexpr int kTicks = 64;
  for (int i = 0; i < kTicks; ++i) session.Tick();
  const std::vector<SpinValue> drawn = session.Scored().History().NewestFirst();
  FUZZ_REQUIRE(drawn.size() == static_cast<std::size_t>(kTicks));
  for (const SpinValue spin : drawn) {
    bool onWheel = false;
    for (int p = 0; p < session.Wheel().Pockets(); ++p) onWheel |= session.Wheel().order[p] == spin;
    FUZZ_REQUIRE(onWheel);
  }
  CheckStore(session.Scored().Store(), Tally(drawn), session.Wheel().order);
  return 0;
}
