/*
 * Turns a highlight level into a probability threshold, and that threshold into the number of
 * misses from which a bet counts as unusual. IsUnusualMiss is the one test: UnusualMissFrom only
 * searches for the first miss that passes it.
 */
#include "analysis/highlight.hpp"

#include <cmath>

#include "analysis/bet_chances.hpp"

namespace vornix {

std::optional<double> HighlightThreshold(HighlightLevel level) {
  switch (level) {
    case HighlightLevel::Off:
      return std::nullopt;
    case HighlightLevel::FivePercent:
      return 0.05;
    case HighlightLevel::OnePercent:
      return 0.01;
    case HighlightLevel::TenthPercent:
      return 0.001;
  }
  return std::nullopt;
}

std::string_view HighlightLevelName(HighlightLevel level) {
  switch (level) {
    case HighlightLevel::Off:
      return "Off";
    case HighlightLevel::FivePercent:
      return "5%";
    case HighlightLevel::OnePercent:
      return "1%";
    case HighlightLevel::TenthPercent:
      return "0.1%";
  }
  return "Off";
}

std::optional<HighlightLevel> HighlightLevelFromName(std::string_view name) {
  for (const HighlightLevel level : kHighlightLevels) {
    // Searching through HighlightLevelName keeps both directions in step; the match is exact, case
    // included.
    if (HighlightLevelName(level) == name) return level;
  }
  return std::nullopt;
}

bool IsUnusualMiss(std::optional<double> chanceOfMiss, HighlightLevel level) {
  const auto threshold = HighlightThreshold(level);
  // Strictly below: a chance equal to the threshold is not unusual.
  return threshold && chanceOfMiss && *chanceOfMiss < *threshold;
}

// For p = 18/37 at 5%, ln 0.05 / ln(19/37) is about 4.49, so the search starts at 5.
std::optional<int> UnusualMissFrom(double p, HighlightLevel level) {
  const auto threshold = HighlightThreshold(level);
  if (!threshold || !(p > 0)) return std::nullopt;
  const double q = 1.0 - p;
  if (q <= 0) return 1;
  // A first guess from logarithms, then settled against the very chance the tooltip
  // shows, so that both always agree.
  const double guess = std::ceil(std::log(*threshold) / std::log(q));
  // The extra 1.0 keeps a guess just past the limit, which the steps below may still lower; larger
  // ones stop before the cast to int.
  if (!(guess <= StatisticsStore::SpinLimit + 1.0)) return std::nullopt;
  int miss = guess < 1 ? 1 : static_cast<int>(guess);
  auto unusual = [&](int m) { return IsUnusualMiss(ChanceOfMiss(p, m), level); };
  while (miss > 1 && unusual(miss - 1)) --miss;
  while (!unusual(miss)) {
    if (++miss > StatisticsStore::SpinLimit) return std::nullopt;
  }
  // A guess of SpinLimit + 1 that is already unusual skips the loop above, so the limit is checked
  // again.
  if (miss > StatisticsStore::SpinLimit) return std::nullopt;
  return miss;
}

}  // namespace vornix
