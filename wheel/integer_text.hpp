#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vornix {

// Reads one whole number the way the wheel strings and the Speed dialog do:
// leading spaces (the space character only), then either an optional sign and
// decimal digits in the 32-bit signed range, or a hexadecimal number with one of
// the prefixes "$", "x", "X", "0x", "0X" (no sign, at most FFFFFFFF, taken as the
// 32-bit pattern). Nothing may follow the digits. Returns nothing on failure.
std::optional<std::int32_t> ParseIntegerText(std::string_view text);

}  // namespace vornix
