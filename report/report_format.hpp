#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/monte_carlo.hpp"
#include "files/csv.hpp"
#include "statistics/statistics_store.hpp"
#include "wheel/wheel_order.hpp"

namespace vornix {

struct ReportStats;

// Everything a report prints: the store after the replay and the wheel it was scored on.
struct ReportData {
  std::string wheelName;  // as the --wheel option names it: "american", "european", ...
  int pocketCount = 38;
  WheelOrder order;
  StatisticsStore store;
  // --stats: each bet's p, chances and expected count, and the bias test.
  bool stats = false;
  // --stats: the spins of the auditor's figures, oldest first: those the store holds, or
  // with --all-spins every spin of the file.
  std::vector<std::uint8_t> spins;  // one byte a spin: 0..37 fit
  bool allSpins = false;
  MonteCarloOptions monteCarlo;
  // Several files: each report names its file, and its figures are made before any is
  // written, for the q-values across the files.
  std::string fileName;
  const ReportStats* precomputed = nullptr;
};

// The names of the nine sector listings, in sector order.
inline constexpr std::array<std::string_view, kSectorCount> kSectorTextNames = {
    "Sec2_1", "Sec2_2", "Sec3_1", "Sec3_2", "Sec3_3", "Sec4_1", "Sec4_2", "Sec4_3", "Sec4_4"};

// A table for a person: a header with the spin total and the wheel, one row per bet,
// then the sectors' pockets.
std::string FormatText(const ReportData& data);

// The header label,family,bet,miss,max_miss,count and one row per bet (FiguresCsv), with
// --stats the figures of each bet and the auditor's after them.
std::string FormatCsv(const ReportData& data);

// One JSON object with the total, the wheel, every bet and the sector listings.
std::string FormatJson(const ReportData& data);

// A JSON string literal, quotes included. Quotes, backslashes and control characters
// are escaped; other bytes pass through, so UTF-8 text stays UTF-8.
std::string JsonString(std::string_view text);

}  // namespace vornix
