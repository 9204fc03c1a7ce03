#include "report/report_stats.hpp"

#include <charconv>
#include <future>

#include "analysis/multiple_tests.hpp"

namespace vornix {

ReportStats StatsOf(const ReportData& data) {
  ReportStats stats;
  // The bets' figures go on beside the auditor's; neither reads what the other makes.
  auto bets = std::async(std::launch::async,
                         [&] { return FiguresOf(data.store, data.order, data.pocketCount); });
  stats.audit = AuditOf(data.spins, data.order, data.pocketCount, data.monteCarlo);
  stats.bets = bets.get();
  // The table's test is the store's: without --all-spins both read the same spins.
  stats.chiSquare = NumberBiasTest(SpinTally::Of(data.store), data.order, data.pocketCount);
  if (data.allSpins) stats.chiSquare = stats.audit.numbers.test;
  return stats;
}

void AddQValues(std::span<ReportStats> reports) {
  std::vector<std::optional<double>> bias, arcs, signature;
  for (const ReportStats& r : reports) {
    bias.push_back(r.audit.numbers.PValue());
    arcs.push_back(r.audit.arcs.pValue);
    signature.push_back(r.audit.signature.pValue);
  }
  const auto qBias = BenjaminiHochbergQ(bias);
  const auto qArcs = BenjaminiHochbergQ(arcs);
  const auto qSignature = BenjaminiHochbergQ(signature);
  for (std::size_t i = 0; i < reports.size(); ++i) {
    reports[i].qValues = FileQValues{qBias[i], qArcs[i], qSignature[i]};
  }
}

std::string NumberText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace vornix
