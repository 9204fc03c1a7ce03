#include "statistics/statistics_store.hpp"

#include <algorithm>
#include <stdexcept>

namespace vornix {

StatisticsStore::StatisticsStore() {
  const auto& bets = BetCatalogue();
  for (int spin = 0; spin < kSpinValueCount; ++spin) {
    auto& row = winMasks_[static_cast<std::size_t>(spin)];
    for (int i = 0; i < kTableBetCount; ++i) {
      const Bet& bet = bets[static_cast<std::size_t>(i)];
      row[static_cast<std::size_t>(i)] =
          TableBetWins(bet.family, bet.number, static_cast<SpinValue>(spin)) ? -1 : 0;
    }
  }
}

bool StatisticsStore::RecordSpin(SpinValue spin, const WheelOrder& order) {
  if (totalSpins_ >= SpinLimit || !IsSpinValue(spin)) return false;

  Lanes& win = winMasks_[static_cast<std::size_t>(spin)];
  std::fill(win.begin() + kTableBetCount, win.begin() + kBetCount, std::int16_t{0});
  for (int cut = 0; cut < kCutCount; ++cut) {
    win[static_cast<std::size_t>(kTableBetCount + order.SectorOf(cut, spin))] = -1;
  }

  // Score, for every lane at once: a win sets Miss to 0 and adds 1 to Count, a loss
  // adds 1 to Miss; then MaxMiss follows Miss upwards.
  std::int16_t* const miss = miss_.data();
  std::int16_t* const maxMiss = maxMiss_.data();
  std::int16_t* const count = count_.data();
  const std::int16_t* const w = win.data();
  for (std::size_t i = 0; i < kLanes; ++i) {
    const auto m = static_cast<std::int16_t>((miss[i] + 1) & ~w[i]);
    miss[i] = m;
    count[i] = static_cast<std::int16_t>(count[i] - w[i]);
    maxMiss[i] = std::max(maxMiss[i], m);
  }
  ++totalSpins_;
  return true;
}

void StatisticsStore::ClearStore() {
  miss_.fill(0);
  maxMiss_.fill(0);
  count_.fill(0);
  totalSpins_ = 0;
}

BetCounter StatisticsStore::Counter(BetFamily family, int number) const {
  const auto index = CatalogueIndex(family, number);
  if (!index) throw std::out_of_range("no such bet");
  return Counter(*index);
}

}  // namespace vornix
