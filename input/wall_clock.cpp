/*
 * Reads the system clock as whole milliseconds, which can jump backwards.
 */
#include "input/wall_clock.hpp"

#include <chrono>

namespace vornix {

std::int64_t SystemWallMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace vornix
