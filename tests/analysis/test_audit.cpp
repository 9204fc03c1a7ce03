// The auditor's figures against independent values. Unless a case says otherwise, the
// reference values were computed with SciPy 1.10 (Debian's python3-scipy):
//   binom.ppf, beta.ppf, beta.sf, chi2.sf, ncx2.sf, norm.sf, stats.chisquare,
// or by exact enumeration, in the test itself or in Python where a comment says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>
#include <numeric>
#include <random>
#include <vector>

#include "analysis/arc_scan.hpp"
#include "analysis/cusum.hpp"
#include "analysis/exact_bands.hpp"
#include "analysis/gaps.hpp"
#include "analysis/monte_carlo.hpp"
#include "analysis/multiple_tests.hpp"
#include "analysis/power.hpp"
#include "analysis/sequence_tests.hpp"
#include "analysis/wheel_audit.hpp"
#include "tests/analysis/wheels.hpp"

namespace vornix::test {
namespace {

// ---------------------------------------------------------------------------------------
// Exact bands, Clopper-Pearson, the posterior tail

struct BandCase {
  std::int64_t n;
  double p;
  std::int64_t low, high;  // scipy.stats.binom.ppf(0.025 / 0.975, n, p)
};

TEST(ExactBand, IsTheBinomialsQuantiles) {
  for (const BandCase& c :
       {BandCase{37, 1.0 / 37, 0, 3}, BandCase{100, 1.0 / 37, 0, 6},
        BandCase{1000, 1.0 / 38, 17, 37}, BandCase{32767, 1.0 / 37, 829, 944},
        BandCase{10, 0.5, 2, 8}, BandCase{0, 1.0 / 37, 0, 0}, BandCase{190, 2.0 / 38, 4, 16}}) {
    const CountBand band = BinomialBand(c.n, c.p);
    EXPECT_EQ(band.low, c.low) << c.n << " " << c.p;
    EXPECT_EQ(band.high, c.high) << c.n << " " << c.p;
  }
}

TEST(ExactBand, HoldsAFairCountAtLeast95PercentAtLast37) {
  // The normal band misses a fair pocket with chance 0.073 over 37 spins; the exact band
  // holds P(low <= X <= high) >= 0.95 by its construction.
  const CountBand band = BinomialBand(37, 1.0 / 37);
  double inside = 0;
  for (std::int64_t k = band.low; k <= band.high; ++k) {
    inside += std::exp(std::lgamma(38.0) - std::lgamma(k + 1.0) - std::lgamma(38.0 - k) +
                       k * std::log(1.0 / 37) + (37 - k) * std::log(36.0 / 37));
  }
  EXPECT_GE(inside, 0.95);
}

struct IntervalCase {
  std::int64_t k, n;
  double low, high;  // beta.ppf(0.025, k, n-k+1), beta.ppf(0.975, k+1, n-k)
};

TEST(ClopperPearson, MatchesTheBetaQuantiles) {
  for (const IntervalCase& c :
       {IntervalCase{0, 37, 0, 0.09489058741498986},
        IntervalCase{1, 37, 0.0006840310246946647, 0.14160309561115805},
        IntervalCase{5, 100, 0.016431879182052155, 0.11283491110546275},
        IntervalCase{37, 37, 0.9051094125850101, 1},
        IntervalCase{41, 1000, 0.029580168534036104, 0.05521245931529931},
        IntervalCase{900, 32767, 0.02572374542025912, 0.02929399629480148}}) {
    const ChanceInterval interval = ClopperPearson(c.k, c.n);
    EXPECT_NEAR(interval.low, c.low, 1e-12) << c.k << "/" << c.n;
    EXPECT_NEAR(interval.high, c.high, 1e-12) << c.k << "/" << c.n;
  }
  EXPECT_EQ(ClopperPearson(0, 0).low, 0);
  EXPECT_EQ(ClopperPearson(0, 0).high, 1);
}

TEST(PosteriorAbove, IsTheBetaTailAtBreakEven) {
  struct Case {
    std::int64_t k, n;
    double chance;  // beta.sf(1/36, k+1, n-k+1)
  };
  for (const Case& c : {Case{0, 37, 0.3428393445649411}, Case{3, 37, 0.9792691118714885},
                        Case{30, 1000, 0.7055065273627261}, Case{950, 32767, 0.9114433707244177},
                        Case{1000, 32767, 0.9986194459881748}}) {
    EXPECT_NEAR(PosteriorAbove(c.k, c.n, kStraightUpBreakEven), c.chance, 1e-10) << c.k;
  }
}

TEST(PocketFigures, LeaveOutSpinsOffTheWheelAndWeighANumberNamedTwice) {
  SpinTally tally;
  tally.counts[17] = 4;
  tally.counts[kDoubleZero] = 100;  // not on a single-zero wheel
  tally.counts[3] = 1;
  tally.spins = 105;
  const auto pockets = PocketFiguresOf(tally, SeventeenTwice(), 37);
  ASSERT_EQ(pockets.size(), 36u);  // 20 has no pocket, 00 none either
  double expected = 0;
  for (const PocketFigures& f : pockets) {
    EXPECT_NE(f.number, 20);
    expected += f.expected;
    if (f.number == 17) {
      EXPECT_DOUBLE_EQ(f.expected, 5 * 2.0 / 37);
      EXPECT_EQ(f.band.high, BinomialBand(5, 2.0 / 37).high);
      EXPECT_NEAR(f.interval.low, ClopperPearson(4, 5).low, 1e-15);
    }
  }
  EXPECT_NEAR(expected, 5, 1e-12);
}

// ---------------------------------------------------------------------------------------
// Multiple tests

TEST(MultipleTests, HolmAndBenjaminiHochbergAsTheTextbookSteps) {
  // By hand: sorted p times (m - j + 1) with a running maximum (Holm), m p / j with a
  // running minimum from the top (BH); missing tests stay missing and do not count.
  const std::vector<std::optional<double>> p = {0.04, 0.001, std::nullopt, 0.03, 0.005};
  const auto holm = HolmAdjusted(p);
  const auto bh = BenjaminiHochbergQ(p);
  const std::vector<std::optional<double>> holmWanted = {0.06, 0.004, std::nullopt, 0.06, 0.015};
  const std::vector<std::optional<double>> bhWanted = {0.04, 0.004, std::nullopt, 0.04, 0.01};
  for (std::size_t i = 0; i < p.size(); ++i) {
    ASSERT_EQ(holm[i].has_value(), holmWanted[i].has_value());
    ASSERT_EQ(bh[i].has_value(), bhWanted[i].has_value());
    if (!holm[i]) continue;
    EXPECT_NEAR(*holm[i], *holmWanted[i], 1e-15) << i;
    EXPECT_NEAR(*bh[i], *bhWanted[i], 1e-15) << i;
  }
  const std::vector<std::optional<double>> even = {0.01, 0.02, 0.03, 0.04, 0.05};
  const std::vector<double> evenHolm = {0.05, 0.08, 0.09, 0.09, 0.09};
  for (std::size_t i = 0; i < even.size(); ++i) {
    EXPECT_NEAR(*HolmAdjusted(even)[i], evenHolm[i], 1e-15);
    EXPECT_NEAR(*BenjaminiHochbergQ(even)[i], 0.05, 1e-15);
  }
  EXPECT_EQ(*HolmAdjusted(std::vector<std::optional<double>>{0.6, 0.7})[0], 1.0);
}

TEST(MultipleTests, ExpectedUnusualLabelsByHand) {
  // One bet of 1/2 at 5%: unusual from a miss of 5 (1/32 < 0.05), so 1/32 once five spins
  // were made, and none before.
  const std::vector<double> half = {0.5, 0.5, 0};
  EXPECT_DOUBLE_EQ(ExpectedUnusualLabels(half, 4, HighlightLevel::FivePercent), 0);
  EXPECT_DOUBLE_EQ(ExpectedUnusualLabels(half, 5, HighlightLevel::FivePercent), 2.0 / 32);
  EXPECT_DOUBLE_EQ(ExpectedUnusualLabels(half, 5, HighlightLevel::Off), 0);
  // A straight up at 1%: q^m with the least m where q^m < 0.01.
  const double q = 36.0 / 37;
  const int m = static_cast<int>(std::ceil(std::log(0.01) / std::log(q)));
  const std::vector<double> one = {1.0 / 37};
  EXPECT_NEAR(ExpectedUnusualLabels(one, 1000, HighlightLevel::OnePercent), std::pow(q, m), 1e-15);
}

TEST(MultipleTests, CorrectedHighlightIsHolmOverEveryLabel) {
  // 0.006 alone is below 1%, but Holm makes it 2 x 0.006 = 0.012 as the second smallest of
  // three.
  const std::vector<std::optional<double>> chances = {0.006, 0.5, std::nullopt, 0.0001};
  const std::vector<bool> unusual = CorrectedUnusual(chances, HighlightLevel::OnePercent);
  EXPECT_EQ(unusual, (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(CorrectedUnusual(chances, HighlightLevel::Off), std::vector<bool>(4, false));
}

// ---------------------------------------------------------------------------------------
// Monte Carlo against exact values

TEST(MonteCarlo, ChiSquarePValueAgreesWithExactEnumeration) {
  // The exact p-values enumerate every count vector of n spins (Python, itertools).
  struct Case {
    std::vector<double> chances;
    std::vector<std::int64_t> observed;
    double statistic, exact;
  };
  for (const Case& c :
       {Case{{1.0 / 3, 1.0 / 3, 1.0 / 3}, {6, 2, 1}, 4.666666666666667, 0.1656759640298734},
        Case{{0.5, 0.25, 0.25}, {1, 4, 3}, 4.75, 0.10791015625}}) {
    const std::int64_t n = std::accumulate(c.observed.begin(), c.observed.end(), std::int64_t{0});
    EXPECT_NEAR(PearsonStatistic(c.observed, c.chances, n), c.statistic, 1e-12);
    const MonteCarloPValue mc = MonteCarloChiSquare(c.observed, c.chances, {7, 20000});
    EXPECT_EQ(mc.replicates, 20000);
    const double se = std::sqrt(c.exact * (1 - c.exact) / mc.replicates);
    EXPECT_NEAR(mc.pValue, c.exact, 3 * se);
  }
}

TEST(MonteCarlo, DrawsWholeVectorsThatSumToN) {
  const std::vector<double> chances(37, 1.0 / 37);
  const MultinomialDraw draw(chances);
  std::mt19937_64 engine(3);
  std::vector<std::int64_t> counts(37);
  std::vector<double> mean(37, 0);
  for (int r = 0; r < 2000; ++r) {
    draw.Draw(1'000'000'000, engine, counts);
    EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), std::int64_t{0}), 1'000'000'000);
    for (std::size_t i = 0; i < 37; ++i) mean[i] += static_cast<double>(counts[i]) / 2000;
  }
  // Each cell's mean within 3 standard errors of n/37.
  const double se = std::sqrt(1e9 * (1.0 / 37) * (36.0 / 37) / 2000);
  for (const double m : mean) EXPECT_NEAR(m, 1e9 / 37, 3 * se);
}

TEST(MonteCarlo, TheReplicatesDoNotDependOnTheThreads) {
  // Two kinds (so that neither is read from the other's kept replicates), one statistic.
  auto uniform = [] {
    return [](std::mt19937_64& engine, std::span<double> values) {
      for (double& value : values) value = std::generate_canonical<double, 53>(engine);
    };
  };
  // 1050: the last block is a part of one.
  const auto one = NullStatistics({42, 1}, {5, 1050, 1}, uniform);
  const auto eight = NullStatistics({42, 2}, {5, 1050, 8}, uniform);
  EXPECT_EQ(*one, *eight);
  EXPECT_EQ(one->size(), 1050u);
  EXPECT_NE(*NullStatistics({42, 3}, {6, 1050, 1}, uniform), *one);  // another seed
  // No two blocks drew alike.
  std::vector<double> ascending = *one;
  std::sort(ascending.begin(), ascending.end());
  EXPECT_EQ(std::adjacent_find(ascending.begin(), ascending.end()), ascending.end());
  EXPECT_DOUBLE_EQ(ShareAtLeast(*one, -1), 1.0);
  EXPECT_DOUBLE_EQ(ShareAtLeast(*one, 2), 0.0);
  EXPECT_DOUBLE_EQ(ShareAtLeast(*one, ascending[945]), 0.1);
}

TEST(MonteCarlo, ReplicatesThatFailedToDrawAreDrawnAgainByTheNextAsker) {
  // A draw that throws (out of memory, say) reaches its caller and is not kept: the next
  // caller of the same kind draws them anew instead of finding a broken promise.
  auto failing = []() -> StatisticOfReplicates {
    return [](std::mt19937_64&, std::span<double>) { throw std::bad_alloc(); };
  };
  auto uniform = [] {
    return [](std::mt19937_64& engine, std::span<double> values) {
      for (double& value : values) value = std::generate_canonical<double, 53>(engine);
    };
  };
  for (const int threads : {1, 4}) {
    const std::vector<double> what = {43, static_cast<double>(threads)};
    EXPECT_THROW(NullStatistics(what, {5, 300, threads}, failing), std::bad_alloc);
    const auto drawn = NullStatistics(what, {5, 300, threads}, uniform);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->size(), 300u);
  }
}

TEST(MonteCarlo, SameSeedSameFigure) {
  const std::vector<double> chances = {0.5, 0.25, 0.25};
  const std::vector<std::int64_t> observed = {1, 4, 3};
  EXPECT_EQ(MonteCarloChiSquare(observed, chances, {11, 10000}).pValue,
            MonteCarloChiSquare(observed, chances, {11, 10000}).pValue);
}

// ---------------------------------------------------------------------------------------
// The arc scan

SpinTally TallyOf(const std::vector<std::int64_t>& countsByNumber) {
  SpinTally tally;
  for (std::size_t v = 0; v < countsByNumber.size(); ++v) {
    tally.counts[v] = static_cast<std::int32_t>(countsByNumber[v]);
    tally.spins += tally.counts[v];
  }
  return tally;
}

TEST(ArcScan, FindsTheHotArcAndAgreesWithAnIndependentSimulation) {
  // Ten of each number on the European wheel, with 32, 15, 19 and 4 (neighbours) raised.
  // The reference: numpy's multinomial, 40,000 replicates, max z over every arc with
  // numpy's convolve: z = 3.683295625749672, p = 0.029975 (se 0.00085).
  const std::vector<std::int64_t> counts = {10, 5,  5,  4,  15, 4,  10, 10, 10, 10, 10, 10, 10,
                                            10, 10, 16, 10, 10, 10, 15, 10, 10, 10, 10, 10, 10,
                                            10, 10, 10, 10, 10, 10, 16, 10, 10, 10, 10};
  const ArcScanResult scan = ArcScan(TallyOf(counts), European(), 37, {kDefaultSeed, 20000});
  ASSERT_TRUE(scan.z);
  EXPECT_NEAR(*scan.z, 3.683295625749672, 1e-12);
  EXPECT_EQ(scan.numbers, (std::vector<int>{32, 15, 19, 4}));
  EXPECT_EQ(scan.length, 4);
  EXPECT_EQ(scan.count, 62);
  EXPECT_NEAR(scan.expected, 370 * 4.0 / 37, 1e-12);
  ASSERT_TRUE(scan.pValue);
  const double se = std::sqrt(0.029975 * (1 - 0.029975) / 20000);
  EXPECT_NEAR(*scan.pValue, 0.029975, 3 * std::hypot(se, 0.00085));
  EXPECT_EQ(scan.replicates, 20000);
  EXPECT_EQ(scan.seed, kDefaultSeed);
}

TEST(ArcScan, NothingWithoutSpins) {
  const ArcScanResult scan = ArcScan(SpinTally{}, American(), 38, {});
  EXPECT_FALSE(scan.z);
  EXPECT_FALSE(scan.pValue);
}

TEST(ArcScan, ANumberNamedTwiceCountsOnceInAnArc) {
  // 17 at positions 5 and 26: an arc over one copy holds 17's two pockets' share.
  std::vector<std::int64_t> counts(37, 0);
  counts[17] = 50;
  const ArcScanResult scan = ArcScan(TallyOf(counts), SeventeenTwice(), 37, {1, 10000});
  ASSERT_TRUE(scan.z);
  EXPECT_EQ(scan.count, 50);
  EXPECT_EQ(std::count(scan.numbers.begin(), scan.numbers.end(), 17), 1);
  EXPECT_NEAR(scan.expected, 50 * 3.0 / 37, 1e-12);  // 17 twice and one neighbour
}

// ---------------------------------------------------------------------------------------
// The dealer's signature and the runs tests

// A fixed, uneven sequence: (7 i^2 + 3 i + i / 5) mod 37 for i = 0..399.
std::vector<SpinValue> Sequence() {
  std::vector<SpinValue> spins;
  for (int i = 0; i < 400; ++i)
    spins.push_back(static_cast<SpinValue>((i * i * 7 + 3 * i + i / 5) % 37));
  return spins;
}

TEST(DealerSignature, PearsonAgainstEvenDistances) {
  // scipy.stats.chisquare over the 399 distances: 94.42606516290726, p 3.89201833871645e-07;
  // the most frequent distance 17 (26 times).
  const DealerSignature s = DealerSignatureOf(Sequence(), European(), 37);
  EXPECT_EQ(s.pairs, 399);
  EXPECT_EQ(s.df, 36);
  ASSERT_TRUE(s.statistic && s.pValue && s.mode);
  EXPECT_NEAR(*s.statistic, 94.42606516290726, 1e-9);
  EXPECT_NEAR(*s.pValue, 3.89201833871645e-07, 1e-13);
  EXPECT_EQ(*s.mode, 17);
  EXPECT_EQ(s.counts[17], 26);
  for (const double e : s.expected) EXPECT_NEAR(e, 399.0 / 37, 1e-12);
  EXPECT_FALSE(s.numberTwice);
}

TEST(DealerSignature, DistancesAreClockwiseAndSpinsOffTheWheelBreakTheChain) {
  // 5 is at position 0, 24 at 1: 5 -> 24 is 1, 24 -> 5 is 36; 00 on a 37-pocket wheel
  // breaks the chain.
  const std::vector<SpinValue> spins = {5, 24, 5, kDoubleZero, 24};
  const DealerSignature s = DealerSignatureOf(spins, European(), 37);
  EXPECT_EQ(s.pairs, 2);
  EXPECT_EQ(s.counts[1], 1);
  EXPECT_EQ(s.counts[36], 1);
  EXPECT_FALSE(s.pValue);  // far too few pairs for the chi^2 rule
}

TEST(DealerSignature, ALongRunCountedInPartsIsCountedAsOne) {
  // Long enough to be counted in parts on threads: the pairs across the parts' edges are
  // counted once, and a spin off the wheel or no spin value at an edge breaks the chain
  // there as anywhere. Against the distances counted here one pair at a time.
  std::mt19937 random(13);
  std::vector<SpinValue> spins(3'000'000);
  for (SpinValue& spin : spins) spin = static_cast<SpinValue>(random() % 37);
  spins[750'000] = kDoubleZero;  // the first spin of the second part
  spins[1'499'999] = -1;         // the last of the second part
  std::array<int, kSpinValueCount> position{};
  for (int p = 0; p < 37; ++p) position[static_cast<std::size_t>(European()[p])] = p;
  std::vector<std::int64_t> counts(37, 0);
  std::int64_t pairs = 0;
  for (std::size_t i = 1; i < spins.size(); ++i) {
    const SpinValue a = spins[i - 1], b = spins[i];
    if (a < 0 || a > 36 || b < 0 || b > 36) continue;
    ++counts[static_cast<std::size_t>(
        (position[static_cast<std::size_t>(b)] - position[static_cast<std::size_t>(a)] + 37) % 37)];
    ++pairs;
  }
  const DealerSignature s = DealerSignatureOf(spins, European(), 37);
  EXPECT_EQ(s.pairs, pairs);
  EXPECT_EQ(s.counts, counts);
}

TEST(DealerSignature, ANumberNamedTwiceShiftsTheExpectation) {
  const DealerSignature s = DealerSignatureOf(Sequence(), SeventeenTwice(), 37);
  EXPECT_TRUE(s.numberTwice);
  EXPECT_NEAR(std::accumulate(s.expected.begin(), s.expected.end(), 0.0), s.pairs, 1e-9);
  // Distance 0 has 37 + 2 pairs of positions (a, b) with the same first position: 17's
  // two pockets reach each other at 0.
  EXPECT_NEAR(s.expected[0], s.pairs * (35.0 + 4.0) / (37.0 * 37.0), 1e-9);
}

TEST(RunsTest, WaldWolfowitzAsTheTextbook) {
  // Twenty values (1 1 0 1 0 0 0 1 1 0 1 1 1 0 0 1 0 1 1 0): n1 11, n2 9, 12 runs;
  // E = 10.9, z = 0.5108070528032165, p = 2 norm.sf(|z|) = 0.6094861701154317.
  const std::vector<std::uint8_t> sequence = {1, 1, 0, 1, 0, 0, 0, 1, 1, 0,
                                              1, 1, 1, 0, 0, 1, 0, 1, 1, 0};
  const RunsTest t = RunsTestOf(sequence);
  EXPECT_EQ(t.first, 11);
  EXPECT_EQ(t.second, 9);
  EXPECT_EQ(t.runs, 12);
  EXPECT_NEAR(*t.expected, 10.9, 1e-12);
  EXPECT_NEAR(*t.z, 0.5108070528032165, 1e-12);
  EXPECT_NEAR(*t.pValue, 0.6094861701154317, 1e-12);
  EXPECT_FALSE(RunsTestOf(std::vector<std::uint8_t>{1, 1, 1}).z);
}

TEST(RunsTest, RedBlackAndHighLowSkipTheGreens) {
  // The same sequence with its zeros left out, as Python counted it.
  const RunsTest rb = RedBlackRuns(Sequence(), European(), 37);
  EXPECT_EQ(rb.first, 190);
  EXPECT_EQ(rb.second, 197);
  EXPECT_EQ(rb.runs, 215);
  EXPECT_NEAR(*rb.expected, 194.43669250645993, 1e-9);
  EXPECT_NEAR(*rb.z, 2.0939834810350018, 1e-9);
  EXPECT_NEAR(*rb.pValue, 0.036261451801312315, 1e-9);
  const RunsTest hl = HighLowRuns(Sequence(), European(), 37);
  EXPECT_EQ(hl.runs, 180);
  EXPECT_NEAR(*hl.z, -1.411489682638104, 1e-9);
  EXPECT_NEAR(*hl.pValue, 0.1581002756755191, 1e-9);
}

// ---------------------------------------------------------------------------------------
// Power

TEST(Power, SpinsNeededFromTheNoncentralChiSquare) {
  // The least N with ncx2.sf(chi2.isf(0.05, P-1), P-1, N e^2/(P-1)) >= 0.8, by bisection
  // in SciPy.
  struct Case {
    int cells;
    std::array<std::int64_t, 4> needed;  // e = 1, 0.5, 0.25, 0.1
  };
  for (const Case& c : {Case{37, {951, 3803, 15210, 95059}}, Case{38, {988, 3952, 15806, 98787}}}) {
    const auto lines = PowerLines(c.cells);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(lines[i].edge, kPowerEdges[i]);
      EXPECT_EQ(lines[i].spinsNeeded, c.needed[i]) << c.cells << " e=" << kPowerEdges[i];
    }
  }
  EXPECT_NEAR(PowerAt(37, 0.5, 1000), 0.20149114603100735, 1e-9);
}

TEST(Power, TheSentenceNamesTheSmallestEdgeInReach) {
  EXPECT_EQ(PowerSentence(37, 950),
            "The test would need 951 spins to see a pocket at 2/37 with 80% power");
  EXPECT_EQ(PowerSentence(37, 951),
            "At this record length the test would see a pocket at 2/37 with 80% power");
  EXPECT_EQ(PowerSentence(37, 15210),
            "At this record length the test would see a pocket at 1.25/37 with 80% power");
  EXPECT_EQ(PowerSentence(38, 100000),
            "At this record length the test would see a pocket at 1.1/38 with 80% power");
}

// ---------------------------------------------------------------------------------------
// CUSUM

TEST(Cusum, TheLazyMonitorIsThePlainRecurrence) {
  // The recurrence written out for every pocket after every spin.
  const std::vector<SpinValue> spins = Sequence();
  const double up = std::log(2.0), down = std::log((1 - 2.0 / 37) / (1 - 1.0 / 37));
  std::vector<double> s(37, 0), max(37, 0);
  for (const SpinValue spin : spins) {
    for (int v = 0; v < 37; ++v) {
      const auto i = static_cast<std::size_t>(v);
      s[i] = std::max(0.0, s[i] + (v == spin ? up : down));
      max[i] = std::max(max[i], s[i]);
    }
  }
  const CusumResult result = CusumOf(spins, European(), 37);
  EXPECT_EQ(result.threshold, kCusumThreshold37);
  ASSERT_EQ(result.pockets.size(), 37u);
  for (const CusumPocket& p : result.pockets) {
    const auto i = static_cast<std::size_t>(p.number);
    EXPECT_NEAR(p.statistic, s[i], 1e-9) << p.number;
    EXPECT_NEAR(p.maxStatistic, max[i], 1e-9) << p.number;
    EXPECT_EQ(p.alarm, s[i] >= kCusumThreshold37);
  }
}

TEST(RunsTest, ALongRunCountedInPartsIsCountedAsOne) {
  // Long enough to be counted in parts on threads: the joins at the parts' edges, a green
  // at an edge included, must give the runs of the one sequence of reds and blacks.
  std::mt19937 random(11);
  std::vector<SpinValue> spins(3'000'000);
  for (SpinValue& spin : spins) spin = static_cast<SpinValue>(random() % 38);
  for (const std::size_t edge : {750'000u, 1'500'000u, 2'250'000u}) spins[edge] = 0;
  std::vector<std::uint8_t> redOrBlack;
  for (const SpinValue spin : spins) {
    if (spin != 0 && spin != kDoubleZero) redOrBlack.push_back(IsRedNumber(spin) ? 1 : 0);
  }
  const RunsTest whole = RedBlackRuns(spins, American(), 38);
  const RunsTest plain = RunsTestOf(redOrBlack);
  EXPECT_EQ(whole.runs, plain.runs);
  EXPECT_EQ(whole.first, plain.first);
  EXPECT_EQ(whole.second, plain.second);
  EXPECT_EQ(whole.z, plain.z);
}

TEST(Cusum, ARunFedWholeIsFedAsOneSpinAtATime) {
  // 00 is off the single-zero wheel (a miss for every pocket); -1 and 40 are no spins.
  std::mt19937 random(5);
  std::vector<SpinValue> spins;
  for (int i = 0; i < 100000; ++i) {
    const unsigned pick = random() % 41;
    spins.push_back(static_cast<SpinValue>(pick == 39 ? -1 : pick));
    if (i % 50 == 0) spins.push_back(17);  // a hot pocket, so that S climbs
  }
  for (const WheelOrder* order : {&European(), &SeventeenTwice()}) {
    CusumMonitor one(*order, 37), whole(*order, 37);
    for (const SpinValue spin : spins) one.Feed(spin);
    whole.FeedAll(std::span(spins).first(500));
    whole.FeedAll(std::span(spins).subspan(500));
    EXPECT_EQ(whole.Spins(), one.Spins());
    const auto a = one.Pockets(), b = whole.Pockets();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
      // The same sums in the same order: equal to the last bit.
      EXPECT_EQ(a[i].statistic, b[i].statistic) << a[i].number;
      EXPECT_EQ(a[i].maxStatistic, b[i].maxStatistic) << a[i].number;
      EXPECT_EQ(a[i].alarm, b[i].alarm) << a[i].number;
    }
  }
}

TEST(Cusum, ALongRunFedInPartsIsFedAsOneSpinAtATime) {
  // Long enough to be fed in parts on threads and put right in order. The cases: a fair
  // run, whose pockets meet S = 0 soon in every part; a hot pocket whose S climbs through
  // every part and never falls to 0; a number that never comes; no spin values and 00 off
  // the wheel; a wheel with a number twice; and a monitor fed before the long run.
  struct Case {
    const char* name;
    int hotEvery;    // 17 once more every this many spins (0: never)
    int neverComes;  // a number left out of the run (-1: none)
    const WheelOrder* order;
    std::size_t fedBefore;
  };
  const Case cases[] = {
      {"fair", 0, -1, &European(), 0},
      {"hot pocket", 12, -1, &European(), 0},
      {"a number never comes", 0, 5, &European(), 0},
      {"number twice", 40, -1, &SeventeenTwice(), 0},
      {"fed before", 30, -1, &European(), 1000},
  };
  for (const Case& c : cases) {
    std::mt19937 random(23);
    std::vector<SpinValue> spins;
    while (spins.size() < 3'000'000) {
      const unsigned pick = random() % 41;
      const auto spin = static_cast<SpinValue>(pick == 39 ? -1 : pick);
      if (spin != c.neverComes) spins.push_back(spin);
      if (c.hotEvery > 0 && spins.size() % static_cast<std::size_t>(c.hotEvery) == 0)
        spins.push_back(17);
    }
    CusumMonitor one(*c.order, 37), parts(*c.order, 37);
    for (const SpinValue spin : spins) one.Feed(spin);
    parts.FeedAll(std::span(spins).first(c.fedBefore));
    parts.FeedAll(std::span(spins).subspan(c.fedBefore));
    EXPECT_EQ(parts.Spins(), one.Spins()) << c.name;
    const auto a = one.Pockets(), b = parts.Pockets();
    ASSERT_EQ(a.size(), b.size()) << c.name;
    for (std::size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].statistic, b[i].statistic) << c.name << " " << a[i].number;
      EXPECT_EQ(a[i].maxStatistic, b[i].maxStatistic) << c.name << " " << a[i].number;
      EXPECT_EQ(a[i].alarm, b[i].alarm) << c.name << " " << a[i].number;
    }
  }
}

TEST(Cusum, APocketThatKeepsComingRaisesTheAlarm) {
  std::vector<SpinValue> spins;
  for (int i = 0; i < 400; ++i) spins.push_back(static_cast<SpinValue>(i % 4 == 0 ? 17 : i % 37));
  const CusumResult result = CusumOf(spins, American(), 38);
  EXPECT_EQ(result.threshold, kCusumThreshold38);
  for (const CusumPocket& p : result.pockets) EXPECT_EQ(p.alarm, p.number == 17) << p.number;
}

TEST(Cusum, TheThresholdGivesAFairWheelAboutOneFalseAlarmInTenThousandSpins) {
  // bench/cusum_threshold.cpp finds h; this checks the kept constants against a smaller run
  // of the same simulation: with a mean run length of 10,000 spins to the first alarm, the
  // share of fair wheels that alarm within 10,000 spins is near 1 - 1/e = 0.63 (the run
  // length is close to geometric). 400 runs: within 0.1 of that is over four standard
  // errors; a threshold one unit off moves the share far outside it.
  for (const auto& [order, pockets] : {std::pair{&European(), 37}, std::pair{&American(), 38}}) {
    std::mt19937_64 engine(99);
    std::uniform_int_distribution<int> position(0, pockets - 1);
    int alarmed = 0;
    for (int run = 0; run < 400; ++run) {
      CusumMonitor monitor(*order, pockets);
      for (int spin = 0; spin < 10000; ++spin) {
        if (monitor.Feed((*order)[position(engine)])) {
          ++alarmed;
          break;
        }
      }
    }
    EXPECT_NEAR(alarmed / 400.0, 1 - std::exp(-1.0), 0.1) << pockets;
  }
}

// ---------------------------------------------------------------------------------------
// Gaps within a span

TEST(GapsWithin, MatchesExactEnumerationOfEverySequence) {
  // Three numbers of chances 1/2, 1/4, 1/4 over 6 spins: every one of the 3^6 sequences,
  // weighted by its chance, with its gaps counted.
  const std::vector<double> chances = {0.5, 0.25, 0.25};
  const int spins = 6, maxGap = 4;
  std::vector<double> expected(maxGap, 0);
  double total = 0, sum = 0;
  for (int code = 0; code < 729; ++code) {
    std::array<int, 6> seq{};
    double chance = 1;
    for (int i = 0, c = code; i < spins; ++i, c /= 3) {
      seq[static_cast<std::size_t>(i)] = c % 3;
      chance *= chances[static_cast<std::size_t>(c % 3)];
    }
    std::array<int, 3> last = {-1, -1, -1};
    for (int i = 0; i < spins; ++i) {
      const auto v = static_cast<std::size_t>(seq[static_cast<std::size_t>(i)]);
      if (last[v] >= 0) {
        const int gap = i - last[v];
        expected[static_cast<std::size_t>(std::min(gap, maxGap) - 1)] += chance;
        total += chance;
        sum += chance * gap;
      }
      last[v] = i;
    }
  }
  const SpanGapExpectation e = ExpectedGapsWithin(chances, spins, maxGap);
  for (int g = 0; g < maxGap; ++g) {
    EXPECT_NEAR(e.expected[static_cast<std::size_t>(g)], expected[static_cast<std::size_t>(g)],
                1e-12);
  }
  EXPECT_NEAR(e.gaps, total, 1e-12);
  EXPECT_NEAR(e.mean, sum / total, 1e-12);
}

TEST(GapsWithin, LastHundredOnASingleZeroWheel) {
  // 65.4 gaps with a mean of 21.6 (the geometric law says 37), and no gap of 100 or more.
  const SpanGapExpectation e = ExpectedGapsWithin(European(), 37, 100, 151);
  EXPECT_NEAR(e.gaps, 65.38934792462626, 1e-9);
  EXPECT_NEAR(e.mean, 21.59919368806598, 1e-9);
  for (std::size_t g = 99; g < e.expected.size(); ++g) EXPECT_EQ(e.expected[g], 0) << g + 1;
}

// ---------------------------------------------------------------------------------------
// The audit as a whole

TEST(WheelAudit, SmallSamplesGetAMonteCarloPValueAndHolmCoversTheFourTests) {
  const std::vector<SpinValue> spins = Sequence();
  const WheelAudit small = AuditOf(std::span(spins).first(100), European(), 37);
  EXPECT_FALSE(small.numbers.test.pValue);  // 100 < 185 spins
  ASSERT_TRUE(small.numbers.monteCarlo);
  EXPECT_EQ(small.numbers.monteCarlo->replicates, kDefaultReplicates);
  EXPECT_EQ(small.numbers.PValue(), small.numbers.monteCarlo->pValue);
  EXPECT_NE(AuditVerdict(small.numbers).find("by Monte Carlo)"), std::string::npos)
      << AuditVerdict(small.numbers);
  // The sector tests have their chi^2 tails at 100 spins; Holm takes all four.
  std::vector<std::optional<double>> p = {small.numbers.PValue()};
  for (const AuditedTest& s : small.sectors) {
    EXPECT_TRUE(s.test.pValue);
    EXPECT_FALSE(s.monteCarlo);
    p.push_back(s.PValue());
  }
  const auto holm = HolmAdjusted(p);
  EXPECT_EQ(small.numbers.holmPValue, holm[0]);
  for (std::size_t s = 0; s < 3; ++s) EXPECT_EQ(small.sectors[s].holmPValue, holm[s + 1]);

  const WheelAudit full = AuditOf(spins, European(), 37);
  EXPECT_TRUE(full.numbers.test.pValue);
  EXPECT_FALSE(full.numbers.monteCarlo);
  EXPECT_EQ(AuditVerdict(full.numbers), Verdict(full.numbers.test));
}

TEST(WheelAudit, TheSameFiguresOnOneThreadAsOnSeveral) {
  // On several threads the arc scan's draws and the rest of the audit go on side by side,
  // and a long run's passes each on a thread of their own: the figures are those of one.
  std::mt19937 random(19);
  std::uniform_int_distribution<int> pocket(0, 37);
  for (const std::size_t length : {std::size_t{150}, std::size_t{70000}}) {
    std::vector<SpinValue> spins(length);
    for (auto& spin : spins) spin = static_cast<SpinValue>(pocket(random));
    MonteCarloOptions one{7, 2000, 1};
    MonteCarloOptions several{7, 2000, 8};
    const WheelAudit a = AuditOf(spins, American(), 38, one);
    const WheelAudit b = AuditOf(spins, American(), 38, several);
    EXPECT_EQ(a.pockets.size(), b.pockets.size());
    for (std::size_t i = 0; i < a.pockets.size() && i < b.pockets.size(); ++i) {
      EXPECT_EQ(a.pockets[i].count, b.pockets[i].count);
      EXPECT_EQ(a.pockets[i].pEdge, b.pockets[i].pEdge);
    }
    EXPECT_EQ(a.numbers.PValue(), b.numbers.PValue()) << length;
    EXPECT_EQ(a.numbers.holmPValue, b.numbers.holmPValue);
    for (std::size_t s = 0; s < 3; ++s) EXPECT_EQ(a.sectors[s].PValue(), b.sectors[s].PValue());
    EXPECT_EQ(a.arcs.z, b.arcs.z);
    EXPECT_EQ(a.arcs.pValue, b.arcs.pValue);
    EXPECT_EQ(a.signature.counts, b.signature.counts);
    EXPECT_EQ(a.signature.pValue, b.signature.pValue);
    EXPECT_EQ(a.redBlack.runs, b.redBlack.runs);
    EXPECT_EQ(a.highLow.runs, b.highLow.runs);
    ASSERT_EQ(a.cusum.pockets.size(), b.cusum.pockets.size());
    for (std::size_t i = 0; i < a.cusum.pockets.size(); ++i) {
      EXPECT_EQ(a.cusum.pockets[i].maxStatistic, b.cusum.pockets[i].maxStatistic);
    }
  }
}

TEST(WheelAudit, LeavingOutTheMonteCarloFiguresKeepsEveryOtherAndMarksTheOnesLeftOut) {
  // At every length (none, one spin, below the rule of 5 for the numbers, for the sectors
  // too, above it) and on a wheel that names a number twice: the audit without its Monte
  // Carlo figures agrees with the whole one in every other figure, and says which it left.
  const std::vector<SpinValue> sequence = Sequence();
  const std::vector<SpinValue> twice(3, 17);
  struct Case {
    std::span<const SpinValue> spins;
    const WheelOrder* order;
  };
  for (const Case& c :
       {Case{{}, &European()}, Case{std::span(sequence).first(1), &European()},
        Case{std::span(twice), &European()}, Case{std::span(sequence).first(100), &European()},
        Case{std::span(sequence), &European()},
        Case{std::span(sequence).first(150), &SeventeenTwice()}}) {
    const WheelAudit whole = AuditOf(c.spins, *c.order, 37);
    const WheelAudit quick =
        AuditOf(c.spins, *c.order, 37, {}, PocketFiguresWanted::Yes, MonteCarloFigures::LeftOut);
    const auto tests = [](const WheelAudit& a) {
      return std::array<const AuditedTest*, 4>{&a.numbers, &a.sectors[0], &a.sectors[1],
                                               &a.sectors[2]};
    };
    bool anyTestDue = false;
    for (std::size_t t = 0; t < 4; ++t) {
      const AuditedTest& w = *tests(whole)[t];
      const AuditedTest& q = *tests(quick)[t];
      EXPECT_EQ(q.test.statistic, w.test.statistic) << c.spins.size() << " " << t;
      EXPECT_EQ(q.test.pValue, w.test.pValue) << c.spins.size() << " " << t;
      EXPECT_FALSE(q.monteCarlo);
      EXPECT_FALSE(w.monteCarloDue);
      EXPECT_EQ(q.monteCarloDue, w.monteCarlo.has_value()) << c.spins.size() << " " << t;
      anyTestDue = anyTestDue || q.monteCarloDue;
    }
    // Holm's adjustment waits for every p-value it is over.
    for (std::size_t t = 0; t < 4; ++t) {
      EXPECT_EQ(tests(quick)[t]->holmPValue,
                anyTestDue ? std::nullopt : tests(whole)[t]->holmPValue)
          << c.spins.size() << " " << t;
    }
    EXPECT_EQ(quick.arcs.numbers, whole.arcs.numbers) << c.spins.size();
    EXPECT_EQ(quick.arcs.count, whole.arcs.count) << c.spins.size();
    EXPECT_EQ(quick.arcs.z, whole.arcs.z) << c.spins.size();
    EXPECT_FALSE(quick.arcs.pValue);
    EXPECT_EQ(quick.arcPValueDue, whole.arcs.pValue.has_value()) << c.spins.size();
    EXPECT_EQ(quick.arcs.replicates, whole.arcs.replicates);
    EXPECT_EQ(quick.arcs.seed, whole.arcs.seed);
    EXPECT_EQ(quick.MonteCarloDue(), anyTestDue || quick.arcPValueDue);
    EXPECT_FALSE(whole.MonteCarloDue());
    EXPECT_EQ(quick.signature.statistic, whole.signature.statistic);
    EXPECT_EQ(quick.redBlack.z, whole.redBlack.z);
    EXPECT_EQ(quick.highLow.runs, whole.highLow.runs);
    EXPECT_EQ(quick.pockets.size(), whole.pockets.size());
    EXPECT_EQ(quick.cusum.pockets.size(), whole.cusum.pockets.size());
  }
  // The sequence's length has every test's chi^2 tail: only the arc scan's p-value is due.
  const WheelAudit quick =
      AuditOf(sequence, European(), 37, {}, PocketFiguresWanted::No, MonteCarloFigures::LeftOut);
  EXPECT_TRUE(quick.arcPValueDue);
  EXPECT_FALSE(quick.numbers.monteCarloDue);
  EXPECT_TRUE(quick.numbers.holmPValue);
}

TEST(WheelAudit, MonteCarloBiasPValueNearTheChiSquareTailWhereBothAreMade) {
  // At 400 spins the chi^2 tail is a fair approximation: the Monte Carlo p-value of the
  // same counts lands within a few standard errors plus the approximation's own error.
  const SpinTally tally = SpinTally::Of(Sequence());
  const ChiSquareResult test = NumberBiasTest(tally, European(), 37);
  std::vector<std::int64_t> observed;
  for (int v = 0; v < 37; ++v) observed.push_back(tally.counts[static_cast<std::size_t>(v)]);
  const std::vector<double> chances(37, 1.0 / 37);
  const MonteCarloPValue mc = MonteCarloChiSquare(observed, chances, {5, 20000});
  ASSERT_TRUE(test.pValue);
  EXPECT_NEAR(mc.pValue, *test.pValue, 3 * mc.StandardError() + 0.02);
}

}  // namespace
}  // namespace vornix::test
