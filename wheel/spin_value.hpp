#pragma once

#include <cstdint>
#include <string>

namespace vornix {

// One recorded spin: 0..36 are the numbers, 37 stands for "00".
using SpinValue = std::int16_t;

inline constexpr SpinValue kDoubleZero = 37;
inline constexpr int kSpinValueCount = 38;

constexpr bool IsSpinValue(int v) {
  return v >= 0 && v < kSpinValueCount;
}

// "00" for 37, otherwise plain decimal (a leading "-" for negatives).
std::string SpinText(int value);

}  // namespace vornix
