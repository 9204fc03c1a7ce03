#include "analysis/sequence_tests.hpp"

#include <array>
#include <cmath>
#include <future>

#include "analysis/bet_chances.hpp"
#include "analysis/bias_test.hpp"
#include "statistics/bet_catalogue.hpp"

namespace vornix {
namespace {

// Runs at least this long are counted in parts on threads of their own.
constexpr std::size_t kSignatureApart = std::size_t{1} << 20;

template <typename Spin>
DealerSignature DealerSignatureOver(std::span<const Spin> spins, const WheelOrder& order,
                                    int pocketCount) {
  DealerSignature result;
  const auto pockets = static_cast<std::size_t>(pocketCount);
  result.counts.assign(pockets, 0);
  result.expected.assign(pockets, 0.0);
  const PocketWeights weights = PocketWeightsOf(order, pocketCount);
  std::array<int, kSpinValueCount> position{};
  position.fill(-1);
  for (int p = pocketCount; p-- > 0;) position[static_cast<std::size_t>(order[p])] = p;
  for (int v = 0; v < kSpinValueCount; ++v) {
    if (weights[static_cast<std::size_t>(v)] > 1) result.numberTwice = true;
  }

  // The counts in a local array and the pairs in a register; the distance without a
  // division (one per spin took most of a long run's time).
  struct Counted {
    std::array<std::int64_t, WheelOrder::kSize> counts{};
    std::int64_t pairs = 0;
  };
  auto count = [&](std::span<const Spin> some) {
    Counted counted;
    std::int64_t pairs = 0;
    int previous = -1;
    for (const SpinValue spin : some) {
      if (!IsSpinValue(spin) || weights[static_cast<std::size_t>(spin)] == 0) {
        previous = -1;
        continue;
      }
      const int here = position[static_cast<std::size_t>(spin)];
      if (previous >= 0) {
        const int d = here - previous;
        ++counted.counts[static_cast<std::size_t>(d < 0 ? d + pocketCount : d)];
        ++pairs;
      }
      previous = here;
    }
    counted.pairs = pairs;
    return counted;
  };
  Counted counted;
  if (spins.size() < kSignatureApart) {
    counted = count(spins);
  } else {
    // A long run in a few parts on threads of their own, each after the first from the last
    // spin of the one before (so the pair across the edge is counted once): the same counts.
    constexpr std::size_t kParts = 4;
    std::array<std::future<Counted>, kParts> parts;
    const std::size_t size = spins.size() / kParts;
    for (std::size_t i = 0; i < kParts; ++i) {
      const std::size_t first = i == 0 ? 0 : i * size - 1;
      const std::size_t last = i + 1 < kParts ? (i + 1) * size : spins.size();
      parts[i] = std::async(std::launch::async, count, spins.subspan(first, last - first));
    }
    for (std::future<Counted>& part : parts) {
      const Counted some = part.get();
      for (std::size_t d = 0; d < pockets; ++d) counted.counts[d] += some.counts[d];
      counted.pairs += some.pairs;
    }
  }
  for (std::size_t d = 0; d < pockets; ++d) result.counts[d] = counted.counts[d];
  result.pairs = counted.pairs;

  // A fair wheel: both pockets uniform over the positions, each read at its number's
  // first position.
  std::vector<double> share(pockets, 0.0);
  for (int a = 0; a < kSpinValueCount; ++a) {
    for (int b = 0; b < kSpinValueCount; ++b) {
      const int wa = weights[static_cast<std::size_t>(a)],
                wb = weights[static_cast<std::size_t>(b)];
      if (wa == 0 || wb == 0) continue;
      const int d = (position[static_cast<std::size_t>(b)] - position[static_cast<std::size_t>(a)] +
                     pocketCount) %
                    pocketCount;
      share[static_cast<std::size_t>(d)] +=
          static_cast<double>(wa) * wb / (static_cast<double>(pocketCount) * pocketCount);
    }
  }
  int cells = 0;
  bool enough = true;
  double statistic = 0;
  const auto n = static_cast<double>(result.pairs);
  result.bands.resize(pockets);
  for (std::size_t d = 0; d < pockets; ++d) {
    result.expected[d] = n * share[d];
    result.bands[d] = BinomialBand(result.pairs, share[d]);
    if (!(share[d] > 0)) continue;
    ++cells;
    if (result.expected[d] < 5) enough = false;
    const double diff = static_cast<double>(result.counts[d]) - result.expected[d];
    if (result.pairs > 0) statistic += diff * diff / result.expected[d];
  }
  result.df = cells - 1;
  if (result.pairs == 0 || result.df < 1) return result;
  result.statistic = statistic;
  if (enough) result.pValue = ChiSquareUpperTail(statistic, result.df);
  int mode = 0;
  for (std::size_t d = 1; d < pockets; ++d) {
    if (result.counts[d] > result.counts[static_cast<std::size_t>(mode)])
      mode = static_cast<int>(d);
  }
  result.mode = mode;
  return result;
}

}  // namespace

DealerSignature DealerSignatureOf(std::span<const SpinValue> spins, const WheelOrder& order,
                                  int pocketCount) {
  return DealerSignatureOver(spins, order, pocketCount);
}
DealerSignature DealerSignatureOf(std::span<const std::uint8_t> spins, const WheelOrder& order,
                                  int pocketCount) {
  return DealerSignatureOver(spins, order, pocketCount);
}

namespace {

// Runs at least this long are counted in parts on threads of their own.
constexpr std::size_t kRunsApart = std::size_t{1} << 20;

// Counts runs one value at a time, without branches on the values (random data would
// mispredict every one), so a record of any length is one pass and no copy.
class RunsCounter {
 public:
  // Kept in locals by the compiler only while the loop that adds is inlined where the
  // counter lives: a long run is counted with AddAll.
  void Add(bool first) {
    runs_ += (first_ + second_ == 0) | (first != last_);
    first_ += first;
    second_ += !first;
    last_ = first;
  }
  // Each value's part: 0 left out, 1 the first kind, 2 the second.
  template <typename Spin, typename Part>
  void AddAll(std::span<const Spin> spins, Part&& part) {
    std::int64_t runs = runs_, first = first_, second = second_;
    // Without a branch even for the values left out (greens come at random too), and with
    // the chains from one spin to the next one operation long: the last kind counted, and
    // whether any was.
    unsigned last = last_ ? 1 : 0;
    unsigned started = first + second > 0 ? 1 : 0;
    for (const SpinValue spin : spins) {
      const unsigned p = part(spin);
      const unsigned counted = p != 0;
      const unsigned isFirst = p == 1;
      runs += counted & ((started ^ 1) | (isFirst ^ last));
      first += isFirst;
      second += p >> 1;
      last = (last & (counted ^ 1)) | isFirst;
      firstKind_ |= (started ^ 1) & isFirst;
      started |= counted;
    }
    const bool lastFirst = last != 0;
    runs_ = runs;
    first_ = first;
    second_ = second;
    last_ = lastFirst;
  }
  // The counter of a run whose values come after this counter's: the runs of both, less
  // the one they share where this one ends with the kind the other starts with.
  void Join(const RunsCounter& after) {
    if (after.first_ + after.second_ == 0) return;
    if (first_ + second_ == 0) {
      *this = after;
      return;
    }
    runs_ += after.runs_ - (last_ == (after.firstKind_ != 0) ? 1 : 0);
    first_ += after.first_;
    second_ += after.second_;
    last_ = after.last_;
  }
  RunsTest Finish() const;

 private:
  std::int64_t runs_ = 0, first_ = 0, second_ = 0;
  bool last_ = false;
  unsigned firstKind_ = 0;  // 1 when the first value counted (by AddAll) is of the first kind
};

RunsTest RunsCounter::Finish() const {
  RunsTest test;
  test.runs = runs_;
  test.first = first_;
  test.second = second_;
  if (test.first == 0 || test.second == 0) return test;
  const auto n1 = static_cast<double>(test.first), n2 = static_cast<double>(test.second);
  const double n = n1 + n2;
  const double expected = 2 * n1 * n2 / n + 1;
  const double variance = 2 * n1 * n2 * (2 * n1 * n2 - n) / (n * n * (n - 1));
  test.expected = expected;
  if (!(variance > 0)) return test;
  const double z = (static_cast<double>(test.runs) - expected) / std::sqrt(variance);
  test.z = z;
  test.pValue = std::erfc(std::abs(z) / std::sqrt(2.0));
  return test;
}

template <typename Spin, typename Kind>
RunsTest RunsOver(std::span<const Spin> spins, const WheelOrder& order, int pocketCount,
                  Kind kind) {
  const PocketWeights weights = PocketWeightsOf(order, pocketCount);
  // Each value's part once: 0 left out, 1 the first kind, 2 the second.
  std::array<std::uint8_t, kSpinValueCount> part{};
  for (int v = 1; v < kSpinValueCount; ++v) {
    if (v == kDoubleZero || weights[static_cast<std::size_t>(v)] == 0) continue;
    part[static_cast<std::size_t>(v)] = kind(static_cast<SpinValue>(v)) ? 1 : 2;
  }
  auto count = [&part](std::span<const Spin> some) {
    RunsCounter counter;
    counter.AddAll(some, [&part](SpinValue spin) -> std::uint8_t {
      return IsSpinValue(spin) ? part[static_cast<std::size_t>(spin)] : 0;
    });
    return counter;
  };
  if (spins.size() < kRunsApart) return count(spins).Finish();
  // A long run in a few parts on threads of their own, joined: the same counts exactly.
  constexpr std::size_t kParts = 4;
  std::array<std::future<RunsCounter>, kParts> parts;
  const std::size_t size = spins.size() / kParts;
  for (std::size_t i = 0; i < kParts; ++i) {
    const auto some = spins.subspan(i * size, i + 1 < kParts ? size : std::dynamic_extent);
    parts[i] = std::async(std::launch::async, count, some);
  }
  RunsCounter counter = parts[0].get();
  for (std::size_t i = 1; i < kParts; ++i) counter.Join(parts[i].get());
  return counter.Finish();
}

}  // namespace

RunsTest RunsTestOf(std::span<const std::uint8_t> sequence) {
  RunsCounter counter;
  for (const std::uint8_t value : sequence) counter.Add(value != 0);
  return counter.Finish();
}

RunsTest RedBlackRuns(std::span<const SpinValue> spins, const WheelOrder& order, int pocketCount) {
  return RunsOver(spins, order, pocketCount, [](SpinValue v) { return IsRedNumber(v); });
}
RunsTest RedBlackRuns(std::span<const std::uint8_t> spins, const WheelOrder& order,
                      int pocketCount) {
  return RunsOver(spins, order, pocketCount, [](SpinValue v) { return IsRedNumber(v); });
}

RunsTest HighLowRuns(std::span<const SpinValue> spins, const WheelOrder& order, int pocketCount) {
  return RunsOver(spins, order, pocketCount, [](SpinValue v) { return v >= 19; });
}
RunsTest HighLowRuns(std::span<const std::uint8_t> spins, const WheelOrder& order,
                     int pocketCount) {
  return RunsOver(spins, order, pocketCount, [](SpinValue v) { return v >= 19; });
}

}  // namespace vornix
