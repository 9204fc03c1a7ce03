#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "wheel/spin_value.hpp"

namespace vornix {

class WheelOrder;

// The wheel order is cut three ways at once, into 2, 3 and 4 runs of neighbouring
// positions, and every run is a sector, counted like a bet. The sectors are numbered 0..8
// over the cuts in this order, which is also the order of their counters and labels
// (LSec2_1, LSec2_2, LSec3_1, ..., LSec4_4).
inline constexpr int kCutCount = 3;
inline constexpr int kSectorCount = 9;

struct SectorCut {
  int firstSector;  // the number of the cut's first sector
  int runCount;
  // The first position of each run. A run ends where the next one starts; the cut's last
  // run ends at the wheel's last pocket, so it is the only one that depends on the pocket
  // count.
  std::array<int, 4> runStarts;
};

inline constexpr std::array<SectorCut, kCutCount> kSectorCuts = {{
    {0, 2, {0, 19}},
    {2, 3, {0, 13, 25}},
    {5, 4, {0, 9, 19, 28}},
}};

// A run of wheel positions, both ends included.
struct SectorRun {
  int first;
  int last;
  friend bool operator==(const SectorRun&, const SectorRun&) = default;
};

// The cut (0..2) that sector 0..8 belongs to.
int CutOfSector(int sector);

// The run of sector 0..8 on a wheel of `pocketCount` (38 or 37) pockets.
SectorRun SectorRunOf(int sector, int pocketCount);

// The sector of `cut` that a spin wins, from the wheel's 38 entries. Only the runs before
// the cut's last one are searched, in order, and the last of them that holds the spin's
// value wins it; when none does, the last run takes it, also a value that is not on the
// wheel at all.
int WinningSector(int cut, std::span<const std::int16_t, 38> entries, SpinValue spin);

// The entries of positions first..last sorted ascending, each written after one space
// ("00" for 37).
std::string SectorListing(const WheelOrder& order, int first, int last);

// The nine listings, in sector order, for the given pocket count.
std::array<std::string, kSectorCount> SectorTexts(const WheelOrder& order, int pocketCount);

}  // namespace vornix
