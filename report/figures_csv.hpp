#pragma once

#include <string>
#include <string_view>

#include "statistics/statistics_store.hpp"

namespace vornix {

// The figures of the 163 bets as CSV: a "file" record naming `fileName` when it is not
// empty, the header label,family,bet,miss,max_miss,count and one row a bet, in catalogue
// order. What vornix-report --format csv writes without --stats, and File > Export writes
// for the table; a file of its own, so that the window links no more of the report.
std::string FiguresCsv(const StatisticsStore& store, std::string_view fileName = {});

}  // namespace vornix
