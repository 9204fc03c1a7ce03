#pragma once

#include <string_view>

namespace vornix {

// A broken invariant: a fault in the program, never in the user's input. A debug build
// stops at once (so the fault is seen where it happened); a release build writes the
// place and the condition to standard error and goes on.
[[gnu::cold]] void ReportBug(std::string_view condition, std::string_view what, const char* file,
                             int line);

}  // namespace vornix

// VORNIX_BUG_IF(condition, "what"): `condition` must never hold.
#define VORNIX_BUG_IF(condition, what)                             \
  do {                                                             \
    if (condition) [[unlikely]]                                    \
      ::vornix::ReportBug(#condition, (what), __FILE__, __LINE__); \
  } while (false)
