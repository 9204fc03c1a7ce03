#pragma once

#include <array>
#include <optional>

#include "analysis/bet_chances.hpp"
#include "analysis/bias_test.hpp"
#include "report/report_format.hpp"

namespace vornix {

// What --stats adds to a report: the figures of every bet and the bias test over the
// numbers, all on the report's wheel.
struct ReportStats {
  std::array<BetFigures, kBetCount> bets;
  ChiSquareResult chiSquare;
};
ReportStats StatsOf(const ReportData& data);

// A figure for JSON and CSV: the shortest text that reads back as the same double.
std::string NumberText(double value);

}  // namespace vornix
