/*
 * Turns a comma-separated wheel string into a WheelOrder. ParseWheelString fills a zeroed array
 * field by field, then Assign stores it and works out the winning sector of every spin in each
 * cut. A bad field ends the parse, but the entries before it still go through Assign.
 */
#include "wheel/wheel_order.hpp"

#include <optional>
#include <string>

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

Result<WheelOrder, WheelStringError> ParseWheelString(std::string_view text) {
  WheelOrder::Entries entries{};
  std::size_t position = 0;
  std::size_t fieldStart = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool comma = text[i] == ',';
    // A trailing comma closes the last field without opening an empty one; an empty text has no
    // fields and leaves every entry 0.
    if (!comma && i + 1 != text.size()) continue;
    // The field ends here: before the comma, or with the last character.
    const std::string_view field = text.substr(fieldStart, (comma ? i : i + 1) - fieldStart);
    fieldStart = i + 1;
    std::optional<FailureCode> failure;
    std::int16_t value = 0;
    if (position >= static_cast<std::size_t>(WheelOrder::kSize)) {
      failure = FailureCode::WheelTooManyPockets;
    } else if (field == "00") {
      // Matched before the integer parse, which would read "00" as 0.
      value = kDoubleZero;
    } else if (const auto parsed = ParseIntegerText(field); !parsed) {
      failure = FailureCode::WheelNotInteger;
    } else if (!IsSpinValue(*parsed)) {
      failure = FailureCode::WheelNotPocket;
    } else {
      value = static_cast<std::int16_t>(*parsed);
    }
    if (failure) {
      WheelStringError error{Failure{*failure, {}, 0, std::string(field)}, {}};
      error.partial.Assign(entries);
      return error;
    }
    entries[position++] = value;
  }
  // Fewer than 38 fields is no error: a 37-pocket string leaves position 37 at 0.
  WheelOrder order;
  order.Assign(entries);
  return order;
}

}  // namespace vornix
