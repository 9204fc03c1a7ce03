/*
 * Turns the lines of a read history file back into a store's figures: the spins are taken from the
 * last line upwards, capped, then scored one by one.
 */
#include "files/replay.hpp"

#include <algorithm>

namespace vornix {

std::vector<SpinValue> ReplayedSpins(const HistoryContents& contents) {
  const std::size_t kept = std::min<std::size_t>(
      contents.spinCount, static_cast<std::size_t>(StatisticsStore::SpinLimit));
  std::vector<SpinValue> spins;
  spins.reserve(kept);
  for (auto line = contents.lines.rbegin(); line != contents.lines.rend() && spins.size() < kept;
       ++line) {
    if (const auto spin = line->Spin()) spins.push_back(*spin);
  }
  return spins;
}

std::size_t SpinsLeftOut(const HistoryContents& contents) {
  const auto limit = static_cast<std::size_t>(StatisticsStore::SpinLimit);
  // The counts are unsigned, so the comparison must come first: subtracting from a smaller count
  // would wrap round to a huge number.
  return contents.spinCount > limit ? contents.spinCount - limit : 0;
}

void ReplayInto(const HistoryContents& contents, const WheelOrder& order, StatisticsStore& store) {
  store.ClearStore();
  for (const SpinValue spin : ReplayedSpins(contents)) store.RecordSpin(spin, order);
}

}  // namespace vornix
