/*
 * Builds the whole CSV in one string, pairing each catalogue bet with the store's counter of the
 * same index, so both must keep one order.
 */
#include "report/figures_csv.hpp"

#include "files/csv.hpp"
#include "statistics/bet_catalogue.hpp"

namespace vornix {

std::string FiguresCsv(const StatisticsStore& store, std::string_view fileName) {
  const auto& bets = BetCatalogue();
  std::string out;
  // A starting size to save regrowth while appending; longer output still fits.
  out.reserve(6144);
  if (!fileName.empty()) AppendCsvRecord(out, {"file", fileName});
  AppendCsvRecord(out, {"label", "family", "bet", "miss", "max_miss", "count"});
  for (int i = 0; i < kBetCount; ++i) {
    const Bet& bet = bets[static_cast<std::size_t>(i)];
    const BetCounter counter = store.Counter(i);
    AppendCsvRecord(out, {bet.label, FamilyName(bet.family), std::to_string(bet.number),
                          std::to_string(counter.Miss), std::to_string(counter.MaxMiss),
                          std::to_string(counter.Count)});
  }
  return out;
}

}  // namespace vornix
