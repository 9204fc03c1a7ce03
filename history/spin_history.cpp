/*
 * Returns a reversed copy, leaving the stored order alone.
 */
#include "history/spin_history.hpp"

namespace vornix {

std::vector<SpinValue> SpinHistory::NewestFirst() const {
  return std::vector<SpinValue>(spins_.rbegin(), spins_.rend());
}

}  // namespace vornix
