#include "analysis/bet_chances.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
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
  // Only F(n-m-1) is read back, so the values are kept in a window that slides: when the
  // next values would not fit, the last m+1 move to its front. A small window stays in the
  // processor's nearest cache, and no thread touches a page a spin.
  const auto keep = static_cast<std::size_t>(m) + 1;  // the values read back
  const std::size_t window =
      std::min(static_cast<std::size_t>(spins) + 1, std::max<std::size_t>(4 * keep + 8, 1024));
  thread_local std::vector<double> f;
  if (f.size() < window) f.resize(window);
  double* const F = f.data();  // F[j]: F(n) for the n at position j
  // Only F(0)..F(m) are read before they are written.
  std::fill(F, F + m, 0.0);
  F[m] = qm;
  const double step = p * qm;
  double last = qm;  // F(n-1)
  int n = m + 1;
  std::size_t j = keep;  // the position of F(n)
  auto slide = [&](std::size_t room) {
    if (j + room <= window) return;
    std::copy(F + (j - keep), F + j, F);
    j = keep;
  };
  if (m >= 3) {
    // Four steps at a time: each step's term reads F at least m+1 steps back, so for
    // m >= 3 the four terms are known before the four sums, and the chain of additions
    // that bounds the speed is one per four steps instead of one per step.
    for (; n + 3 <= spins; n += 4, j += 4) {
      slide(4);
      const double* back = F + (j - keep);
      const double d0 = step * (1.0 - back[0]);
      const double d1 = step * (1.0 - back[1]);
      const double d2 = step * (1.0 - back[2]);
      const double d3 = step * (1.0 - back[3]);
      const double d01 = d0 + d1;
      F[j] = last + d0;
      F[j + 1] = last + d01;
      F[j + 2] = last + (d01 + d2);
      last += d01 + (d2 + d3);
      F[j + 3] = last;
      if (last >= 1.0) return 1.0;
    }
  }
  for (; n <= spins; ++n, ++j) {
    slide(1);
    last += step * (1.0 - F[j - keep]);
    F[j] = last;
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
  const int spins = store.TotalSpins();
  // The longest-miss chance depends only on the chance and the longest miss: bets that
  // share both (a quarter of them on a full record) share one O(spins) recurrence.
  std::vector<std::pair<double, int>> distinct;
  std::array<std::size_t, kBetCount> which{};
  for (int i = 0; i < kBetCount; ++i) {
    const std::pair<double, int> key{chances[static_cast<std::size_t>(i)],
                                     store.Counter(i).MaxMiss};
    auto at = std::find(distinct.begin(), distinct.end(), key);
    if (at == distinct.end()) at = distinct.insert(distinct.end(), key);
    which[static_cast<std::size_t>(i)] = static_cast<std::size_t>(at - distinct.begin());
  }
  std::vector<std::optional<double>> chanceOfMaxMiss(distinct.size());
  // Each recurrence costs the same O(spins), so every `parts`-th from `part` on gives the
  // parts an even share.
  const int parts =
      std::clamp(threads, 1, static_cast<int>(std::max<std::size_t>(distinct.size(), 1)));
  RunTasks(parts, parts - 1, [&](int part) {
    for (auto k = static_cast<std::size_t>(part); k < distinct.size();
         k += static_cast<std::size_t>(parts)) {
      chanceOfMaxMiss[k] = ChanceOfLongestMiss(distinct[k].first, distinct[k].second, spins);
    }
  });
  std::array<BetFigures, kBetCount> figures;
  for (int i = 0; i < kBetCount; ++i) {
    const auto index = static_cast<std::size_t>(i);
    figures[index] =
        FiguresOf(chances[index], store.Counter(i), spins, chanceOfMaxMiss[which[index]]);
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
