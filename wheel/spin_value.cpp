/*
 * Writes spin values as text, with 37 shown as "00".
 */
#include "wheel/spin_value.hpp"

namespace vornix {

std::string SpinText(int value) {
  if (value == kDoubleZero) return "00";
  return std::to_string(value);
}

}  // namespace vornix
