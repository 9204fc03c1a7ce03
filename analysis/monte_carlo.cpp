/*
 * Estimates p-values by simulation: it draws count vectors under the null hypothesis, gives each a
 * statistic and measures how many reach the recorded one. MonteCarloChiSquare shows the whole
 * path: it describes the test in a key, NullStatistics returns the cached replicates or draws them
 * in blocks, and ShareAtLeast turns them into a p-value. The process-wide cache is the only state
 * that callers share, and a mutex guards it.
 */
#include "analysis/monte_carlo.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <mutex>
#include <numeric>

#include "analysis/worker_pool.hpp"

namespace vornix {

// Sums from the last cell back, so that each chance is divided by the total of itself and the
// cells after it. Chances 0.5, 0.3, 0.2 become 0.5, 0.6, 1. The last cell with a positive chance
// gets exactly 1 and so takes whatever spins are left.
MultinomialDraw::MultinomialDraw(std::span<const double> chances) {
  std::vector<double> conditional(chances.size());
  double rest = 0;
  for (std::size_t i = chances.size(); i-- > 0;) {
    rest += chances[i];
    conditional[i] = rest > 0 ? chances[i] / rest : 0;
  }
  cells_.reserve(conditional.size());
  for (const double p : conditional) cells_.emplace_back(p);
}

void MultinomialDraw::Draw(std::int64_t n, std::mt19937_64& engine,
                           std::span<std::int64_t> counts) const {
  const std::size_t cells = cells_.size();
  if (cells == 0) return;
  const std::size_t vectors = std::min<std::size_t>(counts.size() / cells, kSideBySide);
  std::array<std::int64_t, kSideBySide> left, drawn;
  left.fill(n);
  for (std::size_t i = 0; i < cells; ++i) {
    // Each cell draws from the spins the earlier cells left over, which is what its conditional
    // chance assumes: if the first cell takes 52 of 100, the second draws from 48. The cells must
    // therefore be visited in order.
    cells_[i].DrawSideBySide(std::span(left).first(vectors), engine, drawn);
    for (std::size_t v = 0; v < vectors; ++v) {
      counts[v * cells + i] = drawn[v];
      left[v] -= drawn[v];
    }
  }
}

// A seed_seq keeps 32 bits of each value, so the seed goes in as two halves; otherwise its upper
// half would be lost.
std::mt19937_64 BlockEngine(std::uint64_t seed, int block) {
  std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                         static_cast<std::uint32_t>(block)};
  return std::mt19937_64(sequence);
}

int MonteCarloBlocks(int replicates) {
  // Rounds up without adding to `replicates` first, which could overflow: 250 replicates give 249
  // / 100 + 1 = 3 blocks.
  return replicates > 0 ? (replicates - 1) / kMonteCarloBlock + 1 : 0;
}

namespace {

// The number of threads is left out because it does not change the values.
struct NullKey {
  std::vector<double> what;
  std::uint64_t seed;
  int replicates;
  friend bool operator==(const NullKey&, const NullKey&) = default;
};

using NullFuture = std::shared_future<std::shared_ptr<const std::vector<double>>>;

// The replicates drawn so far, newest last; a second thread that asks for replicates being
// drawn waits for them rather than drawing them again.
struct NullCache {
  std::mutex mutex;
  std::vector<std::pair<NullKey, NullFuture>> entries;
};

NullCache& Cache() {
  static NullCache cache;
  return cache;
}

constexpr std::size_t kCachedNulls = 64;

std::vector<double> DrawNull(const MonteCarloOptions& options,
                             const std::function<StatisticOfReplicates()>& makeStatistic) {
  const auto replicates = static_cast<std::size_t>(std::max(options.replicates, 0));
  std::vector<double> values(replicates);
  const int blocks = MonteCarloBlocks(options.replicates);
  auto run = [&](int block) {
    std::mt19937_64 engine = BlockEngine(options.seed, block);
    // Made anew for each block, since a statistic may carry buffers that two threads must not
    // share.
    const StatisticOfReplicates statistic = makeStatistic();
    const auto first = static_cast<std::size_t>(block) * kMonteCarloBlock;
    // The last block may be short: of 250 replicates, block 2 fills 200 to 249. The slices never
    // overlap, so the threads write to `values` without a lock.
    const std::size_t last = std::min(first + kMonteCarloBlock, replicates);
    statistic(engine, std::span<double>(values).subspan(first, last - first));
  };
  // The blocks go to whichever thread is free first, this one among them.
  RunTasks(blocks, std::max(options.threads, 1) - 1, run);
  return values;
}

}  // namespace

std::shared_ptr<const std::vector<double>> NullStatistics(
    std::vector<double> what, const MonteCarloOptions& options,
    const std::function<StatisticOfReplicates()>& makeStatistic) {
  // No replicates asked for: nothing to draw, and nothing to keep.
  if (options.replicates <= 0) return std::make_shared<const std::vector<double>>();
  NullKey key{std::move(what), options.seed, options.replicates};
  NullCache& cache = Cache();
  NullFuture wanted;
  std::promise<std::shared_ptr<const std::vector<double>>> promise;
  bool mine = false;
  {
    const std::lock_guard lock(cache.mutex);
    for (const auto& [k, future] : cache.entries) {
      if (k == key) wanted = future;
    }
    if (!wanted.valid()) {
      // Drops the oldest entry. Threads already waiting on it hold their own copy of the shared
      // future, so they still get its result.
      if (cache.entries.size() >= kCachedNulls) cache.entries.erase(cache.entries.begin());
      // The future enters the cache before anything is drawn and under the same lock as the
      // search, so two threads cannot both claim one key.
      wanted = promise.get_future().share();
      cache.entries.emplace_back(key, wanted);
      mine = true;
    }
  }
  // Drawn outside the lock; whoever else wants them waits on the future, without the lock.
  if (mine) {
    try {
      promise.set_value(
          std::make_shared<const std::vector<double>>(DrawNull(options, makeStatistic)));
    } catch (...) {
      // Not kept: whoever asks later draws them again.
      {
        const std::lock_guard lock(cache.mutex);
        // Found by key, as other threads may have moved the entries meanwhile. It goes before the
        // exception is published, so the waiting threads see the failure while later callers start
        // afresh.
        std::erase_if(cache.entries, [&key](const auto& entry) { return entry.first == key; });
      }
      promise.set_exception(std::current_exception());
      throw;
    }
  }
  return wanted.get();
}

// The returned function owns its draw and its count buffer and reuses the buffer from batch to
// batch, so one instance must not run on two threads at once.
StatisticOfReplicates CountVectorStatistic(
    std::span<const double> chances, std::int64_t n,
    std::function<double(std::span<const std::int64_t>)> of) {
  return [draw = MultinomialDraw(chances),
          counts = std::vector<std::int64_t>(chances.size() * MultinomialDraw::kSideBySide), n,
          of = std::move(of)](std::mt19937_64& engine, std::span<double> values) mutable {
    const std::size_t cells = draw.Cells();
    const std::size_t side = MultinomialDraw::kSideBySide;
    for (std::size_t first = 0; first < values.size(); first += side) {
      const std::size_t vectors = std::min(side, values.size() - first);
      draw.Draw(n, engine, std::span(counts).first(vectors * cells));
      for (std::size_t v = 0; v < vectors; ++v) {
        values[first + v] = of(std::span(counts).subspan(v * cells, cells));
      }
    }
  };
}

double ShareAtLeast(const std::vector<double>& replicates, double bar) {
  // With no replicates there is no evidence against the null hypothesis, so the share is 1.
  if (replicates.empty()) return 1;
  // Equal statistics can differ in their last digits when summed in another order. The slack grows
  // with the bar: at 20 it is 2.1e-8.
  const double allowing = bar - 1e-9 * (1 + std::abs(bar));
  const auto atLeast = std::count_if(replicates.begin(), replicates.end(),
                                     [allowing](double value) { return value >= allowing; });
  return static_cast<double>(atLeast) / static_cast<double>(replicates.size());
}

double MonteCarloPValue::StandardError() const {
  return replicates > 0 ? std::sqrt(pValue * (1 - pValue) / replicates) : 0;
}

double PearsonStatistic(std::span<const std::int64_t> observed, std::span<const double> chances,
                        std::int64_t n) {
  double statistic = 0;
  for (std::size_t i = 0; i < observed.size(); ++i) {
    const double expected = static_cast<double>(n) * chances[i];
    // A cell with no expected count would divide by zero, so it adds nothing, whatever was
    // observed there.
    if (!(expected > 0)) continue;
    const double d = static_cast<double>(observed[i]) - expected;
    statistic += d * d / expected;
  }
  return statistic;
}

MonteCarloPValue MonteCarloChiSquare(std::span<const std::int64_t> observed,
                                     std::span<const double> chances,
                                     const MonteCarloOptions& options) {
  const std::int64_t n = std::accumulate(observed.begin(), observed.end(), std::int64_t{0});
  const double recorded = PearsonStatistic(observed, chances, n);
  // The leading number keeps this test's replicates apart from those of other statistics over the
  // same cells and spins.
  std::vector<double> what = {0, static_cast<double>(n)};  // 0: Pearson's chi^2
  what.insert(what.end(), chances.begin(), chances.end());
  const std::vector<double> cells(chances.begin(), chances.end());
  // The lambdas may refer to locals because the cache keeps only the finished values, not the
  // functions that made them.
  const auto null = NullStatistics(std::move(what), options, [&cells, n] {
    return CountVectorStatistic(cells, n, [&cells, n](std::span<const std::int64_t> counts) {
      return PearsonStatistic(counts, cells, n);
    });
  });
  MonteCarloPValue result;
  result.replicates = options.replicates;
  result.seed = options.seed;
  // Equal statistics count as at least as extreme.
  result.pValue = ShareAtLeast(*null, recorded);
  return result;
}

}  // namespace vornix
