#include "wheel/wheel_order.hpp"

#include <string>

#include "errors/error.hpp"
#include "errors/safe_text.hpp"
#include "wheel/integer_text.hpp"

namespace vornix {

void WheelOrder::Assign(const Entries& entries) {
  entries_ = entries;
  for (int cut = 0; cut < kCutCount; ++cut) {
    for (int spin = 0; spin < kSpinValueCount; ++spin) {
      sectorOf_[static_cast<std::size_t>(cut)][static_cast<std::size_t>(spin)] =
          static_cast<std::uint8_t>(WinningSector(cut, entries_, static_cast<SpinValue>(spin)));
    }
  }
}

namespace {

// A field as typed, or as a settings file brought it: quoted safely.
std::string Quoted(std::string_view field) {
  return "'" + SafeText(field) + "'";
}

}  // namespace

void ParseWheelString(std::string_view text, WheelOrder& order) {
  WheelOrder::Entries entries{};
  std::size_t position = 0;
  std::size_t fieldStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool comma = text[i] == ',';
    if (!comma && i + 1 != text.size()) continue;
    // The field ends here: before the comma, or with the last character.
    const std::string_view field = text.substr(fieldStart, (comma ? i : i + 1) - fieldStart);
    fieldStart = i + 1;
    std::string failure;
    std::int16_t value = 0;
    if (position >= static_cast<std::size_t>(WheelOrder::kSize)) {
      failure = "A wheel string holds at most 38 pockets";
    } else if (field == "00") {
      value = kDoubleZero;
    } else if (const auto parsed = ParseIntegerText(field); !parsed) {
      failure = Quoted(field) + " is not a valid integer value";
    } else if (!IsSpinValue(*parsed)) {
      failure = Quoted(field) + " is not a pocket: use 0 to 37, or 00 for double zero";
    } else {
      value = static_cast<std::int16_t>(*parsed);
    }
    if (!failure.empty()) {
      order.Assign(entries);
      throw Error(failure);
    }
    entries[position++] = value;
  }
  order.Assign(entries);
}

}  // namespace vornix
