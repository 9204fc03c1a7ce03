#pragma once

#include <array>
#include <cstdint>

#include "statistics/bet_catalogue.hpp"
#include "statistics/bet_counter.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

// The counters of all 163 bets and the spin total. The counters are kept as one array
// per field, indexed like the catalogue, so that a spin updates them all in one
// branch-free pass over per-spin win masks.
class StatisticsStore {
 public:
  static constexpr std::int16_t SpinLimit = 32767;

  StatisticsStore();

  // Scores every bet for the spin (sectors against `order`) and counts it. Refuses,
  // changing nothing, when TotalSpins has reached SpinLimit or the value is no spin.
  bool RecordSpin(SpinValue spin, const WheelOrder& order);

  void ClearStore();

  std::int16_t TotalSpins() const { return totalSpins_; }

  BetCounter Counter(int index) const {
    const auto i = static_cast<std::size_t>(index);
    return BetCounter{miss_[i], maxMiss_[i], count_[i]};
  }
  // Throws std::out_of_range for a family and number that name no bet.
  BetCounter Counter(BetFamily family, int number) const;

  std::int16_t Field(int index, DisplayMode mode) const {
    const auto i = static_cast<std::size_t>(index);
    switch (mode) {
      case DisplayMode::MaxMiss:
        return maxMiss_[i];
      case DisplayMode::Count:
        return count_[i];
      case DisplayMode::Miss:
        break;
    }
    return miss_[i];
  }

 private:
  // Padded to whole vectors; the padding lanes never win and are never read.
  static constexpr std::size_t kLanes = 176;
  using Lanes = std::array<std::int16_t, kLanes>;

  alignas(64) Lanes miss_{};
  alignas(64) Lanes maxMiss_{};
  alignas(64) Lanes count_{};
  std::int16_t totalSpins_ = 0;
  // Per spin value: -1 in the lane of every bet the spin wins, 0 elsewhere. The sector
  // lanes of a row are rewritten from the wheel order just before the row is used.
  alignas(64) std::array<Lanes, kSpinValueCount> winMasks_{};
};

}  // namespace vornix
