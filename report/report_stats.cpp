#include "report/report_stats.hpp"

#include <charconv>

namespace vornix {

ReportStats StatsOf(const ReportData& data) {
  ReportStats stats;
  stats.bets = FiguresOf(data.store, data.order, data.pocketCount);
  stats.chiSquare = NumberBiasTest(SpinTally::Of(data.store), data.order, data.pocketCount);
  return stats;
}

std::string NumberText(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace vornix
