#include "statistics/statistics_store.hpp"

#include <cstring>
#include <stdexcept>
#include <vector>

namespace vornix {
namespace {

// One block of eight lanes, for the compiler's vector extension.
using Block = std::int16_t __attribute__((vector_size(16)));
static_assert(sizeof(Block) == StatisticsStore::kBlockLanes * sizeof(std::int16_t));

Block Load(const std::int16_t* lanes) {
  Block b;
  std::memcpy(&b, lanes, sizeof b);
  return b;
}

void Put(std::int16_t* lanes, Block b) {
  std::memcpy(lanes, &b, sizeof b);
}

Block Splat(std::int16_t value) {
  Block b{};
  return b + value;
}

Block Max(Block a, Block b) {
  return a > b ? a : b;
}

// The lane order. Each street's numbers and the inside bets they win are placed next
// to the bets they share with the neighbouring streets, so that whatever a number wins
// on the table lies within three blocks.
std::vector<int> LaneOrder() {
  std::vector<int> order;
  auto add = [&](BetFamily family, int number) {
    const auto index = CatalogueIndex(family, number);
    if (!index) throw std::logic_error("lane order names no bet");
    order.push_back(*index);
  };
  for (int k = 1; k <= 3; ++k) add(BetFamily::Rows, k);
  for (int k = 1; k <= 3; ++k) add(BetFamily::Dozens, k);
  for (BetFamily family : {BetFamily::RedBlack, BetFamily::OddEven, BetFamily::LowHigh}) {
    add(family, 1);
    add(family, 2);
  }
  add(BetFamily::ZeroPair, 1);
  add(BetFamily::FiveNumbers, 1);
  for (int k = 1; k <= kSectorCount; ++k) add(BetFamily::Sectors, k);
  add(BetFamily::Numbers, 0);
  // Three unused lanes put each street's window at a good offset.
  order.insert(order.end(), 3, -1);
  add(BetFamily::Numbers, kDoubleZero);
  for (int street = 1; street <= 12; ++street) {
    for (int n = 3 * street - 2; n <= 3 * street; ++n) add(BetFamily::Numbers, n);
    add(BetFamily::Columns, street);
    const int firstDouble = 5 * (street - 1) + 1;
    add(BetFamily::Doubles, firstDouble);
    add(BetFamily::Doubles, firstDouble + 1);
    if (street == 12) break;
    // Shared with the next street.
    for (int d = firstDouble + 2; d <= firstDouble + 4; ++d) add(BetFamily::Doubles, d);
    add(BetFamily::Fours, 2 * street - 1);
    add(BetFamily::Fours, 2 * street);
    add(BetFamily::TwoColumns, street);
  }
  return order;
}

}  // namespace

StatisticsStore::StatisticsStore() {
  const std::vector<int> order = LaneOrder();
  if (order.size() > kLanes) throw std::logic_error("too many lanes");
  std::vector<bool> placed(kBetCount, false);
  for (std::size_t lane = 0; lane < order.size(); ++lane) {
    const int index = order[lane];
    if (index < 0) continue;
    if (placed[static_cast<std::size_t>(index)]) throw std::logic_error("bet placed twice");
    placed[static_cast<std::size_t>(index)] = true;
    laneOf_[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(lane);
  }
  for (int i = 0; i < kBetCount; ++i) {
    if (!placed[static_cast<std::size_t>(i)]) throw std::logic_error("bet without a lane");
  }

  const auto& bets = BetCatalogue();
  for (int s = 0; s < kSectorCount; ++s) {
    const std::size_t lane = laneOf_[static_cast<std::size_t>(kTableBetCount + s)];
    if (lane >= kFixedLanes) throw std::logic_error("sector outside the fixed blocks");
    sectorMasks_[static_cast<std::size_t>(s)][lane] = -1;
  }
  for (int spin = 0; spin < kSpinValueCount; ++spin) {
    auto& row = winMasks_[static_cast<std::size_t>(spin)];
    int firstBlock = kBlocks;
    int lastBlock = -1;
    for (int i = 0; i < kTableBetCount; ++i) {
      const Bet& bet = bets[static_cast<std::size_t>(i)];
      if (!TableBetWins(bet.family, bet.number, static_cast<SpinValue>(spin))) continue;
      BetsWon& listed = tableBetsWon_[static_cast<std::size_t>(spin)];
      if (listed.count + kCutCount > kMostBetsWon)
        throw std::logic_error("a spin wins too many bets");
      listed.indices[static_cast<std::size_t>(listed.count++)] = static_cast<std::uint8_t>(i);
      const std::size_t lane = laneOf_[static_cast<std::size_t>(i)];
      row[lane] = -1;
      const int block = static_cast<int>(lane) / kBlockLanes;
      if (block < kFixedBlocks) continue;
      firstBlock = std::min(firstBlock, block);
      lastBlock = std::max(lastBlock, block);
    }
    const int window = std::min(firstBlock, kBlocks - kWindowBlocks);
    if (lastBlock >= window + kWindowBlocks) throw std::logic_error("spin wins outside its window");
    windowOf_[static_cast<std::size_t>(spin)] = static_cast<std::uint8_t>(window);
  }
}

namespace {

// Scores the eight bets of one block: `won` is -1 in the lanes of the winners. A loser
// keeps its values, since its Miss grows with TotalSpins by itself.
void ScoreBlock(std::int16_t* lastWin, std::int16_t* longestClosed, std::int16_t* count, Block won,
                Block before, Block now) {
  const Block last = Load(lastWin);
  // The run of misses that each win ends: the Miss before this spin.
  Put(longestClosed, Max(Load(longestClosed), (before - last) & won));
  // Every earlier win lies before `now`.
  Put(lastWin, Max(last, now & won));
  Put(count, Load(count) - won);
}

}  // namespace

bool StatisticsStore::RecordSpin(SpinValue spin, const WheelOrder& order) {
  if (totalSpins_ >= SpinLimit || !IsSpinValue(spin)) return false;

  const auto s = static_cast<std::size_t>(spin);
  const std::int16_t* const won = winMasks_[s].data();
  const Block before = Splat(totalSpins_);
  const Block now = Splat(static_cast<std::int16_t>(totalSpins_ + 1));

  // The fixed blocks, with the sector that the spin wins in each cut.
  const std::int16_t* const sector0 =
      sectorMasks_[static_cast<std::size_t>(order.SectorOf(0, spin))].data();
  const std::int16_t* const sector1 =
      sectorMasks_[static_cast<std::size_t>(order.SectorOf(1, spin))].data();
  const std::int16_t* const sector2 =
      sectorMasks_[static_cast<std::size_t>(order.SectorOf(2, spin))].data();
  for (std::size_t b = 0; b < kFixedBlocks; ++b) {
    const std::size_t lane = b * kBlockLanes;
    const Block mask =
        Load(won + lane) | Load(sector0 + lane) | Load(sector1 + lane) | Load(sector2 + lane);
    ScoreBlock(&lastWin_[lane], &longestClosed_[lane], &count_[lane], mask, before, now);
  }
  // The window that holds every inside bet the spin wins.
  const std::size_t window = windowOf_[s];
  for (std::size_t b = window; b < window + kWindowBlocks; ++b) {
    const std::size_t lane = b * kBlockLanes;
    ScoreBlock(&lastWin_[lane], &longestClosed_[lane], &count_[lane], Load(won + lane), before,
               now);
  }
  ++totalSpins_;
  return true;
}

StatisticsStore::BetsWon StatisticsStore::BetsWonBy(SpinValue spin, const WheelOrder& order) const {
  if (!IsSpinValue(spin)) return {};
  BetsWon won = tableBetsWon_[static_cast<std::size_t>(spin)];
  const int tableCount = won.count;
  for (int cut = 0; cut < kCutCount; ++cut) {
    const auto index = static_cast<std::uint8_t>(kTableBetCount + order.SectorOf(cut, spin));
    bool named = false;
    for (int i = tableCount; i < won.count; ++i)
      named = named || won.indices[static_cast<std::size_t>(i)] == index;
    if (!named) won.indices[static_cast<std::size_t>(won.count++)] = index;
  }
  return won;
}

void StatisticsStore::ClearStore() {
  lastWin_.fill(0);
  longestClosed_.fill(0);
  count_.fill(0);
  totalSpins_ = 0;
}

BetCounter StatisticsStore::Counter(BetFamily family, int number) const {
  const auto index = CatalogueIndex(family, number);
  if (!index) throw std::out_of_range("no such bet");
  return Counter(*index);
}

}  // namespace vornix
