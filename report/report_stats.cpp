#include "report/report_stats.hpp"

#include <charconv>
#include <future>

#include "analysis/multiple_tests.hpp"

namespace vornix {

// The threads the bets' figures are shared out over when the Monte Carlo's chunks have the
// cores: a few, so that the bets are done about when the draws are.
constexpr int kBetThreads = 4;

std::future<WheelAudit> StartAudit(const ReportData& data) {
  return std::async(
      data.monteCarlo.threads > 1 ? std::launch::async : std::launch::deferred,
      [&data] { return AuditOf(data.spins, data.order, data.pocketCount, data.monteCarlo); });
}

ReportStats StatsOf(const ReportData& data) {
  return StatsOf(data, StartAudit(data));
}

ReportStats StatsOf(const ReportData& data, std::future<WheelAudit> audit) {
  ReportStats stats;
  // The bets' figures are made while the auditor's go on; neither reads what the other
  // makes. On one thread (several files share the cores) one after the other.
  stats.bets = FiguresOf(data.store, data.order, data.pocketCount,
                         data.monteCarlo.threads > 1 ? kBetThreads : 1);
  stats.audit = audit.get();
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
