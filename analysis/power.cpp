/*
 * Tells how strong a one-pocket bias the chi^2 test can detect at a given record length. PowerAt
 * gives the power for one case, SpinsNeeded searches over it, PowerLines keeps the searches for
 * the fixed edges, and PowerSentence puts them into words. The search relies on power rising with
 * the number of spins.
 */
#include "analysis/power.hpp"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <map>
#include <mutex>

#include "analysis/figure_text.hpp"

namespace vornix {

double PowerAt(int cells, double edge, std::int64_t spins, double level) {
  if (cells < 2 || spins <= 0) return 0;
  const double df = cells - 1;
  const double critical =
      boost::math::quantile(boost::math::complement(boost::math::chi_squared(df), level));
  // For 37 cells, edge 1 and 190 spins this is 190 / 36, about 5.28.
  const double lambda = static_cast<double>(spins) * edge * edge / df;
  return boost::math::cdf(
      boost::math::complement(boost::math::non_central_chi_squared(df, lambda), critical));
}

std::int64_t SpinsNeeded(int cells, double edge, double level, double power) {
  // Without an edge the power stays at the level however many spins are made, and the doubling
  // below would not end; the negated test also catches NaN.
  if (cells < 2 || !(edge > 0)) return 0;
  std::int64_t high = 1;
  while (PowerAt(cells, edge, high, level) < power) high *= 2;
  // The last doubling that failed was high / 2, so the answer lies above it: for 190, between 129
  // and 256.
  std::int64_t low = high / 2 + 1;
  if (high == 1) return 1;
  while (low < high) {
    const std::int64_t mid = low + (high - low) / 2;
    if (PowerAt(cells, edge, mid, level) >= power) {
      high = mid;
    } else {
      low = mid + 1;
    }
  }
  return low;
}

std::array<PowerLine, kPowerEdges.size()> PowerLines(int cells) {
  // The lines depend on the number of cells alone, and each is a search over noncentral
  // chi^2 tails (about 0.3 ms for the four): worked out once for each number of cells
  // (at most one per wheel size), for every audit and every thread.
  using Lines = std::array<PowerLine, kPowerEdges.size()>;
  static std::mutex mutex;
  static std::map<int, Lines> known;
  // Held during the search too, so a second thread asking for the same cells waits and then finds
  // the lines.
  const std::lock_guard lock(mutex);
  if (const auto found = known.find(cells); found != known.end()) return found->second;
  Lines lines{};
  for (std::size_t i = 0; i < kPowerEdges.size(); ++i) {
    lines[i] = {kPowerEdges[i], SpinsNeeded(cells, kPowerEdges[i])};
  }
  known.emplace(cells, lines);
  return lines;
}

std::string PowerSentence(int cells, std::int64_t spins) {
  // SpinsNeeded gives 0 here, which a record of any length would reach.
  if (cells < 2) return "";
  const auto lines = PowerLines(cells);
  const std::string pockets = std::to_string(cells);
  // The edges run from largest to smallest, so going backwards meets the smallest detectable one
  // first.
  for (std::size_t i = lines.size(); i-- > 0;) {
    if (spins >= lines[i].spinsNeeded) {
      return "At this record length the test would see a pocket at " +
             DecimalText(1 + lines[i].edge, 2) + "/" + pockets + " with 80% power";
    }
  }
  return "The test would need " + std::to_string(lines.front().spinsNeeded) +
         " spins to see a pocket at " + DecimalText(1 + lines.front().edge, 2) + "/" + pockets +
         " with 80% power";
}

}  // namespace vornix
