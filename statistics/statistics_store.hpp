#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "statistics/bet_catalogue.hpp"
#include "statistics/bet_counter.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

// The counters of all 163 bets and the spin total.
//
// A spin changes only the bets it wins, so the store keeps, per bet, the spin number of
// its last win rather than its Miss: Miss is then TotalSpins minus that number, and a
// loss writes nothing. MaxMiss is the larger of Miss and the longest run of misses that
// a win has ended. Each field is one array of 16-bit lanes, laid out so that the bets a
// spin can win lie in a few 8-lane blocks: a spin updates six blocks, branch-free, with
// per-spin win masks.
class StatisticsStore {
 public:
  static constexpr std::int16_t SpinLimit = 32767;

  StatisticsStore();

  // Scores every bet for the spin (sectors against `order`) and counts it. Refuses,
  // changing nothing, when TotalSpins has reached SpinLimit or the value is no spin.
  bool RecordSpin(SpinValue spin, const WheelOrder& order);

  void ClearStore();

  std::int16_t TotalSpins() const { return totalSpins_; }
  // The store is full: every further spin is refused until it is cleared.
  bool AtSpinLimit() const { return totalSpins_ >= SpinLimit; }

  BetCounter Counter(int index) const {
    const std::size_t lane = laneOf_[static_cast<std::size_t>(index)];
    const auto miss = static_cast<std::int16_t>(totalSpins_ - lastWin_[lane]);
    return BetCounter{miss, std::max(longestClosed_[lane], miss), count_[lane]};
  }
  // Throws std::out_of_range for a family and number that name no bet.
  BetCounter Counter(BetFamily family, int number) const;

  std::int16_t Field(int index, DisplayMode mode) const { return Counter(index).Field(mode); }

  // The bets one spin wins: their catalogue indices, the table bets in catalogue order,
  // then the sectors it falls in (one a cut, each named once). After RecordSpin of that
  // spin these are the bets whose Count rose and whose Miss is 0; every other bet's Miss
  // rose by one.
  static constexpr int kMostBetsWon = 32;
  struct BetsWon {
    std::array<std::uint8_t, kMostBetsWon> indices{};
    int count = 0;
    const std::uint8_t* begin() const { return indices.data(); }
    const std::uint8_t* end() const { return indices.data() + count; }
  };
  BetsWon BetsWonBy(SpinValue spin, const WheelOrder& order) const;

  // Lanes of eight 16-bit values make one block, the unit of a spin's update.
  static constexpr int kBlockLanes = 8;
  static constexpr int kBlocks = 21;
  // The first blocks hold the bets that every spin may win somewhere (outside bets,
  // 0-00, the five numbers, the sectors); the inside bets a spin wins lie in a window of
  // three further blocks.
  static constexpr int kFixedBlocks = 3;
  static constexpr int kWindowBlocks = 3;

 private:
  static constexpr std::size_t kLanes = kBlocks * kBlockLanes;
  using Lanes = std::array<std::int16_t, kLanes>;
  static constexpr std::size_t kFixedLanes = kFixedBlocks * kBlockLanes;
  using FixedLanes = std::array<std::int16_t, kFixedLanes>;

  alignas(64) Lanes lastWin_{};        // spin number of the last win, 0 before the first
  alignas(64) Lanes longestClosed_{};  // longest run of misses ended by a win
  alignas(64) Lanes count_{};
  std::int16_t totalSpins_ = 0;

  std::array<std::uint8_t, kBetCount> laneOf_{};          // catalogue index -> lane
  std::array<std::uint8_t, kSpinValueCount> windowOf_{};  // first block of each spin's window
  // Per spin value: -1 in the lane of every table bet the spin wins, 0 elsewhere.
  alignas(64) std::array<Lanes, kSpinValueCount> winMasks_{};
  // Per spin value: the table bets it wins, as BetsWonBy lists them.
  std::array<BetsWon, kSpinValueCount> tableBetsWon_{};
  // Per sector: -1 in its lane among the fixed blocks.
  alignas(64) std::array<FixedLanes, kSectorCount> sectorMasks_{};
};

}  // namespace vornix
