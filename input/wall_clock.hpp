#pragma once

#include <cstdint>
#include <functional>

namespace vornix {

// Milliseconds since the epoch, UTC: the time of entry a spin entered by hand keeps.
using WallClock = std::function<std::int64_t()>;
std::int64_t SystemWallMs();

}  // namespace vornix
