#include "analysis/bet_chances.hpp"

#include <cmath>
#include <vector>

namespace vornix {
namespace {

int CutOfSector(int sector) {
  return sector < kCutFirstSector[1] ? 0 : sector < kCutFirstSector[2] ? 1 : 2;
}

}  // namespace

PocketWeights PocketWeightsOf(const WheelOrder& order, int pocketCount) {
  PocketWeights weights{};
  for (int position = 0; position < pocketCount && position < WheelOrder::kSize; ++position) {
    const int value = order[position];
    if (IsSpinValue(value)) ++weights[static_cast<std::size_t>(value)];
  }
  return weights;
}

NumberSet BetMembers(int index, const WheelOrder& order) {
  NumberSet members;
  const Bet& bet = BetCatalogue()[static_cast<std::size_t>(index)];
  if (bet.family == BetFamily::Sectors) {
    const int sector = bet.number - 1;
    const int cut = CutOfSector(sector);
    for (int v = 0; v < kSpinValueCount; ++v) {
      members[static_cast<std::size_t>(v)] = order.SectorOf(cut, static_cast<SpinValue>(v)) == sector;
    }
    return members;
  }
  for (int v = 0; v < kSpinValueCount; ++v) {
    members[static_cast<std::size_t>(v)] =
        TableBetWins(bet.family, bet.number, static_cast<SpinValue>(v));
  }
  return members;
}

double WinChance(const NumberSet& members, const PocketWeights& weights, int pocketCount) {
  if (pocketCount <= 0) return 0;
  int winning = 0;
  for (int v = 0; v < kSpinValueCount; ++v) {
    if (members[static_cast<std::size_t>(v)]) winning += weights[static_cast<std::size_t>(v)];
  }
  return static_cast<double>(winning) / pocketCount;
}

std::array<double, kBetCount> WinChances(const WheelOrder& order, int pocketCount) {
  const PocketWeights weights = PocketWeightsOf(order, pocketCount);
  std::array<double, kBetCount> chances{};
  for (int i = 0; i < kBetCount; ++i) {
    chances[static_cast<std::size_t>(i)] = WinChance(BetMembers(i, order), weights, pocketCount);
  }
  return chances;
}

std::optional<double> ChanceOfMiss(double p, int miss) {
  if (!(p > 0)) return std::nullopt;
  if (miss <= 0) return 1.0;
  return std::pow(1.0 - p, miss);
}

std::optional<double> ChanceOfLongestMiss(double p, int maxMiss, int spins) {
  if (!(p > 0)) return std::nullopt;
  const int m = maxMiss;
  if (m <= 0) return 1.0;
  if (m > spins) return 0.0;
  const double qm = std::pow(1.0 - p, m);
  if (spins == m || qm == 0) return qm;

  // With P(n) the chance of no run of m misses in n spins, the recurrence
  //   P(n) = P(n-1) - p q^m P(n-m-1),  P(n) = 1 for n < m,  P(m) = 1 - q^m,
  // is run on F = 1 - P, the chance of such a run:
  //   F(n) = F(n-1) + p q^m (1 - F(n-m-1)),  F(n) = 0 for n < m,  F(m) = q^m.
  // F only ever grows by positive terms, so a chance far below 1 keeps its digits,
  // where 1 - P(n) would cancel them away.
  // The ring holds F(n-m-1) .. F(n-1): slot n mod (m+1) is read, then overwritten.
  thread_local std::vector<double> ring;
  const auto size = static_cast<std::size_t>(m) + 1;
  ring.assign(size, 0.0);
  ring[static_cast<std::size_t>(m)] = qm;
  const double step = p * qm;
  double f = qm;
  std::size_t slot = 0;  // (m + 1) mod (m + 1)
  for (int n = m + 1; n <= spins; ++n) {
    f += step * (1.0 - ring[slot]);
    if (f >= 1.0) return 1.0;
    ring[slot] = f;
    if (++slot == size) slot = 0;
  }
  return f;
}

ExpectedCount ExpectedCountOf(double p, int spins) {
  const double n = spins;
  return {n * p, 1.96 * std::sqrt(n * p * (1.0 - p))};
}

BetFigures FiguresOf(double p, const BetCounter& counter, int spins) {
  BetFigures figures;
  figures.p = p;
  figures.counter = counter;
  figures.spins = spins;
  if (p > 0) figures.expectedGap = 1.0 / p;
  figures.chanceOfMiss = ChanceOfMiss(p, counter.Miss);
  figures.chanceOfMaxMiss = ChanceOfLongestMiss(p, counter.MaxMiss, spins);
  figures.expected = ExpectedCountOf(p, spins);
  return figures;
}

std::array<BetFigures, kBetCount> FiguresOf(const StatisticsStore& store, const WheelOrder& order,
                                            int pocketCount) {
  const auto chances = WinChances(order, pocketCount);
  std::array<BetFigures, kBetCount> figures;
  for (int i = 0; i < kBetCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    figures[index] = FiguresOf(chances[index], store.Counter(i), store.TotalSpins());
  }
  return figures;
}

StatisticsStore CountersOver(std::span<const SpinValue> spins, const WheelOrder& order) {
  StatisticsStore store;
  for (const SpinValue spin : spins) {
    if (!store.RecordSpin(spin, order)) break;
  }
  return store;
}

}  // namespace vornix
