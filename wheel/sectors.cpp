/*
 * Maps between wheel positions and the nine sectors, using the run starts in kSectorCuts. Only a
 * cut's last run needs the pocket count, so WinningSector can do without it by treating that run
 * as the default. SectorTexts gets each sector's positions from SectorRunOf and has SectorListing
 * turn the entries there into text.
 */
#include "wheel/sectors.hpp"

#include <algorithm>
#include <vector>

#include "wheel/wheel_order.hpp"

namespace vornix {
namespace {

const SectorCut& CutOf(int sector) {
  return kSectorCuts[static_cast<std::size_t>(CutOfSector(sector))];
}

// Run `run` of a cut that is not its last: fixed, whatever the pocket count.
SectorRun SearchedRun(const SectorCut& cut, int run) {
  const auto r = static_cast<std::size_t>(run);
  return {cut.runStarts[r], cut.runStarts[r + 1] - 1};
}

}  // namespace

int CutOfSector(int sector) {
  // Walks down from the last cut until one starts at or below the sector: 4 passes cut 2 (starts
  // at 5) and stops at cut 1 (starts at 2).
  int cut = kCutCount - 1;
  while (cut > 0 && kSectorCuts[static_cast<std::size_t>(cut)].firstSector > sector) --cut;
  return cut;
}

SectorRun SectorRunOf(int sector, int pocketCount) {
  const SectorCut& cut = CutOf(sector);
  const int run = sector - cut.firstSector;
  if (run < cut.runCount - 1) return SearchedRun(cut, run);
  return {cut.runStarts[static_cast<std::size_t>(run)], pocketCount - 1};
}

int WinningSector(int cutIndex, std::span<const std::int16_t, 38> entries, SpinValue spin) {
  const SectorCut& cut = kSectorCuts[static_cast<std::size_t>(cutIndex)];
  int winner = cut.runCount - 1;
  // A value held by both the last run and an earlier one goes to the earlier, since the last run
  // is only the starting value.
  for (int run = 0; run < cut.runCount - 1; ++run) {
    const SectorRun positions = SearchedRun(cut, run);
    const auto first = entries.begin() + positions.first;
    const auto last = entries.begin() + positions.last + 1;
    if (std::find(first, last, spin) != last) winner = run;
  }
  return cut.firstSector + winner;
}

std::string SectorListing(const WheelOrder& order, int first, int last) {
  std::vector<std::int16_t> values(order.entries().begin() + first,
                                   order.entries().begin() + last + 1);
  // 37 sorts highest, so "00" comes after 36.
  std::sort(values.begin(), values.end());
  std::string text;
  for (const std::int16_t v : values) {
    text += ' ';
    text += SpinText(v);
  }
  return text;
}

std::array<std::string, kSectorCount> SectorTexts(const WheelOrder& order, int pocketCount) {
  std::array<std::string, kSectorCount> texts;
  for (int s = 0; s < kSectorCount; ++s) {
    const SectorRun run = SectorRunOf(s, pocketCount);
    texts[static_cast<std::size_t>(s)] = SectorListing(order, run.first, run.last);
  }
  return texts;
}

}  // namespace vornix
