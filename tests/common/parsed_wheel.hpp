#pragma once

// A wheel order read from its text, for tests whose wheel strings are known to be sound.

#include <string_view>

#include "wheel/wheel_order.hpp"

namespace vornix::testing_wheel {

inline WheelOrder Parsed(std::string_view text) {
  WheelOrder order;
  order = ParseWheelString(text).value();
  return order;
}

}  // namespace vornix::testing_wheel
