/*
 * Copies the spins, stored oldest first, in reverse, leaving the list untouched.
 */
#include "record/spin_history.hpp"

namespace vornix {

std::vector<SpinValue> SpinHistory::NewestFirst() const {
  const std::vector<SpinValue>& spins = spins_.Items();
  return std::vector<SpinValue>(spins.rbegin(), spins.rend());
}

}  // namespace vornix
