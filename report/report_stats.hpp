#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "analysis/bet_chances.hpp"
#include "analysis/bias_test.hpp"
#include "analysis/wheel_audit.hpp"
#include "report/report_format.hpp"

namespace vornix {

// Benjamini-Hochberg q-values across the files of one run, for the three figures a wheel
// is judged by.
struct FileQValues {
  std::optional<double> biasTest;
  std::optional<double> arcScan;
  std::optional<double> dealerSignature;
};

// What --stats adds to a report: the figures of every bet, the bias test over the
// numbers, and the auditor's figures, all on the report's wheel.
struct ReportStats {
  std::array<BetFigures, kBetCount> bets;
  ChiSquareResult chiSquare;
  WheelAudit audit;
  std::optional<FileQValues> qValues;  // only when several files are reported together
};
// The figures of `data`, the auditor's made beside the bets': `replay`, when given, is run
// first on the bets' side to fill data.store, which the bets' figures read and the audit
// does not (it reads data.spins), so that the Monte Carlo draws go on while the file is
// replayed.
ReportStats StatsOf(const ReportData& data, const std::function<void()>& replay = {});

// The q-values of each report's bias test, arc scan and dealer's signature across them.
void AddQValues(std::span<ReportStats> reports);

// A figure for JSON and CSV: the shortest text that reads back as the same double.
std::string NumberText(double value);

// The auditor's figures in each format, after the report's own --stats figures.
void AppendJsonAudit(std::string& out, const ReportStats& stats);
void AppendCsvAudit(std::string& out, const ReportStats& stats);
void AppendTextAudit(std::string& out, const ReportStats& stats);

}  // namespace vornix
