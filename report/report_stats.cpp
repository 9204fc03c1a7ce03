#include "report/report_stats.hpp"

#include <charconv>

#include "analysis/multiple_tests.hpp"
#include "analysis/worker_pool.hpp"

namespace vornix {

// The parts the bets' figures are shared out in when the Monte Carlo's blocks have the
// cores: each part's turn on a thread is short, so the threads end about together.
constexpr int kBetParts = 16;

ReportStats StatsOf(const ReportData& data, const std::function<void()>& replay) {
  ReportStats stats;
  // The auditor's figures and the bets' side by side; neither reads what the other makes.
  // On one thread (several files share the cores) one after the other.
  const bool threads = data.monteCarlo.threads > 1;
  RunTasks(2, threads ? 1 : 0, [&](int part) {
    if (part == 0) {
      stats.audit = AuditOf(data.spins, data.order, data.pocketCount, data.monteCarlo);
      return;
    }
    if (replay) replay();
    stats.bets = FiguresOf(data.store, data.order, data.pocketCount, threads ? kBetParts : 1);
  });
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
