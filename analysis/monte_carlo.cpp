#include "analysis/monte_carlo.hpp"

#include <algorithm>
#include <array>
#include <boost/random/binomial_distribution.hpp>
#include <cmath>
#include <future>
#include <mutex>
#include <numeric>

#include "analysis/worker_pool.hpp"

namespace vornix {

MultinomialDraw::MultinomialDraw(std::span<const double> chances) : conditional_(chances.size()) {
  double rest = 0;
  for (std::size_t i = chances.size(); i-- > 0;) {
    rest += chances[i];
    conditional_[i] = rest > 0 ? chances[i] / rest : 0;
  }
}

void MultinomialDraw::Draw(std::int64_t n, std::mt19937_64& engine,
                           std::span<std::int64_t> counts) const {
  std::int64_t left = n;
  for (std::size_t i = 0; i < conditional_.size(); ++i) {
    const double p = conditional_[i];
    std::int64_t k = 0;
    if (left > 0 && p >= 1) {
      k = left;
    } else if (left > 0 && p > 0) {
      k = boost::random::binomial_distribution<std::int64_t, double>(left, p)(engine);
    }
    counts[i] = k;
    left -= k;
  }
}

std::mt19937_64 ChunkEngine(std::uint64_t seed, int chunk) {
  std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                         static_cast<std::uint32_t>(chunk)};
  return std::mt19937_64(sequence);
}

int ChunkReplicates(int replicates, int chunk) {
  return replicates / kMonteCarloChunks + (chunk < replicates % kMonteCarloChunks ? 1 : 0);
}

namespace {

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

std::vector<double> DrawNull(
    const MonteCarloOptions& options,
    const std::function<std::function<double(std::mt19937_64&)>()>& makeStatistic) {
  std::vector<double> values(static_cast<std::size_t>(std::max(options.replicates, 0)));
  std::array<std::size_t, kMonteCarloChunks + 1> offset{};
  for (int c = 0; c < kMonteCarloChunks; ++c) {
    offset[static_cast<std::size_t>(c) + 1] =
        offset[static_cast<std::size_t>(c)] +
        static_cast<std::size_t>(ChunkReplicates(options.replicates, c));
  }
  auto run = [&](int c) {
    std::mt19937_64 engine = ChunkEngine(options.seed, c);
    const std::function<double(std::mt19937_64&)> statistic = makeStatistic();
    for (std::size_t i = offset[static_cast<std::size_t>(c)];
         i < offset[static_cast<std::size_t>(c) + 1]; ++i) {
      values[i] = statistic(engine);
    }
  };
  // The chunks go to whichever thread is free first, this one among them.
  const int threads = std::clamp(options.threads, 1, kMonteCarloChunks);
  RunTasks(kMonteCarloChunks, threads - 1, run);
  std::sort(values.begin(), values.end());
  return values;
}

}  // namespace

std::shared_ptr<const std::vector<double>> NullStatistics(
    std::vector<double> what, const MonteCarloOptions& options,
    const std::function<std::function<double(std::mt19937_64&)>()>& makeStatistic) {
  // No replicates asked for: nothing to draw, and nothing to keep.
  if (options.replicates <= 0) return std::make_shared<const std::vector<double>>();
  NullKey key{std::move(what), options.seed, options.replicates};
  NullCache& cache = Cache();
  std::promise<std::shared_ptr<const std::vector<double>>> promise;
  {
    const std::lock_guard lock(cache.mutex);
    for (const auto& [k, future] : cache.entries) {
      if (k == key) return future.get();
    }
    if (cache.entries.size() >= kCachedNulls) cache.entries.erase(cache.entries.begin());
    cache.entries.emplace_back(key, promise.get_future().share());
  }
  // Drawn outside the lock; whoever else wants them waits on the future.
  promise.set_value(std::make_shared<const std::vector<double>>(DrawNull(options, makeStatistic)));
  const std::lock_guard lock(cache.mutex);
  for (const auto& [k, future] : cache.entries) {
    if (k == key) return future.get();
  }
  return nullptr;  // not reached: the entry was just made and only the oldest are dropped
}

double ShareAtLeast(const std::vector<double>& ascending, double bar) {
  if (ascending.empty()) return 1;
  const double allowing = bar - 1e-9 * (1 + std::abs(bar));
  const auto first = std::lower_bound(ascending.begin(), ascending.end(), allowing);
  return static_cast<double>(ascending.end() - first) / static_cast<double>(ascending.size());
}

double MonteCarloPValue::StandardError() const {
  return replicates > 0 ? std::sqrt(pValue * (1 - pValue) / replicates) : 0;
}

double PearsonStatistic(std::span<const std::int64_t> observed, std::span<const double> chances,
                        std::int64_t n) {
  double statistic = 0;
  for (std::size_t i = 0; i < observed.size(); ++i) {
    const double expected = static_cast<double>(n) * chances[i];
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
  std::vector<double> what = {0, static_cast<double>(n)};  // 0: Pearson's chi^2
  what.insert(what.end(), chances.begin(), chances.end());
  const std::vector<double> cells(chances.begin(), chances.end());
  const auto null = NullStatistics(std::move(what), options, [&cells, n] {
    return [draw = MultinomialDraw(cells), counts = std::vector<std::int64_t>(cells.size()), &cells,
            n](std::mt19937_64& engine) mutable {
      draw.Draw(n, engine, counts);
      return PearsonStatistic(counts, cells, n);
    };
  });
  MonteCarloPValue result;
  result.replicates = options.replicates;
  result.seed = options.seed;
  // Equal statistics count as at least as extreme.
  result.pValue = ShareAtLeast(*null, recorded);
  return result;
}

}  // namespace vornix
