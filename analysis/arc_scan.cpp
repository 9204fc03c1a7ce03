#include "analysis/arc_scan.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "analysis/bet_chances.hpp"

namespace vornix {
namespace {

struct Arc {
  int length;
  int start;
  std::vector<int> cells;  // indices of the distinct numbers it holds
  double share;
};

struct Best {
  double z = -INFINITY;
  std::size_t arc = 0;
  std::int64_t count = 0;
};

// The arcs' cells and shares on this wheel, and the numbers as cells.
class ArcScanner {
 public:
  ArcScanner(const WheelOrder& order, int pocketCount) : pockets_(pocketCount) {
    const PocketWeights weights = PocketWeightsOf(order, pocketCount);
    std::array<int, kSpinValueCount> cellOf{};
    cellOf.fill(-1);
    for (int v = 0; v < kSpinValueCount; ++v) {
      if (weights[static_cast<std::size_t>(v)] == 0) continue;
      cellOf[static_cast<std::size_t>(v)] = static_cast<int>(numbers_.size());
      numbers_.push_back(v);
      chances_.push_back(static_cast<double>(weights[static_cast<std::size_t>(v)]) / pocketCount);
    }
    for (int position = 0; position < pocketCount; ++position) {
      cellAt_.push_back(cellOf[static_cast<std::size_t>(order[position])]);
    }
    uniform_ = numbers_.size() == static_cast<std::size_t>(pocketCount);
    for (int length = 2; length <= pocketCount / 2; ++length) {
      for (int start = 0; start < pocketCount; ++start) {
        Arc arc{length, start, {}, 0};
        for (int i = 0; i < length; ++i) {
          const int cell = cellAt_[static_cast<std::size_t>((start + i) % pocketCount)];
          if (std::find(arc.cells.begin(), arc.cells.end(), cell) == arc.cells.end()) {
            arc.cells.push_back(cell);
            arc.share += chances_[static_cast<std::size_t>(cell)];
          }
        }
        arcs_.push_back(std::move(arc));
      }
    }
  }

  const std::vector<int>& Numbers() const { return numbers_; }
  const std::vector<double>& Chances() const { return chances_; }
  const std::vector<Arc>& Arcs() const { return arcs_; }

  // The mean and 1/sd of each arc's count in n spins: fixed for one scan and its replicates.
  void Prepare(std::int64_t n) {
    const auto nd = static_cast<double>(n);
    mean_.clear();
    inverseSd_.clear();
    for (const Arc& arc : arcs_) {
      mean_.push_back(nd * arc.share);
      const double variance = nd * arc.share * (1 - arc.share);
      inverseSd_.push_back(variance > 0 ? 1 / std::sqrt(variance) : 0);
    }
  }

  // The largest z of a replicate, without the arc that has it: on a wheel of distinct
  // numbers, the largest count of each length from prefix sums in doubles (exact for any
  // count of spins below 2^53). The sums are added up in integers, a short chain of
  // additions, and then made doubles. Each start then raises the largest count of every
  // length at once: the lengths' maxima are independent of one another, so the compiler
  // takes them in vector lanes, where one length's maximum over the starts was a chain of
  // dependent steps.
  double MaxZ(std::span<const std::int64_t> counts) const {
    if (!uniform_) return Scan(counts).z;
    const auto pockets = static_cast<std::size_t>(pockets_);
    std::array<double, 2 * WheelOrder::kSize + 1> prefix;
    std::int64_t sum = 0;
    prefix[0] = 0;
    for (std::size_t i = 0; i < 2 * pockets; ++i) {
      sum += counts[static_cast<std::size_t>(cellAt_[i < pockets ? i : i - pockets])];
      prefix[i + 1] = static_cast<double>(sum);
    }
    // A wheel of fewer pockets: the lengths it does not have read these (and are not used).
    for (std::size_t i = 2 * pockets + 1; i < prefix.size(); ++i) prefix[i] = prefix[2 * pockets];
    // top[length]: the largest count of an arc of that length so far, for every length up
    // to the largest wheel's half (a fixed count the compiler lays out in full; those
    // longer than this wheel's half are not read).
    constexpr std::size_t kLengths = WheelOrder::kSize / 2 + 1;
    std::array<double, kLengths> top{};
    const std::size_t longest = pockets / 2;
    for (std::size_t start = 0; start < pockets; ++start) {
      const double* const from = prefix.data() + start;
      for (std::size_t length = 2; length < kLengths; ++length) {
        top[length] = std::max(top[length], from[length] - from[0]);
      }
    }
    double best = -INFINITY;
    std::size_t a = 0;
    for (std::size_t length = 2; length <= longest; ++length, a += pockets) {
      if (inverseSd_[a] > 0) best = std::max(best, (top[length] - mean_[a]) * inverseSd_[a]);
    }
    return best;
  }

  Best Scan(std::span<const std::int64_t> counts) const {
    Best best;
    if (uniform_) {
      // Every pocket its own number: the arcs of one length share their mean and sd, so only
      // the largest count of each length matters. Prefix sums over the wheel twice round
      // give every arc's count as one difference.
      std::array<std::int64_t, 2 * WheelOrder::kSize + 1> prefix{};
      const auto pockets = static_cast<std::size_t>(pockets_);
      for (std::size_t i = 0; i < 2 * pockets; ++i) {
        prefix[i + 1] =
            prefix[i] + counts[static_cast<std::size_t>(cellAt_[i < pockets ? i : i - pockets])];
      }
      std::size_t a = 0;
      for (std::size_t length = 2; length <= pockets / 2; ++length, a += pockets) {
        std::int64_t top = -1;
        std::size_t topStart = 0;
        for (std::size_t start = 0; start < pockets; ++start) {
          const std::int64_t count = prefix[start + length] - prefix[start];
          if (count > top) {
            top = count;
            topStart = start;
          }
        }
        if (!(inverseSd_[a] > 0)) continue;
        const double z = (static_cast<double>(top) - mean_[a]) * inverseSd_[a];
        if (z > best.z) best = {z, a + topStart, top};
      }
      return best;
    }
    for (std::size_t a = 0; a < arcs_.size(); ++a) {
      if (!(inverseSd_[a] > 0)) continue;
      std::int64_t count = 0;
      for (const int cell : arcs_[a].cells) count += counts[static_cast<std::size_t>(cell)];
      const double z = (static_cast<double>(count) - mean_[a]) * inverseSd_[a];
      if (z > best.z) best = {z, a, count};
    }
    return best;
  }

 private:
  int pockets_;
  std::vector<int> numbers_;
  std::vector<double> chances_;
  std::vector<int> cellAt_;
  std::vector<Arc> arcs_;
  bool uniform_ = true;
  std::vector<double> mean_;
  std::vector<double> inverseSd_;
};

}  // namespace

ArcScanResult ArcScan(const SpinTally& tally, const WheelOrder& order, int pocketCount,
                      const MonteCarloOptions& options) {
  ArcScanResult result;
  ArcScanner scanner(order, pocketCount);
  std::vector<std::int64_t> counts;
  std::int64_t n = 0;
  for (const int v : scanner.Numbers()) {
    counts.push_back(tally.counts[static_cast<std::size_t>(v)]);
    n += counts.back();
  }
  if (n == 0 || scanner.Arcs().empty()) return result;
  scanner.Prepare(n);
  const Best best = scanner.Scan(counts);
  if (!std::isfinite(best.z)) return result;
  const Arc& arc = scanner.Arcs()[best.arc];
  result.length = arc.length;
  result.start = arc.start;
  for (const int cell : arc.cells) {
    result.numbers.push_back(scanner.Numbers()[static_cast<std::size_t>(cell)]);
  }
  result.count = best.count;
  result.expected = static_cast<double>(n) * arc.share;
  result.z = best.z;

  // The replicates depend on the wheel's order, its pockets and the spins.
  std::vector<double> what = {1, static_cast<double>(n), static_cast<double>(pocketCount)};
  for (int p = 0; p < pocketCount; ++p) what.push_back(order[p]);
  const std::int64_t spins = n;
  const auto null = NullStatistics(std::move(what), options, [&scanner, spins] {
    return CountVectorStatistic(
        scanner.Chances(), spins,
        [&scanner](std::span<const std::int64_t> counts) { return scanner.MaxZ(counts); });
  });
  result.replicates = options.replicates;
  result.seed = options.seed;
  if (options.replicates > 0) result.pValue = ShareAtLeast(*null, best.z);
  return result;
}

}  // namespace vornix
