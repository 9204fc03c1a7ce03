#include "analysis/bet_chances.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/worker_pool.hpp"

namespace vornix {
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
      members[static_cast<std::size_t>(v)] =
          order.SectorOf(cut, static_cast<SpinValue>(v)) == sector;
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
  thread_local std::vector<double> f;
  const auto count = static_cast<std::size_t>(spins) + 1;
  if (f.size() < count) f.resize(count);
  // Only F(0)..F(m) are read before they are written.
  std::fill(f.begin(), f.begin() + m, 0.0);
  f[static_cast<std::size_t>(m)] = qm;
  const double step = p * qm;
  double* const F = f.data();
  double last = qm;  // F(n-1)
  int n = m + 1;
  if (m >= 3) {
    // Four steps at a time: each step's term reads F at least m+1 steps back, so for
    // m >= 3 the four terms are known before the four sums, and the chain of additions
    // that bounds the speed is one per four steps instead of one per step.
    for (; n + 3 <= spins; n += 4) {
      const double* back = F + (n - m - 1);
      const double d0 = step * (1.0 - back[0]);
      const double d1 = step * (1.0 - back[1]);
      const double d2 = step * (1.0 - back[2]);
      const double d3 = step * (1.0 - back[3]);
      const double d01 = d0 + d1;
      F[n] = last + d0;
      F[n + 1] = last + d01;
      F[n + 2] = last + (d01 + d2);
      last += d01 + (d2 + d3);
      F[n + 3] = last;
      if (last >= 1.0) return 1.0;
    }
  }
  for (; n <= spins; ++n) {
    last += step * (1.0 - F[n - m - 1]);
    F[n] = last;
  }
  return last >= 1.0 ? 1.0 : last;
}

ExpectedCount ExpectedCountOf(double p, int spins) {
  const double n = spins;
  return {n * p, 1.96 * std::sqrt(n * p * (1.0 - p))};
}

BetFigures FiguresOf(double p, const BetCounter& counter, int spins) {
  return FiguresOf(p, counter, spins, ChanceOfLongestMiss(p, counter.MaxMiss, spins));
}

BetFigures FiguresOf(double p, const BetCounter& counter, int spins,
                     std::optional<double> chanceOfMaxMiss) {
  BetFigures figures;
  figures.p = p;
  figures.counter = counter;
  figures.spins = spins;
  if (p > 0) figures.expectedGap = 1.0 / p;
  figures.chanceOfMiss = ChanceOfMiss(p, counter.Miss);
  figures.chanceOfMaxMiss = chanceOfMaxMiss;
  figures.expected = ExpectedCountOf(p, spins);
  return figures;
}

std::array<BetFigures, kBetCount> FiguresOf(const StatisticsStore& store, const WheelOrder& order,
                                            int pocketCount, int threads) {
  const auto chances = WinChances(order, pocketCount);
  std::array<BetFigures, kBetCount> figures;
  // Each bet's longest-miss chance costs the same O(spins), so every `parts`-th bet from
  // `part` on gives the parts an even share.
  const int parts = std::clamp(threads, 1, kBetCount);
  auto figure = [&](int part) {
    for (int i = part; i < kBetCount; i += parts) {
      const auto index = static_cast<std::size_t>(i);
      figures[index] = FiguresOf(chances[index], store.Counter(i), store.TotalSpins());
    }
  };
  RunTasks(parts, parts - 1, figure);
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
