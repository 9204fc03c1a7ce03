#pragma once

#include <array>
#include <string>

#include "wheel/wheel_order.hpp"

namespace vornix {

// A run of wheel positions, both ends included.
struct SectorRun {
  int first;
  int last;
  friend bool operator==(const SectorRun&, const SectorRun&) = default;
};

// The run of sector 0..8 on a wheel of `pocketCount` (38 or 37) pockets: only the
// last sector of each cut ends at pocketCount - 1, the other runs are fixed.
SectorRun SectorRunOf(int sector, int pocketCount);

// The fixed run that the membership test checks for a sector that is not the last of
// its cut (its run for 38 pockets, which is the same for 37).
inline SectorRun TestedSectorRun(int sector) {
  return SectorRunOf(sector, 38);
}

// The entries of positions first..last sorted ascending, each written after one space
// ("00" for 37).
std::string SectorListing(const WheelOrder& order, int first, int last);

// The nine listings, in sector order, for the given pocket count.
std::array<std::string, kSectorCount> SectorTexts(const WheelOrder& order, int pocketCount);

}  // namespace vornix
