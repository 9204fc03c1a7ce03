// The Monte Carlo's binomial draws against the binomial law itself: Pearson's chi^2 of many
// draws over the law's cells, for chances and trials that take each of the sampler's ways
// (inversion below a mean of 10, BTRD's centre and its tails, the complement above 1/2).
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "analysis/binomial_draw.hpp"
#include "analysis/monte_carlo.hpp"

namespace vornix {
namespace {

struct Law {
  std::int64_t trials;
  double p;
};

// The chi^2 p-value of `draws` against Binomial(trials, p): the law's values taken in
// order into cells that each expect at least 20 draws, a short last cell joined to the one
// before it.
double FitPValue(const std::vector<std::int64_t>& draws, const Law& law) {
  const boost::math::binomial_distribution<double> binomial(static_cast<double>(law.trials), law.p);
  const auto n = static_cast<double>(draws.size());
  std::vector<double> observed(static_cast<std::size_t>(law.trials) + 1, 0);
  for (const std::int64_t k : draws) observed[static_cast<std::size_t>(k)] += 1;
  std::vector<double> cellExpected, cellObserved;
  double expected = 0, seen = 0;
  for (std::int64_t k = 0; k <= law.trials; ++k) {
    expected += boost::math::pdf(binomial, static_cast<double>(k)) * n;
    seen += observed[static_cast<std::size_t>(k)];
    if (expected >= 20) {
      cellExpected.push_back(expected);
      cellObserved.push_back(seen);
      expected = seen = 0;
    }
  }
  if (!cellExpected.empty()) {
    cellExpected.back() += expected;
    cellObserved.back() += seen;
  }
  EXPECT_GE(cellExpected.size(), 2u);
  double statistic = 0;
  for (std::size_t c = 0; c < cellExpected.size(); ++c) {
    const double d = cellObserved[c] - cellExpected[c];
    statistic += d * d / cellExpected[c];
  }
  const boost::math::chi_squared_distribution<double> chi(
      static_cast<double>(cellExpected.size() - 1));
  return boost::math::cdf(boost::math::complement(chi, statistic));
}

const std::vector<Law>& Laws() {
  static const std::vector<Law> laws = {
      {30, 0.2},          // a mean of 6: inversion
      {1000, 1.0 / 37},   // a mean of 27: BTRD, its tails often reached
      {32767, 1.0 / 37},  // a full record's pocket
      {32767, 0.5},       // the widest centre
      {400, 0.9},         // the complement, by BTRD
      {60, 0.95},         // the complement, by inversion
      {25, 0.44},         // a mean of exactly 11
  };
  return laws;
}

TEST(BinomialDraw, DrawsFollowTheBinomialLaw) {
  for (const Law& law : Laws()) {
    const BinomialDraw draw(law.p);
    std::mt19937_64 engine(7);
    std::vector<std::int64_t> one, sideBySide;
    for (int i = 0; i < 200000; ++i) one.push_back(draw(law.trials, engine));
    // Eight at a time, and a part of eight: each of them the same law.
    std::vector<std::int64_t> trials(BinomialDraw::kSideBySide, law.trials), drawn(trials.size());
    for (int i = 0; i < 25000; ++i) {
      const std::size_t count = i % 5 == 0 ? 3 : trials.size();
      draw.DrawSideBySide(std::span(trials).first(count), engine, drawn);
      sideBySide.insert(sideBySide.end(), drawn.begin(), drawn.begin() + static_cast<long>(count));
    }
    for (const auto* draws : {&one, &sideBySide}) {
      EXPECT_TRUE(std::all_of(draws->begin(), draws->end(),
                              [&](std::int64_t k) { return k >= 0 && k <= law.trials; }));
      // A fixed seed: a fit this poor by chance is one in a hundred thousand.
      EXPECT_GT(FitPValue(*draws, law), 1e-5) << law.trials << " " << law.p;
      // The mean and variance within 4.5 standard errors: a shift of a part of a count in a
      // few of the draws moves the mean sooner than the fit.
      const auto n = static_cast<double>(draws->size());
      double sum = 0, squares = 0;
      for (const std::int64_t k : *draws) sum += static_cast<double>(k);
      const double mean = sum / n;
      for (const std::int64_t k : *draws)
        squares += (static_cast<double>(k) - mean) * (static_cast<double>(k) - mean);
      const double variance = static_cast<double>(law.trials) * law.p * (1 - law.p);
      EXPECT_NEAR(mean, static_cast<double>(law.trials) * law.p, 4.5 * std::sqrt(variance / n))
          << law.trials << " " << law.p;
      EXPECT_NEAR(squares / (n - 1), variance, 4.5 * variance * std::sqrt(2 / n))
          << law.trials << " " << law.p;
    }
  }
}

TEST(BinomialDraw, SideBySideTakesEachDrawsOwnTrials) {
  // Different trials in one call: each draw's mean is its own trials' (the setups are not
  // mixed up between the draws).
  const BinomialDraw draw(0.25);
  std::mt19937_64 engine(11);
  const std::vector<std::int64_t> trials = {100, 1000, 5000, 20000, 44, 3000, 800, 60000};
  std::vector<double> mean(trials.size(), 0);
  std::vector<std::int64_t> drawn(trials.size());
  constexpr int kRounds = 20000;
  for (int i = 0; i < kRounds; ++i) {
    draw.DrawSideBySide(trials, engine, drawn);
    for (std::size_t j = 0; j < trials.size(); ++j) mean[j] += static_cast<double>(drawn[j]);
  }
  for (std::size_t j = 0; j < trials.size(); ++j) {
    const double n = static_cast<double>(trials[j]);
    const double se = std::sqrt(n * 0.25 * 0.75 / kRounds);
    EXPECT_NEAR(mean[j] / kRounds, n * 0.25, 4 * se) << trials[j];
  }
}

TEST(BinomialDraw, CertainAndImpossibleChancesAndNoTrials) {
  std::mt19937_64 engine(1);
  EXPECT_EQ(BinomialDraw(1.0)(17, engine), 17);
  EXPECT_EQ(BinomialDraw(0.0)(17, engine), 0);
  EXPECT_EQ(BinomialDraw(0.3)(0, engine), 0);
  EXPECT_EQ(BinomialDraw(0.3)(-5, engine), 0);
  std::vector<std::int64_t> drawn(3);
  BinomialDraw(1.0).DrawSideBySide(std::vector<std::int64_t>{4, 0, 9}, engine, drawn);
  EXPECT_EQ(drawn, (std::vector<std::int64_t>{4, 0, 9}));
  BinomialDraw(0.5).DrawSideBySide(std::vector<std::int64_t>{0, 0, 0}, engine, drawn);
  EXPECT_EQ(drawn, (std::vector<std::int64_t>{0, 0, 0}));
  // No draws asked for: nothing is read or written.
  BinomialDraw(0.5).DrawSideBySide({}, engine, drawn);
  BinomialDraw(0.5).DrawSideBySide(std::vector<std::int64_t>{500, 500}, engine, {});
  EXPECT_EQ(drawn, (std::vector<std::int64_t>{0, 0, 0}));
}

TEST(BinomialDraw, UniformUnitIsInTheHalfOpenUnit) {
  std::mt19937_64 engine(5);
  double low = 1, high = 0, sum = 0;
  for (int i = 0; i < 100000; ++i) {
    const double u = UniformUnit(engine);
    low = std::min(low, u);
    high = std::max(high, u);
    sum += u;
  }
  EXPECT_GE(low, 0.0);
  EXPECT_LT(high, 1.0);
  EXPECT_NEAR(sum / 100000, 0.5, 4 * std::sqrt(1.0 / 12 / 100000));
}

TEST(MultinomialDraw, VectorsSideBySideAreEachWholeAndFollowTheLaw) {
  // Cells of unequal chances, one above 1/2 as a conditional chance.
  const std::vector<double> chances = {0.1, 0.2, 0.3, 0.4};
  const MultinomialDraw draw(chances);
  std::mt19937_64 engine(9);
  std::vector<std::int64_t> counts(chances.size() * MultinomialDraw::kSideBySide);
  std::vector<double> mean(chances.size(), 0);
  constexpr int kRounds = 5000;
  constexpr std::int64_t kSpins = 3000;
  for (int r = 0; r < kRounds; ++r) {
    draw.Draw(kSpins, engine, counts);
    for (std::size_t v = 0; v < MultinomialDraw::kSideBySide; ++v) {
      std::int64_t sum = 0;
      for (std::size_t c = 0; c < chances.size(); ++c) {
        sum += counts[v * chances.size() + c];
        mean[c] += static_cast<double>(counts[v * chances.size() + c]);
      }
      EXPECT_EQ(sum, kSpins);
    }
  }
  const double vectors = kRounds * static_cast<double>(MultinomialDraw::kSideBySide);
  for (std::size_t c = 0; c < chances.size(); ++c) {
    const double se = std::sqrt(kSpins * chances[c] * (1 - chances[c]) / vectors);
    EXPECT_NEAR(mean[c] / vectors, kSpins * chances[c], 4 * se) << c;
  }
}

}  // namespace
}  // namespace vornix
